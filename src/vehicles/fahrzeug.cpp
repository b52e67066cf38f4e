// The vehicle base: its construction on a start cell, the stop removal the
// building table needs, and the lookups over the vehicle list.
#include "vehicles/fahrzeug.h"

#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "platform/zufall.h"
#include "gfx/welt_meldungen.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_felder.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/waggon.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

FELD* karte() { return spiel_daten != nullptr ? spiel_daten->karte : nullptr; }

int32_t lies(int32_t x, int32_t y, FELD_BITS f) {
    const FELD* k = karte();
    return k != nullptr ? lies_feld(k, x, y, f) : KEIN_FELD;
}

int32_t objekt(int32_t x, int32_t y) {
    const FELD* k = karte();
    return k != nullptr ? belegungsnummer(k, x, y) : KEIN_FELD;
}

struct RICHTUNG {
    int32_t bit, dx, dy;
};
// The order the heading is chosen in: north, south, east, west.
constexpr RICHTUNG RICHTUNGEN[4] = {{1, 0, -1}, {4, 0, 1}, {2, 1, 0}, {8, -1, 0}};

int32_t gegenteil(int32_t bit) { return ((bit << 2) | (bit >> 2)) & 0xF; }

}  // namespace

FAHRZEUG::FAHRZEUG() {
    for (FAHRPLAN_HALT& h : halte) {
        h.leere();
        h.frei_4 = h.frei_9 = 0;
    }
}

FAHRZEUG::FAHRZEUG(int32_t sx, int32_t sy, const char* name, int32_t m, int32_t t) : FAHRZEUG() {
    (void)name;
    typ = t;
    wegart = 4;
    if (t == FAHRZEUGTYP_STADTAUTO) {
        // A town car has no id and no timetable; its own constructor does the rest.
        id = -1;
        modell = 25 + spiel_rand() % 5;
        x = vorher_x = static_cast<uint8_t>(sx);
        y = vorher_y = static_cast<uint8_t>(sy);
        schritt = 31;
        halt = 1;
        return;
    }
    neues_ziel = 1;
    signalzaehler = static_cast<uint8_t>(spiel_rand() % 3);
    for (auto& halt_plan : ladeplan)
        for (auto& paar : halt_plan) {
            paar[0] = 255;
            paar[1] = 0;
        }
    aktiv = 1;
    am_halt = 1;
    letzte_fahrzeug_id += 1;
    id = letzte_fahrzeug_id;
    modell = m;
    anzahl_halte = 1;
    halte[0].x[0] = static_cast<uint8_t>(sx);
    halte[0].y[0] = static_cast<uint8_t>(sy);

    // A train put on a platform starts at its far end: a cell with one exit
    // is a row's end, and the start moves along it by the terminal kind.
    int32_t cx = sx, cy = sy;
    const int32_t ausgaenge = wege_netz != nullptr ? wege_netz->hole_gespeicherte_ausfahrten(sx, sy, 4, 0) : 0;
    for (const RICHTUNG& r : RICHTUNGEN) {
        if (ausgaenge != r.bit) continue;
        const int32_t schritte_weit = (wege_netz != nullptr ? wege_netz->hole_terminalart(static_cast<uint8_t>(sx),
                                                                                          static_cast<uint8_t>(sy))
                                                            : 0) -
                                      1;
        cx = sx + schritte_weit * r.dx;
        cy = sy + schritte_weit * r.dy;
    }
    x = vorher_x = static_cast<uint8_t>(cx);
    y = vorher_y = static_cast<uint8_t>(cy);
    schritt = 31;
    if (karte() != nullptr) schreibe_feld(karte(), cx, cy, feld_bits::belegt, 1);

    const int32_t hier = objekt(cx, cy);
    const int32_t ausgaenge_hier = wege_netz != nullptr ? wege_netz->hole_gespeicherte_ausfahrten(cx, cy, 4, 0) : 0;
    for (const RICHTUNG& r : RICHTUNGEN) {
        if ((ausgaenge_hier & r.bit) == 0) continue;
        const int32_t nx = cx + r.dx, ny = cy + r.dy;
        if (objekt(nx, ny) == hier && lies(nx, ny, feld_bits::belegt) == 0)
            fahrtrichtung = static_cast<uint8_t>((gegenteil(r.bit) << 4) | r.bit);
    }
    fahrtrichtung_alt = fahrtrichtung;
    halt = 0;
    letzter_halt = 1;
    knotenport = fahrtrichtung & 0xF;
    knoten_x = cx;
    knoten_y = cy;
}

