// The timetable screen's pictures: the backgrounds scr_19 (truck) and
// scr_20 (train) with the minimap's frame, the stop panel's six rows of name
// box, cargo cells and full-load mark, and the button sheets scb_19 and
// scb_20 (arrows, full-load icons, the four large buttons, the delete bar,
// the selection bar and the cargo frame; pressed images 40 pixels lower).
#pragma once
#include "datensatz.h"
#include "rwm_schreiber.h"

RWM_BILD zeichne_fahrplan_hintergrund(bool zug);
RWM_BILD zeichne_fahrplan_knoepfe(bool zug);
// The screen's palette: the game's, with the minimap's entries (235 sea, 96
// level land, 101 and 93 slopes, 11 ways out of reach, 139 and 195 terminals,
// 28 and 237 stops; 10, the text colour, marks the reached ways).
const std::array<RGB_FARBE, 256>& fahrplan_palette();

void fuege_fahrplangrafik_hinzu(DATEI_LISTE& dateien);
