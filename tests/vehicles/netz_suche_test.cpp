// The cell queue of the breadth-first searches, and the search for the part
// of the network a vehicle can reach: bridges and tunnels in one jump, a
// rival's track never entered, and the same marks whatever the queue's size.
#include "vehicles/lkw_fixture.h"
#include "vehicles/netz_suche.h"

#include "gemeinsam/tunnel_huegel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each i is split into a low byte for x and a high byte for y, so i = 300 travels as (44, 1).
// Neighbouring pairs therefore differ, and a swapped, lost or repeated pair shows up at the first
// compare.
TEST(KoordSchlange, ReihenfolgeUeberDenUmlaufUndVolleSchlange) {
    auto s = std::make_unique<KOORD_SCHLANGE>();
    uint8_t x = 0, y = 0;
    // Alternating through one whole round brings both indices back to 0.
    for (int32_t i = 0; i < KOORD_SCHLANGE::plaetze; ++i) {
        ASSERT_TRUE(s->fuege_an(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8)));
        ASSERT_TRUE(s->hole(x, y));
        ASSERT_EQ(x, static_cast<uint8_t>(i));
        ASSERT_EQ(y, static_cast<uint8_t>(i >> 8));
    }
    EXPECT_TRUE(s->ist_leer());
    EXPECT_EQ(s->lese_position(), 0);
    EXPECT_EQ(s->schreib_position(), 0);
    // An empty queue hands back nothing and stays as it is.
    EXPECT_FALSE(s->hole(x, y));
    EXPECT_EQ(s->lese_position(), 0);

    // Across the wrap, in order; full at one pair less than its slots, and a
    // refused pair loses none of those pending.
    for (int32_t i = 0; i < 100; ++i) ASSERT_TRUE(s->fuege_an(0, 0) && s->hole(x, y));
    const int32_t voll = KOORD_SCHLANGE::plaetze - 1;
    // The hundred put-and-take rounds before this moved both indices on from 0, so this fill runs
    // past the last slot and goes on at the first.
    for (int32_t i = 0; i < voll; ++i) ASSERT_TRUE(s->fuege_an(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8)));
    EXPECT_TRUE(s->ist_voll());
    EXPECT_FALSE(s->ist_leer());
    // The drain that follows must yield exactly the pairs 0 to voll - 1 and then an empty queue,
    // which also shows that (255, 255) neither got in nor overwrote a waiting pair.
    EXPECT_FALSE(s->fuege_an(255, 255));
    for (int32_t i = 0; i < voll; ++i) {
        ASSERT_TRUE(s->hole(x, y));
        ASSERT_EQ(x, static_cast<uint8_t>(i)) << i;
        ASSERT_EQ(y, static_cast<uint8_t>(i >> 8)) << i;
    }
    EXPECT_TRUE(s->ist_leer());
}

// The layout helpers are public because the case table holds plain function pointers: its lambdas
// capture nothing and reach the world only through the NetzSuche& they are handed.
class NetzSuche : public LkwFixture {
public:
    uint8_t mark(int32_t x, int32_t y) const { return spiel_daten->wegsuche_feld[feld_index(x, y)]; }
    // Changes the owner field alone; the road piece stays, so a search that halts here does so
    // because of the owner.
    void rivale(int32_t x, int32_t y) { f(x, y).setze(feld_bits::spieler, 1); }
    // One line along y = 100 from x = 100 to 112, with the bridge ends at 104 and 108. The
    // approach roads run onto those end cells, which joins the three parts.
    void bruecke() {
        netz().gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
        spiel_feld->werkzeug = WERKZEUG_STRASSE;
        ASSERT_EQ(netz().baue_bruecke(104, 100, 108, 100, 0), 1);
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 104, 100);
        strasse(WEGTYP_ASPHALTSTRASSE, 108, 100, 112, 100);
    }
    void tunnel() {
        baue_tunnelhuegel(WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE, 98, 100, 117);
        // A fatal failure inside a helper leaves only that helper, so it has to be asked for here
        // before roads are laid to a tunnel that may not stand.
        if (HasFatalFailure()) return;
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 110, 100, 115);
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 107, 100, 102);
    }
};

