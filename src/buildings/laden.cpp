// The shops' record, catchment marks and simple figures.
#include "buildings/laden.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"

#include <algorithm>

// Keeps a shop's stock, sales history and price steps, and counts the customers around it. Its
// products are consecutive numbers from erstes_produkt, and suche_lagerplatz turns one into the
// slot shared by the per-product arrays; the getters answer 0 for a foreign product. speichere and
// lade handle the same fields in the same order, and lade checks them as well. Counting customers
// takes two passes over spiel_daten->stadt_raster: berechne_einzugsbereich has to mark for all
// shops of a kind before zaehle_kunden shares out the houses.
LADEN::LADEN(int32_t x, int32_t y, int32_t typ, int32_t erstes, int32_t n, LADEN_START start)
    : GEBAEUDE(x, y, typ),
      erstes_produkt(erstes),
      anzahl(n < LADEN_PRODUKTE_HOECHSTENS ? n : LADEN_PRODUKTE_HOECHSTENS),
      produkt(erstes) {
    // An empty stock is the fraction 0/1, so its divisor is never 0.
    for (int32_t i = 0; i < anzahl; ++i) lager[i] = {erstes + i, 0, 1};
    // A shop the player has just placed counts the customers of the town
    // whose site check admitted it; one read from a file takes them from there.
    if (start == LADEN_START::GEBAUT && spiel_daten != nullptr && stadt_verwaltung != nullptr &&
        spiel_daten->letzte_stadtnummer != -1 && ist_laden(typ)) {
        kundenstock = stadt_verwaltung->berechne_kundenpotential(x, y, spiel_daten->letzte_stadtnummer, typ, 1);
        // Only the last month's row receives the opening demand.
        for (int32_t i = 0; i < anzahl; ++i) verlauf_bedarf[LADEN_MONATE - 1][i] = nachfrage(i);
    }
}

namespace {
// Writes just the first n columns of each month, so the record's length follows the shop's range.
bool schreibe_verlauf(DATEI_SCHREIBER& s, const int32_t (&v)[LADEN_MONATE][LADEN_PRODUKTE_HOECHSTENS], int32_t n) {
    bool gut = true;
    // The call stands before "&& gut" so that the remaining months are still written after a
    // failure.
    for (int32_t m = 0; m < LADEN_MONATE; ++m) gut = schreibe_i32_reihe(s, v[m], n) && gut;
    return gut;
}
bool lies_verlauf(DATEI_LESER& l, int32_t (&v)[LADEN_MONATE][LADEN_PRODUKTE_HOECHSTENS], int32_t n) {
    // A shop of the widest range holds its months as they lie in memory: one read.
    if (n == LADEN_PRODUKTE_HOECHSTENS) return lies_i32_reihe(l, &v[0][0], LADEN_MONATE * n);
    // A narrower range leaves gaps between the rows in memory that the file does not have, hence
    // one read per month.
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
    // The pairs in one read.
    int32_t werte[2 * LADEN_PRODUKTE_HOECHSTENS];
    // The range of n is tested before reading because werte has room for only that many pairs.
    if (n < 0 || n > LADEN_PRODUKTE_HOECHSTENS || !lies_i32_reihe(l, werte, 2 * n)) return false;
    for (int32_t i = 0; i < n; ++i) {
        // Numerator and divisor alternate: pair 1 comes from werte[2] and werte[3].
        b[i] = {werte[2 * i], werte[2 * i + 1]};
        // A delivered amount is a fraction like a stock: never negative, divisor at least 1.
        if (b[i].zaehler < 0 || b[i].nenner < 1) return false;
    }
    return true;
}
}  // namespace

// The order here is the file format, so a field moved or added must change in lade and in
// SATZ_GROESSE too. The product range is not written; the class chosen by the type brings it.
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

