// The picture reader: both row orders, with and without file header, the
// core header, the values it fills in, damaged files refused like missing
// ones through the missing-file box, Retry and Cancel, and the cursor.
#include "gfx/grafikdatei.h"

#include "app/nachrichten.h"
#include "gfx_hilfe.h"
#include "gemeinsam/box_pruefung.h"
#include "mapview/spiel_feld.h"
#include "platform/fenster.h"
#include "platform/system.h"

#include <cstring>
#include <functional>
#include <utility>

namespace {

using GrafikdateiTest = GfxTest;

// The box line the headless backend prints for a missing or bad picture at
// the real path `pfad`.
std::string box_zeile(const std::string& pfad) {
    return als_ausgabezeile(fehlende_datei_box("Grafikdatei", pfad)) + "\n";
}

void pruefe_testbild(const DIB_BILD& b, int w, int h, const std::string& fall) {
    ASSERT_EQ(b.breite(), w) << fall;
    ASSERT_EQ(b.hoehe(), h) << fall;
    EXPECT_EQ(b.kopf.biSize, 40u) << fall;
    EXPECT_EQ(b.kopf.biBitCount, 8) << fall;
    EXPECT_EQ(b.kopf.biClrUsed, 256u) << fall;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(b.farben[i].rgbRed, test_rot(i)) << fall << " colour " << i;
        EXPECT_EQ(b.farben[i].rgbGreen, test_gruen(i)) << fall << " colour " << i;
        EXPECT_EQ(b.farben[i].rgbBlue, test_blau(i)) << fall << " colour " << i;
        EXPECT_EQ(b.farben[i].rgbReserved, 0) << fall << " colour " << i;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(b.zeile(y)[x], test_pixel(x, y)) << fall << " at " << x << "," << y;
}

// The rows read into a block of their own: the test picture's rows in the
// file's order, without padding.
void pruefe_zeilen(const BILD_ZEILEN& z, int w, int h, bool von_oben, const std::string& fall) {
    ASSERT_NE(z.pixel, nullptr) << fall;
    ASSERT_EQ(z.breite, w) << fall;
    ASSERT_EQ(z.hoehe, h) << fall;
    EXPECT_EQ(z.von_oben, von_oben) << fall;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(z.pixel[static_cast<size_t>(von_oben ? y : h - 1 - y) * w + x], test_pixel(x, y))
                << fall << " at " << x << "," << y;
}

TEST_F(GrafikdateiTest, LiestJedeZeilenfolgeMitUndOhneDateikopf) {
    struct Fall {
        const char* name;
        bool dateikopf, von_oben, kernkopf;
    };
    const Fall faelle[] = {
        {"bottom-up", true, false, false},     {"top-down", true, true, false},
        {"no BM header", false, false, false}, {"no BM header, top-down", false, true, false},
        {"core header", true, false, true},    {"core header, no BM header", false, false, true},
    };
    for (const Fall& f : faelle) {
        BMP_FORM form;
        form.dateikopf = f.dateikopf;
        form.von_oben = f.von_oben;
        form.kernkopf = f.kernkopf;
        const std::string pfad = schreibe(std::string(f.name) + ".rwm", baue_bmp(6, 5, form));
        std::unique_ptr<DIB_BILD> b = lade_dib(pfad);
        ASSERT_NE(b, nullptr) << f.name;
        pruefe_testbild(*b, 6, 5, f.name);
        EXPECT_EQ(b->bits.size(), 8u * 5u) << f.name << ": rows padded to 4 bytes";
        // The rows alone, padded and not; the unpadded ones with the usual
        // headers come in one read.
        for (int w : {6, 8}) {
            BILD_ZEILEN z;
            ASSERT_TRUE(lies_bildzeilen(schreibe("z.rwm", baue_bmp(w, 5, form)), z)) << f.name;
            pruefe_zeilen(z, w, 5, f.von_oben, std::string(f.name) + ", width " + std::to_string(w));
        }
    }
}

TEST_F(GrafikdateiTest, KernkopfGibtDasselbeSpeicherbildWieDerLangeKopf) {
    BMP_FORM kern;
    kern.kernkopf = true;
    std::unique_ptr<DIB_BILD> a = lade_dib(schreibe("kern.rwm", baue_bmp(7, 3, kern)));
    std::unique_ptr<DIB_BILD> b = lade_dib(schreibe("lang.rwm", baue_bmp(7, 3)));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const BITMAPINFOHEADER& ka = a->kopf;
    const BITMAPINFOHEADER& kb = b->kopf;
    EXPECT_EQ(ka.biSize, kb.biSize);
    EXPECT_EQ(ka.biWidth, kb.biWidth);
    EXPECT_EQ(ka.biHeight, kb.biHeight);
    EXPECT_EQ(ka.biPlanes, kb.biPlanes);
    EXPECT_EQ(ka.biBitCount, kb.biBitCount);
    EXPECT_EQ(ka.biCompression, kb.biCompression);
    EXPECT_EQ(ka.biSizeImage, kb.biSizeImage);
    EXPECT_EQ(ka.biXPelsPerMeter, kb.biXPelsPerMeter);
    EXPECT_EQ(ka.biYPelsPerMeter, kb.biYPelsPerMeter);
    EXPECT_EQ(ka.biClrUsed, kb.biClrUsed);
    EXPECT_EQ(ka.biClrImportant, kb.biClrImportant);
    EXPECT_EQ(std::memcmp(a->farben, b->farben, sizeof a->farben), 0);
    EXPECT_EQ(a->bits, b->bits);
}

TEST_F(GrafikdateiTest, ErgaenztFarbzahlBildgroesseUndKurzeTabellen) {
    // biClrUsed 0 means 256 colours; biSizeImage 0 is computed with rows
    // rounded up to 4 bytes (10 x 3 pixels: 36 bytes).
    BMP_FORM null_angaben;
    null_angaben.farben_angabe = 0;
    std::unique_ptr<DIB_BILD> a = lade_dib(schreibe("null.rwm", baue_bmp(10, 3, null_angaben)));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kopf.biClrUsed, 256u);
    EXPECT_EQ(a->kopf.biSizeImage, 36u);
    pruefe_testbild(*a, 10, 3, "zero counts");

