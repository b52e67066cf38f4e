// The game's random generator: its exact sequence and its seeding.
#include "platform/zufall.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(Zufall, ErsteWerteEinerFestenSaat) {
    // Worked by hand from s = s * 214013 + 2531011 and bits 16..30:
    // s1 = 2745024 -> 41, s2 = 3357800067 -> 18467, ...
    struct Fall {
        uint32_t saat;
        int werte[5];
    };
    // For seed 0 the first state is 2531011 itself, and 2531011 >> 16 gives 38.
    const Fall faelle[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {0, {38, 7719, 21238, 2437, 8855}},
    };
    for (const Fall& f : faelle) {
        spiel_srand(f.saat);
        for (int w : f.werte)
            EXPECT_EQ(spiel_rand(), w) << "Saat " << f.saat;
    }
    // The state keeps all 32 bits, of which the returned 41 is only a part.
    spiel_srand(1);
    spiel_rand();
    EXPECT_EQ(spiel_rand_zustand(), 2745024u);
}

TEST(Zufall, ZustandLaeuftModulo2Hoch32UndBleibtImBereich) {
    spiel_srand(0xFFFFFFFFu);
    // The product wraps in unsigned arithmetic: the seed acts as -1, giving 2531011 - 214013 =
    // 2316998 and the value 35.
    EXPECT_EQ(spiel_rand(), static_cast<int>(((0xFFFFFFFFu * 214013u + 2531011u) >> 16) & 0x7FFF));
    for (int i = 0; i < 10000; ++i) {
        int w = spiel_rand();
        ASSERT_GE(w, 0);
        ASSERT_LE(w, SPIEL_RAND_MAX);
    }
}

TEST(Zufall, FesteSaatErsetztDieZeit) {
    setze_feste_saat(true, 1);
    // Another seed first, so that a state of 1 can only come from the fixed seed.
    spiel_srand(99);
    spiel_srand_zeit();
    EXPECT_EQ(spiel_rand_zustand(), 1u);
    EXPECT_EQ(spiel_rand(), 41);

    setze_feste_saat(false, 0);
    // The clock is read before and after, since the second may change during the seeding.
    uint32_t vorher = static_cast<uint32_t>(std::time(nullptr));
    spiel_srand_zeit();
    uint32_t nachher = static_cast<uint32_t>(std::time(nullptr));
    EXPECT_GE(spiel_rand_zustand(), vorher);
    EXPECT_LE(spiel_rand_zustand(), nachher);
}
