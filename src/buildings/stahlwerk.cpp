// The steel works: its record, capacities, monthly refill and sales.
#include "buildings/stahlwerk.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/rohstoff.h"

namespace {
constexpr int32_t GRUNDKAPAZITAET[3] = {30, 36, 40};
// Capacity rises by 5 for each step of rohstoff_jahrzehnt(): at 2 the slots hold 40, 46 and 50.
int32_t kapazitaet_im_jahr(int32_t i) { return 5 * rohstoff_jahrzehnt() + GRUNDKAPAZITAET[i]; }
}  // namespace

STAHLWERK::STAHLWERK(int32_t x, int32_t y) : GEBAEUDE(x, y, GEBAEUDETYP_STAHLWERK) {
    for (int32_t i = 0; i < 3; ++i) {
        kapazitaet[i] = kapazitaet_im_jahr(i);
        lager[i] = {2 + i, kapazitaet[i], 1};
        // Without spiel_daten the price keeps its initial 0.
        if (spiel_daten != nullptr) preis[i] = spiel_daten->produkte[2 + i].rohstoff_preis;
    }
}

// An emptied slot carries product -1 and would match a search for -1, so the callers here turn
// negative products away first.
int32_t STAHLWERK::suche_lagerplatz(int32_t p) {
    for (int32_t i = 0; i < 3; ++i)
        if (lager[i].produkt == p) return i;
    return -1;
}

void STAHLWERK::berechne_kapazitaet() {
    for (int32_t i = 0; i < 3; ++i) {
        kapazitaet[i] = kapazitaet_im_jahr(i);
        begrenze_auf_kapazitaet(lager[i], kapazitaet[i]);
    }
}

void STAHLWERK::aktualisiere() {
    berechne_kapazitaet();
    // Needs the capacities just computed. Overwriting the whole slot also gives an emptied one its
    // product back.
    for (int32_t i = 0; i < 3; ++i) lager[i] = {2 + i, kapazitaet[i], 1};
    aktualisiere_rohstoffanzeigen(*this, INFOSEITE);
}

int32_t STAHLWERK::entnimm_ware(int32_t p, int32_t menge, int32_t teiler, int32_t k) {
    const int32_t i = p < 0 ? -1 : suche_lagerplatz(p);
    if (i < 0) return 0;
    // All or nothing: a refused sale answers 0 before the slot is given up or the displays are
    // refreshed.
    if (!verkaufe_rohstoff(lager[i], menge, teiler, preis[i], k)) return 0;
    if (lager[i].zaehler == 0) lager[i].gib_frei();
    aktualisiere_rohstoffanzeigen(*this, INFOSEITE);
    return menge;
}

int32_t STAHLWERK::hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) {
    const int32_t i = p < 0 ? -1 : suche_lagerplatz(p);
    return i < 0 ? 0 : lager[i].bestand(zaehler, nenner);
}

int32_t STAHLWERK::hole_preis(int32_t p) {
    const int32_t i = p < 0 ? -1 : suche_lagerplatz(p);
    return i < 0 ? 0 : preis[i];
}

bool STAHLWERK::speichere(DATEI_SCHREIBER& datei) {
    // Each part is written even if an earlier one failed; lade must read them in this same order.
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
    for (int32_t i = 0; i < 3; ++i) {
        // Each slot holds its own product or, emptied, nothing.
        if (lager[i].produkt != 2 + i && lager[i].produkt != -1) return false;
        if (preis[i] < 0) return false;
        // The stored capacities are read only to keep the reader in step; 48, 72 and 80 apply
        // until berechne_kapazitaet runs.
        kapazitaet[i] = LADE_KAPAZITAET[i];
    }
    return true;
}

bool STAHLWERK::pruefe_satz(DATEI_LESER& datei) {
    // A failed lade leaves its object partly overwritten, so the check loads into a throwaway one.
    STAHLWERK probe;
    return probe.lade(datei);
}
