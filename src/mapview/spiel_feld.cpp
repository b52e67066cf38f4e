// The map view, present while a game or the editor is open.
#include "mapview/spiel_feld.h"

SPIEL_FELD* spiel_feld = nullptr;
