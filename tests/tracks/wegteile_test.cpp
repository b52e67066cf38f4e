// Way pieces from slopes, bridge ends and neighbours, and the exits, node
// and dead-end flags worked out from the four neighbours.
#include "landscape/landschaft_fixture.h"
#include "tracks/wege_netz.h"

namespace {

class Wegteile : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
    }
    WEGE_NETZ& netz() { return *wege_netz; }
    // A bridge end: bridge piece and bridge way kind in the cell's word.
    void brueckenende(int32_t x, int32_t y, int32_t teil, int32_t art) {
        f(x, y).setze(feld_bits::bruecke, 1);
        f(x, y).setze(feld_bits::brueckenende, 1);
        f(x, y).setze_belegung(static_cast<uint16_t>(teil | (art << 4)));
    }
    void portal(int32_t x, int32_t y, int32_t richtung) {
        f(x, y).setze(feld_bits::tportal, 1);
        f(x, y).setze(feld_bits::teile_diff, static_cast<uint32_t>(richtung));
    }
    uint32_t richtung(int32_t x, int32_t y) { return f(x, y).lies(feld_bits::richtung); }
    uint32_t gleisr(int32_t x, int32_t y) { return f(x, y).lies(feld_bits::gleisr); }
    uint32_t knoten(int32_t x, int32_t y) { return f(x, y).lies(feld_bits::knoten); }
    uint32_t ende(int32_t x, int32_t y) { return f(x, y).lies(feld_bits::ende); }
};

TEST_F(Wegteile, StrassenteilJeNachbarmaske) {
    // The piece for each mask of road neighbours N 1, E 2, S 4, W 8.
    const int32_t erwartet[16] = {0, 0, 1, 6, 0, 0, 8, 3, 1, 9, 1, 5, 7, 4, 2, 10};
    for (int32_t maske = 0; maske < 16; ++maske) {
        leere_welt();
        weg(50, 50, 2, 1);
        // Neighbours of any road kind and any piece count.
        if (maske & 1) weg(50, 49, 1, 2);
        if (maske & 2) weg(51, 50, 3, 1);
        if (maske & 4) weg(50, 51, 2, 17);
        if (maske & 8) weg(49, 50, 2, 5);
        EXPECT_EQ(netz().berechne_strassenteil(50, 50), erwartet[maske]) << maske;
    }
    // A way kind without a piece, a rail, or the map edge are no road.
    weg(0, 0, 2, 1);
    weg(1, 0, 2, 0);
    weg(0, 1, 4, 1);
    EXPECT_EQ(netz().berechne_strassenteil(0, 0), 0);
}

TEST_F(Wegteile, HangPortalUndBrueckenende) {
    struct Fall {
        int32_t form;
        int32_t tportal;
        int32_t brueckenteil;
        int32_t teil;
    };
    const Fall faelle[] = {
        {1, 0, 0, 11}, {2, 0, 0, 13}, {3, 0, 0, 14}, {4, 0, 0, 12}, {1, 1, 0, 0}, {2, 1, 0, 1},
        {3, 1, 0, 0},  {4, 1, 0, 1},  {0, 0, 1, 11}, {0, 0, 2, 14}, {3, 0, 3, 0}, {0, 0, 4, 0},
        {0, 0, 5, 13}, {0, 0, 6, 12}, {0, 0, 7, 1},  {0, 0, 8, 1},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        weg(20, 20, 4, 1);
        // Neighbours that would make a crossing on flat land do not matter.
        weg(20, 19, 4, 1);
        weg(21, 20, 4, 1);
        f(20, 20).setze(feld_bits::teile_diff, static_cast<uint32_t>(c.form));
        f(20, 20).setze(feld_bits::tportal, static_cast<uint32_t>(c.tportal));
        if (c.brueckenteil) brueckenende(20, 20, c.brueckenteil, 4);
        EXPECT_EQ(netz().berechne_strassenteil(20, 20), c.teil) << c.form << " " << c.tportal << " " << c.brueckenteil;
        EXPECT_EQ(netz().berechne_schienenteil(20, 20), c.teil) << c.form << " " << c.tportal << " " << c.brueckenteil;
    }
}

TEST_F(Wegteile, SchienenteilZaehltNurPassendeNachbarn) {
    struct Fall {
        int32_t eigen;
        int32_t ntyp;
        int32_t nteil;
        int32_t portal;
        int32_t teil;
    };
    // The neighbour lies north of (30, 30); a counted one gives piece 0
    // only with a second neighbour, so an east rail of the own kind is there.
    const Fall faelle[] = {
        {5, 5, 1, 0, 6},   // same kind: north + east curve
        {5, 4, 1, 0, 1},   // another rail kind: only east
        {5, 2, 17, 0, 1},  // monorail never meets a level crossing
        {4, 2, 17, 0, 6},  // crossing whose rail runs north-south: counted
        {4, 2, 16, 0, 1},  // crossing whose rail runs east-west: not
        {4, 4, 1, 1, 6},   // portal whose tunnel faces north, open to us
        {4, 4, 1, 3, 1},   // portal turned away
    };
    for (const Fall& c : faelle) {
        leere_welt();
        weg(30, 30, c.eigen, 1);
        weg(31, 30, c.eigen, 2);
        weg(30, 29, c.ntyp, c.nteil);
        if (c.portal) portal(30, 29, c.portal);
        EXPECT_EQ(netz().berechne_schienenteil(30, 30), c.teil) << c.eigen << " " << c.ntyp << " " << c.nteil;
    }
}

