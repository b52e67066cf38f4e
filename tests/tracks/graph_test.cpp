// The node graph: the node table, links and ports, and the edge walks over
// small maps laid by hand (roads, rails, a level crossing, a tunnel, a
// bridge), each graph built by tracing as the builders do.
#include "landscape/landschaft_fixture.h"
#include "tracks/wege_netz.h"

namespace {

class Graph : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
    }
    WEGE_NETZ& netz() { return *wege_netz; }

    // A way cell written by hand: kind, `wegteil`, road and rail exits.
    void weg(int32_t x, int32_t y, int32_t typ, int32_t teil, int32_t richtung, int32_t gleisr = 0) {
        f(x, y).setze(feld_bits::wegtyp, static_cast<uint32_t>(typ));
        f(x, y).setze(feld_bits::wegteil, static_cast<uint32_t>(teil));
        f(x, y).setze(feld_bits::richtung, static_cast<uint32_t>(richtung));
        f(x, y).setze(feld_bits::gleisr, static_cast<uint32_t>(gleisr));
    }
    // A road crossing carrying the node bit, as the link update leaves it.
    void kreuzung(int32_t x, int32_t y) {
        weg(x, y, WEGTYP_BUNDESSTRASSE, 11, 15);
        f(x, y).setze(feld_bits::knoten, 1);
    }
    void strasse_ow(int32_t x0, int32_t x1, int32_t y) {
        for (int32_t x = x0; x <= x1; ++x) weg(x, y, WEGTYP_BUNDESSTRASSE, 2, 10);
    }
    NETZ_KNOTEN& k(int32_t x, int32_t y) {
        NETZ_KNOTEN* n = netz().hole_knoten(f(x, y).knotennummer());
        EXPECT_NE(n, nullptr) << x << "," << y;
        static NETZ_KNOTEN leer;
        return n ? *n : leer;
    }
    int32_t id(int32_t x, int32_t y) { return f(x, y).knotennummer(); }
    // Both ends of a link say the same.
    void erwarte_verbunden(int32_t ax, int32_t ay, int32_t pa, int32_t bx, int32_t by, int32_t pb, int32_t laenge,
                           int32_t belegt = 0) {
        EXPECT_EQ(k(ax, ay).nachbar[pa], id(bx, by));
        EXPECT_EQ(k(ax, ay).gegenanschluss[pa], pb);
        EXPECT_EQ(k(ax, ay).kantenlaenge[pa], laenge);
        EXPECT_EQ(k(ax, ay).anschluss_belegt[pa], belegt);
        EXPECT_EQ(k(bx, by).nachbar[pb], id(ax, ay));
        EXPECT_EQ(k(bx, by).gegenanschluss[pb], pa);
        EXPECT_EQ(k(bx, by).kantenlaenge[pb], laenge);
        EXPECT_EQ(k(bx, by).anschluss_belegt[pb], belegt);
    }
};

TEST_F(Graph, KnotenTabelleNimmtDieKleinsteFreieNummer) {
    EXPECT_EQ(netz().knotenzahl(), 0);
    EXPECT_EQ(netz().erzeuge_knoten(1, 1), 1);
    EXPECT_EQ(netz().erzeuge_knoten(2, 1), 2);
    EXPECT_EQ(netz().erzeuge_knoten(3, 1), 3);
    EXPECT_EQ(f(2, 1).knotennummer(), 2);
    EXPECT_EQ(f(2, 1).lies(feld_bits::knoten), 1u);
    for (int32_t p = 0; p < 4; ++p) {
        EXPECT_EQ(k(2, 1).nachbar[p], 0);
        EXPECT_EQ(k(2, 1).gegenanschluss[p], 255);
    }
    netz().loesche_knoten(2);
    EXPECT_EQ(netz().hole_knoten(2), nullptr);
    EXPECT_EQ(netz().erzeuge_knoten(4, 1), 2);
    EXPECT_EQ(netz().hole_knoten(0), nullptr);
    EXPECT_EQ(netz().hole_knoten(4096), nullptr);
    EXPECT_EQ(netz().hole_knoten(-1), nullptr);
}