    // A table of 16 colours is padded to 256 with black; the bits follow it.
    BMP_FORM kurz;
    kurz.farben_angabe = 16;
    std::unique_ptr<DIB_BILD> b = lade_dib(schreibe("kurz.rwm", baue_bmp(4, 2, kurz)));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->kopf.biClrUsed, 256u);
    EXPECT_EQ(b->farben[15].rgbRed, test_rot(15));
    EXPECT_EQ(b->farben[16].rgbRed, 0);
    EXPECT_EQ(b->farben[255].rgbGreen, 0);
    EXPECT_EQ(b->zeile(1)[3], test_pixel(3, 1));

    // bfOffBits is honoured when the bits do not follow the table directly.
    BMP_FORM luecke;
    luecke.bits_versatz = 14 + 40 + 1024 + 20;
    std::unique_ptr<DIB_BILD> c = lade_dib(schreibe("luecke.rwm", baue_bmp(4, 2, luecke)));
    ASSERT_NE(c, nullptr);
    pruefe_testbild(*c, 4, 2, "gap before the bits");

    // The rows alone of each, of a longer header, and of a file with bytes
    // after its rows, which the block does not take; the pictures larger
    // than the usual headers, which a read takes as those first.
    BMP_FORM lang;
    lang.kopfgroesse = 124;
    const std::pair<const char*, BMP_FORM> formen[] = {{"usual", BMP_FORM{}},
                                                       {"zero counts", null_angaben},
                                                       {"16 colours", kurz},
                                                       {"gap before the bits", luecke},
                                                       {"124-byte header", lang}};
    for (const auto& [fall, form] : formen) {
        BILD_ZEILEN z;
        ASSERT_TRUE(lies_bildzeilen(schreibe("z.rwm", baue_bmp(64, 20, form)), z)) << fall;
        pruefe_zeilen(z, 64, 20, false, fall);
    }
    // Bytes after the rows; with a short table exactly as many as the
    // table lacks, so that the file is as long as one with the usual
    // headers.
    const std::pair<BMP_FORM, size_t> mit_rest[] = {{BMP_FORM{}, 5}, {kurz, (256 - 16) * 4}};
    for (const auto& [form, rest] : mit_rest) {
        std::vector<uint8_t> d = baue_bmp(64, 20, form);
        d.insert(d.end(), rest, 0x77);
        BILD_ZEILEN z;
        ASSERT_TRUE(lies_bildzeilen(schreibe("rest.rwm", d), z)) << rest;
        pruefe_zeilen(z, 64, 20, false, "bytes after the rows, " + std::to_string(rest));
    }
}

