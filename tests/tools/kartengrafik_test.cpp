// The map sheets of the data builder: sizes the map expects, the key colour
// where the map sees through, and tiles and ways that meet at the cell edges.
#include "baum_grafik.h"
#include "gelaende_grafik.h"
#include "iso_geometrie.h"
#include "palette.h"
#include "schild_grafik.h"
#include "wege_grafik.h"

#include "gemeinsam/hangform_suche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

TEST(Kartengrafik, JedesBlattHatDieGroesseDerKarte) {
    struct Fall {
        const char* name;
        RWM_BILD bild;
        int breite, hoehe;
    };
    const Fall faelle[] = {
        {"tiles", zeichne_kacheln(1), 960, 640},  {"streets", zeichne_strassen(), 1344, 240},
        {"bridge", zeichne_bruecken(), 768, 320}, {"t_mask", zeichne_masken(), 960, 40},
        {"ueber", zeichne_ueber(), 960, 200},     {"hang", zeichne_hang(), 576, 40},
        {"signs", zeichne_schilder(), 192, 75},   {"prosgn", zeichne_produktschilder(2), 1184, 32},
        {"baum", zeichne_baum_jahr(), 1452, 864}, {"trees6", zeichne_baum_monat(6), 1452, 72},
        {"stumpf", zeichne_stuempfe(), 1452, 72},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.bild.breite(), f.breite) << f.name;
        EXPECT_EQ(f.bild.hoehe(), f.hoehe) << f.name;
    }
}

// The pixels a cell owns tile the plane: each pixel of a neighbourhood belongs
// to exactly one of the cells around it, for every shape that can meet there.
TEST(Kartengrafik, ZellenTeilenDieEbeneOhneLueckeUndUeberlappung) {
    // Corner heights of a 5 x 5 patch from a ridge; every cell spans one step at most.
    int h[6][6];
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) h[x][y] = (x + 2 * y) / 3 % 2 + (x == 3 && y == 2 ? 1 : 0);
    auto form = [&](int x, int y) {
        return hangform_mit_ecken(h[x + 1][y] - h[x][y], h[x + 1][y + 1] - h[x][y], h[x][y + 1] - h[x][y]);
    };
    std::vector<int> zaehler(400 * 300, 0);
    auto ursprung = [&](int x, int y, int& px, int& py) {
        px = 200 + 32 * (x - y) - 32;
        py = 40 + 16 * (x + y) - 8 * h[x][y];
    };
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            const int f = form(x, y);
            ASSERT_GE(f, 0) << x << "," << y;
            int px, py;
            ursprung(x, y, px, py);
            for (int j = 0; j < ZELLE_HOEHE; ++j)
                for (int i = 0; i < ZELLE_BREITE; ++i)
                    if (zelle_besitzt(f, i, j)) ++zaehler[(py + j) * 400 + px + i];
        }
    for (int v : zaehler) ASSERT_LE(v, 1) << "two cells claim one pixel";
    // A cell in the middle of the patch has neighbours all round: no pixel next to it is left bare.
    for (int x = 1; x < 4; ++x)
        for (int y = 1; y < 4; ++y) {
            int px, py;
            ursprung(x, y, px, py);
            const int f = form(x, y);
            for (int j = 0; j < ZELLE_HOEHE; ++j)
                for (int i = 0; i < ZELLE_BREITE; ++i) {
                    if (!zelle_besitzt(f, i, j)) continue;
                    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
                        ASSERT_EQ(zaehler[(py + j + dy) * 400 + px + i + dx], 1)
                            << "gap beside cell " << x << "," << y << " at " << i + dx << "," << j + dy;
                }
        }
}

TEST(Kartengrafik, SchluesselfarbeAusserhalbDerRauteUndMaskeWieKachel) {
    const RWM_BILD kacheln = zeichne_kacheln(2);
    const RWM_BILD masken = zeichne_masken();
    for (int f = 0; f < ANZAHL_HANGFORMEN; ++f)
        for (int y = 0; y < ZELLE_HOEHE; ++y)
            for (int x = 0; x < ZELLE_BREITE; ++x) {
                const bool eigen = zelle_besitzt(f, x, y);
                for (int klasse = 0; klasse < ANZAHL_BODENKLASSEN; klasse += 5)
                    ASSERT_EQ(kacheln.pixel(f * 64 + x, klasse * 40 + y) != 0, eigen) << f << " " << x << "," << y;
                if (x < 32) {
                    // The mask gives the pixels the tile leaves out to the two left neighbours.
                    const int m = masken.pixel(f * 64 + x, y);
                    ASSERT_EQ(m == 1 || m == 3, !eigen) << f << " " << x << "," << y;
                }
            }
}

