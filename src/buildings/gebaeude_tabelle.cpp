// The building table: building and demolition with their bookings, the raw
// sites' month, the capacity pass and the timetable upkeep.
#include "buildings/gebaeude_tabelle.h"

#include "app/fahrzeug_zugriff.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/bahn_terminal.h"
#include "buildings/chemiewerk.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_felder.h"
#include "buildings/laden.h"
#include "buildings/lagerhalle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/mine.h"
#include "buildings/saegewerk.h"
#include "buildings/stahlwerk.h"
#include "gfx/welt_meldungen.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "tracks/wege_netz.h"

// Turns the selected type into an object in the first free entry and takes it out again, keeping
// map cells, timetables, animations and the company's books in step. Both directions go by the
// type number: ZUSATZ and BAHN_FORMEN hold what varies by type, erzeuge_objekt picks the class. An
// entry owns its object, so resetting it deletes the building, and whatever still needs its anchor
// or platform count has to be read before that. Without landschaft or wege_netz their steps are
// skipped; without bau_regeln the building's own typ is used.
GEBAEUDE_TABELLE* gebaeude_tabelle = nullptr;

// The lambda looks at the global table on each call, so it can be registered before a table
// exists. For a free entry it answers false and leaves x and y as they were.
void melde_gebaeude_an() {
    setze_gebaeude_anker([](int32_t index, int32_t& x, int32_t& y) {
        const GEBAEUDE* b = gebaeude_tabelle != nullptr ? gebaeude_tabelle->hole(index) : nullptr;
        if (b == nullptr) return false;
        x = b->x;
        y = b->y;
        return true;
    });
}

namespace {

// What building type t brings besides its object: the animated cell
// (-1 none) and the factory goal counter it raises (-1 none).
struct TYP_ZUSATZ {
    // 0 is a valid cell (the steel works have it), so tests must ask for >= 0.
    int32_t animation;
    // An index into gebaeude_zaehler, where 0 is valid too.
    int32_t zaehler;
};
// Indexed by the type itself, so the order of the rows matters: ZUSATZ[15] = {4, 0} gives type 15
// the animated cell 4 and the counter 0.
constexpr TYP_ZUSATZ ZUSATZ[32] = {
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},                      // 0-3 truck terminal
    {-1, -1}, {-1, -1},                                          // 4-5 platform cells
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},                      // 6-9 rail terminal
    {-1, -1},                                                    // 10 mine
    {2, -1},                                                     // 11 saw mill
    {1, -1},                                                     // 12 chemical works
    {0, -1},                                                     // 13 steel works
    {-1, 5},                                                     // 14 Autoindustrie
    {4, 0},                                                      // 15 Holzindustrie
    {6, 4},                                                      // 16 Elektronikindustrie
    {3, 1},                                                      // 17 Sportindustrie
    {5, 2},                                                      // 18 Spielwarenfabrik
    {-1, 3},                                                     // 19 Schmuckindustrie
    {-1, -1},                                                    // 20 warehouse
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},  // 21-26 shops
    {-1, -1},                                                    // 27 Kulturhaus
    {8, -1},  {9, -1},  {10, -1}, {11, -1},                      // 28-31 sports grounds
};

// A type outside the price table costs 0. spiel_daten is read without a test, so callers must have
// made sure of it.
int32_t preis(int32_t t) { return (t >= 0 && t < GEBAEUDE_TYP_PLAETZE) ? spiel_daten->gebaeude_typen[t].preis : 0; }

void erzeuge_animation(int32_t x, int32_t y, int32_t t) {
    const int32_t art = GEBAEUDE_TABELLE::animation_des_typs(t);
    if (art >= 0 && spiel_daten->Animationen == 1) welt_meldungen().animation_an(x, y, art);
}

// Asks neither the Animationen setting nor the type, so a cell set while the setting was 1 is also
// removed after it has changed.
void loesche_animation(int32_t x, int32_t y) { welt_meldungen().animation_aus(x, y); }

// The purchase bookings of a building of the player: count and value.
void zaehle_kauf(int32_t t) {
    zaehle_gebaeude(0, 1);
    // Demolition reverses both bookings, so a change to one side needs the same change in
    // reisse_ab_gebaeude.
    buche_firmenwert(0, preis(t));
}

