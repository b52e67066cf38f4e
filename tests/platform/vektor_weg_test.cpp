// The cap on the vector ways: names, and a cap that narrows and comes back.
#include "platform/vektor_weg.h"

#include <gtest/gtest.h>

TEST(VektorWeg, NamenHinUndZurueck) {
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        const auto w = static_cast<VEKTOR_WEG>(i);
        VEKTOR_WEG gelesen = VEKTOR_WEG::EINFACH;
        ASSERT_TRUE(lies_vektor_weg(vektor_weg_name(w), gelesen)) << i;
        EXPECT_EQ(gelesen, w);
    }
    VEKTOR_WEG w = VEKTOR_WEG::AVX2;
    for (const char* falsch : {"", "AVX2", "avx", "avx5120", "sse"}) {
        EXPECT_FALSE(lies_vektor_weg(falsch, w)) << falsch;
        EXPECT_EQ(w, VEKTOR_WEG::AVX2) << "a refused name leaves the way alone";
    }
    EXPECT_FALSE(lies_vektor_weg(nullptr, w));
}

TEST(VektorWeg, GrenzeEngtEinUndGehtZurueck) {
    const VEKTOR_WEG vorher = vektor_weg();
    {
        VEKTOR_WEG_GRENZE eng(VEKTOR_WEG::EINFACH);
        EXPECT_EQ(vektor_weg(), VEKTOR_WEG::EINFACH);
        EXPECT_FALSE(vektor_weg_erlaubt(VEKTOR_WEG::SSE2));
        EXPECT_FALSE(vektor_permute_erlaubt());
        {
            // a cap wider than the processor allows what the processor has
            VEKTOR_WEG_GRENZE weit(VEKTOR_WEG::AVX512);
            for (int i = 0; i < VEKTOR_WEGE; ++i) {
                const auto w = static_cast<VEKTOR_WEG>(i);
                EXPECT_EQ(vektor_weg_erlaubt(w), prozessor_hat(w)) << vektor_weg_name(w);
            }
            EXPECT_EQ(vektor_permute_erlaubt(), prozessor_hat_permute());
        }
        EXPECT_EQ(vektor_weg(), VEKTOR_WEG::EINFACH);
    }
    EXPECT_EQ(vektor_weg(), vorher);
}
