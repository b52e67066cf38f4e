// Laying dragged roads and rails: the pieces, crossings and level
// crossings, what is charged and booked (the preview's price), the graph
// links, routes refused by vehicles, and platform rows.
#include "bau/vorschau.h"
#include "bau_fixture.h"
#include "buildings/gebaeude_felder.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class Bau : public BauFixture {};

TEST_F(Bau, GeradeStrasseKostetWasDieVorschauZeigt) {
    struct Fall {
        int32_t art;
        int32_t preis_je_feld;
    };
    const Fall faelle[] = {{WEGTYP_BUNDESSTRASSE, 0}, {WEGTYP_ASPHALTSTRASSE, 220}};
    int32_t y = 10;
    for (const Fall& c : faelle) {
        const int64_t vorher = bezahlt();
        const int32_t strecke_vorher = strecke();
        const int32_t vorschau = strasse(c.art, 10, y, 15, y);
        // Six new cells, the drag start included.
        EXPECT_EQ(bezahlt() - vorher, 6 * c.preis_je_feld) << c.art;
        EXPECT_EQ(vorschau, bezahlt() - vorher) << c.art;
        EXPECT_EQ(strecke() - strecke_vorher, 6) << c.art;
        for (int32_t x = 10; x <= 15; ++x) {
            EXPECT_EQ(teil(x, y), 1) << x;
            EXPECT_EQ(typ(x, y), c.art) << x;
        }
        EXPECT_EQ(netz().wegliste, nullptr);
        y += 5;
    }
    EXPECT_EQ(statistik_daten.wegebau_kosten[0][1], 6 * 220);
    EXPECT_EQ(firmenwert(), 6 * 220);
    EXPECT_EQ(statistik_daten.jahresgewinn[0][1], -6 * 220);
    EXPECT_EQ(sound_system == nullptr ? 2 : sound_system->letzter_effekt, 2);
}

TEST_F(Bau, UmwegUmGebaeudeUndSchieneKostenWieVorschau) {
    // A building in the way: the route goes round it, every route cell is
    // laid, the building's cell stays bare, and the charge is the preview's.
    baue(12, 12, 10, 1, 1, 12, 10);
    struct Fall {
        int32_t werkzeug;
        int32_t art;
        int32_t y;
    };
    const Fall faelle[] = {
        {WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE, 10},
        {WERKZEUG_SCHIENE, WEGTYP_SCHIENE, 30},
        {WERKZEUG_SCHIENE, WEGTYP_SUPRALEITER, 50},
    };
    for (const Fall& c : faelle) {
        if (c.y != 10) baue(12, 12, c.y, 1, 1, 12, c.y);
        spiel_feld->werkzeug = c.werkzeug;
        netz().gewaehlter_wegtyp = static_cast<uint8_t>(c.art);
        zeige_wegvorschau(10, c.y, 14, c.y);
        std::vector<std::pair<int32_t, int32_t>> route{{10, c.y}};
        for (const WEGPUNKT* p = netz().wegliste; p != nullptr; p = p->naechster) route.push_back({p->x, p->y});
        ASSERT_GT(route.size(), 5u) << c.art;
        const int64_t vorher = bezahlt();
        if (c.werkzeug == WERKZEUG_SCHIENE) netz().baue_schiene(10, c.y, 14, c.y);
        else netz().baue_strasse(10, c.y, 14, c.y);
        EXPECT_EQ(bezahlt() - vorher, m().kosten) << c.art;
        EXPECT_EQ(bezahlt() - vorher, static_cast<int64_t>(route.size()) * strassenpreis_je_feld(c.art)) << c.art;
        for (const auto& [x, y] : route) EXPECT_EQ(typ(x, y), c.art) << c.art << " " << x << "," << y;
        EXPECT_EQ(typ(12, c.y), 0) << c.art;
    }
}

