// The chemical works' record.
#include "buildings/chemiewerk.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"

CHEMIEWERK::CHEMIEWERK(int32_t x, int32_t y) : GEBAEUDE(x, y) {
    if (spiel_daten != nullptr) preis = spiel_daten->produkte[1].rohstoff_preis;
}

bool CHEMIEWERK::speichere(DATEI_SCHREIBER& datei) {
    const bool a = lager.speichere(datei);
    const bool b = datei.schreibe_i32(kapazitaet);
    const bool c = datei.schreibe_i32(preis);
    const bool d = datei.schreibe_i32(merker);
    return a && b && c && d;
}

bool CHEMIEWERK::lade(DATEI_LESER& datei) {
    if (!(lager.lade(datei) && datei.lies_i32(kapazitaet) && datei.lies_i32(preis) && datei.lies_i32(merker)))
        return false;
    kapazitaet = LADE_KAPAZITAET;
    return true;
}

bool CHEMIEWERK::pruefe_satz(DATEI_LESER& datei) {
    CHEMIEWERK probe;
    return probe.lade(datei);
}
