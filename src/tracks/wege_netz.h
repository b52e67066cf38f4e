// The track network: roads and rails as a graph of junction nodes. This
// holds the drag-route search with its path list, the piece rules of way
// cells, the terminal query and the way kind chosen for building.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "app/feld.h"
#include "platform/typen.h"
#include "tracks/eimer_liste.h"
#include "tracks/netz_knoten.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

class DATEI_LESER;
class DATEI_SCHREIBER;

// Directions as exit bits.
constexpr int32_t RICHTUNG_NORD = 1;
constexpr int32_t RICHTUNG_OST = 2;
constexpr int32_t RICHTUNG_SUED = 4;
constexpr int32_t RICHTUNG_WEST = 8;

// The bridge word of a cell with `bruecke` (bytes 8-9): the bridge piece in
// bits 0-3, the bridge's way kind above it. Both read 0 without a bridge.
constexpr int32_t brueckenteil(const FELD& f) {
    return f.lies(feld_bits::bruecke) ? static_cast<int32_t>(f.belegung() & 0xFu) : 0;
}
constexpr int32_t bruecken_wegtyp(const FELD& f) {
    return f.lies(feld_bits::bruecke) ? static_cast<int32_t>((f.belegung() >> 4) & 0x7u) : 0;
}
// The span pieces of the cells between a bridge's ends, by its axis; the
// ends carry the pieces 1..8.
constexpr int32_t BRUECKE_SPANNE_NORD_SUED = 9;
constexpr int32_t BRUECKE_SPANNE_OST_WEST = 11;
// The bridge word of a cell with `bruecke` as the builder lays it: an end
// piece on an end, a span piece between, a way kind the player builds, and
// above them only the lanes 1 and 2 of the vehicles on a span (bits 8-9).
constexpr bool brueckenwort_gueltig(const FELD& f) {
    const uint32_t w = f.belegung();
    const uint32_t teil = w & 0xFu;
    const bool teil_passt = f.lies(feld_bits::brueckenende)
                                ? teil >= 1 && teil <= 8
                                : teil == BRUECKE_SPANNE_NORD_SUED || teil == BRUECKE_SPANNE_OST_WEST;
    return teil_passt && ist_baubare_wegart(static_cast<int32_t>((w >> 4) & 0xFu)) && (w >> 10) == 0;
}

// The step of an exit bit on the map, and the bit pointing back; 0 for
// anything that is not one exit bit.
constexpr int32_t schritt_x(int32_t d) { return d == RICHTUNG_OST ? 1 : d == RICHTUNG_WEST ? -1 : 0; }
constexpr int32_t schritt_y(int32_t d) { return d == RICHTUNG_SUED ? 1 : d == RICHTUNG_NORD ? -1 : 0; }
constexpr int32_t gegenrichtung(int32_t d) {
    return d == RICHTUNG_NORD   ? RICHTUNG_SUED
           : d == RICHTUNG_OST  ? RICHTUNG_WEST
           : d == RICHTUNG_SUED ? RICHTUNG_NORD
           : d == RICHTUNG_WEST ? RICHTUNG_OST
                                : 0;
}
// The way a bridge runs from its end cell, as an exit bit; 0 where the cell
// holds no bridge end piece.
constexpr int32_t bruecken_richtung(const FELD& f) {
    switch (brueckenteil(f)) {
        case 1:
        case 3: return RICHTUNG_NORD;
        case 2:
        case 4: return RICHTUNG_SUED;
        case 5:
        case 7: return RICHTUNG_OST;
        case 6:
        case 8: return RICHTUNG_WEST;
        default: return 0;
    }
}
// The way into a tunnel from its portal (the portal's slope 1..4), as an
// exit bit; 0 for anything else.
constexpr int32_t tunnel_richtung(uint32_t teile_diff) {
    switch (teile_diff) {
        case 1: return RICHTUNG_NORD;
        case 2: return RICHTUNG_OST;
        case 3: return RICHTUNG_SUED;
        case 4: return RICHTUNG_WEST;
        default: return 0;
    }
}

// One cell of a route in the path list.
struct WEGPUNKT {
    uint8_t x;
    uint8_t y;
    WEGPUNKT* naechster;
};

class WEGE_NETZ : NICHT_KOPIERBAR {
public:
    // Sizes the path-list pool and the search queue once, so a search
    // per mouse move allocates nothing.
    WEGE_NETZ();
    ~WEGE_NETZ();

