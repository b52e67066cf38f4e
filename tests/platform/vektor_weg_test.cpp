// The cap on the vector ways: names, and a cap that narrows and comes back;
// and the run of a check once per way, which reports a way the processor
// lacks as skipped and records the ways it ran.
#include "platform/vektor_weg.h"

#include "gemeinsam/je_vektor_weg.h"
#include "gemeinsam/temp_ordner.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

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

// A processor with the ways up to AVX2: the check runs in each of them,
// capped to it, and the test is reported skipped, naming the way left out;
// a failure in a way run is reported as a failure. The record holds the
// ways run and no other.
TEST(VektorWeg, EinFehlenderWegMachtDenTestUebersprungen) {
    const auto bis_avx2 = [](VEKTOR_WEG w) { return w <= VEKTOR_WEG::AVX2 && prozessor_hat(w); };
    TEMP_ORDNER ordner("vektor");
    std::vector<VEKTOR_WEG> gelaufen, unter_der_grenze;
    ::testing::TestPartResultArray ergebnisse;
    {
        ::testing::ScopedFakeTestPartResultReporter abfang(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ergebnisse);
        fuer_jeden_vektor_weg(
            [&](VEKTOR_WEG w) {
                gelaufen.push_back(w);
                unter_der_grenze.push_back(vektor_weg());
                if (w == VEKTOR_WEG::EINFACH)
                    ADD_FAILURE() << "a failure in the plain way";
            },
            {+bis_avx2, ordner / "protokoll"});
    }
    std::vector<VEKTOR_WEG> soll;
    for (int i = 0; i < VEKTOR_WEGE; ++i)
        if (bis_avx2(static_cast<VEKTOR_WEG>(i)))
            soll.push_back(static_cast<VEKTOR_WEG>(i));
    EXPECT_EQ(gelaufen, soll);
    EXPECT_EQ(unter_der_grenze, soll);
    ASSERT_EQ(ergebnisse.size(), 2);
    EXPECT_TRUE(ergebnisse.GetTestPartResult(0).failed());
    const ::testing::TestPartResult& uebersprungen = ergebnisse.GetTestPartResult(1);
    EXPECT_TRUE(uebersprungen.skipped());
    EXPECT_NE(std::string(uebersprungen.message()).find("avx512"), std::string::npos) << uebersprungen.message();
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        const auto w = static_cast<VEKTOR_WEG>(i);
        EXPECT_EQ(vektor_weg_gelaufen(vektor_weg_name(w), ordner / "protokoll"), bis_avx2(w)) << vektor_weg_name(w);
    }
    EXPECT_FALSE(vektor_weg_gelaufen(VEKTOR_PERMUTE_NAME, ordner / "protokoll"));
}
