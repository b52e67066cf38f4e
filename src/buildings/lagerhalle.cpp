// The warehouse's record.
#include "buildings/lagerhalle.h"

#include "buildings/gebaeude_satz.h"

LAGERHALLE::LAGERHALLE(int32_t x, int32_t y) : GEBAEUDE(x, y) {
    for (LAGERPLATZ& l : lager) l = {-1, 0, 0};
}

bool LAGERHALLE::speichere(DATEI_SCHREIBER& datei) { return schreibe_lager(datei, lager, LAGER); }

bool LAGERHALLE::lade(DATEI_LESER& datei) { return lies_lager(datei, lager, LAGER); }

bool LAGERHALLE::pruefe_satz(DATEI_LESER& datei) { return pruefe_lager(datei, LAGER); }
