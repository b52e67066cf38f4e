// The pictures of the purchase screens: every building and vehicle drawn by
// its map model at its own size, never a scaled-up map sprite, and at least
// as rich in colours as the sprite the map shows.
#include "fahrzeug_grafik.h"
#include "gebaeude_modelle.h"
#include "iso_szene.h"
#include "kauf_grafik.h"
#include "palette.h"
#include "schrift.h"
#include "spielablauf_grafik.h"
#include "screens/fs_spielende.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

namespace {

struct TINTE {
    std::set<uint8_t> farben;
    int breite = 0, hoehe = 0;
};

// The colours and the extent of the inked part of a picture area.
TINTE tinte(const RWM_BILD& b, int x0, int y0, int w, int h) {
    TINTE t;
    int l = w, o = h, r = -1, u = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t f = b.pixel(x0 + x, y0 + y);
            if (f == 0) continue;
            t.farben.insert(f);
            l = std::min(l, x), o = std::min(o, y), r = std::max(r, x), u = std::max(u, y);
        }
    t.breite = r - l + 1;
    t.hoehe = u - o + 1;
    return t;
}

// A picture enlarged from a small one shows each source pixel as a block; one
// cast at its size has neighbouring pixels that differ inside any 2 x 2 block.
bool nur_bloecke(const RWM_BILD& b) {
    for (int y = 0; y + 1 < b.hoehe(); y += 2)
        for (int x = 0; x + 1 < b.breite(); x += 2) {
            const uint8_t p = b.pixel(x, y);
            if (p != b.pixel(x + 1, y) || p != b.pixel(x, y + 1) || p != b.pixel(x + 1, y + 1)) return false;
        }
    return true;
}

TEST(KaufBilder, GebaeudeAusDemKartenmodellInEigenerGroesse) {
    for (const auto& [nummer, typ] : GKS_TYP) {
        const ISO_BILD karte = zeichne_szene(typ == 0 ? lkw_terminal_bau(0) : gebaeude_modell(typ), 0);
        const TINTE klein = tinte(karte.bild, 0, 0, karte.bild.breite(), karte.bild.hoehe());
        const RWM_BILD gross = zeichne_gebaeude_gross(typ, 304, typ == 0 || typ == 6 ? 180 : 224);
        const TINTE g = tinte(gross, 0, 0, gross.breite(), gross.hoehe());
        std::string fehlend;
        for (uint8_t f : klein.farben)
            if (!g.farben.count(f)) fehlend.append(" ").append(std::to_string(f));
        EXPECT_GE(g.farben.size(), klein.farben.size()) << "gks_" << nummer << ", type " << typ << ", lacks" << fehlend;
        // As large as the picture allows: it fills the area's width or height.
        EXPECT_TRUE(g.breite > 270 || g.hoehe > 160) << "gks_" << nummer << ": " << g.breite << " x " << g.hoehe;
        EXPECT_FALSE(nur_bloecke(gross)) << "gks_" << nummer;
        // The screen's file holds the same drawing on its stage.
        const RWM_BILD bild = zeichne_gebaeude_bild(typ);
        EXPECT_EQ(bild.breite(), 320);
        EXPECT_EQ(bild.hoehe(), 240);
    }
}

TEST(KaufBilder, FahrzeugeAusDemKartenmodellInEigenerGroesse) {
    for (int farbe = 0; farbe < 4; ++farbe) {
        const RWM_BILD lkw = zeichne_lkw_blatt(farbe), lok = zeichne_lok_blatt(farbe);
        for (int modell = 0; modell < 19; ++modell) {
            const FAHRZEUG_RAHMEN r = fahrzeug_rahmen(modell);
            const TINTE klein = tinte(r.lkw ? lkw : lok, r.ansicht.x, r.zeile * r.ansicht.hoehe, r.ansicht.breite,
                                      r.ansicht.hoehe);
            ASSERT_GT(klein.farben.size(), 3u) << modell;
            const RWM_BILD gross = zeichne_fahrzeug_gross(modell, farbe, 280, 170);
            const TINTE g = tinte(gross, 0, 0, gross.breite(), gross.hoehe());
            EXPECT_GE(g.farben.size(), klein.farben.size()) << "model " << modell << ", colour " << farbe;
            EXPECT_GE(g.breite, 4 * klein.breite) << "model " << modell;
            EXPECT_FALSE(nur_bloecke(gross)) << "model " << modell;
        }
    }
}

}  // namespace

