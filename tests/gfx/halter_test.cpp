// The three picture holders: loading keeps the file's pixels and colours
// in either row order, a block takes only the pixels, release is harmless
// twice, a replacing picture of another size is taken whole; and the
// copies between device contexts with the tiled background.
#include "gfx/bild_kopie.h"
#include "gfx/grafikdatei.h"
#include "gfx_hilfe.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using HalterTest = GfxTest;

TEST_F(HalterTest, BildUndPufferHaltenDieBildpunkteUndFarbenDerDatei) {
    for (bool von_oben : {false, true}) {
        BMP_FORM form;
        form.von_oben = von_oben;
        const std::string pfad = schreibe("b.rwm", baue_bmp(8, 5, form));
        WING_BILD w;
        w.lade(pfad);
        ASSERT_TRUE(w.geladen()) << von_oben;
        EXPECT_NE(w.dib, nullptr);
        EXPECT_EQ(w.breite, 8);
        EXPECT_EQ(w.hoehe(), 5);
        EXPECT_EQ(w.kopf.biWidth, 8);
        EXPECT_EQ(w.kopf.biHeight, -5) << "the surface is top-down";
        EXPECT_NE(w.fenster_palette, nullptr);
        EXPECT_NE(w.dc_palette, nullptr);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_EQ(w.pixel[y * w.breite + x], test_pixel(x, y)) << x << "," << y;
        for (int i = 0; i < 256; ++i) EXPECT_EQ(w.farben[i].rgbGreen, test_gruen(i)) << i;

        PUFFER_BILD p;
        p.lade(pfad);
        ASSERT_TRUE(p.geladen());
        EXPECT_EQ(p.breite, 8);
        EXPECT_EQ(p.hoehe(), 5);
        EXPECT_EQ(std::memcmp(p.pixel, w.pixel, 40), 0);
        RGBQUAD tabelle[256];
        ASSERT_EQ(WinGGetDIBColorTable(p.dc, 0, 256, tabelle), 256u);
        EXPECT_EQ(tabelle[77].rgbBlue, test_blau(77));
        // The DC shows the same pixels as the holder's memory.
        RECT r{};
        GetClipBox(p.dc, &r);
        EXPECT_EQ(r.right - r.left, 8);
        EXPECT_EQ(r.bottom - r.top, 5);
        p.gib_frei();
        w.gib_frei();
    }
}

