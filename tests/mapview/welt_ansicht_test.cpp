// A generated world seen through the map view in every rotation: the
// picture is filled with landscape, shows land, and turning
// the view changes it. With MONTANOR_BILDER=DIR the four shots are written
// there as BMP, for looking at them.
#include "kartenansicht_fixture.h"

#include "bau/weltgenerator.h"
#include "landscape/landschaft.h"
#include "platform/zufall.h"

#include "platform/format/bmp_datei.h"
#include "platform/format/sichere_datei.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Reads all 256 entries of farben, so a shorter palette must not be passed; each entry is handed
// on in the order blue, green, red.
void schreibe_bmp(const std::string& pfad, const PUFFER_BILD& p, const RGBQUAD* farben) {
    std::array<BMP_FARBE, 256> f;
    for (size_t i = 0; i < f.size(); ++i) f[i] = BMP_FARBE{farben[i].rgbBlue, farben[i].rgbGreen, farben[i].rgbRed};
    // Rows in the pixel buffer are padded to a multiple of four bytes: a width of 1021 gives a
    // stride of 1024.
    const size_t zeile = static_cast<size_t>((p.breite + 3) & ~3);
    schreibe_datei_sicher(pfad, bmp_bytes(p.breite, p.hoehe(), p.pixel, zeile, f));
}

class WeltAnsicht : public KartenansichtFixture {};

TEST_F(WeltAnsicht, GenerierteWeltInJederDrehung) {
    SPIEL_FELD& v = oeffne_ansicht(1024, 768, false);
    // Seeding comes before the world is generated, so that its random draws repeat from run to
    // run.
    spiel_srand(4711);
    for (int32_t& p : spiel_daten->welt_param) p = 2;
    erzeuge_welt();
    const char* ordner = std::getenv("MONTANOR_BILDER");
    std::vector<uint8_t> vorher;
    for (int32_t r = 0; r < 4; ++r) {
        spiel_daten->rotation = r;
        v.setze_scrollbereiche();
        v.setze_ursprung_auf(128, 128);
        alles_neu();
        v.aktualisiere_ansicht();
        const PUFFER_BILD& bild = spiel_daten->bild_puffer;
        // Stops the test here if no picture is loaded, before its pixels are read below.
        ASSERT_TRUE(bild.geladen());
        const int32_t zeile = (bild.breite + 3) & ~3;
        int64_t leer = 0;
        int32_t land = 0;
        const RGBQUAD* farben = spiel_daten->kacheln.farben;
        for (int32_t y = 0; y < bild.hoehe(); ++y)
            for (int32_t x = 0; x < bild.breite; ++x) {
                const uint8_t i = bild.pixel[y * zeile + x];
                // Index 0 counts as a pixel nothing was drawn on and is left out of the colour
                // test.
                if (i == 0) {
                    ++leer;
                    continue;
                }
                const RGBQUAD& c = farben[i];
                // Land is judged by palette colour: red 90, green 110, blue 80 counts, while blue
                // 90 would not, as green must lead blue by more than 20.
                if (c.rgbGreen > c.rgbBlue + 20 && c.rgbGreen > c.rgbRed) ++land;
            }
        const int64_t alle = static_cast<int64_t>(bild.breite) * bild.hoehe();
        // With 700,000 pixels, fewer than 35,000 may be empty and more than 70,000 must be green.
        EXPECT_LT(leer, alle / 20) << "rotation " << r << ": the middle of the map fills the view";
        EXPECT_GT(land, alle / 10) << "rotation " << r;
        // A copy is needed because bild refers to the shared buffer, which the next rotation draws
        // into again.
        std::vector<uint8_t> jetzt(bild.pixel, bild.pixel + static_cast<size_t>(zeile) * bild.hoehe());
        if (r > 0) {
            EXPECT_NE(jetzt, vorher) << "rotation " << r << " looks like the one before";
        }
        vorher = std::move(jetzt);
        if (ordner != nullptr) schreibe_bmp(std::string(ordner) + "/welt_r" + std::to_string(r) + ".bmp", bild, farben);
    }
}

}  // namespace
