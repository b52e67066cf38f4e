// The pictures of the purchase and sales screens: the building and vehicle
// purchase backgrounds and button sheets, the 320 x 240 pictures of each
// building type and each vehicle model in the four company colours, the
// sales screens of the six shop kinds, the product picker and its strip of
// product pictures.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

// Background and sheet of a purchase screen: "gebk", "lkwk" or "lokk".
RWM_BILD zeichne_kauf_hintergrund(const char* art);
RWM_BILD zeichne_kauf_knoepfe();
// The picture of building type t (gks) and of vehicle model m in colour f (fks).
RWM_BILD zeichne_gebaeude_bild(int typ);
RWM_BILD zeichne_fahrzeug_bild(int modell, int farbe);
// The sales screen of shop type 21..26 and its sheet.
RWM_BILD zeichne_verkauf_hintergrund(int typ);
RWM_BILD zeichne_verkauf_knoepfe();
// The picker "scp_N" and the product strip "ps" (44 cells of 64 x 90).
RWM_BILD zeichne_auswahl(int nummer);
RWM_BILD zeichne_produktstreifen();

void fuege_kaufgrafik_hinzu(DATEI_LISTE& dateien);
