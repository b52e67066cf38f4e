// The mountain-stamp files: the layout the world generator reads, and
// stamps it can place without cliffs.
#include "berge.h"
#include "gemeinsam/temp_ordner.h"

#include "gemeinsam/bytes_hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Checks the mountain stamps in two ways, for each of the three seasons. The first test writes
// each file into a temporary folder, reads the bytes back and walks the headers, carrying a
// running offset that must end exactly at the file's size. The second skips the files and examines
// the generated height grids cell by cell. Both rely on the list of kinds in BERG_STEMPEL_ARTEN,
// and an ASSERT ends the whole test, so later seasons are then not examined.
TEST(Berge, DateiformatJeJahreszeit) {
    TEMP_ORDNER ordner;
    DATEI_LISTE dateien;
    fuege_berge_hinzu(dateien);
    ASSERT_EQ(dateien.size(), 3u);
    const char* const namen[3] = {"korvat/spring/1berge", "korvat/summer/2berge", "korvat/autumn/3berge"};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(dateien[static_cast<size_t>(j - 1)].pfad, namen[j - 1]);
        const auto ziel = ordner.pfad() / namen[j - 1];
        dateien[static_cast<size_t>(j - 1)].schreibe(ziel);
        std::ifstream f(ziel, std::ios::binary);
        const std::vector<uint8_t> d{std::istreambuf_iterator<char>(f), {}};
        ASSERT_GE(d.size(), 4u);

        const int32_t n = i32_bei(d, 0);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 1000);
        // Must hold before the loop reads any header: the count takes 4 bytes and each header 16,
        // so two stamps need 36 bytes before the first height.
        ASSERT_GE(d.size(), 4u + 16u * static_cast<size_t>(n));
        const size_t block = 4 + 16 * static_cast<size_t>(n);
        int32_t letzte_art = 0, erwarteter_versatz = 0;
        bool hat_art[15] = {};
        for (int32_t i = 0; i < n; ++i) {
            const size_t o = 4 + 16 * static_cast<size_t>(i);
            const int32_t art = i32_bei(d, o), breite = i32_bei(d, o + 4), tiefe = i32_bei(d, o + 8),
                          versatz = i32_bei(d, o + 12);
            // Both bounds stop the test before the kind is used as an index into the 15 flags.
            ASSERT_GE(art, 1);
            ASSERT_LE(art, 14);
            EXPECT_GE(art, letzte_art) << "headers sorted by kind";
            letzte_art = art;
            hat_art[art] = true;
            // Offsets count from the end of the headers, one byte per cell, without gaps: after a
            // first stamp of 3 by 4 cells at 0, the next must start at 12.
            EXPECT_EQ(versatz, erwarteter_versatz);
            erwarteter_versatz += breite * tiefe;
            ASSERT_GE(breite, 3);
            ASSERT_GE(tiefe, 3);
            // Small enough to fit inside the edge margin somewhere.
            ASSERT_LE(breite, 200);
            ASSERT_LE(tiefe, 200);
        }
        // The last stamp ends the block, and the file with it.
        EXPECT_EQ(d.size(), block + static_cast<size_t>(erwarteter_versatz)) << j;
        for (int32_t art : BERG_STEMPEL_ARTEN) EXPECT_TRUE(hat_art[art]) << j << " kind " << art;
    }
}

TEST(Berge, StempelOhneKlippen) {
    for (int j = 1; j <= 3; ++j) {
        const std::vector<BERG_STEMPEL> stempel = erzeuge_berg_stempel(j);
        int32_t hoechste_je_art[15] = {};
        for (const BERG_STEMPEL& s : stempel) {
            ASSERT_EQ(s.hoehen.size(), static_cast<size_t>(s.breite * s.tiefe));
            auto h = [&](int32_t a, int32_t b) {
                return static_cast<int32_t>(s.hoehen[static_cast<size_t>(a * s.tiefe + b)]);
            };
            // Counts cells above height 0. The share is a whole percentage, so a 3 by 3 stamp
            // needs two such cells: 200 / 9 gives 22, while one gives only 11.
            int32_t land = 0;
            for (int32_t a = 0; a < s.breite; ++a) {
                for (int32_t b = 0; b < s.tiefe; ++b) {
                    ASSERT_LE(h(a, b), 14);
                    land += h(a, b) > 0 ? 1 : 0;
                    hoechste_je_art[s.art] = std::max(hoechste_je_art[s.art], h(a, b));
                    // The rim stays at 0 or 1, so it meets ground of height 0 without a cliff.
                    if (a == 0 || b == 0 || a == s.breite - 1 || b == s.tiefe - 1) {
                        ASSERT_LE(h(a, b), 1);
                    }
                    for (int32_t da = 0; da <= 1; ++da)
                        for (int32_t db = -1; db <= 1; ++db) {
                            const int32_t na = a + da, nb = b + db;
                            // Looks only at the next cell in the row and the three in the
                            // following one, so each neighbouring pair, diagonals included, is
                            // compared once.
                            if ((da == 0 && db <= 0) || na >= s.breite || nb < 0 || nb >= s.tiefe) continue;
                            ASSERT_LE(std::abs(h(a, b) - h(na, nb)), 1) << j << " kind " << s.art;
                        }
                }
            }
            // A stamp is a shape, not an empty frame.
            EXPECT_GT(land * 100 / (s.breite * s.tiefe), 20) << j << " kind " << s.art;
        }
        // Each kind reaches its own height band.
        const int32_t gipfel[7] = {2, 3, 4, 6, 9, 12, 14};
        // The peak is the maximum over all stamps of a kind: one must reach it, none may exceed
        // it.
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(hoechste_je_art[BERG_STEMPEL_ARTEN[k]], gipfel[k]) << j << " kind " << BERG_STEMPEL_ARTEN[k];
    }
    // The seasons differ.
    EXPECT_NE(erzeuge_berg_stempel(1)[0].hoehen, erzeuge_berg_stempel(2)[0].hoehen);
}

}  // namespace
