// The relief of the drawn ground: on a built hill every two neighbouring
// cells whose slope or height differs read apart by their light, level
// ground reads level, and the bands where the land bends lie along the
// cell's edges, not across it; and the count of a tile's colours its
// measure takes.
#include "schichten_fixture.h"

#include "mapview/gelaende_relief.h"

#include "gemeinsam/je_vektor_weg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <sstream>

namespace {

// A tile's colours counted by every vector way the processor has, as a
// plain tally counts them: none, one, runs that cross the ways' groups of
// four, gaps, the palette's top, every colour, a lone pixel; its rows lie
// within a wider sheet, the bytes around them another colour.
TEST(KachelFarben, JederWegZaehltWieDieStrichliste) {
    constexpr long SCHRITT = 100;
    struct FALL {
        const char* name;
        std::function<uint8_t(int32_t x, int32_t y)> farbe;
    };
    uint32_t zufall = 12345;
    std::vector<uint8_t> gemischt(40 * 64);
    for (uint8_t& p : gemischt) {
        zufall = zufall * 1103515245u + 12345u;
        p = static_cast<uint8_t>(zufall >> 16);
    }
    const FALL faelle[] = {
        {"key colour alone", [](int32_t, int32_t) { return 0; }},
        {"255 alone", [](int32_t x, int32_t y) { return (x + y) % 3 == 0 ? 255 : 0; }},
        {"1 to 6 and 9", [](int32_t x, int32_t y) { return (x * 7 + y) % 8 == 7 ? 9 : (x * 7 + y) % 8; }},
        {"250 to 255", [](int32_t x, int32_t y) { return x < 8 ? 0 : 250 + (x + y) % 6; }},
        {"252 and 255", [](int32_t x, int32_t y) { return (x + 2 * y) % 3 == 0 ? 0 : ((x + y) % 2 ? 252 : 255); }},
        {"every colour", [&](int32_t x, int32_t y) { return gemischt[static_cast<size_t>(y * 64 + x)]; }},
        {"one pixel", [](int32_t x, int32_t y) { return x == 63 && y == 39 ? 128 : 0; }},
    };
    for (const FALL& f : faelle) {
        std::vector<uint8_t> blatt(40 * SCHRITT + 64, 77);
        uint32_t strichliste[256]{};
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 64; ++x) ++strichliste[blatt[y * SCHRITT + 3 + x] = f.farbe(x, y)];
        std::vector<uint8_t> soll_werte;
        std::vector<uint32_t> soll_anzahl;
        for (int32_t p = 1; p < 256; ++p)
            if (strichliste[p] != 0) {
                soll_werte.push_back(static_cast<uint8_t>(p));
                soll_anzahl.push_back(strichliste[p]);
            }
        fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
            uint8_t werte[255];
            uint32_t anzahl[255];
            const int32_t n = zaehle_kachelfarben(blatt.data() + 3, SCHRITT, werte, anzahl);
            ASSERT_EQ(n, static_cast<int32_t>(soll_werte.size())) << f.name;
            EXPECT_EQ(std::vector<uint8_t>(werte, werte + n), soll_werte) << f.name;
            EXPECT_EQ(std::vector<uint32_t>(anzahl, anzahl + n), soll_anzahl) << f.name;
        });
    }
}

class GelaendeRelief : public SchichtenFixture {
protected:
    static constexpr int32_t X0 = 96, Y0 = 96, N = 12;

