// The building-site check: bounds, cash, bridges, ground, the truck-terminal
// spacing and the town rules of shops, the culture house and sports sites.
#include "bau/bauplatz.h"
#include "landscape/landschaft_fixture.h"

#include <functional>

namespace {

// Each test starts with solid ground and ten million in cash, so a refusal comes from what a case
// prepares and not from the fixture.
class BauplatzTest : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        fester_boden();
        d().kasse[0] = 10'000'000;
    }
};

// An industry (type 15, 4 x 4, price 136000): the common tests of every type.
TEST_F(BauplatzTest, GrenzenKasseBrueckenUndBoden) {
    // The preparation gets the fixture as an argument, so the table can hold lambdas that capture
    // nothing and run only when their own case is reached.
    struct Fall {
        const char* was;
        std::function<void(BauplatzTest&)> vorbereitung;
        int32_t x, y, ergebnis;
    };
    // A site of 4 cells at x = 250 ends at 250 + 4 = 254 and passes, while 251 gives 255 and
    // fails; y follows the same limit. Bridges are looked for in the footprint's frame as well:
    // for 100..103 that is 99..104, corners included, so one at x = 105 no longer matters.
    const Fall faelle[] = {
        {"frei", [](BauplatzTest&) {}, 100, 100, 1},
        {"x + w = 254", [](BauplatzTest&) {}, 250, 100, 1},
        {"x + w = 255", [](BauplatzTest&) {}, 251, 100, 0},
        {"y + d = 254", [](BauplatzTest&) {}, 100, 250, 1},
        {"y + d = 255", [](BauplatzTest&) {}, 100, 251, 0},
        {"x = 0, y = 0", [](BauplatzTest&) {}, 0, 0, 1},
        {"x = -1", [](BauplatzTest&) {}, -1, 0, 0},
        {"cash equal to the price", [](BauplatzTest& t) { t.d().kasse[0] = 136000; }, 100, 100, 1},
        {"cash one less", [](BauplatzTest& t) { t.d().kasse[0] = 135999; }, 100, 100, 0},
        {"bridge at a frame corner", [](BauplatzTest& t) { t.f(104, 99).setze(feld_bits::bruecke, 1); }, 100, 100, 0},
        {"bridge beside the west side", [](BauplatzTest& t) { t.f(99, 103).setze(feld_bits::bruecke, 1); }, 100, 100,
         0},
        {"bridge below the south-west corner", [](BauplatzTest& t) { t.f(99, 104).setze(feld_bits::bruecke, 1); }, 100,
         100, 0},
        {"bridge two cells away", [](BauplatzTest& t) { t.f(105, 100).setze(feld_bits::bruecke, 1); }, 100, 100, 1},
        {"trees on every cell",
         [](BauplatzTest& t) {
             // The tree cells also carry a non-zero occupancy word. The site must still pass, so
             // that word may not be taken for a building while the tree bit is set.
             for (int x = 100; x < 104; ++x)
                 for (int y = 100; y < 104; ++y) {
                     t.f(x, y).setze(feld_bits::baum, 1);
                     t.f(x, y).setze_belegung(0x1234);
                 }
         },
         100, 100, 1},
        {"a sloped cell", [](BauplatzTest& t) { t.f(103, 103).setze(feld_bits::teile_diff, 5); }, 100, 100, 0},
        {"ground class 0", [](BauplatzTest& t) { t.f(101, 102).setze(feld_bits::teile_art, 0); }, 100, 100, 0},
        {"a way", [](BauplatzTest& t) { t.weg(102, 100, 2, 1); }, 100, 100, 0},
        {"a town house", [](BauplatzTest& t) { t.stadtfeld(100, 103, 4, 7); }, 100, 100, 0},
        {"a building", [](BauplatzTest& t) { t.baue(0, 103, 101); }, 100, 100, 0},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        // Cash is set again for every case because two of them change it. The preparation has to
        // run after this line, or its 136000 and 135999 would be overwritten.
        d().kasse[0] = 10'000'000;
        waehle(15);
        c.vorbereitung(*this);
        EXPECT_EQ(pruefe_bauplatz(c.x, c.y, 4, 4), c.ergebnis) << c.was;
    }
}

