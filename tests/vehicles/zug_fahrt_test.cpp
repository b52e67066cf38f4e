// The train on its track: the timetable cycle between two rail terminals
// along a line, head-on meetings on single track, tunnels and bridges;
// every mark and port it takes is given back.
#include "vehicles/zug_fixture.h"

#include "tracks/netz_knoten.h"
#include "vehicles/lkw_feld.h"

#include "gemeinsam/tunnel_huegel.h"

#include <gtest/gtest.h>

namespace {

class ZugFahrt : public ZugFixture {
protected:
    // Two terminals of type 8 (platforms south of the building row) at
    // x 100 and 120, their platforms on y 101 joined by one straight line.
    void strecke() {
        bahnhof(8, 100, 100);
        bahnhof(8, 120, 100);
        gleis(100, 101, 123, 101);
    }
};

TEST_F(ZugFahrt, PendeltZwischenZweiBahnhoefen) {
    strecke();
    ZUG& z = zug(100, 101, {{100, 101}, {120, 101}});
    EXPECT_EQ(z.x, 103) << "bought on a platform, it starts at the far end";
    EXPECT_EQ(z.fahrtrichtung >> 4, RICHTUNG_OST);
    EXPECT_EQ(z.halte[0].x[0], 100);
    const int64_t kasse = d().kasse[0];
    fahre(1);
    EXPECT_EQ(z.halt, 1) << "the first frame chooses stop 1 and loads at stop 0";
    // Four platform cells make the arrival; the train then jumps to the
    // row's other end and faces home.
    ASSERT_GE(fahre_bis([&] { return z.halt == 0 && z.letzter_halt == 1; }), 0) << int(z.x);
    EXPECT_EQ(z.x, 120);
    EXPECT_EQ(z.fahrtrichtung >> 4, RICHTUNG_WEST);
    EXPECT_EQ(z.umgesetzt, 1);
    // 24 cells entered (the line and the far platform) at the model's cost per cell.
    const int32_t je_feld = d().fahrzeug_typen[10].fahrtkosten;
    EXPECT_EQ(d().kasse[0], kasse - 20 * je_feld);
    ASSERT_GE(fahre_bis([&] { return z.halt == 1 && z.letzter_halt == 0; }), 0) << int(z.x);
    EXPECT_EQ(z.x, 103);
    EXPECT_EQ(z.kosten_letzte_runde, 40 * je_feld);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(ZugFahrt, AnfahrenNachSchrittenUndBergauf) {
    strecke();
    ZUG& z = zug(100, 101, {{100, 101}, {120, 101}});
    z.tempo_modell = 16;
    z.tempo_aktuell = 1;
    z.anfahrzaehler = 0;
    struct Fall {
        int32_t ab_schritt, schritte;
    };
    const Fall faelle[] = {{1, 1}, {7, 1}, {8, 2}, {23, 2}, {24, 4}, {47, 4}, {48, 8}, {79, 8}, {80, 16}, {200, 16}};
    int32_t n = 0;
    for (const Fall& f : faelle) {
        while (n < f.ab_schritt) {
            z.berechne_tempo();
            ++n;
        }
        EXPECT_EQ(z.schritte, f.schritte) << "sub-cell step " << f.ab_schritt;
    }
    // On a ramp piece uphill the locomotive pulls at its second speed.
    f(z.x, z.y).setze(feld_bits::wegteil, 14);  // the ramp piece rising towards east
    z.berechne_tempo();
    EXPECT_EQ(z.schritte, d().fahrzeug_typen[10].tempo[1]);
}

TEST_F(ZugFahrt, GegenzuegeWendenBeideAufEingleisigerStrecke) {
    for (const bool mit_waggons : {false, true}) {
        SCOPED_TRACE(mit_waggons ? "with wagons" : "locomotives alone");
        leere_welt();
        netz().loesche_alle_knoten();
        strecke();
        ZUG& a = zug(100, 101, {{100, 101}, {120, 101}}, {{mit_waggons ? 5 : 255, mit_waggons ? 5 : 255}, {}});
        ZUG& b = zug(123, 101, {{120, 101}, {100, 101}});
        ASSERT_EQ(b.x, 120);
        ASSERT_EQ(b.fahrtrichtung >> 4, RICHTUNG_WEST);
        fahre(1);
        ASSERT_EQ(a.anzahl_waggons, mit_waggons ? 2 : 0);
        // Watch a's train until the reversal, keeping its place one frame before.
        int32_t lok_x = 0, letzter_x = 0;
        const int32_t n = fahre_bis([&] {
            if (a.wendezaehler == 0) {
                lok_x = a.x;
                letzter_x = a.anzahl_waggons > 0 ? a.waggons[a.anzahl_waggons - 1]->x : a.x;
            }
            return a.wendezaehler > 0 && b.wendezaehler > 0;
        });
        ASSERT_GE(n, 0) << int(a.x) << " " << int(b.x);
        EXPECT_EQ(a.fahrtrichtung >> 4, RICHTUNG_WEST);
        EXPECT_EQ(b.fahrtrichtung >> 4, RICHTUNG_OST);
        EXPECT_LT(a.x, b.x);
        if (mit_waggons) {
            // The mirror image: the locomotive where the last wagon stood, the last wagon where it stood.
            EXPECT_EQ(a.x, letzter_x);
            EXPECT_EQ(a.waggons[1]->x, lok_x);
            EXPECT_EQ(a.waggons[0]->fahrtrichtung_neu >> 4, RICHTUNG_WEST);
        } else {
            EXPECT_EQ(a.x, lok_x) << "a locomotive alone turns on its cell";
        }
        // Both drive off the way they came.
        const int32_t ax = a.x, bx = b.x;
        fahre(400);
        EXPECT_LT(a.x, ax);
        EXPECT_GT(b.x, bx);
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

// Two trains bought on one platform stand on its far end together. The one
// that goes (driving off, its last wagon passing, or sold) leaves the cell
// marked for the one that stays; the mark goes with the last of them.
TEST_F(ZugFahrt, ZweiZuegeAufEinemFeldTeilenSichDieMarke) {
    struct Fall {
        const char* was;
        int32_t produkt;  // of a's two wagons; 255 none
        bool verkauft;
    };
    const Fall faelle[] = {
        {"the locomotive drives off", 255, false},
        {"the last wagon leaves the cell", 5, false},
        {"the train is sold where it stands", 255, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        leere_welt();
        netz().loesche_alle_knoten();
        strecke();
        ZUG& b = zug(100, 101, {{100, 101}});  // one stop: it stays
        ZUG& a = zug(100, 101, {{100, 101}, {120, 101}}, {{f.produkt, f.produkt}, {}});
        ASSERT_EQ(a.x, 103);
        ASSERT_EQ(b.x, 103);
        if (f.verkauft) {
            ASSERT_TRUE(FAHRZEUG_LISTE::entferne(&a));
            delete &a;
        } else {
            ASSERT_GE(fahre_bis([&] {
                          const int32_t hinten = a.anzahl_waggons > 0 ? a.waggons[a.anzahl_waggons - 1]->x : a.x;
                          return a.x >= 108 && hinten >= 106;
                      }),
                      0);
            EXPECT_EQ(a.anzahl_waggons, f.produkt == 255 ? 0 : 2);
        }
        EXPECT_EQ(belegt(103, 101), 3) << "b still stands there";
        EXPECT_EQ(b.x, 103);
        // b leaves for the other terminal as well: the cell is free once it is past.
        b.halte[1].leere();
        b.halte[1].x[0] = 120;
        b.halte[1].y[0] = 101;
        b.anzahl_halte = 2;
        ASSERT_GE(fahre_bis([&] { return b.x >= 106; }), 0);
        EXPECT_EQ(belegt(103, 101), 0);
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

// The trains that keep a shared cell for each other are the trains the
// vehicle list holds, and no others: a train the list has let go (on its
// way out, or one of another world) keeps no cell marked for the world's
// trains, and the chain of trains is empty with the list.
TEST_F(ZugFahrt, NurDieZuegeDerListeHaltenEinFeldFuerAndere) {
    strecke();
    ZUG& b = zug(100, 101, {{100, 101}});
    ZUG& a = zug(100, 101, {{100, 101}});
    ASSERT_EQ(a.x, 103);
    ASSERT_EQ(b.x, 103);
    ASSERT_EQ(FAHRZEUG_LISTE::erster_zug(), &a) << "the newest train heads the chain";
    ASSERT_TRUE(FAHRZEUG_LISTE::entferne(&a));
    EXPECT_EQ(FAHRZEUG_LISTE::erster_zug(), &b);
    // b is sold: no train of the list stands on the cell any more.
    ASSERT_TRUE(FAHRZEUG_LISTE::entferne(&b));
    delete &b;
    EXPECT_EQ(belegt(103, 101), 0);
    EXPECT_EQ(FAHRZEUG_LISTE::erster_zug(), nullptr);
    delete &a;
    // Made again and all let go at once: nothing is left in the chain.
    zug(100, 101, {{100, 101}});
    loesche_alle_fahrzeuge();
    EXPECT_EQ(FAHRZEUG_LISTE::erster_zug(), nullptr);
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(ZugFahrt, FahrplanUnterwegsGeaendert) {
    // Three terminals on one line: A (x 100), B (x 120) and C (x 140).
    bahnhof(8, 100, 100);
    bahnhof(8, 120, 100);
    bahnhof(8, 140, 100);
    gleis(100, 101, 143, 101);
    ZUG& z = zug(100, 101, {{100, 101}, {120, 101}});
    ASSERT_GE(fahre_bis([&] { return z.x == 108; }), 0);
    // The timetable screen's OK: stop 1 is now C.
    z.halte[1].x[0] = 140;
    z.fahrplan_geaendert = 1;
    // B's platform was the old destination: the train runs on along its row,
    // holding the port it leaves the first platform cell by.
    const int32_t b0 = knoten_von(120, 101);
    ASSERT_GT(b0, 0);
    ASSERT_GE(fahre_bis([&] { return z.x == 120; }), 0) << int(z.x);
    EXPECT_EQ(z.fahrtrichtung_neu >> 4, RICHTUNG_OST);
    EXPECT_EQ(z.letzter_knoten, b0);
    EXPECT_EQ(z.knotenport, RICHTUNG_WEST);
    EXPECT_NE(netz().hole_knoten(b0)->anschluss_belegt[anschluss_von_richtung(RICHTUNG_OST)], 0);
    int32_t m = 0, p = 0;
    ASSERT_EQ(z.route.hole_vorne(m, p), 1);
    EXPECT_EQ(m, knoten_von(123, 101)) << "its destination the row's far end";
    EXPECT_EQ(p, -1);
    ASSERT_GE(fahre_bis([&] { return z.letzter_halt == 1 && z.abfahrt == 1; }), 0) << int(z.x);
    EXPECT_GE(z.x, 140) << "served at C, not at B";
    EXPECT_EQ(z.fahrplan_geaendert, 0);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(ZugFahrt, UnterwegsGeaenderterFahrplanOhneNeuenWegBehaeltDieAlteRoute) {
    // A to B along one line with a branch to the south at x 110, whose
    // junction is the first place where the train plans anew.
    struct Fall {
        const char* was;
        int32_t neu_x;  // the new stop 1 (a first platform cell)
    };
    const Fall faelle[] = {
        {"the new stop cannot be reached", 140},
        {"the new stop lies behind the train", 100},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        leere_welt();
        netz().loesche_alle_knoten();
        strecke();
        bahnhof(8, 140, 100);
        gleis(110, 101, 110, 105);
        ASSERT_GT(knoten_von(110, 101), 0);
        ZUG& z = zug(100, 101, {{100, 101}, {120, 101}});
        ASSERT_GE(fahre_bis([&] { return z.x == 106; }), 0);
        z.halte[1].x[0] = static_cast<uint8_t>(c.neu_x);
        z.fahrplan_geaendert = 1;
        // The old way on is kept: through the junction towards B without
        // a stop and without turning.
        ASSERT_GE(fahre_bis([&] { return z.x == 115 || z.wendezaehler > 0; }, 2000), 0)
            << int(z.x) << " wartezeit " << z.wartezeit;
        EXPECT_EQ(z.x, 115);
        EXPECT_EQ(z.wendezaehler, 0);
        EXPECT_EQ(z.fahrtrichtung >> 4, RICHTUNG_OST);
        EXPECT_EQ(z.fahrplan_geaendert, 1) << "the re-plan is tried again at the next junction";
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

TEST_F(ZugFahrt, WendeAmGeradeBedientenBahnsteig) {
    // Six wagons leaving A: with the locomotive two cells past the platform,
    // the last four wagons still stand on it.
    strecke();
    ZUG& z = zug(100, 101, {{100, 101}, {120, 101}}, {{5, 5, 5, 5, 5, 5}, {}});
    ASSERT_GE(fahre_bis([&] { return z.x == 105 && z.schritt == 16; }), 0);
    ASSERT_EQ(z.anzahl_waggons, 6);
    ASSERT_EQ(z.waggons[2]->x, 103);
    ASSERT_EQ(z.waggons[4]->x, 102);
    const int32_t letzter_x = z.waggons[5]->x;
    z.wende();
    // The train counts as arriving where it has just served: the locomotive
    // and each wagon of even index that stands on the platform.
    int32_t auf_bahnsteig = z.x <= 103 ? 1 : 0;
    for (int32_t i = 0; i < 6; i += 2) auf_bahnsteig += z.waggons[i]->x <= 103 ? 1 : 0;
    EXPECT_GE(auf_bahnsteig, 2);
    EXPECT_EQ(z.angekommen, auf_bahnsteig);
    EXPECT_EQ(z.halt, z.letzter_halt);
    EXPECT_EQ(z.x, letzter_x) << "the locomotive where the last wagon stood";
    EXPECT_EQ(z.fahrtrichtung >> 4, RICHTUNG_WEST);
    EXPECT_EQ(z.wendezaehler, 1);
    // Drawn headings: wagon 0's came-from side faces the locomotive, the
    // others come from the east as the train now runs west.
    ASSERT_EQ(z.waggons[0]->x, z.x + 1);
    EXPECT_EQ(z.waggons[0]->fahrtrichtung & 0xF, RICHTUNG_WEST);
    for (int32_t i = 1; i < 6; ++i) EXPECT_EQ(z.waggons[i]->fahrtrichtung & 0xF, RICHTUNG_OST) << "wagon " << i;
}

// A train that keeps coming back to the stop it has just served: up to the
// fourth time its next route is the shortest, through a port another train
// holds; from the fifth on the search keeps off the held ports where it
// stands and takes the way round.
TEST_F(ZugFahrt, AbDerFuenftenRueckkehrUmBelegteAnschluesseHerum) {
    strecke();
    // A second way from the junction at x 108 to the one at x 115, round by y 105.
    gleis(108, 101, 108, 105);
    gleis(108, 105, 115, 105);
    gleis(115, 105, 115, 101);
    ZUG& z = zug(100, 101, {{100, 101}, {120, 101}});
    ASSERT_GE(fahre_bis([&] { return z.x == 108 && z.y == 101; }), 0);
    ASSERT_EQ(z.fahrtrichtung >> 4, RICHTUNG_OST);
    NETZ_KNOTEN* kreuzung = wege_netz->hole_knoten(lkw_feld::knotennummer(108, 101));
    ASSERT_NE(kreuzung, nullptr);
    ASSERT_NE(kreuzung->nachbar[anschluss_von_richtung(RICHTUNG_SUED)], 0) << "the junction leads round as well";
    // 1 when the train turned off its heading to leave the junction by the way round.
    const auto biegt_ab = [&](int32_t umwege) {
        kreuzung->anschluss_belegt[anschluss_von_richtung(RICHTUNG_OST)] = 1;
        z.umwege = umwege;
        z.halt = 0;  // so that B is the next stop once more
        z.umgesetzt = -1;
        z.waehle_naechstes_ziel();
        EXPECT_EQ(z.halt, 1);
        EXPECT_GT(z.route.anzahl(), 0) << "a way to B is found either way";
        return z.umgesetzt == 1;
    };
    EXPECT_FALSE(biegt_ab(0));
    EXPECT_FALSE(biegt_ab(4)) << "four returns: still the shortest way";
    EXPECT_TRUE(biegt_ab(5)) << "the fifth: round the held port";
}

TEST_F(ZugFahrt, EinLkwImWegWirdAbgewartetNichtUmgedreht) {
    // A train heading east on (100, 100), blocked; a truck waiting on the
    // cell ahead, facing it, in lane 1 (its lane byte is where a train
    // keeps its blocked flag).
    ZUG& z = zug(100, 100, {});
    z.x = 100;
    z.y = 100;
    z.fahrtrichtung = (RICHTUNG_OST << 4) | RICHTUNG_WEST;
    z.route.loesche_alle();
    z.setze_blockiert(1);
    LKW& l = lkw(101, 100, {});
    l.x = 101;
    l.y = 100;
    l.fahrtrichtung = (RICHTUNG_WEST << 4) | RICHTUNG_OST;
    l.spur = 1;
    l.schritt = 15;
    f(101, 100).setze(feld_bits::belegt, 1);
    EXPECT_EQ(z.pruefe_blockade(), 0) << "only trains turn about each other";
    EXPECT_EQ(l.fahrtrichtung >> 4, RICHTUNG_WEST);
}

TEST_F(ZugFahrt, DurchTunnelUndUeberBruecke) {
    struct Fall {
        const char* was;
        void (*aufbau)(ZugFahrt&);
        int32_t kx, ky;          // the cell the train is bought on
        int32_t ax, ay, bx, by;  // the first cells of the two platforms
        int32_t sx, sy;          // a cell inside the tunnel or on the bridge
        bool tunnel;
    };
    const Fall faelle[] = {
        {"tunnel through a hill",
         [](ZugFahrt& t) {
             baue_tunnelhuegel(WERKZEUG_SCHIENE, WEGTYP_SCHIENE, 97, 96, 121);
             if (::testing::Test::HasFatalFailure()) return;
             t.bahnhof(7, 99, 116);
             t.bahnhof(7, 99, 98);
             t.gleis(100, 110, 100, 119);
             t.gleis(100, 98, 100, 107);
         },
         100, 119, 100, 116, 100, 98, 100, 108, true},
        {"bridge over flat land",
         [](ZugFahrt& t) {
             t.netz().gewaehlter_wegtyp = WEGTYP_SCHIENE;
             spiel_feld->werkzeug = WERKZEUG_SCHIENE;
             ASSERT_EQ(t.netz().baue_bruecke(104, 100, 108, 100, 0), 1);
             t.bahnhof(8, 96, 99);
             t.bahnhof(8, 110, 99);
             t.gleis(96, 100, 104, 100);
             t.gleis(108, 100, 113, 100);
         },
         96, 100, 96, 100, 110, 100, 106, 100, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        leere_welt();
        netz().loesche_alle_knoten();
        c.aufbau(*this);
        if (HasFatalFailure()) return;
        ZUG& z = zug(c.kx, c.ky, {{c.ax, c.ay}, {c.bx, c.by}}, {{5, 5}, {}});
        int32_t drin = 0, verdeckt = 0, waggon_drin = 0;
        const int32_t n = fahre_bis([&] {
            if (z.x == c.sx && z.y == c.sy) {
                ++drin;
                EXPECT_EQ(c.tunnel ? z.im_tunnel : z.auf_bruecke, 1);
                const int32_t besetzt = c.tunnel ? FAHRZEUG::pruefe_tunnel_belegt(100, 107, 100, 110)
                                                 : FAHRZEUG::pruefe_bruecke_belegt(104, 100, 108, 100);
                EXPECT_EQ(besetzt, 1);
                if (z.verdeckt == (c.tunnel ? 1 : 2)) ++verdeckt;
            }
            for (int32_t i = 0; i < z.anzahl_waggons; ++i)
                if (z.waggons[i]->x == c.sx && z.waggons[i]->y == c.sy &&
                    (c.tunnel ? z.waggons[i]->im_tunnel : z.waggons[i]->auf_bruecke) == 1)
                    ++waggon_drin;
            return z.letzter_halt == 1 && z.abfahrt == 1;
        });
        ASSERT_GE(n, 0) << int(z.x) << "," << int(z.y) << " schritt " << z.schritt;
        EXPECT_GT(drin, 0);
        EXPECT_GT(verdeckt, 0);
        EXPECT_GT(waggon_drin, 0);
        EXPECT_EQ(z.im_tunnel, 0);
        EXPECT_EQ(z.auf_bruecke, 0);
        // And back again.
        ASSERT_GE(fahre_bis([&] { return z.letzter_halt == 0 && z.abfahrt == 1; }), 0) << int(z.x) << "," << int(z.y);
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

}  // namespace
