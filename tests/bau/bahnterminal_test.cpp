// The rail-terminal site rules of the four orientations: the head and
// platform lines, the ring, the line ahead of the platforms, truck terminals
// beside the long sides and the six neighbour areas.
#include "bau/bauplatz.h"
#include "landscape/landschaft_fixture.h"

#include <functional>

namespace {

constexpr int32_t X = 100, Y = 100;

class BahnterminalTest : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        fester_boden();
    }
    int32_t pruefe(int32_t t, int32_t x, int32_t y) {
        switch (t) {
            case 6: return pruefe_bahnterminal_nord(x, y);
            case 7: return pruefe_bahnterminal_ost(x, y);
            case 8: return pruefe_bahnterminal_sued(x, y);
            default: return pruefe_bahnterminal_west(x, y);
        }
    }
    // The whole site check for the rail terminal of orientation t at (x, y).
    int32_t bauplatz(int32_t t, int32_t x, int32_t y) {
        waehle(6, t - 6);
        d().kasse[0] = 1'000'000;
        const bool waagrecht = t == 6 || t == 8;
        return pruefe_bauplatz(x, y, waagrecht ? 4 : 2, waagrecht ? 2 : 4);
    }
};

TEST_F(BahnterminalTest, LeereLandschaftUndKartenrand) {
    for (int32_t t = 6; t <= 9; ++t) {
        EXPECT_EQ(bauplatz(t, X, Y), 1) << t;
        EXPECT_EQ(bauplatz(t, 0, 0), 1) << t;
        EXPECT_EQ(bauplatz(t, 2, 3), 1) << t;
    }
}

// Existing terminals (one platform) by type and footprint anchor relative
// to the site's anchor (X, Y).
TEST_F(BahnterminalTest, AbstandZuAnderenBahnterminals) {
    struct Fall {
        int32_t neu, alt, dx, dy, ergebnis;
    };
    const Fall faelle[] = {
        {8, 8, 0, 5, 1},
        {8, 8, 0, 6, 1},
        {8, 8, 1, 5, 0},
        {8, 8, -1, 5, 0},
        {8, 8, 0, -4, 0},
        {8, 8, 0, -5, 1},
        {8, 6, 0, 5, 0},
        {8, 6, 0, 6, 1},
        {8, 7, 4, 2, 0},
        {8, 7, 5, 2, 1},
        {7, 9, 4, 0, 0},
        {7, 9, 5, 0, 0},
        {7, 9, 6, 0, 1},
        {7, 6, -2, -5, 0},
        {7, 6, -2, -6, 1},
        {9, 6, -3, -5, 1},
        // The north-facing orientation, read off the reach table: a type-6
        // terminal to the north reaches south B.y + 3, a type-8 terminal to
        // the south reaches north B.y - 3.
        {6, 6, 0, -5, 1},
        {6, 6, 0, -4, 0},
        {6, 8, 0, 3, 0},
        {6, 8, 0, 4, 1},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        baue_bahnterminal(c.alt, X + c.dx, Y + c.dy);
        EXPECT_EQ(pruefe(c.neu, X, Y), c.ergebnis)
            << "neu " << c.neu << " alt " << c.alt << " bei " << c.dx << "," << c.dy;
    }
}

// The platform count widens the reach of types 6 and 9 only.
TEST_F(BahnterminalTest, BahnsteigzahlVerschiebtDieReichweite) {
    struct Fall {
        int32_t neu, alt, dx, dy, spuren, ergebnis;
    };
    const Fall faelle[] = {
        // A type-6 terminal south of a new type 8: its north reach is B.y - 4 - n.
        {8, 6, 0, 6, 1, 1},
        {8, 6, 0, 6, 2, 0},
        {8, 6, 0, 7, 2, 1},
        // A type-8 terminal south of a new type 8 reaches north B.y - 3 whatever n.
        {8, 8, 0, 5, 4, 1},
        // A type-9 terminal east of a new type 7: west reach B.x - 4 - n.
        {7, 9, 6, 0, 1, 1},
        {7, 9, 6, 0, 2, 0},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        baue_bahnterminal(c.alt, X + c.dx, Y + c.dy, c.spuren);
        EXPECT_EQ(pruefe(c.neu, X, Y), c.ergebnis) << "neu " << c.neu << " alt " << c.alt << " spuren " << c.spuren;
    }
}

