// The pictures of the purchase and sales screens: the building and vehicle
// purchase backgrounds and button sheets, the 320 x 240 pictures of each
// building type and each vehicle model in the four company colours, the
// sales screens of the six shop kinds, the product picker and its strip of
// product pictures.
#pragma once

#include "datensatz.h"
#include "iso_szene.h"
#include "rwm_schreiber.h"

#include <string>

// The building type behind each picture number of "gks_N".
constexpr int GKS_TYP[][2] = {{0, 21},  {1, 22},  {2, 23},  {3, 24},  {4, 25},  {9, 14},  {10, 15},
                              {11, 16}, {12, 17}, {13, 18}, {14, 19}, {15, 20}, {17, 26}, {23, 0},
                              {27, 6},  {29, 27}, {30, 28}, {31, 29}, {32, 30}, {33, 31}};

// Background and sheet of a purchase screen: "gebk", "lkwk" or "lokk".
RWM_BILD zeichne_kauf_hintergrund(const char* art);
RWM_BILD zeichne_kauf_knoepfe();
// The picture of building type t (gks) and of vehicle model m in colour f (fks).
RWM_BILD zeichne_gebaeude_bild(int typ);
// The building of type t alone, drawn by its map model as large as fits
// w x h, cut to its inked part.
RWM_BILD zeichne_gebaeude_gross(int typ, int w, int h);
// Any scene of the model drawer the same way: as large as fits w x h.
RWM_BILD zeichne_modell_gross(const ISO_SZENE& modell, int w, int h);
RWM_BILD zeichne_fahrzeug_bild(int modell, int farbe);
// The sales screen of shop type 21..26 and its sheet.
RWM_BILD zeichne_verkauf_hintergrund(int typ);
RWM_BILD zeichne_verkauf_knoepfe();
// The picker "scp_N" and the product strip "ps" (44 cells of 64 x 90).
RWM_BILD zeichne_auswahl(int nummer);
RWM_BILD zeichne_produktstreifen();

void fuege_kaufgrafik_hinzu(DATEI_LISTE& dateien);

// The screens' stone and gold, for the other screens drawn in the same look.
namespace kauf_kunst {
// A one-pixel frame, light at the top and left, dark at the bottom and right.
void rahmen(RWM_BILD& b, int x, int y, int w, int h, uint8_t hell, uint8_t dunkel);
// A raised plate with a gold line inside its bevel.
void platte(RWM_BILD& b, int x, int y, int w, int h);
// A sunken field in which the game draws texts or lists.
void mulde(RWM_BILD& b, int x, int y, int w, int h);
// An engraved heading in font 1 (the font's picture `schrift`).
void ueberschrift(RWM_BILD& b, const RWM_BILD& schrift, const std::string& text, int x, int y);
// The 640 x 480 face of every screen.
RWM_BILD flaeche();
// A button of the screens' sheets, w x h at (x, 0) and pressed at (x, 40):
// a panel gradient, a double bevel, a light line and the text in font 1.
void knopfpaar(RWM_BILD& b, int x, int w, int h, const std::string& text);
// The name of shop type 21..26 as the screens write it (font encoding).
const char* laden_name(int typ);
// Enlarges the inked part of q as far as it fits (x, y, w, h), doubling
// smoothly, standing on the lower part of the area; index 0 is left out.
void setze_vergroessert(RWM_BILD& ziel, const RWM_BILD& q, int x, int y, int w, int h);
}  // namespace kauf_kunst