// Reads straight into the members, so after false the shop is half filled and has to be thrown
// away, as the callers do.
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
    // The chosen product must be one of the shop's own, or suche_lagerplatz would find no slot for
    // it.
    if (produkt < erstes_produkt || produkt >= erstes_produkt + anzahl) return false;
    return lies_verlauf(l, verlauf_bedarf, anzahl) && lies_brueche(l, geliefert_vormonat, anzahl) &&
           lies_brueche(l, geliefert_aktuell, anzahl);
}

// Reads the record into a throwaway shop, so check and load cannot drift apart. AUS_DEM_SATZ keeps
// the constructor from asking a town.
bool LADEN::pruefe_laden_satz(DATEI_LESER& l, int32_t erstes, int32_t n) {
    LADEN probe(0, 0, 0, erstes, n, LADEN_START::AUS_DEM_SATZ);
    return probe.lade(l);
}

namespace {

// A cell that holds a house of the town: its class, else -1.
int32_t klasse_des_hauses(const FELD& z, uint32_t stadt) {
    // A cell of another town, or one with a building, a tree or a bridge, counts as no house.
    if (z.lies(feld_bits::stadtnum) != stadt || z.lies(feld_bits::gebaeude) || z.lies(feld_bits::baum) ||
        z.lies(feld_bits::bruecke))
        return -1;
    return STADT::hausklasse(static_cast<int32_t>(z.stadtb()));
}

}  // namespace

// Used by both passes, so a shop marks and counts exactly the same cells. On nullptr the bounds
// are left alone, which is why callers start them as the empty range 0..-1.
const STADT* LADEN::fenster(int32_t& x0, int32_t& x1, int32_t& y0, int32_t& y1) const {
    if (spiel_daten == nullptr || stadt_verwaltung == nullptr) return nullptr;
    const int32_t n = stadtnummer();
    if (n == 0) return nullptr;
    const STADT* s = stadt_verwaltung->staedte[n - 1].get();
    if (s == nullptr) return nullptr;
    // The window x-3..x+4, y-3..y+4, cut to the town's square and the map.
    x0 = std::max({x - 3, s->ursprung_x, 0});
    // Both ends are included, eight cells when nothing is cut. A shop at x = 100 in a town
    // beginning at 98 starts at 98 instead of 97. The cut to the town also keeps the raster
    // indexes within its square.
    x1 = std::min({x + 4, s->ursprung_x + STADT_SEITE - 1, KARTE_GROESSE - 1});
    y0 = std::max({y - 3, s->ursprung_y, 0});
    y1 = std::min({y + 4, s->ursprung_y + STADT_SEITE - 1, KARTE_GROESSE - 1});
    return s;
}

// Only adds marks, so the raster must be zero before the first shop of a kind is entered.
void LADEN::berechne_einzugsbereich() {
    int32_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    const STADT* s = fenster(x0, x1, y0, y1);
    if (s == nullptr) return;
    const FELD* karte = spiel_daten->karte;
    const uint32_t n = static_cast<uint32_t>(s->nummer);
    for (int32_t cx = x0; cx <= x1; ++cx) {
        // The raster lies column by column: one cx owns STADT_SEITE consecutive entries, indexed
        // by cy.
        int32_t* raster = &spiel_daten->stadt_raster[(cx - s->ursprung_x) * STADT_SEITE];
        for (int32_t cy = y0; cy <= y1; ++cy)
            if (klasse_des_hauses(karte[feld_index(cx, cy)], n) >= 0) raster[cy - s->ursprung_y] += 1;
    }
}

int32_t LADEN::zaehle_kunden() const {
    int32_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    const STADT* s = fenster(x0, x1, y0, y1);
    if (s == nullptr) return 0;
    const FELD* karte = spiel_daten->karte;
    const uint32_t n = static_cast<uint32_t>(s->nummer);
    int32_t summe = 0;
    for (int32_t cx = x0; cx <= x1; ++cx) {
        const int32_t* raster = &spiel_daten->stadt_raster[(cx - s->ursprung_x) * STADT_SEITE];
        for (int32_t cy = y0; cy <= y1; ++cy) {
            // The shop's own cells are no houses; a house covered by c shops of
            // this kind gives each of them a c-th of its inhabitants.
            const int32_t c = raster[cy - s->ursprung_y];
            // Skips unmarked cells and keeps the division below from meeting 0.
            if (c < 1) continue;
            const int32_t k = klasse_des_hauses(karte[feld_index(cx, cy)], n);
            // Rounded down per house: ten inhabitants shared by three shops bring each shop three.
            if (k >= 0) summe += spiel_daten->klassen_einw[k] / c;
        }
    }
    return summe;
}