TEST_F(Wegteile, TeileVerbunden) {
    struct Fall {
        int32_t d, a, b, ergebnis;
    };
    const Fall faelle[] = {
        {2, 1, 1, 1}, {1, 1, 1, 0}, {4, 0, 16, 0}, {3, 10, 10, 0}, {1, 0, 0, 1},
        {8, 2, 8, 1}, {4, 6, 0, 0}, {4, 7, 14, 1}, {2, -1, 1, 0},  {2, 1, 17, 0},
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(netz().pruefe_wegteile_verbunden(c.d, c.a, c.b), c.ergebnis) << c.d << " " << c.a << " " << c.b;
}

TEST_F(Wegteile, TerminalartJeZelle) {
    baue(2, 10, 10, 1, 1, 10, 10);    // truck terminal
    baue_bahnterminal(6, 20, 20, 1);  // head row y 21, platform row y 20
    baue(21, 30, 30, 2, 2, 30, 30);   // a shop
    stadtfeld(40, 40, 1, 5);
    EXPECT_EQ(netz().hole_terminalart(10, 10), 1);
    EXPECT_EQ(netz().hole_terminalart(20, 21), 5);
    EXPECT_EQ(netz().hole_terminalart(20, 20), 4);
    EXPECT_EQ(netz().hole_terminalart(30, 30), 0);
    EXPECT_EQ(netz().hole_terminalart(40, 40), 0);
    EXPECT_EQ(netz().hole_terminalart(50, 50), 0);
}

TEST_F(Wegteile, WegteilNeuWaehlen) {
    weg(10, 10, 2, 1);
    weg(11, 10, 2, 2);
    weg(10, 11, 2, 1);
    f(10, 10).setze(feld_bits::feldchange, 0);
    wege_netz->setze_wegteil_strasse(10, 10);
    EXPECT_EQ(f(10, 10).lies(feld_bits::wegteil), 9u);  // curve east-south
    EXPECT_EQ(f(10, 10).lies(feld_bits::feldchange), 1u);
    f(10, 10).setze(feld_bits::feldchange, 0);
    wege_netz->setze_wegteil_strasse(10, 10);
    EXPECT_EQ(f(10, 10).lies(feld_bits::feldchange), 0u);
    // A road kind without a piece, and rails, are left to their own rule.
    weg(20, 20, 2, 0);
    wege_netz->setze_wegteil_strasse(20, 20);
    EXPECT_EQ(f(20, 20).lies(feld_bits::wegteil), 0u);
    weg(30, 30, 4, 0);
    weg(31, 30, 4, 2);
    wege_netz->setze_wegteil_strasse(30, 30);
    EXPECT_EQ(f(30, 30).lies(feld_bits::wegteil), 0u);
    wege_netz->setze_wegteil_schiene(30, 30);
    EXPECT_EQ(f(30, 30).lies(feld_bits::wegteil), 2u);
    wege_netz->setze_wegteil_schiene(-1, 30);  // outside: nothing
}

TEST_F(Wegteile, StrassenausgaengeKnotenUndEnde) {
    // A crossing with four facing roads: all exits, a node.
    weg(50, 50, 2, 11);
    weg(50, 49, 2, 1);
    weg(51, 50, 2, 2);
    weg(50, 51, 2, 1);
    weg(49, 50, 3, 2);
    wege_netz->aktualisiere_verbindungen(50, 50);
    EXPECT_EQ(richtung(50, 50), 15u);
    EXPECT_EQ(knoten(50, 50), 1u);
    EXPECT_EQ(ende(50, 50), 0u);
    // A straight whose only joined neighbour lies north is a dead end; an
    // east neighbour whose piece does not face it is no exit.
    weg(60, 60, 2, 1);
    weg(60, 59, 2, 1);
    weg(61, 60, 2, 1);
    wege_netz->aktualisiere_verbindungen(60, 60);
    EXPECT_EQ(richtung(60, 60), 1u);
    EXPECT_EQ(ende(60, 60), 1u);
    EXPECT_EQ(knoten(60, 60), 0u);
    // A node id alone makes a node.
    f(60, 60).setze_knotennummer(7);
    wege_netz->aktualisiere_verbindungen(60, 60);
    EXPECT_EQ(knoten(60, 60), 1u);
}

TEST_F(Wegteile, StrasseAmLkwTerminal) {
    struct Fall {
        int32_t terminal_typ;
        uint32_t richtung;
    };
    // The terminal stands north of the road; only the one whose exit
    // points south faces it.
    const Fall faelle[] = {{2, 5}, {0, 4}, {1, 4}, {3, 4}};
    for (const Fall& c : faelle) {
        leere_welt();
        baue(c.terminal_typ, 70, 69, 1, 1, 70, 69);
        weg(70, 69, 2, 1);
        weg(70, 70, 2, 1);
        weg(70, 71, 2, 1);
        wege_netz->aktualisiere_verbindungen(70, 70);
        EXPECT_EQ(richtung(70, 70), c.richtung) << c.terminal_typ;
        // The terminal cell has its own single exit whatever lies around.
        wege_netz->aktualisiere_verbindungen(70, 69);
        EXPECT_EQ(richtung(70, 69), 1u << c.terminal_typ) << c.terminal_typ;
        EXPECT_EQ(ende(70, 69), 1u);
    }
}

TEST_F(Wegteile, GleiseNurGleicherFirma) {
    weg(10, 10, 4, 2);
    weg(11, 10, 4, 2);
    weg(9, 10, 4, 2);
    f(9, 10).setze(feld_bits::spieler, 1);
    wege_netz->aktualisiere_verbindungen(10, 10);
    EXPECT_EQ(gleisr(10, 10), 2u);
    // Rail cells never carry the dead-end flag.
    EXPECT_EQ(ende(10, 10), 0u);
    EXPECT_EQ(richtung(10, 10), 0u);
}

TEST_F(Wegteile, GleisAmBahnuebergang) {
    struct Fall {
        int32_t kreuzung_teil;
        int32_t firma;
        int32_t art;
        uint32_t gleisr;
    };
    const Fall faelle[] = {
        {17, 0, 4, 1},  // rail of the crossing runs north-south: joined
        {16, 0, 4, 0},  // rail of the crossing runs east-west: not
        {17, 2, 4, 0},  // another company's crossing
        {17, 0, 5, 0},  // monorail never joins a level crossing
    };
    for (const Fall& c : faelle) {
        leere_welt();
        weg(40, 39, 2, c.kreuzung_teil);
        f(40, 39).setze(feld_bits::spieler, static_cast<uint32_t>(c.firma));
        weg(40, 40, c.art, 1);
        wege_netz->aktualisiere_verbindungen(40, 40);
        EXPECT_EQ(gleisr(40, 40), c.gleisr) << c.kreuzung_teil << " " << c.firma << " " << c.art;
    }
    // The crossing itself: road exits north-south, rail exits east-west.
    leere_welt();
    weg(50, 50, 2, 16);
    weg(50, 49, 2, 1);
    weg(50, 51, 2, 1);
    weg(49, 50, 4, 2);
    weg(51, 50, 4, 2);
    wege_netz->aktualisiere_verbindungen(50, 50);
    EXPECT_EQ(richtung(50, 50), 5u);
    EXPECT_EQ(gleisr(50, 50), 10u);
    EXPECT_EQ(ende(50, 50), 0u);
}

TEST_F(Wegteile, PortalUndBrueckenende) {
    // A portal with its tunnel to the north: north always, south when the
    // road below joins.
    portal(80, 80, 1);
    weg(80, 80, 2, 1);
    wege_netz->aktualisiere_verbindungen(80, 80);
    EXPECT_EQ(richtung(80, 80), 1u);
    EXPECT_EQ(ende(80, 80), 1u);
    weg(80, 81, 2, 1);
    f(80, 80).setze(feld_bits::knoten, 1);
    wege_netz->aktualisiere_verbindungen(80, 80);
    EXPECT_EQ(richtung(80, 80), 5u);
    EXPECT_EQ(knoten(80, 80), 1u);  // a portal keeps its node flag
    // A bridge end of direction 6 has the west exit, and east when joined.
    brueckenende(90, 90, 6, 2);
    weg(90, 90, 2, 13);
    wege_netz->aktualisiere_verbindungen(90, 90);
    EXPECT_EQ(richtung(90, 90), 8u);
    weg(91, 90, 2, 2);
    wege_netz->aktualisiere_verbindungen(90, 90);
    EXPECT_EQ(richtung(90, 90), 10u);
    // The same for rail.
    brueckenende(100, 100, 6, 4);
    weg(100, 100, 4, 13);
    weg(101, 100, 4, 2);
    wege_netz->aktualisiere_verbindungen(100, 100);
    EXPECT_EQ(gleisr(100, 100), 10u);
    // A road beside a bridge end sees the bridge's way kind.
    weg(89, 90, 2, 2);
    wege_netz->aktualisiere_verbindungen(89, 90);
    EXPECT_EQ(richtung(89, 90), 2u);
    // Outside the map and on a cell without way nothing happens.
    wege_netz->aktualisiere_verbindungen(256, 0);
    wege_netz->aktualisiere_verbindungen(5, 5);
    EXPECT_EQ(richtung(5, 5), 0u);
}

}  // namespace
