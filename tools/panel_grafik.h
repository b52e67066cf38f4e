// The control panel's pictures: panel faces, pressed buttons and strips,
// overview legend strips and the product icons of the info area.
#pragma once

#include "datensatz.h"
#include "rwm_schreiber.h"

// Adds butt640/800/102 (and their editor forms), butt000, butt001, butt002
// (each with an editor form) and inf_ps to the data set.
void fuege_panelgrafik_hinzu(DATEI_LISTE& dateien);
