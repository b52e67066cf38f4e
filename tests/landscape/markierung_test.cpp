// The marker's rows, rectangles, rings, catchment areas and clearing.
#include "bau/vorschau.h"
#include "landschaft_fixture.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"

#include <set>
#include <utility>

namespace {

using Zellen = std::set<std::pair<int32_t, int32_t>>;

// Runs the marker on an empty world and compares sets of cells. Each test marks something,
// collects the cells that hold a given cursor value over the whole map, and compares them with a
// rectangle worked out by hand, so a stray mark far away fails as well as a missing one. Marks
// stay in the map until cleared, so a test wipes them before its next case.
class Markierung : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
    }
    MARKIERUNG& m() { return *markierung; }
    // Every marked cell with the given value.
    Zellen markiert_mit(uint32_t wert) {
        Zellen z;
        for (int32_t x = 0; x < 256; ++x)
            for (int32_t y = 0; y < 256; ++y)
                if (f(x, y).lies(feld_bits::cursor) == wert) z.insert({x, y});
        return z;
    }
    // Both corners are included, so (5, 7, 10, 7) is a row of six cells.
    static Zellen rechteck(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        Zellen z;
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t y = y0; y <= y1; ++y) z.insert({x, y});
        return z;
    }
};

TEST_F(Markierung, Reihen) {
    m().markiere_reihe_x(10, 5, 7, 1);
    EXPECT_EQ(markiert_mit(1), rechteck(5, 7, 10, 7));
    EXPECT_EQ(m().markiert, 1);
    m().loesche_markierungen();
    m().markiere_reihe_x(5, 10, 7, 1);
    EXPECT_EQ(markiert_mit(1), rechteck(5, 7, 10, 7));
    m().loesche_markierungen();
    // The column version takes both y ends first and then x: column 3, rows 28 to 30.
    m().markiere_reihe_y(30, 28, 3, 2);
    EXPECT_EQ(markiert_mit(2), rechteck(3, 28, 3, 30));
    // Any coordinate outside 0..254 marks nothing, not even the part inside.
    m().loesche_markierungen();
    m().markiere_reihe_x(250, 255, 7, 1);
    m().markiere_reihe_y(-1, 4, 7, 1);
    m().markiere_reihe_y(1, 4, 255, 1);
    EXPECT_TRUE(markiert_mit(1).empty());
    // A rejected row leaves the flag alone too, so it is still 0 from the clearing.
    EXPECT_EQ(m().markiert, 0);
}

TEST_F(Markierung, WertNurZweiBitsUndNullLoescht) {
    f(20, 20).setze(feld_bits::teile_art, 5);
    // Only the low two bits reach the cell: 5 & 3 = 1.
    m().markiere_reihe_x(20, 21, 20, 5);
    EXPECT_EQ(markiert_mit(1), rechteck(20, 20, 21, 20));
    // The other bits of the byte stay, and no redraw mark is set.
    EXPECT_EQ(f(20, 20).lies(feld_bits::teile_art), 5u);
    m().loesche_markierungen();
    m().markiere_reihe_x(20, 21, 20, 3);
    // Reset by hand to show that writing the value 0 also raises the flag.
    m().markiert = 0;
    m().markiere_reihe_x(20, 20, 20, 0);
    EXPECT_EQ(markiert_mit(3), rechteck(21, 20, 21, 20));
    EXPECT_EQ(m().markiert, 1);
}

TEST_F(Markierung, Ring) {
    // The radius is the larger distance of the second point from the centre: max(3, 1) = 3. The
    // ring is the border of a 7 x 7 square, 49 - 25 = 24 cells.
    m().markiere_ring(20, 20, 23, 21, 1);
    const Zellen r = markiert_mit(1);
    EXPECT_EQ(r.size(), 24u);
    for (const auto& [x, y] : r) EXPECT_TRUE(x == 17 || x == 23 || y == 17 || y == 23) << x << " " << y;
    m().loesche_markierungen();
    m().markiere_ring(20, 20, 20, 20, 1);
    EXPECT_EQ(markiert_mit(1), rechteck(20, 20, 20, 20));
    m().loesche_markierungen();
    // Radius 3 around x = 2 reaches -1, and radius 2 around x = 253 reaches 255. Either one drops
    // the whole ring, even the sides that lie inside.
    m().markiere_ring(2, 20, 5, 20, 1);
    m().markiere_ring(253, 20, 251, 20, 1);
    EXPECT_TRUE(markiert_mit(1).empty());
}