// Both corners are included: (x - 1, y - 1, x + 1, y + 1) marks nine cells.
void setze_feldchange(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    for (int32_t cx = x0; cx <= x1; ++cx)
        for (int32_t cy = y0; cy <= y1; ++cy) schreibe_feld(spiel_daten->karte, cx, cy, feld_bits::feldchange, 1);
}

// A rail terminal's geometry by orientation: the first platform's cell
// relative to the anchor and the step from one platform to the next.
struct BAHN_FORM {
    int32_t fx, fy;  // first platform cell F = anchor + (fx, fy)
    int32_t kx, ky;  // platform k: F + k * (kx, ky)
};
// Indexed by type - 6. With the anchor at (10, 20), type 6 has its platforms at (10, 19), (10, 18)
// and so on, type 9 at (9, 20), (8, 20).
constexpr BAHN_FORM BAHN_FORMEN[4] = {{0, -1, 0, -1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {-1, 0, -1, 0}};

// Expects t in 6..9 and p as the number of platforms. It clears timetables, tracks and cells only;
// freeing the entry and the bookings are left to reisse_ab_gebaeude.
void reisse_bahnterminal_ab(GEBAEUDE_TABELLE& tabelle, int32_t x, int32_t y, int32_t t, int32_t p, int32_t i) {
    const BAHN_FORM& f = BAHN_FORMEN[t - 6];
    const int32_t fx = x + f.fx, fy = y + f.fy;
    // Stops know a rail terminal by its first platform cell, not by its anchor.
    tabelle.entferne_terminal_aus_fahrplaenen(fx, fy, i);
    for (int32_t k = 0; k < p; ++k) {
        const int32_t cx = fx + k * f.kx, cy = fy + k * f.ky;
        if (lies_feld(spiel_daten->karte, cx, cy, feld_bits::wegteil) > 0 && wege_netz != nullptr)
            wege_netz->reisse_ab_bahnsteiggleis(cx, cy, 0);
    }
    // The footprint is four cells along a platform and p + 1 across: the building row and the
    // platforms. Types 7 and 8 grow away from the anchor, so their corner stays there; types 6 and
    // 9 grow towards smaller coordinates, so the corner moves back by p. Type 6 at (10, 20) with
    // three platforms covers x 10..13 and y 17..20, and the marked area is one cell wider on each
    // side.
    int32_t qx = x, qy = y, qw = 4, qd = 4;
    switch (t) {
        case 6:
            setze_feldchange(x - 1, y - p - 1, x + 4, y + 1);
            qy = y - p;
            qd = p + 1;
            break;
        case 7:
            setze_feldchange(x - 1, y - 1, x + p + 1, y + 4);
            qw = p + 1;
            break;
        case 8:
            setze_feldchange(x - 1, y - 1, x + 4, y + p + 1);
            qd = p + 1;
            break;
        // Type 9: at (10, 20) with two platforms the columns 8..10 are cleared.
        default:
            setze_feldchange(x - p - 1, y - 1, x + 1, y + 4);
            qx = x - p;
            qw = p + 1;
            break;
    }
    if (landschaft != nullptr) loesche_gebaeudefelder(qx, qy, qw, qd);
}

// A truck terminal's stops carry the anchor itself, so x and y go to the timetables unchanged.
void reisse_lkw_terminal_ab(GEBAEUDE_TABELLE& tabelle, int32_t x, int32_t y, int32_t t, int32_t i) {
    tabelle.entferne_terminal_aus_fahrplaenen(x, y, i);
    const GEBAEUDE_TYP& g = spiel_daten->gebaeude_typen[t];
    if (landschaft != nullptr) loesche_gebaeudefelder(x, y, g.breite, g.tiefe);
    setze_feldchange(x - 1, y - 1, x + 1, y + 1);
    FELD* f = feld_bei(spiel_daten->karte, x, y);
    if (f == nullptr) return;
    // The cell holds the node's number, 0 for none, so the node is deleted before loesche_weg
    // works on the cell.
    if (wege_netz != nullptr && f->knotennummer() != 0) wege_netz->loesche_knoten(f->knotennummer());
    f->loesche_weg();
}

}  // namespace

