// Golden pictures of the fixture map through the terrain and object layers
// with labels, in the four rotations at zoom 1, 2 and 4. MONTANOR_GOLDEN_NEU=1
// writes them anew (look at them before keeping them).
#include "golden_bild.h"
#include "schichten_fixture.h"

#include "gemeinsam/temp_ordner.h"
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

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
            const std::string name = GOLDEN_ORDNER + "/fixture_r" + std::to_string(rotation) + "_z" +
                                     std::to_string(zoom) + ".bmp";
            if (schreiben) {
                schreibe_bmp(name, bild, d().kacheln.farben);
                continue;
            }
            EXPECT_EQ(vergleiche_mit_golden(name, bild, d().kacheln.farben, ABWEICHUNG_ORDNER), 0u)
                << name << " (actual and difference pictures in " << ABWEICHUNG_ORDNER.string() << ")";
        }
        for (std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege) g.reset();
        stadt_verwaltung->loesche_alle();
    }
}

TEST(GoldenVergleich, AbweichungHinterlaesstIstUndDifferenzbild) {
    const TEMP_ORDNER ordner("golden");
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
