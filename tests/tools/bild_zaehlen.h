// Counting colours in a drawn picture, for the data builder's tests.
#pragma once
#include "rwm_schreiber.h"

#include <cstdint>

// How many pixels of the rectangle hold colour index c.
inline int zaehle(const RWM_BILD& b, int x, int y, int w, int h, uint8_t c) {
    int n = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += b.pixel(xx, yy) == c;
    return n;
}
