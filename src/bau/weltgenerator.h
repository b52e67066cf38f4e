// The world generator above the landscape: the whole generation, and the
// towns and raw-material industries it places on the mountains and forests
// the landscape raises and plants.
#pragma once
#include <cstdint>

// The whole generation: mountains, ground, towns, forests, industries. A
// missing or damaged stamp file leaves the map as the caller wiped it.
void erzeuge_welt();
void erzeuge_staedte();
void erzeuge_industrien();

// The buildable-ground and water rules of a town site of class 0..3.
int32_t pruefe_stadtplatz(int32_t x, int32_t y, int32_t klasse);
// Every rule of an industry site of type 10..13 (footprint w x w) before
// the building is made; gebaeude_auswahl must hold the type.
int32_t pruefe_industrieplatz(int32_t x, int32_t y, int32_t typ, int32_t w);
