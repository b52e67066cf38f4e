// The pictures of the product help and the warehouse stock screen: their
// backgrounds and button sheets, in the stone and gold of the other screens.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

// The product help ("scr_43"), 640 x 480: the inputs at the left, the
// product's figures below them, the paged product list at the right.
RWM_BILD zeichne_hilfe_hintergrund();
// The warehouse ("scr_13"), 640 x 480: fifteen shelf places in three columns.
RWM_BILD zeichne_lagerhalle_hintergrund();
// The warehouse's sheet ("scb_13"): OK at (0, 0), pressed 40 below.
RWM_BILD zeichne_lagerhalle_knoepfe();

// korvat/scr_43, scb_43, scr_13 and scb_13.
void fuege_hilfegrafik_hinzu(DATEI_LISTE& dateien);