// A type outside 0..31 answers -1 like one without an animated cell, so callers need a single
// test.
int32_t GEBAEUDE_TABELLE::animation_des_typs(int32_t t) { return (t >= 0 && t < 32) ? ZUSATZ[t].animation : -1; }

GEBAEUDE_TABELLE::GEBAEUDE_TABELLE() = default;

// Left to the language, the array's elements would be destroyed from the last to the first; the
// loop turns that round.
GEBAEUDE_TABELLE::~GEBAEUDE_TABELLE() {
    // In index order, as the buildings of a demolished world go.
    for (std::unique_ptr<GEBAEUDE>& e : eintraege) e.reset();
}

// The caller owns the result. The terminal classes are not told which of their four orientations
// they are, so the caller has to write typ afterwards.
GEBAEUDE* GEBAEUDE_TABELLE::erzeuge_objekt(int32_t t, int32_t x, int32_t y, int32_t produkt, bool aus_dem_satz) {
    // Only the shops take this: GEBAUT lets the constructor count customers, which is wasted work
    // when a record is about to overwrite the figure.
    const LADEN_START laden = aus_dem_satz ? LADEN_START::AUS_DEM_SATZ : LADEN_START::GEBAUT;
    switch (t) {
        case 0:
        case 1:
        case 2:
        case 3: return new LKW_TERMINAL(x, y);
        case 6:
        case 7:
        case 8:
        case 9: return new BAHN_TERMINAL(x, y);
        case GEBAEUDETYP_MINE: return new MINE(x, y, produkt);
        case GEBAEUDETYP_SAEGEWERK: return new SAEGEWERK(x, y);
        case GEBAEUDETYP_CHEMIEWERK: return new CHEMIEWERK(x, y);
        case GEBAEUDETYP_STAHLWERK: return new STAHLWERK(x, y);
        case GEBAEUDETYP_AUTOINDUSTRIE: return new AUTOINDUSTRIE(x, y);
        case GEBAEUDETYP_HOLZINDUSTRIE: return new HOLZINDUSTRIE(x, y);
        case GEBAEUDETYP_ELEKTRONIKINDUSTRIE: return new ELEKTRONIKINDUSTRIE(x, y);
        case GEBAEUDETYP_SPORTINDUSTRIE: return new SPORTINDUSTRIE(x, y);
        case GEBAEUDETYP_SPIELWARENFABRIK: return new SPIELWARENFABRIK(x, y);
        case GEBAEUDETYP_SCHMUCKINDUSTRIE: return new SCHMUCKINDUSTRIE(x, y);
        case GEBAEUDETYP_LAGERHALLE: return new LAGERHALLE(x, y);
        case GEBAEUDETYP_SPIELWARENLADEN: return new SPIELWARENLADEN(x, y, laden);
        case GEBAEUDETYP_SPORTGESCHAEFT: return new SPORTGESCHAEFT(x, y, laden);
        case GEBAEUDETYP_MOEBELHAUS: return new MOEBELHAUS(x, y, laden);
        case GEBAEUDETYP_JUWELIER: return new JUWELIER(x, y, laden);
        case GEBAEUDETYP_ELEKTROHANDEL: return new ELEKTROHANDEL(x, y, laden);
        case GEBAEUDETYP_AUTOHAUS: return new AUTOHAUS(x, y, laden);
        case 27:
        case 28:
        case 29:
        case 30:
        // The leisure types share the base class; typ alone tells them apart.
        case 31: return new GEBAEUDE(x, y);
        default: return nullptr;
    }
}

