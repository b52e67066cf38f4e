// The background tile: its size, and that it lies against itself without a seam.
#include "kachel.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Kachel, HundertMalHundertOhneTransparenzUndOhneNaht) {
    const RWM_BILD k = zeichne_kachel();
    ASSERT_EQ(k.breite(), 100);
    ASSERT_EQ(k.hoehe(), 100);
    for (uint8_t f : k.pixeldaten()) ASSERT_NE(f, 0);

    // Across the wrap the picture must change no more than it does between any two
    // neighbouring columns or rows inside it.
    auto abstand_spalten = [&](int a, int b) {
        int summe = 0;
        for (int y = 0; y < 100; ++y) summe += std::abs(k.pixel(a, y) - k.pixel(b, y));
        return summe;
    };
    auto abstand_reihen = [&](int a, int b) {
        int summe = 0;
        for (int x = 0; x < 100; ++x) summe += std::abs(k.pixel(x, a) - k.pixel(x, b));
        return summe;
    };
    int groesster_spalten = 0, groesster_reihen = 0;
    for (int i = 0; i + 1 < 100; ++i) {
        groesster_spalten = std::max(groesster_spalten, abstand_spalten(i, i + 1));
        groesster_reihen = std::max(groesster_reihen, abstand_reihen(i, i + 1));
    }
    EXPECT_LE(abstand_spalten(99, 0), groesster_spalten);
    EXPECT_LE(abstand_reihen(99, 0), groesster_reihen);
}
