// The chemical works: its record, capacity, monthly refill and sales.
#include "buildings/chemiewerk.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/rohstoff.h"
#include "gfx/sound_system.h"
#include "mapview/spiel_feld.h"

namespace {
int32_t kapazitaet_im_jahr() { return 5 * rohstoff_jahrzehnt() + 40; }
}  // namespace

CHEMIEWERK::CHEMIEWERK(int32_t x, int32_t y) : GEBAEUDE(x, y) {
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
    lager = {PRODUKT, kapazitaet, 1};
    if (spiel_daten != nullptr && spiel_daten->pruefe_sichtbar(x, y) && sound_system != nullptr)
        sound_system->spiele_effekt(23, 3, spiel_feld != nullptr ? spiel_feld->berechne_balance(x, y) : 0);
    aktualisiere_rohstoffanzeigen(*this, INFOSEITE);
}

int32_t CHEMIEWERK::entnimm_ware(int32_t p, int32_t menge, int32_t teiler, int32_t k) {
    if (p != PRODUKT) return 0;
    if (!verkaufe_rohstoff(lager, menge, teiler, preis, k)) return 0;
    // The works keeps its product when its stock runs out.
    lager.produkt = PRODUKT;
    aktualisiere_rohstoffanzeigen(*this, INFOSEITE);
    return menge;
}

int32_t CHEMIEWERK::hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) {
    if (p != PRODUKT) return 0;
    zaehler = lager.zaehler;
    nenner = lager.nenner;
    return lager.ganze();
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
    if (lager.produkt != PRODUKT || preis < 0) return false;
    kapazitaet = LADE_KAPAZITAET;
    return true;
}

bool CHEMIEWERK::pruefe_satz(DATEI_LESER& datei) {
    CHEMIEWERK probe;
    return probe.lade(datei);
}
