// The background tile: stone blocks with a fine grain, dithered into the panel ramp.
#include "kachel.h"

#include "palette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A repeatable hash of a lattice point; the lattice wraps at `periode` so the noise
// built on it repeats exactly every tile.
double gitterwert(int gx, int gy, int periode, uint32_t saat) {
    gx = ((gx % periode) + periode) % periode;
    gy = ((gy % periode) + periode) % periode;
    uint32_t h = static_cast<uint32_t>(gx) * 374761393u + static_cast<uint32_t>(gy) * 668265263u + saat * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFF) / 65535.0;
}

// Smooth value noise in 0..1 with cells of `zelle` pixels; zelle must divide the tile.
double rauschen(int x, int y, int zelle, uint32_t saat) {
    const int periode = KACHEL_GROESSE / zelle;
    const int gx = x / zelle, gy = y / zelle;
    auto glatt = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double fx = glatt(double(x % zelle) / zelle), fy = glatt(double(y % zelle) / zelle);
    const double a = gitterwert(gx, gy, periode, saat), b = gitterwert(gx + 1, gy, periode, saat);
    const double c = gitterwert(gx, gy + 1, periode, saat), d = gitterwert(gx + 1, gy + 1, periode, saat);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Ordered 4 x 4 dither threshold in 0..1; 4 divides the tile, so it tiles too.
double schwelle(int x, int y) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (bayer[y & 3][x & 3] + 0.5) / 16.0;
}

}  // namespace

RWM_BILD zeichne_kachel() {
    constexpr int reihe_hoehe = 25, block_breite = 50;
    // Each block has its own tone so the wall does not look printed.
    static const double block_ton[8] = {2.3, 2.75, 2.0, 2.55, 2.2, 2.9, 2.1, 2.6};
    RWM_BILD kachel(KACHEL_GROESSE, KACHEL_GROESSE);
    for (int y = 0; y < KACHEL_GROESSE; ++y) {
        const int reihe = y / reihe_hoehe;
        const int ly = y % reihe_hoehe;
        for (int x = 0; x < KACHEL_GROESSE; ++x) {
            const int bx = (x + (reihe % 2) * (block_breite / 2)) % KACHEL_GROESSE;
            const int lx = bx % block_breite;
            const int block = reihe * 2 + bx / block_breite;

            double ton = block_ton[block] + (rauschen(x, y, 25, 1) - 0.5) * 0.9 + (rauschen(x, y, 5, 2) - 0.5) * 0.7 +
                         (rauschen(x, y, 2, 3) - 0.5) * 0.4;
            // light from the top left: a lit upper and left edge, a shaded lower and right one
            if (lx == 1 || ly == 1) ton += 1.4;
            else if (lx == 2 || ly == 2) ton += 0.5;
            if (lx == block_breite - 1 || ly == reihe_hoehe - 1) ton -= 1.3;
            double wert = ton + schwelle(x, y) - 0.5;
            int stufe = static_cast<int>(std::floor(wert));
            if (lx == 0 || ly == 0) stufe = 0;  // the joint
            stufe = std::clamp(stufe, 0, 6);
            kachel.setze_pixel(x, y, static_cast<uint8_t>(FARBE_PANEL + stufe));
        }
    }
    return kachel;
}