int32_t GEBAEUDE_TABELLE::baue_gebaeude(int32_t x, int32_t y) {
    if (spiel_daten == nullptr) return 0;
    // Entry 0 is never handed out, because 0 is the answer for "nothing built".
    int32_t i = 1;
    while (i < GEBAEUDE_EINTRAEGE && eintraege[i] != nullptr) ++i;
    if (i >= GEBAEUDE_EINTRAEGE) return 0;
    SPIEL_DATEN& sd = *spiel_daten;
    // The selection is the first type of a group and the orientation counts on from it: 6 + 2
    // builds type 8.
    const int32_t t = sd.gebaeude_auswahl + sd.ausrichtung;

    if (ist_bahnterminal(t)) {
        // The charge comes first; the anchor is the building row next to the first platform.
        buche_kosten(0, statistik_daten.gebaeudekauf_kosten, preis(t));
        zaehle_kauf(t);
        // The shift puts the first platform of types 6 and 9 on the given cell: for type 6 at (10,
        // 20) the anchor becomes (10, 21) and the platform lies at (10, 20). Types 7 and 8 keep
        // the given cell as their anchor.
        const int32_t ax = x + (t == 9 ? 1 : 0), ay = y + (t == 6 ? 1 : 0);
        GEBAEUDE* b = erzeuge_objekt(t, ax, ay, 0);
        b->typ = t;
        b->firma = 0;
        eintraege[i].reset(b);
        return i;
    }

    // minen_art 2 gives product 7. The value is worked out for every type, but only a mine uses
    // it.
    const int32_t produkt = 5 + sd.minen_art;
    GEBAEUDE* b = erzeuge_objekt(t, x, y, produkt);
    if (b == nullptr) return 0;  // the platform cells and unknown types have no object
    // The branches rely on ascending type numbers. Rail terminals and platform cells have already
    // left, so "up to STAHLWERK" means just the raw sites, "up to AUTOHAUS" the factories,
    // warehouse and shops, and the rest is leisure.
    if (ist_lkw_terminal(t)) {
        b->firma = 0;
        sd.gelaende_geaendert = 1;
        zaehle_kauf(t);
    } else if (t <= GEBAEUDETYP_STAHLWERK) {
        b->firma = FIRMA_NEUTRAL;
    } else if (t <= GEBAEUDETYP_AUTOHAUS) {
        b->firma = 0;
        zaehle_kauf(t);
        // Only factories have a counter; demolition lowers the same one.
        if (ZUSATZ[t].zaehler >= 0) sd.gebaeude_zaehler[ZUSATZ[t].zaehler] += 1;
    } else {
        b->firma = FIRMA_FREIZEIT;
    }
    eintraege[i].reset(b);
    erzeuge_animation(x, y, t);
    // The four orientations of a truck terminal cost alike, and the raw
    // sites cost nothing, so world generation charges nothing.
    buche_kosten(0, statistik_daten.gebaeudekauf_kosten, preis(sd.gebaeude_auswahl));
    b->typ = t;
    return i;
}

int32_t GEBAEUDE_TABELLE::reisse_ab_gebaeude(int32_t index) {
    GEBAEUDE* b = hole(index);
    if (b == nullptr || spiel_daten == nullptr) return 0;
    SPIEL_DATEN& sd = *spiel_daten;
    const int32_t x = b->x, y = b->y;
    // The map's type at the anchor takes precedence over the object's own typ.
    int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(x, y) : b->typ;
    // ZUSATZ and gebaeude_typen are indexed with t further down without a test, so a number
    // outside the 32 types is replaced here.
    if (t < 0 || t >= 32) t = b->typ;
    const int32_t p = b->hole_spuranzahl();
    // What the company value will fall by, while the demolition fee goes by preis(t) alone. With
    // every rail orientation priced at 1000, a terminal of three platforms lowers the value by
    // 2000 and costs 100 to demolish.
    int32_t wert = preis(t);

    if (ist_lkw_terminal(t)) {
        reisse_lkw_terminal_ab(*this, x, y, t, index);
    } else if (ist_bahnterminal(t)) {
        reisse_bahnterminal_ab(*this, x, y, t, p, index);
        // Each platform beyond the first was bought at half a terminal's
        // price and raised the company value by it; it goes with them.
        if (p > 1) wert += (p - 1) * (preis(GEBAEUDETYP_BAHNTERMINAL) / 2);
    } else if (ist_rohstoffstelle(t)) {
        const GEBAEUDE_TYP& g = sd.gebaeude_typen[t];
        if (landschaft != nullptr) loesche_gebaeudefelder(x, y, g.breite, g.tiefe);
        if (t != GEBAEUDETYP_MINE) loesche_animation(x, y);
        // Leaves before the bookings: a raw site was neither counted nor valued when built, so
        // taking it off would put the figures wrong.
        eintraege[index].reset();
        return 1;  // the raw sites cost nothing to remove
    } else if (t >= GEBAEUDETYP_AUTOINDUSTRIE && t <= GEBAEUDETYP_AUTOHAUS) {
        const GEBAEUDE_TYP& g = sd.gebaeude_typen[t];
        if (landschaft != nullptr) loesche_gebaeudefelder(x, y, g.breite, g.tiefe);
        loesche_animation(x, y);
        if (ZUSATZ[t].zaehler >= 0) sd.gebaeude_zaehler[ZUSATZ[t].zaehler] -= 1;
    } else {
        // A leisure building stays with its cells, influence and entry.
        return 0;
    }
    // b is gone from here on; the bookings use only the copies t and wert.
    eintraege[index].reset();
    buche_kosten(0, statistik_daten.abriss_kosten, preis(t) / 10);
    buche_firmenwert(0, -wert);
    zaehle_gebaeude(0, -1);
    return 1;
}