    // A hill on a raised plain: a level top, slopes of every shape round it
    // and a level foot, its corners kept within one step of each other as
    // the terrain edits keep them. The ground variants of the meadow change
    // from cell to cell as the world generator deals them.
    void baue_huegel() {
        landschaft->loesche_karte();
        int32_t h[N + 1][N + 1];
        for (int32_t x = 0; x <= N; ++x)
            for (int32_t y = 0; y <= N; ++y) {
                const double r = std::hypot(x - 6.0, (y - 6.5) * 1.2);
                h[x][y] = 2 + std::min(3, static_cast<int32_t>(std::floor(std::max(0.0, 4.9 - 0.8 * r))));
            }
        for (int32_t runde = 0; runde < N; ++runde)
            for (int32_t x = 0; x <= N; ++x)
                for (int32_t y = 0; y <= N; ++y)
                    for (int32_t nx = std::max(0, x - 1); nx <= std::min(N, x + 1); ++nx)
                        for (int32_t ny = std::max(0, y - 1); ny <= std::min(N, y + 1); ++ny)
                            h[x][y] = std::min(h[x][y], h[nx][ny] + 1);
        for (int32_t x = X0 - 4; x <= X0 + N + 4; ++x)
            for (int32_t y = Y0 - 4; y <= Y0 + N + 4; ++y) {
                const int32_t hx = std::clamp(x - X0, 0, N), hy = std::clamp(y - Y0, 0, N);
                f(x, y).setze(feld_bits::hoehe, static_cast<uint32_t>(h[hx][hy]));
                f(x, y).setze(feld_bits::teile_art, static_cast<uint32_t>(1 + (x * 7 + y * 3) % 3));
            }
        for (int32_t x = X0 - 5; x <= X0 + N + 5; ++x)
            for (int32_t y = Y0 - 5; y <= Y0 + N + 5; ++y)
                f(x, y).setze(feld_bits::teile_diff, static_cast<uint32_t>(landschaft->berechne_teile_diff(x, y)));
    }

    // The mean brightness of the pixels a cell's ground tile leaves in the
    // terrain layer, the cell drawn alone into an empty layer. Only the
    // cell's own box (with room for its height) is read and emptied again.
    double helligkeit(int32_t x, int32_t y) {
        int32_t px = 0, py = 0;
        feld().zelle_nach_bild(x, y, px, py);
        // A pass with no cell marked tunes the relief to the sheet and draws
        // nothing; a marked cell's pass would draw the neighbours' ground
        // that reaches into its own as well.
        feld().zeichne_gelaende();
        feld().zeichne_gelaendefeld(x, y, px, py);
        const int32_t z = feld().zoom;
        PUFFER_BILD& p = d().gelaende_puffer;
        const RGBQUAD* farben = d().kacheln.farben;
        double summe = 0;
        int64_t n = 0;
        for (int32_t by = std::max(0, py - 160 / z); by < std::min(p.hoehe(), py + 64 / z); ++by)
            for (int32_t bx = std::max(0, px - 16); bx < std::min(p.breite, px + 64 / z + 16); ++bx) {
                uint8_t& i = p.pixel[by * p.breite + bx];
                if (i == 0) continue;
                const RGBQUAD& c = farben[i];
                summe += 0.299 * c.rgbRed + 0.587 * c.rgbGreen + 0.114 * c.rgbBlue;
                ++n;
                i = 0;
            }
        return n > 0 ? summe / static_cast<double>(n) : -1.0;
    }
};

