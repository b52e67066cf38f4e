// The production screen's pictures: the fields where the game writes its
// texts and lists are calm and light, each industry has its own screen, and
// every product has a full picture of its own with its name plate.
#include "produktion_grafik.h"

#include "bild_zaehlen.h"
#include "palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Produktionsgrafik, TextfelderDerSechsBildschirme) {
    // The product row (but for its arrow at the end), the cost list, the
    // stock list and the picture: the game writes black and dark text
    // there, so they hold the one light field colour.
    struct FELD {
        int x, y, w, h;
    };
    constexpr FELD FELDER[] = {{16, 94, 224, 18}, {8, 162, 248, 119}, {8, 332, 336, 102}, {276, 84, 200, 200}};
    std::vector<std::vector<uint8_t>> bilder;
    for (int typ = 14; typ <= 19; ++typ) {
        const RWM_BILD b = zeichne_produktion_hintergrund(typ);
        ASSERT_EQ(b.breite(), 640);
        ASSERT_EQ(b.hoehe(), 480);
        for (const FELD& f : FELDER)
            EXPECT_EQ(zaehle(b, f.x, f.y, f.w, f.h, FARBE_PANEL + 13), f.w * f.h) << typ << " at " << f.x << "," << f.y;
        EXPECT_EQ(zaehle(b, 0, 0, 640, 480, FARBE_SCHWARZ), 0) << typ;
        bilder.push_back(b.pixeldaten());
    }
    for (size_t i = 0; i < bilder.size(); ++i)
        for (size_t j = i + 1; j < bilder.size(); ++j) EXPECT_NE(bilder[i], bilder[j]) << i << " " << j;
}

TEST(Produktionsgrafik, JedesProduktEinEigenesBild) {
    std::vector<RWM_BILD> bilder;
    for (int p = 0; p < 44; ++p) {
        const RWM_BILD b = zeichne_produktbild(p);
        ASSERT_EQ(b.breite(), 200);
        ASSERT_EQ(b.hoehe(), 200);
        EXPECT_EQ(zaehle(b, 0, 0, 200, 200, FARBE_SCHWARZ), 0) << p;
        // The cream name plate under the picture, with its name in the text colour.
        EXPECT_GT(zaehle(b, 0, 168, 200, 22, FARBE_CREME), 400) << p;
        EXPECT_GT(zaehle(b, 0, 168, 200, 22, FARBE_TEXT), 60) << p;
        bilder.push_back(b);
    }
    // Above the plate, any two pictures differ in at least a tenth of their pixels.
    for (size_t i = 0; i < bilder.size(); ++i)
        for (size_t j = i + 1; j < bilder.size(); ++j) {
            int anders = 0;
            for (int y = 0; y < 165; ++y)
                for (int x = 0; x < 200; ++x) anders += bilder[i].pixel(x, y) != bilder[j].pixel(x, y);
            EXPECT_GT(anders, 200 * 165 / 10) << i << " " << j;
        }
}

}  // namespace
