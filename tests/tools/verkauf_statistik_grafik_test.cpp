// The sales statistics screen's pictures: the fields where the game writes
// dark text (the product row, the name, the chart's scale) are calm and
// light, each shop kind has its own screen, and the sheet holds the three
// buttons in both states and the list band where the screen takes them.
#include "verkauf_statistik_grafik.h"

#include "bild_zaehlen.h"
#include "palette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(VerkaufStatistikGrafik, TextfelderDerSechsBildschirme) {
    struct FELD {
        int x, y, w, h;
    };
    // The product row, the name, and the column of the chart's labels.
    constexpr FELD FELDER[] = {{20, 335, 196, 17}, {20, 125, 150, 18}, {176, 46, 124, 200}};
    std::vector<std::vector<uint8_t>> bilder;
    for (int typ = 21; typ <= 26; ++typ) {
        const RWM_BILD b = zeichne_verkauf_statistik_hintergrund(typ);
        ASSERT_EQ(b.breite(), 640);
        ASSERT_EQ(b.hoehe(), 480);
        for (const FELD& f : FELDER)
            EXPECT_EQ(zaehle(b, f.x, f.y, f.w, f.h, FARBE_PANEL + 13), f.w * f.h) << typ << " at " << f.x << "," << f.y;
        // The scale's ten lines cross the bars' field.
        EXPECT_GT(zaehle(b, 176 + 128, 44 + 12, 148, 1, FARBE_PANEL + 8), 60) << typ;
        bilder.push_back(b.pixeldaten());
    }
    for (size_t i = 0; i < bilder.size(); ++i)
        for (size_t j = i + 1; j < bilder.size(); ++j) EXPECT_NE(bilder[i], bilder[j]) << i << " " << j;
}

TEST(VerkaufStatistikGrafik, KnopfbogenMitBand) {
    const RWM_BILD b = zeichne_verkauf_statistik_knoepfe();
    ASSERT_EQ(b.breite(), 324);
    ASSERT_GE(b.hoehe(), 97);
    // OK, cancel and the way back, normal and pressed: whole, no hole of the
    // transparent colour, and each pressed image unlike its normal one.
    for (int x : {0, 108, 216}) {
        EXPECT_EQ(zaehle(b, x, 0, 108, 80, FARBE_SCHWARZ), 0) << x;
        int anders = 0;
        for (int y = 0; y < 40; ++y)
            for (int xx = x; xx < x + 108; ++xx) anders += b.pixel(xx, y) != b.pixel(xx, y + 40);
        EXPECT_GT(anders, 108 * 40 / 2) << x;
    }
    EXPECT_GT(zaehle(b, 0, 81, 324, 15, FARBE_PANEL_AKZENT), 300 * 14);
}

}  // namespace
