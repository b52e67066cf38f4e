// The warehouse: its record and its slots.
#include "buildings/lagerhalle.h"

#include "app/produkt.h"
#include "buildings/gebaeude_satz.h"

LAGERHALLE::LAGERHALLE(int32_t x, int32_t y) : WARENLAGER(x, y, GEBAEUDETYP_LAGERHALLE, LAGER) {
    for (LAGERPLATZ& l : lager) l = {-1, 0, 0};
}

bool LAGERHALLE::speichere(DATEI_SCHREIBER& datei) { return schreibe_lager(datei, lager, LAGER); }

bool LAGERHALLE::lade(DATEI_LESER& datei) { return lies_lager(datei, lager, LAGER); }

bool LAGERHALLE::pruefe_satz(DATEI_LESER& datei) { return pruefe_lager(datei, LAGER); }

int32_t LAGERHALLE::entnimm_ware(int32_t p, int32_t a, int32_t d, int32_t) {
    // A negative product is turned away before the search because -1 is the mark of a free slot.
    const int32_t s = p < 0 ? -1 : suche_lagerplatz(p);
    if (s < 0) return 0;
    // An emptied slot keeps divisor 1, while one never used has 0. The answer is the requested a
    // even when the slot held less.
    if (lager[s].entnimm(a, d)) lager[s] = {-1, 0, 1};
    return a;
}

int32_t LAGERHALLE::pruefe_annahme(int32_t p) {
    if (p < 0 || p >= ANZAHL_PRODUKTE) return 0;
    return (suche_lagerplatz(p) >= 0 || suche_freien_lagerplatz() >= 0) ? 1 : 0;
}