namespace {

// No purchase picture is a flat-shaded block: the terminals show their whole
// site, with as many shades as the industry pictures beside them.
TEST(KaufBilder, KeinBildIstEinFlacherBlock) {
    for (const auto& [nummer, typ] : GKS_TYP) {
        const RWM_BILD g = zeichne_gebaeude_gross(typ, 304, typ == 0 || typ == 6 ? 180 : 224);
        EXPECT_GE(tinte(g, 0, 0, g.breite(), g.hoehe()).farben.size(), 18u) << "gks_" << nummer << ", type " << typ;
    }
}

// The end screen's cup is a lit solid, not upright bands: down most columns
// of its bowl the shade changes, and it shows many shades of gold.
TEST(KaufBilder, PokalIstEinBeleuchteterKoerper) {
    const RWM_BILD b = zeichne_spielende();
    int spalten = 0, schattiert = 0;
    std::set<uint8_t> gold;
    for (int x = 200; x < 440; ++x) {
        std::set<uint8_t> spalte;
        for (int y = 120; y < 400; ++y) {
            const uint8_t p = b.pixel(x, y);
            if (p >= FARBE_GOLD && p < FARBE_GOLD + ANZAHL_GOLD) {
                spalte.insert(p);
                gold.insert(p);
            }
        }
        if (spalte.empty()) continue;
        ++spalten;
        if (spalte.size() > 1) ++schattiert;
    }
    ASSERT_GT(spalten, 60) << "a cup of gold stands in the middle";
    EXPECT_GE(gold.size(), 5u);
    EXPECT_GT(schattiert, spalten * 8 / 10);
}

// The end screen's value box lies inside the plate's gold line, which runs
// on unbroken beside it, and the widest value the screen writes fits it.
TEST(KaufBilder, FirmenwertFeldBleibtInnerhalbDerGoldlinie) {
    const RWM_BILD b = zeichne_spielende();
    // The gold line along the plate's right side, the first to the right
    // of the value, found well below the box.
    int linie = -1;
    for (int x = FS_SPIELENDE::WERT_X; x < b.breite() && linie < 0; ++x)
        if (b.pixel(x, 240) == FARBE_PANEL_AKZENT) linie = x;
    ASSERT_GT(linie, 0);
    for (int y = FS_SPIELENDE::WERT_Y - 10; y < FS_SPIELENDE::WERT_Y + 26; ++y)
        EXPECT_EQ(b.pixel(linie, y), FARBE_PANEL_AKZENT) << "row " << y;
    // The box's field, from where the value begins to its inner edge.
    const int y = FS_SPIELENDE::WERT_Y + 8;
    const uint8_t feld = b.pixel(FS_SPIELENDE::WERT_X, y);
    int rechts = FS_SPIELENDE::WERT_X;
    while (rechts + 1 < b.breite() && b.pixel(rechts + 1, y) == feld) ++rechts;
    // Its two edge lines, then stone before the gold line.
    EXPECT_LT(rechts + 3, linie);
    for (int64_t wert : {int64_t{std::numeric_limits<int32_t>::min()}, int64_t{std::numeric_limits<int32_t>::max()}}) {
        char text[40];
        FS_SPIELENDE::wert_text(wert, text, sizeof text);
        EXPECT_LE(FS_SPIELENDE::WERT_X + textbreite_schrift_1(text), rechts + 1) << text;
    }
}

}  // namespace
