// The product help and warehouse pictures: the fields where the game writes
// its texts are the one calm light colour, the warehouse's table has a
// shelf place for every cell, and each sheet holds its buttons where the
// screens look for them.
#include "hilfe_grafik.h"

#include "kauf_grafik.h"
#include "bild_zaehlen.h"
#include "palette.h"

#include <gtest/gtest.h>

namespace {

constexpr uint8_t FELD = FARBE_PANEL + 13;

TEST(Hilfegrafik, TextfelderDerProdukthilfe) {
    const RWM_BILD b = zeichne_hilfe_hintergrund();
    ASSERT_EQ(b.breite(), 640);
    ASSERT_EQ(b.hoehe(), 480);
    EXPECT_EQ(zaehle(b, 0, 0, 640, 480, FARBE_SCHWARZ), 0);
    struct FELD_R {
        int x, y, w, h;
    };
    // The five figure lines, each input's two lines, each list row's name.
    for (const FELD_R& f :
         {FELD_R{40, 314, 296, 85}, FELD_R{108, 85, 120, 34}, FELD_R{108, 165, 120, 34}, FELD_R{108, 245, 120, 34}})
        EXPECT_EQ(zaehle(b, f.x, f.y, f.w, f.h, FELD), f.w * f.h) << f.x << "," << f.y;
    for (int r = 0; r < 8; ++r) EXPECT_EQ(zaehle(b, 352, 74 + 34 * r, 236, 17, FELD), 236 * 17) << "row " << r;
}

TEST(Hilfegrafik, LagerhalleHatFuenfzehnFaecher) {
    const RWM_BILD b = zeichne_lagerhalle_hintergrund();
    ASSERT_EQ(b.breite(), 640);
    ASSERT_EQ(b.hoehe(), 480);
    EXPECT_EQ(zaehle(b, 0, 0, 640, 480, FARBE_SCHWARZ), 0);
    const int spalten[3] = {0, 224, 432};
    for (int n = 0; n < 15; ++n) {
        const int x0 = 16 + spalten[n / 5], y0 = 57 + 65 * (n % 5);
        // The shelf's lip under the picture place, calm fields for the texts.
        EXPECT_EQ(zaehle(b, x0 + 2, y0 + 60, 60, 3, FARBE_HOLZ + 2), 180) << n;
        EXPECT_EQ(zaehle(b, x0 + 66, y0, 100, 33, FELD), 100 * 33) << n;
    }
}

TEST(Hilfegrafik, KnoepfeWoDieBildschirmeSieSuchen) {
    const RWM_BILD k = zeichne_lagerhalle_knoepfe();
    ASSERT_EQ(k.breite(), 108);
    ASSERT_EQ(k.hoehe(), 80);
    // OK normal and pressed, as the sales screens' sheet has them at x 72.
    const RWM_BILD v = zeichne_verkauf_knoepfe();
    int anders = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 108; ++x) anders += k.pixel(x, y) != v.pixel(72 + x, y);
    EXPECT_EQ(anders, 0);
    EXPECT_EQ(zaehle(k, 0, 0, 108, 80, FARBE_SCHWARZ), 0);
}

}  // namespace
