// Golden pictures of the fixture map through the terrain and object layers
// with labels, in the four rotations at zoom 1, 2 and 4. MONTANOR_GOLDEN_NEU=1
// writes them anew (look at them before keeping them).
#include "schichten_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

const std::string GOLDEN_ORDNER = (std::filesystem::path(MONTANOR_TESTDATEN).parent_path() / "golden").string();

void schreibe_u16(std::ofstream& o, uint32_t v) {
    o.put(static_cast<char>(v & 0xFF));
    o.put(static_cast<char>((v >> 8) & 0xFF));
}
void schreibe_u32(std::ofstream& o, uint32_t v) {
    schreibe_u16(o, v & 0xFFFF);
    schreibe_u16(o, v >> 16);
}

int32_t zeilen_laenge(int32_t breite) { return (breite + 3) & ~3; }

// An 8-bit BMP with the game's colours, rows bottom-up.
void schreibe_bmp(const std::string& pfad, const AUSSCHNITT_BILD& a, const RGBQUAD* farben) {
    std::ofstream o(pfad, std::ios::binary);
    const uint32_t zeile = static_cast<uint32_t>(zeilen_laenge(a.breite));
    const uint32_t daten = 14 + 40 + 1024;
    schreibe_u16(o, 0x4D42);
    schreibe_u32(o, daten + zeile * static_cast<uint32_t>(a.hoehe));
    schreibe_u32(o, 0);
    schreibe_u32(o, daten);
    schreibe_u32(o, 40);
    schreibe_u32(o, static_cast<uint32_t>(a.breite));
    schreibe_u32(o, static_cast<uint32_t>(a.hoehe));
    schreibe_u16(o, 1);
    schreibe_u16(o, 8);
    for (int i = 0; i < 6; ++i) schreibe_u32(o, i == 4 ? 256 : 0);
    for (int i = 0; i < 256; ++i) {
        o.put(static_cast<char>(farben[i].rgbBlue));
        o.put(static_cast<char>(farben[i].rgbGreen));
        o.put(static_cast<char>(farben[i].rgbRed));
        o.put(0);
    }
    for (int32_t y = a.hoehe - 1; y >= 0; --y) {
        o.write(reinterpret_cast<const char*>(&a.pixel[static_cast<size_t>(y * a.breite)]), a.breite);
        for (uint32_t p = static_cast<uint32_t>(a.breite); p < zeile; ++p) o.put(0);
    }
}

// The pixel indices of a BMP this test wrote; an empty picture when there is none.
AUSSCHNITT_BILD lies_bmp(const std::string& pfad) {
    AUSSCHNITT_BILD a;
    std::ifstream i(pfad, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(i)), std::istreambuf_iterator<char>());
    const auto u32 = [&](size_t s) {
        return static_cast<uint32_t>(b[s] | (b[s + 1] << 8) | (b[s + 2] << 16) | (b[s + 3] << 24));
    };
    if (b.size() < 54 + 1024) return a;
    const uint32_t start = u32(10);
    const int32_t w = static_cast<int32_t>(u32(18));
    const int32_t h = static_cast<int32_t>(u32(22));
    const size_t zeile = static_cast<size_t>(zeilen_laenge(w));
    if (w <= 0 || h <= 0 || start + zeile * static_cast<size_t>(h) > b.size()) return a;
    a.breite = w;
    a.hoehe = h;
    a.pixel.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            a.pixel[static_cast<size_t>(y * w + x)] = b[start + zeile * static_cast<size_t>(h - 1 - y) + static_cast<size_t>(x)];
    return a;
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
            const AUSSCHNITT_BILD golden = lies_bmp(name);
            ASSERT_EQ(golden.breite, bild.breite) << name;
            ASSERT_EQ(golden.hoehe, bild.hoehe) << name;
            size_t abweichend = 0;
            for (size_t p = 0; p < bild.pixel.size(); ++p) abweichend += golden.pixel[p] != bild.pixel[p];
            EXPECT_EQ(abweichend, 0u) << name;
        }
        for (GEBAEUDE*& g : gebaeude_tabelle->eintraege) {
            delete g;
            g = nullptr;
        }
        stadt_verwaltung->loesche_alle();
    }
}

}  // namespace
