// Golden pictures of the map view tests: 8-bit BMPs with the game's colours
// in tests/mapview/golden, written anew with MONTANOR_GOLDEN_NEU=1 (look at
// them before keeping them).
#pragma once
#include "schichten_fixture.h"

#include <fstream>
#include <string>
#include <vector>

inline const std::string GOLDEN_ORDNER =
    (std::filesystem::path(MONTANOR_TESTDATEN).parent_path() / "golden").string();

inline void schreibe_u16(std::ofstream& o, uint32_t v) {
    o.put(static_cast<char>(v & 0xFF));
    o.put(static_cast<char>((v >> 8) & 0xFF));
}
inline void schreibe_u32(std::ofstream& o, uint32_t v) {
    schreibe_u16(o, v & 0xFFFF);
    schreibe_u16(o, v >> 16);
}

inline int32_t zeilen_laenge(int32_t breite) { return (breite + 3) & ~3; }

// An 8-bit BMP with the game's colours, rows bottom-up.
inline void schreibe_bmp(const std::string& pfad, const AUSSCHNITT_BILD& a, const RGBQUAD* farben) {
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
inline AUSSCHNITT_BILD lies_bmp(const std::string& pfad) {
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

