// The town car on the street: how it is put down, where it may be put
// down, its speed, straight on and round a curve, the random way out of a
// junction and the junction's hold on the next car, waits behind a truck,
// re-placement at a road end, at a truck terminal and after its 20 cells,
// bridges and tunnels; every mark it takes is given back.
#include "vehicles/stadtauto_fixture.h"
#include "vehicles/fahrzeug_felder.h"

#include "gemeinsam/tunnel_huegel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

class StadtautoFahrt : public StadtautoFixture {};

TEST_F(StadtautoFahrt, AbsetzenNachStueckUndZufall) {
    stadt(1, 95, 95);
    stadtstrasse(1, 100, 100, 110, 100);
    stadtstrasse(1, 115, 100, 115, 110);
    // Along x: west in lane 2 or east in lane 1; along y: north in lane 2 or
    // south in lane 1; the cell marked with exactly that lane.
    struct Fall {
        int32_t x, y, richtung, spur;
    };
    const Fall faelle[] = {{105, 100, 8, 2}, {105, 100, 2, 1}, {115, 105, 1, 2}, {115, 105, 4, 1}};
    std::set<int32_t> gesehen;
    for (uint32_t saat = 1; saat <= 24; ++saat) {
        for (const Fall& c : {faelle[0], faelle[2]}) {
            spiel_srand(saat);
            auto* a = new STADTAUTO(c.x, c.y, "A", 0, 1, 1);
            const int32_t r = a->fahrtrichtung >> 4;
            bool passt = false;
            for (const Fall& g : faelle)
                if (g.x == c.x && g.y == c.y && g.richtung == r) {
                    passt = true;
                    EXPECT_EQ(a->spur, g.spur) << r;
                    EXPECT_EQ(a->fahrtrichtung & 0xF, ((r << 2) | (r >> 2)) & 0xF);
                    EXPECT_EQ(belegt(c.x, c.y), g.spur);
                }
            EXPECT_TRUE(passt) << "heading " << r << " on " << c.x << "," << c.y;
            gesehen.insert(r);
            EXPECT_EQ(a->x, c.x);
            EXPECT_EQ(a->schritt, 15);
            EXPECT_EQ(a->angekommen, 20);
            EXPECT_EQ(a->tempo_modell, 6);
            EXPECT_EQ(a->id, -1);
            EXPECT_GE(a->modell, 25);
            EXPECT_LE(a->modell, 29);
            EXPECT_EQ(a->firma, 1);
            FAHRZEUG_LISTE::entferne(a);
            delete a;
            EXPECT_EQ(alle_marken(), 0);
        }
    }
    EXPECT_EQ(gesehen, (std::set<int32_t>{1, 2, 4, 8})) << "both ways on both kinds of street";
}