// Two pieces that share an exit show the same way pixels on both sides of the edge.
TEST(Kartengrafik, WegeTreffenSichAnDerZellkante) {
    const RWM_BILD wege = zeichne_strassen();
    // East edge of the east-west straight against the west edge of the next cell's pieces with a west exit.
    struct Fall {
        int teil_links, teil_rechts;
    };
    const Fall faelle[] = {{1, 1}, {1, 7}, {1, 9}, {1, 10}, {2, 4}, {5, 1}, {8, 1}};
    for (int typ = 1; typ <= 6; ++typ)
        for (const Fall& f : faelle) {
            // Along the shared edge (the lower-right edge of the left cell, the upper-left
            // edge of the right one, 32 pixels right and 16 down), compare the last owned
            // pixel of each column with the first owned pixel of the neighbour.
            int gleich = 0, zusammen = 0;
            for (int x = 33; x < 64; ++x) {
                int y = ZELLE_HOEHE - 1;
                while (y > 0 && !zelle_besitzt(0, x, y)) --y;
                const uint8_t a = wege.pixel(f.teil_links * 64 + x, (typ - 1) * 40 + y);
                const int nx = x - 32, ny = y + 1 - 16;
                const uint8_t b = wege.pixel(f.teil_rechts * 64 + nx, (typ - 1) * 40 + ny);
                if (a != 0 || b != 0) ++zusammen;
                if ((a != 0) == (b != 0)) ++gleich;
            }
            EXPECT_GT(zusammen, 3) << typ << " " << f.teil_links << " " << f.teil_rechts;
            EXPECT_GE(gleich, zusammen - 1) << typ << " " << f.teil_links << " " << f.teil_rechts;
        }
}

// The world picks one of three variants per cell in each band of ground; when two
// variants look nearly alike, the land repeats like wallpaper.
TEST(Kartengrafik, BodenvariantenEinesBandesUnterscheidenSichDeutlich) {
    for (int jahreszeit = 1; jahreszeit <= 3; ++jahreszeit) {
        const RWM_BILD kacheln = zeichne_kacheln(jahreszeit);
        for (int band : {1, 5, 9})
            for (int v = 0; v < 3; ++v)
                for (int w = v + 1; w < 3; ++w) {
                    int verschieden = 0, zusammen = 0;
                    for (int y = 0; y < ZELLE_HOEHE; ++y)
                        for (int x = 0; x < kacheln.breite(); ++x) {
                            const uint8_t a = kacheln.pixel(x, (band + v) * ZELLE_HOEHE + y);
                            if (a == 0) continue;
                            ++zusammen;
                            verschieden += a != kacheln.pixel(x, (band + w) * ZELLE_HOEHE + y);
                        }
                    ASSERT_GT(zusammen, 0);
                    EXPECT_GE(verschieden * 4, zusammen)
                        << "season " << jahreszeit << ", rows " << band + v << " and " << band + w;
                }
    }
}

// The map zooms out by keeping every second or fourth pixel and row of a sprite;
// a shadow must stay a half-tone then, not close into a dark bar.
TEST(Kartengrafik, BaumschattenBleibenBeiJedemZoomDurchbrochen) {
    for (const RWM_BILD& blatt : {zeichne_baum_monat(0), zeichne_baum_monat(6), zeichne_stuempfe()})
        for (int zoom : {1, 2, 4})
            for (int y = 0; y < blatt.hoehe(); y += zoom) {
                int lauf = 0;
                for (int x = 0; x < blatt.breite(); x += zoom) {
                    lauf = blatt.pixel(x, y) == FARBE_SCHATTEN ? lauf + 1 : 0;
                    ASSERT_LE(lauf, 2) << "zoom " << zoom << " at " << x << "," << y;
                }
            }
}

