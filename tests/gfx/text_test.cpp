// Text in the two bitmap fonts: the code of each character picks its glyph
// row, the width tables give the advance (umlauts included), codes a font
// or table lacks are passed over, and icons keep their own colours.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/text.h"
#include "gfx_hilfe.h"

#include <algorithm>

namespace {

// Glyph c of a test font has one ink pixel, in column 0 of row
// (c - 26) mod glyph height, so the row shows which glyph was drawn.
// Icon c (font 1 only) is a 2 x 2 block of colour c - 100 in its corner.
std::vector<uint8_t> test_schrift(int gb, int gh, int letzter_code) {
    std::vector<uint8_t> p(static_cast<size_t>(gb) * gh * (letzter_code - 25), 0);
    for (int c = 26; c <= letzter_code; ++c) {
        const int oben = (c - 26) * gh;
        if (c < 123) {
            p[static_cast<size_t>(oben + (c - 26) % gh) * gb] = 1;
        } else {
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 2; ++x) p[static_cast<size_t>(oben + y) * gb + x] = static_cast<uint8_t>(c - 100);
        }
    }
    return p;
}

class TextTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        umgebung_.oeffne_spielstand();
        gross_ = test_schrift(16, 16, 125);  // up to the third icon
        schrift_1_.pixel = gross_.data();
        schrift_1_.breite = 16;
        schrift_1_.neg_hoehe = -16 * 100;
        klein_ = test_schrift(8, 8, 95);
        schrift_2_.pixel = klein_.data();
        schrift_2_.breite = 8;
        schrift_2_.neg_hoehe = -8 * 70;
        ziel_.erzeuge(schrift_1_, 128, 40);
    }
    void TearDown() override {
        ziel_.gib_frei();
        schrift_1_.pixel = nullptr;
        schrift_2_.setze_zurueck();
        GfxTest::TearDown();
    }
    // Every non-zero pixel of the destination as "x,y=value".
    std::vector<std::string> tinte() const {
        std::vector<std::string> t;
        for (int y = 0; y < ziel_.hoehe(); ++y)
            for (int x = 0; x < ziel_.breite; ++x)
                if (uint8_t v = ziel_.pixel[y * ziel_.breite + x])
                    t.push_back(std::to_string(x) + "," + std::to_string(y) + "=" + std::to_string(v));
        return t;
    }

    std::vector<uint8_t> gross_, klein_;
    WING_BILD schrift_1_;
    PIXEL_BLOCK schrift_2_;
    PUFFER_BILD ziel_;
};

TEST_F(TextTest, UmlauteUndBreiteImGrossenZeichensatz) {
    // "Gebäude": G e b ä u d e = 10 + 7 + 8 + 8 + 8 + 8 + 7.
    const char* gebaeude =
        "Geb\x1d"
        "ude";
    EXPECT_EQ(berechne_textbreite(gebaeude, stamm_daten->zeichenbreiten_1), 56);
    EXPECT_EQ(ziel_.zeichne_text(gebaeude, stamm_daten->zeichenbreiten_1, 3, 2, schrift_1_, 16, 16, 10), 56);
    // Each glyph's ink at its advance, in row (code - 26) mod 16.
    std::vector<std::string> soll;
    const char* p = gebaeude;
    int x = 3;
    const int vorschub[] = {10, 7, 8, 8, 8, 8, 7};
    for (int i = 0; p[i] != 0; ++i) {
        const int zeile = (static_cast<uint8_t>(p[i]) - 26) % 16;
        soll.push_back(std::to_string(x) + "," + std::to_string(2 + zeile) + "=10");
        x += vorschub[i];
    }
    std::vector<std::string> ist = tinte();
    std::sort(soll.begin(), soll.end());
    std::sort(ist.begin(), ist.end());
    EXPECT_EQ(ist, soll);

    // All six umlauts, each with its own width.
    EXPECT_EQ(berechne_textbreite("\x1a\x1b\x1c\x1d\x1e\x1f", stamm_daten->zeichenbreiten_1), 9 + 10 + 10 + 8 + 8 + 8);
    EXPECT_EQ(berechne_textbreite("\x1a\x1b\x1c", stamm_daten->zeichenbreiten_2), 15);
}

