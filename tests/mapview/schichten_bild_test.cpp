// Golden pictures of the fixture map through the terrain and object layers
// with labels, in the four rotations at zoom 1, 2 and 4. MONTANOR_GOLDEN_NEU=1
// writes them anew (look at them before keeping them).
#include "schichten_fixture.h"

#include "platform/format/bmp_datei.h"
#include "platform/format/sichere_datei.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const std::string GOLDEN_ORDNER = (std::filesystem::path(MONTANOR_TESTDATEN).parent_path() / "golden").string();

// Beside the build, where a failed comparison leaves its pictures.
const std::filesystem::path ABWEICHUNG_ORDNER = std::filesystem::path(MONTANOR_DATEN).parent_path() / "golden_abweichung";

// An 8-bit BMP with the game's colours, through the one bitmap writer.
bool schreibe_bmp(const std::filesystem::path& pfad, const AUSSCHNITT_BILD& a, const RGBQUAD* farben) {
    std::array<BMP_FARBE, 256> f;
    for (size_t i = 0; i < f.size(); ++i) f[i] = BMP_FARBE{farben[i].rgbBlue, farben[i].rgbGreen, farben[i].rgbRed};
    return schreibe_datei_sicher(pfad, bmp_bytes(a.breite, a.hoehe, a.pixel.data(), static_cast<size_t>(a.breite), f));
}

// The pixel indices of a BMP; an empty picture when there is none.
AUSSCHNITT_BILD lies_bmp_datei(const std::filesystem::path& pfad) {
    AUSSCHNITT_BILD a;
    std::vector<uint8_t> bytes;
    if (!lies_datei_ganz(pfad, bytes)) return a;
    DATEI_LESER leser(bytes.data(), bytes.size());
    BMP_BILD bmp;
    if (!lies_bmp(leser, bmp)) return a;
    a.breite = bmp.kopf.breite;
    a.hoehe = bmp.kopf.hoehe;
    a.pixel = std::move(bmp.pixel);
    return a;
}

// Compares a picture with its golden one and answers the count of pixels
// that differ. On any difference the actual picture and a difference
// picture (white where they differ, black elsewhere) are written to
// `ablage` as NAME_ist.bmp and NAME_differenz.bmp, to be looked at.
size_t vergleiche_mit_golden(const std::filesystem::path& golden_pfad, const AUSSCHNITT_BILD& bild,
                             const RGBQUAD* farben, const std::filesystem::path& ablage) {
    const AUSSCHNITT_BILD golden = lies_bmp_datei(golden_pfad);
    size_t abweichend = 0;
    AUSSCHNITT_BILD differenz = bild;
    const bool gleich_gross = golden.breite == bild.breite && golden.hoehe == bild.hoehe;
    for (size_t p = 0; p < bild.pixel.size(); ++p) {
        const bool anders = !gleich_gross || golden.pixel[p] != bild.pixel[p];
        abweichend += anders;
        differenz.pixel[p] = anders ? 255 : 0;
    }
    if (abweichend > 0) {
        std::error_code ignoriert;
        std::filesystem::create_directories(ablage, ignoriert);
        const std::string stamm = golden_pfad.stem().string();
        schreibe_bmp(ablage / (stamm + "_ist.bmp"), bild, farben);
        schreibe_bmp(ablage / (stamm + "_differenz.bmp"), differenz, farben);
    }
    return abweichend;
}

class SchichtenBild : public SchichtenFixture {};

TEST_F(SchichtenBild, FixtureJeDrehungUndZoomWieGolden) {
    const char* neu = std::getenv("MONTANOR_GOLDEN_NEU");
    const bool schreiben = neu != nullptr && std::string(neu) == "1";
    for (int32_t rotation = 0; rotation < 4; ++rotation) {
        d().rotation = rotation;
        // The building pictures are drawn per rotation.
        stamm_daten->lade_kartengrafik();
        baue_fixture();
        for (int32_t zoom : {1, 2, 4}) {
            zeichne(zoom);
            const AUSSCHNITT_BILD bild = schneide_fixture();
            ASSERT_GT(bild.breite, 0);
            const std::string name =
                GOLDEN_ORDNER + "/fixture_r" + std::to_string(rotation) + "_z" + std::to_string(zoom) + ".bmp";
            if (schreiben) {
                schreibe_bmp(name, bild, d().kacheln.farben);
                continue;
            }
            EXPECT_EQ(vergleiche_mit_golden(name, bild, d().kacheln.farben, ABWEICHUNG_ORDNER), 0u)
                << name << " (actual and difference pictures in " << ABWEICHUNG_ORDNER.string() << ")";
        }
        for (GEBAEUDE*& g : gebaeude_tabelle->eintraege) {
            delete g;
            g = nullptr;
        }
        stadt_verwaltung->loesche_alle();
    }
}

TEST(GoldenVergleich, AbweichungHinterlaesstIstUndDifferenzbild) {
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("montanor_golden_" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    RGBQUAD farben[256]{};
    AUSSCHNITT_BILD golden{3, 2, {1, 2, 3, 4, 5, 6}};
    ASSERT_TRUE(schreibe_bmp(ordner / "probe.bmp", golden, farben));

    // The same picture leaves nothing behind.
    EXPECT_EQ(vergleiche_mit_golden(ordner / "probe.bmp", golden, farben, ordner / "ab"), 0u);
    EXPECT_FALSE(std::filesystem::exists(ordner / "ab"));

    AUSSCHNITT_BILD ist = golden;
    ist.pixel[1] = 9;
    ist.pixel[5] = 9;
    EXPECT_EQ(vergleiche_mit_golden(ordner / "probe.bmp", ist, farben, ordner / "ab"), 2u);
    const AUSSCHNITT_BILD geschrieben = lies_bmp_datei(ordner / "ab" / "probe_ist.bmp");
    EXPECT_EQ(geschrieben.pixel, ist.pixel);
    const AUSSCHNITT_BILD differenz = lies_bmp_datei(ordner / "ab" / "probe_differenz.bmp");
    EXPECT_EQ(differenz.pixel, (std::vector<uint8_t>{0, 255, 0, 0, 0, 255}));

    // A golden picture of another size differs everywhere.
    AUSSCHNITT_BILD breiter{4, 2, std::vector<uint8_t>(8, 1)};
    EXPECT_EQ(vergleiche_mit_golden(ordner / "probe.bmp", breiter, farben, ordner / "ab2"), 8u);
    std::filesystem::remove_all(ordner);
}

}  // namespace
