// The pictures of the sales statistics screen: its background for each of
// the six shop kinds, with the chart's ruled field, and its button sheet.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

// The screen of shop type 21..26 ("scr_56" .. "scr_61"), 640 x 480.
RWM_BILD zeichne_verkauf_statistik_hintergrund(int typ);
// OK at (0, 0), cancel at (108, 0), the way back to the sales screen at
// (216, 0), each 108 x 40 with its pressed image 40 below; the list band at y 80.
RWM_BILD zeichne_verkauf_statistik_knoepfe();

// korvat/scr_56..61 and scb_56..61.
void fuege_verkauf_statistik_grafik_hinzu(DATEI_LISTE& dateien);
