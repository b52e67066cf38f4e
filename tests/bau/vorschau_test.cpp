// The drag-route search and the construction previews of the road and rail
// tools: what they mark and what they say the work will cost.
#include "bau/vorschau.h"
#include "landscape/landschaft_fixture.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "tracks/wege_netz.h"
#include "tracks/wege_preise.h"

#include <utility>
#include <vector>

namespace {

using Weg = std::vector<std::pair<int32_t, int32_t>>;

class Vorschau : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        umgebung_.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT).werkzeug = WERKZEUG_STRASSE;
        d().kasse[0] = 100000;
        d().spielmodus = MODUS_FREIES_SPIEL;
    }
    MARKIERUNG& m() { return *markierung; }
    WEGE_NETZ& netz() { return *wege_netz; }
    Weg liste() {
        Weg w;
        for (const WEGPUNKT* p = netz().wegliste; p; p = p->naechster) w.push_back({p->x, p->y});
        return w;
    }
    Weg markiert() {
        Weg w;
        for (int32_t x = 0; x < 256; ++x)
            for (int32_t y = 0; y < 256; ++y)
                if (f(x, y).lies(feld_bits::cursor) == 1) w.push_back({x, y});
        return w;
    }
    static Weg reihe_x(int32_t x0, int32_t x1, int32_t y) {
        Weg w;
        for (int32_t x = x0; x <= x1; ++x) w.push_back({x, y});
        return w;
    }
    static Weg reihe_y(int32_t x, int32_t y0, int32_t y1) {
        Weg w;
        for (int32_t y = y0; y <= y1; ++y) w.push_back({x, y});
        return w;
    }
    void form(int32_t x, int32_t y, int32_t teile_diff, int32_t hoehe) {
        f(x, y).setze(feld_bits::teile_diff, static_cast<uint32_t>(teile_diff));
        f(x, y).setze(feld_bits::hoehe, static_cast<uint32_t>(hoehe));
    }
};

TEST_F(Vorschau, WegsucheGeradeUndGleicherStart) {
    EXPECT_EQ(netz().suche_strassenweg(10, 10, 15, 10), 1);
    EXPECT_EQ(liste(), reihe_x(11, 15, 10));
    EXPECT_EQ(netz().suche_strassenweg(10, 10, 10, 10), 1);
    EXPECT_TRUE(liste().empty());
    // Water and steep cells are never reached; the list is left empty.
    f(20, 20).setze(feld_bits::teile_art, 0);
    EXPECT_EQ(netz().suche_strassenweg(15, 20, 20, 20), 0);
    EXPECT_TRUE(liste().empty());
    f(30, 30).setze(feld_bits::teile_diff, 6);
    EXPECT_EQ(netz().suche_strassenweg(25, 30, 30, 30), 0);
}

TEST_F(Vorschau, WegsucheRueckwegNimmtOstZuerst) {
    // Two shortest routes from (10, 10) to (12, 12): the backtrack from the
    // target takes east, then west, south, north at every step, so the
    // route is found from the target back via west steps first.
    EXPECT_EQ(netz().suche_strassenweg(10, 10, 12, 12), 1);
    const Weg w = liste();
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w.back(), std::make_pair(12, 12));
    // From (12, 12) no neighbour east has the lower wave; west (11, 12) does.
    EXPECT_EQ(w[2], std::make_pair(11, 12));
    EXPECT_EQ(w[1], std::make_pair(10, 12));
    EXPECT_EQ(w[0], std::make_pair(10, 11));
}

TEST_F(Vorschau, WegsucheLangerWegUeberWellenumbruch) {
    // A corridor of 150 cells: wave numbers wrap from 126 back to 1.
    for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 0);
    for (int32_t x = 50; x <= 200; ++x) f(x, 100).setze(feld_bits::teile_art, 1);
    EXPECT_EQ(netz().suche_strassenweg(50, 100, 200, 100), 1);
    EXPECT_EQ(liste(), reihe_x(51, 200, 100));
}