// Told apart: a neighbour of another slope shape or another height differs
// by at least 8 % of the light's range, which is the span from the darkest
// to the lightest cell of the hill; level neighbours of one height differ by
// less than 3 %, whatever ground variant each shows.
TEST_F(GelaendeRelief, NachbarnAndererFormOderHoeheHebenSichAb) {
    baue_huegel();
    for (int32_t rotation : {0, 1, 2, 3}) {
        d().rotation = rotation;
        for (int32_t zoom : {1, 2}) {
            feld().zoom = zoom;
            feld().setze_ursprung_auf(X0 + N / 2, Y0 + N / 2);
            feld().setze_scrollbereiche();
            for (FELD& z : d().karte) z.setze(feld_bits::feldchange, 0);
            d().gelaende_puffer.fuelle_rechteck(0, 0, d().puffer_breite, d().puffer_hoehe, 0);
            std::map<std::pair<int32_t, int32_t>, double> licht;
            for (int32_t x = X0; x < X0 + N; ++x)
                for (int32_t y = Y0; y < Y0 + N; ++y) {
                    const double l = helligkeit(x, y);
                    ASSERT_GT(l, 0.0) << x << "," << y << " is drawn";
                    licht[std::pair{x, y}] = l;
                }
            // Every drawn pixel was counted for its cell.
            const PUFFER_BILD& p = d().gelaende_puffer;
            ASSERT_EQ(std::count_if(p.pixel, p.pixel + p.breite * p.hoehe(), [](uint8_t i) { return i != 0; }), 0);
            double lo = 1e9, hi = -1e9;
            for (const auto& [zelle, l] : licht) {
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
            const double umfang = hi - lo;
            ASSERT_GT(umfang, 20.0) << "the hill shows light and shade at all";
            int32_t verschieden = 0, eben = 0;
            std::ostringstream fehler;
            for (int32_t x = X0; x < X0 + N; ++x)
                for (int32_t y = Y0; y < Y0 + N; ++y)
                    for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                        if (nx >= X0 + N || ny >= Y0 + N) continue;
                        const FELD &a = f(x, y), &b = f(nx, ny);
                        const uint32_t fa = a.lies(feld_bits::teile_diff), fb = b.lies(feld_bits::teile_diff);
                        const uint32_t ha = a.lies(feld_bits::hoehe), hb = b.lies(feld_bits::hoehe);
                        const double abstand = std::abs(licht[std::pair{x, y}] - licht[std::pair{nx, ny}]) / umfang;
                        if (fa != fb || ha != hb) {
                            ++verschieden;
                            if (abstand < 0.08)
                                fehler << " (" << x << "," << y << ") shape " << fa << " height " << ha << " vs (" << nx
                                       << "," << ny << ") shape " << fb << " height " << hb << ": " << abstand * 100
                                       << " %\n";
                        } else if (fa == 0) {
                            ++eben;
                            if (abstand >= 0.03)
                                fehler << " level (" << x << "," << y << ") and (" << nx << "," << ny
                                       << "): " << abstand * 100 << " %\n";
                        }
                    }
            EXPECT_GT(verschieden, 60);
            EXPECT_GT(eben, 30);
            EXPECT_TRUE(fehler.str().empty())
                << "rotation " << rotation << ", zoom " << zoom << ", range " << umfang << ":\n"
                << fehler.str();
        }
    }
}

// The terrain layer drawn whole, at the view's middle of the hill, and
// its pixels.
std::vector<uint8_t> gelaende_ganz(SPIEL_FELD& v, SPIEL_DATEN& d) {
    for (FELD& z : d.karte) z.setze(feld_bits::feldchange, 1);
    d.gelaende_puffer.fuelle_rechteck(0, 0, d.puffer_breite, d.puffer_hoehe, 0);
    v.zeichne_gelaende();
    const PUFFER_BILD& p = d.gelaende_puffer;
    return std::vector<uint8_t>(p.pixel, p.pixel + static_cast<size_t>(p.breite) * static_cast<size_t>(p.hoehe()));
}

// Every vector way the processor has against the plain way, each from its
// own measure of the sheet: the same ground at every zoom and in every view,
// drawn whole and strip by strip after a scroll step, and at the picture's
// edges, where the view cuts cells.
TEST_F(GelaendeRelief, JederVektorWegGibtDasBildDesEinfachen) {
    GELAENDE_RELIEF& relief = gelaende_relief();
    baue_huegel();
    // The layer drawn whole, then after a step across and a step down.
    auto bilder = [&](int32_t rotation, int32_t zoom) {
        std::vector<std::vector<uint8_t>> b;
        d().rotation = rotation;
        feld().zoom = zoom;
        relief.vergiss_messungen();
        for (const auto& [x, y] : {std::pair{X0 + N / 2, Y0 + N / 2}, std::pair{X0 - 2, Y0 + 3}}) {
            feld().setze_ursprung_auf(x, y);
            feld().setze_scrollbereiche();
            b.push_back(gelaende_ganz(feld(), d()));
        }
        for (const bool waagrecht : {true, false}) {
            feld().setze_ursprung_auf(X0 + N / 2, Y0 + N / 2);
            feld().setze_scrollbereiche();
            gelaende_ganz(feld(), d());
            if (waagrecht) feld().OnHScroll(1, 1);
            else feld().OnVScroll(1, 1);
            const PUFFER_BILD& p = d().gelaende_puffer;
            b.emplace_back(p.pixel, p.pixel + static_cast<size_t>(p.breite) * p.hoehe());
        }
        return b;
    };
    std::map<std::pair<int32_t, int32_t>, std::vector<std::vector<uint8_t>>> einfach;
    {
        VEKTOR_WEG_GRENZE grenze(VEKTOR_WEG::EINFACH);
        for (int32_t rotation : {0, 1, 2, 3})
            for (int32_t zoom : {1, 2, 4}) einfach[std::pair{rotation, zoom}] = bilder(rotation, zoom);
    }
    fuer_jeden_vektor_weg([&](VEKTOR_WEG w) {
        if (w == VEKTOR_WEG::EINFACH) return;
        // The 64-byte way tones with byte permutes where the processor has them.
        if (vektor_permute_erlaubt()) vermerke_vektor_weg(VEKTOR_PERMUTE_NAME);
        for (int32_t rotation : {0, 1, 2, 3})
            for (int32_t zoom : {1, 2, 4}) {
                const std::vector<std::vector<uint8_t>> b = bilder(rotation, zoom);
                const std::vector<std::vector<uint8_t>>& soll = einfach[std::pair{rotation, zoom}];
                constexpr const char* NAMEN[] = {"whole", "at the edge", "strip across", "strip down"};
                for (size_t i = 0; i < b.size(); ++i) {
                    size_t erstes = 0;
                    while (erstes < b[i].size() && b[i][erstes] == soll[i][erstes]) ++erstes;
                    EXPECT_EQ(erstes, b[i].size()) << "rotation " << rotation << ", zoom " << zoom << ", " << NAMEN[i]
                                                   << ": first differing pixel";
                }
            }
    });
    relief.vergiss_messungen();
    if (prozessor_hat(VEKTOR_WEG::AVX512) && !prozessor_hat_permute())
        GTEST_SKIP() << "this processor lacks byte permutes (VBMI): the 64-byte tone with them is not tested";
}

