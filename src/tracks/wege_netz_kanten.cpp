// Edge tracing over the map: the walk from a way cell to the next node
// cell, and the three operations built on it (trace and link, re-trace the
// far node, cut the far end).
#include "app/fahrzeug_zugriff.h"
#include "app/spiel_daten.h"
#include "tracks/wege_netz.h"

namespace {

// What the walk is for: the node and way stops differ between them.
constexpr int32_t LAUF_VERFOLGEN = 0;
constexpr int32_t LAUF_AKTUALISIEREN = 1;
constexpr int32_t LAUF_TRENNEN = 2;

// A walk never needs more steps than twice the map's cells (a tunnel runs
// under cells that a way on the surface may cross again); beyond that the
// map is broken and the walk gives up instead of circling for ever.
constexpr int32_t KANTE_MAX_SCHRITTE = 2 * KARTE_ZELLEN;

constexpr bool einzelrichtung(int32_t d) { return d == 1 || d == 2 || d == 4 || d == 8; }

constexpr int32_t bitzahl(int32_t m) { return (m & 1) + ((m >> 1) & 1) + ((m >> 2) & 1) + ((m >> 3) & 1); }

bool ist_kreuzung(const FELD& f) { return ist_bahnuebergang(f.lies(feld_bits::wegteil)); }

int32_t ausgaenge(const FELD& f, bool schiene) {
    return static_cast<int32_t>(f.lies(schiene ? feld_bits::gleisr : feld_bits::richtung));
}

// The piece code seen by the connection test; a rail walk sees a level
// crossing as the straight rail running across the road.
int32_t teil_fuer_lauf(const FELD& f, bool schiene) {
    int32_t w = static_cast<int32_t>(f.lies(feld_bits::wegteil));
    if (schiene && w == 16) w = 2;
    else if (schiene && w == 17) w = 1;
    return w - 1;
}

bool strasse_gilt(const FELD& f, int32_t d) { return f.lies(feld_bits::wegtyp) <= 3 && (ausgaenge(f, false) & d); }

bool schiene_gilt(const FELD& f, int32_t d) {
    return (f.lies(feld_bits::wegtyp) >= WEGTYP_SCHIENE || ist_kreuzung(f)) && (ausgaenge(f, true) & d);
}

FELD& zelle(int32_t x, int32_t y) { return spiel_daten->karte[feld_index(x, y)]; }

}  // namespace

int32_t WEGE_NETZ::laufe_kante(int32_t x, int32_t y, int32_t d, bool schiene, int32_t art, KANTEN_ENDE& e) {
    if (!auf_karte(x, y) || !einzelrichtung(d)) return 0;
    const FELD& start = zelle(x, y);
    bool im_tunnel = start.lies(feld_bits::tportal) != 0;
    bool auf_bruecke = start.lies(feld_bits::brueckenende) != 0;

    int32_t cx = x + schritt_x(d), cy = y + schritt_y(d);
    if (!auf_karte(cx, cy)) return 0;
    const FELD* z = &zelle(cx, cy);
    im_tunnel = im_tunnel && z->lies(feld_bits::tunnel) && !z->lies(feld_bits::tportal);
    auf_bruecke = auf_bruecke && z->lies(feld_bits::bruecke) && !z->lies(feld_bits::brueckenende);
    if (art != LAUF_TRENNEN &&
        pruefe_wegteile_verbunden(d, teil_fuer_lauf(start, schiene), teil_fuer_lauf(*z, schiene)) != 1)
        return 0;

    int32_t letzte = d;
    int32_t laenge = 1;
    int32_t belegt = 0;
    for (int32_t schritt = 0;; ++schritt) {
        if (schritt >= KANTE_MAX_SCHRITTE) return 0;
        const FELD& f = *z;
        const bool portal = f.lies(feld_bits::tportal) != 0;
        const bool ende = f.lies(feld_bits::brueckenende) != 0;
        if (f.lies(feld_bits::knoten)) {
            // Tracing looks through the nodes of the ways that a tunnel runs
            // under or a bridge passes over; the other walks do not.
            if (art != LAUF_VERFOLGEN) break;
            if (!(im_tunnel && !portal) && !(auf_bruecke && !ende)) break;
        }
        const int32_t aus = ausgaenge(f, schiene);
        const int32_t zurueck = gegenrichtung(letzte);
        const int32_t rest = aus & ~zurueck;
        if (!im_tunnel && !auf_bruecke) {
            if (rest == 0) break;
            if (art == LAUF_VERFOLGEN && !(aus & zurueck)) break;
            if (art != LAUF_VERFOLGEN && cx == x && cy == y) break;
        }

        int32_t naechste = letzte;  // tunnel and bridge cells are crossed straight
        bool tunnel_neu = false, bruecke_neu = false;
        if (portal) {
            im_tunnel = !im_tunnel;
            tunnel_neu = im_tunnel;
        }
        if (ende && !im_tunnel) {
            auf_bruecke = !auf_bruecke;
            bruecke_neu = auf_bruecke;
        }
        const bool frei = !im_tunnel && !auf_bruecke;
        if (tunnel_neu) naechste = tunnel_richtung(f.lies(feld_bits::teile_diff));
        else if (bruecke_neu) naechste = bruecken_richtung(f);
        else if (frei) naechste = rest;
        // A cell that gives no single way on (a fork without its node bit, a
        // broken tunnel or bridge code) ends the edge here.
        if (!einzelrichtung(naechste)) break;

        ++laenge;
        if (frei && schiene && art == LAUF_VERFOLGEN && f.lies(feld_bits::belegt) == 3) belegt = 1;

        cx += schritt_x(naechste);
        cy += schritt_y(naechste);
        // Ways never lead off the map; a broken one ends the walk unlinked.
        if (!auf_karte(cx, cy)) return 0;
        z = &zelle(cx, cy);
        letzte = naechste;
    }
    e.x = cx;
    e.y = cy;
    e.eingang = anschluss_von_richtung(gegenrichtung(letzte));
    e.laenge = laenge;
    e.belegt = belegt;
    return 1;
}

