// Demolition: way cells, platform rows, tunnels and bridges; what each
// refunds nothing of and charges, the statistics, the graph afterwards,
// and the walks that must stop on damaged cells.
#include "bau_fixture.h"

namespace {

class Abriss : public BauFixture {
protected:
    // No node of the table names this id any more.
    bool niemand_nennt(int32_t id) {
        // Scans the whole table, skipping empty slots, and looks at all four ports of each node.
        // Ask only for a real id: 0 marks an open port, so it would be found on almost any
        // network.
        for (int32_t i = 1; i <= KNOTEN_MAX; ++i) {
            const NETZ_KNOTEN* k = netz().hole_knoten(i);
            if (k == nullptr) continue;
            for (int32_t p = 0; p < 4; ++p)
                if (k->nachbar[p] == id) return false;
        }
        return true;
    }
};

TEST_F(Abriss, WegfeldZwischenZweiKnoten) {
    // One road down x 10 and two across it, at y 8 and y 12, give two junctions with plain way
    // cells between them.
    strasse(WEGTYP_ASPHALTSTRASSE, 10, 5, 10, 15);
    strasse(WEGTYP_ASPHALTSTRASSE, 5, 8, 15, 8);
    strasse(WEGTYP_ASPHALTSTRASSE, 5, 12, 15, 12);
    const int32_t oben = f(10, 8).knotennummer(), unten = f(10, 12).knotennummer();
    ASSERT_NE(oben, 0);
    ASSERT_NE(unten, 0);
    // Port 2 of a node leads south and port 0 north, so the same link is seen from the other side
    // as port 0 of the lower node.
    ASSERT_EQ(netz().hole_knoten(oben)->nachbar[2], unten);
    const int64_t vorher = bezahlt();
    const int32_t strecke_vorher = strecke(), wert_vorher = firmenwert();

    // The cell lies between the junctions, so both nodes survive and only the link between them
    // goes. An open port reads 0.
    netz().reisse_ab_wegteil(10, 10, 0);
    EXPECT_EQ(bezahlt() - vorher, 220);
    EXPECT_EQ(strecke_vorher - strecke(), 1);
    EXPECT_EQ(wert_vorher - firmenwert(), 220);
    EXPECT_EQ(statistik_daten.abriss_kosten[0][1], 220);
    EXPECT_EQ(typ(10, 10), 0);
    EXPECT_EQ(netz().hole_knoten(oben)->nachbar[2], 0);
    EXPECT_EQ(netz().hole_knoten(unten)->nachbar[0], 0);
    // The cells on either side must also lose the direction bit that points into the gap, or the
    // road would still lead there.
    EXPECT_EQ(f(10, 9).lies(feld_bits::richtung) & RICHTUNG_SUED, 0u);
    EXPECT_EQ(f(10, 11).lies(feld_bits::richtung) & RICHTUNG_NORD, 0u);

    // The junction itself: its node goes, and no port names it any more.
    netz().reisse_ab_wegteil(10, 8, 0);
    EXPECT_EQ(netz().hole_knoten(oben), nullptr);
    EXPECT_TRUE(niemand_nennt(oben));
    EXPECT_EQ(f(10, 8).knotennummer(), 0);
}

TEST_F(Abriss, PreisUndStreckeJeWegart) {
    struct Fall {
        int32_t wegtyp;
        bool editor;
        int32_t preis;
        int32_t strecke_weniger;
    };
    // Editor mode waives the price for the first two way types, but the asphalt road still costs
    // 220 there. The city street never counts towards the network length, in neither mode.
    const Fall faelle[] = {
        {WEGTYP_STADTSTRASSE, false, 440, 0},  {WEGTYP_STADTSTRASSE, true, 0, 0},
        {WEGTYP_BUNDESSTRASSE, false, 440, 1}, {WEGTYP_BUNDESSTRASSE, true, 0, 1},
        {WEGTYP_ASPHALTSTRASSE, true, 220, 1}, {WEGTYP_SCHIENE, false, 290, 1},
        {WEGTYP_MONORAIL, false, 360, 1},      {WEGTYP_SUPRALEITER, false, 420, 1},
    };
    int32_t x = 10;
    for (const Fall& c : faelle) {
        d().spielmodus = c.editor ? MODUS_EDITOR : MODUS_FREIES_SPIEL;
        // The cell is set by hand instead of built, so that no building cost or length mixes with
        // the figures measured below.
        f(x, 10).setze(feld_bits::wegtyp, static_cast<uint32_t>(c.wegtyp));
        f(x, 10).setze(feld_bits::wegteil, 1);
        // Starting at 5 leaves room to see a drop of one, and the yearly figure has to fall
        // together with the monthly one.
        statistik_daten.laenge_streckennetz_monate[0][12] = 5;
        statistik_daten.laenge_streckennetz_jahre[0][12] = 5;
        const int64_t vorher = bezahlt();
        netz().reisse_ab_wegteil(x, 10, 0);
        EXPECT_EQ(bezahlt() - vorher, c.preis) << c.wegtyp << " " << c.editor;
        EXPECT_EQ(5 - strecke(), c.strecke_weniger) << c.wegtyp;
        EXPECT_EQ(5 - statistik_daten.laenge_streckennetz_jahre[0][12], c.strecke_weniger) << c.wegtyp;
        // Steps of two leave a blank cell between the cases, so none is a neighbour of the next.
        x += 2;
    }
    // The network length never falls below 0.
    statistik_daten.laenge_streckennetz_monate[0][12] = 0;
    f(50, 50).setze(feld_bits::wegtyp, WEGTYP_SCHIENE);
    f(50, 50).setze(feld_bits::wegteil, 1);
    // A rail cell would take one off, but the length is already 0 and has to stay there.
    netz().reisse_ab_wegteil(50, 50, 0);
    EXPECT_EQ(strecke(), 0);
}

TEST_F(Abriss, BahnsteigreiheMonorail) {
    baue(6, 30, 30, 4, 2, 30, 30);
    f(30, 31).setze(feld_bits::wegtyp, WEGTYP_MONORAIL);
    f(30, 31).setze(feld_bits::wegteil, 2);
    netz().baue_bahnsteiggleis(30, 31, 0);
    const int64_t vorher = bezahlt();
    // Called on a cell in the middle of the row, so the removal has to reach both ways: x 30 and
    // 31 on one side, 33 on the other. Four cells at 360 make 1440.
    netz().reisse_ab_bahnsteiggleis(32, 31, 0);
    EXPECT_EQ(bezahlt() - vorher, 4 * 360);
    for (int32_t x = 30; x <= 33; ++x) EXPECT_EQ(typ(x, 31), 0) << x;
}

TEST_F(Abriss, TunnelSechsZellen) {
    // Shapes the column from y 20 to y 15 so that a tunnel started at its southern end comes out
    // at the northern one, six cells in all.
    form(20, 20, 1, 5);
    for (int32_t y = 16; y <= 19; ++y) form(20, y, 0, 6);
    form(20, 15, 3, 4);
    netz().gewaehlter_wegtyp = WEGTYP_SCHIENE;
    spiel_feld->werkzeug = WERKZEUG_SCHIENE;
    netz().baue_tunnel(20, 20);
    ASSERT_EQ(f(20, 15).lies(feld_bits::tportal), 1u);
    ASSERT_EQ(strecke(), 5);

    // A train inside: nothing happens at all.
    const int64_t vorher = bezahlt();
    // The flag sits on an inner cell while the call names a portal, so the whole tunnel must be
    // checked before the first cell is changed.
    f(20, 17).setze(feld_bits::tunnel_belegt, 1);
    netz().reisse_ab_tunnel(20, 20);
    EXPECT_EQ(bezahlt(), vorher);
    EXPECT_EQ(f(20, 20).lies(feld_bits::tportal), 1u);
    f(20, 17).setze(feld_bits::tunnel_belegt, 0);

    const int32_t wert_vorher = firmenwert();
    // This time from the far portal, since either end must do. The price is 6 * 290 = 1740, and
    // the company value drops by eight times that, 13920.
    netz().reisse_ab_tunnel(20, 15);
    EXPECT_EQ(bezahlt() - vorher, 1740);
    EXPECT_EQ(wert_vorher - firmenwert(), 13920);
    EXPECT_EQ(strecke(), 0);
    for (int32_t y = 15; y <= 20; ++y) {
        EXPECT_EQ(f(20, y).lies(feld_bits::tunnel), 0u) << y;
        EXPECT_EQ(f(20, y).lies(feld_bits::tunnel_hoehe), 0u) << y;
    }
    for (int32_t y : {15, 20}) {
        EXPECT_EQ(f(20, y).lies(feld_bits::tportal), 0u);
        EXPECT_EQ(typ(20, y), 0);
        EXPECT_EQ(f(20, y).lies(feld_bits::gleisr), 0u);
    }
}

TEST_F(Abriss, BrueckeVierZellenStrasseDarunterBleibt) {
    // Five cells of road at y 18, which the bridge from y 16 to y 19 will cross at (40, 18).
    strasse(WEGTYP_ASPHALTSTRASSE, 38, 18, 42, 18);
    // Taken before the bridge is built, so the comparison at the end covers both building and
    // demolition.
    const uint32_t richtung_unten = f(40, 18).lies(feld_bits::richtung);
    netz().gewaehlter_wegtyp = WEGTYP_SUPRALEITER;
    ASSERT_EQ(netz().baue_bruecke(40, 16, 40, 19, 0), 1);
    ASSERT_EQ(strecke(), 5 + 4);
    const int64_t vorher = bezahlt();
    const int32_t wert_vorher = firmenwert();

    netz().reisse_ab_bruecke(40, 19);
    // Four cells at 420 make 1680; the company value falls by four times that, 6720.
    EXPECT_EQ(bezahlt() - vorher, 1680);
    EXPECT_EQ(wert_vorher - firmenwert(), 6720);
    // Exactly the cells the build counted come off the network length.
    EXPECT_EQ(strecke(), 5);
    for (int32_t y = 16; y <= 19; ++y) {
        EXPECT_EQ(f(40, y).lies(feld_bits::bruecke), 0u) << y;
        EXPECT_EQ(brueckenteil(f(40, y)), 0) << y;
    }
    EXPECT_EQ(typ(40, 16), 0);
    EXPECT_EQ(f(40, 19).lies(feld_bits::brueckenende), 0u);
    // The cell under the bridge keeps its way part, type and directions, as only the bridge's own
    // data may be cleared.
    EXPECT_EQ(teil(40, 18), 1);
    EXPECT_EQ(typ(40, 18), WEGTYP_ASPHALTSTRASSE);
    EXPECT_EQ(f(40, 18).lies(feld_bits::richtung), richtung_unten);
}

TEST_F(Abriss, BeschaedigteBauwerkeEndenAmKartenrand) {
    // A lone portal facing north near the top edge, and a lone bridge end
    // whose bridge runs north: no far end before the edge, so nothing is
    // removed and nothing charged.
    f(20, 2).setze(feld_bits::tportal, 1);
    // Set by hand, because a single end without its partner is the damaged state under test.
    f(20, 2).setze(feld_bits::tunnel, 1);
    form(20, 2, 1, 5);
    f(20, 2).setze(feld_bits::wegtyp, WEGTYP_SCHIENE);
    f(30, 3).setze(feld_bits::bruecke, 1);
    f(30, 3).setze(feld_bits::brueckenende, 1);
    // Packs a 1 into the low four bits and the way type into the bits above them.
    f(30, 3).setze_belegung(1 | (WEGTYP_SCHIENE << 4));
    f(30, 3).setze(feld_bits::wegtyp, WEGTYP_SCHIENE);
    // Only y 1 and y 0 lie ahead of this portal, so the search has to end at the edge instead of
    // reading outside the map.
    netz().reisse_ab_tunnel(20, 2);
    netz().reisse_ab_bruecke(30, 3);
    // Nothing was built in this test, so the total itself must be 0 and no earlier value has to be
    // subtracted.
    EXPECT_EQ(bezahlt(), 0);
    EXPECT_EQ(f(20, 2).lies(feld_bits::tportal), 1u);
    EXPECT_EQ(f(30, 3).lies(feld_bits::bruecke), 1u);
}

}  // namespace
