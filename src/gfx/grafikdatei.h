// Reading picture files (8-bit Windows DIBs with the extension .rwm) into a
// checked memory image, and the loading frame the picture holders share:
// wait cursor, music pause, and the missing-file box with Retry and Cancel.
#pragma once
#include "platform/gdi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A picture read from a file: its header as a 40-byte info header, the
// 256-entry colour table and the pixel rows as stored (bottom-up for a
// positive height), each row padded to 4 bytes.
struct DIB_BILD {
    BITMAPINFOHEADER kopf{};
    RGBQUAD farben[256]{};
    std::vector<uint8_t> bits;

    int32_t breite() const { return kopf.biWidth; }
    int32_t hoehe() const { return kopf.biHeight < 0 ? -kopf.biHeight : kopf.biHeight; }
    int32_t zeilenlaenge() const { return (breite() + 3) & ~3; }
    // Row y counted from the top of the picture.
    const uint8_t* zeile(int32_t y) const;
};

// Reads the file; none when it cannot be opened or is not an 8-bit,
// uncompressed picture whose header, colour table and rows the file holds.
std::unique_ptr<DIB_BILD> lade_dib(const std::string& pfad);

// The loading frame around lade_dib: none after the player cancelled the
// missing-file box (the program is then being shut down).
std::unique_ptr<DIB_BILD> lade_grafik_mit_rahmen(const std::string& pfad);
