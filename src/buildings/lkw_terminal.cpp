// The truck terminal: its name and record, bay occupancy, and the catchment
// with the take-out, hand-on and production pass shared with the rail terminal.
#include "buildings/lkw_terminal.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude_satz.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/lagerplatz.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/bau_regeln.h"

#include <cstring>

namespace {

// Portions finer than this would make a take-out of many units call its
// sources millions of times; past it the sources give whole portions of
// 1/(number of sources) only.
constexpr int64_t TEILER_GRENZE = 1024;

int32_t kartentyp(int32_t x, int32_t y) {
    return bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : KEIN_FELD;
}

GEBAEUDE* gebaeude(int32_t index) { return gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(index) : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------
// The catchment

EINZUGSBEREICH::EINZUGSBEREICH(int32_t felder)
    : eintraege_(new EINZUGS_EINTRAG[static_cast<size_t>(felder > 0 ? felder : 1)]), platz_(felder > 0 ? felder : 1) {}

// Rebuilds the list from the map, both window edges included. Without game data the catchment is
// left empty.
void EINZUGSBEREICH::erfasse(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t firma) {
    anzahl_ = 0;
    if (spiel_daten == nullptr) return;
    for (int32_t x = x0; x <= x1; ++x) {
        for (int32_t y = y0; y <= y1; ++y) {
            const int32_t t = kartentyp(x, y);
            if (t < GEBAEUDETYP_MINE) continue;  // none, off the map, terminals and platforms
            const int32_t index = static_cast<int32_t>(spiel_daten->karte[feld_index(x, y)].geb_num());
            GEBAEUDE* g = gebaeude(index);
            // A building can be met on several cells of the window; the mark lets it into the list
            // once, so it is neither drawn on nor supplied twice.
            if (g == nullptr || g->markiert == 1) continue;
            if (g->firma != firma && g->firma != FIRMA_NEUTRAL) continue;
            if (anzahl_ >= platz_) continue;
            eintraege_[static_cast<size_t>(anzahl_++)] = {index, 0, 0, 1, t == GEBAEUDETYP_LAGERHALLE ? 1 : 0};
            g->markiert = 1;
        }
    }
    // The marks sit on the buildings themselves, so they must be cleared here, or the next
    // catchment to be built would skip these buildings.
    for (int32_t i = 0; i < anzahl_; ++i)
        if (GEBAEUDE* g = gebaeude(eintraege_[static_cast<size_t>(i)].index)) g->markiert = 0;
}

// Takes one portion of 1/teiler from each source in turn until ziel portions are reached or the
// sources run dry. Sources with 3 and 1 portions give in the order first, second, first, first.
// genommen runs on across calls, so a second call fetches only what the first left open. Answers
// how many sources still have portions.
int32_t EINZUGSBEREICH::rotiere(int32_t produkt, int32_t lager, int32_t quellen, int64_t ziel, int64_t& genommen,
                                int32_t teiler, int32_t firma) {
    while (quellen > 0 && genommen < ziel) {
        bool gegeben = false;
        for (int32_t i = 0; i < anzahl_ && genommen < ziel; ++i) {
            EINZUGS_EINTRAG& e = vorn(i);
            if (e.ist_lager != lager || e.zaehler <= 0) continue;
            GEBAEUDE* g = gebaeude(e.index);
            if (g == nullptr || g->entnimm_ware(produkt, 1, teiler, firma) <= 0) continue;
            gegeben = true;
            ++genommen;
            if (--e.zaehler == 0) --quellen;
        }
        // A source that reports stock and then refuses it would keep the
        // rotation going for ever: a pass that gives nothing ends it.
        if (!gegeben) break;
    }
    return quellen;
}

// Takes up to n whole units, shared evenly among the sources. With stocks of 3/2 and 5/3 and n =
// 2, the divisor l is 6, the stocks count 9 and 10 portions, and the 19 together hold 3 whole
// units. The target is 2 * 6 = 12 portions, 6 from each source, and the answer is 2.
int32_t EINZUGSBEREICH::entnimm(int32_t produkt, int32_t n, int32_t firma) {
    if (n <= 0) return 0;
    int32_t a = 0, b = 0;
    for (int32_t i = 0; i < anzahl_; ++i) {
        EINZUGS_EINTRAG& e = vorn(i);
        GEBAEUDE* g = gebaeude(e.index);
        e.zaehler = 0;
        e.nenner = 1;
        if (g == nullptr) continue;
        // A factory never gives up its own inputs.
        if (e.ist_lager == 0 && g->pruefe_annahme(produkt) != 0 && !ist_laden(g->typ)) continue;
        // Shops pass the test above whatever they accept, so they can serve as sources.
        g->hole_bestand(produkt, e.zaehler, e.nenner);
        if (e.zaehler < 0 || e.nenner < 1) e.zaehler = 0, e.nenner = 1;
        if (e.zaehler > 0) ++(e.ist_lager ? b : a);
    }
    // The common divisor of every stock and the number of sources.
    int64_t l = 1;
    // Stopping once the limit is passed keeps the multiple within 64 bits: at most 1024 times a
    // 31-bit divisor.
    for (int32_t i = 0; i < anzahl_ && l <= TEILER_GRENZE; ++i)
        if (vorn(i).zaehler > 0) l = berechne_kgv(l, vorn(i).nenner);
    // Including the number of sources lets a single unit be split evenly: two sources with whole
    // stocks give l = 2 and half a unit each.
    if (l <= TEILER_GRENZE) l = berechne_kgv(l, a + b);
    // Three sources whose divisors lead to 7000 fall back to thirds; a stock of 5/7 then counts 3
    // * 5 / 7 = 2 portions.
    if (l > TEILER_GRENZE) l = a + b;
    // Without sources the multiple with 0 is 0, and the divisions by l below need at least 1.
    if (l <= 0) l = 1;
    int64_t summe = 0;
    for (int32_t i = 0; i < anzahl_; ++i) {
        EINZUGS_EINTRAG& e = vorn(i);
        if (e.zaehler <= 0) continue;
        // Portions of 1/l that the stock holds; exact whenever l is a
        // multiple of the stock's divisor.
        const int64_t portionen = l * e.zaehler / e.nenner;
        e.zaehler = static_cast<int32_t>(portionen > INT32_MAX ? INT32_MAX : portionen);
        summe += e.zaehler;
    }
    const int64_t ziel = (n < summe / l ? n : summe / l) * l;
    int64_t genommen = 0;
    // Warehouses come second and supply only what the other sources left short of the target.
    rotiere(produkt, 0, a, ziel, genommen, static_cast<int32_t>(l), firma);
    rotiere(produkt, 1, b, ziel, genommen, static_cast<int32_t>(l), firma);
    return static_cast<int32_t>(genommen / l);
}

// Splits a among the buildings that accept the product; warehouses get a share only when no other
// building accepts. Seven units for three takers are stored as 7/3 each, so no remainder has to be
// assigned. The answer is a whether or not there is a taker.
int32_t EINZUGSBEREICH::lagere_ein(int32_t produkt, int32_t a) {
    int32_t fabriken = 0, lager = 0;
    for (int32_t i = 0; i < anzahl_; ++i) {
        EINZUGS_EINTRAG& e = vorn(i);
        GEBAEUDE* g = gebaeude(e.index);
        e.annahme = g != nullptr ? g->pruefe_annahme(produkt) : 0;
        if (e.ist_lager == 1 && e.annahme > 0) e.annahme = a;
        if (e.annahme > 0) ++(e.ist_lager ? lager : fabriken);
    }
    const int32_t ziel_lager = fabriken > 0 ? 0 : 1;
    const int32_t teiler = fabriken > 0 ? fabriken : lager;
    if (teiler == 0 || a <= 0) return a;
    for (int32_t i = 0; i < anzahl_; ++i) {
        // Acceptance was settled in the first pass, so deliveries made here cannot change the
        // number of takers that the divisor stands for.
        const EINZUGS_EINTRAG& e = vorn(i);
        if (e.ist_lager != ziel_lager || e.annahme <= 0) continue;
        if (GEBAEUDE* g = gebaeude(e.index)) g->lagere_ware_ein(produkt, a, teiler);
    }
    return a;
}

void EINZUGSBEREICH::produziere() {
    for (int32_t i = 0; i < anzahl_; ++i) {
        const EINZUGS_EINTRAG& e = vorn(i);
        GEBAEUDE* g = gebaeude(e.index);
        if (e.ist_lager == 1 || g == nullptr) continue;
        // The type comes from the map at the building's own cell, not from the entry.
        const int32_t t = kartentyp(g->x, g->y);
        if (ist_fabrik(t)) g->aktualisiere();
    }
}

// ---------------------------------------------------------------------------
// What both terminals share

TERMINAL::TERMINAL(int32_t x, int32_t y, int32_t felder, BENENNUNG benennung) : GEBAEUDE(x, y), einzugsbereich(felder) {
    if (benennung == BENENNUNG::NACH_STADT && stadt_verwaltung != nullptr)
        stadt_verwaltung->erzeuge_terminalname(x, y, name);
    // Guarantees a terminator whatever the naming call wrote.
    name[TERMINAL_NAME_LAENGE - 1] = '\0';
}

// The caller's divisor is ignored, here and in lagere_ware_ein, because the catchment works out
// its own from its sources or takers.
int32_t TERMINAL::entnimm_ware(int32_t produkt, int32_t menge, int32_t, int32_t k) {
    return einzugsbereich.entnimm(produkt, menge, k);
}

int32_t TERMINAL::lagere_ware_ein(int32_t produkt, int32_t menge, int32_t) {
    return einzugsbereich.lagere_ein(produkt, menge);
}

void TERMINAL::setze_name(const char* text) {
    if (text == nullptr) return;
    // One byte stays reserved for the terminator; longer names are cut.
    const size_t laenge = strnlen(text, TERMINAL_NAME_LAENGE - 1);
    std::memcpy(name, text, laenge);
    std::memset(name + laenge, 0, sizeof name - laenge);
}

bool TERMINAL::schreibe_name(DATEI_SCHREIBER& datei) const {
    // The zeroed copy keeps the record at its fixed length and free of leftover bytes behind the
    // name.
    char feld[TERMINAL_NAME_LAENGE] = {};
    std::memcpy(feld, name, strnlen(name, TERMINAL_NAME_LAENGE - 1));
    return datei.schreibe(feld, TERMINAL_NAME_LAENGE);
}

// The record read by LKW_TERMINAL::lade holds no owner, so the map must already be filled when a
// terminal is loaded.
void TERMINAL::uebernimm_firma() {
    if (spiel_daten != nullptr) firma = static_cast<uint8_t>(lies_feld(spiel_daten->karte, x, y, feld_bits::spieler));
}

// ---------------------------------------------------------------------------
// The truck terminal

LKW_TERMINAL::LKW_TERMINAL(int32_t x, int32_t y, BENENNUNG benennung)
    : TERMINAL(x, y, (2 * REICHWEITE + 1) * (2 * REICHWEITE + 1), benennung) {}

// The window has as many cells as the constructor reserved entries, so the list cannot run full.
// The owner must be set beforehand, since it decides which buildings count.
void LKW_TERMINAL::berechne_einzugsbereich() {
    einzugsbereich.erfasse(x - REICHWEITE, y - REICHWEITE, x + REICHWEITE, y + REICHWEITE, firma);
}

int32_t LKW_TERMINAL::hole_belegung(uint8_t bx, uint8_t by) {
    return (spiel_daten != nullptr && lies_feld(spiel_daten->karte, bx, by, feld_bits::belegt) > 0) ? 1 : 0;
}

void LKW_TERMINAL::belege(uint8_t bx, uint8_t by) {
    if (spiel_daten == nullptr) return;
    const int32_t t = kartentyp(x, y);
    // The value written depends on the type at the terminal's own cell, not at the bay;
    // hole_belegung treats both values as occupied.
    schreibe_feld(spiel_daten->karte, bx, by, feld_bits::belegt, (t == 1 || t == 2) ? 1u : 2u);
}

void LKW_TERMINAL::gib_frei(uint8_t bx, uint8_t by) {
    if (spiel_daten != nullptr) schreibe_feld(spiel_daten->karte, bx, by, feld_bits::belegt, 0);
}

bool LKW_TERMINAL::lade(DATEI_LESER& datei) {
    // Read into a local buffer first, so a failed read leaves the present name and owner
    // untouched.
    char feld[TERMINAL_NAME_LAENGE];
    if (!lies_name(datei, feld, TERMINAL_NAME_LAENGE)) return false;
    std::memcpy(name, feld, sizeof name);
    uebernimm_firma();
    return true;
}

bool LKW_TERMINAL::pruefe_satz(DATEI_LESER& datei) {
    char probe[TERMINAL_NAME_LAENGE];
    return lies_name(datei, probe, TERMINAL_NAME_LAENGE);
}