TEST_F(StadtautoFahrt, FreieStrasseNurGeradeFreieEigeneStadtstrasse) {
    stadt(1, 100, 100);
    stadt(2, 140, 100);
    struct Fall {
        const char* was;
        int32_t x, y, typ, teil, stadt, belegt;
    };
    const Fall faelle[] = {
        {"the one free straight street", 110, 110, WEGTYP_STADTSTRASSE, 2, 1, 0},
        {"a straight street with its lane 1 held", 111, 110, WEGTYP_STADTSTRASSE, 2, 1, 1},
        {"a straight street with its lane 2 held", 112, 110, WEGTYP_STADTSTRASSE, 2, 1, 2},
        {"a curve", 113, 110, WEGTYP_STADTSTRASSE, 7, 1, 0},
        {"a junction piece", 114, 110, WEGTYP_STADTSTRASSE, 11, 1, 0},
        {"another town's street in the square", 115, 110, WEGTYP_STADTSTRASSE, 1, 2, 0},
        {"a road of the player", 116, 110, WEGTYP_ASPHALTSTRASSE, 1, 1, 0},
        {"a street outside the square", 130, 110, WEGTYP_STADTSTRASSE, 1, 1, 0},
    };
    for (const Fall& c : faelle) {
        weg(c.x, c.y, c.typ, c.teil);
        f(c.x, c.y).setze(feld_bits::stadtnum, static_cast<uint32_t>(c.stadt));
        f(c.x, c.y).setze(feld_bits::belegt, static_cast<uint32_t>(c.belegt));
    }
    for (int32_t i = 0; i < 40; ++i) {
        int32_t x = 0, y = 0;
        stadt_verwaltung->staedte[0]->suche_freie_strasse(x, y);
        ASSERT_EQ(x, 110);
        ASSERT_EQ(y, 110);
    }
    // Without it the town has none: the answer names no cell.
    f(110, 110).setze(feld_bits::belegt, 2);
    int32_t x = 0, y = 0;
    stadt_verwaltung->staedte[0]->suche_freie_strasse(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST_F(StadtautoFahrt, TempoNachWegart) {
    // One step a frame on a town street, the model's two on the player's roads.
    struct Fall {
        int32_t wegtyp, schritte;
    };
    const Fall faelle[] = {{WEGTYP_STADTSTRASSE, 1}, {WEGTYP_BUNDESSTRASSE, 2}, {WEGTYP_ASPHALTSTRASSE, 2}};
    for (const Fall& c : faelle) {
        leere_welt();
        netz().loesche_alle_knoten();
        stadt(1, 95, 95);
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
        for (int32_t x = 100; x <= 110; ++x) {
            f(x, 100).setze(feld_bits::wegtyp, static_cast<uint32_t>(c.wegtyp));
            f(x, 100).setze(feld_bits::stadtnum, 1);
        }
        STADTAUTO& a = stadtauto(103, 100, 2);
        bilder(3);  // under way
        const int32_t vorher = a.schritt;
        bilder(4);
        EXPECT_EQ((a.schritt - vorher + 32) % 32, 4 * c.schritte) << c.wegtyp;
        loesche_alle_fahrzeuge();
    }
}

TEST_F(StadtautoFahrt, GeradeausInDerSpurUndNach20FeldernNeuGesetzt) {
    stadt(1, 100, 90);
    stadtstrasse(1, 100, 100, 135, 100);
    STADTAUTO& a = stadtauto(101, 100, 2);
    int32_t hoechstes_x = a.x;
    const int32_t n = bilder_bis([&] {
        if (a.angekommen == 0) return true;
        EXPECT_EQ(a.fahrtrichtung >> 4, 2);
        EXPECT_EQ(a.spur, 1);
        EXPECT_EQ(belegt(a.x, 100), 1) << int(a.x);
        if (a.x != hoechstes_x) {
            EXPECT_EQ(alle_marken(), 1) << "only the cell it stands on";
        }
        hoechstes_x = std::max<int32_t>(hoechstes_x, a.x);
        return false;
    });
    ASSERT_GE(n, 0);
    // The 20th cell whose step 0 it passed: the cell it was put down on does not count.
    EXPECT_EQ(a.x, 121);
    bilder_bis([&] { return a.angekommen == 20; }, 40);
    EXPECT_EQ(a.angekommen, 20);
    EXPECT_EQ(a.schritt, 15);
    EXPECT_EQ(alle_marken(), a.spur) << "the old cell given back, the new one taken";
    EXPECT_EQ(a.x, a.vorher_x);
    EXPECT_EQ(a.x, a.anzeige_x);
}

TEST_F(StadtautoFahrt, KurveBiegtAbUndNimmtDieSpurDerNeuenRichtung) {
    stadt(1, 95, 95);
    stadtstrasse(1, 100, 100, 105, 100);
    stadtstrasse(1, 105, 100, 105, 105);
    STADTAUTO& a = stadtauto(102, 100, 2);
    ASSERT_GE(bilder_bis([&] { return a.x == 105; }), 0);
    EXPECT_EQ(a.fahrtrichtung_neu >> 4, 4) << "a curve joining west and south sends it south";
    EXPECT_EQ(a.spur, 1);
    EXPECT_EQ(belegt(105, 100), 1);
    EXPECT_EQ(belegt(104, 100), 0);
    ASSERT_GE(bilder_bis([&] { return a.y == 103; }), 0);
    EXPECT_EQ(a.x, 105);
}

TEST_F(StadtautoFahrt, KreuzungZufaelligerAusgangNieZurueckUndGesperrteEinfahrt) {
    // A ring with a street across it: a T at (105, 100) with ways west, east
    // and north, each leading to the T at (105, 94). A car from the west
    // leaves north or east, never back west, and holds every port but its exit.
    stadt(1, 95, 90);
    stadtstrasse(1, 100, 94, 110, 94);
    stadtstrasse(1, 110, 94, 110, 100);
    stadtstrasse(1, 110, 100, 100, 100);
    stadtstrasse(1, 100, 100, 100, 94);
    stadtstrasse(1, 105, 94, 105, 100);
    std::set<int32_t> ausgaenge;
    bool gesperrt_gesehen = false;
    for (uint32_t saat = 1; saat <= 12; ++saat) {
        spiel_srand(saat);
        STADTAUTO& a = stadtauto(103, 100, 2);
        ASSERT_GE(bilder_bis([&] { return a.x == 105 && a.y == 100; }), 0);
        const int32_t q = a.knotenport;
        ausgaenge.insert(q);
        EXPECT_TRUE(q == 0 || q == 1) << "port " << q;
        EXPECT_EQ(a.fahrtrichtung_neu >> 4, 1 << q);
        EXPECT_EQ(a.spur, q == 0 ? 2 : 1);
        EXPECT_EQ(belegt(105, 100), 1);
        for (int32_t p = 0; p < 4; ++p) EXPECT_EQ(knoten(105, 100).anschluss_belegt[p], p == q ? 0 : 1) << p;
        if (q == 1 && !gesperrt_gesehen) {
            // A second car from the north meets the held port and waits 32 frames.
            a.wartezeit = 1000;
            STADTAUTO& b = stadtauto(105, 97, 4);
            ASSERT_GE(bilder_bis([&] { return b.wartezeit > 0; }, 200), 0);
            EXPECT_EQ(b.wartezeit, 32);
            EXPECT_EQ(b.y, 99);
            EXPECT_EQ(b.schritt, 15);
            gesperrt_gesehen = true;
        }
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
    EXPECT_EQ(ausgaenge, (std::set<int32_t>{0, 1}));
    EXPECT_TRUE(gesperrt_gesehen);
}

TEST_F(StadtautoFahrt, WartetHinterEinemLkwUndUebernimmtDessenTempo) {
    stadt(1, 95, 95);
    stadtstrasse(1, 100, 100, 110, 100);
    // A truck of model 0 standing in lane 2 of (105, 100).
    LKW* l = new LKW();
    l->x = l->vorher_x = 105;
    l->y = l->vorher_y = 100;
    FAHRZEUG_FELDER::melde_feld(*l);
    l->spur = 2;
    l->tempo_modell = 0;
    f(105, 100).setze(feld_bits::belegt, 2);
    STADTAUTO& a = stadtauto(107, 100, 8);
    ASSERT_GE(bilder_bis([&] { return a.wartezeit > 0; }, 200), 0);
    EXPECT_EQ(a.wartezeit, 8);
    EXPECT_EQ(a.x, 106);
    EXPECT_EQ(a.tempo_modell, 0);
    EXPECT_EQ(a.schritte, 1);
    // It tries again every 8 frames and stays behind the truck.
    bilder(40);
    EXPECT_EQ(a.x, 106);
    // The truck gone, it drives on.
    FAHRZEUG_LISTE::entferne(l);
    delete l;
    ASSERT_GE(bilder_bis([&] { return a.x == 104; }, 200), 0);
}

TEST_F(StadtautoFahrt, StrassenendeUndLkwTerminalSetzenNeu) {
    struct Fall {
        const char* was;
        void (*aufbau)(StadtautoFahrt&);
        int32_t x, y, richtung;
        int32_t verboten_x, verboten_y;  // where the car must never stand
    };
    const Fall faelle[] = {
        {"a road end", [](StadtautoFahrt& t) { t.stadtstrasse(1, 100, 100, 106, 100); }, 102, 100, 2, 107, 100},
        {"a truck terminal",
         [](StadtautoFahrt& t) {
             t.stadtstrasse(1, 110, 94, 110, 100);
             ASSERT_GT(t.kaufe(0, 110, 101), 0);
         },
         110, 97, 4, 110, 101},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        leere_welt();
        netz().loesche_alle_knoten();
        stadt(1, 95, 90);
        c.aufbau(*this);
        if (HasFatalFailure()) return;
        STADTAUTO& a = stadtauto(c.x, c.y, c.richtung);
        int32_t neu_gesetzt = 0, angekommen = a.angekommen;
        bilder_bis([&] {
            EXPECT_FALSE(a.x == c.verboten_x && a.y == c.verboten_y);
            if (a.angekommen != angekommen) {
                EXPECT_EQ(alle_marken(), a.spur) << int(a.x) << "," << int(a.y);
            }
            if (a.angekommen > angekommen) ++neu_gesetzt;
            angekommen = a.angekommen;
            return neu_gesetzt >= 3;
        });
        EXPECT_EQ(neu_gesetzt, 3) << "put down elsewhere at the end of the road, again and again";
        EXPECT_EQ(stadtautos(), 1);
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

TEST_F(StadtautoFahrt, UeberBrueckeUndDurchTunnel) {
    struct Fall {
        const char* was;
        void (*aufbau)(StadtautoFahrt&);
        int32_t ax, ay, richtung;  // the car's start
        int32_t sx, sy;            // a cell inside the bridge or the tunnel
        bool tunnel;
        int32_t zx, zy;  // a cell beyond
    };
    const Fall faelle[] = {
        {"bridge over flat land",
         [](StadtautoFahrt& t) {
             t.netz().gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
             spiel_feld->werkzeug = WERKZEUG_STRASSE;
             ASSERT_EQ(t.netz().baue_bruecke(104, 100, 108, 100, 0), 1);
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 104, 100);
             t.strasse(WEGTYP_ASPHALTSTRASSE, 108, 100, 115, 100);
             t.zur_stadt(1, 100, 100, 115, 100);
         },
         101, 100, 2, 106, 100, false, 110, 100},
        {"tunnel through a hill",
         [](StadtautoFahrt& t) {
             baue_tunnelhuegel(WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE, 98, 100, 117);
             if (::testing::Test::HasFatalFailure()) return;
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 110, 100, 116);
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 107, 100, 100);
             t.zur_stadt(1, 100, 100, 100, 116);
         },
         100, 114, 1, 100, 108, true, 100, 104},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        leere_welt();
        netz().loesche_alle_knoten();
        stadt(1, 90, 90);
        c.aufbau(*this);
        if (HasFatalFailure()) return;
        STADTAUTO& a = stadtauto(c.ax, c.ay, c.richtung);
        int32_t drin = 0;
        const int32_t n = bilder_bis([&] {
            // Saved at any frame, the car would pass the level's check of
            // its flags against the map.
            EXPECT_TRUE(a.steht_passend(reinterpret_cast<const uint8_t*>(spiel_daten->karte)))
                << int(a.x) << "," << int(a.y) << " tunnel " << a.im_tunnel << " bridge " << a.auf_bruecke;
            if (a.x == c.sx && a.y == c.sy) {
                ++drin;
                EXPECT_EQ(c.tunnel ? a.im_tunnel : a.auf_bruecke, 1);
                const FELD& z = f(c.sx, c.sy);
                EXPECT_EQ(z.lies(feld_bits::belegt), 0u) << "no road lane in a tunnel or on a span";
                if (c.tunnel) {
                    EXPECT_EQ(netz().pruefe_tunnelspur_belegt(c.sx, c.sy, a.spur), 1);
                } else {
                    EXPECT_NE(((z.belegung() >> 8) & a.spur), 0) << "the span's lane";
                }
                // The network refuses to demolish what the car stands in.
                const int32_t besetzt = c.tunnel ? FAHRZEUG::pruefe_tunnel_belegt(100, 107, 100, 110)
                                                 : FAHRZEUG::pruefe_bruecke_belegt(104, 100, 108, 100);
                EXPECT_EQ(besetzt, 1);
            }
            return a.x == c.zx && a.y == c.zy;
        });
        ASSERT_GE(n, 0) << int(a.x) << "," << int(a.y);
        EXPECT_GT(drin, 0);
        EXPECT_EQ(a.im_tunnel, 0);
        EXPECT_EQ(a.auf_bruecke, 0);
        EXPECT_EQ(alle_marken(), a.spur) << "nothing left behind in the tunnel or on the bridge";
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);

        // The same way with the lane inside taken: on the span it waits 32
        // frames, in the tunnel 8, on the cell before.
        FELD& innen = f(c.sx, c.sy);
        const int32_t spur = c.tunnel ? 2 : 1;
        if (c.tunnel) innen.setze(feld_bits::tunnel_belegt, 1);
        else innen.setze_belegung(static_cast<uint16_t>(innen.belegung() | (spur << 8)));
        STADTAUTO& b = stadtauto(c.ax, c.ay, c.richtung);
        ASSERT_GE(bilder_bis([&] { return b.wartezeit > 0; }, 400), 0);
        EXPECT_EQ(b.wartezeit, c.tunnel ? 8 : 32);
        EXPECT_EQ(b.x + (c.richtung == 2 ? 1 : 0), c.sx);
        EXPECT_EQ(b.y - (c.richtung == 1 ? 1 : 0), c.sy);
        bilder(100);
        EXPECT_TRUE(b.x + (c.richtung == 2 ? 1 : 0) == c.sx && b.y - (c.richtung == 1 ? 1 : 0) == c.sy)
            << "it stays behind the taken lane";
        if (c.tunnel) innen.setze(feld_bits::tunnel_belegt, 0);
        else innen.setze_belegung(static_cast<uint16_t>(innen.belegung() & ~(spur << 8)));
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0);
    }
}