TEST_F(Bau, AbzweigUndEckeBekommenIhreStuecke) {
    // A north-south road, then a branch east from its middle: T closed west.
    strasse(WEGTYP_ASPHALTSTRASSE, 10, 8, 10, 12);
    for (int32_t y = 9; y <= 11; ++y) EXPECT_EQ(teil(10, y), 0) << y;
    strasse(WEGTYP_ASPHALTSTRASSE, 10, 10, 12, 10);
    EXPECT_EQ(teil(10, 10), 3);
    EXPECT_EQ(teil(11, 10), 1);
    // A route that turns: east along row 20, then south. The corner joins
    // its west and south neighbours.
    strasse(WEGTYP_ASPHALTSTRASSE, 20, 20, 22, 20);
    strasse(WEGTYP_ASPHALTSTRASSE, 22, 20, 22, 22);
    EXPECT_EQ(teil(22, 20), 7);
    EXPECT_EQ(teil(22, 21), 0);
    // Laying asphalt over the dirt road changes its kind free of charge and
    // without new network length.
    strasse(WEGTYP_BUNDESSTRASSE, 30, 30, 33, 30);
    const int64_t vorher = bezahlt();
    const int32_t strecke_vorher = strecke();
    const int32_t vorschau = strasse(WEGTYP_ASPHALTSTRASSE, 30, 30, 33, 30);
    EXPECT_EQ(bezahlt(), vorher);
    EXPECT_EQ(vorschau, 0);
    EXPECT_EQ(strecke(), strecke_vorher);
    EXPECT_EQ(typ(31, 30), WEGTYP_ASPHALTSTRASSE);
}

TEST_F(Bau, BahnuebergangNurUeberGeradeSchieneArtVier) {
    // A north-south rail of kind 4 crossed by a road going east: the
    // crossing cell keeps the road's kind and costs nothing.
    schiene(WEGTYP_SCHIENE, 20, 5, 20, 15);
    const int64_t vorher = bezahlt();
    const int32_t vorschau = strasse(WEGTYP_ASPHALTSTRASSE, 18, 10, 22, 10);
    EXPECT_EQ(teil(20, 10), 16);
    EXPECT_EQ(typ(20, 10), WEGTYP_ASPHALTSTRASSE);
    EXPECT_EQ(bezahlt() - vorher, 4 * 220);
    EXPECT_EQ(vorschau, 4 * 220);
    for (int32_t x : {19, 21}) EXPECT_EQ(teil(x, 10), 1) << x;

    // Steps across other ways, each on a fresh cell pair: what the road
    // step finds, and whether it lays.
    struct Fall {
        int32_t wegtyp;
        int32_t wegteil;
        bool gelegt;
    };
    const Fall faelle[] = {
        {WEGTYP_SCHIENE, 1, true},    // north-south straight: a crossing
        {WEGTYP_SCHIENE, 7, false},   // a curve
        {WEGTYP_MONORAIL, 1, false},  // monorail is never crossed
        {WEGTYP_SUPRALEITER, 1, false},
    };
    int32_t y = 40;
    for (const Fall& c : faelle) {
        f(41, y).setze(feld_bits::wegtyp, static_cast<uint32_t>(c.wegtyp));
        f(41, y).setze(feld_bits::wegteil, static_cast<uint32_t>(c.wegteil));
        netz().gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
        netz().baue_strassenschritt_x(40, 41, y);
        EXPECT_EQ(typ(40, y) != 0, c.gelegt) << c.wegtyp << " " << c.wegteil;
        if (c.gelegt) EXPECT_EQ(teil(41, y), 16);
        else EXPECT_EQ(f(41, y).lies(feld_bits::wegteil), static_cast<uint32_t>(c.wegteil));
        y += 3;
    }

    // A rail of kind 4 laid east across a north-south road makes crossing 15;
    // kind 5 is refused by any road.
    strasse(WEGTYP_ASPHALTSTRASSE, 60, 5, 60, 15);
    netz().gewaehlter_wegtyp = WEGTYP_SCHIENE;
    netz().baue_schienenschritt_x(59, 60, 10, 0);
    EXPECT_EQ(teil(60, 10), 15);
    EXPECT_EQ(typ(60, 10), WEGTYP_ASPHALTSTRASSE);
    netz().gewaehlter_wegtyp = WEGTYP_MONORAIL;
    netz().baue_schienenschritt_x(59, 60, 12, 0);
    EXPECT_EQ(typ(59, 12), 0);
    EXPECT_EQ(teil(60, 12), 0);
}

