// The pictures of the 44 products: one drawer that builds each product from
// shapes laid out on a 64 x 64 design square, so that the picker's small
// pictures and the production screen's large ones are the same drawing.
#pragma once

#include "rwm_schreiber.h"

#include <string>
#include <vector>

constexpr int ANZAHL_PRODUKT_BILDER = 44;
constexpr int PRODUKT_ZELLE_BREITE = 64;
constexpr int PRODUKT_ZELLE_HOEHE = 90;

// Draws product p (0..43) into the square (x, y, groesse x groesse): the
// object and a soft shadow that darkens whatever lies below it. The rest of
// the square is left as it is, so the caller chooses the backdrop. Nothing
// is drawn outside the square.
void zeichne_produkt(RWM_BILD& b, int produkt, int x, int y, int groesse);

// The light backdrop the strip puts behind its pictures: lighter above,
// a little darker towards the floor.
void zeichne_produkt_grund(RWM_BILD& b, int x, int y, int groesse);

// The name on the label plate under the picture, in font 2: one line when
// the product's name fits the plate, else two lines split where the word
// allows. Each line is at most `breite` pixels wide.
std::vector<std::string> produkt_schild_zeilen(int produkt, int breite);

// The product strip: one row of 44 cells of 64 x 90, product p at x = 64 p;
// the picture in the top 64 x 64, the label plate in the 26 rows below.
RWM_BILD zeichne_produkt_streifen();
