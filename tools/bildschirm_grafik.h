// The pictures of the start screens: the ten logos shown while the game
// starts, and the start menu's background and button sheet.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

constexpr int ANZAHL_LOGOS = 10;
constexpr int START_KNOPF_BREITE = 160;
constexpr int START_KNOPF_HOEHE = 32;
constexpr int START_KNOPF_BILDER = 9;  // image x = 160 * n; the menu uses 0, 1, 3, 6, 7 and 8
// The stone frame of the menu's button column.
constexpr int START_RAHMEN_X = 464, START_RAHMEN_Y = 181, START_RAHMEN_BREITE = 176, START_RAHMEN_HOEHE = 295;

// Logo n (0..9), 640 x 480: a landscape of industry under its own sky and season.
RWM_BILD zeichne_logo(int nummer);
// The start menu's background, 640 x 480.
RWM_BILD zeichne_startmenue();
// The start menu's buttons: normal images in row 0, pressed ones 32 rows below.
RWM_BILD zeichne_startknoepfe();

// korvat/logo0..9.rwm and bewerb/scr_0w.rwm, bewerb/scb_0w.rwm.
void fuege_bildschirmgrafik_hinzu(DATEI_LISTE& dateien);
