// The pictures of buildings and vehicles on the map, per season, view rotation
// and company colour, and the building animations.
#pragma once
#include "datensatz.h"

void fuege_objektgrafik_hinzu(DATEI_LISTE& dateien);
