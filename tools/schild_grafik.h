// Label plates ("signs.rwm") and production signs ("prosgn_%d.rwm") of the map.
#pragma once

#include "rwm_schreiber.h"

constexpr int SCHILD_BREITE = 192;
constexpr int SCHILD_REIHE = 15;
constexpr int PRODUKTSCHILD = 32;
constexpr int ANZAHL_PRODUKTSCHILDER = 37;  // 0 none, f = product 7 + f

// Five plate rows of 15 pixels: company colours 0..3, then the towns' colour.
RWM_BILD zeichne_schilder();
// The 37 production signs in company colour `farbe` (0..3).
RWM_BILD zeichne_produktschilder(int farbe);