// A tile cut on one side, by the clip or by the layer's edge, by every
// amount at every zoom: every vector way the processor has draws what the
// plain way draws and leaves every pixel beyond the cut as it was. A
// register of samples cut by a single column or row, on either side of it,
// is where a way that stores whole registers goes wrong. The cells are the
// hill's diagonal, from its level foot over banded slopes to its level top,
// each with its own tile; and per row of the sheet its tile of most colours
// (those of more than 15 the 32-byte way looks up in two tables) on a cell
// of the hill whose slope it shows.
TEST_F(GelaendeRelief, JederVektorWegSchneidetKachelnWieDerEinfache) {
    GELAENDE_RELIEF& relief = gelaende_relief();
    baue_huegel();
    constexpr int32_t RAND = 8;  // pixels around the cell that no cut may touch
    struct ZELLE {
        int32_t x, y, spalte, zeile;
        ZELL_TON ton[5];  // by zoom (1, 2, 4)
    };
    std::vector<ZELLE> zellen;
    auto spalte_von = [&](int32_t x, int32_t y) {
        return stamm_daten->gedrehte_hangform(0, f(x, y).lies(feld_bits::teile_diff), -1);
    };
    {
        VEKTOR_WEG_GRENZE grenze(VEKTOR_WEG::EINFACH);
        relief.vergiss_messungen();
        relief.stimme_auf(d().kacheln);
        auto nimm = [&](int32_t x, int32_t y, int32_t spalte, int32_t zeile) {
            ZELLE z{x, y, spalte, zeile, {}};
            for (int32_t zoom : {1, 2, 4})
                if (!relief.zell_ton(x, y, spalte, zeile, 0, zoom, z.ton[zoom])) return;
            zellen.push_back(z);
        };
        for (int32_t k = -1; k <= N; ++k)
            nimm(X0 + k, Y0 + k, spalte_von(X0 + k, Y0 + k),
                 static_cast<int32_t>(f(X0 + k, Y0 + k).lies(feld_bits::teile_art)));
        const WING_BILD& blatt = d().kacheln;
        int32_t meiste = 0;
        for (int32_t zeile = 0; zeile < 16; ++zeile) {
            int32_t beste = -1, farben = 0;
            for (int32_t spalte = 0; spalte < 15; ++spalte) {
                uint8_t werte[255];
                uint32_t anzahl[255];
                const int32_t n = zaehle_kachelfarben(blatt.pixel + 40L * zeile * blatt.breite + 64 * spalte,
                                                      blatt.breite, werte, anzahl);
                if (n > farben) {
                    beste = spalte;
                    farben = n;
                }
            }
            for (int32_t x = X0; x < X0 + N && beste >= 0; ++x)
                for (int32_t y = Y0; y < Y0 + N && beste >= 0; ++y)
                    if (spalte_von(x, y) == beste) {
                        nimm(x, y, beste, zeile);
                        meiste = std::max(meiste, farben);
                        beste = -1;
                    }
        }
        ASSERT_GT(meiste, 15) << "a tile of more than 15 colours is among them";
        ASSERT_TRUE(std::any_of(zellen.begin(), zellen.end(), [](const ZELLE& z) { return z.ton[1].eben; }));
        ASSERT_TRUE(std::any_of(zellen.begin(), zellen.end(), [](const ZELLE& z) { return !z.ton[1].eben; }));
    }
    // Each cut: a layer with room around the cell, filled with a pattern
    // that any stray sample changes.
    struct SCHNITT {
        int32_t zoom;
        bool am_rand;   // by the layer's edge, else by the clip
        int32_t seite;  // 0 left, 1 right, 2 top, 3 bottom
        int32_t um;
    };
    std::vector<SCHNITT> schnitte;
    for (int32_t zoom : {1, 2, 4})
        for (bool am_rand : {false, true})
            for (int32_t seite = 0; seite < 4; ++seite)
                for (int32_t um = 1; um < (seite < 2 ? 64 : 40) / zoom; ++um)
                    schnitte.push_back({zoom, am_rand, seite, um});
    auto zeichne = [&](const ZELLE& zelle, const SCHNITT& s) {
        const int32_t w = 64 / s.zoom, h = 40 / s.zoom, breite = w + 2 * RAND, hoehe = h + 2 * RAND;
        std::vector<uint8_t> bild(static_cast<size_t>(breite) * hoehe);
        for (size_t i = 0; i < bild.size(); ++i) bild[i] = static_cast<uint8_t>(i * 37 + 11);
        int32_t dx = RAND, dy = RAND;
        KLIPP_RECHTECK klipp{0, breite, 0, hoehe};
        if (s.am_rand) {
            if (s.seite == 0) dx = -s.um;
            if (s.seite == 1) dx = breite - w + s.um;
            if (s.seite == 2) dy = -s.um;
            if (s.seite == 3) dy = hoehe - h + s.um;
        } else {
            if (s.seite == 0) klipp.links = dx + s.um;
            if (s.seite == 1) klipp.rechts = dx + w - s.um;
            if (s.seite == 2) klipp.oben = dy + s.um;
            if (s.seite == 3) klipp.unten = dy + h - s.um;
        }
        relief.kopiere(ZIEL_FLAECHE{bild.data(), breite, hoehe}, quelle_von(d().kacheln), dx, dy, 64 * zelle.spalte,
                       40 * zelle.zeile, s.zoom, klipp, zelle.spalte, zelle.ton[s.zoom]);
        return bild;
    };
    // Every cut of a cell by the way allowed now.
    auto alle_schnitte = [&](const ZELLE& zelle) {
        relief.stimme_auf(d().kacheln);
        std::vector<std::vector<uint8_t>> b;
        for (const SCHNITT& s : schnitte) b.push_back(zeichne(zelle, s));
        return b;
    };
    fuer_jeden_vektor_weg([&](VEKTOR_WEG w) {
        if (w == VEKTOR_WEG::EINFACH) return;
        if (vektor_permute_erlaubt()) vermerke_vektor_weg(VEKTOR_PERMUTE_NAME);
        relief.vergiss_messungen();
        constexpr const char* SEITEN[] = {"left", "right", "top", "bottom"};
        int32_t abweichend = 0;
        std::ostringstream erste;
        for (const ZELLE& z : zellen) {
            std::vector<std::vector<uint8_t>> einfach;
            {
                VEKTOR_WEG_GRENZE grenze(VEKTOR_WEG::EINFACH);
                einfach = alle_schnitte(z);
            }
            const std::vector<std::vector<uint8_t>> b = alle_schnitte(z);
            for (size_t n = 0; n < b.size(); ++n) {
                if (b[n] == einfach[n]) continue;
                const SCHNITT& s = schnitte[n];
                const int32_t breite = 64 / s.zoom + 2 * RAND;
                size_t i = 0;
                while (b[n][i] == einfach[n][i]) ++i;
                if (++abweichend <= 8)
                    erste << "\n tile " << z.spalte << "/" << z.zeile << " on (" << z.x << "," << z.y << ") zoom "
                          << s.zoom << ", cut " << s.um << " from the " << SEITEN[s.seite]
                          << (s.am_rand ? " by the layer's edge" : " by the clip") << ": first differing pixel ("
                          << i % breite << "," << i / breite << ")";
            }
        }
        EXPECT_EQ(abweichend, 0) << "of " << zellen.size() * schnitte.size()
                                 << " cuts differ, among them:" << erste.str();
    });
    relief.vergiss_messungen();
    if (prozessor_hat(VEKTOR_WEG::AVX512) && !prozessor_hat_permute())
        GTEST_SKIP() << "this processor lacks byte permutes (VBMI): the 64-byte tone with them is not tested";
}

