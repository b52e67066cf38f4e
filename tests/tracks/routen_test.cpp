// Shortest routes over the node graph: the worked cases with their ties,
// and the game's search against the plain sorted-list search on many
// random graphs, with and without an avoided node, to all nodes and
// towards a few goals.
#include "tracks/netz_fixture.h"
#include "tracks/wege_netz.h"
#include "referenz_routen.h"

#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

class Routen : public NetzFixture {
protected:
    // A node with this id, without touching the map.
    void knoten(int32_t id) { netz->knotentabelle[id].lege_an(); }
    const ROUTEN_EINTRAG& r(int32_t id) const { return netz->routentabelle[id]; }
};

void erwarte_gleich(const WEGE_NETZ& netz, const REFERENZ_ROUTEN& ref, const char* fall) {
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id) {
        const ROUTEN_EINTRAG& a = netz.routentabelle[id];
        const ROUTEN_EINTRAG& b = ref.tabelle[id];
        ASSERT_EQ(a.vorgaenger, b.vorgaenger) << fall << " node " << id;
        ASSERT_EQ(a.vorgaenger_anschluss, b.vorgaenger_anschluss) << fall << " node " << id;
        ASSERT_EQ(a.entfernung, b.entfernung) << fall << " node " << id;
    }
}

// The route to each goal, node by node back to the start, as the full
// search leaves it; an unreached goal unreached in both.
void erwarte_ziele_gleich(const WEGE_NETZ& netz, const REFERENZ_ROUTEN& ref, const int32_t (&ziele)[4],
                          const char* fall) {
    for (const int32_t ziel : ziele) {
        if (ziel < 1) continue;
        for (int32_t n = ziel, schritte = 0; schritte <= KNOTEN_MAX; ++schritte) {
            const ROUTEN_EINTRAG& a = netz.routentabelle[n];
            const ROUTEN_EINTRAG& b = ref.tabelle[n];
            ASSERT_EQ(a.vorgaenger, b.vorgaenger) << fall << " goal " << ziel << " node " << n;
            ASSERT_EQ(a.vorgaenger_anschluss, b.vorgaenger_anschluss) << fall << " goal " << ziel << " node " << n;
            ASSERT_EQ(a.entfernung, b.entfernung) << fall << " goal " << ziel << " node " << n;
            if (b.vorgaenger == 0) break;
            n = b.vorgaenger;
        }
    }
}

TEST_F(Routen, OhneKantenUndOhneStart) {
    knoten(1);
    knoten(2);
    netz->suche_kuerzeste_wege(1);
    EXPECT_EQ(r(1).entfernung, 0);
    EXPECT_EQ(r(1).vorgaenger, 0);
    for (int32_t id : {2, 3, 4095}) {
        EXPECT_EQ(r(id).entfernung, -3946);
        EXPECT_EQ(r(id).vorgaenger, 0);
        EXPECT_EQ(r(id).vorgaenger_anschluss, -1);
    }
    netz->routentabelle[1] = {5, 5, 5};
    netz->suche_kuerzeste_wege(0);
    EXPECT_EQ(r(1).entfernung, -3946);
    EXPECT_EQ(r(1).vorgaenger_anschluss, -1);
    EXPECT_EQ(netz->warteliste_laenge(), 0);
}

TEST_F(Routen, DreieckNimmtDenKuerzerenUmweg) {
    // A-B 5 (A east), B-C 5 (B south), A-C 12 (A south).
    for (int32_t id : {1, 2, 3}) knoten(id);
    netz->verbinde_knoten(1, 1, 2, 3, 5, 0);
    netz->verbinde_knoten(2, 2, 3, 0, 5, 0);
    netz->verbinde_knoten(1, 2, 3, 1, 12, 0);
    netz->suche_kuerzeste_wege(1);
    EXPECT_EQ(r(3).vorgaenger, 2);
    EXPECT_EQ(r(3).vorgaenger_anschluss, 2);
    EXPECT_EQ(r(3).entfernung, 10);
    EXPECT_EQ(r(2).vorgaenger, 1);
    EXPECT_EQ(r(2).vorgaenger_anschluss, 1);
}

TEST_F(Routen, GleichLangeWegeNehmenDenSpaeteren) {
    // Two routes of length 4 from 1 to 4: through 2 (north port) and
    // through 3 (south port). 3 is listed after 2 and settles later, so its
    // relaxation is the one recorded; two parallel edges of one node take
    // the later port.
    for (int32_t id : {1, 2, 3, 4, 5}) knoten(id);
    netz->verbinde_knoten(1, 0, 2, 2, 2, 0);
    netz->verbinde_knoten(1, 2, 3, 0, 2, 0);
    netz->verbinde_knoten(2, 1, 4, 3, 2, 0);
    netz->verbinde_knoten(3, 1, 4, 1, 2, 0);
    netz->verbinde_knoten(4, 0, 5, 0, 3, 0);
    netz->verbinde_knoten(4, 2, 5, 2, 3, 0);
    netz->suche_kuerzeste_wege(1);
    EXPECT_EQ(r(4).vorgaenger, 3);
    EXPECT_EQ(r(4).entfernung, 4);
    EXPECT_EQ(r(5).vorgaenger, 4);
    EXPECT_EQ(r(5).vorgaenger_anschluss, 2);
}

