// The one rule by which text reaches the font's code: the same words from
// the game's tables (UTF-8) and from a text or title file (Windows-1252)
// come out alike, the sharp s as "ss", and a character the font lacks left
// out; a title file gets its umlauts back.
#include "app/schrifttext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Schrifttext, EineRegelFuerTabellenUndDateien) {
    struct FALL {
        const char* utf8;
        const char* cp1252;
        const char* schrift;  // in the font's code
        const char* was;
    };
    const FALL faelle[] = {
        {"März", "M\xE4rz", "M\x1Drz", "an umlaut"},
        {"ÄÖÜäöü", "\xC4\xD6\xDC\xE4\xF6\xFC", "\x1A\x1B\x1C\x1D\x1E\x1F", "the six umlauts as 26..31"},
        {"Straße",
         "Stra\xDF"
         "e",
         "Strasse", "the font has no sharp s"},
        {"Café 1:16-€", "Caf\xE9 1:16-\x80", "Caf 1:16-", "characters the font lacks are left out"},
        {"{|}~ 0-9 A_z", "{|}~ 0-9 A_z", "{|}~ 0-9 A_z", "plain ASCII stays"},
        {"", "", "", "nothing"},
    };
    for (const FALL& f : faelle) {
        char puffer[64];
        EXPECT_STREQ(kopiere_schrifttext(puffer, sizeof puffer, f.utf8), f.schrift) << f.was;
        EXPECT_EQ(cp1252_nach_schriftcode(f.cp1252), f.schrift) << f.was;
    }
}

TEST(Schrifttext, ZurueckInDieTiteldatei) {
    EXPECT_EQ(schriftcode_nach_cp1252("M\x1Dhle \x1A\x1B\x1C\x1E\x1F"), "M\xE4hle \xC4\xD6\xDC\xF6\xFC");
    EXPECT_EQ(schriftcode_nach_cp1252("Strasse 7"), "Strasse 7");
}

// The copy is cut at the buffer and always ended; the rest of the buffer
// is cleared, and a broken UTF-8 sequence costs no following character.
TEST(Schrifttext, KopieBleibtImPuffer) {
    char p[6];
    EXPECT_STREQ(kopiere_schrifttext(p, sizeof p, "1:16-Übersicht"), "1:16-");
    EXPECT_STREQ(kopiere_schrifttext(p, sizeof p, "Maß"), "Mass");
    EXPECT_STREQ(kopiere_schrifttext(p, sizeof p, "Fuß"), "Fuss");
    EXPECT_STREQ(kopiere_schrifttext(p, sizeof p, "abcdß"), "abcds") << "half an ss where only one fits";
    EXPECT_STREQ(kopiere_schrifttext(p, sizeof p,
                                     "\xC3"
                                     "ab"),
                 "ab");
    EXPECT_STREQ(kopiere_schrifttext(p, sizeof p, "x\xC3"), "x");
    char alt[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 0};
    kopiere_schrifttext(alt, sizeof alt, "ü");
    for (size_t i = 1; i < sizeof alt; ++i) EXPECT_EQ(alt[i], 0) << i;
    char leer[1] = {'x'};
    EXPECT_STREQ(kopiere_schrifttext(leer, 1, "abc"), "");
}

}  // namespace
