// The product pictures: the strip's size, one distinct picture per product,
// drawing that stays in its square at every size, and name plates that fit.
#include "produkt_bilder.h"
#include "schrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

std::vector<uint8_t> ausschnitt(const RWM_BILD& b, int x0, int y0, int w, int h) {
    std::vector<uint8_t> teil;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) teil.push_back(b.pixel(x, y));
    return teil;
}

TEST(ProduktBilder, StreifenHatEinBildJeProduktUndKeineZweiGleichen) {
    const RWM_BILD streifen = zeichne_produkt_streifen();
    EXPECT_EQ(streifen.breite(), 2816);
    EXPECT_EQ(streifen.hoehe(), 90);
    RWM_BILD leer(64, 64);
    zeichne_produkt_grund(leer, 0, 0, 64);
    const std::vector<uint8_t> grund = ausschnitt(leer, 0, 0, 64, 64);
    std::vector<std::vector<uint8_t>> gesehen;
    for (int p = 0; p < ANZAHL_PRODUKT_BILDER; ++p) {
        const std::vector<uint8_t> bild = ausschnitt(streifen, 64 * p, 0, 64, 64);
        for (size_t q = 0; q < gesehen.size(); ++q)
            EXPECT_FALSE(std::equal(bild.begin(), bild.end(), gesehen[q].begin()))
                << "product " << p << " looks like product " << q;
        gesehen.push_back(bild);
        // The object covers a fair part of its square.
        int gezeichnet = 0;
        for (size_t i = 0; i < bild.size(); ++i) gezeichnet += bild[i] != grund[i];
        EXPECT_GT(gezeichnet, 64 * 64 / 6) << "product " << p;
        for (uint8_t f : bild) EXPECT_NE(f, FARBE_TRANSPARENT) << "product " << p;
    }
}

// Drawn into the middle of a larger picture, no product touches a pixel
// outside its square, at the picker's size, the production screen's and odd ones.
TEST(ProduktBilder, JedesBildBleibtInSeinemQuadrat) {
    constexpr uint8_t RAND = FARBE_MAGENTA;
    for (int groesse : {32, 64, 97, 200}) {
        for (int p = 0; p < ANZAHL_PRODUKT_BILDER; ++p) {
            RWM_BILD b(groesse + 8, groesse + 8, RAND);
            b.fuelle_rechteck(4, 4, groesse, groesse, FARBE_PANEL + 14);
            zeichne_produkt(b, p, 4, 4, groesse);
            for (int y = 0; y < b.hoehe(); ++y)
                for (int x = 0; x < b.breite(); ++x) {
                    const bool innen = x >= 4 && y >= 4 && x < 4 + groesse && y < 4 + groesse;
                    if (!innen) {
                        ASSERT_EQ(b.pixel(x, y), RAND) << "product " << p << " size " << groesse;
                    }
                }
        }
    }
}

TEST(ProduktBilder, SchildzeilenPassenAufDasSchild) {
    for (int p = 0; p < ANZAHL_PRODUKT_BILDER; ++p) {
        const std::vector<std::string> zeilen = produkt_schild_zeilen(p, 54);
        ASSERT_GE(zeilen.size(), 1u);
        EXPECT_LE(zeilen.size(), 2u) << "product " << p;
        for (const std::string& z : zeilen) {
            EXPECT_FALSE(z.empty()) << "product " << p;
            EXPECT_LE(textbreite_schrift_2(z), 54) << "product " << p << ": " << z;
        }
    }
    // A plate too narrow for any split gets the name cut with a dot.
    const std::vector<std::string> eng = produkt_schild_zeilen(41, 20);
    ASSERT_EQ(eng.size(), 1u);
    EXPECT_LE(textbreite_schrift_2(eng[0]), 20);
    EXPECT_EQ(eng[0].back(), '.');
}

TEST(ProduktBilder, UngueltigesProduktWirdAbgewiesen) {
    RWM_BILD b(64, 64);
    EXPECT_THROW(zeichne_produkt(b, -1, 0, 0, 64), std::invalid_argument);
    EXPECT_THROW(zeichne_produkt(b, ANZAHL_PRODUKT_BILDER, 0, 0, 64), std::invalid_argument);
    EXPECT_THROW(zeichne_produkt(b, 0, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(produkt_schild_zeilen(44, 54), std::invalid_argument);
}

}  // namespace
