// The new-game settings screen: its background with every label of the ten
// option columns, and its sheet with the option mark, OK and cancel.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

// 640 x 480: the columns' headings and option labels, an empty sunken box
// at the top-left corner of every option's 112 x 16 field.
RWM_BILD zeichne_spielstart_hintergrund();
// The mark at (32, 0), 16 x 16 on index 0; OK at (96, 0) and cancel at
// (204, 0), 108 x 40 each, pressed 40 below.
RWM_BILD zeichne_spielstart_knoepfe();

// korvat/scr_0a.rwm and korvat/scb_0a.rwm.
void fuege_spielstart_grafik_hinzu(DATEI_LISTE& dateien);
