// Tile geometry, ground points, light, tiling noise and dithering for the map sheets.
#include "iso_geometrie.h"

#include <algorithm>
#include <cmath>

namespace {

// Right, bottom and left corner of each shape relative to the top corner.
constexpr ECKEN ECKEN_JE_FORM[ANZAHL_HANGFORMEN] = {
    {0, 0, 0},     // 0 flat
    {0, -1, -1},   // 1 south side lower
    {1, 1, 0},     // 2 east side higher
    {0, 1, 1},     // 3 south side higher
    {-1, -1, 0},   // 4 east side lower
    {1, 0, 0},     // 5 right corner up
    {0, 1, 0},     // 6 bottom corner up
    {0, 0, 1},     // 7 left corner up
    {-1, -1, -1},  // 8 top corner up
    {0, 0, -1},    // 9 left corner down
    {1, 1, 1},     // 10 top corner down
    {-1, 0, 0},    // 11 right corner down
    {0, -1, 0},    // 12 bottom corner down
    {-1, 0, -1},   // 13 top and bottom up
    {1, 0, 1},     // 14 right and left up
};

// Shapes whose two faces meet along the top-bottom diagonal; the others fold
// along the left-right one (the plain ramps are one plane either way).
bool faltet_oben_unten(int form) {
    switch (form) {
        case 5:
        case 7:
        case 9:
        case 11:
        case 13: return true;
        default: return false;
    }
}

int gueltige_form(int form) { return (form >= 0 && form < ANZAHL_HANGFORMEN) ? form : 0; }

// Solves the face z = z0 + p a + q b for the ground point seen at pixel centre (X, Y).
BODENPUNKT loese(double X, double Y, double z0, double p, double q) {
    const double d = (X - 32.0) / 32.0;
    BODENPUNKT g;
    g.b = (Y - 16.0 * d + 8.0 * z0 + 8.0 * p * d) / (32.0 - 8.0 * p - 8.0 * q);
    g.a = g.b + d;
    g.z = z0 + p * g.a + q * g.b;
    g.za = p;
    g.zb = q;
    return g;
}

BODENPUNKT flaeche(double zr, double zu, double zl, bool oben_unten, double X, double Y) {
    BODENPUNKT g;
    if (oben_unten) {
        g = X >= 32.0 ? loese(X, Y, 0.0, zr, zu - zr) : loese(X, Y, 0.0, zu - zl, zl);
    } else {
        g = loese(X, Y, 0.0, zr, zl);
        if (g.a + g.b > 1.0) {
            const double p = zu - zl, q = zu - zr;
            g = loese(X, Y, zl + zr - zu, p, q);
        }
    }
    return g;
}

}  // namespace

ECKEN hangform_ecken(int form) { return ECKEN_JE_FORM[gueltige_form(form)]; }

ECK_Y eck_y(int form) {
    const ECKEN e = hangform_ecken(form);
    return {0, 16 - HOEHENSTUFE * e.rechts, 32 - HOEHENSTUFE * e.unten, 16 - HOEHENSTUFE * e.links};
}

int zelle_nachbar(int form, int x, int y) {
    const ECK_Y e = eck_y(form);
    const long X2 = 2L * x + 1, Y2 = 2L * y + 1;
    if (X2 < 64) {
        if (32 * Y2 < e.links * (64 - X2)) return 1;
        if (32 * Y2 >= 64L * e.links + (e.unten - e.links) * X2) return 3;
    } else {
        if (32 * Y2 < e.rechts * (X2 - 64)) return 2;
        if (32 * Y2 >= 64L * e.unten + (e.rechts - e.unten) * (X2 - 64)) return 4;
    }
    return 0;
}

bool zelle_besitzt(int form, int x, int y) {
    if (x < 0 || x >= ZELLE_BREITE || y < 0 || y >= ZELLE_HOEHE) return false;
    return zelle_nachbar(form, x, y) == 0;
}

BODENPUNKT bodenpunkt(int form, int x, int y) {
    form = gueltige_form(form);
    const ECKEN e = hangform_ecken(form);
    BODENPUNKT g = flaeche(e.rechts, e.unten, e.links, faltet_oben_unten(form), x + 0.5, y + 0.5);
    g.innen = zelle_besitzt(form, x, y);
    g.a = std::clamp(g.a, 0.0, 1.0);
    g.b = std::clamp(g.b, 0.0, 1.0);
    return g;
}