// The node of a cell, created when the cell has none. A number that names
// no node (a damaged map) gets a fresh node rather than a link to nothing.
static int32_t knoten_des_feldes(WEGE_NETZ& netz, int32_t x, int32_t y) {
    const int32_t id = zelle(x, y).knotennummer();
    if (netz.hole_knoten(id) != nullptr) return id;
    return netz.erzeuge_knoten(x, y);
}

int32_t WEGE_NETZ::verfolge_teil(int32_t x, int32_t y, int32_t d, bool schiene) {
    const int32_t start = knoten_des_feldes(*this, x, y);
    if (start == 0) return 0;  // the node table is full: no link
    KANTEN_ENDE e{};
    if (!laufe_kante(x, y, d, schiene, LAUF_VERFOLGEN, e)) return 0;
    const FELD& ende = zelle(e.x, e.y);
    const int32_t p = anschluss_von_richtung(d);
    if (bitzahl(ausgaenge(ende, schiene)) <= 1 && !ende.lies(feld_bits::knoten)) {
        // A plain dead end: no node there, and this port leads nowhere.
        NETZ_KNOTEN* k = hole_knoten(start);
        k->nachbar[p] = 0;
        k->kantenlaenge[p] = 0;
        return 0;
    }
    const int32_t ziel = knoten_des_feldes(*this, e.x, e.y);
    if (ziel == 0) return 0;
    verbinde_knoten(start, p, ziel, e.eingang, e.laenge, schiene ? e.belegt : 0);
    if (schiene) {
        belege_zug_auf_feld(start, x, y);
        belege_zug_auf_feld(ziel, e.x, e.y);
    }
    return 1;
}

void WEGE_NETZ::belege_zug_auf_feld(int32_t id, int32_t x, int32_t y) {
    // A train waiting on a platform keeps the edge it will leave by, however
    // often the edges beside it are traced anew.
    if (hole_terminalart(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) != 4) return;
    if (zelle(x, y).lies(feld_bits::belegt) != 3) return;
    const int32_t fahrtrichtung = fahrzeug_zugriff().fahrtrichtung_auf_feld(x, y);
    if (fahrtrichtung >= 0) belege_anschluss(id, fahrtrichtung >> 4);
}

void WEGE_NETZ::verfolge_kante(int32_t x, int32_t y, int32_t richtung) {
    if (!auf_karte(x, y) || !einzelrichtung(richtung)) return;
    if (strasse_gilt(zelle(x, y), richtung)) verfolge_teil(x, y, richtung, false);
    if (schiene_gilt(zelle(x, y), richtung)) verfolge_teil(x, y, richtung, true);
}

template <class AM_ENDE>
int32_t WEGE_NETZ::laufe_zu_den_enden(int32_t x, int32_t y, int32_t d, int32_t art, AM_ENDE am_ende) {
    if (!auf_karte(x, y) || !einzelrichtung(d)) return 0;
    int32_t ergebnis = 0;
    KANTEN_ENDE e{};
    if (strasse_gilt(zelle(x, y), d) && laufe_kante(x, y, d, false, art, e)) {
        if (e.x == x && e.y == y) return 0;
        if (am_ende(zelle(e.x, e.y), e, false)) ergebnis = 1;
    }
    const FELD& start = zelle(x, y);
    if (start.lies(feld_bits::wegtyp) <= WEGTYP_ASPHALTSTRASSE && !ist_kreuzung(start)) return ergebnis;

    if (!(ausgaenge(start, true) & d)) return 0;
    if (!laufe_kante(x, y, d, true, art, e)) return 0;
    if (e.x == x && e.y == y) return 0;
    return am_ende(zelle(e.x, e.y), e, true) ? 1 : 0;
}

int32_t WEGE_NETZ::aktualisiere_naechsten_knoten(int32_t x, int32_t y, int32_t d) {
    return laufe_zu_den_enden(x, y, d, LAUF_AKTUALISIEREN,
                              [this](const FELD& ende, const KANTEN_ENDE& e, bool schiene) {
                                  constexpr int32_t reihenfolge[4] = {1, 2, 4, 8};
                                  const int32_t aus = ausgaenge(ende, schiene);
                                  if (bitzahl(aus) <= 1 && !ende.lies(feld_bits::knoten)) return false;
                                  for (int32_t r : reihenfolge)
                                      if (aus & r) verfolge_kante(e.x, e.y, r);
                                  return true;
                              });
}

int32_t WEGE_NETZ::trenne_kante(int32_t x, int32_t y, int32_t d) {
    return laufe_zu_den_enden(x, y, d, LAUF_TRENNEN, [this](const FELD& ende, const KANTEN_ENDE& e, bool) {
        // A dead-end node (a truck terminal's) keeps its port.
        if (ende.lies(feld_bits::ende)) return false;
        loese_anschluss(ende.knotennummer(), e.eingang);
        return true;
    });
}
