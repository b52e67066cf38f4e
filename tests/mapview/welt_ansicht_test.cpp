// A generated world seen through the map view in every rotation: the
// picture is filled with landscape, shows land, and turning
// the view changes it. With MONTANOR_BILDER=DIR the four shots are written
// there as BMP, for looking at them.
#include "kartenansicht_fixture.h"

#include "landscape/landschaft.h"
#include "platform/zufall.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

void schreibe_bmp(const std::string& pfad, const PUFFER_BILD& p, const RGBQUAD* farben) {
    const int32_t b = p.breite, h = p.hoehe(), zeile = (b + 3) & ~3;
    std::ofstream f(pfad, std::ios::binary);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { f.put(static_cast<char>(v & 0xFF)); f.put(static_cast<char>(v >> 8)); };
    f.put('B'); f.put('M');
    u32(14 + 40 + 1024 + static_cast<uint32_t>(zeile * h)); u16(0); u16(0); u32(14 + 40 + 1024);
    u32(40); u32(static_cast<uint32_t>(b)); u32(static_cast<uint32_t>(h)); u16(1); u16(8); u32(0);
    u32(static_cast<uint32_t>(zeile * h)); u32(0); u32(0); u32(256); u32(0);
    for (int i = 0; i < 256; ++i) { f.put(static_cast<char>(farben[i].rgbBlue)); f.put(static_cast<char>(farben[i].rgbGreen)); f.put(static_cast<char>(farben[i].rgbRed)); f.put(0); }
    for (int32_t y = h - 1; y >= 0; --y) f.write(reinterpret_cast<const char*>(p.pixel + y * zeile), zeile);
}

class WeltAnsicht : public KartenansichtFixture {};

TEST_F(WeltAnsicht, GenerierteWeltInJederDrehung) {
    SPIEL_FELD& v = oeffne_ansicht(1024, 768, false);
    spiel_srand(4711);
    for (int32_t& p : spiel_daten->welt_param) p = 2;
    landschaft->erzeuge_welt();
    const char* ordner = std::getenv("MONTANOR_BILDER");
    std::vector<uint8_t> vorher;
    for (int32_t r = 0; r < 4; ++r) {
        spiel_daten->rotation = r;
        v.setze_scrollbereiche();
        v.setze_ursprung_auf(128, 128);
        alles_neu();
        v.aktualisiere_ansicht();
        const PUFFER_BILD& bild = spiel_daten->bild_puffer;
        ASSERT_TRUE(bild.geladen());
        const int32_t zeile = (bild.breite + 3) & ~3;
        int64_t leer = 0;
        int32_t land = 0;
        const RGBQUAD* farben = spiel_daten->kacheln.farben;
        for (int32_t y = 0; y < bild.hoehe(); ++y)
            for (int32_t x = 0; x < bild.breite; ++x) {
                const uint8_t i = bild.pixel[y * zeile + x];
                if (i == 0) { ++leer; continue; }
                const RGBQUAD& c = farben[i];
                if (c.rgbGreen > c.rgbBlue + 20 && c.rgbGreen > c.rgbRed) ++land;
            }
        const int64_t alle = static_cast<int64_t>(bild.breite) * bild.hoehe();
        EXPECT_LT(leer, alle / 20) << "rotation " << r << ": the middle of the map fills the view";
        EXPECT_GT(land, alle / 10) << "rotation " << r;
        std::vector<uint8_t> jetzt(bild.pixel, bild.pixel + static_cast<size_t>(zeile) * bild.hoehe());
        if (r > 0) {
            EXPECT_NE(jetzt, vorher) << "rotation " << r << " looks like the one before";
        }
        vorher = std::move(jetzt);
        if (ordner != nullptr) schreibe_bmp(std::string(ordner) + "/welt_r" + std::to_string(r) + ".bmp", bild, farben);
    }
}

}  // namespace