TEST_F(NetzSuche, BrueckenTunnelUndFremdeStrecke) {
    struct Zelle {
        int32_t x, y;
    };
    struct Fall {
        const char* was;
        void (*aufbau)(NetzSuche&);
        int32_t sx, sy, wegtyp;
        // Cells that must be marked 1 and cells that must be marked 0 after the search; cells in
        // neither list are only checked for holding 0 or 1.
        std::vector<Zelle> erreicht, nicht;
    };
    // Cells under a jump count as reached too: (106, 100) lies between the bridge ends 104 and
    // 108, and (100, 108) lies behind the portal at (100, 107).
    const std::vector<Fall> faelle = {
        {"over a bridge",
         [](NetzSuche& t) { t.bruecke(); },
         100,
         100,
         WEGTYP_ASPHALTSTRASSE,
         {{100, 100}, {104, 100}, {106, 100}, {108, 100}, {112, 100}},
         {{113, 100}, {100, 101}}},
        {"from a bridge end",
         [](NetzSuche& t) { t.bruecke(); },
         104,
         100,
         WEGTYP_ASPHALTSTRASSE,
         {{100, 100}, {112, 100}, {106, 100}},
         {}},
        {"through a tunnel",
         [](NetzSuche& t) { t.tunnel(); },
         100,
         115,
         WEGTYP_ASPHALTSTRASSE,
         {{100, 115}, {100, 110}, {100, 108}, {100, 107}, {100, 102}},
         {{100, 101}, {101, 108}}},
        {"from a tunnel portal",
         [](NetzSuche& t) { t.tunnel(); },
         100,
         107,
         WEGTYP_ASPHALTSTRASSE,
         {{100, 102}, {100, 115}},
         {}},
        {"a rival's road is not passed",
         [](NetzSuche& t) {
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
             // The road beyond is the player's own, yet 106 to 110 stay 0, because the only way
             // there leads through 105.
             t.rivale(105, 100);
         },
         100,
         100,
         WEGTYP_ASPHALTSTRASSE,
         {{100, 100}, {104, 100}},
         {{105, 100}, {106, 100}, {110, 100}}},
        {"a start on a rival's road loses its mark",
         [](NetzSuche& t) {
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
             t.rivale(105, 100);
         },
         105,
         100,
         WEGTYP_ASPHALTSTRASSE,
         {},
         {{105, 100}, {104, 100}, {106, 100}}},
        {"rail exits are not road exits",
         [](NetzSuche& t) {
             t.strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
             t.schiene(WEGTYP_SCHIENE, 100, 90, 110, 90);
         },
         100,
         90,
         WEGTYP_SCHIENE,
         {{100, 90}, {110, 90}},
         {{100, 100}, {111, 90}}},
    };
    std::vector<uint8_t> gross(KARTE_ZELLEN);
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        leere_welt();
        netz().loesche_alle_knoten();
        c.aufbau(*this);
        if (HasFatalFailure()) return;
        // 7 is a value the search does not write, so a cell it passed over can be told from one it
        // set to 0.
        std::memset(spiel_daten->wegsuche_feld, 7, sizeof spiel_daten->wegsuche_feld);
        netz_suche::suche(static_cast<uint8_t>(c.sx), static_cast<uint8_t>(c.sy), static_cast<uint8_t>(c.wegtyp));
        for (const Zelle& z : c.erreicht) EXPECT_EQ(mark(z.x, z.y), 1) << z.x << "," << z.y;
        for (const Zelle& z : c.nicht) EXPECT_EQ(mark(z.x, z.y), 0) << z.x << "," << z.y;
        // The last row and column keep what they held; every other cell is 0 or 1.
        EXPECT_EQ(mark(255, 3), 7);
        EXPECT_EQ(mark(3, 255), 7);
        int32_t andere = 0;
        for (int32_t x = 0; x < 255; ++x)
            for (int32_t y = 0; y < 255; ++y) andere += mark(x, y) > 1;
        EXPECT_EQ(andere, 0);
        // A queue of three pairs reaches exactly the same cells.
        std::copy(spiel_daten->wegsuche_feld, spiel_daten->wegsuche_feld + KARTE_ZELLEN, gross.begin());
        // Four slots hold three pairs, so the queue can fill up during the search. The compare
        // covers the whole field, including the 7s in the last row and column.
        netz_suche::suche_mit<KOORD_SCHLANGE_MIT<4>>(static_cast<uint8_t>(c.sx), static_cast<uint8_t>(c.sy),
                                                     static_cast<uint8_t>(c.wegtyp));
        EXPECT_TRUE(std::equal(gross.begin(), gross.end(), spiel_daten->wegsuche_feld));
    }
}

}  // namespace
