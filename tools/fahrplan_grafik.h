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

void fuege_fahrplangrafik_hinzu(DATEI_LISTE& dateien);
