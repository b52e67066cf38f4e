// The 8-bit Windows bitmap that carries every picture of the game (.rwm)
// and every screen shot: one reader for the game, the data builder and the
// tests, one writer.
#pragma once
#include "platform/format/datei_leser.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct BMP_FARBE {
    uint8_t blau = 0, gruen = 0, rot = 0;
};

// What the headers and the colour table say.
struct BMP_KOPF {
    int32_t breite = 0;
    int32_t hoehe = 0;                    // always positive
    bool von_oben = false;                // rows stored top-down (a negative height in the file)
    uint32_t farbzahl = 0;                // entries the file's colour table holds, 1..256
    std::array<BMP_FARBE, 256> farben{};  // entries past farbzahl stay black
    // Bytes of one stored row: the width rounded up to a multiple of 4.
    uint32_t zeilenlaenge() const { return (static_cast<uint32_t>(breite) + 3u) & ~3u; }
    uint64_t bildgroesse() const { return uint64_t(zeilenlaenge()) * uint64_t(hoehe); }
};

// Reads the file header (when there is one: without it the info header
// starts the data), the info header (12-byte core header, or 40 bytes and
// the longer ones that begin with them) and the colour table, and leaves
// the reader at the first pixel byte. Refused: anything but 8 bits per
// pixel uncompressed, a width or height outside 1..groesste_seite, more
// than 256 colours, pixel bits inside the headers, a short file. Without
// `mit_farben` the colour table is checked and passed over, and `farben`
// stays black: a reader that keeps only the pixels spares the work.
bool lies_bmp_kopf(DATEI_LESER& leser, BMP_KOPF& kopf, int32_t groesste_seite = 32768, std::string* grund = nullptr,
                   bool mit_farben = true);

// A whole picture: the header and its pixels, top-down, `breite` bytes a row.
struct BMP_BILD {
    BMP_KOPF kopf;
    std::vector<uint8_t> pixel;
    uint8_t bei(int32_t x, int32_t y) const {
        return pixel[static_cast<size_t>(y) * static_cast<size_t>(kopf.breite) + static_cast<size_t>(x)];
    }
};
// Refused also when the file holds fewer pixel bytes than the picture needs.
bool lies_bmp(DATEI_LESER& leser, BMP_BILD& bild, int32_t groesste_seite = 32768, std::string* grund = nullptr);

// The file: "BM" header, 40-byte info header with a positive height, the
// 256 colours as (B, G, R, 0), rows bottom-up padded to 4 bytes. `pixel`
// holds the rows top-down, `schritt` bytes apart.
std::vector<uint8_t> bmp_bytes(int32_t breite, int32_t hoehe, const uint8_t* pixel, size_t schritt,
                               const std::array<BMP_FARBE, 256>& farben);
