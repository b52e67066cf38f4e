// The one way the script commands read a number: a whole word in range.
#include "platform/skriptbefehl.h"

#include <gtest/gtest.h>

#include <cstdint>

// Feeds lies_zahl a table of words with explicit bounds, then edge values for narrower targets
// without bounds, and checks the verdict together with what the target holds afterwards.
TEST(SkriptZahl, NurGanzeWoerterImBereich) {
    struct Fall {
        const char* wort;
        long long von, bis;
        bool gut;
        long long wert;
    };
    // Both bounds are inclusive: "0" passes in 0..0. The twenty-digit word overflows even long
    // long and must be refused, not wrapped.
    const Fall faelle[] = {
        {"12", 0, 100, true, 12},
        {"-5", -10, 10, true, -5},
        {"0", 0, 0, true, 0},
        {"12abc", 0, 100, false, 0},
        {"", 0, 100, false, 0},
        {" 12", 0, 100, false, 0},
        {"12 ", 0, 100, false, 0},
        {"+3", 0, 100, false, 0},
        {"0x10", 0, 100, false, 0},
        {"101", 0, 100, false, 0},
        {"-1", 0, 100, false, 0},
        {"99999999999999999999", 0, 100, false, 0},
        {"4294967295", 0, 0xFFFFFFFFLL, true, 4294967295LL},
    };
    for (const Fall& f : faelle) {
        // No row expects 77, so a refused word that still wrote shows: "12abc" must leave 77, not
        // 12.
        long long wert = 77;
        EXPECT_EQ(lies_zahl(f.wort, wert, f.von, f.bis), f.gut) << '"' << f.wort << '"';
        EXPECT_EQ(wert, f.gut ? f.wert : 77) << '"' << f.wort << '"';
    }
    // Without a range the target's own range holds.
    int32_t i = 0;
    // One above INT32_MAX, while the same digits negated are exactly INT32_MIN.
    EXPECT_FALSE(lies_zahl("2147483648", i));
    EXPECT_TRUE(lies_zahl("-2147483648", i));
    EXPECT_EQ(i, INT32_MIN);
    uint8_t b = 0;
    EXPECT_FALSE(lies_zahl("256", b));
    EXPECT_TRUE(lies_zahl("255", b));
    EXPECT_EQ(b, 255);
}
