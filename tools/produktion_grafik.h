// The pictures of the production screen: its background for each of the six
// industries, its button sheet, and a 200 x 200 picture of every product.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

// The screen of factory type 14..19 ("scr_7" .. "scr_12"), 640 x 480.
RWM_BILD zeichne_produktion_hintergrund(int typ);
// Product p (0..43) as "fps_(p + 1)": the product lit on a small stage, with
// its name on a plate below.
RWM_BILD zeichne_produktbild(int produkt);

// korvat/scr_7..12, scb_7..12 and fps_1..44.
void fuege_produktionsgrafik_hinzu(DATEI_LISTE& dateien);
