// The shops' record and catchment marks.
#include "buildings/laden.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"

LADEN::LADEN(int32_t x, int32_t y, int32_t typ, int32_t erstes, int32_t n)
    : GEBAEUDE(x, y),
      eigener_typ(typ),
      erstes_produkt(erstes),
      anzahl(n < LADEN_PRODUKTE_HOECHSTENS ? n : LADEN_PRODUKTE_HOECHSTENS),
      produkt(erstes) {
    for (int32_t i = 0; i < anzahl; ++i) lager[i] = {erstes + i, 0, 1};
}

namespace {
bool schreibe_verlauf(DATEI_SCHREIBER& s, const int32_t (&v)[LADEN_MONATE][LADEN_PRODUKTE_HOECHSTENS], int32_t n) {
    bool gut = true;
    for (int32_t m = 0; m < LADEN_MONATE; ++m) gut = schreibe_i32_reihe(s, v[m], n) && gut;
    return gut;
}
bool lies_verlauf(DATEI_LESER& l, int32_t (&v)[LADEN_MONATE][LADEN_PRODUKTE_HOECHSTENS], int32_t n) {
    for (int32_t m = 0; m < LADEN_MONATE; ++m)
        if (!lies_i32_reihe(l, v[m], n)) return false;
    return true;
}
bool schreibe_brueche(DATEI_SCHREIBER& s, const LIEFER_BRUCH* b, int32_t n) {
    bool gut = true;
    for (int32_t i = 0; i < n; ++i) gut = s.schreibe_i32(b[i].zaehler) && s.schreibe_i32(b[i].nenner) && gut;
    return gut;
}
bool lies_brueche(DATEI_LESER& l, LIEFER_BRUCH* b, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        if (!l.lies_i32(b[i].zaehler) || !l.lies_i32(b[i].nenner)) return false;
        // A delivered amount is a fraction like a stock: never negative, divisor at least 1.
        if (b[i].zaehler < 0 || b[i].nenner < 1) return false;
    }
    return true;
}
}  // namespace

bool LADEN::speichere(DATEI_SCHREIBER& s) {
    bool gut = schreibe_i32_reihe(s, verkauft, anzahl);
    gut = schreibe_i32_reihe(s, produktgewinn, anzahl) && gut;
    gut = schreibe_verlauf(s, verlauf_geliefert, anzahl) && gut;
    gut = schreibe_verlauf(s, verlauf_gewinn, anzahl) && gut;
    gut = s.schreibe_i32(kundenstock) && gut;
    gut = s.schreibe_i32(gewinn_gesamt) && gut;
    gut = s.schreibe_i32(gewinn_monat) && gut;
    gut = s.schreibe_i32(produkt) && gut;
    gut = schreibe_lager(s, lager, anzahl) && gut;
    for (int32_t i = 0; i < anzahl; ++i) gut = s.schreibe_i8(preisstufe[i]) && gut;
    gut = s.schreibe_u8(werbung) && gut;
    gut = schreibe_verlauf(s, verlauf_bedarf, anzahl) && gut;
    gut = schreibe_brueche(s, geliefert_vormonat, anzahl) && gut;
    return schreibe_brueche(s, geliefert_aktuell, anzahl) && gut;
}

bool LADEN::lade(DATEI_LESER& l) {
    if (!lies_i32_reihe(l, verkauft, anzahl) || !lies_i32_reihe(l, produktgewinn, anzahl) ||
        !lies_verlauf(l, verlauf_geliefert, anzahl) || !lies_verlauf(l, verlauf_gewinn, anzahl) ||
        !l.lies_i32(kundenstock) || !l.lies_i32(gewinn_gesamt) || !l.lies_i32(gewinn_monat) || !l.lies_i32(produkt) ||
        !lies_lager(l, lager, anzahl))
        return false;
    for (int32_t i = 0; i < anzahl; ++i) {
        if (!l.lies_i8(preisstufe[i]) || preisstufe[i] < -5 || preisstufe[i] > 5) return false;
    }
    if (!l.lies_u8(werbung) || werbung > 3) return false;
    if (produkt < erstes_produkt || produkt >= erstes_produkt + anzahl) return false;
    return lies_verlauf(l, verlauf_bedarf, anzahl) && lies_brueche(l, geliefert_vormonat, anzahl) &&
           lies_brueche(l, geliefert_aktuell, anzahl);
}

bool LADEN::pruefe_laden_satz(DATEI_LESER& l, int32_t erstes, int32_t n) {
    LADEN probe(0, 0, 0, erstes, n);
    return probe.lade(l);
}

void LADEN::berechne_einzugsbereich() {
    if (spiel_daten == nullptr || stadt_verwaltung == nullptr) return;
    const FELD* karte = spiel_daten->karte;
    // The grid belongs to the town the shop stands in.
    const int32_t n = lies_feld(karte, x, y, feld_bits::stadtnum);
    if (n < 1 || n > STADT_PLAETZE) return;
    const STADT* s = stadt_verwaltung->staedte[n - 1];
    if (s == nullptr) return;
    for (int32_t cx = x - 3; cx <= x + 4; ++cx) {
        if (cx < s->ursprung_x || cx > s->ursprung_x + STADT_SEITE - 1) continue;
        for (int32_t cy = y - 3; cy <= y + 4; ++cy) {
            if (cy < s->ursprung_y || cy > s->ursprung_y + STADT_SEITE - 1) continue;
            if (lies_feld(karte, cx, cy, feld_bits::stadtnum) != n) continue;
            const int32_t haus = stadthaus_id(karte, cx, cy);
            if (haus < 1 || haus > 41) continue;
            spiel_daten->stadt_raster[(cx - s->ursprung_x) * STADT_SEITE + (cy - s->ursprung_y)] += 1;
        }
    }
}
