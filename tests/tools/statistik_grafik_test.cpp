// The statistics screen's background: the two list fields are calm and
// light for the game's dark text, and the board under the curves holds only
// its own dark greys, so that no company colour hides in it.
#include "statistik_grafik.h"

#include "palette.h"

#include <gtest/gtest.h>

namespace {

TEST(Statistikgrafik, ListenfelderUndBrett) {
    const RWM_BILD b = zeichne_statistik_hintergrund();
    ASSERT_EQ(b.breite(), 640);
    ASSERT_EQ(b.hoehe(), 480);
    struct FELD {
        int x, y, w, h;
    };
    for (const FELD& f : {FELD{28, 109, 196, 255}, FELD{252, 347, 136, 34}}) {
        int hell = 0;
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x) hell += b.pixel(x, y) == FARBE_PANEL + 13;
        EXPECT_EQ(hell, f.w * f.h) << f.x << "," << f.y;
    }
    // The board: from the first to the last point, from the top to the zero line.
    int fremd = 0;
    for (int y = 46 + 10; y <= 46 + 210; ++y)
        for (int x = 255 + 121; x <= 255 + 341; ++x) {
            const uint8_t c = b.pixel(x, y);
            fremd += c < FARBE_ASPHALT || c >= FARBE_ASPHALT + ANZAHL_ASPHALT;
        }
    EXPECT_EQ(fremd, 0);
    int schwarz = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) schwarz += b.pixel(x, y) == FARBE_SCHWARZ;
    EXPECT_EQ(schwarz, 0) << "black is the copies' key";
}

}  // namespace
