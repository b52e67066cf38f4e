// The mine's record.
#include "buildings/mine.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"

MINE::MINE(int32_t x, int32_t y, int32_t p) : GEBAEUDE(x, y), produkt(p) {
    lager = {p, kapazitaet, 1};
    if (spiel_daten != nullptr && p >= 0 && p < ANZAHL_PRODUKTE) preis = spiel_daten->produkte[p].rohstoff_preis;
}

bool MINE::speichere(DATEI_SCHREIBER& datei) {
    const bool a = lager.speichere(datei);
    const bool b = datei.schreibe_i32(produkt);
    const bool c = datei.schreibe_i32(kapazitaet);
    const bool d = datei.schreibe_i32(preis);
    const bool e = datei.schreibe_i32(merker);
    return a && b && c && d && e;
}

bool MINE::lade(DATEI_LESER& datei) {
    return lager.lade(datei) && datei.lies_i32(produkt) && datei.lies_i32(kapazitaet) && datei.lies_i32(preis) &&
           datei.lies_i32(merker);
}

bool MINE::pruefe_satz(DATEI_LESER& datei) {
    MINE probe;
    return probe.lade(datei);
}