TEST_F(Routen, WartelisteHaeltGleicheSchluesselInReihe) {
    netz->fuege_sortiert_ein(5, 3);
    netz->fuege_sortiert_ein(6, 3);
    netz->fuege_sortiert_ein(7, 9);
    netz->fuege_sortiert_ein(8, 4);
    EXPECT_EQ(netz->verringere_schluessel(7, 3), 1);   // moves behind 5 and 6
    EXPECT_EQ(netz->verringere_schluessel(5, 3), 1);   // equal: stays first
    EXPECT_EQ(netz->verringere_schluessel(8, 10), 0);  // larger: unchanged
    const int32_t erwartet[] = {5, 6, 7, 8};
    for (int32_t id : erwartet) EXPECT_EQ(netz->entnimm_kleinsten(), id);
    EXPECT_EQ(netz->warteliste_laenge(), 0);
}

TEST_F(Routen, VermiedenerKnoten) {
    // 1 -east- 2 -east- 3, and 1 -south- 4 -east- 3 the long way round.
    for (int32_t id : {1, 2, 3, 4}) knoten(id);
    netz->verbinde_knoten(1, 1, 2, 3, 2, 0);
    netz->verbinde_knoten(2, 1, 3, 3, 2, 0);
    netz->verbinde_knoten(1, 2, 4, 0, 5, 0);
    netz->verbinde_knoten(4, 1, 3, 2, 5, 0);
    netz->suche_kuerzeste_wege_ohne(1, 2);
    EXPECT_EQ(r(3).vorgaenger, 4);
    EXPECT_EQ(r(2).vorgaenger, 0);
    // Start = avoided: an occupied port is not used, and the search never
    // comes back through the start.
    netz->belege_anschluss(1, 2);
    netz->suche_kuerzeste_wege_ohne(1, 1);
    EXPECT_EQ(r(4).vorgaenger, 1);
    EXPECT_EQ(r(3).vorgaenger, 4);
    EXPECT_EQ(r(2).vorgaenger, 3);
    EXPECT_EQ(r(2).entfernung, 12);
    EXPECT_EQ(r(1).vorgaenger, 0);
    // Only the occupied port leads on: nothing beyond the start is reached.
    netz->loese_anschluss(1, 2);
    netz->suche_kuerzeste_wege_ohne(1, 1);
    for (int32_t id : {2, 3, 4}) EXPECT_EQ(r(id).vorgaenger, 0) << id;
}

TEST_F(Routen, VeralteteVerbindungEndetBeimFehlendenKnoten) {
    knoten(1);
    netz->knotentabelle[1]->nachbar[1] = 9;  // node 9 does not exist
    netz->knotentabelle[1]->kantenlaenge[1] = 4;
    netz->suche_kuerzeste_wege(1);
    EXPECT_EQ(r(9).vorgaenger, 1);
    EXPECT_EQ(r(9).entfernung, 4);
}

// Random graphs with short edges, so that ties are everywhere, parallel
// edges, loops, stale links and occupied ports.
void baue_zufallsgraph(WEGE_NETZ& netz, std::mt19937& zufall, int32_t knoten, int32_t max_laenge) {
    netz.loesche_alle_knoten();
    for (int32_t id = 1; id <= knoten; ++id) netz.knotentabelle[id].lege_an();
    std::uniform_int_distribution<int32_t> id_w(1, knoten), port_w(0, 3), laenge_w(1, max_laenge), prozent(0, 99);
    for (int32_t i = 0; i < knoten * 2; ++i) {
        const int32_t a = id_w(zufall), b = id_w(zufall), pa = port_w(zufall), pb = port_w(zufall);
        if (a == b && pa == pb) continue;
        if (netz.knotentabelle[a]->nachbar[pa] != 0 || netz.knotentabelle[b]->nachbar[pb] != 0) continue;
        netz.verbinde_knoten(a, pa, b, pb, laenge_w(zufall), prozent(zufall) < 10 ? 1 : 0);
    }
    // A few deleted nodes leave stale one-sided links behind.
    for (int32_t i = 0; i < knoten / 20; ++i) {
        const int32_t id = id_w(zufall);
        netz.knotentabelle[id].reset();
    }
}

