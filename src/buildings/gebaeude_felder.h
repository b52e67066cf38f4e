// Building footprints on the map: a building written into its cells, with
// its effects on the cells under it, the ways around it and the towns, and
// taken out again.
#pragma once
#include <cstdint>

// Writes the footprint of the selected type (gebaeude_auswahl +
// ausrichtung) for building `index` with its corner at (x, y).
void setze_gebaeudefelder(int32_t x, int32_t y, int32_t index, int32_t w, int32_t d);
void loesche_gebaeudefelder(int32_t x, int32_t y, int32_t w, int32_t d);