TEST_F(Graph, VolleTabelleScheitertSichtbar) {
    for (int32_t i = 1; i <= KNOTEN_MAX; ++i) ASSERT_EQ(netz().erzeuge_knoten(i & 0xFF, i >> 8), i);
    EXPECT_EQ(netz().erzeuge_knoten(200, 200), 0);
    EXPECT_EQ(f(200, 200).knotennummer(), 0);
    EXPECT_EQ(f(200, 200).lies(feld_bits::knoten), 0u);
    // A trace that needs a node there links nothing.
    kreuzung(200, 200);
    strasse_ow(201, 202, 200);
    kreuzung(203, 200);
    netz().verfolge_kante(200, 200, RICHTUNG_OST);
    EXPECT_EQ(netz().knotenzahl(), KNOTEN_MAX);
    EXPECT_EQ(f(203, 200).knotennummer(), 0);
}

TEST_F(Graph, LoeschenLeertJedenAnschlussDerIhnNennt) {
    for (int32_t i = 0; i < 3; ++i) netz().erzeuge_knoten(i, 0);
    // Node 1 leads to node 2 twice, and node 3 names node 1 one-sidedly.
    netz().verbinde_knoten(1, 0, 2, 2, 4, 0);
    netz().verbinde_knoten(1, 2, 2, 0, 6, 0);
    netz().hole_knoten(3)->nachbar[1] = 1;
    netz().loesche_knoten(1);
    for (int32_t p = 0; p < 4; ++p) {
        EXPECT_EQ(netz().hole_knoten(2)->nachbar[p], 0) << p;
        EXPECT_EQ(netz().hole_knoten(2)->gegenanschluss[p], 255) << p;
        EXPECT_EQ(netz().hole_knoten(3)->nachbar[p], 0) << p;
    }
    // The freed id, taken again, inherits no link.
    EXPECT_EQ(netz().erzeuge_knoten(5, 5), 1);
    for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(netz().hole_knoten(1)->nachbar[p], 0);
}

TEST_F(Graph, VerbindenUndNeuVerbinden) {
    netz().erzeuge_knoten(0, 0);
    netz().erzeuge_knoten(1, 0);
    netz().verbinde_knoten(1, 1, 2, 3, 7, 0);
    netz().verbinde_knoten(1, 1, 2, 3, 12, 1);
    EXPECT_EQ(netz().hole_knoten(1)->kantenlaenge[1], 7);
    EXPECT_EQ(netz().hole_knoten(2)->anschluss_belegt[3], 0);
    netz().neu_verbinden = 1;
    netz().verbinde_knoten(1, 1, 2, 3, 12, 1);
    netz().neu_verbinden = 0;
    for (NETZ_KNOTEN* n : {netz().hole_knoten(1), netz().hole_knoten(2)}) {
        EXPECT_EQ(n->kantenlaenge[n == netz().hole_knoten(1) ? 1 : 3], 12);
        EXPECT_EQ(n->anschluss_belegt[n == netz().hole_knoten(1) ? 1 : 3], 1);
    }
    // A node that does not exist is never linked.
    netz().verbinde_knoten(1, 0, 9, 2, 3, 0);
    EXPECT_EQ(netz().hole_knoten(1)->nachbar[0], 0);
}