TEST_F(GrafikdateiTest, BeschaedigteDateiWirdWieEineFehlendeAbgewiesen) {
    struct Fall {
        const char* name;
        std::function<void(BMP_FORM&)> aendere;
    };
    const Fall faelle[] = {
        {"4 bits per pixel", [](BMP_FORM& f) { f.bitzahl = 4; }},
        {"24 bits per pixel", [](BMP_FORM& f) { f.bitzahl = 24; }},
        {"run-length encoded", [](BMP_FORM& f) { f.kompression = 1; }},
        {"bit fields", [](BMP_FORM& f) { f.kompression = 3; }},
        {"width 0", [](BMP_FORM& f) { f.breite_angabe = 0; }},
        {"negative width", [](BMP_FORM& f) { f.breite_angabe = 0xFFFFFFF0u; }},
        {"height 0", [](BMP_FORM& f) { f.hoehe_angabe = 0; }},
        {"width 100000", [](BMP_FORM& f) { f.breite_angabe = 100000; }},
        {"height -100000", [](BMP_FORM& f) { f.hoehe_angabe = static_cast<uint32_t>(-100000); }},
        {"core header 60000 high",
         [](BMP_FORM& f) {
             f.kernkopf = true;
             f.hoehe_angabe = 60000;
         }},
        {"300 colours",
         [](BMP_FORM& f) {
             f.farben_angabe = 300;
             f.farben_geschrieben = 256;
         }},
        {"unknown header size", [](BMP_FORM& f) { f.kopfgroesse = 64; }},
        {"bits inside the header", [](BMP_FORM& f) { f.bits_versatz = 20; }},
        {"bits beyond the end",
         [](BMP_FORM& f) {
             f.bits_versatz = 5000;
             f.abschneiden = 5000;
         }},
        {"last pixel byte missing", [](BMP_FORM& f) { f.abschneiden = 1; }},
        {"colour table cut", [](BMP_FORM& f) { f.abschneiden = 8 * 4 + 100; }},
        {"header cut", [](BMP_FORM& f) { f.abschneiden = 8 * 4 + 1024 + 20; }},
        {"only the file header", [](BMP_FORM& f) { f.abschneiden = 8 * 4 + 1024 + 40; }},
    };
    for (const Fall& f : faelle) {
        BMP_FORM form;
        f.aendere(form);
        const std::string pfad = schreibe("bad.rwm", baue_bmp(8, 4, form));
        EXPECT_EQ(lade_dib(pfad), nullptr) << f.name;
        BILD_ZEILEN z;
        EXPECT_FALSE(lies_bildzeilen(pfad, z)) << f.name;

        // Each holder shows the missing-file box and stays empty.
        WING_BILD w;
        PUFFER_BILD p;
        PIXEL_BLOCK b;
        testing::internal::CaptureStdout();
        w.lade(pfad);
        p.lade(pfad);
        b.lade(pfad);
        const std::string ausgabe = testing::internal::GetCapturedStdout();
        EXPECT_EQ(ausgabe, box_zeile(pfad) + box_zeile(pfad) + box_zeile(pfad)) << f.name;
        EXPECT_FALSE(w.geladen()) << f.name;
        EXPECT_EQ(w.dib, nullptr) << f.name;
        EXPECT_FALSE(p.geladen()) << f.name;
        EXPECT_FALSE(b.geladen()) << f.name;
    }
    // An empty file and a missing one are refused alike.
    EXPECT_EQ(lade_dib(schreibe("leer.rwm", {})), nullptr);
    EXPECT_EQ(lade_dib((ordner_ / "gibt_es_nicht.rwm").string()), nullptr);
    BILD_ZEILEN z;
    EXPECT_FALSE(lies_bildzeilen(schreibe("leer.rwm", {}), z));
    EXPECT_FALSE(lies_bildzeilen((ordner_ / "gibt_es_nicht.rwm").string(), z));
}

