// The choice and text pop-ups' pictures: the sizes their fixed positions
// need, plain fields under the lists, the tab marks and the buttons where
// the pop-ups take them.
#include "wahl_grafik.h"

#include "bild_zaehlen.h"
#include "palette.h"

#include <gtest/gtest.h>

namespace {

// Pixels that differ between a button's normal and pressed image.
int unterschied(const RWM_BILD& b, int x, int w) {
    int n = 0;
    for (int y = 0; y < 40; ++y)
        for (int dx = 0; dx < w; ++dx) n += b.pixel(x + dx, y) != b.pixel(x + dx, y + 40);
    return n;
}

TEST(Wahlgrafik, WahlFensterUndBogen) {
    for (bool szenario : {false, true}) {
        const RWM_BILD b = zeichne_wahl_fenster(szenario);
        ASSERT_EQ(b.breite(), WAHLFENSTER_BREITE);
        ASSERT_EQ(b.hoehe(), WAHLFENSTER_HOEHE);
        // Buttons at (44, 311) and (212, 311), 108 x 40, fit in.
        EXPECT_GE(WAHLFENSTER_HOEHE, 351);
        // The list's field (21, 63)-(349, 250) is one plain colour but its rim.
        const uint8_t feld = b.pixel(100, 150);
        EXPECT_GT(zaehle(b, 24, 66, 322, 181, feld), 322 * 181 * 95 / 100) << szenario;
        // A box under each tab's mark, none under a fourth for missions.
        EXPECT_NE(b.pixel(260 + 8, 263 + 8), b.pixel(260 + 30, 263 + 20)) << "the fourth tab's box: " << szenario;
        EXPECT_EQ(zaehle(b, 280, 263, 50, 16, FARBE_TEXT) > 0, szenario) << "the fourth tab's label";
    }
    const RWM_BILD k = zeichne_wahl_knoepfe();
    ASSERT_GE(k.breite(), 248);
    ASSERT_GE(k.hoehe(), 97);
    EXPECT_GT(zaehle(k, 0, 0, 16, 16, FARBE_GOLD + 4), 5) << "the chosen mark";
    EXPECT_EQ(zaehle(k, 16, 0, 16, 16, FARBE_GOLD + 4), 0) << "the other mark";
    for (int x : {32, 140}) {
        EXPECT_GT(unterschied(k, x, 108), 500) << x;
        EXPECT_GT(zaehle(k, x, 0, 108, 40, FARBE_TEXT), 50) << x;
    }
    EXPECT_EQ(k.pixel(100, 88), FARBE_PANEL_AKZENT) << "the highlight band at y 80";
    EXPECT_EQ(k.pixel(320, 88), FARBE_PANEL_AKZENT) << "as wide as the list";
}

TEST(Wahlgrafik, TextFensterUndBogen) {
    for (bool karriere : {false, true}) {
        const RWM_BILD b = zeichne_text_fenster(karriere);
        ASSERT_EQ(b.breite(), TEXTFENSTER_BREITE);
        ASSERT_EQ(b.hoehe(), TEXTFENSTER_HOEHE);
        // 14 rows from y 60, text from x 12: one plain field.
        const uint8_t feld = b.pixel(100, 150);
        EXPECT_GT(zaehle(b, 12, 60, 344 - 8, 238, feld), 336 * 238 * 95 / 100) << karriere;
        const RWM_BILD k = zeichne_text_knoepfe(karriere);
        EXPECT_GT(unterschied(k, 0, 108), 500);
        if (karriere) {
            EXPECT_GT(unterschied(k, 108, 108), 500);
        }
    }
}

}  // namespace