TEST_F(Graph, BelegenUndFreigeben) {
    netz().erzeuge_knoten(0, 0);
    netz().erzeuge_knoten(1, 0);
    netz().erzeuge_knoten(2, 0);
    netz().verbinde_knoten(1, 1, 2, 3, 4, 0);
    netz().belege_anschluss(1, RICHTUNG_OST);
    EXPECT_EQ(netz().hole_knoten(1)->anschluss_belegt[1], 1);
    EXPECT_EQ(netz().hole_knoten(2)->anschluss_belegt[3], 1);
    // A port without an edge: only that node's byte.
    netz().belege_anschluss(3, RICHTUNG_SUED);
    EXPECT_EQ(netz().hole_knoten(3)->anschluss_belegt[2], 1);
    netz().gib_frei_anschluss(0, RICHTUNG_OST);
    netz().gib_frei_anschluss(4000, RICHTUNG_OST);
    EXPECT_EQ(netz().hole_knoten(1)->anschluss_belegt[1], 1);
    netz().gib_frei_anschluss(2, RICHTUNG_WEST);
    EXPECT_EQ(netz().hole_knoten(1)->anschluss_belegt[1], 0);
    EXPECT_EQ(netz().hole_knoten(2)->anschluss_belegt[3], 0);
}

TEST_F(Graph, GeradeStrasseZwischenZweiKreuzungen) {
    kreuzung(10, 10);
    strasse_ow(11, 14, 10);
    kreuzung(15, 10);
    netz().verfolge_kante(10, 10, RICHTUNG_OST);
    // Both ends are made: the start had no node, the far crossing only its bit.
    EXPECT_EQ(id(10, 10), 1);
    EXPECT_EQ(id(15, 10), 2);
    erwarte_verbunden(10, 10, 1, 15, 10, 3, 5);
    for (int32_t x = 11; x <= 14; ++x) EXPECT_EQ(id(x, 10), 0);

    // Cutting from a demolished cell empties only the far end's port.
    EXPECT_EQ(netz().trenne_kante(12, 10, RICHTUNG_OST), 1);
    EXPECT_EQ(k(15, 10).nachbar[3], 0);
    EXPECT_EQ(k(10, 10).nachbar[1], 2);
}

TEST_F(Graph, TrennenVorEinemSackgassenknoten) {
    kreuzung(10, 10);
    strasse_ow(11, 14, 10);
    kreuzung(15, 10);
    netz().verfolge_kante(10, 10, RICHTUNG_OST);
    f(15, 10).setze(feld_bits::ende, 1);
    EXPECT_EQ(netz().trenne_kante(12, 10, RICHTUNG_OST), 0);
    EXPECT_EQ(k(15, 10).nachbar[3], 1);
}

TEST_F(Graph, SackgasseLeertDenAnschluss) {
    kreuzung(10, 10);
    strasse_ow(11, 13, 10);
    weg(13, 10, WEGTYP_BUNDESSTRASSE, 2, 8);  // the way ends here
    netz().erzeuge_knoten(10, 10);
    netz().erzeuge_knoten(40, 40);
    netz().verbinde_knoten(1, 1, 2, 0, 9, 1);
    netz().verfolge_kante(10, 10, RICHTUNG_OST);
    EXPECT_EQ(k(10, 10).nachbar[1], 0);
    EXPECT_EQ(k(10, 10).kantenlaenge[1], 0);
    // Its reservation and back-port stay as they were.
    EXPECT_EQ(k(10, 10).anschluss_belegt[1], 1);
    EXPECT_EQ(k(10, 10).gegenanschluss[1], 0);
    EXPECT_EQ(id(13, 10), 0);
}

TEST_F(Graph, GabelungOhneKnotenbitEndetDieKante) {
    kreuzung(10, 10);
    strasse_ow(11, 11, 10);
    weg(12, 10, WEGTYP_BUNDESSTRASSE, 3, 14);  // a T without its node bit
    strasse_ow(13, 14, 10);
    netz().verfolge_kante(10, 10, RICHTUNG_OST);
    ASSERT_NE(id(12, 10), 0);
    erwarte_verbunden(10, 10, 1, 12, 10, 3, 2);
}

