// Dragging roads and rails through woodland: trees never block a route, the
// laying clears them from every cell it touches and asks for the object layer
// to be redrawn, and the price is the way's alone, as the preview said.
#include "bau_fixture.h"

#include <set>
#include <utility>

namespace {

using Zelle = std::pair<int32_t, int32_t>;

class Baeume : public BauFixture {
protected:
    void SetUp() override {
        BauFixture::SetUp();
        // A wide view over the map's diagonal: every cell with |y - x| <= 100
        // is in sight, so clearing trees there must redraw the object layer.
        spiel_feld->ausdehnung_x = 200;
        spiel_feld->ausdehnung_y = 100;
        spiel_feld->mitte_versatz = 0;
        spiel_feld->ursprung_u = 0.0;
        spiel_feld->ursprung_v = 100.0;
    }

    // Trees on a cell. The tree word is chosen so that, read as a building,
    // it would be building 6 of type 16: trees must never be taken for one.
    void pflanze(int32_t x, int32_t y) {
        f(x, y).setze(feld_bits::baum, 1);
        f(x, y).setze_belegung(0x4006);
    }
    bool hat_baeume(int32_t x, int32_t y) { return f(x, y).lies(feld_bits::baum) != 0; }
};

TEST_F(Baeume, ZiehenDurchWaldLegtRaeumtUndZeichnetNeu) {
    struct Fall {
        const char* was;
        int32_t werkzeug;
        int32_t art;
        int32_t dx, dy;      // the drag runs five cells on this way
        const char* baeume;  // along the drag from its start: 'B' a tree cell
    };
    const Fall faelle[] = {
        {"asphalt east", WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE, 1, 0, ".B.BB."},
        {"asphalt west", WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE, -1, 0, "BB..BB"},
        {"asphalt south", WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE, 0, 1, "..BBB."},
        {"asphalt north", WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE, 0, -1, "B.B.B."},
        {"dirt road east, free", WERKZEUG_STRASSE, WEGTYP_BUNDESSTRASSE, 1, 0, "BBBBBB"},
        {"rail east", WERKZEUG_SCHIENE, WEGTYP_SCHIENE, 1, 0, ".BBBB."},
        {"rail west", WERKZEUG_SCHIENE, WEGTYP_SCHIENE, -1, 0, ".B..B."},
        {"rail south", WERKZEUG_SCHIENE, WEGTYP_SCHIENE, 0, 1, "B....B"},
        {"rail north", WERKZEUG_SCHIENE, WEGTYP_SCHIENE, 0, -1, ".BB.BB"},
        {"monorail south", WERKZEUG_SCHIENE, WEGTYP_MONORAIL, 0, 1, "..BB.."},
        {"superconductor west", WERKZEUG_SCHIENE, WEGTYP_SUPRALEITER, -1, 0, "B.B.B."},
    };
    int32_t ecke = 20;
    for (const Fall& c : faelle) {
        // Each drag on its own patch of land along the diagonal.
        const int32_t x1 = c.dx < 0 ? ecke + 5 : ecke, y1 = c.dy < 0 ? ecke + 5 : ecke;
        const int32_t x2 = x1 + 5 * c.dx, y2 = y1 + 5 * c.dy;
        for (int32_t i = 0; i < 6; ++i)
            if (c.baeume[i] == 'B') pflanze(x1 + i * c.dx, y1 + i * c.dy);
        ASSERT_EQ(d().pruefe_sichtbar(x1, y1), 1) << c.was;
        d().objekte_geaendert = 0;
        const int64_t vorher = bezahlt();

        const int32_t vorschau = ziehe(c.werkzeug, c.art, x1, y1, x2, y2);

        // Six cells of way, the drag start included, at the way's price: the
        // trees cost nothing to clear.
        const int64_t preis = 6 * strassenpreis_je_feld(c.art);
        EXPECT_EQ(vorschau, preis) << c.was;
        EXPECT_EQ(bezahlt() - vorher, preis) << c.was;
        for (int32_t i = 0; i < 6; ++i) {
            const int32_t x = x1 + i * c.dx, y = y1 + i * c.dy;
            EXPECT_EQ(typ(x, y), c.art) << c.was << " " << x << "," << y;
            EXPECT_FALSE(hat_baeume(x, y)) << c.was << " " << x << "," << y;
            EXPECT_EQ(f(x, y).belegung(), 0) << c.was << " " << x << "," << y;
            EXPECT_EQ(f(x, y).lies(feld_bits::feldchange), 1u) << c.was << " " << x << "," << y;
        }
        // The straight drag needs both ends and straights between them.
        const int32_t gerade = c.dx != 0 ? 1 : 0;
        EXPECT_EQ(teil(x1 + 2 * c.dx, y1 + 2 * c.dy), gerade) << c.was;
        EXPECT_EQ(d().objekte_geaendert, 1) << c.was;
        ecke += 10;
    }
}

TEST_F(Baeume, AusserSichtGeraeumtOhneNeuzeichnen) {
    // Far off the diagonal the cells are out of sight: the trees still go,
    // but the object layer is left as it is.
    for (int32_t x = 201; x <= 204; ++x) pflanze(x, 20);
    ASSERT_EQ(d().pruefe_sichtbar(200, 20), 0);
    d().objekte_geaendert = 0;
    strasse(WEGTYP_ASPHALTSTRASSE, 200, 20, 205, 20);
    for (int32_t x = 200; x <= 205; ++x) {
        EXPECT_EQ(typ(x, 20), WEGTYP_ASPHALTSTRASSE) << x;
        EXPECT_FALSE(hat_baeume(x, 20)) << x;
    }
    EXPECT_EQ(d().objekte_geaendert, 0);
}

TEST_F(Baeume, HangUndSteilesZielHaltenAufNichtDieBaeume) {
    // A tree on a north-south slope across an eastward drag: the slope, not
    // the tree, turns the route aside; it keeps its tree, and of the trees
    // beside it only those the detour runs over are cleared.
    struct Fall {
        const char* was;
        int32_t werkzeug;
        int32_t art;
    };
    const Fall faelle[] = {
        {"road", WERKZEUG_STRASSE, WEGTYP_ASPHALTSTRASSE},
        {"rail", WERKZEUG_SCHIENE, WEGTYP_SCHIENE},
    };
    int32_t y = 30;
    for (const Fall& c : faelle) {
        form(32, y, 1, 1);
        const std::set<Zelle> baeume{{32, y}, {32, y - 1}, {32, y + 1}, {33, y - 1}, {33, y + 1}};
        for (const auto& [x, yy] : baeume) pflanze(x, yy);
        const int64_t vorher = bezahlt();
        const int32_t vorschau = ziehe(c.werkzeug, c.art, 30, y, 35, y);
        EXPECT_EQ(typ(32, y), 0) << c.was;
        EXPECT_TRUE(hat_baeume(32, y)) << c.was;
        EXPECT_EQ(typ(30, y), c.art) << c.was;
        EXPECT_EQ(typ(35, y), c.art) << c.was;
        // Two cells of detour around the slope: eight cells in all.
        EXPECT_EQ(vorschau, 8 * strassenpreis_je_feld(c.art)) << c.was;
        EXPECT_EQ(bezahlt() - vorher, vorschau) << c.was;
        for (const auto& [x, yy] : baeume) {
            if (x == 32 && yy == y) continue;
            EXPECT_EQ(hat_baeume(x, yy), typ(x, yy) == 0) << c.was << " " << x << "," << yy;
        }
        y += 10;
    }

    // A corner slope as the target is never reached: no route, no charge,
    // and the trees on the way there stay.
    form(45, 60, 7, 1);
    for (int32_t x = 41; x <= 44; ++x) pflanze(x, 60);
    const int64_t vorher = bezahlt();
    EXPECT_EQ(strasse(WEGTYP_ASPHALTSTRASSE, 40, 60, 45, 60), 0);
    EXPECT_EQ(bezahlt(), vorher);
    for (int32_t x = 40; x <= 45; ++x) EXPECT_EQ(typ(x, 60), 0) << x;
    for (int32_t x = 41; x <= 44; ++x) EXPECT_TRUE(hat_baeume(x, 60)) << x;
}

}  // namespace
