// Trees of the map: eleven kinds in three variants (tree ids 1..33), 44 x 72
// each, by month; and the stumps shown when trees are switched off.
#pragma once

#include "rwm_schreiber.h"

constexpr int BAUM_BREITE = 44;
constexpr int BAUM_HOEHE = 72;
constexpr int ANZAHL_BAEUME = 33;

// One tree: id 1..33, month 0..11.
RWM_BILD zeichne_baum(int id, int monat);
// 33 trees side by side, one row per month (12 rows).
RWM_BILD zeichne_baum_jahr();
// 33 trees side by side in one month.
RWM_BILD zeichne_baum_monat(int monat);
// 33 stumps side by side.
RWM_BILD zeichne_stuempfe();
