// The building base: the harmless defaults of every operation and the town
// influence rings.
#include "buildings/gebaeude.h"

#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"

GEBAEUDE::~GEBAEUDE() {
    // The windows that show a building (the panel's info page, the site
    // window) must not read one that is gone.
    welt_meldungen().objekt_weg(this);
}

// A kind without a record reads and writes no bytes and still reports success, so a missing
// override does not make a load or save fail.
bool GEBAEUDE::lade(DATEI_LESER&) { return true; }
bool GEBAEUDE::speichere(DATEI_SCHREIBER&) { return true; }
bool GEBAEUDE::pruefe_satz(DATEI_LESER&) { return true; }

// Slot searches answer -1 for no slot, since 0 is a valid index; callers test for a negative
// result before indexing.
int32_t GEBAEUDE::suche_lagerplatz(int32_t) { return -1; }
int32_t GEBAEUDE::suche_freien_lagerplatz() { return -1; }
void GEBAEUDE::ohne_funktion() {}
void GEBAEUDE::aktualisiere() {}
int32_t GEBAEUDE::berechne_nachfrage() { return 0; }
int32_t GEBAEUDE::entnimm_ware(int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t GEBAEUDE::lagere_ware_ein(int32_t, int32_t, int32_t) { return 0; }
int32_t GEBAEUDE::pruefe_annahme(int32_t) { return 0; }
int32_t GEBAEUDE::hole_belegung(uint8_t, uint8_t) { return 0; }
void GEBAEUDE::belege(uint8_t, uint8_t) {}
void GEBAEUDE::gib_frei(uint8_t, uint8_t) {}
void GEBAEUDE::berechne_einzugsbereich() {}
int32_t GEBAEUDE::hole_spuranzahl() { return 0; }
void GEBAEUDE::baue_bahnsteig() {}
// A building without a name gives a null pointer, not an empty text, so callers must check it
// before reading.
const char* GEBAEUDE::hole_name() const { return nullptr; }
void GEBAEUDE::setze_name(const char*) {}
void GEBAEUDE::setze_produkt(int32_t) {}
int32_t GEBAEUDE::hole_produkt() const { return -1; }
int32_t GEBAEUDE::hole_bestand(int32_t, int32_t&, int32_t&) { return 0; }
int32_t GEBAEUDE::hole_verkauft(int32_t) { return 0; }
int32_t GEBAEUDE::hole_produktgewinn(int32_t) { return 0; }
int32_t GEBAEUDE::hole_gesamt() { return 0; }
int32_t GEBAEUDE::hole_monatsgewinn() { return 0; }
int32_t GEBAEUDE::hole_geliefert_monat(int32_t, int32_t) { return 0; }
int32_t GEBAEUDE::hole_gewinn_monat(int32_t, int32_t) { return 0; }
int32_t GEBAEUDE::hole_kapazitaet(int32_t) { return 0; }
void GEBAEUDE::berechne_kapazitaet() {}
int32_t GEBAEUDE::hole_preis(int32_t) { return 0; }
void GEBAEUDE::setze_preis(int32_t, int32_t) {}
int32_t GEBAEUDE::hole_werbung() { return 0; }
void GEBAEUDE::setze_werbung(int32_t) {}
int32_t GEBAEUDE::hole_merker() { return 1; }
void GEBAEUDE::setze_merker(int32_t) {}
int32_t GEBAEUDE::hole_bedarf_monat(int32_t, int32_t) { return 0; }
int32_t GEBAEUDE::hole_geliefert(int32_t, int32_t) { return 0; }

// gewicht only scales the ring values, so a call with -1 yields the same amounts as one with +1
// but with opposite sign. For a building without its own type this needs the map to still show it:
// loesche_gebaeudefelder therefore calls here before it clears the cells.
void GEBAEUDE::beeinflusse_stadt(int32_t stadt, int32_t gewicht) {
    if (eigener_typ >= 0) {
        wirke_nach_typ(stadt, gewicht, eigener_typ);
        return;
    }
    // The leisure buildings have no class of their own: the map says which one stands here.
    if (bau_regeln == nullptr) return;
    const int32_t t = bau_regeln->hole_gebaeudetyp(x, y);
    if (ist_freizeitbau(t)) wirke_nach_typ(stadt, gewicht, t);
}

bool GEBAEUDE::steht_in_stadt(int32_t stadt) const {
    if (spiel_daten == nullptr) return false;
    const int32_t n = lies_feld(spiel_daten->karte, x, y, feld_bits::stadtnum);
    // The map counts towns from 1 while slots count from 0, so slot 4 matches number 5. The test
    // for n >= 1 keeps a cell without a town from matching a slot of -1.
    return n >= 1 && n == stadt + 1;
}

void GEBAEUDE::wirke_ringe(int32_t stadt, int32_t breite, int32_t tiefe, int32_t wert_1, int32_t wert_2) const {
    if (stadt_verwaltung == nullptr || stadt < 0 || stadt >= STADT_PLAETZE) return;
    STADT* s = stadt_verwaltung->staedte[stadt].get();
    if (s == nullptr) return;
    const int32_t werte[2] = {wert_1, wert_2};
    for (int32_t k = 1; k <= 2; ++k) {
        const int32_t w = werte[k - 1];
        if (w == 0) continue;
        // Ring k is the outline of the footprint widened by k cells on each side. A 2 x 2 building
        // at (10, 10) has ring 1 from 9 to 12 on both axes, which is 12 cells, and ring 2 from 8
        // to 13, which is 20.
        const int32_t x0 = x - k, x1 = x + breite - 1 + k;
        const int32_t y0 = y - k, y1 = y + tiefe - 1 + k;
        for (int32_t cx = x0; cx <= x1; ++cx) {
            s->addiere_einfluss(cx, y0, w);
            s->addiere_einfluss(cx, y1, w);
        }
        // The rows above already covered the corners; starting one cell in and stopping one short
        // keeps them from being counted twice.
        for (int32_t cy = y0 + 1; cy <= y1 - 1; ++cy) {
            s->addiere_einfluss(x0, cy, w);
            s->addiere_einfluss(x1, cy, w);
        }
    }
}

void GEBAEUDE::wirke_nach_typ(int32_t stadt, int32_t gewicht, int32_t t) const {
    if (spiel_daten == nullptr || t < 0 || t >= GEBAEUDE_TYP_PLAETZE) return;
    struct WIRKUNG {
        bool nur_eigene_stadt;
        int32_t ring_1, ring_2;  // per unit of weight
    };
    WIRKUNG w{false, 0, 0};
    // Raw-material sites and factories lower the values around them in any town they are applied
    // to, while shops and leisure buildings raise them only in their own. With weight 1 a factory
    // gives -3 and -2, with weight -1 it gives 3 and 2.
    if (ist_rohstoffstelle(t) || ist_fabrik(t)) w = {false, -3, -2};
    else if (t == GEBAEUDETYP_LAGERHALLE) w = {false, -1, 0};
    else if (ist_laden(t)) w = {true, 3, 2};
    else if (t >= GEBAEUDETYP_KULTURHAUS && t <= GEBAEUDETYP_SCHWIMMBAD) w = {true, 1, 0};
    else if (t == GEBAEUDETYP_SPORTSTADION || t == GEBAEUDETYP_KART_ANLAGE) w = {true, 2, 0};
    else return;
    // This reads the town number from the anchor cell, so the number must be on the map before the
    // influence is applied; setze_gebaeudefelder writes it first.
    if (w.nur_eigene_stadt && !steht_in_stadt(stadt)) return;
    const GEBAEUDE_TYP& g = spiel_daten->gebaeude_typen[t];
    wirke_ringe(stadt, g.breite, g.tiefe, w.ring_1 * gewicht, w.ring_2 * gewicht);
}