// The raw-material sites of the world generator are free; a player in debt
// must not stop the generator from placing them.
TEST_F(BauplatzTest, WeltgeneratorHaengtNichtVonDerKasseAb) {
    // With negative cash a type passes only if it costs nothing or if cash is not looked at. Types
    // 10 and 12 show the first way, type 15 with the flag below the second.
    d().kasse[0] = -5000;
    waehle(10);
    EXPECT_EQ(pruefe_bauplatz(50, 50, 2, 2), 1);
    EXPECT_EQ(pruefe_bauplatz(50, 50, 2, 2, 1), 1);
    waehle(12);
    EXPECT_EQ(pruefe_bauplatz(50, 50, 4, 4, 1), 1);
    // A priced type: the player's cash decides, the generator's flag does not.
    waehle(15);
    EXPECT_EQ(pruefe_bauplatz(50, 50, 4, 4), 0);
    // The fifth argument set to 1 skips the cash test: type 15 costs 136000 and still passes with
    // -5000 in hand. Without the argument the same site is refused.
    EXPECT_EQ(pruefe_bauplatz(50, 50, 4, 4, 1), 1);
    // No selected type at all.
    waehle(-1);
    EXPECT_EQ(pruefe_bauplatz(50, 50, 1, 1), 0);
}

TEST_F(BauplatzTest, LkwTerminalAbstand) {
    struct Fall {
        const char* was;
        std::function<void(BauplatzTest&)> vorbereitung;
        int32_t ergebnis;
    };
    // Another truck terminal blocks the site up to 4 cells away in x, on either side, and no
    // longer at 5. For rail terminals the touching row matters. Type 8 has its head line on the
    // anchor row and its platform one row below, so anchored at (96, 100) its platform cell (99,
    // 101) touches (100, 100) diagonally and refuses. Anchored at (96, 101), the cell (99, 101)
    // belongs to the head line and the site passes.
    const Fall faelle[] = {
        {"nothing near", [](BauplatzTest&) {}, 1},
        {"truck terminal 4 away in x and y", [](BauplatzTest& t) { t.baue(1, 104, 104); }, 0},
        {"truck terminal 4 away in x only", [](BauplatzTest& t) { t.baue(3, 96, 100); }, 0},
        {"truck terminal 5 away in x", [](BauplatzTest& t) { t.baue(0, 105, 100); }, 1},
        {"truck terminal 5 away in x, 2 in y", [](BauplatzTest& t) { t.baue(0, 95, 102); }, 1},
        {"platform row diagonally next", [](BauplatzTest& t) { t.baue_bahnterminal(8, 96, 100); }, 0},
        {"head line diagonally next", [](BauplatzTest& t) { t.baue_bahnterminal(8, 96, 101); }, 1},
        {"a way on the cell", [](BauplatzTest& t) { t.weg(100, 100, 2, 1); }, 0},
        {"a slope", [](BauplatzTest& t) { t.f(100, 100).setze(feld_bits::teile_diff, 1); }, 0},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        waehle(0, 2);
        c.vorbereitung(*this);
        EXPECT_EQ(pruefe_bauplatz(100, 100, 1, 1), c.ergebnis) << c.was;
    }
}

// Towns 3 (area 20..46) and 4 (area 100..126), and town 5 to the east of 3.
class StadtBauplatzTest : public BauplatzTest {
protected:
    void SetUp() override {
        BauplatzTest::SetUp();
        neue_staedte();
    }

public:
    // A town area is 27 cells wide, counted from the given corner: town 3 covers x 20..46, so town
    // 5 at 47 borders it without a gap. The table tests call this again after every leere_welt().
    void neue_staedte() {
        gruende(3, 20, 20);
        gruende(4, 100, 100);
        gruende(5, 47, 20);
    }
    // Public because the case lambdas call it through a StadtBauplatzTest reference, which
    // protected access would not allow from the derived test classes. A way laid without the
    // stadtfeld() call counts below as a street of town 0.
    void strasse(int32_t x, int32_t y, int32_t stadt) {
        stadtfeld(x, y, stadt);
        weg(x, y, 1, 2);
    }
};

