// The pictures of the news, the board, the annual balance and the rival
// info: each a plate with its heading and, for the news, the new product,
// vehicle or industry drawn by the builders of the purchase screens; the
// OK button's place and the economy news' date line are left free.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

#include <string>
#include <vector>

constexpr int NEWS_BREITE = 236;
constexpr int NEWS_P_HOEHE = 391, NEWS_G_HOEHE = 260, NEWS_W_HOEHE = 311;
constexpr int VORSTAND_BREITE = 320, VORSTAND_HOEHE = 360;
constexpr int BILANZ_BREITE = 360, BILANZ_HOEHE = 320;
constexpr int GEGNER_BREITE = 320, GEGNER_HOEHE = 240;

// newp_N (product N - 1), newg_N (9 the car industry, 11 electronics),
// newf_N (vehicle model N), wisz_N (0 an event ended, else event N - 1 began).
RWM_BILD zeichne_produktnews(int produkt);
RWM_BILD zeichne_gebaeudenews(int nummer);
RWM_BILD zeichne_fahrzeugnews(int modell);
RWM_BILD zeichne_wirtschaftsnews(int nummer);
// The names of the products whose prices event nummer - 1 changes, in the
// font's codes, as wisz_N lists them; none for 0.
std::vector<std::string> wirtschaftsnews_namen(int nummer);
// Where wisz_N shows its first product's picture and starts its name list.
constexpr int WISZ_BILD_X = 14, WISZ_BILD_Y = 44, WISZ_BILD_GROESSE = 64;
constexpr int WISZ_NAMEN_Y = 116;
RWM_BILD zeichne_vorstand();
RWM_BILD zeichne_bilanz();
RWM_BILD zeichne_bilanz_knoepfe();
RWM_BILD zeichne_gegnerinfo();

void fuege_newsgrafik_hinzu(DATEI_LISTE& dateien);