BODENPUNKT ebene_punkt(double z_oben, double z_rechts, double z_unten, double z_links, bool diagonale_ol, int x,
                       int y) {
    // Heights relative to the top corner; the top corner itself sits at box y = -8 z_oben.
    BODENPUNKT g = flaeche(z_rechts - z_oben, z_unten - z_oben, z_links - z_oben, diagonale_ol, x + 0.5,
                           y + 0.5 + HOEHENSTUFE * z_oben);
    g.z += z_oben;
    g.innen = g.a >= 0.0 && g.a < 1.0 && g.b >= 0.0 && g.b < 1.0;
    return g;
}

double licht(double za, double zb) {
    // A step is about a third of a cell's side. The light stands high in the
    // sky, on the left of the screen and a little above it, as it does for the
    // buildings: ground turned to the left is lit, ground turned to the right
    // lies in shade, and what faces the viewer or away from him only a little.
    // In lattice terms the left of the screen is -a and +b, its top -a and -b.
    constexpr double k = 0.36;
    const double nx = -za * k, ny = -zb * k, nz = 1.0;
    const double laenge = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double lx = -0.5, ly = 0.4, lz = 0.73;
    return (nx * lx + ny * ly + nz * lz) / laenge / lz;
}

double zufall(int x, int y, uint32_t saat) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + saat * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFF) / 65535.0;
}

double zell_rauschen(double a, double b, int frequenz, uint32_t saat) {
    const double u = a * frequenz, v = b * frequenz;
    const double fu = std::floor(u), fv = std::floor(v);
    const int i = static_cast<int>(fu), j = static_cast<int>(fv);
    auto wert = [&](int gi, int gj) {
        gi = ((gi % frequenz) + frequenz) % frequenz;
        gj = ((gj % frequenz) + frequenz) % frequenz;
        return zufall(gi, gj, saat);
    };
    auto glatt = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tu = glatt(u - fu), tv = glatt(v - fv);
    const double w00 = wert(i, j), w10 = wert(i + 1, j), w01 = wert(i, j + 1), w11 = wert(i + 1, j + 1);
    return (w00 + (w10 - w00) * tu) * (1 - tv) + (w01 + (w11 - w01) * tu) * tv;
}

double varianten_rauschen(double a, double b, int frequenz, uint32_t saat, int variante) {
    const double u = a * frequenz, v = b * frequenz;
    const double fu = std::floor(u), fv = std::floor(v);
    const int i = static_cast<int>(fu), j = static_cast<int>(fv);
    auto wert = [&](int gi, int gj) {
        gi = ((gi % frequenz) + frequenz) % frequenz;
        gj = ((gj % frequenz) + frequenz) % frequenz;
        if (gi == 0 || gj == 0) return zufall(gi, gj, saat);
        return zufall(gi, gj, saat + 7919u * static_cast<uint32_t>(variante + 1));
    };
    auto glatt = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tu = glatt(u - fu), tv = glatt(v - fv);
    const double w00 = wert(i, j), w10 = wert(i + 1, j), w01 = wert(i, j + 1), w11 = wert(i + 1, j + 1);
    return (w00 + (w10 - w00) * tu) * (1 - tv) + (w01 + (w11 - w01) * tu) * tv;
}

bool halbton(int x, int y) {
    // A checkerboard at each of the three scales, combined: sampled at every
    // second or fourth pixel the finer ones fall away and a coarser one remains.
    return (((x + y) ^ ((x >> 1) + (y >> 1)) ^ ((x >> 2) + (y >> 2))) & 1) == 0;
}

double dither(int x, int y) {
    // A 4 x 4 ordered pattern on the pixels, turned block by block by a second
    // one on the 4 x 4 blocks: the map keeps every second or fourth pixel and
    // row when it zooms out, and the coarse pattern is what remains then, so a
    // tone between two ramp entries stays a fine mixture at every zoom instead
    // of snapping to one of them.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const int fein = bayer[y & 3][x & 3];
    const int grob = bayer[(y >> 2) & 3][(x >> 2) & 3];
    return ((fein ^ grob) * 16 + fein + 0.5) / 256.0;
}

uint8_t rampe(uint8_t start, int anzahl, double ton, int x, int y) {
    const int stufe = std::clamp(static_cast<int>(std::floor(ton + dither(x, y))), 0, anzahl - 1);
    return static_cast<uint8_t>(start + stufe);
}