TEST_F(StadtBauplatzTest, LadenKontakteUndFussabdruck) {
    struct Fall {
        const char* was;
        std::function<void(StadtBauplatzTest&)> vorbereitung;
        int32_t x, y, ergebnis, stadtnummer;
    };
    // The 2 x 2 shop at (30, 30) covers 30..31, so its contacts lie in rows 29 and 32 and columns
    // 29 and 32. It needs contact with exactly one town, not counting town 0, and must lie wholly
    // in that town's area: at x = 46 it would reach 47, one past the end. A refusal for bad ground
    // keeps the town's number; without a usable contact it is -1.
    const Fall faelle[] = {
        {"no contact", [](StadtBauplatzTest&) {}, 30, 30, 0, -1},
        {"town street to the north", [](StadtBauplatzTest& t) { t.strasse(30, 29, 3); }, 30, 30, 1, 3},
        {"town house to the east", [](StadtBauplatzTest& t) { t.stadtfeld(32, 31, 3, 5); }, 30, 30, 1, 3},
        {"a shop to the south",
         [](StadtBauplatzTest& t) {
             // Only the cell that touches the site gets the town number, and that is enough for a
             // contact.
             t.baue(22, 30, 32);
             t.f(30, 32).setze(feld_bits::stadtnum, 3);
         },
         30, 30, 1, 3},
        {"town 3 north, town 5 east",
         [](StadtBauplatzTest& t) {
             t.strasse(30, 29, 3);
             // This cell lies inside the area of town 3, so the clash comes from the number on the
             // cell and not from its position.
             t.stadtfeld(32, 30, 5, 5);
         },
         30, 30, 0, 3},
        {"town 3 north, street of town 0 east",
         [](StadtBauplatzTest& t) {
             t.strasse(31, 29, 3);
             t.weg(32, 30, 1, 2);
         },
         30, 30, 1, 3},
        {"town 0 first, then town 3",
         [](StadtBauplatzTest& t) {
             t.weg(30, 29, 1, 2);
             t.strasse(29, 30, 3);
         },
         30, 30, 1, 3},
        {"only contacts of town 0",
         [](StadtBauplatzTest& t) {
             t.weg(30, 29, 1, 2);
             t.weg(29, 31, 1, 2);
         },
         30, 30, 0, -1},
        {"a rail of town 3 is no contact",
         [](StadtBauplatzTest& t) {
             // The town number alone does not make a contact: with a way of kind 4 on the cell it
             // is ignored.
             t.stadtfeld(30, 29, 3);
             t.weg(30, 29, 4, 2);
         },
         30, 30, 0, -1},
        {"on town houses and a town street",
         [](StadtBauplatzTest& t) {
             // Shops may replace town houses and plain town streets. The next three cases mark the
             // limit: a crossing, a vehicle or another building in the footprint refuses the site.
             t.strasse(30, 29, 3);
             t.stadtfeld(30, 30, 3, 9);
             t.stadtfeld(31, 31, 3, 40);
             t.strasse(31, 30, 3);
         },
         30, 30, 1, 3},
        {"on a level crossing",
         [](StadtBauplatzTest& t) {
             t.strasse(30, 29, 3);
             t.stadtfeld(31, 30, 3);
             t.weg(31, 30, 1, 16);
         },
         30, 30, 0, 3},
        {"on a street with a vehicle",
         [](StadtBauplatzTest& t) {
             t.strasse(30, 29, 3);
             t.strasse(30, 30, 3);
             t.f(30, 30).setze(feld_bits::belegt, 1);
         },
         30, 30, 0, 3},
        {"on another building",
         [](StadtBauplatzTest& t) {
             t.strasse(30, 29, 3);
             t.baue(27, 31, 31);
         },
         30, 30, 0, 3},
        {"refused ground inside town 4 still names it",
         [](StadtBauplatzTest& t) {
             t.strasse(110, 109, 4);
             t.f(111, 111).setze(feld_bits::teile_diff, 3);
         },
         110, 110, 0, 4},
        {"footprint reaching past the area", [](StadtBauplatzTest& t) { t.strasse(46, 29, 3); }, 46, 30, 0, -1},
        {"touching town 3 from outside its area", [](StadtBauplatzTest& t) { t.strasse(19, 29, 3); }, 18, 30, 0, -1},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        neue_staedte();
        waehle(21);
        // A value no case expects, so a match proves that the check wrote the number itself, -1
        // included.
        d().letzte_stadtnummer = 99;
        c.vorbereitung(*this);
        EXPECT_EQ(pruefe_bauplatz(c.x, c.y, 2, 2), c.ergebnis) << c.was;
        EXPECT_EQ(d().letzte_stadtnummer, c.stadtnummer) << c.was;
    }
}

// A shop check inside a town rebuilds that town's shop grid, refused or not.
TEST_F(StadtBauplatzTest, LadenpruefungBautDasRasterDerStadtNeu) {
    // The filler 77 is neither of the values expected below, so both entries must have been
    // rewritten by the check.
    for (int32_t& r : d().stadt_raster) r = 77;
    strasse(110, 109, 4);
    stadtfeld(112, 112, 4, 3);
    // The slope makes the check fail, which shows that the grid is rebuilt even for a refused
    // site.
    f(111, 111).setze(feld_bits::teile_diff, 3);
    waehle(23);
    EXPECT_EQ(pruefe_bauplatz(110, 110, 2, 2), 0);
    // The grid runs column by column, 27 entries each: (110, 109) is entry 10 * 27 + 9 = 279, and
    // entry 0 is the corner (100, 100).
    EXPECT_EQ(d().stadt_raster[(110 - 100) * 27 + (109 - 100)], 0);  // a town cell
    EXPECT_EQ(d().stadt_raster[0], -1);                              // not the town's
}

