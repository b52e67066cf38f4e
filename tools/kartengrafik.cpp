// The map sheets of the landscape: ground tiles, slopes, ways, masks, bridges,
#include "kartengrafik.h"

void fuege_kartengrafik_hinzu(DATEI_LISTE& dateien) { (void)dateien; }
