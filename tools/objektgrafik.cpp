// The pictures of buildings and vehicles on the map, per season, view rotation
#include "objektgrafik.h"

void fuege_objektgrafik_hinzu(DATEI_LISTE& dateien) { (void)dateien; }
