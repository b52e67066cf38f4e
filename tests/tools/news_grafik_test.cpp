// The economy news pictures: each event's plate names the products whose
// prices it changes and shows the first one, leaving the date hollow and the
// OK corner as the pop-up expects them.
#include "news_grafik.h"

#include "app/ereignis_tabelle.h"
#include "kauf_grafik.h"
#include "palette.h"
#include "popup_grafik.h"
#include "produkt_bilder.h"
#include "schrift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Whether the ink of `text` in font 1 stands in b, in the text colour,
// anywhere inside the band of rows y0..y1.
bool steht_im_bild(const RWM_BILD& b, const std::string& text, int y0, int y1) {
    const int w = textbreite_schrift_1(text) + 2;
    RWM_BILD muster(w, 20, 0);
    schreibe_schrift_1(muster, text, 1, 2, FARBE_TEXT);
    std::vector<std::pair<int, int>> tinte;
    for (int y = 0; y < muster.hoehe(); ++y)
        for (int x = 0; x < muster.breite(); ++x)
            if (muster.pixel(x, y) == FARBE_TEXT) tinte.emplace_back(x, y);
    if (tinte.empty()) return false;
    for (int oy = y0; oy + muster.hoehe() <= y1; ++oy)
        for (int ox = 0; ox + w <= b.breite(); ++ox) {
            bool alle = true;
            for (const auto& [x, y] : tinte)
                if (b.pixel(ox + x, oy + y) != FARBE_TEXT) {
                    alle = false;
                    break;
                }
            if (alle) return true;
        }
    return false;
}

bool gleich(const RWM_BILD& a, const RWM_BILD& b, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

TEST(WirtschaftsNews, JedesEreignisNenntSeineProdukteUndZeigtDasErste) {
    std::vector<RWM_BILD> bilder;
    for (int n = 0; n <= ANZAHL_EREIGNISSE; ++n) bilder.push_back(zeichne_wirtschaftsnews(n));
    // The plain plate with the date hollow the pop-up writes into at (40, 225).
    RWM_BILD leer = popup_kunst::platte(NEWS_BREITE, NEWS_W_HOEHE, "Wirtschaft");
    kauf_kunst::mulde(leer, 36, 223, 164, 20);
    for (int n = 1; n <= ANZAHL_EREIGNISSE; ++n) {
        const RWM_BILD& b = bilder[n];
        ASSERT_EQ(b.breite(), NEWS_BREITE);
        ASSERT_EQ(b.hoehe(), NEWS_W_HOEHE);
        for (int m = 0; m < n; ++m)
            EXPECT_FALSE(gleich(b, bilder[m], 0, 0, NEWS_BREITE, NEWS_W_HOEHE)) << n << " " << m;

        // Every product the event changes, by name, in the font's codes.
        const EREIGNIS_ZEILE& e = EREIGNISSE[n - 1];
        size_t belegt = 0;
        while (belegt < 9 && e.aenderungen[belegt].produkt >= 0) ++belegt;
        const std::vector<std::string> namen = wirtschaftsnews_namen(n);
        ASSERT_EQ(namen.size(), belegt) << n;
        for (const std::string& name : namen) {
            for (char c : name) EXPECT_LT(static_cast<unsigned char>(c), 128) << n << " " << name;
            EXPECT_TRUE(steht_im_bild(b, name, WISZ_NAMEN_Y - 4, 200)) << n << " " << name;
        }

        // The first product's picture, as the product drawer draws it.
        RWM_BILD p(NEWS_BREITE, NEWS_W_HOEHE, 0);
        zeichne_produkt_grund(p, WISZ_BILD_X, WISZ_BILD_Y, WISZ_BILD_GROESSE);
        zeichne_produkt(p, e.aenderungen[0].produkt, WISZ_BILD_X, WISZ_BILD_Y, WISZ_BILD_GROESSE);
        EXPECT_TRUE(gleich(b, p, WISZ_BILD_X, WISZ_BILD_Y, WISZ_BILD_GROESSE, WISZ_BILD_GROESSE)) << n;

        // The date hollow and the OK corner stay as on the plain plate.
        EXPECT_TRUE(gleich(b, leer, 36, 223, 164, 20)) << n;
        EXPECT_TRUE(gleich(b, leer, 128, 271, 108, 40)) << n;
    }
    EXPECT_TRUE(wirtschaftsnews_namen(0).empty());
}

// A name the font holds as codes: the umlaut of "Fitnessgeräte" is code 29.
TEST(WirtschaftsNews, NamenInDenCodesDerSchrift) {
    const std::vector<std::string> namen = wirtschaftsnews_namen(15);  // event 14: Fitnessgeräte
    ASSERT_EQ(namen.size(), 1u);
    EXPECT_EQ(namen[0],
              "Fitnessger\x1D"
              "te");
}

}  // namespace
