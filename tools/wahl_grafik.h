// The pictures of the mission and scenario choices (29, 30) and of the goal
// (31) and briefing (26) texts, with their button sheets.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

constexpr int WAHLFENSTER_BREITE = 368, WAHLFENSTER_HOEHE = 360;
constexpr int TEXTFENSTER_BREITE = 356, TEXTFENSTER_HOEHE = 360;

// The choice of missions (`szenario` false) or scenarios, and its sheet:
// the tab marks at (0, 0) chosen and (16, 0) not, OK at x 32, cancel at 140.
RWM_BILD zeichne_wahl_fenster(bool szenario);
RWM_BILD zeichne_wahl_knoepfe();
// The goal (`karriere` false) or briefing text pop-up, and its sheet: OK at
// x 0 and, for the briefing, cancel at x 108.
RWM_BILD zeichne_text_fenster(bool karriere);
RWM_BILD zeichne_text_knoepfe(bool karriere);

void fuege_wahlgrafik_hinzu(DATEI_LISTE& dateien);
