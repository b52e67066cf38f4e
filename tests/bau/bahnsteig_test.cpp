// Adding a platform to a rail terminal: the new line in each orientation,
// the half-price charge, every refusal status, and a terminal at the map
// edge whose next line would leave the map.
#include "landscape/landschaft_fixture.h"

#include "app/statistik.h"
#include "bau/bahnsteig_bau.h"
#include "gemeinsam/meldungen_protokoll.h"
#include "panel/haupt_dialog.h"

#include <utility>

namespace {

// A panel that counts how often its info area was redrawn.
class PANEL : public HAUPTDIALOG {
public:
    void zeichne_baufehler() override { ++gezeichnet; }
    int32_t gezeichnet = 0;
};

class Bahnsteig : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        panel = new PANEL();
        haupt_dialog = panel;
        neu();
    }
    void TearDown() override {
        haupt_dialog = nullptr;
        delete panel;
        LandschaftFixture::TearDown();
    }

public:
    void neu() {
        leere_welt();
        setze_statistik_zurueck();
        d().kasse[0] = 1000000;
        panel->baustatus = 3;
    }
    BAHN_TERMINAL& terminal(int32_t i) { return *static_cast<BAHN_TERMINAL*>(gebaeude_tabelle->eintraege[i].get()); }
    int32_t status() const { return panel->baustatus; }
    // The occupant word a cell of terminal i of type u holds.
    uint16_t wort(int32_t u, int32_t i) const { return static_cast<uint16_t>((u << 10) | i); }

    PANEL* panel = nullptr;
};

TEST_F(Bahnsteig, NeueLinieJeAusrichtung) {
    struct Fall {
        int32_t typ, fx, fy, spuren;
        int32_t lx, ly, dx, dy;  // first cell of the new line and the step along it
    };
    const Fall faelle[] = {
        {8, 100, 100, 1, 100, 102, 1, 0},  // anchor (100, 100): new row 102
        {6, 100, 100, 1, 100, 99, 1, 0},   // anchor (100, 101): new row 99
        {7, 100, 100, 1, 102, 100, 0, 1},  // anchor (100, 100): new column 102
        {9, 100, 100, 1, 99, 100, 0, 1},   // anchor (101, 100): new column 99
        {9, 100, 100, 3, 97, 100, 0, 1},  {8, 100, 100, 3, 100, 104, 1, 0},
    };
    for (const Fall& c : faelle) {
        neu();
        const int32_t i = baue_bahnterminal(c.typ, c.fx, c.fy, c.spuren);
        f(c.lx + c.dx, c.ly + c.dy).setze(feld_bits::baum, 1);
        f(c.lx + c.dx, c.ly + c.dy).setze_belegung(0x0183);
        baue_bahnsteig(c.fx, c.fy + (c.typ == 6 ? 1 : 0));
        EXPECT_EQ(status(), BAUSTATUS_OK) << c.typ;
        EXPECT_EQ(terminal(i).spuren, c.spuren + 1) << c.typ;
        for (int32_t k = 0; k < 4; ++k) {
            const FELD& z = f(c.lx + k * c.dx, c.ly + k * c.dy);
            EXPECT_EQ(z.belegung(), wort(c.typ, i)) << c.typ << " cell " << k;
            EXPECT_EQ(z.lies(feld_bits::gebaeude), 1u);
            EXPECT_EQ(z.lies(feld_bits::baum), 0u) << "the trees are gone";
            EXPECT_EQ(z.lies(feld_bits::feldchange), 1u);
            EXPECT_EQ(regeln().hole_gebaeudetyp(c.lx + k * c.dx, c.ly + k * c.dy), c.dx ? 5 : 4);
        }
        // Nothing beyond the new line.
        EXPECT_EQ(f(c.lx - c.dx, c.ly - c.dy).belegung(), 0u) << c.typ;
        EXPECT_EQ(f(c.lx + 4 * c.dx, c.ly + 4 * c.dy).belegung(), 0u) << c.typ;
        EXPECT_EQ(1000000 - d().kasse[0], 2000) << c.typ;
        EXPECT_EQ(statistik_daten.gebaeudekauf_kosten[0][1], 2000);
        EXPECT_EQ(statistik_daten.firmenwert_monate[0][12], 2000);
        EXPECT_EQ(panel->gezeichnet, 1);
        panel->gezeichnet = 0;
    }
}

TEST_F(Bahnsteig, GleisAufDerLinieWirdDurchgezogen) {
    const int32_t i = baue_bahnterminal(8, 100, 100);
    weg(101, 102, 4, 1);  // a north-south rail crosses the new row
    baue_bahnsteig(100, 100);
    EXPECT_EQ(status(), BAUSTATUS_OK);
    for (int32_t x = 100; x <= 103; ++x) {
        EXPECT_EQ(f(x, 102).lies(feld_bits::wegtyp), 4u) << x;
        EXPECT_EQ(f(x, 102).lies(feld_bits::wegteil), 2u) << x;
        EXPECT_EQ(f(x, 102).belegung(), wort(8, i));
    }
    EXPECT_GT(1000000 - d().kasse[0], 2000) << "the new track is paid for as well";
}

