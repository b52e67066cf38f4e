// The truck on the road: its timetable cycle between two terminals, lanes
// and junction ports with two trucks, a dead end, a bridge and a tunnel;
// every mark it takes is given back.
#include "tracks/wege_netz.h"
#include "vehicles/lkw_fixture.h"

#include "gemeinsam/tunnel_huegel.h"

#include <gtest/gtest.h>

namespace {

class LkwFahrt : public LkwFixture {
protected:
    // A road along y = 100 from x = 100 to 110, with a terminal south of each
    // end (type 0: its way out is north).
    void strecke() {
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
        ASSERT_GT(kaufe(0, 100, 101), 0);
        ASSERT_GT(kaufe(0, 110, 101), 0);
    }
    // Frames until the truck has reached the terminal (x, y) and stands loading there.
    int32_t bis_am_terminal(LKW& l, int32_t x, int32_t y) {
        return fahre_bis([&] { return l.x == x && l.y == y && l.wartezeit > 0 && l.am_halt == 0 && l.schritt == 15; });
    }
};

TEST_F(LkwFahrt, PendeltZwischenZweiTerminalsUndBuchtSeineFahrtkosten) {
    strecke();
    LKW& l = lkw(100, 101, {{100, 101}, {110, 101}});
    // Bought at a terminal of type 0: northwards, in lane 2.
    EXPECT_EQ(l.fahrtrichtung >> 4, 1);
    EXPECT_EQ(l.spur, 2);
    EXPECT_EQ(belegt(100, 101), 2);
    const int64_t kasse = d().kasse[0];
    ASSERT_GE(bis_am_terminal(l, 110, 101), 0) << int(l.x) << "," << int(l.y);
    EXPECT_EQ(l.halt, 0);
    EXPECT_EQ(l.letzter_halt, 1);
    EXPECT_EQ(belegt(100, 101), 0);
    // Twelve cells entered (the road and the far bay) at the model's cost per cell.
    const int32_t je_feld = d().fahrzeug_typen[0].fahrtkosten;
    EXPECT_EQ(d().kasse[0], kasse - 12 * je_feld);
    EXPECT_EQ(statistik_daten.fahrtkosten[0][1], 12 * je_feld);
    EXPECT_EQ(l.kosten_letzte_runde, 0);  // the round closes at stop 0
    ASSERT_GE(bis_am_terminal(l, 100, 101), 0) << int(l.x) << "," << int(l.y);
    EXPECT_EQ(l.halt, 1);
    EXPECT_EQ(l.kosten_letzte_runde, 24 * je_feld);
    EXPECT_EQ(l.kosten_runde, 0);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(LkwFahrt, GegenverkehrFaehrtAufBeidenSpuren) {
    strecke();
    LKW& a = lkw(100, 101, {{100, 101}, {110, 101}});
    LKW& b = lkw(110, 101, {{110, 101}, {100, 101}});
    bool nebeneinander = false;
    const int32_t n = fahre_bis([&] {
        if (a.x == b.x && a.y == b.y) {
            nebeneinander = true;
            EXPECT_NE(a.spur, b.spur) << int(a.x);
        }
        return a.x == 110 && a.y == 101 && b.x == 100 && b.y == 101;
    });
    ASSERT_GE(n, 0) << int(a.x) << "," << int(a.y) << " " << int(b.x) << "," << int(b.y);
    EXPECT_TRUE(nebeneinander);
    // Eastwards in lane 1, westwards in lane 2 on a road along x.
    EXPECT_EQ(d().karte[feld_index(105, 100)].lies(feld_bits::belegt), 0u);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(LkwFahrt, KreuzungReserviertDieAnschluesseUndHaeltDenZweitenZurueck) {
    // A crossing at (105, 100): west-east road and north-south road, a
    // terminal at each of the four ends.
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
    strasse(WEGTYP_ASPHALTSTRASSE, 105, 95, 105, 105);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    ASSERT_GT(kaufe(0, 110, 101), 0);
    ASSERT_GT(kaufe(2, 105, 94), 0);  // way out south
    ASSERT_GT(kaufe(0, 105, 106), 0);
    const int32_t k = knoten_von(105, 100);
    ASSERT_GT(k, 0);
    LKW& ost = lkw(100, 101, {{100, 101}, {110, 101}});
    LKW& sued = lkw(105, 94, {{105, 94}, {105, 106}});
    bool gewartet = false;
    const int32_t n = fahre_bis([&] {
        const NETZ_KNOTEN* kn = wege_netz->hole_knoten(k);
        const bool ost_drin = ost.x == 105 && ost.y == 100, sued_drin = sued.x == 105 && sued.y == 100;
        EXPECT_FALSE(ost_drin && sued_drin) << "both trucks on the crossing";
        if (ost_drin) {
            // Every port but the way out (east, port 1) is held.
            EXPECT_EQ(kn->anschluss_belegt[0], 1);
            EXPECT_EQ(kn->anschluss_belegt[1], 0);
            EXPECT_EQ(kn->anschluss_belegt[2], 1);
            EXPECT_EQ(kn->anschluss_belegt[3], 1);
            EXPECT_EQ(belegt(105, 100), 1);
            if (sued.x == 105 && sued.y == 99 && sued.wartezeit > 0) gewartet = true;
        }
        if (sued_drin && ost.x == 104 && ost.y == 100 && ost.wartezeit > 0) gewartet = true;
        return ost.x == 110 && ost.y == 101 && sued.x == 105 && sued.y == 106;
    });
    ASSERT_GE(n, 0) << int(ost.x) << "," << int(ost.y) << " " << int(sued.x) << "," << int(sued.y);
    EXPECT_TRUE(gewartet) << "the second truck never had to wait at the crossing";
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

// A bay holds one truck, whatever lane each would take: a truck parked in
// the bay (bought there, heading out in lane 2) keeps the one that arrives
// (in lane 1) out until it leaves. The one held back has not arrived: it
// serves its stop in the bay once it is in, not on the road before it.
TEST_F(LkwFahrt, EineBuchtNimmtEinenLkw) {
    strecke();
    ASSERT_EQ(knoten_von(110, 100), 0) << "the road runs straight into the bay";
    LKW& parkt = lkw(110, 101, {{110, 101}, {100, 101}});
    parkt.aktiv = 0;
    LKW& kommt = lkw(100, 101, {{100, 101}, {110, 101}});
    bool zwei = false;
    int32_t zuletzt = kommt.letzter_halt, bei_b = 0;
    const auto dient_nur_in_der_bucht = [&] {
        if (kommt.letzter_halt != zuletzt && kommt.letzter_halt == 1) {
            EXPECT_TRUE(kommt.x == 110 && kommt.y == 101)
                << "served its stop on " << int(kommt.x) << "," << int(kommt.y);
            ++bei_b;
        }
        zuletzt = kommt.letzter_halt;
    };
    fahre_bis(
        [&] {
            dient_nur_in_der_bucht();
            zwei = zwei || (kommt.x == 110 && kommt.y == 101);
            return false;
        },
        3000);
    EXPECT_FALSE(zwei) << "two trucks in one bay";
    EXPECT_EQ(bei_b, 0);
    parkt.aktiv = 1;
    ASSERT_GE(fahre_bis([&] {
                  dient_nur_in_der_bucht();
                  return bei_b == 1;
              }),
              0);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

// A truck held back by a full bay beyond a junction waits before the
// junction, never on it, so the junction stays free for the others.
TEST_F(LkwFahrt, VorDerKreuzungWartenWennDieBuchtDahinterVollIst) {
    // A T at (110, 100): the road goes on east, the bay lies south.
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 115, 100);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    ASSERT_GT(kaufe(0, 110, 101), 0);
    ASSERT_GT(knoten_von(110, 100), 0);
    LKW& parkt = lkw(110, 101, {{110, 101}, {100, 101}});
    parkt.aktiv = 0;
    LKW& kommt = lkw(100, 101, {{110, 101}, {100, 101}});
    bool auf_der_kreuzung = false;
    const int32_t n = fahre_bis([&] {
        auf_der_kreuzung = auf_der_kreuzung || (kommt.x == 110 && kommt.y == 100);
        return kommt.x == 109 && kommt.y == 100 && kommt.wartezeit > 0;
    });
    ASSERT_GE(n, 0) << int(kommt.x) << "," << int(kommt.y);
    fahre(2000);
    EXPECT_FALSE(auf_der_kreuzung) << "it waited on the junction";
    EXPECT_EQ(kommt.x, 109);
    EXPECT_EQ(belegt(110, 100), 0);
    // The bay empties: the waiting truck goes in.
    parkt.aktiv = 1;
    ASSERT_GE(fahre_bis([&] { return kommt.x == 110 && kommt.y == 101; }), 0);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(LkwFahrt, SackgasseWendetAufDerFreienGegenspur) {
    // A road with a dead end at x = 108; the truck's next stop is its own
    // terminal, so it has no route and follows the road.
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 108, 100);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    LKW& l = lkw(100, 101, {{50, 50}, {100, 101}});
    bool gewendet = false;
    const int32_t n = fahre_bis([&] {
        if (l.x == 108 && (l.fahrtrichtung_neu >> 4) == 8) {
            gewendet = true;
            EXPECT_EQ(l.spur, 2);
            EXPECT_EQ(belegt(108, 100), 2);
        }
        return gewendet && l.x == 100 && l.y == 101;
    });
    ASSERT_GE(n, 0) << int(l.x) << "," << int(l.y);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

// A truck that holds no lane (one bought away from a terminal's bay has
// none) and turns on a cell whose piece gives no lane (its road demolished
// under it) takes the lane of its new heading, never both lanes at once.
TEST_F(LkwFahrt, OhneSpurWendetInDieSpurDerNeuenRichtung) {
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 108, 100);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    LKW& l = lkw(100, 101, {{50, 50}, {100, 101}});
    fahre(1);
    f(l.x, l.y).setze(feld_bits::belegt, 0);
    l.x = l.anzeige_x = l.vorher_x = 150;
    l.y = l.anzeige_y = l.vorher_y = 150;
    l.spur = 0;
    l.fahrtrichtung = l.fahrtrichtung_neu = l.fahrtrichtung_alt = (RICHTUNG_OST << 4) | RICHTUNG_WEST;
    l.route.loesche_alle();
    l.am_halt = l.neues_ziel = l.wartezeit = 0;
    l.schritt = 15;
    ASSERT_GE(fahre_bis([&] { return (l.fahrtrichtung_neu >> 4) == RICHTUNG_WEST; }, 200), 0);
    EXPECT_EQ(l.spur, 2);
    EXPECT_EQ(belegt(150, 150), 2);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(LkwFahrt, UeberBrueckeUndDurchTunnel) {
    struct Fall {
        const char* was;
        void (*aufbau)(LkwFahrt&);
        int32_t ax, ay, bx, by;  // the two terminals
        int32_t sx, sy;          // a cell inside the bridge or the tunnel
        bool tunnel;
    };
    const Fall faelle[] = {
        {"bridge over flat land",
         [](LkwFahrt& t) {
             t.netz().gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
             spiel_feld->werkzeug = WERKZEUG_STRASSE;
             ASSERT_EQ(t.netz().baue_bruecke(104, 100, 108, 100, 0), 1);
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 104, 100);
             t.strasse(WEGTYP_ASPHALTSTRASSE, 108, 100, 112, 100);
             ASSERT_GT(t.kaufe(0, 100, 101), 0);
             ASSERT_GT(t.kaufe(0, 112, 101), 0);
         },
         100, 101, 112, 101, 106, 100, false},
        {"tunnel through a hill",
         [](LkwFahrt& t) {
             baue_tunnelhuegel(WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE, 98, 100, 117);
             if (::testing::Test::HasFatalFailure()) return;
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 110, 100, 115);
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 107, 100, 102);
             ASSERT_GT(t.kaufe(3, 101, 115), 0);
             ASSERT_GT(t.kaufe(3, 101, 102), 0);
         },
         101, 115, 101, 102, 100, 108, true},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        leere_welt();
        netz().loesche_alle_knoten();
        c.aufbau(*this);
        if (HasFatalFailure()) return;
        LKW& l = lkw(c.ax, c.ay, {{c.ax, c.ay}, {c.bx, c.by}});
        int32_t drin = 0, verdeckt = 0;
        const int32_t n = fahre_bis([&] {
            // Saved at any frame, the truck would pass the level's check
            // of its flags against the map.
            EXPECT_TRUE(l.steht_passend(reinterpret_cast<const uint8_t*>(d().karte)))
                << int(l.x) << "," << int(l.y) << " tunnel " << l.im_tunnel << " bridge " << l.auf_bruecke;
            if (l.x == c.sx && l.y == c.sy) {
                ++drin;
                EXPECT_EQ(c.tunnel ? l.im_tunnel : l.auf_bruecke, 1);
                // The network refuses to demolish what the truck stands in.
                const int32_t besetzt = c.tunnel ? FAHRZEUG::pruefe_tunnel_belegt(100, 107, 100, 110)
                                                 : FAHRZEUG::pruefe_bruecke_belegt(104, 100, 108, 100);
                EXPECT_EQ(besetzt, 1);
                if (l.verdeckt == (c.tunnel ? 1 : 2)) ++verdeckt;
            }
            return l.x == c.bx && l.y == c.by && l.am_halt == 0 && l.wartezeit > 0;
        });
        ASSERT_GE(n, 0) << int(l.x) << "," << int(l.y);
        EXPECT_GT(drin, 0);
        EXPECT_GT(verdeckt, 0);
        EXPECT_EQ(l.im_tunnel, 0);
        EXPECT_EQ(l.auf_bruecke, 0);
        // And back again.
        ASSERT_GE(fahre_bis([&] { return l.x == c.ax && l.y == c.ay && l.am_halt == 0 && l.wartezeit > 0; }), 0);
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

TEST_F(LkwFahrt, TempoNachWegartHangUndVorderfahrzeug) {
    // Model 6: top speed 2, 2 on slopes; model 0: top speed 2, slope speed 1.
    struct Fall {
        const char* was;
        int32_t wegtyp, wegteil, richtung, modell, tempo, anfahr;
        int32_t schritte, tempo_danach;
    };
    const Fall faelle[] = {
        {"a town street: a crawl", WEGTYP_STADTSTRASSE, 1, 1, 6, 2, 0, 1, 2},
        {"a road: the model's top speed", WEGTYP_ASPHALTSTRASSE, 1, 1, 0, 1, 0, 2, 1},
        {"uphill on a ramp", WEGTYP_BUNDESSTRASSE, 12, 1, 0, 2, 0, 1, 2},
        {"downhill on the same ramp", WEGTYP_BUNDESSTRASSE, 12, 4, 0, 2, 0, 2, 2},
        {"a bay: accelerating, doubled at the 8th frame", 0, 0, 1, 0, 1, 7, 2, 2},
        {"a bay: not yet", 0, 0, 1, 0, 1, 5, 1, 1},
    };
    for (const Fall& c : faelle) {
        LKW& l = lkw(0, 0, {});
        l.x = 30;
        l.y = 30;
        f(30, 30).setze(feld_bits::wegtyp, static_cast<uint32_t>(c.wegtyp));
        f(30, 30).setze(feld_bits::wegteil, static_cast<uint32_t>(c.wegteil));
        l.fahrtrichtung = static_cast<uint8_t>(c.richtung << 4);
        l.modell = l.tempo_modell = c.modell;
        l.tempo_aktuell = c.tempo;
        l.anfahrzaehler = c.anfahr;
        l.berechne_tempo();
        EXPECT_EQ(l.schritte, c.schritte) << c.was;
        EXPECT_EQ(l.tempo_aktuell, c.tempo_danach) << c.was;
        loesche_alle_fahrzeuge();
    }
}

TEST_F(LkwFahrt, HinterEinemLangsamerenBisZurNaechstenKreuzung) {
    // A fast truck catches up with a slow one on a long road: it never shares
    // its lane on a cell, takes over the slower model's speed while held up,
    // and its own again on the crossing at x = 135.
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 140, 100);
    strasse(WEGTYP_ASPHALTSTRASSE, 135, 95, 135, 105);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    ASSERT_GT(kaufe(0, 140, 101), 0);
    LKW& langsam = lkw(100, 101, {{100, 101}, {140, 101}}, {}, 0);
    fahre(40);
    LKW& schnell = lkw(100, 101, {{100, 101}, {140, 101}}, {}, 9);
    bool gefolgt = false, wieder_schnell = false;
    const int32_t n = fahre_bis([&] {
        if (langsam.x == schnell.x && langsam.y == schnell.y && langsam.x != 135) {
            EXPECT_NE(langsam.spur, schnell.spur) << "two trucks in one lane of " << int(langsam.x);
        }
        if (schnell.tempo_modell == 0 && schnell.x < 135) gefolgt = true;
        if (gefolgt && schnell.x == 135 && schnell.tempo_modell == 9) wieder_schnell = true;
        return schnell.x == 136;
    });
    ASSERT_GE(n, 0) << int(langsam.x) << "," << int(langsam.y) << " " << int(schnell.x) << "," << int(schnell.y);
    EXPECT_TRUE(gefolgt);
    EXPECT_TRUE(wieder_schnell);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

}  // namespace