TEST_F(HalterTest, BreiteOhneVielfachesVonVierBleibtAdressierbar) {
    const std::string pfad = schreibe("zehn.rwm", baue_bmp(10, 3));
    // A block keeps 10 bytes per row, taken from file rows 12 bytes apart.
    PIXEL_BLOCK b;
    b.lade(pfad);
    ASSERT_TRUE(b.geladen());
    EXPECT_EQ(b.breite, 10);
    EXPECT_EQ(b.hoehe(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(b.pixel[y * 10 + x], test_pixel(x, y)) << x << "," << y;
    // A surface rounds its width up with transparent columns, so that
    // pixel (x, y) is still pixel[y * breite + x].
    WING_BILD w;
    w.lade(pfad);
    ASSERT_TRUE(w.geladen());
    EXPECT_EQ(w.breite, 12);
    EXPECT_EQ(w.pixel[2 * 12 + 9], test_pixel(9, 2));
    EXPECT_EQ(w.pixel[2 * 12 + 10], 0);
    PUFFER_BILD p;
    p.erzeuge(w, 6, 2);
    EXPECT_EQ(p.breite, 8);
    p.gib_frei();
    w.gib_frei();
    b.gib_frei();
}

TEST_F(HalterTest, FreigebenIstZweimalUndLeerHarmlos) {
    const std::string pfad = schreibe("b.rwm", baue_bmp(4, 4));
    WING_BILD w;
    PUFFER_BILD p;
    PIXEL_BLOCK b;
    w.gib_frei();
    p.gib_frei();
    b.gib_frei();
    w.lade(pfad);
    p.lade(pfad);
    b.lade(pfad);
    ASSERT_TRUE(w.geladen() && p.geladen() && b.geladen());
    for (int i = 0; i < 2; ++i) {
        w.gib_frei();
        EXPECT_EQ(p.gib_frei(), 0);
        b.gib_frei();
        EXPECT_FALSE(w.geladen());
        EXPECT_EQ(w.dc, nullptr);
        EXPECT_EQ(w.breite, 0);
        EXPECT_EQ(w.fenster_palette, nullptr);
        EXPECT_FALSE(p.geladen());
        EXPECT_EQ(p.dc, nullptr);
        EXPECT_FALSE(b.geladen());
        EXPECT_EQ(b.speicher, nullptr);
    }
}

TEST_F(HalterTest, NeueBildpunkteGleicherGroesseOderDasGanzeBild) {
    const std::string alt = schreibe("alt.rwm", baue_bmp(8, 4));
    WING_BILD w;
    w.lade(alt);
    ASSERT_TRUE(w.geladen());
    const HPALETTE palette = w.fenster_palette;
    uint8_t* const pixel = w.pixel;

    // Same size: the pixels are copied over, colours and palettes stay.
    std::vector<uint8_t> andere = baue_bmp(8, 4);
    const size_t bits = andere.size() - 8 * 4;
    for (size_t i = bits; i < andere.size(); ++i) andere[i] = static_cast<uint8_t>(200 - (i - bits));
    for (size_t i = 14 + 40; i < 14 + 40 + 1024; ++i) andere[i] = 0x11;
    w.lade_pixel(schreibe("gleich.rwm", andere));
    EXPECT_EQ(w.pixel, pixel);
    EXPECT_EQ(w.fenster_palette, palette);
    EXPECT_EQ(w.farben[5].rgbRed, test_rot(5)) << "the colours are kept";
    EXPECT_EQ(w.pixel[3 * 8 + 0], 200) << "file row 0 is the bottom row";

    // Another size: the picture is loaded whole instead of copied over.
    w.lade_pixel(schreibe("gross.rwm", baue_bmp(16, 6)));
    ASSERT_TRUE(w.geladen());
    EXPECT_EQ(w.breite, 16);
    EXPECT_EQ(w.hoehe(), 6);
    EXPECT_EQ(w.pixel[5 * 16 + 15], test_pixel(15, 5));

    // A file that does not load leaves the picture as it was.
    testing::internal::CaptureStdout();
    w.lade_pixel((ordner_ / "fehlt.rwm").string());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(w.breite, 16);
    EXPECT_EQ(w.pixel[5 * 16 + 15], test_pixel(15, 5));
    w.gib_frei();
}

// New pixels that hand the old ones back: the surface holds the file's rows,
// and the block the file's rows were read into the old ones, top row first,
// whichever way up the file lies and however many rows it has; a file of
// another size hands them back as well, and one that does not load hands
// back nothing.
TEST_F(HalterTest, NeueBildpunkteGebenDieAltenZurueck) {
    // Test picture + `verschiebung`, row y from the top.
    const auto muster = [](int w, int h, int verschiebung) {
        std::vector<uint8_t> p(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(test_pixel(x, y) + verschiebung);
        return p;
    };
    const auto datei = [&](const std::string& name, int w, int h, bool von_oben, int verschiebung) {
        BMP_FORM form;
        form.von_oben = von_oben;
        std::vector<uint8_t> d = baue_bmp(w, h, form);
        const size_t bits = d.size() - static_cast<size_t>(w) * h;
        for (size_t i = bits; i < d.size(); ++i) d[i] = static_cast<uint8_t>(d[i] + verschiebung);
        return schreibe(name, d);
    };
    for (const bool von_oben : {false, true})
        for (const int h : {1, 4, 5}) {
            const std::string fall = std::string(von_oben ? "top-down" : "bottom-up") + ", " + std::to_string(h) +
                                     " rows";
            WING_BILD w;
            w.lade(datei("alt.rwm", 8, h, false, 0));
            ASSERT_TRUE(w.geladen()) << fall;
            std::unique_ptr<uint8_t[]> alte;
            w.lade_pixel(datei("neu.rwm", 8, h, von_oben, 100), false, &alte);
            EXPECT_EQ(std::vector<uint8_t>(w.pixel, w.pixel + 8 * h), muster(8, h, 100)) << fall;
            ASSERT_NE(alte, nullptr) << fall;
            EXPECT_EQ(std::vector<uint8_t>(alte.get(), alte.get() + 8 * h), muster(8, h, 0)) << fall;

            alte.reset();
            w.lade_pixel(datei("gross.rwm", 12, 3, von_oben, 50), false, &alte);
            EXPECT_EQ(std::vector<uint8_t>(w.pixel, w.pixel + 12 * 3), muster(12, 3, 50)) << fall << ", other size";
            ASSERT_NE(alte, nullptr) << fall;
            EXPECT_EQ(std::vector<uint8_t>(alte.get(), alte.get() + 8 * h), muster(8, h, 100))
                << fall << ", other size";

            alte.reset();
            testing::internal::CaptureStdout();
            w.lade_pixel((ordner_ / "fehlt.rwm").string(), false, &alte);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(alte, nullptr) << fall;
            EXPECT_EQ(std::vector<uint8_t>(w.pixel, w.pixel + 12 * 3), muster(12, 3, 50)) << fall << ", not loaded";
            w.gib_frei();
        }
}

TEST_F(HalterTest, FehlgeschlagenesNeuLadenBehaeltDasAlteBild) {
    // A picture that is missing or damaged leaves the holder with the
    // picture it had, pixels and size, never with a freed surface.
    const std::string gut = schreibe("gut.rwm", baue_bmp(8, 3));
    BMP_FORM kaputt_form;
    kaputt_form.bitzahl = 24;
    const std::string kaputt = schreibe("kaputt.rwm", baue_bmp(9, 9, kaputt_form));
    for (const std::string& neu : {(ordner_ / "fehlt.rwm").string(), kaputt}) {
        WING_BILD w;
        w.lade(gut);
        PUFFER_BILD p;
        p.lade(gut);
        ASSERT_TRUE(w.geladen() && p.geladen());
        testing::internal::CaptureStdout();
        w.lade(neu);
        p.lade(neu);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(w.geladen()) << neu;
        ASSERT_TRUE(p.geladen()) << neu;
        EXPECT_EQ(w.breite, 8) << neu;
        EXPECT_EQ(p.breite, 8) << neu;
        EXPECT_EQ(w.hoehe(), 3) << neu;
        EXPECT_EQ(w.pixel[2 * 8 + 5], test_pixel(5, 2)) << neu;
        EXPECT_EQ(p.pixel[2 * 8 + 5], test_pixel(5, 2)) << neu;
        w.gib_frei();
        p.gib_frei();
    }
}

TEST_F(HalterTest, NeuLadenErsetztDieAlteFlaeche) {
    PUFFER_BILD p;
    p.lade(schreibe("a.rwm", baue_bmp(4, 4)));
    p.lade_neu(schreibe("b.rwm", baue_bmp(12, 2)));
    ASSERT_TRUE(p.geladen());
    EXPECT_EQ(p.breite, 12);
    EXPECT_EQ(p.hoehe(), 2);
    EXPECT_EQ(p.pixel[1 * 12 + 11], test_pixel(11, 1));
    p.gib_frei();
}

// A surface of the given size whose pixel (x, y) is wert(x, y).
template <class F>
void fuelle_muster(PUFFER_BILD& p, F wert) {
    for (int y = 0; y < p.hoehe(); ++y)
        for (int x = 0; x < p.breite; ++x) p.pixel[y * p.breite + x] = wert(x, y);
}

TEST_F(HalterTest, RechteckkopieSchneidetAnZielUndQuelle) {
    WING_BILD farben;
    PUFFER_BILD ziel, quelle;
    ziel.erzeuge(farben, 8, 6);
    quelle.erzeuge(farben, 4, 4);
    fuelle_muster(quelle, [](int x, int y) { return static_cast<uint8_t>(10 + x + 4 * y); });
    struct Fall {
        const char* name;
        int x, y, w, h, sx, sy;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"inside", 1, 1, 2, 2, 1, 1, {"........", ".fg.....", ".jk.....", "........", "........", "........"}},
        {"x = -2 copies w - 2 columns from sx + 2",
         -2,
         0,
         4,
         1,
         0,
         0,
         {"cd......", "........", "........", "........", "........", "........"}},
        {"cut to the source's extent",
         6,
         4,
         5,
         5,
         2,
         2,
         {"........", "........", "........", "........", "......kl", "......op"}},
        {"right of the destination",
         8,
         0,
         4,
         4,
         0,
         0,
         {"........", "........", "........", "........", "........", "........"}},
        {"below the destination",
         0,
         6,
         4,
         4,
         0,
         0,
         {"........", "........", "........", "........", "........", "........"}},
        {"source start left of the source",
         0,
         0,
         3,
         1,
         -1,
         0,
         {".ab.....", "........", "........", "........", "........", "........"}},
    };
    for (const Fall& f : faelle) {
        ziel.fuelle_rechteck(0, 0, 8, 6, 0);
        EXPECT_EQ(kopiere_rechteck(ziel.dc, f.x, f.y, f.w, f.h, quelle.dc, f.sx, f.sy), 1);
        EXPECT_EQ(als_gitter(ziel, 0, 0, 8, 6), gitter(f.erwartet)) << f.name;
    }
    // The raster-operation copy cuts against the destination only.
    ziel.fuelle_rechteck(0, 0, 8, 6, 0);
    EXPECT_EQ(kopiere_rechteck_gdi(ziel.dc, -1, 5, 3, 3, quelle.dc, 0, 0, SRCCOPY), 1);
    EXPECT_EQ(als_gitter(ziel, 0, 4, 8, 2), "........\nbc......\n");
    ziel.gib_frei();
    quelle.gib_frei();
}

TEST_F(HalterTest, KachelmusterLegtDasBildAlleHundertPunkte) {
    WING_BILD farben;
    PUFFER_BILD ziel, kachel, gross;
    ziel.erzeuge(farben, 252, 230);
    kachel.erzeuge(farben, 100, 100);
    fuelle_muster(kachel, [](int x, int y) { return static_cast<uint8_t>(1 + (x + 3 * y) % 250); });
    EXPECT_EQ(zeichne_kachelmuster(ziel.dc, 0, 0, 250, 230, kachel.dc), 1);
    for (int y = 0; y < 230; ++y)
        for (int x = 0; x < 252; ++x) {
            // each copy lays the whole picture, up to the destination's edge
            const uint8_t soll = kachel.pixel[(y % 100) * 100 + x % 100];
            ASSERT_EQ(ziel.pixel[y * ziel.breite + x], soll) << x << "," << y;
        }
    // A larger picture: each later copy covers part of the earlier ones.
    gross.erzeuge(farben, 152, 150);
    fuelle_muster(gross, [](int x, int y) { return static_cast<uint8_t>(1 + (x + 7 * y) % 250); });
    zeichne_kachelmuster(ziel.dc, 0, 0, 250, 230, gross.dc);
    EXPECT_EQ(ziel.pixel[120 * ziel.breite + 120], gross.pixel[20 * gross.breite + 20]);
    EXPECT_EQ(ziel.pixel[20 * ziel.breite + 120], gross.pixel[20 * gross.breite + 20]);
    EXPECT_EQ(ziel.pixel[120 * ziel.breite + 20], gross.pixel[20 * gross.breite + 20]);
    EXPECT_EQ(ziel.pixel[10 * ziel.breite + 10], gross.pixel[10 * gross.breite + 10]);
    ziel.gib_frei();
    kachel.gib_frei();
    gross.gib_frei();
}

}  // namespace

// The map's tile sheet takes its zoom-4 copy from a file drawn for it where
// that file fits: a quarter of the size and transparent exactly where the
// picked copy is. Anything else keeps the copy picked from every fourth pixel.
TEST_F(HalterTest, ViertelKopieAusDerDateiNurWennSiePasst) {
    // The 2 x 2 copy of an 8 x 8 sheet, rows from the top; 0 is transparent.
    auto viertel_datei = [&](const std::string& name, int w, int h, std::vector<uint8_t> oben_zuerst) {
        std::vector<uint8_t> d = baue_bmp(w, h);
        const size_t zeile = (static_cast<size_t>(w) + 3) & ~size_t{3}, bits = d.size() - zeile * h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) d[bits + (h - 1 - y) * zeile + x] = oben_zuerst[y * w + x];
        return schreibe(name, d);
    };
    auto blatt = [&](const std::string& name, bool mit_loch) {
        std::vector<uint8_t> d = baue_bmp(8, 8);
        // Pixel (4, 0) transparent: the picked copy's pixel (1, 0) is then 0.
        if (mit_loch) d[d.size() - 8 + 4] = 0;
        return schreibe(name, d);
    };
    auto viertel = [](const WING_BILD& w) {
        return std::vector<uint8_t>(w.verkleinert.viertel, w.verkleinert.viertel + 4);
    };
    const std::vector<uint8_t> gepickt = {test_pixel(0, 0), test_pixel(4, 0), test_pixel(0, 4), test_pixel(4, 4)};

    struct FALL {
        const char* was;
        bool mit_loch;  // the sheet has a transparent pixel the copy must keep
        int w, h;       // the file's size
        std::vector<uint8_t> pixel;
        bool genommen;
    };
    const FALL faelle[] = {
        {"a fitting file", false, 2, 2, {200, 201, 202, 203}, true},
        {"a fitting file with the sheet's hole", true, 2, 2, {200, 0, 202, 203}, true},
        {"a hole the picked copy does not have", false, 2, 2, {200, 0, 202, 203}, false},
        {"no hole where the picked copy has one", true, 2, 2, {200, 201, 202, 203}, false},
        {"another size", false, 4, 1, {200, 201, 202, 203}, false},
    };
    int n = 0;
    for (const FALL& f : faelle) {
        const std::string stamm = "blatt" + std::to_string(n++);
        const std::string pfad = blatt(stamm + ".rwm", f.mit_loch);
        viertel_datei(stamm + "4.rwm", f.w, f.h, f.pixel);
        WING_BILD w;
        w.lade(pfad);
        ASSERT_TRUE(w.geladen()) << f.was;
        w.verkleinere();
        std::vector<uint8_t> erwartet = gepickt;
        if (f.mit_loch) erwartet[1] = 0;
        EXPECT_EQ(viertel(w), f.genommen ? f.pixel : erwartet) << f.was;
        w.gib_frei();
    }

    // Without a file beside it the sheet keeps its picked copy, silently; a
    // new sheet loaded over it takes its own file's copy.
    WING_BILD w;
    w.lade(blatt("allein.rwm", false));
    testing::internal::CaptureStdout();
    w.verkleinere();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "a missing copy is no missing data file";
    EXPECT_EQ(viertel(w), gepickt);
    blatt("neu.rwm", false);
    viertel_datei("neu4.rwm", 2, 2, {210, 211, 212, 213});
    w.lade_pixel((ordner_ / "neu.rwm").string());
    EXPECT_EQ(viertel(w), (std::vector<uint8_t>{210, 211, 212, 213}));
    w.gib_frei();
    EXPECT_EQ(WING_BILD::viertel_pfad("C:\\korvat\\spring\\tilesg.rwm"), "C:\\korvat\\spring\\tilesg4.rwm");
}