TEST_F(Bahnsteig, VierSpurenSindGenug) {
    const int32_t i = baue_bahnterminal(8, 100, 100, 4);
    for (const auto& klick : {std::pair{101, 100}, std::pair{102, 103}}) {
        panel->baustatus = 0;
        baue_bahnsteig(klick.first, klick.second);
        EXPECT_EQ(status(), BAUSTATUS_MAX_SPUREN);
        EXPECT_EQ(terminal(i).spuren, 4);
        EXPECT_EQ(f(100, 105).belegung(), 0u);
        EXPECT_EQ(d().kasse[0], 1000000);
    }
}

TEST_F(Bahnsteig, KlickNebenKeinTerminal) {
    baue(18, 50, 50);
    for (const auto& klick : {std::pair{10, 10}, std::pair{51, 51}, std::pair{-3, 7}}) {
        panel->baustatus = 4;
        baue_bahnsteig(klick.first, klick.second);
        EXPECT_EQ(status(), BAUSTATUS_OK);
    }
    EXPECT_EQ(panel->gezeichnet, 3);
}

// The rules know no panel: they report the status, cleared before the
// attempt and drawn after it, to whoever listens.
TEST_F(Bahnsteig, DerStatusGehtAnDenEmpfaenger) {
    baue_bahnterminal(8, 100, 100, 4);
    MELDUNGEN_PROTOKOLL protokoll;
    baue_bahnsteig(101, 100);
    EXPECT_EQ(protokoll.zeilen, (std::vector<std::string>{"baustatus 0", "baustatus 1 zeichnen"}));
    EXPECT_EQ(status(), 3) << "the panel heard nothing";
}

// A type-8 terminal anchored at (100, 100) with one platform: the new row is
// 102 (columns 100..103), the row beyond 103, the end cells at columns 99 and
// 104, the room beyond columns 99..104 by rows 103..106.
TEST_F(Bahnsteig, AblehnungenSuedTerminal) {
    using Stelle = void (*)(Bahnsteig&);
    struct Fall {
        const char* was;
        Stelle stelle;
        int32_t status;
    };
    const Fall faelle[] = {
        {"town house", [](Bahnsteig& t) { t.stadtfeld(101, 102, 1, 5); }, BAUSTATUS_GEBAEUDE_IM_WEG},
        {"building", [](Bahnsteig& t) { t.baue(18, 103, 102, 1, 1, 103, 102); }, BAUSTATUS_GEBAEUDE_IM_WEG},
        {"trees",
         [](Bahnsteig& t) {
             t.f(101, 102).setze(feld_bits::baum, 1);
             t.f(101, 102).setze_belegung(0x0183);
         },
         BAUSTATUS_OK},
        {"slope", [](Bahnsteig& t) { t.f(102, 102).setze(feld_bits::teile_diff, 1); }, BAUSTATUS_GELAENDE_UNGEEIGNET},
        {"water", [](Bahnsteig& t) { t.f(100, 102).setze(feld_bits::teile_art, 0); }, BAUSTATUS_GELAENDE_UNGEEIGNET},
        {"north-south rail", [](Bahnsteig& t) { t.weg(101, 102, 4, 1); }, BAUSTATUS_OK},
        {"east-west rail", [](Bahnsteig& t) { t.weg(101, 102, 4, 2); }, BAUSTATUS_WEG_IM_WEG},
        {"building first, slope fourth",
         [](Bahnsteig& t) {
             t.baue(18, 100, 102, 1, 1, 100, 102);
             t.f(103, 102).setze(feld_bits::teile_diff, 1);
         },
         BAUSTATUS_GELAENDE_UNGEEIGNET},
        {"slope first, building fourth",
         [](Bahnsteig& t) {
             t.f(100, 102).setze(feld_bits::teile_diff, 1);
             t.baue(18, 103, 102, 1, 1, 103, 102);
         },
         BAUSTATUS_GEBAEUDE_IM_WEG},
        {"bridge beyond", [](Bahnsteig& t) { t.f(102, 103).setze(feld_bits::bruecke, 1); }, BAUSTATUS_GEBAEUDE_IM_WEG},
        {"bridge at end (99, 102)", [](Bahnsteig& t) { t.f(99, 102).setze(feld_bits::bruecke, 1); },
         BAUSTATUS_GEBAEUDE_IM_WEG},
        {"bridge at end (104, 102)", [](Bahnsteig& t) { t.f(104, 102).setze(feld_bits::bruecke, 1); },
         BAUSTATUS_GEBAEUDE_IM_WEG},
        {"bridge at end (99, 103)", [](Bahnsteig& t) { t.f(99, 103).setze(feld_bits::bruecke, 1); },
         BAUSTATUS_GEBAEUDE_IM_WEG},
        {"bridge at end (104, 103)", [](Bahnsteig& t) { t.f(104, 103).setze(feld_bits::bruecke, 1); },
         BAUSTATUS_GEBAEUDE_IM_WEG},
        {"rail terminal at (104, 103)", [](Bahnsteig& t) { t.baue_bahnterminal(7, 104, 103); }, BAUSTATUS_ZU_NAHE},
        {"rail terminal from row 107", [](Bahnsteig& t) { t.baue_bahnterminal(8, 98, 107); }, BAUSTATUS_OK},
        {"truck terminal in the room", [](Bahnsteig& t) { t.baue(0, 102, 104); }, BAUSTATUS_OK},
        {"building in the way and terminal beyond",
         [](Bahnsteig& t) {
             t.stadtfeld(101, 102, 1, 5);
             t.baue_bahnterminal(7, 104, 103);
         },
         BAUSTATUS_GEBAEUDE_IM_WEG},
    };
    for (const Fall& c : faelle) {
        neu();
        const int32_t i = baue_bahnterminal(8, 100, 100);
        c.stelle(*this);
        FELD vorher[4];
        for (int32_t k = 0; k < 4; ++k) vorher[k] = f(100 + k, 102);
        baue_bahnsteig(101, 101);
        EXPECT_EQ(status(), c.status) << c.was;
        const bool gebaut = c.status == BAUSTATUS_OK;
        EXPECT_EQ(terminal(i).spuren, gebaut ? 2 : 1) << c.was;
        EXPECT_EQ(d().kasse[0] < 1000000, gebaut) << c.was;
        if (!gebaut) {
            for (int32_t k = 0; k < 4; ++k)
                for (int32_t b = 0; b < 12; ++b) EXPECT_EQ(f(100 + k, 102).bytes[b], vorher[k].bytes[b]) << c.was;
        }
    }
}

