// Ways and bridges on the map: "streets.rwm" (17 pieces and 4 tunnel mouths per
// way kind) and "bridge.rwm" (12 bridge parts per bridge way kind 2..6).
#pragma once

#include "rwm_schreiber.h"

#include <cstdint>

constexpr int ANZAHL_WEGTEILE = 17;
constexpr int ANZAHL_WEGTYPEN = 6;

// 21 columns x 6 rows of 64 x 40: column = piece 0..16 or 16 + slope 1..4 for
// the tunnel mouths, row = way kind - 1.
RWM_BILD zeichne_strassen();
// 12 columns x 5 rows of 64 x 64: column = bridge part - 1, row = way kind - 2.
RWM_BILD zeichne_bruecken();

// The colour of way kind `wegtyp` (1..6) with piece `teil` at the ground point
// (a, b) of a cell, lit by `hell`; 0 where the point lies beside the way.
uint8_t weg_pixel(int wegtyp, int teil, double a, double b, double hell, int x, int y);
