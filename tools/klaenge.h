// The sound effects and the music tracks.
#pragma once
#include "datensatz.h"

void fuege_klaenge_hinzu(DATEI_LISTE& dateien);