// With erstes_produkt 20 and three products, 21 gives slot 1 and 23 gives -1.
int32_t LADEN::suche_lagerplatz(int32_t p) {
    return (p >= erstes_produkt && p < erstes_produkt + anzahl) ? p - erstes_produkt : -1;
}

// For a foreign product z and n stay untouched, so the caller should set them beforehand.
int32_t LADEN::hole_bestand(int32_t p, int32_t& z, int32_t& n) {
    const int32_t i = suche_lagerplatz(p);
    return i < 0 ? 0 : lager[i].bestand(z, n);
}

int32_t LADEN::hole_verkauft(int32_t p) {
    const int32_t i = suche_lagerplatz(p);
    return i < 0 ? 0 : verkauft[i];
}

int32_t LADEN::hole_produktgewinn(int32_t p) {
    const int32_t i = suche_lagerplatz(p);
    return i < 0 ? 0 : produktgewinn[i];
}

namespace {
bool monat_gueltig(int32_t m) { return m >= 0 && m < LADEN_MONATE; }
}  // namespace

int32_t LADEN::hole_geliefert_monat(int32_t monat, int32_t p) {
    const int32_t i = suche_lagerplatz(p);
    return (i < 0 || !monat_gueltig(monat)) ? 0 : verlauf_geliefert[monat][i];
}

int32_t LADEN::hole_gewinn_monat(int32_t monat, int32_t p) {
    const int32_t i = suche_lagerplatz(p);
    return (i < 0 || !monat_gueltig(monat)) ? 0 : verlauf_gewinn[monat][i];
}

int32_t LADEN::hole_bedarf_monat(int32_t monat, int32_t p) {
    const int32_t i = suche_lagerplatz(p);
    return (i < 0 || !monat_gueltig(monat)) ? 0 : verlauf_bedarf[monat][i];
}

// 0 asks for the previous month, any other value for the current one. Only whole units are
// returned: 7/2 gives 3.
int32_t LADEN::hole_geliefert(int32_t welche, int32_t p) {
    const int32_t i = suche_lagerplatz(p);
    if (i < 0) return 0;
    const LIEFER_BRUCH& b = welche == 0 ? geliefert_vormonat[i] : geliefert_aktuell[i];
    return b.nenner > 0 ? b.zaehler / b.nenner : 0;
}

// 0 is also a regular price step, so the answer does not tell whether the shop sells p.
int32_t LADEN::hole_preis(int32_t p) {
    const int32_t i = suche_lagerplatz(p);
    return i < 0 ? 0 : preisstufe[i];
}

// stufe is stored as given; the caller keeps it within -5..5, the range lade accepts.
void LADEN::setze_preis(int32_t p, int32_t stufe) {
    const int32_t i = suche_lagerplatz(p);
    if (i >= 0) preisstufe[i] = static_cast<int8_t>(stufe);
}

// Having a slot is not enough: the product table must also name this kind of shop as the product's
// seller.
int32_t LADEN::pruefe_annahme(int32_t p) {
    if (spiel_daten == nullptr || suche_lagerplatz(p) < 0) return 0;
    return spiel_daten->produkte[p].laden_typ == eigener_typ ? 1 : 0;
}

// Read from the anchor's cell. Numbers outside 1..STADT_PLAETZE become 0, so fenster can use n - 1
// as an index.
int32_t LADEN::stadtnummer() const {
    if (spiel_daten == nullptr) return 0;
    const int32_t n = lies_feld(spiel_daten->karte, x, y, feld_bits::stadtnum);
    return n >= 1 && n <= STADT_PLAETZE ? n : 0;
}