TEST_F(Markierung, RechteckInBeliebigerEckenfolgeUndAmRandGeschnitten) {
    m().markiere_rechteck(12, 9, 10, 11, 2);
    EXPECT_EQ(markiert_mit(2), rechteck(10, 9, 12, 11));
    // Near the edges only the part inside the map is marked; nothing
    // continues at the opposite edge.
    m().loesche_markierungen();
    m().markiere_rechteck(-3, 250, 2, 260, 1);
    EXPECT_EQ(markiert_mit(1), rechteck(0, 250, 2, 255));
}

TEST_F(Markierung, LoeschenRaeumtBeideMarken) {
    m().markiere_rechteck(0, 0, 255, 255, 3);
    f(7, 8).setze(feld_bits::cursorricht, 1);
    f(7, 8).setze(feld_bits::belegt, 2);
    m().loesche_markierungen();
    EXPECT_EQ(markiert_mit(0).size(), 65536u);
    EXPECT_EQ(f(7, 8).lies(feld_bits::cursorricht), 0u);
    EXPECT_EQ(f(7, 8).lies(feld_bits::belegt), 2u);
    EXPECT_EQ(m().markiert, 0);
}

TEST_F(Markierung, Einzugsgebiete) {
    // The catchment call redraws the map view through this global, so it must exist before the
    // loop.
    spiel_feld = new SPIEL_FELD();
    struct Fall {
        int32_t typ;
        int32_t spuren;
        Zellen gebiet;
    };
    const GEBAEUDE_TYP& mine = d().gebaeude_typen[10];
    // Types 0 and 1 reach 5 cells around the anchor, type 10 reaches 3 around its footprint. Rail
    // terminals add 5 around head line and platforms: type 6 with two platforms covers x 50..53
    // and y 58..60, which gives 45..58 and 53..65.
    const Fall faelle[] = {
        {0, 0, rechteck(95, 95, 105, 105)},
        {6, 2, rechteck(45, 53, 58, 65)},
        {7, 2, rechteck(45, 55, 57, 68)},
        {8, 1, rechteck(45, 55, 58, 66)},
        {9, 3, rechteck(42, 55, 55, 68)},
        {10, 0, rechteck(47, 57, 50 + mine.breite + 2, 60 + mine.tiefe + 2)},
        {16, 0, Zellen{}},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        m().markiere_rechteck(0, 0, 3, 3, 1);
        int32_t x = 50, y = 60;
        if (c.typ <= 3) {
            x = y = 100;
            baue(c.typ, x, y, 1, 1, x, y);
        } else if (c.typ >= 6 && c.typ <= 9) {
            // One written cell is enough, as the expected area follows from the object's type,
            // anchor and platform count.
            const int32_t i = baue(c.typ, x, y, 1, 1, x, y);
            static_cast<BAHN_TERMINAL*>(gebaeude_tabelle->eintraege[i].get())->spuren = c.spuren;
        } else {
            baue(c.typ, x, y, 1, 1, x, y);
        }
        f(5, 5).setze(feld_bits::feldchange, 1);
        markiere_einzugsgebiet(x, y);
        EXPECT_EQ(markiert_mit(2), c.gebiet) << c.typ;
        EXPECT_TRUE(markiert_mit(1).empty()) << c.typ;
        // The map view was redrawn.
        EXPECT_EQ(f(5, 5).lies(feld_bits::feldchange), 0u) << c.typ;
    }
    // An empty cell only clears the marks, with no redraw.
    m().markiere_rechteck(0, 0, 3, 3, 1);
    f(5, 5).setze(feld_bits::feldchange, 1);
    markiere_einzugsgebiet(200, 200);
    EXPECT_TRUE(markiert_mit(1).empty());
    EXPECT_EQ(f(5, 5).lies(feld_bits::feldchange), 1u);
    // A terminal near the corner: clipped, nothing at the far edges.
    leere_welt();
    baue(1, 2, 253, 1, 1, 2, 253);
    markiere_einzugsgebiet(2, 253);
    // Unclipped, the area would be x -3..7 and y 248..258.
    EXPECT_EQ(markiert_mit(2), rechteck(0, 248, 7, 255));
    delete spiel_feld;
    spiel_feld = nullptr;
}

}  // namespace