TEST_F(Graph, KanteAmKartenrandBleibtUnverbunden) {
    kreuzung(252, 5);
    strasse_ow(253, 255, 5);  // the last cell points off the map
    netz().verfolge_kante(252, 5, RICHTUNG_OST);
    EXPECT_EQ(netz().knotenzahl(), 1);
    EXPECT_EQ(k(252, 5).nachbar[1], 0);
    EXPECT_EQ(netz().aktualisiere_naechsten_knoten(253, 5, RICHTUNG_OST), 0);
    EXPECT_EQ(netz().trenne_kante(253, 5, RICHTUNG_OST), 0);
}

TEST_F(Graph, SchieneMitWagenIstBelegt) {
    auto gleis = [this](int32_t x, int32_t teil, int32_t r) { weg(x, 10, WEGTYP_SCHIENE, teil, 0, r); };
    gleis(10, 11, 15);
    f(10, 10).setze(feld_bits::knoten, 1);
    for (int32_t x = 11; x <= 13; ++x) gleis(x, 2, 10);
    gleis(14, 11, 15);
    f(14, 10).setze(feld_bits::knoten, 1);
    f(12, 10).setze(feld_bits::belegt, 3);
    netz().verfolge_kante(10, 10, RICHTUNG_OST);
    erwarte_verbunden(10, 10, 1, 14, 10, 3, 4, 1);
}

TEST_F(Graph, BahnuebergangTrenntStrasseUndSchiene) {
    // Piece 16: the road runs north-south, the rail east-west.
    weg(12, 10, WEGTYP_STADTSTRASSE, 16, 5, 10);
    f(12, 10).setze(feld_bits::knoten, 1);
    weg(12, 9, WEGTYP_STADTSTRASSE, 1, 5);
    weg(12, 8, WEGTYP_STADTSTRASSE, 1, 5);
    kreuzung(12, 7);
    weg(13, 10, WEGTYP_SCHIENE, 2, 0, 10);
    weg(14, 10, WEGTYP_SCHIENE, 11, 0, 15);
    f(14, 10).setze(feld_bits::knoten, 1);
    netz().verfolge_kante(12, 10, RICHTUNG_NORD);
    erwarte_verbunden(12, 10, 0, 12, 7, 2, 3);
    EXPECT_EQ(k(12, 10).nachbar[1], 0);
    netz().verfolge_kante(12, 10, RICHTUNG_OST);
    erwarte_verbunden(12, 10, 1, 14, 10, 3, 2);
    EXPECT_EQ(netz().knotenzahl(), 3);
}

TEST_F(Graph, TunnelWirdDurchlaufen) {
    kreuzung(10, 20);
    strasse_ow(11, 11, 20);
    // Portals at 12 (tunnel runs east) and 16 (runs west), tunnel between.
    weg(12, 20, WEGTYP_BUNDESSTRASSE, 13, 10);
    f(12, 20).setze(feld_bits::tportal, 1);
    f(12, 20).setze(feld_bits::teile_diff, 2);
    weg(16, 20, WEGTYP_BUNDESSTRASSE, 14, 10);
    f(16, 20).setze(feld_bits::tportal, 1);
    f(16, 20).setze(feld_bits::teile_diff, 4);
    for (int32_t x = 12; x <= 16; ++x) f(x, 20).setze(feld_bits::tunnel, 1);
    // A road crossing above the tunnel, with its own node bit.
    weg(14, 20, WEGTYP_BUNDESSTRASSE, 1, 5);
    f(14, 20).setze(feld_bits::knoten, 1);
    strasse_ow(17, 17, 20);
    kreuzung(18, 20);
    netz().verfolge_kante(10, 20, RICHTUNG_OST);
    erwarte_verbunden(10, 20, 1, 18, 20, 3, 8);
    EXPECT_EQ(id(14, 20), 0);
}

