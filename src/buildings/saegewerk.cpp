// The saw mill's record.
#include "buildings/saegewerk.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"

SAEGEWERK::SAEGEWERK(int32_t x, int32_t y) : GEBAEUDE(x, y) {
    if (spiel_daten != nullptr) preis = spiel_daten->produkte[0].rohstoff_preis;
}

bool SAEGEWERK::speichere(DATEI_SCHREIBER& datei) {
    bool gut = datei.schreibe_i32(baum_x);
    gut = datei.schreibe_i32(baum_y) && gut;
    gut = datei.schreibe(arbeit, 3) && gut;
    gut = datei.schreibe_i32(reserve) && gut;
    gut = schreibe_i32_reihe(datei, &wald[0][0], SAEGEWERK_FENSTER * SAEGEWERK_FENSTER) && gut;
    gut = lager.speichere(datei) && gut;
    gut = datei.schreibe_i32(kapazitaet) && gut;
    gut = datei.schreibe_i32(preis) && gut;
    return datei.schreibe_i32(merker) && gut;
}

bool SAEGEWERK::lade(DATEI_LESER& datei) {
    if (!(datei.lies_i32(baum_x) && datei.lies_i32(baum_y) && datei.lies(arbeit, 3) && datei.lies_i32(reserve) &&
          lies_i32_reihe(datei, &wald[0][0], SAEGEWERK_FENSTER * SAEGEWERK_FENSTER) && lager.lade(datei) &&
          datei.lies_i32(kapazitaet) && datei.lies_i32(preis) && datei.lies_i32(merker)))
        return false;
    // The cell cut last is a map cell or none; anything else is damage.
    const auto zelle = [](int32_t v) { return v >= -1 && v <= 255; };
    if (!zelle(baum_x) || !zelle(baum_y) || reserve < 0) return false;
    kapazitaet = LADE_KAPAZITAET;
    return true;
}

bool SAEGEWERK::pruefe_satz(DATEI_LESER& datei) {
    SAEGEWERK probe;
    return probe.lade(datei);
}