TEST_F(Bau, FahrzeugAufDerRouteVerhindertAlles) {
    spiel_feld->werkzeug = WERKZEUG_STRASSE;
    netz().gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
    ASSERT_EQ(netz().suche_strassenweg(10, 10, 14, 10), 1);
    f(13, 10).setze(feld_bits::belegt, 1);
    netz().baue_strasse(10, 10, 14, 10);
    for (int32_t x = 10; x <= 14; ++x) EXPECT_EQ(typ(x, 10), 0) << x;
    EXPECT_EQ(bezahlt(), 0);
    EXPECT_EQ(netz().wegliste, nullptr);
    // A drag start off the map lays nothing either.
    f(13, 10).setze(feld_bits::belegt, 0);
    ASSERT_EQ(netz().suche_strassenweg(10, 10, 14, 10), 1);
    netz().baue_strasse(-1, 10, 14, 10);
    EXPECT_EQ(typ(11, 10), 0);
    EXPECT_EQ(netz().wegliste, nullptr);
}

TEST_F(Bau, HangQuerLehntSchrittAbRestWirdGelegt) {
    // A corner slope at (12, 10): the two steps touching it are refused,
    // the rest is laid. The step builder is called directly, since the
    // search would go round it.
    form(12, 10, 6, 0);
    f(12, 10).setze(feld_bits::baum, 1);
    netz().gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
    netz().baue_strassenschritt_x(10, 11, 10);
    netz().baue_strassenschritt_x(11, 12, 10);
    netz().baue_strassenschritt_x(12, 13, 10);
    netz().baue_strassenschritt_x(13, 14, 10);
    EXPECT_EQ(typ(10, 10), WEGTYP_ASPHALTSTRASSE);
    EXPECT_EQ(typ(12, 10), 0);
    EXPECT_EQ(f(12, 10).lies(feld_bits::baum), 0u);  // trees go even on refusal
    EXPECT_EQ(typ(14, 10), WEGTYP_ASPHALTSTRASSE);
    EXPECT_EQ(bezahlt(), 4 * 220);
}

TEST_F(Bau, AbzweigeWerdenVerbundeneKnoten) {
    // Two north-south roads, then a road between them: both ends of the new
    // road become T-junctions, and the laying links their nodes.
    strasse(WEGTYP_ASPHALTSTRASSE, 10, 5, 10, 15);
    strasse(WEGTYP_ASPHALTSTRASSE, 14, 5, 14, 15);
    EXPECT_EQ(netz().knotenzahl(), 0);
    strasse(WEGTYP_ASPHALTSTRASSE, 10, 10, 14, 10);
    EXPECT_EQ(teil(10, 10), 3);
    EXPECT_EQ(teil(14, 10), 4);
    const int32_t west = f(10, 10).knotennummer(), ost = f(14, 10).knotennummer();
    ASSERT_NE(west, 0);
    ASSERT_NE(ost, 0);
    const NETZ_KNOTEN* k = netz().hole_knoten(west);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->nachbar[1], ost);
    EXPECT_EQ(k->kantenlaenge[1], 4);
    EXPECT_EQ(netz().hole_knoten(ost)->nachbar[3], west);
}

TEST_F(Bau, BahnsteigreiheWirdVollstaendigGelegt) {
    // A rail terminal anchored at (30, 30): its head line is row 30, its
    // platform the east-west row (30..33, 31).
    baue(6, 30, 30, 4, 2, 30, 30);
    ASSERT_EQ(regeln().hole_gebaeudetyp(31, 31), 5);
    // Monorail on the row's second cell: the other three are laid and paid.
    f(31, 31).setze(feld_bits::wegtyp, WEGTYP_MONORAIL);
    f(31, 31).setze(feld_bits::wegteil, 2);
    netz().baue_bahnsteiggleis(32, 31, 0);
    for (int32_t x = 30; x <= 33; ++x) {
        EXPECT_EQ(typ(x, 31), WEGTYP_MONORAIL) << x;
        EXPECT_EQ(teil(x, 31), 1) << x;
    }
    EXPECT_EQ(bezahlt(), 3 * 360);
    EXPECT_EQ(strecke(), 3);
    EXPECT_NE(f(30, 31).knotennummer(), 0);
    EXPECT_NE(f(33, 31).knotennummer(), 0);
    // Laid again: nothing more to pay.
    netz().baue_bahnsteiggleis(30, 31, 0);
    EXPECT_EQ(bezahlt(), 3 * 360);

    // A bare platform is completed by a rail step of its direction that
    // touches it.
    baue(6, 50, 50, 4, 2, 50, 50);
    netz().gewaehlter_wegtyp = WEGTYP_SCHIENE;
    netz().baue_schienenschritt_x(48, 49, 51, 0);
    netz().baue_schienenschritt_x(49, 50, 51, 0);
    for (int32_t x = 50; x <= 53; ++x) EXPECT_EQ(typ(x, 51), WEGTYP_SCHIENE) << x;
}

