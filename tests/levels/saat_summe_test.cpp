// The sum a load's seed comes from: XXH3's values, the same on every
// vector way the processor has and wherever the bytes lie.
#include "levels/saat_summe.h"

#include "gemeinsam/je_vektor_weg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

TEST(SaatSumme, XXH3sWerteAufJedemVektorweg) {
    std::vector<uint8_t> bytes(2'000'003);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 131u + 7u) >> 3);
    // Each length takes another of XXH3's paths: nothing, a few bytes, up
    // to 128 and to 240, and a long run in stripes and blocks with a rest.
    struct Fall {
        size_t laenge;
        uint64_t wert;
    };
    const Fall faelle[] = {
        {0, 0x2d06800538d394c2ull},   {3, 0x1a3a66496931073full},    {100, 0x2cda6b5bca5a47b6ull},
        {200, 0xc283345e38e5bd4dull}, {1000, 0x2efb52b90873a575ull}, {2'000'003, 0x893b77b933e4b44bull},
    };
    std::vector<uint8_t> versetzt(bytes.size() + 1);
    std::memcpy(versetzt.data() + 1, bytes.data(), bytes.size());
    fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
        for (const Fall& f : faelle) {
            EXPECT_EQ(saat_summe(bytes.data(), f.laenge), f.wert) << f.laenge << " bytes";
            EXPECT_EQ(saat_summe(versetzt.data() + 1, f.laenge), f.wert) << f.laenge << " bytes off the alignment";
        }
    });
}

// The sum taken piece by piece, in pieces of every size the check hands it
// (a header, map pieces, blocks of any length, nothing at all), is the sum
// of the whole run on every way.
TEST(SaatSumme, StueckweiseWieAufEinmal) {
    std::vector<uint8_t> bytes(1'000'003);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i * 131u + 7u) >> 3);
    struct Fall {
        const char* was;
        std::vector<size_t> stuecke;  // lengths in order; the rest of the run is one more piece
    };
    const Fall faelle[] = {
        {"one piece", {}},
        {"a header, then the map's pieces", {32, 12288, 12288, 12288, 12288}},
        {"pieces of one byte and empty ones", {1, 0, 1, 0, 0, 7, 1}},
        {"around the internal buffer", {255, 1, 256, 257, 63, 65, 1023, 1025}},
        {"a long piece first", {999'000, 3}},
    };
    fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
        for (size_t laenge : {size_t{0}, size_t{100}, size_t{240}, size_t{241}, bytes.size()}) {
            const uint64_t soll = saat_summe(bytes.data(), laenge);
            for (const Fall& f : faelle) {
                SAAT_SUMME summe;
                size_t stelle = 0;
                for (size_t n : f.stuecke) {
                    const size_t m = std::min(n, laenge - stelle);
                    summe.nimm(bytes.data() + stelle, m);
                    stelle += m;
                }
                summe.nimm(bytes.data() + stelle, laenge - stelle);
                EXPECT_EQ(summe.wert(), soll) << f.was << ", " << laenge << " bytes";
            }
        }
    });
}

}  // namespace
