// The start screens' pictures: sizes the screens copy, the title and the
// buttons where the menu puts them, and ten logos that differ.
#include "bildschirm_grafik.h"

#include "bild_zaehlen.h"
#include "palette.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(Bildschirmgrafik, ZehnVerschiedeneLogosVollerGroesse) {
    // Kept as strings: GCC 12 warns falsely about comparing byte vectors in a
    // release build.
    std::set<std::string> verschieden;
    for (int n = 0; n < ANZAHL_LOGOS; ++n) {
        const RWM_BILD logo = zeichne_logo(n);
        ASSERT_EQ(logo.breite(), 640);
        ASSERT_EQ(logo.hoehe(), 480);
        // No hole of the black key colour in the picture: it fills the screen.
        EXPECT_LT(zaehle(logo, 0, 0, 640, 480, FARBE_SCHWARZ), 640 * 480 / 50) << n;
        // The gold title in the upper part.
        int gold = 0;
        for (int k = 0; k < ANZAHL_GOLD; ++k) gold += zaehle(logo, 0, 20, 640, 100, FARBE_GOLD + k);
        EXPECT_GT(gold, 2000) << n;
        const std::vector<uint8_t>& pixel = logo.pixeldaten();
        verschieden.insert(std::string(pixel.begin(), pixel.end()));
    }
    EXPECT_EQ(verschieden.size(), static_cast<size_t>(ANZAHL_LOGOS));
}

TEST(Bildschirmgrafik, StartmenueUndKnoepfe) {
    const RWM_BILD menue = zeichne_startmenue();
    ASSERT_EQ(menue.breite(), 640);
    ASSERT_EQ(menue.hoehe(), 480);
    // The stone plate under the six buttons (x 472, y 203..460) lies inside the picture.
    EXPECT_GT(zaehle(menue, 472, 203, 160, 257, FARBE_PANEL_FLAECHE), 2000);

    const RWM_BILD knoepfe = zeichne_startknoepfe();
    ASSERT_EQ(knoepfe.breite(), START_KNOPF_BREITE * START_KNOPF_BILDER);
    ASSERT_EQ(knoepfe.hoehe(), 2 * START_KNOPF_HOEHE);
    // The images the menu uses (x 0, 160, 480, 960, 1120, 1280): the pressed
    // one differs from the normal one, and each carries its label in the
    // text colour.
    for (int x : {0, 160, 480, 960, 1120, 1280}) {
        int anders = 0;
        for (int y = 0; y < START_KNOPF_HOEHE; ++y)
            for (int dx = 0; dx < START_KNOPF_BREITE; ++dx)
                anders += knoepfe.pixel(x + dx, y) != knoepfe.pixel(x + dx, y + START_KNOPF_HOEHE);
        EXPECT_GT(anders, 1000) << x;
        EXPECT_GT(zaehle(knoepfe, x, 0, START_KNOPF_BREITE, START_KNOPF_HOEHE, FARBE_TEXT), 50) << x;
        EXPECT_EQ(zaehle(knoepfe, x, 0, START_KNOPF_BREITE, 2 * START_KNOPF_HOEHE, FARBE_SCHWARZ), 0) << x;
    }
}

}  // namespace