// A backend that runs a step of the test whenever the box is shown.
class BOX_BACKEND : public HEADLESS_BACKEND {
public:
    std::function<int()> bei_box;
    std::vector<int> zeiger_bei_box;
    std::vector<std::string> texte;
    int nachrichtenbox(const std::string& text, const std::string& titel, UINT stil) override {
        texte.push_back(text);
        zeiger_bei_box.push_back(mauszeiger());
        EXPECT_EQ(stil, MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL);
        HEADLESS_BACKEND::nachrichtenbox(text, titel, stil);
        return bei_box ? bei_box() : IDCANCEL;
    }
};

class LadeRahmenTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        setze_backend(&box_, 640, 480);
    }
    BOX_BACKEND box_;
};

TEST_F(LadeRahmenTest, WiederholenLaedtDasBildSobaldEsDaIst) {
    const std::string pfad = (ordner_ / "spaeter.rwm").string();
    int boxen = 0;
    box_.bei_box = [&] {
        // the player puts the CD in on the second box and presses Retry
        if (++boxen == 2) schreibe("spaeter.rwm", baue_bmp(4, 4));
        return IDRETRY;
    };
    testing::internal::CaptureStdout();
    WING_BILD w;
    w.lade(pfad);
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(boxen, 2);
    EXPECT_EQ(ausgabe, box_zeile(pfad) + box_zeile(pfad));
    ASSERT_TRUE(w.geladen());
    EXPECT_NE(w.dib, nullptr);
    EXPECT_EQ(w.pixel[3 * w.breite + 2], test_pixel(2, 3));
    w.gib_frei();
}

// A main window that notes the abort message.
class HAUPT_TEST : public CWnd {
public:
    int abbrueche = 0;
    LRESULT OnUserMessage(UINT n, WPARAM, LPARAM) override {
        if (WM_USER + n == WM_PROGRAMM_ABBRECHEN) ++abbrueche;
        return 0;
    }
};
class TEST_ANWENDUNG : public CWinApp {};

TEST_F(LadeRahmenTest, AbbrechenBittetDasHauptfensterUmDasEnde) {
    TEST_ANWENDUNG app;
    HAUPT_TEST haupt;
    ASSERT_TRUE(haupt.CreateEx(0, nullptr, "haupt", WS_POPUP, 0, 0, 640, 480, nullptr));
    app.m_pMainWnd = &haupt;
    const std::string pfad = (ordner_ / "fehlt.rwm").string();
    testing::internal::CaptureStdout();
    PIXEL_BLOCK b;
    b.lade(pfad);
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ausgabe, box_zeile(pfad));
    EXPECT_EQ(haupt.abbrueche, 1);
    EXPECT_FALSE(b.geladen());
    app.m_pMainWnd = nullptr;
    haupt.DestroyWindow();
}

// The box names the picture by its real path, without the game's
// backslashes and steps back, in lines that fit the smallest screen however
// long the path the game asked for.
TEST_F(LadeRahmenTest, DieBoxZeigtDenPfadKlarUndSchmal) {
    const LANGER_ORDNER ordner = lege_langen_ordner_an(ordner_);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    PIXEL_BLOCK b;
    b.lade(ordner.spiel_pfad + "\\fehlt.rwm");
    testing::internal::GetCapturedStdout();
    const std::string fehler = testing::internal::GetCapturedStderr();
    ASSERT_EQ(box_.texte.size(), 1u);
    EXPECT_TRUE(
        box_schmal_mit_pfad(box_.texte[0], fehlende_datei_box("Grafikdatei", (ordner.echt / "fehlt.rwm").string())));
    EXPECT_EQ(fehler, "montanor: data file missing or damaged: " + (ordner.echt / "fehlt.rwm").string() + "\n");
}

