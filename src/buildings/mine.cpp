// The mine: its record, monthly refill and sales.
#include "buildings/mine.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/rohstoff.h"

MINE::MINE(int32_t x, int32_t y, int32_t p) : GEBAEUDE(x, y), produkt(p) {
    lager = {p, kapazitaet, 1};
    if (spiel_daten != nullptr && p >= 0 && p < ANZAHL_PRODUKTE) preis = spiel_daten->produkte[p].rohstoff_preis;
}

void MINE::aktualisiere() {
    lager = {produkt, kapazitaet, 1};
    aktualisiere_rohstoffanzeigen(*this, infoseite());
}

int32_t MINE::entnimm_ware(int32_t p, int32_t menge, int32_t teiler, int32_t k) {
    // An emptied mine holds nothing until its next month.
    if (lager.produkt != p || p < 0) return 0;
    if (!verkaufe_rohstoff(lager, menge, teiler, preis, k)) return 0;
    if (lager.zaehler == 0) lager.gib_frei();
    aktualisiere_rohstoffanzeigen(*this, infoseite());
    return menge;
}

int32_t MINE::hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) {
    if (p != produkt) return 0;
    zaehler = lager.zaehler;
    nenner = lager.nenner;
    return lager.ganze();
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
    if (!(lager.lade(datei) && datei.lies_i32(produkt) && datei.lies_i32(kapazitaet) && datei.lies_i32(preis) &&
          datei.lies_i32(merker)))
        return false;
    // A mine makes gold, silver or diamonds, and its slot holds that or nothing.
    if (produkt < 5 || produkt > 7 || (lager.produkt != produkt && lager.produkt != -1)) return false;
    if (kapazitaet < 0 || preis < 0) return false;
    return true;
}

bool MINE::pruefe_satz(DATEI_LESER& datei) {
    MINE probe;
    return probe.lade(datei);
}
