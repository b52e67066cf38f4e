// The map sheets of the landscape: ground tiles, slopes, ways, masks, bridges,
// overlays, trees, signs and production signs, per season where the game asks.
#pragma once
#include "datensatz.h"

void fuege_kartengrafik_hinzu(DATEI_LISTE& dateien);
