// The chemical works: its record, capacity, monthly refill and sales.
#include "buildings/chemiewerk.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/rohstoff.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"

namespace {
// Each step of the decade value adds five units to a base of 40: a value of 3 gives 5 * 3 + 40 =
// 55.
int32_t kapazitaet_im_jahr() { return 5 * rohstoff_jahrzehnt() + 40; }
}  // namespace

CHEMIEWERK::CHEMIEWERK(int32_t x, int32_t y) : ROHSTOFFSTELLE(x, y, GEBAEUDETYP_CHEMIEWERK, PRODUKT) {
    kapazitaet = kapazitaet_im_jahr();
    lager = {PRODUKT, kapazitaet, 1};
    if (spiel_daten != nullptr) preis = spiel_daten->produkte[PRODUKT].rohstoff_preis;
}

void CHEMIEWERK::berechne_kapazitaet() {
    kapazitaet = kapazitaet_im_jahr();
    begrenze_auf_kapazitaet(lager, kapazitaet);
}

void CHEMIEWERK::aktualisiere() {
    berechne_kapazitaet();
    // The month's stock replaces the old one instead of adding to it, so unsold plastic never
    // piles up beyond the capacity set just before.
    lager = {PRODUKT, kapazitaet, 1};
    if (spiel_daten != nullptr && spiel_daten->pruefe_sichtbar(x, y) && sound_system != nullptr)
        sound_system->spiele_effekt(23, 3, welt_meldungen().balance(x, y));
    aktualisiere_rohstoffanzeigen(*this, INFOSEITE);
}

bool CHEMIEWERK::speichere(DATEI_SCHREIBER& datei) {
    const bool a = lager.speichere(datei);
    // The values are written even when the stock failed, and a failure of either gives false. lade
    // must read in this same order.
    return speichere_werte(datei) && a;
}

bool CHEMIEWERK::lade(DATEI_LESER& datei) {
    if (!(lager.lade(datei) && lies_werte(datei))) return false;
    // By now the slot is already overwritten, so an object whose load failed must not be used.
    if (lager.produkt != PRODUKT) return false;
    kapazitaet = LADE_KAPAZITAET;
    return true;
}

bool CHEMIEWERK::pruefe_satz(DATEI_LESER& datei) {
    CHEMIEWERK probe;
    return probe.lade(datei);
}
