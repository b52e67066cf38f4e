// The light on the ground sheets: slopes shaded as one surface, without
// stripes inside a tile or seams between the tiles of one hill, steep ground
// a little darker but never dark, and a dither that survives the zoom.
#include "gelaende_grafik.h"
#include "iso_geometrie.h"
#include "palette.h"

#include "gemeinsam/hangform_suche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// The light's whole range over every shape: the scale the limits below use.
double lichtumfang() {
    double lo = 0, hi = 0;
    for (int f = 0; f < ANZAHL_HANGFORMEN; ++f)
        for (int y = 0; y < ZELLE_HOEHE; ++y)
            for (int x = 0; x < ZELLE_BREITE; ++x)
                if (zelle_besitzt(f, x, y)) {
                    lo = std::min(lo, boden_licht(f, x, y));
                    hi = std::max(hi, boden_licht(f, x, y));
                }
    return hi - lo;
}

double mittleres_licht(int f) {
    double summe = 0;
    int n = 0;
    for (int y = 0; y < ZELLE_HOEHE; ++y)
        for (int x = 0; x < ZELLE_BREITE; ++x)
            if (zelle_besitzt(f, x, y)) {
                summe += boden_licht(f, x, y);
                ++n;
            }
    return summe / n;
}

// A crease between a tile's two faces shows as a step between neighbouring
// pixel columns, which the map lines up into stripes down a hillside.
TEST(GelaendeLicht, KeineStreifenInEinerKachel) {
    const double umfang = lichtumfang();
    ASSERT_GT(umfang, 2.0) << "the slopes must show the light at all";
    for (int f = 1; f < ANZAHL_HANGFORMEN; ++f) {
        std::vector<double> spalte(ZELLE_BREITE, 0.0);
        std::vector<int> anzahl(ZELLE_BREITE, 0);
        for (int y = 0; y < ZELLE_HOEHE; ++y)
            for (int x = 0; x < ZELLE_BREITE; ++x)
                if (zelle_besitzt(f, x, y)) {
                    spalte[x] += boden_licht(f, x, y);
                    ++anzahl[x];
                }
        for (int x = 0; x + 1 < ZELLE_BREITE; ++x) {
            if (anzahl[x] < 4 || anzahl[x + 1] < 4) continue;
            EXPECT_LE(std::abs(spalte[x] / anzahl[x] - spalte[x + 1] / anzahl[x + 1]), 0.03 * umfang)
                << "shape " << f << ", columns " << x << " and " << x + 1;
        }
    }
}

// A hill of several steps, built from the shapes as the map puts them
// together: along every edge two neighbouring cells show nearly the same
// light, so the hill reads as one surface and not as a quilt of tiles.
TEST(GelaendeLicht, NachbarnEinesHuegelsOhneNaht) {
    constexpr int N = 14;
    int h[N + 1][N + 1];
    for (int x = 0; x <= N; ++x)
        for (int y = 0; y <= N; ++y) {
            const double r = std::hypot(x - 7.0, (y - 7.0) * 1.3);
            h[x][y] = static_cast<int>(std::floor(std::max(0.0, 4.6 - 0.8 * r)));
        }
    // Corners of one cell lie within one step, as the terrain edits keep them.
    for (int runde = 0; runde < N; ++runde)
        for (int x = 0; x <= N; ++x)
            for (int y = 0; y <= N; ++y)
                for (int nx = std::max(0, x - 1); nx <= std::min(N, x + 1); ++nx)
                    for (int ny = std::max(0, y - 1); ny <= std::min(N, y + 1); ++ny)
                        h[x][y] = std::min(h[x][y], h[nx][ny] + 1);
    auto form = [&](int x, int y) {
        return hangform_mit_ecken(h[x + 1][y] - h[x][y], h[x + 1][y + 1] - h[x][y], h[x][y + 1] - h[x][y]);
    };
    // The mean light of a cell's pixels within a strip along one of its edges.
    auto rand_licht = [](int f, bool entlang_a, bool bei_eins) {
        double summe = 0;
        int n = 0;
        for (int y = 0; y < ZELLE_HOEHE; ++y)
            for (int x = 0; x < ZELLE_BREITE; ++x) {
                const BODENPUNKT g = bodenpunkt(f, x, y);
                if (!g.innen) continue;
                const double t = entlang_a ? g.b : g.a;
                if (bei_eins ? t > 0.9 : t < 0.1) {
                    summe += boden_licht(f, x, y);
                    ++n;
                }
            }
        return summe / std::max(n, 1);
    };
    const double umfang = lichtumfang();
    int kanten = 0;
    double summe = 0, groesste = 0;
    for (int x = 0; x + 1 < N; ++x)
        for (int y = 0; y + 1 < N; ++y) {
            const int f = form(x, y), ost = form(x + 1, y), sued = form(x, y + 1);
            ASSERT_GE(f, 0);
            if (f == 0 && ost == 0 && sued == 0) continue;
            for (const auto& [nachbar, entlang_a] : {std::pair{ost, false}, std::pair{sued, true}}) {
                // Where a slope meets level ground the land really bends, and
                // the light may change there.
                if (f == 0 || nachbar == 0) continue;
                const double d = std::abs(rand_licht(f, entlang_a, true) - rand_licht(nachbar, entlang_a, false));
                summe += d;
                groesste = std::max(groesste, d);
                ++kanten;
            }
        }
    ASSERT_GT(kanten, 40);
    // On average a seam stays within a tenth of the light's range; the worst
    // lies on the hill's crown, where the ground turns over from the lit side
    // to the shaded one.
    EXPECT_LE(summe / kanten, 0.1 * umfang) << "the seams on average";
    EXPECT_LE(groesste, 0.55 * umfang) << "the worst seam";
}