TEST_F(Vorschau, WegsucheRegelnFuerStrasseUndSchiene) {
    struct Fall {
        bool schiene;
        int32_t typ;
        int32_t teil;
        int32_t spieler;
        int32_t gefunden;
    };
    // The middle cell (20, 10) of an east-west drag from (18, 10) to (22, 10),
    // in a corridor one cell wide.
    const Fall faelle[] = {
        {false, 4, 1, 0, 1},  // north-south straight rail: crossed
        {false, 4, 7, 0, 0},  // a rail curve: not
        {false, 5, 1, 0, 0},  // monorail: not
        {false, 2, 1, 1, 0},  // a rival's cell
        {true, 2, 1, 0, 1},   // rail of kind 4 across a north-south road
        {true, 4, 2, 0, 1},   // along its own kind
        {true, 5, 2, 0, 0},   // along another rail kind
    };
    for (const Fall& c : faelle) {
        leere_welt();
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 0);
        for (int32_t x = 15; x <= 25; ++x) f(x, 10).setze(feld_bits::teile_art, 1);
        weg(20, 10, c.typ, c.teil);
        f(20, 10).setze(feld_bits::spieler, static_cast<uint32_t>(c.spieler));
        netz().setze_wegtyp(3);  // rail kind 4
        const int32_t r = c.schiene ? netz().suche_schienenweg(18, 10, 22, 10)
                                    : netz().suche_strassenweg(18, 10, 22, 10);
        EXPECT_EQ(r, c.gefunden) << c.schiene << " " << c.typ << " " << c.teil << " " << c.spieler;
    }
    // With monorail selected a rail never crosses a road.
    leere_welt();
    for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 0);
    for (int32_t x = 15; x <= 25; ++x) f(x, 10).setze(feld_bits::teile_art, 1);
    weg(20, 10, 2, 1);
    netz().setze_wegtyp(4);
    EXPECT_EQ(netz().gewaehlter_wegtyp, 5);
    EXPECT_EQ(netz().suche_schienenweg(18, 10, 22, 10), 0);
}

TEST_F(Vorschau, WegsucheLkwTerminalNurVonSeinerAusfahrt) {
    baue(0, 50, 50, 1, 1, 50, 50);  // exit north
    weg(50, 50, 2, 1);
    EXPECT_EQ(netz().suche_strassenweg(50, 45, 50, 50), 1);
    EXPECT_EQ(liste().back(), std::make_pair(50, 50));
    EXPECT_EQ(liste()[liste().size() - 2], std::make_pair(50, 49));
    EXPECT_EQ(netz().suche_strassenweg(50, 55, 50, 50), 1);
    EXPECT_EQ(liste()[liste().size() - 2], std::make_pair(50, 49));
    // Boxed in on three sides, reachable only through its exit.
    for (int32_t y = 44; y <= 56; ++y) {
        f(49, y).setze(feld_bits::teile_art, 0);
        f(51, y).setze(feld_bits::teile_art, 0);
    }
    f(50, 49).setze(feld_bits::teile_art, 0);
    EXPECT_EQ(netz().suche_strassenweg(50, 55, 50, 50), 0);
}

TEST_F(Vorschau, WegvorschauKostenWieDerBauer) {
    netz().setze_wegtyp(2);  // asphalt, 220 a cell
    // A 7-cell road whose three middle cells already carry asphalt.
    for (int32_t x = 12; x <= 14; ++x) weg(x, 10, 3, 2);
    zeige_wegvorschau(10, 10, 16, 10);
    EXPECT_EQ(m().kosten, 4 * 220);
    EXPECT_EQ(markiert(), reihe_x(10, 16, 10));
    EXPECT_EQ(liste(), reihe_x(11, 16, 10));
    // Asphalt laid over a dirt road is taken over free by the builder.
    for (int32_t x = 12; x <= 14; ++x) weg(x, 10, 2, 2);
    zeige_wegvorschau(10, 10, 16, 10);
    EXPECT_EQ(m().kosten, 4 * 220);
    // Dirt road costs nothing to lay.
    netz().setze_wegtyp(1);
    zeige_wegvorschau(10, 10, 16, 10);
    EXPECT_EQ(m().kosten, 0);
    // One cell: marked, and free, as the builder lays nothing for it.
    netz().setze_wegtyp(2);
    zeige_wegvorschau(30, 30, 30, 30);
    EXPECT_EQ(markiert(), (Weg{{30, 30}}));
    EXPECT_EQ(m().kosten, 0);
    const int64_t kasse = spiel_daten->kasse[0];
    netz().baue_strasse(30, 30, 30, 30);
    EXPECT_EQ(spiel_daten->kasse[0], kasse);
    EXPECT_EQ(f(30, 30).lies(feld_bits::wegtyp), 0u);
    weg(30, 30, 3, 1);
    zeige_wegvorschau(30, 30, 30, 30);
    EXPECT_EQ(m().kosten, 0);
}