// The plain copy draws only the samples that are not the key colour, kept
// per row of a tile with the measure of the sheet drawn, and where a row of
// a tile has none of it between its first and last it takes them four at a
// time. Key colour inside a tile's rows (holes in every lane, at a row's
// start and end, rows left whole between them) leaves what lay beneath
// exactly there, and every other pixel as the whole tile draws it: from a
// sheet not measured, which looks at each row, and from the rows kept with
// the holed sheet's own measure, made by the first draw and taken again by
// the second; with the sheet's shrunk copies and without, at every zoom, cut
// by the clip on the left (the lanes of the dither shifted) and at the top.
// And a sheet the relief has not measured, with the same samples, gives the
// picture of the measured one.
TEST_F(GelaendeRelief, SchluesselfarbeInDerKachelLaesstDenGrundStehen) {
    GELAENDE_RELIEF& relief = gelaende_relief();
    baue_huegel();
    const VEKTOR_WEG_GRENZE grenze(VEKTOR_WEG::EINFACH);
    relief.vergiss_messungen();
    relief.stimme_auf(d().kacheln);
    const WING_BILD& blatt = d().kacheln;
    const int32_t breite = blatt.breite, hoehe = blatt.hoehe();
    const QUELL_FLAECHE gemessen = quelle_von(blatt);
    ASSERT_TRUE(gemessen.halb != nullptr && gemessen.viertel != nullptr);
    // A level cell and one with bands, each with its own tile, and its tone
    // at each zoom (1, 2, 4) from the sheet's measure: a sheet with holes
    // measures another light, and every draw below takes these tones.
    struct ZELLE {
        int32_t x, y, spalte, zeile;
        ZELL_TON ton[5];
    };
    std::vector<ZELLE> zellen;
    for (int32_t k = 0; k < N && zellen.size() < 2; ++k) {
        const int32_t x = X0 + k, y = Y0 + k;
        const int32_t spalte = stamm_daten->gedrehte_hangform(0, f(x, y).lies(feld_bits::teile_diff), -1);
        ZELLE z{x, y, spalte, static_cast<int32_t>(f(x, y).lies(feld_bits::teile_art)), {}};
        bool getont = true;
        for (int32_t zoom : {1, 2, 4})
            getont = getont && relief.zell_ton(x, y, z.spalte, z.zeile, 0, zoom, z.ton[zoom]);
        if (getont && z.ton[1].eben == zellen.empty()) zellen.push_back(z);
    }
    ASSERT_EQ(zellen.size(), 2u) << "a level cell and a banded one";
    // The sheet copied, whole or with holes in one tile, with shrunk copies
    // of its own; and as a picture the relief can measure, which only views
    // those pixels.
    struct BLATT {
        std::vector<uint8_t> pixel, klein;
        QUELL_FLAECHE quelle;
        WING_BILD bild;
        BLATT() = default;
        BLATT(const BLATT&) = delete;
        ~BLATT() {
            // The picture owns none of the pixels it views.
            bild.pixel = nullptr;
            bild.verkleinert = VERKLEINERUNGEN{};
        }
    };
    auto kopie = [&](const ZELLE* loecher, int32_t zoom) {
        auto b = std::make_unique<BLATT>();
        b->pixel.assign(blatt.pixel, blatt.pixel + static_cast<size_t>(breite) * hoehe);
        if (loecher != nullptr)
            for (int32_t j = 0; j < 40 / zoom; ++j)
                for (int32_t i = 0; i < 64 / zoom; ++i)
                    if (j % 3 != 0 && (i == 0 || i == 64 / zoom - 1 || (i * 7 + j * 3) % 5 == 0))
                        b->pixel[static_cast<size_t>(40 * loecher->zeile + zoom * j) * breite + 64 * loecher->spalte +
                                 zoom * i] = 0;
        b->klein.resize(verkleinerungen_groesse(breite, hoehe));
        const VERKLEINERUNGEN v = verkleinere(b->pixel.data(), breite, hoehe, b->klein.data());
        b->quelle = QUELL_FLAECHE{b->pixel.data(), breite, hoehe, v.halb, v.viertel};
        b->bild.pixel = b->pixel.data();
        b->bild.breite = breite;
        b->bild.neg_hoehe = -hoehe;
        b->bild.verkleinert = v;
        std::copy(std::begin(blatt.farben), std::end(blatt.farben), b->bild.farben);
        return b;
    };
    // A sheet's samples as a copy takes them: from its shrunk copies, or
    // every zoom-th pixel.
    const auto proben = [](const QUELL_FLAECHE& q, bool verkleinert) {
        return verkleinert ? q : QUELL_FLAECHE{q.pixel, q.breite, q.hoehe, nullptr, nullptr};
    };
    constexpr int32_t RAND = 4;
    // What lies beneath: a pattern that any stray sample changes.
    const auto grund = [](size_t i) { return static_cast<uint8_t>(i * 37 + 11); };
    auto zeichne = [&](const ZELLE& z, const QUELL_FLAECHE& q, int32_t zoom, int32_t links, int32_t oben) {
        const int32_t w = 64 / zoom + 2 * RAND, h = 40 / zoom + 2 * RAND;
        std::vector<uint8_t> bild(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < bild.size(); ++i) bild[i] = grund(i);
        relief.kopiere(ZIEL_FLAECHE{bild.data(), w, h}, q, RAND, RAND, 64 * z.spalte, 40 * z.zeile, zoom,
                       KLIPP_RECHTECK{RAND + links, w, RAND + oben, h}, z.spalte, z.ton[zoom]);
        return bild;
    };
    for (const ZELLE& z : zellen)
        for (int32_t zoom : {1, 2, 4})
            for (const auto& [links, oben] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{5, 2}}) {
                SCOPED_TRACE(::testing::Message() << "tile " << z.spalte << "/" << z.zeile << ", zoom " << zoom
                                                  << ", cut " << links << " left and " << oben << " at the top");
                relief.vergiss_messungen();
                relief.stimme_auf(d().kacheln);
                BLATT ungemessen;
                ungemessen.pixel.assign(blatt.pixel, blatt.pixel + static_cast<size_t>(breite) * hoehe);
                ungemessen.quelle = gemessen;
                ungemessen.quelle.pixel = ungemessen.pixel.data();
                const std::vector<uint8_t> soll = zeichne(z, gemessen, zoom, links, oben);
                EXPECT_TRUE(zeichne(z, ungemessen.quelle, zoom, links, oben) == soll) << "a sheet not measured";
                const auto ganz = kopie(nullptr, zoom);
                const auto gelocht = kopie(&z, zoom);
                const int32_t w = 64 / zoom + 2 * RAND;
                // The holed tile's picture `b` against the whole one's.
                auto pruefe = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const char* wie) {
                    int32_t loecher = 0, falsch = 0;
                    for (int32_t j = 0; j < 40 / zoom; ++j)
                        for (int32_t i = 0; i < 64 / zoom; ++i) {
                            const size_t p = static_cast<size_t>(RAND + j) * w + RAND + i;
                            const size_t s = static_cast<size_t>(40 * z.zeile + zoom * j) * breite + 64 * z.spalte +
                                             zoom * i;
                            const bool loch = gelocht->pixel[s] == 0 && ganz->pixel[s] != 0;
                            loecher += loch && i >= links && j >= oben;
                            if (b[p] != (loch ? grund(p) : a[p]) && ++falsch <= 4)
                                ADD_FAILURE()
                                    << wie << ": sample (" << i << "," << j << ")" << (loch ? ", a hole," : "")
                                    << " is " << int(b[p]) << ", not " << int(loch ? grund(p) : a[p]);
                        }
                    EXPECT_GE(loecher, 3) << wie << ": holes within the part drawn";
                    const size_t mitte = static_cast<size_t>(RAND + 20 / zoom) * w + RAND + 32 / zoom;
                    EXPECT_NE(a[mitte], grund(mitte)) << wie << ": the whole tile draws its middle";
                };
                for (bool verkleinert : {true, false}) {
                    const char* wie = verkleinert ? "shrunk copies, not measured" : "sampled, not measured";
                    pruefe(zeichne(z, proben(ganz->quelle, verkleinert), zoom, links, oben),
                           zeichne(z, proben(gelocht->quelle, verkleinert), zoom, links, oben), wie);
                }
                // The holed sheet measured: its rows of samples that are not
                // the key colour are kept by the first draw of each kind of
                // samples and taken by the second.
                relief.vergiss_messungen();
                relief.stimme_auf(gelocht->bild);
                for (bool verkleinert : {true, false})
                    for (const char* wie : {"first draw", "second draw"}) {
                        const std::vector<uint8_t> a = zeichne(z, proben(ganz->quelle, verkleinert), zoom, links, oben);
                        const std::vector<uint8_t> b = zeichne(z, proben(gelocht->quelle, verkleinert), zoom, links,
                                                               oben);
                        pruefe(a, b,
                               (std::string(verkleinert ? "shrunk copies" : "sampled") + ", measured, " + wie).c_str());
                    }
                relief.vergiss_messungen();
            }
}