TEST_F(Graph, BrueckeWirdUeberquert) {
    kreuzung(30, 10);
    strasse_ow(31, 31, 10);
    strasse_ow(34, 35, 10);
    // Flat ramps at 31 (bridge runs east) and 34 (runs west), span between.
    const uint16_t wegtyp = WEGTYP_BUNDESSTRASSE << 4;
    for (int32_t x = 31; x <= 34; ++x) f(x, 10).setze(feld_bits::bruecke, 1);
    f(31, 10).setze_belegung(static_cast<uint16_t>(5 | wegtyp));
    f(34, 10).setze_belegung(static_cast<uint16_t>(6 | wegtyp));
    f(32, 10).setze_belegung(static_cast<uint16_t>(11 | wegtyp));
    f(33, 10).setze_belegung(static_cast<uint16_t>(11 | wegtyp));
    f(31, 10).setze(feld_bits::brueckenende, 1);
    f(34, 10).setze(feld_bits::brueckenende, 1);
    // A road junction under the bridge.
    weg(32, 10, WEGTYP_BUNDESSTRASSE, 1, 5);
    f(32, 10).setze(feld_bits::knoten, 1);
    kreuzung(36, 10);
    netz().verfolge_kante(30, 10, RICHTUNG_OST);
    erwarte_verbunden(30, 10, 1, 36, 10, 3, 6);
    EXPECT_EQ(id(32, 10), 0);
}

TEST_F(Graph, RingOhneKnotenKommtZurueck) {
    weg(20, 20, WEGTYP_BUNDESSTRASSE, 9, 6);
    weg(21, 20, WEGTYP_BUNDESSTRASSE, 2, 10);
    weg(22, 20, WEGTYP_BUNDESSTRASSE, 8, 12);
    weg(22, 21, WEGTYP_BUNDESSTRASSE, 1, 5);
    weg(22, 22, WEGTYP_BUNDESSTRASSE, 10, 9);
    weg(21, 22, WEGTYP_BUNDESSTRASSE, 2, 10);
    weg(20, 22, WEGTYP_BUNDESSTRASSE, 7, 3);
    weg(20, 21, WEGTYP_BUNDESSTRASSE, 1, 5);
    EXPECT_EQ(netz().aktualisiere_naechsten_knoten(21, 20, RICHTUNG_OST), 0);
    EXPECT_EQ(netz().trenne_kante(21, 20, RICHTUNG_OST), 0);
    EXPECT_EQ(netz().knotenzahl(), 0);
}

TEST_F(Graph, EinbahnKreisLaeuftNichtEwig) {
    // Broken exits that lead round a square of four cells for ever, entered
    // from a way outside it: the walks give up after their step limit.
    weg(9, 10, WEGTYP_BUNDESSTRASSE, 2, 2);
    weg(10, 10, WEGTYP_BUNDESSTRASSE, 2, 2);
    weg(11, 10, WEGTYP_BUNDESSTRASSE, 8, 4);
    weg(11, 11, WEGTYP_BUNDESSTRASSE, 10, 8);
    weg(10, 11, WEGTYP_BUNDESSTRASSE, 7, 1);
    EXPECT_EQ(netz().trenne_kante(9, 10, RICHTUNG_OST), 0);
    EXPECT_EQ(netz().aktualisiere_naechsten_knoten(9, 10, RICHTUNG_OST), 0);
    EXPECT_EQ(netz().knotenzahl(), 0);
}

TEST_F(Graph, AktualisierenVerfolgtDenFernenKnotenNeu) {
    kreuzung(10, 10);
    strasse_ow(11, 14, 10);
    kreuzung(15, 10);
    strasse_ow(16, 17, 10);
    kreuzung(18, 10);
    netz().verfolge_kante(10, 10, RICHTUNG_OST);
    // New way east of the far crossing: re-tracing it links the third node.
    EXPECT_EQ(netz().aktualisiere_naechsten_knoten(12, 10, RICHTUNG_OST), 1);
    erwarte_verbunden(15, 10, 1, 18, 10, 3, 3);
    erwarte_verbunden(10, 10, 1, 15, 10, 3, 5);
}

}  // namespace