TEST_F(StadtautoFahrt, AmEndeSeinerStreckeAufDerBrueckeGibtEsAlleMarkenZurueck) {
    // The count runs out on a span of a bridge that became a town street:
    // the bridge lane it holds there goes with it, not only a road lane.
    netz().gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
    spiel_feld->werkzeug = WERKZEUG_STRASSE;
    ASSERT_EQ(netz().baue_bruecke(104, 100, 108, 100, 0), 1);
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 104, 100);
    strasse(WEGTYP_ASPHALTSTRASSE, 108, 100, 115, 100);
    stadt(1, 90, 90);
    zur_stadt(1, 100, 100, 115, 100);
    STADTAUTO& a = stadtauto(101, 100, 2);
    ASSERT_GE(bilder_bis([&] { return a.x == 106 && a.schritt < 16; }), 0);
    ASSERT_EQ(a.auf_bruecke, 1);
    a.angekommen = 0;
    ASSERT_GE(bilder_bis([&] { return a.x != 106; }, 40), 0);
    EXPECT_EQ(a.auf_bruecke, 0);
    EXPECT_EQ(alle_marken(), a.spur) << "a bridge lane left on the span would close it for good";
}

TEST_F(StadtautoFahrt, BrueckenendeOhneStrasseDahinterSetztNeu) {
    // A bridge whose far end leads nowhere: on the bridge the car meets no
    // rule that moves it on; rather than stand there for good, holding the
    // span's lane, it is put down elsewhere.
    netz().gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
    spiel_feld->werkzeug = WERKZEUG_STRASSE;
    ASSERT_EQ(netz().baue_bruecke(104, 100, 108, 100, 0), 1);
    strasse(WEGTYP_ASPHALTSTRASSE, 98, 100, 104, 100);
    stadt(1, 90, 90);
    zur_stadt(1, 98, 100, 108, 100);
    STADTAUTO& a = stadtauto(100, 100, 2);
    ASSERT_GE(bilder_bis([&] { return a.x == 107; }), 0);
    int32_t bilder_dort = 0;
    ASSERT_GE(bilder_bis([&] { return a.x != 107 || ++bilder_dort > 400; }, 500), 0);
    EXPECT_NE(a.x, 107) << "stood on the bridge for good";
    EXPECT_EQ(a.auf_bruecke, 0);
    EXPECT_EQ(alle_marken(), a.spur);
}