TEST_F(Bahnsteig, BrueckenAnDenEndenEinesWestTerminals) {
    // Anchor (101, 100), one platform: the new column C is 99.
    const int32_t enden[4][2] = {{99, 99}, {99, 104}, {98, 99}, {98, 104}};
    for (const auto& e : enden) {
        neu();
        baue_bahnterminal(9, 100, 100);
        f(e[0], e[1]).setze(feld_bits::bruecke, 1);
        baue_bahnsteig(101, 100);
        EXPECT_EQ(status(), BAUSTATUS_GEBAEUDE_IM_WEG) << e[0] << "," << e[1];
    }
    // A rail terminal in the room beyond the new column is too close.
    neu();
    baue_bahnterminal(9, 100, 100);
    baue_bahnterminal(7, 94, 101);
    baue_bahnsteig(101, 100);
    EXPECT_EQ(status(), BAUSTATUS_ZU_NAHE);
}

// A terminal against the map edge: its next line would leave the map. It is
// refused as unsuitable ground and nothing is written.
TEST_F(Bahnsteig, LinieUeberDenKartenrandWirdAbgelehnt) {
    struct Fall {
        int32_t typ, fx, fy, spuren, kx, ky;
    };
    const Fall faelle[] = {
        {6, 10, 0, 1, 10, 1},      // head in row 1, platform row 0: the next is row -1
        {8, 10, 253, 2, 10, 253},  // platforms in rows 254 and 255: the next is row 256
        {7, 252, 10, 2, 252, 10},  // platforms in columns 253, 254; see below
        {9, 0, 10, 1, 1, 10},      // head in column 1, platform column 0
    };
    for (const Fall& c : faelle) {
        neu();
        const int32_t i = baue_bahnterminal(c.typ, c.fx, c.fy, c.spuren);
        if (c.typ == 7) {
            // Anchor (252, 10) with platforms in columns 253 and 254; a third in 255 fits.
            baue_bahnsteig(c.kx, c.ky);
            ASSERT_EQ(status(), BAUSTATUS_OK);
            ASSERT_EQ(terminal(i).spuren, 3);
        }
        const int64_t kasse = d().kasse[0];
        const int32_t n = terminal(i).spuren;
        baue_bahnsteig(c.kx, c.ky);
        EXPECT_EQ(status(), BAUSTATUS_GELAENDE_UNGEEIGNET) << c.typ;
        EXPECT_EQ(terminal(i).spuren, n) << c.typ;
        EXPECT_EQ(d().kasse[0], kasse) << c.typ;
        // Row 256 of column x would be row 0 of column x + 1.
        if (c.typ == 8) {
            for (int32_t x = 11; x <= 14; ++x) EXPECT_EQ(f(x, 0).belegung(), 0u) << x;
        }
    }
}

}  // namespace
