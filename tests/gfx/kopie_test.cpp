// The colour-keyed copies at every zoom with cutting on every edge of the
// destination, the clip rectangle and the source, the single-colour copies
// and the fills, against small pixel grids.
#include "gfx_hilfe.h"

#include "gemeinsam/je_vektor_weg.h"
#include "gfx/bild_kopie.h"
#include "gfx/schluessel_kopie.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class KopieTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        ziel_.erzeuge(farben_, 8, 6);
        ASSERT_TRUE(ziel_.geladen());
        ziel_.fuelle_rechteck(0, 0, 8, 6, 9);
    }
    void TearDown() override {
        ziel_.gib_frei();
        GfxTest::TearDown();
    }
    std::string ziel_gitter() const { return als_gitter(ziel_, 0, 0, 8, 6); }

    WING_BILD farben_;
    PUFFER_BILD ziel_;
};

// The sprite every zoom case draws; '.' is the key colour.
const std::vector<std::string> SPRITE = {
    "abcd",
    "e.fg",
    "hijk",
    "lmn.",
};

// The sprite grown by the zoom: each sprite pixel at (zoom * x, zoom * y),
// and between the samples a colour that must never be drawn.
std::vector<std::string> gezoomtes_sprite(int zoom) {
    std::vector<std::string> zeilen;
    for (int y = 0; y < 4 * zoom; ++y) {
        std::string z;
        for (int x = 0; x < 4 * zoom; ++x) z += (x % zoom == 0 && y % zoom == 0) ? SPRITE[y / zoom][x / zoom] : 'z';
        zeilen.push_back(z);
    }
    return zeilen;
}