TEST_F(TextTest, LeereTexteUndZeichenOhneGlyphe) {
    EXPECT_EQ(berechne_textbreite("", stamm_daten->zeichenbreiten_1), 0);
    EXPECT_EQ(ziel_.zeichne_text("", stamm_daten->zeichenbreiten_1, 0, 0, schrift_1_, 16, 16, 10), 0);
    EXPECT_EQ(ziel_.zeichne_text(nullptr, stamm_daten->zeichenbreiten_1, 0, 0, schrift_1_, 16, 16, 10), 0);
    EXPECT_TRUE(tinte().empty());

    // An unconverted ß (223) and other bytes outside 26..122 take no room
    // and draw nothing.
    EXPECT_EQ(berechne_textbreite("Stra\xDF"
                                  "e",
                                  stamm_daten->zeichenbreiten_1),
              8 + 5 + 5 + 8 + 7);
    EXPECT_EQ(ziel_.zeichne_text("\xDF\x7b\x01", stamm_daten->zeichenbreiten_1, 0, 0, schrift_1_, 16, 16, 10), 0);
    EXPECT_TRUE(tinte().empty());

    // A character of width 0 ('&') still paints its ink where it stands.
    EXPECT_EQ(ziel_.zeichne_text("&A", stamm_daten->zeichenbreiten_1, 5, 0, schrift_1_, 16, 16, 7), 9);
    EXPECT_EQ(tinte(), (std::vector<std::string>{"5,7=7", "5,12=7"}));
}

TEST_F(TextTest, KleinerZeichensatzAusDemBlock) {
    // Font 2 has no lower-case letters: they are passed over, and the
    // 70-entry table is never read past its end.
    EXPECT_EQ(berechne_textbreite("abc`", stamm_daten->zeichenbreiten_2), 0);
    EXPECT_EQ(ziel_.zeichne_text_aus_block("Aa?", stamm_daten->zeichenbreiten_2, 0, 0, schrift_2_, 8, 8, 237), 10);
    // 'A' (65): row 39 mod 8 = 7; '?' (63): row 37 mod 8 = 5, five pixels on.
    EXPECT_EQ(tinte(), (std::vector<std::string>{"5,5=237", "0,7=237"}));
}

TEST_F(TextTest, TextAmRandWirdAbgeschnittenUndLeereHalterZeichnenNichts) {
    // Text running past the right edge is cut; nothing wraps.
    EXPECT_EQ(ziel_.zeichne_text("ZZ", stamm_daten->zeichenbreiten_1, 120, 0, schrift_1_, 16, 16, 10), 20);
    EXPECT_EQ(tinte(), (std::vector<std::string>{"120,0=10"}));
    ziel_.fuelle_rechteck(0, 0, 128, 40, 0);

    WING_BILD leere_schrift;
    PIXEL_BLOCK leerer_block;
    PUFFER_BILD leeres_ziel;
    EXPECT_EQ(ziel_.zeichne_text("AB", stamm_daten->zeichenbreiten_1, 0, 0, leere_schrift, 16, 16, 10), 19);
    EXPECT_EQ(ziel_.zeichne_text_aus_block("AB", stamm_daten->zeichenbreiten_2, 0, 0, leerer_block, 8, 8, 10), 10);
    EXPECT_EQ(leeres_ziel.zeichne_text("AB", stamm_daten->zeichenbreiten_1, 0, 0, schrift_1_, 16, 16, 10), 19);
    EXPECT_EQ(ziel_.zeichne_symbole("\x7b", stamm_daten->zeichenbreiten_1, 0, 0, leere_schrift), 0);
    WING_BILD ziel_bild;
    EXPECT_EQ(ziel_bild.zeichne_text("AB", stamm_daten->zeichenbreiten_1, 0, 0, schrift_1_, 16, 16, 10), 19);
    EXPECT_TRUE(tinte().empty());
}

TEST_F(TextTest, SymboleInEigenenFarbenUndNurAusDemBlatt) {
    auto& tabelle = stamm_daten->zeichenbreiten_1;
    EXPECT_EQ(ziel_.zeichne_symbole("ab", tabelle, 0, 0, schrift_1_), 0) << "16 - 16 for a text without icons";
    // Icons 123 and 125; 200 lies beyond this sheet and is passed over.
    EXPECT_EQ(ziel_.zeichne_symbole("\x7b"
                                    "A\xC8\x7d",
                                    tabelle, 4, 1, schrift_1_),
              32);
    EXPECT_EQ(tinte(), (std::vector<std::string>{"4,1=23", "5,1=23", "20,1=25", "21,1=25", "4,2=23", "5,2=23",
                                                 "20,2=25", "21,2=25"}));
    // The list sets the icon advance per row.
    ziel_.fuelle_rechteck(0, 0, 128, 40, 0);
    tabelle[SYMBOL_ABSTAND_EINTRAG] = 20;
    EXPECT_EQ(ziel_.zeichne_symbole("\x7c\x7c\x7c", tabelle, 0, 0, schrift_1_), 56);
    EXPECT_EQ(ziel_.pixel[0 * ziel_.breite + 40], 24);
    EXPECT_EQ(ziel_.zeichne_symbole("", tabelle, 0, 0, schrift_1_), -4);
}

}  // namespace