TEST_F(StadtBauplatzTest, KulturhausUndSportstaetten) {
    struct Fall {
        const char* was;
        int32_t typ;
        std::function<void(StadtBauplatzTest&)> vorbereitung;
        int32_t x, y, ergebnis, stadtnummer;
    };
    // A type-28 site is two rows deep, so from row 28 it reaches row 29 and touches a site at (30,
    // 30).
    auto sport_nord = [](StadtBauplatzTest& t) {
        t.baue(28, 30, 28);
        t.f(30, 29).setze(feld_bits::stadtnum, 3);
    };
    // Sports sites count as contacts for the culture house. On occupied town ground the culture
    // house is refused but still reports town 3, while the refused sports sites report -1. A
    // stadium may stick out of the area by its third row: from y = 45 it covers 45..47, although
    // the area ends at 46.
    const Fall faelle[] = {
        {"culture: a sports site to the north", 27, sport_nord, 30, 30, 1, 3},
        {"culture: a sports site to the west", 27,
         [](StadtBauplatzTest& t) {
             // Type 31 is three cells wide, 27..29 here, so its last column touches the site from
             // the west.
             t.baue(31, 27, 30);
             t.f(29, 30).setze(feld_bits::stadtnum, 3);
         },
         30, 30, 1, 3},
        {"culture: a sports site to the east", 27,
         [](StadtBauplatzTest& t) {
             t.baue(29, 31, 30);
             t.f(31, 30).setze(feld_bits::stadtnum, 3);
         },
         30, 30, 1, 3},
        {"culture: on a town house", 27,
         [](StadtBauplatzTest& t) {
             // The street to the south supplies a valid contact, which leaves the house under the
             // site as the only reason for refusal.
             t.strasse(30, 31, 3);
             t.stadtfeld(30, 30, 3, 4);
         },
         30, 30, 0, 3},
        {"culture: on a town street", 27,
         [](StadtBauplatzTest& t) {
             t.strasse(30, 31, 3);
             t.strasse(30, 30, 3);
         },
         30, 30, 0, 3},
        {"culture: in the last column of the area", 27, [](StadtBauplatzTest& t) { t.strasse(46, 31, 3); }, 46, 30, 1,
         3},
        {"tennis: town street to the south", 28, [](StadtBauplatzTest& t) { t.strasse(31, 32, 3); }, 30, 30, 1, 3},
        {"tennis: on a town house", 28,
         [](StadtBauplatzTest& t) {
             t.strasse(31, 32, 3);
             t.stadtfeld(31, 31, 3, 4);
         },
         30, 30, 0, -1},
        {"tennis: towns 3 and 5", 28,
         [](StadtBauplatzTest& t) {
             // Contacts with two towns give -1 here, whereas a shop in the same position keeps the
             // number 3.
             t.strasse(30, 29, 3);
             t.strasse(32, 31, 5);
         },
         30, 30, 0, -1},
        {"stadium: its third row one beyond the area", 30, [](StadtBauplatzTest& t) { t.strasse(29, 45, 3); }, 30, 45,
         1, 3},
        {"stadium: contact below its third row", 30, [](StadtBauplatzTest& t) { t.strasse(31, 33, 3); }, 30, 30, 1, 3},
        {"swimming pool: contact below a stadium's third row is none", 29,
         [](StadtBauplatzTest& t) { t.strasse(31, 33, 3); }, 30, 30, 0, -1},
        {"kart: contact in the east column x + 3", 31, [](StadtBauplatzTest& t) { t.strasse(33, 32, 3); }, 30, 30, 1,
         3},
        {"kart: a way on its third column", 31,
         [](StadtBauplatzTest& t) {
             t.strasse(33, 32, 3);
             // The corner cell (32, 32) belongs to the footprint only if all three columns and
             // rows are tested.
             t.weg(32, 32, 2, 1);
         },
         30, 30, 0, -1},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        neue_staedte();
        waehle(c.typ);
        // The sizes come from the type table because the cases mix types with different
        // footprints.
        const GEBAEUDE_TYP& g = d().gebaeude_typen[c.typ];
        c.vorbereitung(*this);
        EXPECT_EQ(pruefe_bauplatz(c.x, c.y, g.breite, g.tiefe), c.ergebnis) << c.was;
        EXPECT_EQ(d().letzte_stadtnummer, c.stadtnummer) << c.was;
    }
}

}  // namespace