TEST_F(KopieTest, JederZoomSchneidetAnJedemRand) {
    struct Fall {
        const char* name;
        int dx, dy, sx, sy, w, h;  // source values in sprite pixels
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"inside", 2, 1, 0, 0, 4, 4, {"99999999", "99abcd99", "99e9fg99", "99hijk99", "99lmn999", "99999999"}},
        {"left edge", -2, 0, 0, 0, 4, 4, {"cd999999", "fg999999", "jk999999", "n9999999", "99999999", "99999999"}},
        {"right edge", 6, 2, 0, 0, 4, 4, {"99999999", "99999999", "999999ab", "999999e9", "999999hi", "999999lm"}},
        {"top edge", 0, -3, 0, 0, 4, 4, {"lmn99999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
        {"bottom edge", 3, 4, 0, 0, 4, 4, {"99999999", "99999999", "99999999", "99999999", "999abcd9", "999e9fg9"}},
        {"source left of its holder",
         1,
         0,
         -1,
         0,
         4,
         4,
         {"99abc999", "99e9f999", "99hij999", "99lmn999", "99999999", "99999999"}},
        {"source above its holder",
         0,
         0,
         0,
         -2,
         4,
         4,
         {"99999999", "99999999", "abcd9999", "e9fg9999", "99999999", "99999999"}},
        {"source beyond its right and bottom",
         0,
         0,
         2,
         2,
         4,
         4,
         {"jk999999", "n9999999", "99999999", "99999999", "99999999", "99999999"}},
        {"part of the sprite",
         5,
         5,
         1,
         2,
         2,
         1,
         {"99999999", "99999999", "99999999", "99999999", "99999999", "99999ij9"}},
        {"at the right edge",
         8,
         0,
         0,
         0,
         4,
         4,
         {"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
        {"at the bottom edge",
         0,
         6,
         0,
         0,
         4,
         4,
         {"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
        {"wholly left", -4, 0, 0, 0, 4, 4, {"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
        {"wholly outside the source",
         0,
         0,
         4,
         0,
         4,
         4,
         {"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
    };
    for (int zoom : {1, 2, 4, 16}) {
        TEST_BLOCK quelle(gezoomtes_sprite(zoom));
        for (const Fall& f : faelle) {
            ziel_.fuelle_rechteck(0, 0, 8, 6, 9);
            ziel_.kopiere_aus_block(quelle.block, f.dx, f.dy, f.sx * zoom, f.sy * zoom, f.w * zoom, f.h * zoom, 0,
                                    zoom);
            EXPECT_EQ(ziel_gitter(), gitter(f.erwartet)) << f.name << " at zoom " << zoom;
        }
    }
}

TEST_F(KopieTest, ZielgroesseIstDieQuellgroesseDurchDenZoom) {
    TEST_BLOCK quelle(gezoomtes_sprite(4));
    // 15 source columns at zoom 4 give 3 destination columns, 7 rows give 1.
    ziel_.kopiere_aus_block(quelle.block, 0, 0, 0, 0, 15, 7, 0, 4);
    EXPECT_EQ(ziel_gitter(), gitter({"abc99999", "99999999", "99999999", "99999999", "99999999", "99999999"}));
}

TEST_F(KopieTest, FalscherZoomUndLeereHalterZeichnenNichts) {
    TEST_BLOCK quelle(SPRITE);
    const std::string leer = ziel_gitter();
    for (int zoom : {0, -1, 3, 8, 32}) {
        ziel_.kopiere_aus_block(quelle.block, 0, 0, 0, 0, 4, 4, 0, zoom);
        EXPECT_EQ(ziel_gitter(), leer) << "zoom " << zoom;
    }
    PIXEL_BLOCK leerer_block;
    WING_BILD leeres_bild;
    PUFFER_BILD leerer_puffer;
    ziel_.kopiere_aus_block(leerer_block, 0, 0, 0, 0, 4, 4, 0, 1);
    ziel_.kopiere_aus_bild(leeres_bild, 0, 0, 0, 0, 4, 4, 0, 1);
    ziel_.kopiere_aus_puffer(leerer_puffer, 0, 0, 0, 0, 4, 4, 0, 1);
    ziel_.kopiere_einfarbig_aus_block(leerer_block, 0, 0, 0, 0, 4, 4, 0, 1, 7);
    EXPECT_EQ(ziel_gitter(), leer);
    // An empty destination takes nothing, whatever it is given.
    leerer_puffer.kopiere_aus_block(quelle.block, 0, 0, 0, 0, 4, 4, 0, 1);
    leerer_puffer.kopiere_aus_bild_begrenzt(leeres_bild, 0, 0, 0, 0, 4, 4, 0, 1, 0, 8, 0, 8);
    leerer_puffer.fuelle_rechteck(0, 0, 4, 4, 3);
    leeres_bild.fuelle_rechteck(0, 0, 4, 4, 3);
    leeres_bild.kopiere_einfarbig(leeres_bild, 0, 0, 0, 0, 4, 4, 0, 1, 3);
    EXPECT_FALSE(leerer_puffer.geladen());
}

TEST_F(KopieTest, KlipprechteckBegrenztDieKopie) {
    struct Fall {
        const char* name;
        int links, rechts, oben, unten, zoom;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"strip in the middle",
         2,
         4,
         1,
         4,
         1,
         {"99999999", "99bc9999", "999f9999", "99ij9999", "99999999", "99999999"}},
        {"strip at zoom 2", 2, 4, 1, 4, 2, {"99999999", "99bc9999", "999f9999", "99ij9999", "99999999", "99999999"}},
        {"larger than the surface, negative edges",
         -10,
         100,
         -5,
         50,
         1,
         {"99999999", "9abcd999", "9e9fg999", "9hijk999", "9lmn9999", "99999999"}},
        {"empty", 3, 3, 0, 6, 1, {"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
    };
    for (const Fall& f : faelle) {
        TEST_BLOCK quelle(gezoomtes_sprite(f.zoom));
        ziel_.fuelle_rechteck(0, 0, 8, 6, 9);
        ziel_.kopiere_aus_block_begrenzt(quelle.block, 1, 1, 0, 0, 4 * f.zoom, 4 * f.zoom, 0, f.zoom, f.links, f.rechts,
                                         f.oben, f.unten);
        EXPECT_EQ(ziel_gitter(), gitter(f.erwartet)) << f.name;
    }
    // A sprite left of the clip's left edge starts at the edge with the
    // columns that fall there: clip 100..140 for a sprite at 90, scaled down.
    TEST_BLOCK breit({"abcdefgh"});
    ziel_.fuelle_rechteck(0, 0, 8, 6, 9);
    ziel_.kopiere_aus_block_begrenzt(breit.block, -1, 0, 0, 0, 8, 1, 0, 1, 2, 5, 0, 6);
    EXPECT_EQ(als_gitter(ziel_, 0, 0, 8, 1), "99def999\n");
}

// A WING_BILD over pixels the test owns.
struct TEST_WING {
    TEST_BLOCK daten;
    WING_BILD bild;
    explicit TEST_WING(const std::vector<std::string>& zeilen) : daten(zeilen) {
        bild.pixel = daten.daten.data();
        bild.breite = daten.block.breite;
        bild.neg_hoehe = daten.block.neg_hoehe;
    }
    ~TEST_WING() { bild.pixel = nullptr; }
};

TEST_F(KopieTest, JedeQuelleUndEinfarbigeKopien) {
    TEST_WING wing(SPRITE);
    ziel_.kopiere_aus_bild(wing.bild, 0, 0, 0, 0, 4, 2, 0, 1);
    ziel_.kopiere_aus_bild_begrenzt(wing.bild, 4, 0, 0, 0, 4, 4, 0, 1, 0, 8, 0, 1);
    ziel_.kopiere_einfarbig_aus_bild(wing.bild, 0, 2, 0, 0, 4, 2, 0, 1, 7);
    TEST_BLOCK block(SPRITE);
    ziel_.kopiere_einfarbig_aus_block(block.block, 4, 2, 0, 2, 4, 2, 0, 1, 8);
    EXPECT_EQ(ziel_gitter(), gitter({"abcdabcd", "e9fg9999", "77778888", "79778889", "99999999", "99999999"}));

    // From one surface to another, with a key other than 0: '.' is drawn then.
    PUFFER_BILD quelle;
    quelle.erzeuge(farben_, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) quelle.pixel[y * quelle.breite + x] = gitterwert(SPRITE[y][x]);
    ziel_.fuelle_rechteck(0, 0, 8, 6, 9);
    ziel_.kopiere_aus_puffer(quelle, 2, 2, 0, 2, 4, 2, gitterwert('i'), 1);
    EXPECT_EQ(ziel_gitter(), gitter({"99999999", "99999999", "99h9jk99", "99lmn.99", "99999999", "99999999"}));
    quelle.gib_frei();

    // The one-colour copy between pictures paints exactly the glyph's ink.
    WING_BILD ziel_bild;
    ziel_bild.breite = 4;
    ziel_bild.neg_hoehe = -2;
    uint8_t pixel[8] = {5, 5, 5, 5, 5, 5, 5, 5};
    ziel_bild.pixel = pixel;
    ziel_bild.kopiere_einfarbig(wing.bild, 0, 0, 0, 0, 4, 4, 0, 1, 10);
    EXPECT_EQ(als_gitter(ziel_bild, 0, 0, 4, 2), "aaaa\na5aa\n");
    ziel_bild.fuelle_rechteck(-2, 1, 3, 5, 2);
    EXPECT_EQ(als_gitter(ziel_bild, 0, 0, 4, 2), "aaaa\n25aa\n");
    ziel_bild.pixel = nullptr;
}

TEST_F(KopieTest, FuellungWirdAufDieFlaecheGeschnitten) {
    struct Fall {
        int x, y, w, h;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {-3, 0, 10, 1, {"33333339", "99999999", "99999999", "99999999", "99999999", "99999999"}},
        {6, 4, 5, 5, {"99999999", "99999999", "99999999", "99999999", "99999933", "99999933"}},
        {1, -2, 2, 3, {"93399999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
        {0, 0, 0, 6, {"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
        {2, 2, -1, 2, {"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
        {8, 0, 4, 4, {"99999999", "99999999", "99999999", "99999999", "99999999", "99999999"}},
    };
    for (const Fall& f : faelle) {
        ziel_.fuelle_rechteck(0, 0, 8, 6, 9);
        ziel_.fuelle_rechteck(f.x, f.y, f.w, f.h, 3);
        EXPECT_EQ(ziel_gitter(), gitter(f.erwartet)) << f.x << "," << f.y << " " << f.w << "x" << f.h;
    }
}

// Every vector way gives the plain way's picture to the byte, at zoom 1, 2
// and 4, from a sheet with and without its shrunk copies: rows of every
// width from 1 to 130 (around each way's steps of 8, 16, 32 and 64), odd
// starts in the source and the destination, pieces cut by a clip rectangle,
// the key colour in runs, nowhere and everywhere, over a destination that
// holds a picture already. The source ends at the piece's last sample and
// the destination at its last pixel, so that a way that touches a byte
// beyond them shows under the sanitizer.
TEST(SchluesselKopieWege, JederWegGibtDasBildDesEinfachenWeges) {
    uint32_t zufall = 99;
    auto naechste = [&zufall] { return zufall = zufall * 1103515245u + 12345u, zufall >> 16; };
    enum class SCHLUESSEL_ANTEIL { IN_LAEUFEN, NIRGENDS, UEBERALL };
    struct FALL {
        int32_t zoom, breite, sx, dx;
        SCHLUESSEL_ANTEIL anteil;
        bool kopien, geklippt;
    };
    std::vector<FALL> faelle;
    for (int32_t zoom : {1, 2, 4})
        for (int32_t breite = 1; breite <= 130; ++breite) {
            faelle.push_back({zoom, breite, 0, 0, SCHLUESSEL_ANTEIL::IN_LAEUFEN, false, false});
            faelle.push_back({zoom, breite, 3, 1, SCHLUESSEL_ANTEIL::IN_LAEUFEN, breite % 2 == 0, breite % 3 == 0});
            faelle.push_back({zoom, breite, zoom, 5, SCHLUESSEL_ANTEIL::IN_LAEUFEN, true, false});
            if (breite % 7 == 0 || breite < 40) {
                faelle.push_back({zoom, breite, 1, 0, SCHLUESSEL_ANTEIL::NIRGENDS, false, false});
                faelle.push_back({zoom, breite, 0, 2, SCHLUESSEL_ANTEIL::UEBERALL, true, false});
            }
        }
    constexpr int32_t HOEHE = 3;
    constexpr uint8_t SCHLUESSEL = 17;
    struct BILDER {
        std::vector<uint8_t> quelle, verkleinert, alt, einfach;
        QUELL_FLAECHE q;
        ZIEL_FLAECHE z;
        KLIPP_RECHTECK klipp;
    };
    std::vector<BILDER> bilder(faelle.size());
    const auto kopiere = [&](const FALL& f, const BILDER& b) {
        std::vector<uint8_t> ziel = b.alt;
        kopiere_mit_schluessel(ZIEL_FLAECHE{ziel.data(), b.z.breite, HOEHE}, b.q, f.dx, 0, f.sx, 0, f.zoom * f.breite,
                               f.zoom * HOEHE, SCHLUESSEL, f.zoom, b.klipp, false, 0);
        return ziel;
    };
    {
        // The plain way's pictures, and the shrunk copies by the plain way:
        // their own ways are checked on their own.
        VEKTOR_WEG_GRENZE einfach(VEKTOR_WEG::EINFACH);
        for (size_t k = 0; k < faelle.size(); ++k) {
            const FALL& f = faelle[k];
            BILDER& b = bilder[k];
            // The piece's samples: zoom·x of every zoom-th row, from (sx, 0) on.
            const int32_t qb = f.sx + f.zoom * (f.breite - 1) + 1, qh = f.zoom * (HOEHE - 1) + 1;
            const int32_t zb = f.dx + f.breite;
            b.quelle.resize(static_cast<size_t>(qb * qh));
            b.alt.resize(static_cast<size_t>(zb * HOEHE));
            int32_t lauf = 0;
            bool im_schluessel = false;
            for (uint8_t& p : b.quelle) {
                if (lauf-- <= 0) lauf = static_cast<int32_t>(naechste() % 9), im_schluessel = !im_schluessel;
                const bool ist = f.anteil == SCHLUESSEL_ANTEIL::UEBERALL ||
                                 (f.anteil == SCHLUESSEL_ANTEIL::IN_LAEUFEN && im_schluessel);
                p = ist ? SCHLUESSEL : static_cast<uint8_t>(naechste());
                if (!ist && p == SCHLUESSEL) p = SCHLUESSEL + 1;
            }
            for (uint8_t& p : b.alt) p = static_cast<uint8_t>(naechste());
            b.verkleinert.resize(verkleinerungen_groesse(qb, qh));
            const VERKLEINERUNGEN v = verkleinere(b.quelle.data(), qb, qh, b.verkleinert.data());
            b.q = f.kopien ? QUELL_FLAECHE{b.quelle.data(), qb, qh, v.halb, v.viertel}
                           : QUELL_FLAECHE{b.quelle.data(), qb, qh};
            b.z = ZIEL_FLAECHE{nullptr, zb, HOEHE};
            b.klipp = f.geklippt ? KLIPP_RECHTECK{f.dx + 1, zb, 1, HOEHE} : OHNE_KLIPPEN;
            b.einfach = kopiere(f, b);
            if (f.anteil == SCHLUESSEL_ANTEIL::UEBERALL) {
                EXPECT_EQ(b.einfach, b.alt) << "the key everywhere draws nothing";
            }
            if (f.anteil == SCHLUESSEL_ANTEIL::NIRGENDS && !f.geklippt) {
                EXPECT_EQ(b.einfach[static_cast<size_t>(zb - 1)], b.quelle[static_cast<size_t>(qb - 1)]);
            }
        }
    }
    fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
        for (size_t k = 0; k < faelle.size(); ++k) {
            const FALL& f = faelle[k];
            EXPECT_EQ(kopiere(f, bilder[k]), bilder[k].einfach)
                << "zoom " << f.zoom << " width " << f.breite << " from " << f.sx << " to " << f.dx << " key "
                << static_cast<int>(f.anteil) << " shrunk copies " << f.kopien << " clipped " << f.geklippt;
        }
    });
}

// A piece wholly inside the clip rectangle, the destination and the source
// takes the short way without cutting; it gives the cutting way's picture.
// Pieces touching every edge exactly, one pixel over it, of sizes no
// multiple of the zoom, with and without a clip rectangle, at every zoom.
// A source with its shrunk copies gives the same picture by both ways,
// whether the start is a sample of the copies or not.
TEST(SchluesselKopieWege, StueckeGanzInnenGebenDasBildDesSchneidendenWeges) {
    constexpr int32_t QB = 70, QH = 50, ZB = 40, ZH = 30;
    uint32_t zufall = 31;
    auto naechste = [&zufall] { return zufall = zufall * 1103515245u + 12345u, zufall >> 16; };
    std::vector<uint8_t> quelle(static_cast<size_t>(QB * QH)), alt(static_cast<size_t>(ZB * ZH));
    for (uint8_t& p : quelle) p = naechste() % 3 == 0 ? 0 : static_cast<uint8_t>(1 + naechste() % 255);
    for (uint8_t& p : alt) p = static_cast<uint8_t>(naechste());
    struct FALL {
        int32_t dx, dy, sx, sy, w, h;
    };
    const FALL faelle[] = {
        {0, 0, 0, 0, 16, 16},
        {3, 2, 5, 7, 33, 21},
        {0, 0, QB - 40, QH - 30, 40, 30},
        {10, 5, 1, 1, 64, 40},
        {-1, 0, 0, 0, 8, 8},
        {0, -1, 0, 0, 8, 8},
        {35, 25, 0, 0, 24, 24},
        {2, 2, -1, 0, 8, 8},
        {2, 2, 0, -3, 8, 8},
        {2, 2, QB - 7, 0, 8, 8},
        {20, 4, 0, 0, 16, 8},
        {6, 15, 0, 0, 8, 12},
        {2, 2, 0, QH - 7, 8, 8},
        {5, 5, 3, 3, 0, 8},
        {1, 1, QB - 8, QH - 8, 8, 8},
        {1, 1, QB - 6, QH - 10, 12, 12},
        {-3, -2, 4, 8, 40, 24},
    };
    const KLIPP_RECHTECK klipps[] = {OHNE_KLIPPEN, {4, 30, 3, 20}, {0, ZB, 0, ZH}};
    std::vector<uint8_t> verkleinert(verkleinerungen_groesse(QB, QH));
    const VERKLEINERUNGEN v = verkleinere(quelle.data(), QB, QH, verkleinert.data());
    const QUELL_FLAECHE q{quelle.data(), QB, QH};
    const QUELL_FLAECHE mit_kopien{quelle.data(), QB, QH, v.halb, v.viertel};
    fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
        for (int32_t zoom : {1, 2, 4, 16}) {
            for (const FALL& f : faelle) {
                for (const KLIPP_RECHTECK& k : klipps) {
                    for (bool einfarbig : {false, true}) {
                        std::vector<uint8_t> kurz = alt, schneidend = alt, kurz_kopien = alt, schneidend_kopien = alt;
                        kopiere_mit_schluessel(ZIEL_FLAECHE{kurz.data(), ZB, ZH}, q, f.dx, f.dy, f.sx, f.sy, f.w, f.h,
                                               0, zoom, k, einfarbig, 77);
                        kopiere_mit_schluessel_klippend(ZIEL_FLAECHE{schneidend.data(), ZB, ZH}, q, f.dx, f.dy, f.sx,
                                                        f.sy, f.w, f.h, 0, zoom, k, einfarbig, 77);
                        kopiere_mit_schluessel(ZIEL_FLAECHE{kurz_kopien.data(), ZB, ZH}, mit_kopien, f.dx, f.dy, f.sx,
                                               f.sy, f.w, f.h, 0, zoom, k, einfarbig, 77);
                        kopiere_mit_schluessel_klippend(ZIEL_FLAECHE{schneidend_kopien.data(), ZB, ZH}, mit_kopien,
                                                        f.dx, f.dy, f.sx, f.sy, f.w, f.h, 0, zoom, k, einfarbig, 77);
                        const auto fall = [&] {
                            return "zoom " + std::to_string(zoom) + " at " + std::to_string(f.dx) + "," +
                                   std::to_string(f.dy) + " from " + std::to_string(f.sx) + "," + std::to_string(f.sy) +
                                   " size " + std::to_string(f.w) + "x" + std::to_string(f.h) + " clip left " +
                                   std::to_string(k.links) + " single colour " + std::to_string(einfarbig);
                        };
                        EXPECT_EQ(kurz, schneidend) << fall();
                        EXPECT_EQ(kurz_kopien, schneidend) << fall() << " with shrunk copies";
                        EXPECT_EQ(schneidend_kopien, schneidend) << fall() << " with shrunk copies, cutting";
                    }
                }
            }
        }
    });
}

// A sheet's shrunk copies hold pixel (z·x, z·y) at (x, y), rows of
// ceil(breite / z) bytes one after the other, for widths on either side of
// a register's 16, 32 and 64 pixels; a copy of the rows from a file stored
// either way up gives the rows and the same copies, as do a file's rows
// read bottom-up into the block and put upright there, and none writes a
// byte beyond either.
TEST(SchluesselKopieWege, VerkleinerungenHaltenJedenZweitenUndViertenBildpunkt) {
    std::vector<int32_t> breiten;
    for (int32_t b = 1; b <= 130; ++b) breiten.push_back(b);
    breiten.insert(breiten.end(), {160, 257, 960});
    fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
        for (int32_t breite : breiten) {
            for (int32_t hoehe : {1, 2, 3, 5, 8, 9}) {
                const size_t flaeche = static_cast<size_t>(breite) * static_cast<size_t>(hoehe);
                std::vector<uint8_t> bild(flaeche);
                for (size_t i = 0; i < flaeche; ++i) bild[i] = static_cast<uint8_t>(1 + (i * 37) % 251);
                std::vector<uint8_t> erwartet;
                for (int32_t z : {2, 4})
                    for (int32_t y = 0; y < hoehe; y += z)
                        for (int32_t x = 0; x < breite; x += z)
                            erwartet.push_back(bild[static_cast<size_t>(y * breite + x)]);
                const size_t groesse = verkleinerungen_groesse(breite, hoehe);
                ASSERT_EQ(erwartet.size(), groesse);
                const std::string fall = std::to_string(breite) + "x" + std::to_string(hoehe);

                constexpr uint8_t RAND = 0xEE;
                std::vector<uint8_t> kopien(groesse + 64, RAND);
                const VERKLEINERUNGEN v = verkleinere(bild.data(), breite, hoehe, kopien.data());
                EXPECT_EQ(std::vector<uint8_t>(kopien.begin(), kopien.begin() + static_cast<long>(groesse)), erwartet)
                    << fall;
                EXPECT_EQ(std::count(kopien.begin() + static_cast<long>(groesse), kopien.end(), RAND), 64) << fall;
                EXPECT_EQ(v.von, bild.data());
                EXPECT_EQ(v.halb, kopien.data());
                EXPECT_EQ(v.viertel - v.halb, static_cast<long>(((breite + 1) / 2) * ((hoehe + 1) / 2))) << fall;

                // The file's rows, padded to four bytes, bottom-up and top-down.
                const int32_t zeile = (breite + 3) & ~3;
                for (bool von_unten : {true, false}) {
                    std::vector<uint8_t> datei(static_cast<size_t>(zeile) * static_cast<size_t>(hoehe), 0);
                    for (int32_t y = 0; y < hoehe; ++y)
                        std::copy_n(bild.begin() + static_cast<long>(y) * breite, breite,
                                    datei.begin() + static_cast<long>(von_unten ? hoehe - 1 - y : y) * zeile);
                    const uint8_t* oben = datei.data() + (von_unten ? static_cast<long>(hoehe - 1) * zeile : 0);
                    std::vector<uint8_t> block(flaeche + groesse + 64, RAND);
                    const VERKLEINERUNGEN k = kopiere_verkleinernd(oben, von_unten ? -zeile : zeile, breite, hoehe,
                                                                   block.data(), block.data() + flaeche);
                    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + static_cast<long>(flaeche)), bild)
                        << fall << " from below " << von_unten;
                    EXPECT_EQ(std::vector<uint8_t>(block.begin() + static_cast<long>(flaeche),
                                                   block.begin() + static_cast<long>(flaeche + groesse)),
                              erwartet)
                        << fall << " from below " << von_unten;
                    EXPECT_EQ(std::count(block.begin() + static_cast<long>(flaeche + groesse), block.end(), RAND), 64)
                        << fall;
                    EXPECT_EQ(k.von, block.data());
                    EXPECT_EQ(k.halb, block.data() + flaeche);
                    EXPECT_EQ(k.viertel, k.halb + (v.viertel - v.halb));
                }

                std::vector<uint8_t> liegend(flaeche + 64, RAND);
                for (int32_t y = 0; y < hoehe; ++y)
                    std::copy_n(bild.begin() + static_cast<long>(y) * breite, breite,
                                liegend.begin() + static_cast<long>(hoehe - 1 - y) * breite);
                std::vector<uint8_t> aufrecht_kopien(groesse + 64, RAND);
                const VERKLEINERUNGEN a = richte_auf_verkleinernd(liegend.data(), breite, hoehe,
                                                                  aufrecht_kopien.data());
                EXPECT_EQ(std::vector<uint8_t>(liegend.begin(), liegend.begin() + static_cast<long>(flaeche)), bild)
                    << fall << " put upright";
                EXPECT_EQ(std::count(liegend.begin() + static_cast<long>(flaeche), liegend.end(), RAND), 64) << fall;
                EXPECT_EQ(
                    std::vector<uint8_t>(aufrecht_kopien.begin(), aufrecht_kopien.begin() + static_cast<long>(groesse)),
                    erwartet)
                    << fall << " put upright";
                EXPECT_EQ(std::count(aufrecht_kopien.begin() + static_cast<long>(groesse), aufrecht_kopien.end(), RAND),
                          64)
                    << fall;
                EXPECT_EQ(a.von, liegend.data());
                EXPECT_EQ(a.halb, aufrecht_kopien.data());
                EXPECT_EQ(a.viertel, a.halb + (v.viertel - v.halb));
            }
        }
    });
}

}  // namespace

// Many rectangles copied in one call land as one copy each would, cut to
// the smaller of the two surfaces on each axis.
TEST_F(KopieTest, RechteckeInEinemAufrufWieEinzeln) {
    PUFFER_BILD quelle, einzeln;
    quelle.erzeuge(farben_, 10, 4);
    einzeln.erzeuge(farben_, 8, 6);
    ASSERT_TRUE(quelle.geladen() && einzeln.geladen());
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 10; ++x) quelle.pixel[y * quelle.breite + x] = static_cast<uint8_t>(1 + x + 10 * y);
    einzeln.fuelle_rechteck(0, 0, 8, 6, 9);
    RECT rechtecke[] = {{1, 1, 3, 2}, {-2, -1, 2, 1}, {6, 2, 12, 9}, {4, 0, 4, 3}, {5, 3, 2, 1}, {9, 0, 11, 2}};
    for (const RECT& r : rechtecke)
        kopiere_rechteck(einzeln.dc, r.left, r.top, r.right - r.left, r.bottom - r.top, quelle.dc, r.left, r.top);
    EXPECT_EQ(kopiere_rechtecke(ziel_.dc, quelle.dc, rechtecke, static_cast<int>(std::size(rechtecke))), 1);
    EXPECT_EQ(ziel_gitter(), als_gitter(einzeln, 0, 0, 8, 6));
    EXPECT_EQ(ziel_.pixel[1 * ziel_.breite + 1], 12) << "nothing was copied";
    quelle.gib_frei();
    einzeln.gib_frei();
}

// Layers composed in one pass a row give the picture of a plain copy of the
// bottom layer and a keyed copy of each layer above, over rectangles inside,
// on every edge, beyond them and empty, with and without a top layer, on
// layers whose pixels are 0 in runs and alone (the eight-pixel words must
// keep each byte to itself, 0x80 and 0x01 included).
TEST(SchluesselKopieWege, SchichtenInEinemZugWieEineKopieJeSchicht) {
    constexpr int32_t B = 45, H = 23;
    uint32_t zufall = 17;
    auto naechste = [&zufall] { return zufall = zufall * 1103515245u + 12345u, zufall >> 16; };
    const auto schicht = [&](int32_t null_anteil) {
        std::vector<uint8_t> s(static_cast<size_t>(B * H));
        const uint8_t besondere[] = {0x80, 0x01, 0x7F, 0xFF, 0x81};
        for (size_t i = 0; i < s.size(); ++i) {
            const uint32_t z = naechste() % 100;
            if (static_cast<int32_t>(z) < null_anteil || (i / 11) % 5 == 0) s[i] = 0;
            else s[i] = z % 7 == 0 ? besondere[z % 5] : static_cast<uint8_t>(1 + naechste() % 255);
        }
        return s;
    };
    const std::vector<uint8_t> unten = schicht(0), mitte = schicht(50), oben = schicht(70);
    std::vector<uint8_t> alt(static_cast<size_t>(B * H));
    for (uint8_t& p : alt) p = static_cast<uint8_t>(naechste());
    struct FALL {
        int32_t x, y, w, h;
    };
    const FALL faelle[] = {
        {0, 0, B, H},   {3, 2, 17, 9}, {5, 4, 8, 3},         {6, 1, 7, 5},  {-4, -3, 12, 8},
        {40, 20, 9, 9}, {0, 0, 1, 1},  {B - 1, H - 1, 4, 4}, {10, 5, 0, 6}, {10, 5, 6, -2},
        {B, 0, 5, 5},   {-9, 0, 5, 5}, {2, 7, 63, 2},
    };
    const ZIEL_FLAECHE leer_ziel{};
    for (const FALL& f : faelle) {
        for (bool mit_oben : {false, true}) {
            std::vector<uint8_t> soll = alt, ist = alt;
            const ZIEL_FLAECHE z_soll{soll.data(), B, H}, z_ist{ist.data(), B, H};
            const QUELL_FLAECHE qu{unten.data(), B, H}, qm{mitte.data(), B, H}, qo{oben.data(), B, H};
            // The bottom layer copied plainly, then each layer above keyed.
            for (int32_t r = std::max(f.y, 0); r < std::min(f.y + f.h, H); ++r)
                for (int32_t c = std::max(f.x, 0); c < std::min(f.x + f.w, B); ++c)
                    soll[static_cast<size_t>(r * B + c)] = unten[static_cast<size_t>(r * B + c)];
            kopiere_mit_schluessel(z_soll, qm, f.x, f.y, f.x, f.y, f.w, f.h, 0, 1, OHNE_KLIPPEN, false, 0);
            if (mit_oben)
                kopiere_mit_schluessel(z_soll, qo, f.x, f.y, f.x, f.y, f.w, f.h, 0, 1, OHNE_KLIPPEN, false, 0);
            lege_schichten(z_ist, qu, qm, mit_oben ? &qo : nullptr, f.x, f.y, f.w, f.h);
            EXPECT_EQ(ist, soll) << f.x << "," << f.y << " " << f.w << "x" << f.h << (mit_oben ? " with top" : "");
        }
    }
    // An empty destination or layer draws nothing.
    std::vector<uint8_t> ist = alt;
    lege_schichten(leer_ziel, QUELL_FLAECHE{unten.data(), B, H}, QUELL_FLAECHE{mitte.data(), B, H}, nullptr, 0, 0, B,
                   H);
    lege_schichten(ZIEL_FLAECHE{ist.data(), B, H}, QUELL_FLAECHE{}, QUELL_FLAECHE{mitte.data(), B, H}, nullptr, 0, 0, B,
                   H);
    EXPECT_EQ(ist, alt);
}