// No ground sheet shows snow, so no month of the tree sheet may carry any.
TEST(Kartengrafik, BaeumeTragenInKeinemMonatSchnee) {
    const RWM_BILD jahr = zeichne_baum_jahr();
    for (int y = 0; y < jahr.hoehe(); ++y)
        for (int x = 0; x < jahr.breite(); ++x) {
            const uint8_t f = jahr.pixel(x, y);
            ASSERT_FALSE((f >= FARBE_SCHNEE && f < FARBE_SCHNEE + ANZAHL_SCHNEE) || f == FARBE_WEISS)
                << "month " << y / BAUM_HOEHE << ", tree " << x / BAUM_BREITE + 1;
        }
}

TEST(Kartengrafik, BaeumeStehenAufSchluesselfarbe) {
    const RWM_BILD b = zeichne_baum(7, 5);
    EXPECT_EQ(b.pixel(0, 0), 0);
    EXPECT_EQ(b.pixel(43, 0), 0);
    int gefuellt = 0;
    for (int y = 0; y < BAUM_HOEHE; ++y)
        for (int x = 0; x < BAUM_BREITE; ++x) gefuellt += b.pixel(x, y) != 0;
    EXPECT_GT(gefuellt, 200);
    EXPECT_LT(gefuellt, BAUM_BREITE * BAUM_HOEHE / 2);
}

}  // namespace

namespace {

// The zoom-4 copy of the tile sheet: cut to the picked copy's key pattern so
// the cells still meet exactly, made only of colours of its own blocks, and
// calmer than picking every fourth pixel, which turns the ground's grain into
// a noisy mud.
TEST(Kartengrafik, ViertelKachelnKlarerAlsJederVierteBildpunkt) {
    const auto& p = spiel_palette();
    auto hell = [&](uint8_t i) { return 0.299 * p[i].rot + 0.587 * p[i].gruen + 0.114 * p[i].blau; };
    for (int jahreszeit = 1; jahreszeit <= 3; ++jahreszeit) {
        const RWM_BILD gross = zeichne_kacheln(jahreszeit);
        const RWM_BILD klein = viertel_kacheln(gross, false);
        ASSERT_EQ(klein.breite(), gross.breite() / 4);
        ASSERT_EQ(klein.hoehe(), gross.hoehe() / 4);
        double unruhe_klein = 0, unruhe_gepickt = 0;
        for (int y = 0; y < klein.hoehe(); ++y)
            for (int x = 0; x < klein.breite(); ++x) {
                const uint8_t gepickt = gross.pixel(4 * x, 4 * y);
                ASSERT_EQ(klein.pixel(x, y) == 0, gepickt == 0) << x << "," << y;
                bool aus_dem_block = false;
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx)
                        aus_dem_block |= gross.pixel(4 * x + dx, 4 * y + dy) == klein.pixel(x, y);
                EXPECT_TRUE(aus_dem_block) << x << "," << y;
                // The grain between neighbours inside one tile, on the meadows (rows 1..3).
                const int zeile = y / (ZELLE_HOEHE / 4);
                if (zeile < 1 || zeile > 3 || (x + 1) % (ZELLE_BREITE / 4) == 0 || klein.pixel(x, y) == 0 ||
                    klein.pixel(x + 1, y) == 0)
                    continue;
                unruhe_klein += std::abs(hell(klein.pixel(x, y)) - hell(klein.pixel(x + 1, y)));
                unruhe_gepickt += std::abs(hell(gepickt) - hell(gross.pixel(4 * x + 4, 4 * y)));
            }
        EXPECT_LT(unruhe_klein, 0.8 * unruhe_gepickt) << "season " << jahreszeit;
    }
    // With the grid, the top row of every tile is one step darker.
    const RWM_BILD ohne = viertel_kacheln(zeichne_kacheln(1), false);
    const RWM_BILD mit = viertel_kacheln(zeichne_kacheln(1), true);
    const int y = ZELLE_HOEHE / 4;  // the top row of the tiles of row 1
    int x = 0;
    while (x < ZELLE_BREITE / 4 && ohne.pixel(x, y) == 0) ++x;
    ASSERT_LT(x, ZELLE_BREITE / 4);
    EXPECT_EQ(mit.pixel(x, y), dunkler(ohne.pixel(x, y), 1));
    EXPECT_EQ(mit.pixel(x, y + 5), ohne.pixel(x, y + 5));
}

}  // namespace
