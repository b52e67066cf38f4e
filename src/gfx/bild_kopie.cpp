// Rectangle copies between device contexts and the tiled background.
#include "gfx/bild_kopie.h"

#include <algorithm>

namespace {

// Only the extent of a clip box counts; a dead DC has none.
void ausdehnung(HDC dc, long long& breite, long long& hoehe) {
    RECT r{};
    if (GetClipBox(dc, &r) == 0) r = RECT{};
    breite = std::max<long long>(static_cast<long long>(r.right) - r.left, 0);
    hoehe = std::max<long long>(static_cast<long long>(r.bottom) - r.top, 0);
}

// Cuts one axis of a copy against a limit: a start below zero moves the
// other side's start along, and the length ends at the limit.
void schneide_achse(long long grenze, long long& start, long long& laenge, long long& gegenstart) {
    if (start < 0) {
        gegenstart -= start;
        laenge += start;
        start = 0;
    }
    if (start + laenge > grenze) laenge = grenze - start;
}

// Cuts the rectangle against the destination's extent, moving the source
// start along with a cut left or top edge.
void schneide_ziel(long long zb, long long zh, long long& x, long long& y, long long& w, long long& h, long long& sx,
                   long long& sy) {
    schneide_achse(zb, x, w, sx);
    schneide_achse(zh, y, h, sy);
}

}  // namespace

int kopiere_rechteck(HDC ziel, int x, int y, int w, int h, HDC quelle, int sx, int sy) {
    long long zb, zh, qb, qh;
    ausdehnung(ziel, zb, zh);
    ausdehnung(quelle, qb, qh);
    long long lx = x, ly = y, lw = w, lh = h, lsx = sx, lsy = sy;
    schneide_ziel(zb, zh, lx, ly, lw, lh, lsx, lsy);
    // A start left of or above the source moves the destination along, so
    // that no pixel is taken from outside the source.
    schneide_achse(qb, lsx, lw, lx);
    schneide_achse(qh, lsy, lh, ly);
    if (lw > 0 && lh > 0)
        WinGBitBlt(ziel, static_cast<int>(lx), static_cast<int>(ly), static_cast<int>(lw), static_cast<int>(lh), quelle,
                   static_cast<int>(lsx), static_cast<int>(lsy));
    GdiFlush();
    return 1;
}

int kopiere_rechtecke(HDC ziel, HDC quelle, RECT* rechtecke, int anzahl) {
    long long zb, zh, qb, qh;
    ausdehnung(ziel, zb, zh);
    ausdehnung(quelle, qb, qh);
    // A rectangle copied to where it comes from is cut to the smaller of
    // the two surfaces on each axis.
    const long long b = std::min(zb, qb), h = std::min(zh, qh);
    int n = 0;
    for (int k = 0; k < anzahl; ++k) {
        const RECT& r = rechtecke[k];
        const long long links = std::max<long long>(r.left, 0), oben = std::max<long long>(r.top, 0);
        const long long rechts = std::min<long long>(r.right, b), unten = std::min<long long>(r.bottom, h);
        if (rechts > links && unten > oben)
            rechtecke[n++] = RECT{static_cast<LONG>(links), static_cast<LONG>(oben), static_cast<LONG>(rechts),
                                  static_cast<LONG>(unten)};
    }
    if (n > 0) BitBltRechtecke(ziel, quelle, rechtecke, n);
    return 1;
}

int kopiere_rechteck_gdi(HDC ziel, int x, int y, int w, int h, HDC quelle, int sx, int sy, DWORD rop) {
    long long zb, zh;
    ausdehnung(ziel, zb, zh);
    long long lx = x, ly = y, lw = w, lh = h, lsx = sx, lsy = sy;
    schneide_ziel(zb, zh, lx, ly, lw, lh, lsx, lsy);
    if (lw > 0 && lh > 0 && lsx >= INT32_MIN && lsx <= INT32_MAX && lsy >= INT32_MIN && lsy <= INT32_MAX)
        BitBlt(ziel, static_cast<int>(lx), static_cast<int>(ly), static_cast<int>(lw), static_cast<int>(lh), quelle,
               static_cast<int>(lsx), static_cast<int>(lsy), rop);
    return 1;
}

int zeichne_kachelmuster(HDC ziel, int, int, int w, int h, HDC quelle) {
    // Each copy lays the whole picture at its grid point; the copy cuts it
    // to the picture's size and to the destination.
    for (int x = 0; x < w; x += 100)
        for (int y = 0; y < h; y += 100) kopiere_rechteck(ziel, x, y, w, h, quelle, 0, 0);
    return 1;
}
