// The two font sheets: sizes, glyphs within their advances, umlauts, descenders, icons.
#include "palette.h"
#include "schrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The bounding box and the colours of the ink in one cell. The limits start the wrong way round,
// beyond any cell of 16, so that the first ink pixel sets all four through min and max; rechts
// still at -1 means a blank cell.
struct TINTE {
    int links = 99, rechts = -1, oben = 99, unten = -1;
    std::set<uint8_t> farben;
    bool da() const { return rechts >= 0; }
};

// The sheet is a single column of square cells in code order, so a glyph is found by its row
// alone. Positions in the result count from the cell's own corner, and colour 0 counts as no ink.
TINTE tinte(const RWM_BILD& blatt, int code, int zelle) {
    TINTE t;
    const int y0 = (code - SCHRIFT_ERSTES_ZEICHEN) * zelle;
    for (int y = 0; y < zelle; ++y)
        for (int x = 0; x < zelle; ++x)
            if (const uint8_t f = blatt.pixel(x, y0 + y)) {
                t.links = std::min(t.links, x);
                t.rechts = std::max(t.rechts, x);
                t.oben = std::min(t.oben, y);
                t.unten = std::max(t.unten, y);
                t.farben.insert(f);
            }
    return t;
}

// Every text glyph with an advance has ink in one colour, and that ink ends at least
// one pixel before the advance, so neighbouring letters never touch.
void pruefe_glyphen(const RWM_BILD& blatt, const uint8_t* breiten, int letzter, int zelle) {
    for (int code = SCHRIFT_ERSTES_ZEICHEN; code <= letzter; ++code) {
        const int breite = breiten[code - SCHRIFT_ERSTES_ZEICHEN];
        const TINTE t = tinte(blatt, code, zelle);
        // The space has an advance but no ink, and a code without an advance must be blank too.
        // Both skip the checks below, which need ink to measure.
        if (breite == 0 || code == ' ') {
            EXPECT_FALSE(t.da()) << "code " << code << " takes no room but has ink";
            continue;
        }
        // A failed ASSERT leaves only this helper, so the calling test goes on with its next
        // lines.
        ASSERT_TRUE(t.da()) << "code " << code << " has no ink";
        // Columns count from 0: with an advance of 7 the ink may reach column 5, and column 6
        // stays blank.
        EXPECT_LE(t.rechts, breite - 2) << "code " << code << " (" << char(code) << ") runs into the spacing";
        EXPECT_EQ(t.farben, std::set<uint8_t>{SCHRIFT_TINTE}) << "code " << code;
    }
}

}  // namespace

TEST(Schrift1, BlattgroesseUndGlyphenInnerhalbIhrerBreite) {
    const RWM_BILD blatt = zeichne_schrift_1();
    EXPECT_EQ(blatt.breite(), 16);
    // One cell for each code from 26 to 255, which makes 230.
    EXPECT_EQ(blatt.hoehe(), 230 * 16);
    // The check ends at the last text code because the symbols behind it have colours of their own
    // and would fail the one-colour rule.
    pruefe_glyphen(blatt, BREITEN_SCHRIFT_1, SCHRIFT_1_LETZTES_ZEICHEN, SCHRIFT_1_ZELLE);
}

TEST(Schrift1, GrundlinieOberlaengenUndUnterlaengen) {
    const RWM_BILD blatt = zeichne_schrift_1();
    for (int c = 'A'; c <= 'Z'; ++c) {
        const TINTE t = tinte(blatt, c, 16);
        EXPECT_EQ(t.oben, 2) << char(c);
        // Row 12 is the baseline that all capitals stand on; the tail of the Q alone goes one row
        // lower.
        EXPECT_EQ(t.unten, c == 'Q' ? 13 : 12) << char(c);
    }
    const std::string unterlaengen = "gjpqy";
    for (int c = 'a'; c <= 'z'; ++c) {
        const TINTE t = tinte(blatt, c, 16);
        if (unterlaengen.find(char(c)) != std::string::npos) {
            // Descenders must reach at least two rows below the baseline, while every other small
            // letter ends exactly on it.
            EXPECT_GE(t.unten, 14) << char(c);
        } else {
            EXPECT_EQ(t.unten, 12) << char(c);
        }
    }
    for (int c : {'0', '5', '9'}) EXPECT_EQ(tinte(blatt, c, 16).unten, 12) << char(c);
    // The x-height is row 5, and ascenders start in row 2 like the capitals. The umlaut test
    // relies on that row 5.
    EXPECT_EQ(tinte(blatt, 'x', 16).oben, 5);
    EXPECT_EQ(tinte(blatt, 'h', 16).oben, 2);
}