FAHRZEUG::~FAHRZEUG() {
    // Nothing may keep pointing at a vehicle that is gone: the panel's info
    // page would write into it at the next click, a rival's plan would name
    // it in the next save.
    if (entladender_zug == this) entladender_zug = nullptr;
    FAHRZEUG_FELDER::gib_ab(*this);
    welt_meldungen().objekt_weg(this);
    if (spiel_daten != nullptr)
        for (const std::unique_ptr<GEGNER>& g : spiel_daten->gegner)
            if (g != nullptr) g->vergiss_fahrzeug(this);
    // The wagons a record brought along go with the vehicle, whatever kind read
    // it, while the vehicle is still whole.
    for (std::unique_ptr<WAGGON>& w : waggons) w.reset();
}

GEBAEUDE* FAHRZEUG::gebaeude_unter() const {
    // Only a cell that still carries a building names one: the cell of a
    // demolished terminal in a town would otherwise give a house id.
    const FELD* z = karte() != nullptr ? feld_bei(karte(), x, y) : nullptr;
    if (z == nullptr || gebaeude_tabelle == nullptr || z->lies(feld_bits::gebaeude) == 0) return nullptr;
    return gebaeude_tabelle->hole(belegungsnummer(karte(), x, y));
}

int32_t FAHRZEUG::liefere_ware(int32_t produkt, int32_t menge) {
    GEBAEUDE* g = gebaeude_unter();
    return g != nullptr ? g->lagere_ware_ein(produkt, menge, 1) : 0;
}

int32_t FAHRZEUG::hole_ware(int32_t produkt, int32_t menge) {
    GEBAEUDE* g = gebaeude_unter();
    return g != nullptr ? g->entnimm_ware(produkt, menge, 0, firma) : 0;
}

void FAHRZEUG::entferne_halt(int32_t k) {
    if (k < 0 || k >= FAHRPLAN_HALTE) return;
    halte[k].leere();
    if (anzahl_halte > 0) anzahl_halte -= 1;
    for (int32_t j = k; j + 1 < FAHRPLAN_HALTE; ++j) {
        halte[j] = halte[j + 1];
        for (int32_t p = 0; p < LADEPLAN_PAARE; ++p) {
            ladeplan[j][p][0] = ladeplan[j + 1][p][0];
            ladeplan[j][p][1] = ladeplan[j + 1][p][1];
        }
        // A stop's wait flags belong to it, not to its place in the list.
        voll_laden[j] = voll_laden[j + 1];
        halt_bleiben[j] = halt_bleiben[j + 1];
    }
    FAHRPLAN_HALT& letzter = halte[FAHRPLAN_HALTE - 1];
    letzter.leere();
    for (auto& paar : ladeplan[FAHRPLAN_HALTE - 1]) paar[0] = paar[1] = 0;
    voll_laden[FAHRPLAN_HALTE - 1] = 0;
    halt_bleiben[FAHRPLAN_HALTE - 1] = 0;
}

FAHRZEUG* FAHRZEUG::suche_auf_feld(int32_t fx, int32_t fy) {
    if (fahrzeug_liste == nullptr || lies(fx, fy, feld_bits::belegt) <= 0) return nullptr;
    for (FAHRZEUG* f : alle_fahrzeuge()) {
        const bool hier = (f->x == fx && f->y == fy) || (f->vorher_x == fx && f->vorher_y == fy);
        if (hier) return f->typ == FAHRZEUGTYP_STADTAUTO ? nullptr : f;
        for (const std::unique_ptr<WAGGON>& w : f->waggons)
            if (w != nullptr && ((w->x == fx && w->y == fy) || (w->vorher_x == fx && w->vorher_y == fy))) return f;
    }
    return nullptr;
}

FAHRZEUG* FAHRZEUG::suche_an_bildpunkt(int32_t px, int32_t py) {
    FAHRZEUG* treffer = nullptr;
    for (FAHRZEUG* f : alle_fahrzeuge()) {
        if (f->verdeckt == 1) continue;
        const bool drin = px >= f->bild_links && px <= f->bild_rechts && py >= f->bild_oben && py <= f->bild_unten;
        if (drin) {
            // The one drawn lowest lies in front; of equals, the later in the list.
            if (f->typ != FAHRZEUGTYP_STADTAUTO && (treffer == nullptr || f->bild_unten >= treffer->bild_unten))
                treffer = f;
            continue;
        }
        for (const std::unique_ptr<WAGGON>& w : f->waggons) {
            if (w == nullptr || w->verdeckt == 1) continue;
            if (px >= w->bild_links && px <= w->bild_rechts && py >= w->bild_oben && py <= w->bild_unten &&
                (treffer == nullptr || w->bild_unten >= treffer->bild_unten)) {
                treffer = f;
                break;
            }
        }
    }
    return treffer;
}

