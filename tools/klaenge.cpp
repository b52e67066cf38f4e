// The sound effects and the music tracks.
#include "klaenge.h"

void fuege_klaenge_hinzu(DATEI_LISTE& dateien) { (void)dateien; }
