// The raw 8-bit pixels of a picture file in plain memory, without palette
// or device context (the map's sprite sheets and the small font).
#pragma once
#include "gfx/schluessel_kopie.h"

#include <cstdint>
#include <string>

// Pixel (x, y) is pixel[y * breite + x], row 0 the top row; the rows lie
// breite bytes apart, whatever the width. A loaded block also holds its
// copies shrunk for zoom 2 and 4, in a memory block of their own.
class PIXEL_BLOCK {
public:
    PIXEL_BLOCK();
    ~PIXEL_BLOCK();

    // Zeroes every field without releasing anything.
    int setze_zurueck();
    void lade(const std::string& pfad);
    void gib_frei();
    bool geladen() const { return pixel != nullptr; }
    int32_t hoehe() const { return -neg_hoehe; }

    int32_t breite = 0;
    int32_t neg_hoehe = 0;
    void* speicher = nullptr;                 // the memory block that owns the pixels
    uint8_t* verkleinert_speicher = nullptr;  // the one that owns the shrunk copies
    // The file the pixels came from; empty while the block holds none. No
    // one draws into a block, so its pixels are that file's as long as it holds them.
    std::string quelle;
    uint8_t* pixel = nullptr;
    VERKLEINERUNGEN verkleinert;
};
