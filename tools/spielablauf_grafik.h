// The pictures of a game's start and end: the player pop-up (39) with its
// colour boxes, the rival choice (45) with the five rivals' portraits, the
// end screen (66).
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

constexpr int SPIELER_BREITE = 364, SPIELER_HOEHE = 264;

// The player pop-up's plate: the name field at (32, 90), a colour swatch
// right of each of the four boxes at (20 + 64 i, 150).
RWM_BILD zeichne_spieler_fenster();
// The chosen box at (0, 0) and the other box at (16, 0), both opaque on
// the same pixels; OK at (32, 0), pressed 40 below.
RWM_BILD zeichne_spieler_knoepfe();
// 640 x 480: the portrait slots at (400, 60 + 80 i) with the rivals' names.
RWM_BILD zeichne_gegnerwahl();
// 60 x 700: for profile i the chosen portrait at (0, 140 i), the plain one
// 70 rows below.
RWM_BILD zeichne_portraits();

// 640 x 480, bewerb/scr_66: the end of the game, a field for the company
// value at (524, 75); its sheet bewerb/scb_66 with OK.
RWM_BILD zeichne_spielende();

void fuege_spielablauf_grafik_hinzu(DATEI_LISTE& dateien);