// Steep shapes (the saddles) are a little darker than the ramps, the ramps on
// average a little darker than flat ground; no slope tile of any season and
// ground falls below two thirds of the brightness of its flat tile.
TEST(GelaendeLicht, SteilEtwasDunklerAberNieSchwarz) {
    double rampen = 0;
    for (int f = 1; f <= 4; ++f) rampen += mittleres_licht(f) / 4;
    const double sattel = 0.5 * (mittleres_licht(13) + mittleres_licht(14));
    EXPECT_LT(sattel, rampen);
    EXPECT_LT(rampen, 0.0);
    EXPECT_GT(sattel, -1.5) << "a little darker, in ramp steps";

    const auto& p = spiel_palette();
    auto hell = [&](uint8_t i) { return 0.299 * p[i].rot + 0.587 * p[i].gruen + 0.114 * p[i].blau; };
    for (int jahreszeit = 1; jahreszeit <= 3; ++jahreszeit) {
        const RWM_BILD blatt = zeichne_kacheln(jahreszeit);
        for (int klasse = 1; klasse < ANZAHL_BODENKLASSEN; ++klasse) {
            // Rows 4 and 8 change to the next ground up the slope: their slopes
            // are partly another ground, not a darker one.
            if (klasse == 4 || klasse == 8) continue;
            auto mittel = [&](int f) {
                double summe = 0;
                int n = 0;
                for (int y = 0; y < ZELLE_HOEHE; ++y)
                    for (int x = 0; x < ZELLE_BREITE; ++x)
                        if (zelle_besitzt(f, x, y)) {
                            summe += hell(blatt.pixel(f * ZELLE_BREITE + x, klasse * ZELLE_HOEHE + y));
                            ++n;
                        }
                return summe / n;
            };
            const double flach = mittel(0);
            for (int f = 1; f < ANZAHL_HANGFORMEN; ++f)
                EXPECT_GT(mittel(f), flach * 2.0 / 3.0)
                    << "season " << jahreszeit << ", row " << klasse << ", shape " << f;
        }
    }
}

// The map zooms out by keeping every second or fourth pixel of a tile: the
// pixels it keeps must still hold every level of the dither, or a tone
// between two ramp entries snaps to one of them in hard bands.
TEST(GelaendeLicht, DitherBleibtBeiJedemZoomFein) {
    for (int zoom : {1, 2, 4})
        for (int phase = 0; phase < zoom; ++phase) {
            std::set<int> stufen;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i)
                    stufen.insert(static_cast<int>(dither(phase + zoom * i, phase + zoom * j) * 16.0));
            EXPECT_EQ(stufen.size(), 16u) << "zoom " << zoom << ", phase " << phase;
        }
}

}  // namespace