FAHRZEUG* FAHRZEUG::suche_nach_id(int32_t gesucht) {
    for (FAHRZEUG* f : alle_fahrzeuge())
        if (f->id == gesucht) return f->typ == FAHRZEUGTYP_STADTAUTO ? nullptr : f;
    return nullptr;
}

int32_t FAHRZEUG::hole_tempo_modell_auf_spur(int32_t fx, int32_t fy, int32_t s) {
    // Every waiting truck and town car asks this each frame: the walk over
    // the whole list made a jam cost the square of its vehicles.
    const FAHRZEUG* f = FAHRZEUG_FELDER::erster_auf_spur(fx, fy, s);
    assert(f == erster_auf_spur_der_liste(fx, fy, s) && "a vehicle moved without telling the cell index");
    return f != nullptr ? f->tempo_modell : KEIN_VORDERMANN;
}

const FAHRZEUG* FAHRZEUG::erster_auf_spur_der_liste(int32_t fx, int32_t fy, int32_t s) {
    for (const FAHRZEUG* f : alle_fahrzeuge()) {
        if ((f->typ != FAHRZEUGTYP_LKW && f->typ != FAHRZEUGTYP_STADTAUTO)) continue;
        if (f->x == fx && f->y == fy && f->spur == s) return f;
    }
    return nullptr;
}

int32_t FAHRZEUG::suche_waggon(int32_t produkt, int32_t platz) const {
    for (int32_t i = 0; i < anzahl_waggons && i < WAGGONS_HOECHSTENS; ++i)
        if (waggons[i] != nullptr && waggons[i]->produkt == produkt && waggons[i]->platz == platz) return i;
    return -1;
}

namespace {

// One pass of the tunnel and bridge tests over a straight run: along y
// when the x are equal, along x when the y are; the run's ends in either order.
template <class IM_BAUWERK, class WAGGON_IM_BAUWERK>
int32_t pruefe_strecke(int32_t x1, int32_t y1, int32_t x2, int32_t y2, IM_BAUWERK im_bauwerk,
                       WAGGON_IM_BAUWERK waggon_im_bauwerk) {
    const bool entlang_y = x1 == x2;
    if (!entlang_y && y1 != y2) return 0;
    const int32_t quer = entlang_y ? x1 : y1;
    const int32_t von = entlang_y ? std::min(y1, y2) : std::min(x1, x2);
    const int32_t bis = entlang_y ? std::max(y1, y2) : std::max(x1, x2);
    for (const FAHRZEUG* f : alle_fahrzeuge()) {
        if (im_bauwerk(*f)) {
            const int32_t q = entlang_y ? f->x : f->y, l = entlang_y ? f->y : f->x;
            if (q == quer && l >= von && l <= bis) return 1;
            continue;
        }
        for (const std::unique_ptr<WAGGON>& w : f->waggons) {
            if (w == nullptr || !waggon_im_bauwerk(*w)) continue;
            const int32_t q = entlang_y ? w->x : w->y, l = entlang_y ? w->y : w->x;
            if (q == quer && l >= von && l <= bis) return 1;
        }
    }
    return 0;
}

}  // namespace

int32_t FAHRZEUG::pruefe_tunnel_belegt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return pruefe_strecke(
        x1, y1, x2, y2, [](const FAHRZEUG& f) { return f.im_tunnel == 1 || lies(f.x, f.y, feld_bits::tportal) == 1; },
        [](const WAGGON& w) { return w.im_tunnel == 1 || lies(w.x, w.y, feld_bits::tportal) == 1; });
}

int32_t FAHRZEUG::pruefe_bruecke_belegt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return pruefe_strecke(
        x1, y1, x2, y2,
        [](const FAHRZEUG& f) {
            return f.auf_bruecke == 1 || (lies(f.x, f.y, feld_bits::brueckenende) == 1 && f.im_tunnel != 1);
        },
        [](const WAGGON& w) {
            return w.auf_bruecke == 1 || (lies(w.x, w.y, feld_bits::brueckenende) == 1 && w.im_tunnel != 1);
        });
}

namespace {

// The length of a route no stop can have: the search's chains are shorter.
constexpr int32_t KEIN_ZIEL = 0xFFFF;

}  // namespace