    // Drag-route search: 1 and the route in `wegliste` (from the start's
    // neighbour to the target), or 0 and an empty list.
    int32_t suche_strassenweg(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    int32_t suche_schienenweg(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Passability mask of one cell into `wegsuche_feld`.
    void pruefe_strassenfeld(int32_t x, int32_t y);
    void pruefe_schienenfeld(int32_t x, int32_t y);
    // Builds `wegliste` from the target down the wave numbers; 1 when it
    // reached the start.
    int32_t verfolge_wellen_zurueck(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t welle);
    void fuege_wegpunkt_hinzu(int32_t x, int32_t y);
    void loesche_weg();
    // Number of cells in `wegliste`.
    int32_t weglaenge() const;

    // The piece a road or rail on the cell should show, 0..16.
    int32_t berechne_strassenteil(int32_t x, int32_t y) const;
    int32_t berechne_schienenteil(int32_t x, int32_t y) const;
    // 1 when piece a has an exit towards d and piece b the opposite one.
    int32_t pruefe_wegteile_verbunden(int32_t d, int32_t a, int32_t b) const;
    // Track pieces and exits: re-pick the piece of a road cell, of a rail
    // or level-crossing cell; recompute a way cell's exits, `knoten` and
    // `ende` from its neighbours.
    void setze_wegteil_strasse(int32_t x, int32_t y);
    void setze_wegteil_schiene(int32_t x, int32_t y);
    void aktualisiere_verbindungen(int32_t x, int32_t y);
    void aktualisiere_strassenausgaenge(int32_t x, int32_t y);
    void aktualisiere_gleisausgaenge(int32_t x, int32_t y);
    // Cost of the whole tunnel or bridge from one of its ends, cells x rate.
    int32_t berechne_tunnelkosten(int32_t x, int32_t y) const;
    int32_t berechne_brueckenkosten(int32_t x, int32_t y) const;
    // 0 none, 1 truck terminal, 4 platform line, 5 rail-terminal head line.
    int32_t hole_terminalart(uint8_t x, uint8_t y) const;

    // The panel's way choice n (1..5) selects way kind n + 1.
    void setze_wegtyp(int32_t n);
    void setze_schienentyp(int32_t n);

    // Removes the way on a cell: takes it out of the graph, clears its way
    // fields and charges company `firma` the demolition price.
    void reisse_ab_wegteil(int32_t x, int32_t y, int32_t firma);
    // Lays the four track cells of a rail terminal's platform line that
    // holds the cell (x, y), charging company `firma` for new cells.
    void baue_bahnsteiggleis(int32_t x, int32_t y, int32_t firma);
    // What laying the route in `wegliste` from the drag start (x1, y1) will
    // charge for platform track beyond the route's own cells: every
    // platform line a step meets in its own direction is laid whole.
    int64_t bahnsteigpreis_der_route(int32_t x1, int32_t y1) const;
    // Traces the road and the rail edge leaving the cell in direction
    // `richtung` and links the nodes at both ends, making them as needed.
    void verfolge_kante(int32_t x, int32_t y, int32_t richtung);

    WEGPUNKT* wegliste = nullptr;
    int32_t neu_verbinden = 0;
    uint8_t gewaehlter_wegtyp = WEGTYP_BUNDESSTRASSE;

    // Building and demolition
    // Lay the selected road or rail kind along `wegliste`, the route the
    // last preview found from the drag start (x1, y1); the list is empty
    // afterwards. A route that `pruefe_route` refuses is dropped unlaid.
    void baue_strasse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void baue_schiene(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // 1 when the route in `wegliste` may be laid from the drag start
    // (x1, y1), 0 when laying it would be refused whole: a start off the map,
    // or vehicles on a cell of the route (the start is not asked). The way
    // preview asks the same, so that it shows a price only for a route the
    // release lays.
    int32_t pruefe_route(int32_t x1, int32_t y1) const;
    // One straight segment of a route, along x (a row) or y (a column); a
    // refused segment lays nothing.
    void baue_strassenschritt_x(int32_t x_von, int32_t x_bis, int32_t y);
    void baue_strassenschritt_y(int32_t y_von, int32_t y_bis, int32_t x);
    void baue_schienenschritt_x(int32_t x_von, int32_t x_bis, int32_t y, int32_t firma);
    void baue_schienenschritt_y(int32_t y_von, int32_t y_bis, int32_t x, int32_t firma);
    // A straight bridge of 2..10 cells between the two cells; 1 when built.
    int32_t baue_bruecke(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t besitzer);
    // The cells of the bridge a drag from (x1, y1) to (x2, y2) would build,
    // ramps included, or 0 when none can be built there; the preview asks
    // the same question.
    int32_t pruefe_bruecke(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // A straight tunnel uphill from the clicked slope to the far portal.
    void baue_tunnel(int32_t x, int32_t y);
    // The tunnel a click on (x, y) would build: its steps to the far portal
    // (which goes to *ende_x, *ende_y), or 0 when none can be built there.
    // The preview asks the same question, so it shows what the builder builds.
    int32_t pruefe_tunnel(int32_t x, int32_t y, int32_t* ende_x, int32_t* ende_y) const;
    // Remove the track of a whole platform row, a tunnel from one of its
    // portals, a bridge from one of its ends (not while a vehicle is on it).
    void reisse_ab_bahnsteiggleis(int32_t x, int32_t y, int32_t firma);
    void reisse_ab_tunnel(int32_t x, int32_t y);
    void reisse_ab_bruecke(int32_t x, int32_t y);
    // End of building and demolition

private:
    int32_t suche_weg(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool schiene);

    // The path list's cells come from this pool; emptying the list hands
    // them all back at once.
    std::vector<WEGPUNKT> wegpunkte;
    int32_t wegpunkte_belegt = 0;
    // The wave queue: each cell of the box enters it at most once.
    std::vector<uint16_t> schlange;
    // The box of the search under way: cells xlo <= x < xhi, ylo <= y < yhi.
    int32_t box_xlo = 0, box_xhi = 0, box_ylo = 0, box_yhi = 0;

    // Graph, routes and file block
public:
    // The nodes by id; slot 0 is never used, an empty slot is a free id.
    KNOTEN_PLATZ knotentabelle[KNOTEN_TABELLE];
    // Result of the last shortest-route search by node id; slot 0 unused.
    ROUTEN_EINTRAG routentabelle[KNOTEN_TABELLE] = {};
    // Why the last `lade` refused its block; null after a good load.
    const char* ladefehler = nullptr;

    // The node with this id, or null (also for ids outside 1..4095).
    NETZ_KNOTEN* hole_knoten(int32_t id) const;
    // Number of nodes in the table.
    int32_t knotenzahl() const;
    // Takes the lowest free id for a node on cell (x, y) and marks the cell.
    // Returns the id, or 0 when all 4,095 ids are taken (the cell is left
    // alone and callers skip the link).
    int32_t erzeuge_knoten(int32_t x, int32_t y);
    // Road cell (x, y) has just become a junction: the lane bits of the
    // vehicles on it become their number. Each gives back what the cell is
    // when it leaves, and a junction's is one, so a lane 2 kept as a count
    // would stay one too high after its vehicle has gone.
    void zaehle_belegung_als_knoten(int32_t x, int32_t y);
    // Links port a of node i with port b of node j, both sides alike.
    void verbinde_knoten(int32_t i, int32_t a, int32_t j, int32_t b, int32_t laenge, int32_t belegt);
    // Frees node id and empties every port of any node that names it.
    void loesche_knoten(int32_t id);
    // Frees every node.
    void loesche_alle_knoten();
    // Empties one port of node id.
    void loese_anschluss(int32_t id, int32_t anschluss);
    // Occupies / frees the port in direction d (1, 2, 4, 8) and its far end.
    void belege_anschluss(int32_t id, int32_t d);
    void gib_frei_anschluss(int32_t id, int32_t d);

    // Edge walks from a way cell in direction d: re-trace the edges of the
    // node at the far end (1 when one was reached), or empty its port of
    // this edge (1 when a port was emptied).
    int32_t aktualisiere_naechsten_knoten(int32_t x, int32_t y, int32_t d);
    int32_t trenne_kante(int32_t x, int32_t y, int32_t d);

    // Shortest routes from one node to all others into `routentabelle`;
    // the second keeps the avoided node out.
    void suche_kuerzeste_wege(int32_t start);
    void suche_kuerzeste_wege_ohne(int32_t start, int32_t vermieden);
    // The same towards up to four goals (0 for none): the search ends once
    // every goal is settled, so that the routes to the goals stand as the
    // full search leaves them, and the entries of the nodes beyond may not.
    void suche_wege_zu(int32_t start, int32_t vermieden, const int32_t (&ziele)[4]);
    void berechne_entfernungen(int32_t start);
    void berechne_entfernungen_ohne(int32_t start, int32_t vermieden);
    // The waiting list: ascending keys, equal keys in the order listed.
    void fuege_sortiert_ein(int32_t id, int32_t schluessel);
    int32_t entnimm_kleinsten();
    int32_t verringere_schluessel(int32_t id, int32_t schluessel);
    int32_t warteliste_laenge() const { return warte_anzahl; }

    // Way cell queries (vehicle kinds 1..3 road, 4..6 the rail kind).
    int32_t hole_ausfahrten(int32_t x, int32_t y, int32_t art) const;
    int32_t hole_gespeicherte_ausfahrten(int32_t x, int32_t y, int32_t art, int32_t unbenutzt) const;
    int32_t hole_fahrspur(int32_t x, int32_t y, int32_t kurs) const;
    int32_t pruefe_tunnelspur_belegt(int32_t x, int32_t y, int32_t spur) const;

    // The network block of the level file: 1 written / read, 0 failed. A
    // refused block leaves the nodes as they were and names the fault in
    // `ladefehler`.
    int32_t speichere(HFILE datei);
    int32_t speichere(DATEI_SCHREIBER& schreiber);
    int32_t lade(HFILE datei);
    int32_t lade(DATEI_LESER& leser);
    // One node record of the block: id, then per port the neighbour, the
    // edge length, the occupancy and the back-port.
    static constexpr int64_t SATZ_BYTES = 44;
    // Checks `anzahl` records at `block` (each id once and in 1..4095, the
    // neighbours, lengths and back-ports in range) and marks their ids in
    // `ids`; the fault in words, or null when every record is sound.
    static const char* pruefe_saetze(const uint8_t* block, int32_t anzahl, std::bitset<KNOTEN_TABELLE>& ids);

private:
    // Where an edge walk ended.
    struct KANTEN_ENDE {
        int32_t x, y;
        int32_t eingang;  // port by which the end cell was entered
        int32_t laenge;
        int32_t belegt;  // 1 when a wagon stood on a counted rail cell
    };
    // Walks one edge; 1 with the end in `e`, 0 when the first step does not
    // connect, the walk left the map or ran too long.
    int32_t laufe_kante(int32_t x, int32_t y, int32_t d, bool schiene, int32_t art, KANTEN_ENDE& e);
    // Walks the edge from (x, y) in direction d as road, then, from a rail or
    // crossing cell, as rail; `am_ende(end cell, e, schiene)` works at each
    // far end reached and says whether it did anything (then 1).
    template <class AM_ENDE>
    int32_t laufe_zu_den_enden(int32_t x, int32_t y, int32_t d, int32_t art, AM_ENDE am_ende);
    int32_t verfolge_teil(int32_t x, int32_t y, int32_t d, bool schiene);
    void belege_zug_auf_feld(int32_t id, int32_t x, int32_t y);
    // The route search over a bucket list (wege_netz_routen.cpp), the same
    // order as the heap; false when a key fell outside its ring. With
    // goals, it ends once each of them is settled.
    void suche(int32_t start, int32_t vermieden, const int32_t* ziele);
    bool suche_mit_eimern(int32_t start, int32_t vermieden, const int32_t* ziele);
    void warte_hoch(int32_t stelle);
    void warte_runter(int32_t stelle);

    // The waiting list as a binary heap ordered by (key, listing number):
    // the same order as a sorted list that puts a new or moved entry behind
    // its equals, without allocating per entry. Both are packed into one
    // number so that a comparison touches only the heap.
    struct WARTE_EINTRAG {
        uint64_t ordnung;  // key (sign flipped) in the high half, listing number in the low
        int32_t knoten;
    };
    // The ids whose route entries the last bucket search wrote, so that the
    // next one sets only those back; -1 when that is not known (a new
    // network, or the heap search ran) and the whole table is set back.
    int16_t routen_beruehrt[KNOTEN_TABELLE] = {};
    int32_t routen_beruehrt_anzahl = -1;
    // The bucket search's waiting list.
    EIMER_LISTE eimer;
    WARTE_EINTRAG warte[KNOTEN_TABELLE] = {};
    int32_t warte_stelle[KNOTEN_TABELLE] = {};  // heap place + 1; 0 = not listed
    int32_t warte_anzahl = 0;
    uint32_t warte_zaehler = 0;
    // End of graph, routes and file block
};

extern WEGE_NETZ* wege_netz;