void GEBAEUDE_TABELLE::entferne_terminal_aus_fahrplaenen(int32_t x, int32_t y, int32_t index) {
    (void)index;
    if (spiel_daten != nullptr) {
        SPIEL_DATEN& sd = *spiel_daten;
        const FAHRPLAN_HALT* vorlage = sd.fahrplan_ablage.halte;
        bool getroffen = false;
        // All four platform slots of a stop are compared, as bytes, because that is how a stop
        // stores its coordinates.
        for (int32_t k = 0; k < FAHRPLAN_HALTE && !getroffen; ++k)
            for (int32_t c = 0; c < 4; ++c)
                if (vorlage[k].x[c] == static_cast<uint8_t>(x) && vorlage[k].y[c] == static_cast<uint8_t>(y))
                    getroffen = true;
        // One hit is enough: halt_x and halt_y return to -1 together, while the template's stops
        // are not rewritten here.
        if (getroffen) sd.halt_x = sd.halt_y = -1;
    }
    fahrzeug_zugriff().terminal_aus_fahrplaenen(x, y);
}

// x and y name the cell by which existing stops are found; the new coordinates come from the
// building's anchor. Other types get just their count back, a free entry 0.
int32_t GEBAEUDE_TABELLE::aktualisiere_fahrplanhalte(int32_t x, int32_t y, int32_t typ, int32_t index) {
    GEBAEUDE* b = hole(index);
    if (b == nullptr) return 0;
    const int32_t p = b->hole_spuranzahl();
    if (!ist_bahnterminal(typ)) return p;
    const BAHN_FORM& f = BAHN_FORMEN[typ - 6];
    FAHRPLAN_HALT neu{};
    neu.leere();
    // A stop has room for four platforms, so further ones are not listed. Type 7 with its anchor
    // at (30, 40) and two platforms fills (31, 40) and (32, 40); the other slots stay as leere()
    // left them.
    for (int32_t j = 0; j < p && j < 4; ++j) {
        neu.x[j] = static_cast<uint8_t>(b->x + f.fx + j * f.kx);
        neu.y[j] = static_cast<uint8_t>(b->y + f.fy + j * f.ky);
    }
    fahrzeug_zugriff().ersetze_halte(x, y, neu);
    return p;
}

// Chooses by the map's type as demolition does, with typ as the substitute; other buildings are
// passed over.
void GEBAEUDE_TABELLE::aktualisiere_rohstoffproduzenten() {
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
        GEBAEUDE* b = eintraege[i].get();
        if (b == nullptr) continue;
        const int32_t t = bau_regeln != nullptr ? bau_regeln->hole_gebaeudetyp(b->x, b->y) : b->typ;
        if (ist_rohstoffstelle(t)) b->aktualisiere();
    }
}

void GEBAEUDE_TABELLE::aktualisiere_kapazitaeten() {
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i)
        if (eintraege[i] != nullptr) eintraege[i]->berechne_kapazitaet();
}

// Nothing is booked and no timetable, track or animation is touched. Loading calls it first to
// start from an empty table, and again after a refused block.
void GEBAEUDE_TABELLE::loesche_alle() {
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) eintraege[i].reset();
}

void GEBAEUDE_TABELLE::loesche_markierungen() {
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i)
        if (eintraege[i] != nullptr) eintraege[i]->markiert = 0;
}
