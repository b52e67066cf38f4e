// A plain copy of a rectangle between 8-bit surfaces (every pixel, black
// included), cut to both: the timetable screen restores its panels with it.
#pragma once
#include <cstdint>

template <class ZIEL, class QUELLE>
void kopiere_pixel(ZIEL& ziel, int32_t dx, int32_t dy, const QUELLE& quelle, int32_t sx, int32_t sy, int32_t w,
                   int32_t h) {
    if (ziel.pixel == nullptr || quelle.pixel == nullptr) return;
    for (int32_t j = 0; j < h; ++j) {
        const int32_t zy = dy + j, qy = sy + j;
        if (zy < 0 || qy < 0 || zy >= ziel.hoehe() || qy >= quelle.hoehe()) continue;
        for (int32_t i = 0; i < w; ++i) {
            const int32_t zx = dx + i, qx = sx + i;
            if (zx < 0 || qx < 0 || zx >= ziel.breite || qx >= quelle.breite) continue;
            ziel.pixel[zy * ziel.breite + zx] = quelle.pixel[qy * quelle.breite + qx];
        }
    }
}