TEST_F(StadtautoFahrt, FeldOhneSpurSondertDasAutoAus) {
    // A junction of the town whose node mark a damaged map lost: the car
    // takes it for a street to drive through, but its piece and its three
    // exits give no lane. Rather than drive on in no lane, which every save
    // would carry and no load take, it is set aside holding nothing and
    // leaves the list after the frame's pass with its town's count.
    STADT& s = stadt(1, 90, 90);
    stadtstrasse(1, 100, 100, 106, 100);
    stadtstrasse(1, 103, 100, 103, 104);
    ASSERT_NE(f(103, 100).knotennummer(), 0);
    f(103, 100).setze(feld_bits::knoten, 0);
    STADTAUTO& a = stadtauto(101, 100, 2);
    bool ausgesondert = false, ohne_spur = false;
    for (int32_t i = 0; i < 200 && gelistet(&a); ++i) {
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) k->fahrzeug->aktualisiere();
        if (gelistet(&a) && a.ausgesondert != 0) {
            ausgesondert = true;
            EXPECT_EQ(a.x, 103);
            EXPECT_EQ(alle_marken(), 0);
        } else if (gelistet(&a) && a.spur != 1 && a.spur != 2) {
            ohne_spur = true;
        }
        STADTAUTO::entferne_ausgesonderte();
    }
    EXPECT_FALSE(ohne_spur) << "drove on in no lane";
    EXPECT_TRUE(ausgesondert);
    EXPECT_EQ(stadtautos(), 0);
    EXPECT_EQ(s.anzahl_autos, 0);
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(StadtautoFahrt, OhneFreieStrasseWirdDasAutoNachDemBildEntfernt) {
    // Town 1's only street is (101, 100); the car drives off it onto the
    // player's road, and the street then goes to another town. At the end of
    // the road the car finds nowhere to be put down: it is set aside, holds
    // no mark, and leaves the list after the frame's pass with its town's count.
    STADT& s = stadt(1, 90, 90);
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 103, 100);
    zur_stadt(1, 101, 100, 101, 100);
    STADTAUTO& a = stadtauto(101, 100, 2);
    ASSERT_GE(bilder_bis([&] { return a.x == 102; }), 0);
    f(101, 100).setze(feld_bits::stadtnum, 2);
    const FELD ecke = f(255, 255);
    bool ausgesondert = false;
    for (int32_t i = 0; i < 200 && gelistet(&a); ++i) {
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) k->fahrzeug->aktualisiere();
        if (gelistet(&a) && a.ausgesondert != 0) {
            // Still listed during the pass, holding nothing.
            ausgesondert = true;
            EXPECT_EQ(alle_marken(), 0);
            EXPECT_EQ(s.anzahl_autos, 1);
        }
        STADTAUTO::entferne_ausgesonderte();
    }
    EXPECT_TRUE(ausgesondert);
    EXPECT_EQ(stadtautos(), 0);
    EXPECT_EQ(s.anzahl_autos, 0);
    EXPECT_EQ(alle_marken(), 0);
    EXPECT_EQ(0, std::memcmp(ecke.bytes, f(255, 255).bytes, sizeof ecke.bytes)) << "no car at the map's corner";
}

}  // namespace
