// Pens and lines: straight lines of any thickness, polylines, polygons
// and single pixels.
#include "platform/gdi.h"

#include "platform/fenster.h"
#include "platform/gdi_kern.h"
#include "platform/intern.h"

#include <algorithm>

using namespace gdi_kern;

namespace {

// Sets a dicke by dicke square around (x, y), pixel by pixel against the clip box, so a square
// that is partly outside still draws its inner part. The offset dicke / 2 puts the extra pixel of
// an even thickness on the low side: 2 covers x-1 and x, 3 covers x-1 to x+1. etwas is only ever
// set here, never cleared, so it adds up over a whole line.
void stempel(const FLAECHE& f, long long x, long long y, int dicke, uint8_t index, bool& etwas) {
    long long von = -(dicke / 2);
    for (long long py = y + von; py < y + von + dicke; ++py) {
        if (py < f.clip.top || py >= f.clip.bottom)
            continue;
        for (long long px = x + von; px < x + von + dicke; ++px) {
            if (px < f.clip.left || px >= f.clip.right)
                continue;
            *f.adresse(static_cast<int>(px), static_cast<int>(py)) = index;
            etwas = true;
        }
    }
}

// A line from (x0, y0) towards (x1, y1) without its end point, as the
// pen draws it. Pixel i of the major axis sits at the rounded point of
// the exact line; only the steps near the clip box are visited.
void linie(const FLAECHE& f, int x0, int y0, int x1, int y1, int dicke, uint8_t index) {
    if (f.basis == nullptr || leer(f.clip))
        return;
    const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
    const long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const long long n = std::max(adx, ady);
    // Both ends coincide, so there is no step to draw, and haupt would be a zero divisor further
    // down.
    if (n == 0)
        return;
    const bool x_haupt = adx >= ady;
    const long long a0 = x_haupt ? x0 : y0;
    const long long schritt = (x_haupt ? dx : dy) < 0 ? -1 : 1;
    // The square reaches at most dicke / 2 pixels from its centre, so widening the clip range by
    // dicke keeps steps whose centre lies outside but whose edge shows.
    const long long rand = dicke;
    const long long lo = (x_haupt ? f.clip.left : f.clip.top) - rand;
    const long long hi = (x_haupt ? f.clip.right : f.clip.bottom) + rand;
    // steps i with lo <= a0 + schritt * i < hi
    long long von, bis;
    // Solves the range for i in either direction. Going down, a0 - i < hi gives i >= a0 - hi + 1:
    // with a0 = 10 and hi = 8 the first step is 3, at position 7.
    if (schritt > 0) {
        von = lo - a0;
        bis = hi - a0 - 1;
    } else {
        von = a0 - hi + 1;
        bis = a0 - lo;
    }
    von = std::max<long long>(von, 0);
    // Stopping at n - 1 leaves out the end point: a line from x = 0 to x = 3 draws at 0, 1 and 2.
    bis = std::min<long long>(bis, n - 1);
    const long long haupt = x_haupt ? adx : ady;
    const long long neben = x_haupt ? ady : adx;
    const long long neben_schritt = (x_haupt ? dy : dx) < 0 ? -1 : 1;
    const long long b0 = x_haupt ? y0 : x0;
    bool etwas = false;
    for (long long i = von; i <= bis; ++i) {
        long long a = a0 + schritt * i;
        // Integer rounding of i * neben / haupt, with halves going away from the start. From (0,
        // 0) to (4, 2), steps 0 to 3 give y = 0, 1, 1, 2. The sign is applied after the division,
        // so mirrored lines round alike.
        long long b = b0 + neben_schritt * ((2 * i * neben + haupt) / (2 * haupt));
        if (x_haupt)
            stempel(f, a, b, dicke, index, etwas);
        else
            stempel(f, b, a, dicke, index, etwas);
    }
    if (etwas)
        gezeichnet(f);
}

void zeichne_strecke(HDC dc, int x0, int y0, int x1, int y1) {
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(dc, teile);
    if (n < 0)
        return;
    GDI_OBJEKT* stift = dc->stift;
    if (stift == nullptr || stift->unsichtbar)
        return;
    for (int i = 0; i < n; ++i)
        linie(teile[i], x0, y0, x1, y1, stift->dicke, farbindex(teile[i], stift->farbe));
}

}  // namespace

// ---------------------------------------------------------------- pens and lines

HPEN CreatePen(int stil, int breite, COLORREF farbe) {
    constexpr int STIL_LEER = 5;  // the null pen style
    GDI_OBJEKT* p = neues_objekt(GDI_OBJEKT::STIFT);
    // A width of 0 or less becomes 1, so stempel always has at least one pixel to set.
    p->dicke = std::clamp(breite, 1, 64);
    p->farbe = farbe;
    p->unsichtbar = stil == STIL_LEER;
    return p;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* alt) {
    if (!ist_dc(dc))
        return FALSE;
    if (alt != nullptr)
        *alt = dc->stelle;
    dc->stelle = POINT{x, y};
    return TRUE;
}

// The position moves on even when nothing was drawn, for instance with a null pen. The next LineTo
// starts on the point this one left out, so a chain has no gaps and sets no joint twice with a
// thin pen.
BOOL LineTo(HDC dc, int x, int y) {
    if (!ist_dc(dc))
        return FALSE;
    zeichne_strecke(dc, dc->stelle.x, dc->stelle.y, x, y);
    dc->stelle = POINT{x, y};
    return TRUE;
}

// Works from the array alone; the position in the DC is neither used nor moved. The last point
// stays undrawn unless another segment covers it.
BOOL Polyline(HDC dc, const POINT* punkte, int anzahl) {
    if (!ist_dc(dc) || punkte == nullptr || anzahl < 2)
        return FALSE;
    for (int i = 1; i < anzahl; ++i)
        zeichne_strecke(dc, punkte[i - 1].x, punkte[i - 1].y, punkte[i].x, punkte[i].y);
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* punkte, int anzahl) {
    if (!ist_dc(dc) || punkte == nullptr || anzahl < 2)
        return FALSE;
    for (int i = 0; i < anzahl; ++i) {
        const POINT& a = punkte[i];
        // The modulo closes the outline: with three points the pairs are 0-1, 1-2 and 2-0. Only
        // the outline is drawn, without a fill.
        const POINT& b = punkte[(i + 1) % anzahl];
        zeichne_strecke(dc, a.x, a.y, b.x, b.y);
    }
    return TRUE;
}

BOOL SetPixel(HDC dc, int x, int y, COLORREF farbe) {
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(dc, teile);
    for (int i = 0; i < n; ++i) {
        const FLAECHE& f = teile[i];
        if (f.basis == nullptr || !rect_enthaelt(f.clip, x, y))
            continue;
        *f.adresse(x, y) = farbindex(f, farbe);
        gezeichnet(f);
        // The first part whose clip box holds the point takes the pixel, and the rest are not
        // tried. A negative count from ziel_teile skips the loop and ends in FALSE.
        return TRUE;
    }
    return FALSE;
}
