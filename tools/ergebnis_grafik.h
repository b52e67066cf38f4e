// The pictures of the result pop-ups of missions and career tasks: a stone
// plate with its heading and emblem over a sunken field that the game fills
// with its lines, and a button sheet with "OK", or "Weiter" and "Nochmal".
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

constexpr int ERGEBNIS_BREITE = 364, ERGEBNIS_HOEHE = 362;

// Picture 33 (mission accomplished), 34 (mission failed), 35 (task solved)
// or 36 (task not solved), and its button sheet.
RWM_BILD zeichne_ergebnis(int nummer);
RWM_BILD zeichne_ergebnis_knoepfe(int nummer);

void fuege_ergebnisgrafik_hinzu(DATEI_LISTE& dateien);
