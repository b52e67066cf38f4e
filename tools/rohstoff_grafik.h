// The raw-material site window's pictures: the backgrounds scr_1 ... scr_6
// (gold, silver and diamond mine, saw mill, chemical works, steel works),
// each with its title, emblem and the labels beside the game's number boxes,
// and the OK button sheets scb_1 ... scb_6 (normal above, pressed below).
#pragma once
#include "datensatz.h"
#include "rwm_schreiber.h"

constexpr int ROHSTOFF_BILD_BREITE = 432;
constexpr int ROHSTOFF_BILD_HOEHE = 160;
constexpr int ROHSTOFF_STAHL_HOEHE = 366;

// Background n = 1..6; the number boxes the window draws into are left plain.
RWM_BILD zeichne_rohstoff_hintergrund(int n);
// The button sheet: 108 x 80, the pressed image at (0, 40).
RWM_BILD zeichne_rohstoff_knopf();

void fuege_rohstoffgrafik_hinzu(DATEI_LISTE& dateien);
