// tile.rwm: the background material laid over the screen margins beyond 640 pixels.
#pragma once

#include "rwm_schreiber.h"

constexpr int KACHEL_GROESSE = 100;

// 100 x 100 dark dressed stone in running bond; every feature repeats within the
// tile, so it lies seamlessly against itself in both directions.
RWM_BILD zeichne_kachel();
