// Ground sheets of the map: the tile sheet per season (with and without the
// grid), the picking masks, the overview symbols and the slope foundations and
// tunnel arches of "hang.rwm".
#pragma once

#include "rwm_schreiber.h"

constexpr int ANZAHL_BODENKLASSEN = 16;  // rows of the tile sheet

// 15 columns (slope shape) x 16 rows (ground class) of 64 x 40 cells; season 1..3.
RWM_BILD zeichne_kacheln(int jahreszeit);
// The same sheet with a fine darker line along the two upper edges of every tile.
RWM_BILD mit_gitter(const RWM_BILD& kacheln);
// The copy of a sheet the map draws at zoom 4: a quarter of the size,
// transparent exactly where picking every fourth pixel is, each pixel the
// median by brightness of the cell's own pixels in its 4 x 4 block, so that
// the ground stays clear where picking would leave a noisy mud. With
// `gitter` the grid is drawn again at the small size, one step darker along
// the upper edges, as picking would lose it.
RWM_BILD viertel_kacheln(const RWM_BILD& kacheln, bool gitter);
// 15 masks of 64 x 40 side by side: 1 above the upper-left edge, 3 below the lower-left.
RWM_BILD zeichne_masken();
// Overview symbols: rows 0..3 per company colour, row 4 the fixed symbols.
RWM_BILD zeichne_ueber();
// Frames 0..3 foundations for shapes 1..4, 4 the town plot, 5..8 tunnel arches.
RWM_BILD zeichne_hang();

// The light on the ground of slope shape `form` under pixel (x, y) of its
// tile, as the shift of the ramp tone every ground class adds (0 on flat
// ground): one light for every shape and season.
double boden_licht(int form, int x, int y);

// One step darker within the palette ramp that holds the colour.
uint8_t dunkler(uint8_t farbe, int stufen);