TEST_F(Bau, LkwTerminalWirdAngebundenWennDerWegIhnBetritt) {
    // Terminal A faces east (its bay is (51, 50)), terminal B north (its bay
    // is (51, 54)). A road from A's side to B joins A only when a step
    // of the drag enters or leaves A's own cell: the drag start is laid by
    // the one step that leaves it, and a step along y lays a new cell as a
    // north-south straight, so a drag from the bay that turns at once passes
    // A's mouth unjoined. Starting on the terminal, or on the bay going
    // straight on, joins it.
    struct Fall {
        const char* was;
        int32_t x1, y1;
        std::vector<std::pair<int32_t, int32_t>> ziele;  // one drag to each, in turn
        bool a_angebunden;
    };
    const Fall faelle[] = {
        {"from A, turning south on the bay", 50, 50, {{51, 55}}, true},
        {"from the bay, turning south at once", 51, 50, {{51, 55}}, false},
        {"from the bay east, then on to B", 51, 50, {{52, 50}, {51, 55}}, true},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        netz().loesche_alle_knoten();
        const auto terminal = [&](int32_t ausrichtung, int32_t x, int32_t y) {
            const int32_t i = baue(ausrichtung, x, y, 1, 1, x, y);
            d().gebaeude_auswahl = 0;
            d().ausrichtung = ausrichtung;
            setze_gebaeudefelder(x, y, i, 1, 1);
        };
        terminal(1, 50, 50);
        terminal(0, 51, 55);
        int32_t x = c.x1, y = c.y1;
        for (const auto& [zx, zy] : c.ziele) {
            strasse(WEGTYP_ASPHALTSTRASSE, x, y, zx, zy);
            x = zx;
            y = zy;
        }
        const NETZ_KNOTEN* a = netz().hole_knoten(f(50, 50).knotennummer());
        ASSERT_NE(a, nullptr) << c.was;
        EXPECT_EQ(a->nachbar[1] != 0, c.a_angebunden) << c.was;
        if (c.a_angebunden) {
            EXPECT_EQ(a->nachbar[1], static_cast<int32_t>(f(51, 55).knotennummer())) << c.was;
        }
    }
}

