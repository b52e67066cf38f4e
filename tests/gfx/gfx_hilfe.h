// What the picture tests share: picture files written byte by byte in every
// variant the reader meets (with and without file header, core header,
// either row order, damaged), a headless backend and a fresh folder per
// test, and small pixel grids written as text.
#pragma once
#include "platform/format/datei_schreiber.h"
#include "gfx/pixel_block.h"
#include "gfx/puffer_bild.h"
#include "gfx/wing_bild.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"

#include "gemeinsam/spiel_umgebung.h"

#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// How a test picture is stored.
struct BMP_FORM {
    bool dateikopf = true;     // the 14-byte "BM" header
    bool kernkopf = false;     // 12-byte core header with 3-byte colours
    bool von_oben = false;     // rows top-down (negative height)
    uint32_t kopfgroesse = 0;  // 0: 40 (or 12 for the core header)
    uint16_t bitzahl = 8;
    uint32_t kompression = 0;
    uint32_t farben_angabe = 256;                   // biClrUsed as written
    int32_t farben_geschrieben = -1;                // entries written; -1: as biClrUsed says (256 for 0)
    uint32_t size_image = 0;                        // biSizeImage as written
    int64_t bits_versatz = -1;                      // bfOffBits; -1: right behind the table
    int64_t breite_angabe = -1, hoehe_angabe = -1;  // header values; -1: the picture's
    size_t abschneiden = 0;                         // bytes cut from the end of the file
};

// Colour i of the test palette: distinct for every index.
inline uint8_t test_rot(int i) { return static_cast<uint8_t>(i); }
inline uint8_t test_gruen(int i) { return static_cast<uint8_t>(255 - i); }
inline uint8_t test_blau(int i) { return static_cast<uint8_t>((i * 7) & 0xFF); }

// Pixel (x, y), y from the top, of the test picture.
inline uint8_t test_pixel(int x, int y) { return static_cast<uint8_t>(1 + x + 16 * y); }

// The bytes of a picture file of w x h test pixels.
inline std::vector<uint8_t> baue_bmp(int w, int h, const BMP_FORM& f = {}) {
    const uint32_t zeile = (static_cast<uint32_t>(w) + 3u) & ~3u;
    const uint32_t kopf = f.kopfgroesse != 0 ? f.kopfgroesse : (f.kernkopf ? 12u : 40u);
    const int eintrag = f.kernkopf ? 3 : 4;
    const int tabelle = f.farben_geschrieben >= 0 ? f.farben_geschrieben
                                                  : (f.farben_angabe == 0 ? 256 : static_cast<int>(f.farben_angabe));
    const uint32_t vor_bits = (f.dateikopf ? 14u : 0u) + kopf + static_cast<uint32_t>(tabelle * eintrag);
    const int64_t bw = f.breite_angabe >= 0 ? f.breite_angabe : w;
    const int64_t bh = f.hoehe_angabe >= 0 ? f.hoehe_angabe : (f.von_oben ? -h : h);
    std::vector<uint8_t> d;
    DATEI_SCHREIBER s(d);
    if (f.dateikopf) {
        d.push_back('B');
        d.push_back('M');
        s.schreibe_u32(vor_bits + zeile * static_cast<uint32_t>(h));
        s.schreibe_u32(0);
        s.schreibe_u32(f.bits_versatz >= 0 ? static_cast<uint32_t>(f.bits_versatz) : vor_bits);
    }
    s.schreibe_u32(kopf);
    if (f.kernkopf) {
        s.schreibe_u16(static_cast<uint16_t>(bw));
        s.schreibe_u16(static_cast<uint16_t>(bh));
        s.schreibe_u16(1);
        s.schreibe_u16(f.bitzahl);
    } else {
        s.schreibe_u32(static_cast<uint32_t>(bw));
        s.schreibe_u32(static_cast<uint32_t>(bh));
        s.schreibe_u16(1);
        s.schreibe_u16(f.bitzahl);
        s.schreibe_u32(f.kompression);
        s.schreibe_u32(f.size_image);
        s.schreibe_u32(0);
        s.schreibe_u32(0);
        s.schreibe_u32(f.farben_angabe);
        s.schreibe_u32(0);
        for (uint32_t i = 40; i < kopf; ++i) d.push_back(0);
    }
    for (int i = 0; i < tabelle; ++i) {
        d.push_back(test_blau(i));
        d.push_back(test_gruen(i));
        d.push_back(test_rot(i));
        if (!f.kernkopf) d.push_back(0);
    }
    if (f.dateikopf && f.bits_versatz >= 0)
        while (d.size() < static_cast<size_t>(f.bits_versatz)) d.push_back(0xEE);
    for (int r = 0; r < h; ++r) {
        const int y = f.von_oben ? r : h - 1 - r;
        for (uint32_t x = 0; x < zeile; ++x)
            d.push_back(static_cast<int>(x) < w ? test_pixel(static_cast<int>(x), y) : 0xAA);
    }
    d.resize(d.size() - std::min(f.abschneiden, d.size()));
    return d;
}

// A fresh folder and the headless backend for each test.
class GfxTest : public ::testing::Test {
protected:
    void SetUp() override { umgebung_.oeffne_plattform(640, 480, &backend_, true); }
    void TearDown() override { umgebung_.schliesse(); }
    std::string schreibe(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path p = ordner_ / name;
        std::ofstream f(p, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }

    HEADLESS_BACKEND backend_;
    SPIEL_UMGEBUNG umgebung_;
    TEMP_ORDNER ordner_{"gfx"};
};

// Grids as text: '.' is 0, '1'..'9' are 1..9, 'a'..'z' are 10..35.
inline uint8_t gitterwert(char c) {
    if (c >= '1' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(10 + c - 'a');
    return 0;
}
inline char gitterzeichen(uint8_t v) {
    if (v == 0) return '.';
    if (v <= 9) return static_cast<char>('0' + v);
    if (v <= 35) return static_cast<char>('a' + v - 10);
    return '#';
}

// A PIXEL_BLOCK over pixels the test owns (released with setze_zurueck).
struct TEST_BLOCK {
    std::vector<uint8_t> daten;
    PIXEL_BLOCK block;
    explicit TEST_BLOCK(const std::vector<std::string>& zeilen) {
        const int w = static_cast<int>(zeilen.at(0).size());
        for (const std::string& z : zeilen)
            for (char c : z) daten.push_back(gitterwert(c));
        block.breite = w;
        block.neg_hoehe = -static_cast<int32_t>(zeilen.size());
        block.pixel = daten.data();
    }
    ~TEST_BLOCK() { block.setze_zurueck(); }
};

// The rectangle (x, y, w, h) of a holder as grid text, one row per line.
template <class HALTER>
std::string als_gitter(const HALTER& b, int x, int y, int w, int h) {
    std::string s;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) s += gitterzeichen(b.pixel[j * b.breite + i]);
        s += '\n';
    }
    return s;
}
inline std::string gitter(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen) s += z + '\n';
    return s;
}
