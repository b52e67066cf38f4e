// The pictures of the control panel's pop-ups: the yes/no questions, the
// load and save pop-ups and (added with them) the others, each a stone plate
// with its heading, labels and fields, and its button sheet with every
// button as a normal and a pressed image and the list band at y 80.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

#include <string>

constexpr int FRAGE_BREITE = 300, FRAGE_HOEHE = 210;
constexpr int DATEI_BREITE = 368, DATEI_HOEHE = 360;
constexpr int OPTIONEN_BREITE = 280, OPTIONEN_HOEHE = 400;
constexpr int SUCHEN_BREITE = 340, SUCHEN_HOEHE = 320;
constexpr int NAME_BREITE = 256, NAME_HOEHE = 200;

// Question picture n (18 next stage, 21 overwrite, 22 retire, 32 leave the
// game, 48 leave the editor) and the questions' sheet ("Nein" at x 0, "Ja" at 108).
RWM_BILD zeichne_frage(int nummer);
RWM_BILD zeichne_frage_knoepfe();
// The load (28) and save (27) pop-ups and their sheets.
RWM_BILD zeichne_datei_fenster(bool speichern);
RWM_BILD zeichne_datei_knoepfe(bool speichern);

// The options (64), the search (44) and the rename pop-ups (40 terminal, 41 town).
RWM_BILD zeichne_optionen();
RWM_BILD zeichne_optionen_knoepfe();
RWM_BILD zeichne_suchen();
RWM_BILD zeichne_suchen_knoepfe();
RWM_BILD zeichne_umbenennen(bool stadt);
RWM_BILD zeichne_umbenennen_knoepfe();

void fuege_popupgrafik_hinzu(DATEI_LISTE& dateien);

namespace popup_kunst {
// The plate of a pop-up, w x h, with its heading centred at the top.
RWM_BILD platte(int w, int h, const std::string& titel);
// A line of text centred between x0 and x1.
void zeile_mittig(RWM_BILD& b, const std::string& text, int x0, int x1, int y);
// A sheet w x h with the band of the lists at y 80 (w - 8 wide from x 0).
RWM_BILD bogen(int w, int h);
}  // namespace popup_kunst