void FAHRZEUG::gehe_zum_naechsten_halt() {
    fahrplan_geaendert = 0;
    letzter_halt = halt;
    halt += 1;
    if (halt > FAHRPLAN_HALTE - 1) halt = 0;
    if (halte[halt].leer()) halt = 0;
}

namespace {

bool gleicher_halt(const FAHRPLAN_HALT& a, const FAHRPLAN_HALT& b) { return a.x[0] == b.x[0] && a.y[0] == b.y[0]; }

// Where stop `h` of the stops `alt` stands in `neu`, the rows of `neu`
// coming from the rows `herkunft` of `alt`, or -1 when it is gone. Its own
// row, wherever a deletion moved it, as long as it names the same
// terminal; a deleted row is gone even where another row names that
// terminal. A row given another terminal may have been moved to another
// row that was given its terminal (two stops swapped): of those rows whose
// terminal changed, its old place and those before it are looked at first,
// nearest first.
int32_t finde_halt(const FAHRPLAN_HALT (&neu)[FAHRPLAN_HALTE], const FAHRPLAN_HALT (&alt)[FAHRPLAN_HALTE],
                   const int8_t (&herkunft)[FAHRPLAN_HALTE], int32_t h) {
    if (alt[h].leer()) return -1;
    bool zeile_da = false;
    for (int32_t i = 0; i < FAHRPLAN_HALTE; ++i) {
        if (herkunft[i] != h) continue;
        if (gleicher_halt(neu[i], alt[h])) return i;
        zeile_da = true;
    }
    if (!zeile_da) return -1;
    const auto neu_gegeben = [&](int32_t i) {
        const int32_t von = herkunft[i];
        return gleicher_halt(neu[i], alt[h]) && (von < 0 || von >= FAHRPLAN_HALTE || !gleicher_halt(neu[i], alt[von]));
    };
    for (int32_t i = h; i >= 0; --i)
        if (neu_gegeben(i)) return i;
    for (int32_t i = h + 1; i < FAHRPLAN_HALTE; ++i)
        if (neu_gegeben(i)) return i;
    return -1;
}

// The stop a vehicle takes after stop i, as choosing the next stop takes it.
int32_t nachfolger(const FAHRPLAN_HALT (&liste)[FAHRPLAN_HALTE], int32_t i) {
    return i + 1 < FAHRPLAN_HALTE && !liste[i + 1].leer() ? i + 1 : 0;
}

// The stop whose next stop is i.
int32_t vorgaenger(const FAHRPLAN_HALT (&liste)[FAHRPLAN_HALTE], int32_t i) {
    if (i > 0) return i - 1;
    int32_t letzter = 0;
    while (letzter + 1 < FAHRPLAN_HALTE && !liste[letzter + 1].leer()) ++letzter;
    return letzter;
}

}  // namespace

void FAHRZEUG::uebernimm_halte(const FAHRPLAN_HALT (&neu)[FAHRPLAN_HALTE], const int8_t (&herkunft)[FAHRPLAN_HALTE]) {
    if (std::memcmp(halte, neu, sizeof halte) == 0) return;
    FAHRPLAN_HALT alt[FAHRPLAN_HALTE];
    std::memcpy(alt, halte, sizeof alt);
    std::memcpy(halte, neu, sizeof halte);
    folge_den_halten(alt, herkunft);
}

void FAHRZEUG::entferne_halte_bei(int32_t tx, int32_t ty) {
    const int32_t h = halt >= 0 && halt < FAHRPLAN_HALTE ? halt : 0;
    const bool aktueller = halte[h].beginnt_bei(tx, ty);
    if (aktueller) fahrplan_geaendert = 1;
    FAHRPLAN_HALT alt[FAHRPLAN_HALTE];
    std::memcpy(alt, halte, sizeof alt);
    int8_t herkunft[FAHRPLAN_HALTE];
    for (int32_t k = 0; k < FAHRPLAN_HALTE; ++k) herkunft[k] = static_cast<int8_t>(k);
    for (int32_t k = 0; k < FAHRPLAN_HALTE; ++k) {
        // The stop that moves down into k is tested again.
        int32_t runden = FAHRPLAN_HALTE;
        while (runden-- > 0 && !halte[k].leer() && halte[k].beginnt_bei(tx, ty)) {
            entferne_halt(k);
            for (int32_t j = k; j + 1 < FAHRPLAN_HALTE; ++j) herkunft[j] = herkunft[j + 1];
            herkunft[FAHRPLAN_HALTE - 1] = -1;
        }
    }
    // A stop taken out before the one the vehicle heads for moves that one
    // up: the vehicle follows it there.
    if (aktueller || anzahl_halte == 1) halt = 0;
    else folge_den_halten(alt, herkunft);
}