// A track-like network: long lines of two-port nodes (east to west),
// broken here and there, crossed by links through the north and south
// ports, with the oddities a damaged network can hold: links stored on one
// side only, a line node linked twice to its neighbour, loops, deleted nodes.
void baue_streckennetz(WEGE_NETZ& netz, std::mt19937& zufall, int32_t knoten, int32_t max_laenge) {
    netz.loesche_alle_knoten();
    for (int32_t id = 1; id <= knoten; ++id) netz.knotentabelle[id].lege_an();
    std::uniform_int_distribution<int32_t> id_w(1, knoten), laenge_w(1, max_laenge), prozent(0, 99);
    for (int32_t id = 1; id < knoten; ++id)
        if (prozent(zufall) >= 3) netz.verbinde_knoten(id, 1, id + 1, 3, laenge_w(zufall), 0);
    for (int32_t i = 0; i < knoten / 25 + 1; ++i) {
        const int32_t a = id_w(zufall), b = id_w(zufall);
        NETZ_KNOTEN& ka = *netz.knotentabelle[a];
        NETZ_KNOTEN& kb = *netz.knotentabelle[b];
        if (ka.nachbar[2] != 0 || kb.nachbar[0] != 0 || (a == b)) continue;
        netz.verbinde_knoten(a, 2, b, 0, laenge_w(zufall), prozent(zufall) < 20 ? 1 : 0);
    }
    for (int32_t i = 0; i < knoten / 100 + 1; ++i) {
        const int32_t a = id_w(zufall), b = id_w(zufall);
        NETZ_KNOTEN& ka = *netz.knotentabelle[a];
        switch (prozent(zufall) % 3) {
            case 0:  // one side only
                if (ka.nachbar[0] == 0) {
                    ka.nachbar[0] = b;
                    ka.kantenlaenge[0] = laenge_w(zufall);
                }
                break;
            case 1:  // twice to the east neighbour
                if (a < knoten && ka.nachbar[0] == 0 && netz.knotentabelle[a + 1]->nachbar[2] == 0)
                    netz.verbinde_knoten(a, 0, a + 1, 2, laenge_w(zufall), 0);
                break;
            default:  // a loop
                if (ka.nachbar[0] == 0 && ka.nachbar[2] == 0) netz.verbinde_knoten(a, 0, a, 2, laenge_w(zufall), 0);
                break;
        }
    }
    for (int32_t i = 0; i < knoten / 50; ++i) netz.knotentabelle[id_w(zufall)].reset();
}

TEST_F(Routen, GleicheVorgaengerWieDieSortierteListe) {
    std::mt19937 zufall(4711);
    REFERENZ_ROUTEN ref(*netz);
    struct Fall {
        int32_t knoten;
        int32_t max_laenge;
    };
    // The last two have edges longer than the search's bucket ring, so
    // some searches hand over to the heap.
    const Fall faelle[] = {{6, 1}, {12, 2}, {40, 3}, {200, 5}, {1000, 3}, {4095, 8}, {300, 2000}, {4095, 1500}};
    // Then track-like networks, where most nodes have two ports and short
    // edges make ties on every loop; the last with edges beyond the ring.
    const Fall strecken[] = {{8, 1}, {60, 1}, {300, 2}, {1000, 1}, {4095, 1}, {4095, 3}, {4095, 20}, {500, 100000}};
    using BAU = void (*)(WEGE_NETZ&, std::mt19937&, int32_t, int32_t);
    std::vector<std::pair<BAU, Fall>> alle;
    for (const Fall& f : faelle) alle.emplace_back(&baue_zufallsgraph, f);
    for (const Fall& f : strecken) alle.emplace_back(&baue_streckennetz, f);
    for (const auto& [baue, f] : alle) {
        for (int32_t runde = 0; runde < 4; ++runde) {
            baue(*netz, zufall, f.knoten, f.max_laenge);
            std::uniform_int_distribution<int32_t> id_w(1, f.knoten);
            const int32_t start = id_w(zufall), anderer = id_w(zufall);
            netz->suche_kuerzeste_wege(start);
            ref.suche(start, 0);
            erwarte_gleich(*netz, ref, "plain");
            netz->suche_kuerzeste_wege_ohne(start, start);
            ref.suche(start, start);
            erwarte_gleich(*netz, ref, "start avoided");
            netz->suche_kuerzeste_wege_ohne(start, anderer);
            ref.suche(start, anderer);
            erwarte_gleich(*netz, ref, "other avoided");
            // Towards a truck's goals, a repeated one, none, and the start
            // among them: the search that ends at its goals finds the same
            // routes to them.
            const int32_t ziele[4] = {id_w(zufall), id_w(zufall), 0, runde % 2 == 0 ? start : anderer};
            for (const int32_t vermieden : {0, start, anderer}) {
                ref.suche(start, vermieden);
                netz->suche_wege_zu(start, vermieden, ziele);
                erwarte_ziele_gleich(*netz, ref, ziele, "towards goals");
            }
            EXPECT_EQ(netz->warteliste_laenge(), 0);
        }
    }
}

}  // namespace
