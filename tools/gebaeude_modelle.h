// The solid models of every building on the map: industry, shops, terminals,
// leisure facilities and town houses. Company-coloured parts use the ramp of
// colour 0 and vegetation the summer ramps; the pictures are recoloured per
// company colour and season afterwards.
#pragma once

#include "iso_szene.h"

// Building types 6..31 on their footprint (rail terminals 6..9 as their building
// row: 4 x 1 along x for 6 and 8, 1 x 4 along y for 7 and 9).
ISO_SZENE gebaeude_modell(int typ);
// Truck terminal 0..3 (road exit north, east, south, west): the flat ground piece
// and the depot standing on it, each on one cell.
ISO_SZENE lkw_terminal_boden(int typ);
ISO_SZENE lkw_terminal_bau(int typ);
// Platform canopies over a row of four platform cells (along x, or along y), and
// the flat platform edges of one cell with the track running along x or y.
ISO_SZENE bahnsteig_daecher(bool laengs_x);
ISO_SZENE bahnsteig_kanten(bool laengs_x);
// The richer scenes of the purchase pictures: a truck terminal's whole site
// and a station with a platform in front, at a size where a lone building
// would read as a plain block.
ISO_SZENE lkw_terminal_kaufbild();
ISO_SZENE bahnhof_kaufbild();
// Town house kind 1..53.
ISO_SZENE stadthaus_modell(int art);

// The zones of the animated types in their rotation-0 pictures.
constexpr uint8_t ZONE_BELEBT = 1;
