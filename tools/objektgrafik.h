// The pictures of buildings and vehicles on the map, per season, view rotation
// and company colour, and the building animations.
#pragma once
#include "datensatz.h"
#include "rwm_schreiber.h"

#include <string>
#include <utility>
#include <vector>

void fuege_objektgrafik_hinzu(DATEI_LISTE& dateien);

// A few typical pictures of this module (a factory, a shop, terminals, town
// houses, a vehicle sheet, an animation sheet) with their file names, for the
// contact sheet.
std::vector<std::pair<std::string, RWM_BILD>> objektgrafik_beispiele();

// Frame layout of an animation sheet "ani_<art + 1>" (no kind 7).
struct ANIMATIONS_RAHMEN {
    int breite;
    int hoehe;
    int versatz_x;
    int versatz_y;
    int bilder;  // columns of the sheet: the frames, and for the sports facilities the resting one
    int typ;     // the building type it belongs to
};
const ANIMATIONS_RAHMEN& animations_rahmen(int art);