// The tone a cell was drawn in is kept only for the land it was drawn on:
// where the land changes, a redraw shows the tone a relief that keeps
// nothing gives, at every zoom; and a season's sheet, changed for another
// and back, gives the picture it gave before.
TEST_F(GelaendeRelief, GeaendertesLandUndEinAnderesBlattZeigenIhrenTon) {
    GELAENDE_RELIEF& relief = gelaende_relief();
    baue_huegel();
    for (int32_t zoom : {1, 2, 4}) {
        feld().zoom = zoom;
        feld().setze_ursprung_auf(X0 + N / 2, Y0 + N / 2);
        feld().setze_scrollbereiche();
        relief.vergiss_messungen();
        const std::vector<uint8_t> vorher = gelaende_ganz(feld(), d());
        // The hill's top one step higher, as far as its slopes allow.
        for (int32_t x = X0 + 5; x <= X0 + 7; ++x)
            for (int32_t y = Y0 + 5; y <= Y0 + 8; ++y)
                f(x, y).setze(feld_bits::hoehe, f(x, y).lies(feld_bits::hoehe) + 1);
        for (int32_t x = X0 - 1; x <= X0 + N + 1; ++x)
            for (int32_t y = Y0 - 1; y <= Y0 + N + 1; ++y)
                f(x, y).setze(feld_bits::teile_diff, static_cast<uint32_t>(landschaft->berechne_teile_diff(x, y)));
        const std::vector<uint8_t> danach = gelaende_ganz(feld(), d());
        relief.vergiss_messungen();
        const std::vector<uint8_t> frisch = gelaende_ganz(feld(), d());
        EXPECT_TRUE(danach != vorher) << "zoom " << zoom;
        EXPECT_TRUE(danach == frisch) << "zoom " << zoom;
        baue_huegel();
    }

    feld().zoom = 1;
    relief.vergiss_messungen();
    const std::vector<uint8_t> fruehling = gelaende_ganz(feld(), d());
    const std::string ordner = d().pfad(PFAD_LANDSCHAFT);
    stamm_daten->lade_kachelpixel(ordner + d().jahreszeit_ordner[2] + "\\tilesg.rwm");
    const std::vector<uint8_t> herbst = gelaende_ganz(feld(), d());
    stamm_daten->lade_kachelpixel(ordner + d().jahreszeit_ordner[0] + "\\tilesg.rwm");
    EXPECT_TRUE(gelaende_ganz(feld(), d()) != herbst);
    EXPECT_TRUE(gelaende_ganz(feld(), d()) == fruehling);
}

}  // namespace
