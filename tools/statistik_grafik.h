// The pictures of the company statistics screen: its background with the
// series list, the graph board, the span list, the legend and the button's
// slot, and its button sheet.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

// "scr_stat", 640 x 480.
RWM_BILD zeichne_statistik_hintergrund();

// korvat/scr_stat and scb_stat.
void fuege_statistikgrafik_hinzu(DATEI_LISTE& dateien);