TEST_F(Vorschau, WegvorschauSchieneUndAbgelehnt) {
    spiel_feld->werkzeug = WERKZEUG_SCHIENE;
    netz().setze_wegtyp(5);  // maglev, 420
    zeige_wegvorschau(40, 40, 40, 45);
    EXPECT_EQ(m().kosten, 6 * 420);
    EXPECT_EQ(markiert(), reihe_y(40, 40, 45));
    // A vehicle on the end cell refuses the route: only the start is
    // marked, no cost; the route stays for when the vehicle has gone, and
    // the builder refuses it meanwhile.
    f(40, 45).setze(feld_bits::belegt, 1);
    zeige_wegvorschau(40, 40, 40, 45);
    EXPECT_EQ(m().kosten, 0);
    EXPECT_EQ(markiert(), (Weg{{40, 40}}));
    EXPECT_EQ(liste().size(), 5u);
    const int64_t kasse = spiel_daten->kasse[0];
    netz().baue_schiene(40, 40, 40, 45);
    EXPECT_EQ(spiel_daten->kasse[0], kasse);
    EXPECT_TRUE(liste().empty());
    // No route: nothing marked, no cost.
    f(40, 45).setze(feld_bits::belegt, 0);
    f(40, 45).setze(feld_bits::teile_art, 0);
    zeige_wegvorschau(40, 40, 40, 45);
    EXPECT_EQ(m().kosten, 0);
    EXPECT_TRUE(markiert().empty());
    // Another tool only clears the cost.
    m().kosten = 99;
    spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    zeige_wegvorschau(40, 40, 40, 44);
    EXPECT_EQ(m().kosten, 0);
}

TEST_F(Vorschau, TunnelvorschauJeRichtung) {
    struct Fall {
        int32_t form;
        int32_t dx, dy;
        int32_t aus_form;
        int32_t aus_hoehe;
    };
    const Fall faelle[] = {
        {1, 0, -1, 3, 4},
        {2, 1, 0, 4, 6},
        {3, 0, 1, 1, 6},
        {4, -1, 0, 2, 4},
    };
    for (const Fall& c : faelle) {
        for (int32_t wegtyp = 2; wegtyp <= 6; ++wegtyp) {
            leere_welt();
            netz().setze_wegtyp(wegtyp - 1);
            form(100, 100, c.form, 5);
            form(100 + c.dx, 100 + c.dy, 0, 7);  // the hill
            form(100 + 2 * c.dx, 100 + 2 * c.dy, 0, 6);
            form(100 + 3 * c.dx, 100 + 3 * c.dy, c.aus_form, c.aus_hoehe);
            zeige_tunnelvorschau(100, 100);
            EXPECT_EQ(m().kosten, tunnelpreis(wegtyp, 4, false)) << c.form << " " << wegtyp;
            EXPECT_EQ(m().kosten, 4 * 8 * wegpreis_je_feld(wegtyp));
            EXPECT_EQ(markiert().size(), 4u) << c.form;
        }
    }
    // The worked case: kind 2, shape 1 at height 5, exit 3 steps north.
    leere_welt();
    netz().setze_wegtyp(1);
    form(50, 60, 1, 5);
    form(50, 59, 0, 6);
    form(50, 58, 0, 6);
    form(50, 57, 3, 4);
    zeige_tunnelvorschau(50, 60);
    EXPECT_EQ(m().kosten, 5120);
    EXPECT_EQ(markiert(), reihe_y(50, 57, 60));
}

TEST_F(Vorschau, TunnelvorschauOhneAusgang) {
    netz().setze_wegtyp(1);
    // Lower ground before any exit: only the start.
    form(50, 60, 1, 5);
    form(50, 59, 0, 6);
    form(50, 58, 0, 4);
    form(50, 57, 3, 4);
    zeige_tunnelvorschau(50, 60);
    EXPECT_EQ(m().kosten, 0);
    EXPECT_EQ(markiert(), (Weg{{50, 60}}));
    EXPECT_EQ(m().markiert, 1);
    // An exit cell that carries a way is not usable.
    form(50, 58, 0, 6);
    weg(50, 57, 2, 1);
    zeige_tunnelvorschau(50, 60);
    EXPECT_EQ(m().kosten, 0);
    // A flat cell marks the cell under the mouse.
    spiel_feld->feld_x = 70;
    spiel_feld->feld_y = 71;
    zeige_tunnelvorschau(80, 80);
    EXPECT_EQ(markiert(), (Weg{{70, 71}}));
    // Without cash nothing is marked at all.
    d().kasse[0] = 0;
    zeige_tunnelvorschau(50, 60);
    EXPECT_TRUE(markiert().empty());
    EXPECT_EQ(m().markiert, 0);
    // The walk stops at the map edge instead of running on.
    d().kasse[0] = 1;
    leere_welt();
    form(100, 3, 1, 5);
    for (int32_t y = 0; y < 3; ++y) form(100, y, 0, 6);
    zeige_tunnelvorschau(100, 3);
    EXPECT_EQ(m().kosten, 0);
    // An exit on row 255 is priced but cannot be marked.
    leere_welt();
    form(100, 253, 3, 5);
    form(100, 254, 0, 6);
    form(100, 255, 1, 6);
    zeige_tunnelvorschau(100, 253);
    EXPECT_EQ(m().kosten, 3 * 1280);
    EXPECT_TRUE(markiert().empty());
}

