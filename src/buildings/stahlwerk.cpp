// The steel works' record.
#include "buildings/stahlwerk.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"

STAHLWERK::STAHLWERK(int32_t x, int32_t y) : GEBAEUDE(x, y) {
    if (spiel_daten == nullptr) return;
    for (int32_t i = 0; i < 3; ++i) preis[i] = spiel_daten->produkte[2 + i].rohstoff_preis;
}

bool STAHLWERK::speichere(DATEI_SCHREIBER& datei) {
    const bool a = schreibe_lager(datei, lager, 3);
    const bool b = schreibe_i32_reihe(datei, kapazitaet, 3);
    const bool c = schreibe_i32_reihe(datei, preis, 3);
    const bool d = datei.schreibe_i32(merker);
    return a && b && c && d;
}

bool STAHLWERK::lade(DATEI_LESER& datei) {
    if (!(lies_lager(datei, lager, 3) && lies_i32_reihe(datei, kapazitaet, 3) && lies_i32_reihe(datei, preis, 3) &&
          datei.lies_i32(merker)))
        return false;
    for (int32_t i = 0; i < 3; ++i) kapazitaet[i] = LADE_KAPAZITAET[i];
    return true;
}

bool STAHLWERK::pruefe_satz(DATEI_LESER& datei) {
    STAHLWERK probe;
    return probe.lade(datei);
}