TEST(Schrift1, UmlauteTragenPunkteUeberDemGrundzeichen) {
    const RWM_BILD blatt = zeichne_schrift_1();
    // Capitals: dots in rows 0..1 above a body that starts below them.
    for (int c : {26, 27, 28}) {
        const TINTE t = tinte(blatt, c, 16);
        ASSERT_TRUE(t.da()) << c;
        EXPECT_EQ(t.oben, 0) << c;
        EXPECT_EQ(t.unten, 12) << c;
    }
    // Small ones: the base letter unchanged, plus ink above its x-height.
    const struct {
        int umlaut;
        char grund;
    } paare[] = {{29, 'a'}, {30, 'o'}, {31, 'u'}};
    for (const auto& p : paare) {
        // First sheet row of each glyph: code 29 starts at 3 * 16 = 48, and 'a', code 97, at 71 *
        // 16 = 1136.
        const int u0 = (p.umlaut - 26) * 16, g0 = (p.grund - 26) * 16;
        // Only rows from the x-height down are compared, since the dots above it are the one
        // permitted difference.
        for (int y = 5; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(blatt.pixel(x, u0 + y), blatt.pixel(x, g0 + y)) << p.umlaut << " " << x << "," << y;
        EXPECT_LT(tinte(blatt, p.umlaut, 16).oben, 5) << p.umlaut;
    }
}

TEST(Schrift1, SymboleInEigenenFarben) {
    const RWM_BILD blatt = zeichne_schrift_1();
    const TINTE kiste = tinte(blatt, SYMBOL_EINHEIT, 16);
    ASSERT_TRUE(kiste.da());
    EXPECT_GE(kiste.farben.size(), 4u);  // shaded, not a flat stamp
    EXPECT_EQ(kiste.farben.count(SCHRIFT_TINTE), 0u);
    // The other symbols only have to show some ink; their colours are left open.
    for (int code = SCHRIFT_1_LETZTES_ZEICHEN + 1; code <= SCHRIFT_1_LETZTES_SYMBOL; ++code)
        EXPECT_TRUE(tinte(blatt, code, 16).da()) << code;
}

TEST(Schrift2, BlattgroesseUndGlyphenInnerhalbIhrerBreite) {
    const RWM_BILD blatt = zeichne_schrift_2();
    EXPECT_EQ(blatt.breite(), 8);
    // 70 cells of 8 rows, so this sheet ends at code 95 and has no small letters.
    EXPECT_EQ(blatt.hoehe(), 560);
    pruefe_glyphen(blatt, BREITEN_SCHRIFT_2, SCHRIFT_2_LETZTES_ZEICHEN, SCHRIFT_2_ZELLE);
    for (int c : {26, 27, 28}) EXPECT_EQ(tinte(blatt, c, 8).oben, 0) << c;
    // Capitals fill rows 1 to 6, which leaves row 0 free for the dots of the umlauts.
    EXPECT_EQ(tinte(blatt, 'A', 8).oben, 1);
    EXPECT_EQ(tinte(blatt, 'A', 8).unten, 6);
}

TEST(Schriftbreiten, GebaeudeMisstSechsundfuenfzigPunkte) {
    // The escape is code 29, the small a with dots, so seven characters are summed.
    const std::string text =
        "Geb\x1d"
        "ude";
    int breite = 0;
    // The unsigned type matters: as a signed char, a code above 127 would turn negative and index
    // before the table.
    for (unsigned char c : text) breite += BREITEN_SCHRIFT_1[c - SCHRIFT_ERSTES_ZEICHEN];
    EXPECT_EQ(breite, 56);
}

// Both writers set ink in the one colour asked for, within the width they
// report, and skip codes outside their font.
TEST(Schriftbreiten, SchreiberBleibenInIhrerBreite) {
    struct Fall {
        const char* text;
        // Function pointers let both fonts run through the same loop below.
        int (*breite)(const std::string&);
        void (*schreibe)(RWM_BILD&, const std::string&, int, int, uint8_t);
        int erwartet;
    };
    // Code 127 lies beyond the small font's last cell, so the second text must measure 20 like the
    // first, with nothing added for it.
    const Fall faelle[] = {
        {"HOLZ", textbreite_schrift_2, schreibe_schrift_2, 20},
        {"HOLZ\x7f", textbreite_schrift_2, schreibe_schrift_2, 20},
        {"Holz", textbreite_schrift_1, schreibe_schrift_1, 29},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.breite(f.text), f.erwartet) << f.text;
        RWM_BILD b(80, 20);
        // The text starts at x 2, so a width of 20 allows ink in columns 2 to 21 only. The first
        // check below also fails if nothing was drawn, because rechts then stays at -1.
        f.schreibe(b, f.text, 2, 2, FARBE_GOLD);
        int rechts = -1;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 80; ++x)
                if (const uint8_t p = b.pixel(x, y)) {
                    EXPECT_EQ(p, FARBE_GOLD);
                    rechts = std::max(rechts, x);
                }
        EXPECT_GE(rechts, 2) << f.text;
        EXPECT_LT(rechts, 2 + f.erwartet) << f.text;
    }
}
