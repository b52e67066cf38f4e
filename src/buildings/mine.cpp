// The mine: its record, monthly refill and sales.
#include "buildings/mine.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/rohstoff.h"

MINE::MINE(int32_t x, int32_t y, int32_t p) : ROHSTOFFSTELLE(x, y, GEBAEUDETYP_MINE, p) {
    kapazitaet = KAPAZITAET;
    lager = {p, kapazitaet, 1};
    if (spiel_daten != nullptr && p >= 0 && p < ANZAHL_PRODUKTE) preis = spiel_daten->produkte[p].rohstoff_preis;
}

void MINE::aktualisiere() {
    lager = {produkt, kapazitaet, 1};
    aktualisiere_rohstoffanzeigen(*this, infoseite());
}

bool MINE::speichere(DATEI_SCHREIBER& datei) {
    const bool a = lager.speichere(datei);
    const bool b = datei.schreibe_i32(produkt);
    return speichere_werte(datei) && a && b;
}

bool MINE::lade(DATEI_LESER& datei) {
    if (!(lager.lade(datei) && datei.lies_i32(produkt) && lies_werte(datei))) return false;
    // A mine makes gold, silver or diamonds, and its slot holds that or nothing.
    if (produkt < 5 || produkt > 7 || (lager.produkt != produkt && lager.produkt != -1)) return false;
    return kapazitaet >= 0;
}

bool MINE::pruefe_satz(DATEI_LESER& datei) {
    MINE probe;
    return probe.lade(datei);
}
