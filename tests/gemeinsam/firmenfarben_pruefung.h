// What a company is drawn in, read back from a palette colour: the colour
// variant whose company colour lies nearest, and whether it is that colour.
#pragma once
#include "platform/gdi.h"
#include "screens/firmenfarben.h"

#include <climits>
#include <cstdint>

inline uint8_t naechste_firmenfarbe(const RGBQUAD& f) {
    uint8_t beste = 0;
    int32_t abstand = INT32_MAX;
    for (uint8_t v = 0; v < 4; ++v) {
        const int32_t r = f.rgbRed - GetRValue(FIRMENFARBEN[v]), g = f.rgbGreen - GetGValue(FIRMENFARBEN[v]),
                      b = f.rgbBlue - GetBValue(FIRMENFARBEN[v]);
        if (r * r + g * g + b * b < abstand) {
            abstand = r * r + g * g + b * b;
            beste = v;
        }
    }
    return beste;
}

inline bool ist_firmenfarbe(const RGBQUAD& f, uint8_t variante) {
    return RGB(f.rgbRed, f.rgbGreen, f.rgbBlue) == FIRMENFARBEN[variante & 3];
}
