// The factories' record.
#include "buildings/fabrik.h"

#include "app/produkt.h"
#include "buildings/gebaeude_satz.h"

FABRIK::FABRIK(int32_t x, int32_t y, int32_t typ, int32_t n)
    : GEBAEUDE(x, y), lager_anzahl(n < FABRIK_LAGER_HOECHSTENS ? n : FABRIK_LAGER_HOECHSTENS), eigener_typ(typ) {}

bool FABRIK::speichere(DATEI_SCHREIBER& datei) {
    const bool a = schreibe_lager(datei, lager, lager_anzahl);
    return datei.schreibe_i32(produkt) && a;
}

bool FABRIK::lade(DATEI_LESER& datei) {
    return lies_lager(datei, lager, lager_anzahl) && datei.lies_i32(produkt) && produkt >= -1 &&
           produkt < ANZAHL_PRODUKTE;
}

bool FABRIK::pruefe_fabrik_satz(DATEI_LESER& datei, int32_t n) {
    FABRIK probe(0, 0, 0, n);
    return probe.lade(datei);
}