void FAHRZEUG::folge_den_halten(const FAHRPLAN_HALT (&alt)[FAHRPLAN_HALTE], const int8_t (&herkunft)[FAHRPLAN_HALTE]) {
    // A stop number out of range (a damaged save) counts as stop 0.
    const int32_t h = halt >= 0 && halt < FAHRPLAN_HALTE ? halt : 0;
    const int32_t l = letzter_halt >= 0 && letzter_halt < FAHRPLAN_HALTE ? letzter_halt : 0;
    int32_t neuer_halt = finde_halt(halte, alt, herkunft, h);
    int32_t neuer_letzter = finde_halt(halte, alt, herkunft, l);
    if (neuer_halt < 0) neuer_halt = neuer_letzter >= 0 ? nachfolger(halte, neuer_letzter) : (halte[h].leer() ? 0 : h);
    if (neuer_letzter < 0) neuer_letzter = vorgaenger(halte, neuer_halt);
    if (!gleicher_halt(halte[neuer_halt], alt[h])) fahrplan_geaendert = 1;
    halt = neuer_halt;
    letzter_halt = neuer_letzter;
    // Standing where it served its last stop, to serve the next one there
    // too (loading still, or waiting after it): when that one is now
    // elsewhere, it has not arrived there, and sets off for it instead.
    if (angekommen >= angekommen_am_halt() && steht_am_halt(letzter_halt) && !steht_am_halt(halt)) angekommen = 0;
}

int32_t FAHRZEUG::halt_objekt(int32_t k) const {
    if (k < 0 || k >= FAHRPLAN_HALTE || halte[k].leer() || spiel_daten == nullptr) return -1;
    return belegungsnummer(spiel_daten->karte, halte[k].x[0], halte[k].y[0]);
}

bool FAHRZEUG::bedient_halt_hier() {
    if (!steht_am_halt(halt)) return false;
    const int32_t hier = halt_objekt(halt);
    bool anderswo = false;
    for (int32_t k = 0; k < FAHRPLAN_HALTE && !anderswo; ++k) {
        const int32_t o = halt_objekt(k);
        anderswo = o > 0 && o != hier;
    }
    if (!anderswo) return false;
    route.loesche_alle();
    angekommen = angekommen_am_halt();
    abfahrt = 0;
    schritt = 15;
    return true;
}

void FAHRZEUG::plane_route_zum_halt(int32_t start, int32_t halt_nr, bool ohne) {
    route.loesche_alle();
    if (wege_netz == nullptr || start < 1 || start > KNOTEN_MAX || halt_nr < 0 || halt_nr >= FAHRPLAN_HALTE) return;
    const FAHRPLAN_HALT& h = halte[halt_nr];
    int32_t ziele[4] = {};
    for (int32_t k = 0; k < 4; ++k)
        if (h.x[k] != KEINE_ZELLE) ziele[k] = lkw_feld::knotennummer(h.x[k], h.y[k]);
    wege_netz->suche_wege_zu(start, ohne ? start : 0, ziele);
    const ROUTEN_EINTRAG* tabelle = wege_netz->routentabelle;
    int32_t bestes = 0, beste_entfernung = KEIN_ZIEL;
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t t = ziele[k];
        if (t < 1 || t > KNOTEN_MAX || tabelle[t].vorgaenger == 0) continue;
        int32_t summe = 0;
        int32_t n = t;
        for (int32_t gezaehlt = 0; n != start && gezaehlt <= KNOTEN_MAX; ++gezaehlt) {
            const int32_t v = tabelle[n].vorgaenger;
            const int32_t p = tabelle[n].vorgaenger_anschluss;
            const NETZ_KNOTEN* vk = wege_netz->hole_knoten(v);
            if (vk == nullptr || p < 0 || p > 3) {
                summe = KEIN_ZIEL;
                break;
            }
            summe += vk->kantenlaenge[p];
            if (summe >= KEIN_ZIEL) break;
            n = v;
        }
        if (n == start && summe < beste_entfernung) {
            beste_entfernung = summe;
            bestes = t;
        }
    }
    if (bestes == 0) return;
    route.fuege_vorne_ein(bestes, -1);
    for (int32_t n = bestes, gezaehlt = 0; n != start && gezaehlt <= KNOTEN_MAX; ++gezaehlt) {
        const int32_t v = tabelle[n].vorgaenger;
        route.fuege_vorne_ein(v, tabelle[n].vorgaenger_anschluss);
        n = v;
    }
}