TEST_F(Vorschau, BrueckenvorschauPreisWieDerBauer) {
    netz().setze_wegtyp(3);  // rail, 1160 a bridge cell
    form(10, 20, 3, 5);
    form(10, 15, 1, 5);
    zeige_brueckenvorschau(10, 20, 10, 15);
    EXPECT_EQ(markiert(), reihe_y(10, 15, 20));
    // The builder charges one rate more than the cells.
    EXPECT_EQ(m().kosten, brueckenpreis(4, 6, false));
    EXPECT_EQ(m().kosten, 7 * 1160);
    // Two cells: three rates.
    m().loesche_markierungen();
    zeige_brueckenvorschau(30, 30, 31, 30);
    EXPECT_EQ(m().kosten, 3 * 1160);
    // Ramp shapes must fall away from the span.
    m().loesche_markierungen();
    form(40, 40, 2, 5);
    zeige_brueckenvorschau(40, 40, 44, 40);
    EXPECT_EQ(m().kosten, 0);
    EXPECT_TRUE(markiert().empty());
    // A diagonal drag marks the start and costs nothing.
    zeige_brueckenvorschau(10, 20, 12, 15);
    EXPECT_EQ(markiert(), (Weg{{10, 20}}));
    EXPECT_EQ(m().kosten, 0);
    // Longer than the builder takes: no price, nothing marked.
    m().loesche_markierungen();
    zeige_brueckenvorschau(60, 60, 60, 71);
    EXPECT_EQ(m().kosten, 0);
    EXPECT_TRUE(markiert().empty());
    zeige_brueckenvorschau(60, 60, 60, 69);
    EXPECT_EQ(m().kosten, 11 * 1160);
    // In the editor dirt-road bridges are free, the others are not.
    d().spielmodus = MODUS_EDITOR;
    netz().setze_wegtyp(1);
    zeige_brueckenvorschau(60, 60, 60, 69);
    EXPECT_EQ(m().kosten, 0);
    netz().setze_wegtyp(2);
    zeige_brueckenvorschau(60, 60, 60, 69);
    EXPECT_EQ(m().kosten, 11 * 880);
}

TEST_F(Vorschau, BrueckeUeberWegUndNebenGebaeuden) {
    netz().setze_wegtyp(3);
    // A middle cell with an east-west road passes under a north-south run.
    weg(10, 17, 2, 2);
    zeige_brueckenvorschau(10, 20, 10, 15);
    EXPECT_GT(m().kosten, 0);
    m().loesche_markierungen();
    weg(7, 20, 2, 2);
    zeige_brueckenvorschau(5, 20, 10, 20);
    EXPECT_EQ(m().kosten, 0);
    // A building beside the span or behind a ramp refuses the run; trees do not.
    leere_welt();
    baue(21, 11, 17, 1, 1, 11, 17);
    zeige_brueckenvorschau(10, 20, 10, 15);
    EXPECT_EQ(m().kosten, 0);
    leere_welt();
    baue(21, 9, 21, 1, 1, 9, 21);
    zeige_brueckenvorschau(10, 20, 10, 15);
    EXPECT_EQ(m().kosten, 0);
    f(9, 21).setze(feld_bits::baum, 1);
    zeige_brueckenvorschau(10, 20, 10, 15);
    EXPECT_EQ(m().kosten, 7 * 1160);
    // Another bridge beside the span refuses it.
    f(11, 18).setze(feld_bits::bruecke, 1);
    zeige_brueckenvorschau(10, 20, 10, 15);
    EXPECT_EQ(m().kosten, 0);
}

TEST(WegePreis, JeWegartUndBauform) {
    struct Fall {
        int32_t wegtyp;
        int32_t je_feld;
        int32_t verlegen;
        int32_t bruecke;
        int32_t tunnel;
    };
    const Fall faelle[] = {
        {0, 0, 0, 0, 0},           {1, 160, 160, 640, 1280},  {2, 160, 0, 640, 1280},    {3, 220, 220, 880, 1760},
        {4, 290, 290, 1160, 2320}, {5, 360, 360, 1440, 2880}, {6, 420, 420, 1680, 3360}, {7, 0, 0, 0, 0},
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(wegpreis_je_feld(c.wegtyp), c.je_feld) << c.wegtyp;
        EXPECT_EQ(strassenpreis_je_feld(c.wegtyp), c.verlegen) << c.wegtyp;
        EXPECT_EQ(brueckenpreis_je_feld(c.wegtyp), c.bruecke) << c.wegtyp;
        EXPECT_EQ(tunnelpreis_je_feld(c.wegtyp), c.tunnel) << c.wegtyp;
    }
    EXPECT_EQ(brueckenpreis(4, 5, false), 6960);
    EXPECT_EQ(tunnelpreis(5, 4, false), 11520);
    EXPECT_EQ(tunnelpreis(2, 4, true), 0);
    EXPECT_EQ(tunnelpreis(3, 4, true), 4 * 1760);
}

}  // namespace