TEST_F(BahnterminalTest, LkwTerminalsNebenDenLangseiten) {
    struct Fall {
        int32_t dx, dy, ergebnis;
    };
    const Fall faelle[] = {
        {0, -1, 0}, {3, 2, 0}, {-1, -1, 1}, {-1, 1, 1}, {4, 1, 1},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        baue(0, X + c.dx, Y + c.dy);
        EXPECT_EQ(pruefe(8, X, Y), c.ergebnis) << c.dx << "," << c.dy;
    }
    // The vertical orientations look beside their columns.
    leere_welt();
    baue(2, X - 1, Y + 3);
    EXPECT_EQ(pruefe(7, X, Y), 0);
    EXPECT_EQ(pruefe(9, X, Y), 0);
    leere_welt();
    baue(2, X + 2, Y - 1);
    EXPECT_EQ(pruefe(9, X, Y), 1);
}

TEST_F(BahnterminalTest, WegeAufKopfUndBahnsteiglinie) {
    // Head and platform lines of each orientation, as four cells from a start.
    struct Linien {
        int32_t t, kopf_x, kopf_y, gleis_x, gleis_y, sx, sy, gerade;
    };
    const Linien linien[] = {
        {6, X, Y + 1, X, Y, 1, 0, 2},
        {7, X, Y, X + 1, Y, 0, 1, 1},
        {8, X, Y, X, Y + 1, 1, 0, 2},
        {9, X + 1, Y, X, Y, 0, 1, 1},
    };
    for (const Linien& l : linien) {
        auto gleis = [&](int32_t i, int32_t art, int32_t teil) {
            weg(l.gleis_x + i * l.sx, l.gleis_y + i * l.sy, art, teil);
        };
        leere_welt();
        for (int32_t i = 0; i < 4; ++i) gleis(i, 4, l.gerade);
        EXPECT_EQ(pruefe(l.t, X, Y), 1) << l.t << " straight rail along the platform line";

        leere_welt();
        gleis(1, 6, l.gerade);
        EXPECT_EQ(pruefe(l.t, X, Y), 1) << l.t << " one cell of rail";

        leere_welt();
        gleis(2, 4, 3 - l.gerade);
        EXPECT_EQ(pruefe(l.t, X, Y), 0) << l.t << " rail across the line";

        leere_welt();
        gleis(0, 3, l.gerade);
        EXPECT_EQ(pruefe(l.t, X, Y), 0) << l.t << " a road along the line";

        leere_welt();
        gleis(0, 4, 7);
        EXPECT_EQ(pruefe(l.t, X, Y), 0) << l.t << " a curve";

        leere_welt();
        gleis(0, 4, l.gerade);
        gleis(3, 5, l.gerade);
        EXPECT_EQ(pruefe(l.t, X, Y), 0) << l.t << " kinds 4 and 5 mixed";

        leere_welt();
        weg(l.kopf_x + 2 * l.sx, l.kopf_y + 2 * l.sy, 4, l.gerade);
        EXPECT_EQ(pruefe(l.t, X, Y), 0) << l.t << " rail on the head line";
    }
}

TEST_F(BahnterminalTest, RingUndLinieVorDemBahnsteig) {
    // A rail-terminal cell touching the footprint diagonally.
    leere_welt();
    baue(8, X + 4, Y + 2, 1, 1, X + 4, Y + 2);
    EXPECT_EQ(pruefe(8, X, Y), 0);
    // Trees over a word that looks like a terminal cell are no terminal.
    leere_welt();
    const int32_t i = baue_bahnterminal(8, 50, 50);
    f(X - 1, Y).setze(feld_bits::baum, 1);
    f(X - 1, Y).setze(feld_bits::gebaeude, 1);
    f(X - 1, Y).setze_belegung(static_cast<uint16_t>((8 << 10) | i));
    EXPECT_EQ(pruefe(8, X, Y), 1);
    // Other buildings and town houses in the ring do not count.
    leere_welt();
    baue(21, X - 2, Y - 2);
    stadtfeld(X + 4, Y + 2, 2, 5);
    EXPECT_EQ(pruefe(8, X, Y), 1);
}

}  // namespace
