// The new-game settings' pictures: every option has its empty box at the
// corner where the game sets the mark and its label inside its own field;
// the mark leaves the box's rim to show; the buttons fill their images.
#include "spielstart_grafik.h"

#include "bild_zaehlen.h"
#include "palette.h"

#include <gtest/gtest.h>

namespace {

struct SPALTE {
    int links, oben, optionen;
};
constexpr SPALTE SPALTEN[] = {
    {16, 84, 3},  {144, 84, 5},  {272, 84, 5},  {400, 84, 5},  {528, 84, 5},
    {16, 264, 5}, {144, 264, 5}, {272, 264, 2}, {400, 264, 5}, {528, 264, 4},
};

TEST(Spielstartgrafik, KaestchenUndBeschriftungJeOption) {
    const RWM_BILD b = zeichne_spielstart_hintergrund();
    ASSERT_EQ(b.breite(), 640);
    ASSERT_EQ(b.hoehe(), 480);
    for (const SPALTE& s : SPALTEN)
        for (int o = 0; o < s.optionen; ++o) {
            const int x = s.links, y = s.oben + 24 * o;
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(zaehle(b, x + 3, y + 3, 10, 10, FARBE_PANEL + 8), 100) << "the empty box";
            EXPECT_GT(zaehle(b, x + 20, y, 92, 16, FARBE_TEXT), 10) << "a label";
            // A label that ran past its field would lie in the next column's way.
            EXPECT_EQ(zaehle(b, x + 112, y, 16, 16, FARBE_TEXT), 0);
        }
    EXPECT_EQ(zaehle(b, 0, 0, 640, 480, FARBE_SCHWARZ), 0) << "black is the copies' key";
}

TEST(Spielstartgrafik, MarkeUndKnoepfe) {
    const RWM_BILD b = zeichne_spielstart_knoepfe();
    ASSERT_GE(b.breite(), 312);
    ASSERT_GE(b.hoehe(), 80);
    // The mark keeps to the inside of the box and is mostly gold.
    const int gesamt = 16 * 16 - zaehle(b, 32, 0, 16, 16, FARBE_SCHWARZ);
    const int innen = 12 * 12 - zaehle(b, 34, 2, 12, 12, FARBE_SCHWARZ);
    EXPECT_EQ(gesamt, innen);
    EXPECT_GT(innen, 60);
    int gold = 0;
    for (int c = FARBE_GOLD; c < FARBE_GOLD + ANZAHL_GOLD; ++c)
        gold += zaehle(b, 32, 0, 16, 16, static_cast<uint8_t>(c));
    EXPECT_GT(gold, innen * 3 / 4);
    // OK and cancel, normal and pressed, without a hole.
    EXPECT_EQ(zaehle(b, 96, 0, 216, 80, FARBE_SCHWARZ), 0);
}

}  // namespace