TEST_F(Bau, BahnsteigreihenKostenWieVorschau) {
    // Two rail terminals: A's platform line is (30..33, 31), B's (40..43, 36).
    // A drag that meets a line in its own direction has the whole line laid;
    // the preview shows that price, and every cell that gains track is paid
    // once.
    struct Fall {
        const char* was;
        int32_t x1, y1, x2, y2;
        bool b_schon_gelegt;  // B's line carries track before the drag
        int32_t neue_zellen;
    };
    const Fall faelle[] = {
        {"into A's west end from the side", 25, 31, 30, 31, false, 6 + 3},
        {"along A's whole line and beyond", 28, 31, 35, 31, false, 8},
        {"from A's east end to B's west end, round two corners", 33, 31, 40, 36, false, 13 + 3 + 3},
        {"the same with B's line laid already", 33, 31, 40, 36, true, 12 + 3},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        netz().loesche_alle_knoten();
        baue(6, 30, 30, 4, 2, 30, 30);
        baue(6, 40, 35, 4, 2, 40, 35);
        ASSERT_EQ(regeln().hole_gebaeudetyp(30, 31), 5);
        ASSERT_EQ(regeln().hole_gebaeudetyp(43, 36), 5);
        if (c.b_schon_gelegt) {
            f(41, 36).setze(feld_bits::wegtyp, WEGTYP_SCHIENE);
            f(41, 36).setze(feld_bits::wegteil, 2);
            netz().baue_bahnsteiggleis(41, 36, 0);
        }
        const auto gleiszellen = [&] {
            int32_t n = 0;
            for (int32_t x = 20; x < 50; ++x)
                for (int32_t y = 25; y < 45; ++y) n += typ(x, y) == WEGTYP_SCHIENE;
            return n;
        };
        const int32_t vorher = gleiszellen();
        const int64_t bezahlt_vorher = bezahlt();
        const int32_t vorschau = schiene(WEGTYP_SCHIENE, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(gleiszellen() - vorher, c.neue_zellen) << c.was;
        EXPECT_EQ(bezahlt() - bezahlt_vorher, int64_t(c.neue_zellen) * 290) << c.was;
        EXPECT_EQ(vorschau, bezahlt() - bezahlt_vorher) << c.was;
    }
}

TEST_F(Bau, SchieneVerbindetBahnsteigeAuchUmDieEcke) {
    // Two rail terminals whose platform lines are not in one row or column,
    // in every pair of orientations, four places and from either end to
    // either end: one drag between the two lines lays a line with corners,
    // and a train at A finds a route to B over the graph.
    struct ENDE {
        int32_t x, y;
    };
    // The two end cells of a terminal's platform line.
    const auto enden = [&](int32_t fx, int32_t fy, bool waagrecht) {
        std::vector<ENDE> e;
        for (int32_t x = fx; x < fx + (waagrecht ? 4 : 2); ++x)
            for (int32_t y = fy; y < fy + (waagrecht ? 2 : 4); ++y) {
                const int32_t t = regeln().hole_gebaeudetyp(x, y);
                const bool ende = waagrecht ? (x == fx || x == fx + 3) : (y == fy || y == fy + 3);
                if ((t == 4 || t == 5) && ende) e.push_back({x, y});
            }
        return e;
    };
    // B lies south-east, south-west, north-east or north-west of A.
    constexpr int32_t LAGEN[4][2] = {{15, 11}, {-15, 11}, {15, -11}, {-15, -11}};
    for (int32_t i = 0; i < 4 * 4 * 4 * 4; ++i) {
        const int32_t a = 6 + i % 4, b = 6 + i / 4 % 4;
        const int32_t* lage = LAGEN[i / 16 % 4];
        const int32_t enden_paar = i / 64;
        leere_welt();
        netz().loesche_alle_knoten();
        const int32_t ax = 50, ay = 50, bx = ax + lage[0], by = ay + lage[1];
        baue_bahnterminal(a, ax, ay);
        baue_bahnterminal(b, bx, by);
        const std::vector<ENDE> ea = enden(ax, ay, a == 6 || a == 8);
        const std::vector<ENDE> eb = enden(bx, by, b == 6 || b == 8);
        ASSERT_EQ(ea.size(), 2u);
        ASSERT_EQ(eb.size(), 2u);
        const ENDE von = ea[enden_paar % 2], nach = eb[enden_paar / 2];
        schiene(WEGTYP_SCHIENE, von.x, von.y, nach.x, nach.y);
        const std::string fall = "from type " + std::to_string(a) + " to type " + std::to_string(b) + " at " +
                                 std::to_string(lage[0]) + " " + std::to_string(lage[1]) + ", ends " +
                                 std::to_string(enden_paar);
        const int32_t start = f(von.x, von.y).knotennummer(), ziel = f(nach.x, nach.y).knotennummer();
        ASSERT_NE(start, 0) << fall;
        ASSERT_NE(ziel, 0) << fall;
        netz().suche_kuerzeste_wege(start);
        EXPECT_NE(netz().routentabelle[ziel].vorgaenger, 0) << fall;
    }
}

TEST_F(Bau, VolleKnotentabelleUeberspringtVerknuepfung) {
    for (int32_t i = 0; i < KNOTEN_MAX; ++i) ASSERT_NE(netz().erzeuge_knoten(200 + i % 50, 200 + i / 50 % 50), 0);
    for (int32_t x = 200; x < 250; ++x)
        for (int32_t y = 200; y < 250; ++y) f(x, y).setze_knotennummer(0);
    baue(6, 30, 30, 4, 2, 30, 30);
    f(30, 31).setze(feld_bits::wegtyp, WEGTYP_SCHIENE);
    f(30, 31).setze(feld_bits::wegteil, 2);
    netz().baue_bahnsteiggleis(30, 31, 0);
    // The track is laid, the ends stay without nodes.
    EXPECT_EQ(typ(33, 31), WEGTYP_SCHIENE);
    EXPECT_EQ(f(30, 31).knotennummer(), 0);
    EXPECT_EQ(f(33, 31).knotennummer(), 0);
    EXPECT_EQ(netz().knotenzahl(), KNOTEN_MAX);
}

}  // namespace