TEST_F(LadeRahmenTest, KarteZeigtWaehrendDesLadensDieSanduhrUndDanachDenPfeil) {
    const std::string gut = schreibe("gut.rwm", baue_bmp(4, 4));
    const std::string pfad = (ordner_ / "fehlt.rwm").string();

    // Without a map view the cursor is left alone.
    testing::internal::CaptureStdout();
    PIXEL_BLOCK b;
    b.lade(pfad);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(box_.zeiger_bei_box.size(), 1u);
    EXPECT_EQ(box_.zeiger_bei_box[0], 0);
    EXPECT_EQ(box_.mauszeiger(), 0);

    SPIEL_FELD feld;
    spiel_feld = &feld;
    testing::internal::CaptureStdout();
    b.lade(pfad);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(box_.zeiger_bei_box.size(), 2u);
    EXPECT_EQ(box_.zeiger_bei_box[1], IDC_WAIT) << "the wait cursor shows while the box asks";
    EXPECT_EQ(box_.mauszeiger(), IDC_ARROW);
    EXPECT_EQ(feld.mauszeiger, LoadCursor(nullptr, IDC_ARROW));

    // Also after a load that worked, whatever the view showed before.
    feld.mauszeiger = LoadCursor(nullptr, IDC_WAIT);
    SetCursor(feld.mauszeiger);
    b.lade(gut);
    EXPECT_TRUE(b.geladen());
    EXPECT_EQ(box_.mauszeiger(), IDC_ARROW);
    EXPECT_EQ(feld.mauszeiger, LoadCursor(nullptr, IDC_ARROW));

    // A frame around a row of loads shows nothing before its first read and
    // keeps the hourglass from there to the last; the arrow comes when it
    // ends.
    {
        const LADE_RAHMEN reihe("");
        EXPECT_EQ(box_.mauszeiger(), IDC_ARROW);
        b.lade(gut);
        EXPECT_EQ(box_.mauszeiger(), IDC_WAIT);
        b.lade(gut);
        EXPECT_EQ(box_.mauszeiger(), IDC_WAIT);
    }
    EXPECT_EQ(box_.mauszeiger(), IDC_ARROW);
    b.gib_frei();
    spiel_feld = nullptr;
}

TEST_F(GrafikdateiTest, NameInAndererSchreibweiseWirdGefunden) {
    // The file is read by its name as written, and where no such file is
    // there, by the name that differs only in case.
    schreibe("Gross.RWM", baue_bmp(5, 2));
    const std::unique_ptr<DIB_BILD> b = lade_dib((ordner_ / "gross.rwm").string());
    ASSERT_NE(b, nullptr);
    pruefe_testbild(*b, 5, 2, "other case");
}

TEST_F(GrafikdateiTest, PalettenhilfenBehaltenPixelUndFarben) {
    std::unique_ptr<DIB_BILD> b = lade_dib(schreibe("p.rwm", baue_bmp(4, 2)));
    ASSERT_NE(b, nullptr);
    HPALETTE p = erzeuge_identitaetspalette(b->farben, 256);
    ASSERT_NE(p, nullptr);
    PALETTEENTRY e[256];
    ASSERT_EQ(GetPaletteEntries(p, 0, 256, e), 256u);
    // Our screen keeps no static colours: the picture's colours between
    // black at 0 and white at 255.
    EXPECT_EQ(e[0].peRed + e[0].peGreen + e[0].peBlue, 0);
    EXPECT_EQ(e[255].peRed & e[255].peGreen & e[255].peBlue, 255);
    for (int i = 1; i < 255; ++i) {
        EXPECT_EQ(e[i].peRed, test_rot(i));
        EXPECT_EQ(e[i].peGreen, test_gruen(i));
        EXPECT_EQ(e[i].peBlue, test_blau(i));
    }

    // Mapping to a palette of the picture's own colours keeps every pixel
    // (apart from 0 and 255, whose colours the palette forces).
    const std::vector<uint8_t> vorher(b->bits.begin(), b->bits.end());
    passe_dib_an_palette(*b, p);
    for (size_t i = 0; i < vorher.size(); ++i)
        if (vorher[i] != 0 && vorher[i] != 255) {
            EXPECT_EQ(b->bits[i], vorher[i]) << i;
        }
    EXPECT_EQ(b->farben[200].rgbRed, test_rot(200));

    // Mode 1 numbers the colour table as 16-bit indices.
    setze_dib_palettenindizes(*b, p, 1);
    const auto* t = reinterpret_cast<const uint8_t*>(b->farben);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(t[2 * i], i & 0xFF);
        EXPECT_EQ(t[2 * i + 1], i >> 8);
    }
    DeleteObject(p);
}

}  // namespace
