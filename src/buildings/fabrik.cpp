// The factories: their record, the production run with its cost, and the
// take-out and store of their slots.
#include "buildings/fabrik.h"

#include "app/produkt.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_satz.h"

namespace {

const PRODUKT* rezept(int32_t p) {
    if (spiel_daten == nullptr || p < 0 || p >= ANZAHL_PRODUKTE) return nullptr;
    return &spiel_daten->produkte[p];
}

}  // namespace

FABRIK::FABRIK(int32_t x, int32_t y, int32_t typ, int32_t n) : WARENLAGER(x, y, typ, n) {}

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

int32_t FABRIK::rezeptmenge(int32_t p) const {
    const PRODUKT* r = rezept(produkt);
    if (r == nullptr || p < 0) return 0;
    int32_t summe = 0;
    for (int32_t i = 0; i < 3; ++i)
        if (r->zutat[i] >= 0 && r->zutat[i] == p) summe += r->menge[i];
    return summe;
}

int32_t FABRIK::pruefe_annahme(int32_t p) {
    const int32_t m = rezeptmenge(p);
    // Goods the factory cannot keep are no delivery: the terminal hands
    // them to those that can.
    if (m > 0 && suche_lagerplatz(p) < 0 && suche_freien_lagerplatz() < 0) return 0;
    return m;
}

void FABRIK::aktualisiere() {
    const PRODUKT* r = rezept(produkt);
    if (r == nullptr) return;
    int32_t o = suche_lagerplatz(produkt);
    if (o < 0) {
        o = suche_freien_lagerplatz();
        // Without a place for the output the run makes nothing and costs nothing.
        if (o < 0) return;
        lager[o] = {produkt, 0, 1};
    }
    // An input named twice in a recipe is drawn from one slot: its batches
    // are counted from both quantities together, so the slot cannot go below 0.
    int64_t k = FABRIK_CHARGEN_HOECHSTENS;
    for (int32_t i = 0; i < 3; ++i) {
        if (r->zutat[i] < 0) continue;
        const int32_t s = suche_lagerplatz(r->zutat[i]);
        const int32_t m = rezeptmenge(r->zutat[i]);
        if (s < 0 || m < 1) return;
        const int64_t moeglich = lager[s].ganze() / m;
        if (moeglich < k) k = moeglich;
        if (k < 1) return;
    }
    for (int32_t i = 0; i < 3; ++i) {
        if (r->zutat[i] < 0) continue;
        const int32_t s = suche_lagerplatz(r->zutat[i]);
        if (s < 0) continue;  // an input named twice was used up by its first line
        LAGERPLATZ& l = lager[s];
        const int64_t rest = static_cast<int64_t>(l.zaehler) - static_cast<int64_t>(r->menge[i]) * l.nenner * k;
        l.zaehler = static_cast<int32_t>(rest > 0 ? rest : 0);
        if (l.zaehler == 0) l.gib_frei();
    }
    LAGERPLATZ& aus = lager[o];
    aus.setze_bruch(static_cast<int64_t>(aus.zaehler) + static_cast<int64_t>(aus.nenner) * k, aus.nenner);
    const int64_t kosten = static_cast<int64_t>(r->rohstoff_preis) * k;
    buche_kosten(firma, statistik_daten.rohstoff_kosten, halte_32(kosten));
}

int32_t FABRIK::entnimm_ware(int32_t p, int32_t a, int32_t d, int32_t) {
    const int32_t s = suche_lagerplatz(p);
    if (s < 0 || p < 0) return 0;
    // Inputs of the current recipe stay for production.
    if (rezeptmenge(p) > 0) return 0;
    if (lager[s].entnimm(a, d)) lager[s].gib_frei();
    return a;
}
