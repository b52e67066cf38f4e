// Rectangle copies, scaled copies and fills into a DC, cut against the
// clip box and against the windows that lie above.
#include "platform/gdi.h"

#include "platform/fenster.h"
#include "platform/gdi_kern.h"
#include "platform/intern.h"

#include <algorithm>
#include <cstring>

using namespace gdi_kern;

namespace {

// Cuts a rectangle given as position and size (any int values) to a clip box.
RECT schneide(long long x, long long y, long long b, long long h, const RECT& clip) {
    RECT r;
    r.left = static_cast<LONG>(std::max<long long>(x, clip.left));
    r.top = static_cast<LONG>(std::max<long long>(y, clip.top));
    r.right = static_cast<LONG>(std::min<long long>(x + b, clip.right));
    r.bottom = static_cast<LONG>(std::min<long long>(y + h, clip.bottom));
    if (leer(r))
        r = RECT{};
    return r;
}

void fuelle(const FLAECHE& f, const RECT& r, uint8_t index) {
    if (leer(r) || f.basis == nullptr)
        return;
    for (LONG y = r.top; y < r.bottom; ++y)
        std::memset(f.adresse(r.left, y), index, static_cast<size_t>(r.right - r.left));
    gezeichnet(f);
}

// Copies w x h from (qx, qy) of q to (x, y) of z, cut against both clip
// boxes; rows go in the order that keeps an overlapping copy on one
// surface intact.
void kopiere(const FLAECHE& z, int x, int y, int w, int h, const FLAECHE& q, int qx, int qy) {
    if (z.basis == nullptr || q.basis == nullptr || w <= 0 || h <= 0)
        return;
    long long verschiebung_x = static_cast<long long>(x) - qx;
    long long verschiebung_y = static_cast<long long>(y) - qy;
    // the target rectangle, cut by the target's clip box and by the
    // source's clip box moved to target coordinates
    RECT r = schneide(x, y, w, h, z.clip);
    r = schneide(q.clip.left + verschiebung_x, q.clip.top + verschiebung_y, q.clip.right - q.clip.left,
                 q.clip.bottom - q.clip.top, r);
    if (leer(r))
        return;
    const int breite = r.right - r.left;
    const int hoehe = r.bottom - r.top;
    const int sx = static_cast<int>(r.left - verschiebung_x);
    const int sy = static_cast<int>(r.top - verschiebung_y);
    bool rueckwaerts = false;
    if (z.basis == q.basis && hoehe > 1) {
        // same memory: go from the far end when the target lies behind the source
        bool ziel_dahinter = z.adresse(r.left, r.top) > q.adresse(sx, sy);
        bool zeilen_steigen = z.adresse(r.left, r.top + 1) > z.adresse(r.left, r.top);
        rueckwaerts = ziel_dahinter == zeilen_steigen;
    }
    for (int i = 0; i < hoehe; ++i) {
        int zeile = rueckwaerts ? hoehe - 1 - i : i;
        std::memmove(z.adresse(r.left, r.top + zeile), q.adresse(sx, sy + zeile), static_cast<size_t>(breite));
    }
    gezeichnet(z);
}

// Scales the source rectangle (qx, qy, qb, qh) onto the target rectangle
// by the nearest pixel; target pixels whose source lies outside the
// source's clip box are left alone.
void dehne(const FLAECHE& z, int x, int y, int b, int h, const FLAECHE& q, int qx, int qy, int qb, int qh) {
    if (z.basis == nullptr || q.basis == nullptr || b <= 0 || h <= 0 || qb <= 0 || qh <= 0)
        return;
    if (b == qb && h == qh) {
        kopiere(z, x, y, b, h, q, qx, qy);
        return;
    }
    RECT r = schneide(x, y, b, h, z.clip);
    bool etwas = false;
    for (LONG zy = r.top; zy < r.bottom; ++zy) {
        long long sy = qy + (static_cast<long long>(zy - y) * qh) / h;
        if (sy < q.clip.top || sy >= q.clip.bottom)
            continue;
        uint8_t* ziel = z.adresse(r.left, zy);
        for (LONG zx = r.left; zx < r.right; ++zx) {
            long long sx = qx + (static_cast<long long>(zx - x) * qb) / b;
            if (sx < q.clip.left || sx >= q.clip.right)
                continue;
            ziel[zx - r.left] = *q.adresse(static_cast<int>(sx), static_cast<int>(sy));
            etwas = true;
        }
    }
    if (etwas)
        gezeichnet(z);
}

}  // namespace

// ---------------------------------------------------------------- copies and fills

BOOL BitBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy, DWORD rop) {
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(ziel, teile);
    if (n < 0)
        return FALSE;
    if (rop == BLACKNESS || rop == WHITENESS) {
        if (breite > 0 && hoehe > 0)
            for (int i = 0; i < n; ++i)
                fuelle(teile[i], schneide(x, y, breite, hoehe, teile[i].clip), rop == BLACKNESS ? 0 : 255);
        return TRUE;
    }
    if (rop != SRCCOPY)
        return FALSE;
    FLAECHE q;
    if (!flaeche_von(quelle, q))
        return FALSE;
    for (int i = 0; i < n; ++i)
        kopiere(teile[i], x, y, breite, hoehe, q, qx, qy);
    return TRUE;
}

BOOL BitBltRechtecke(HDC ziel, HDC quelle, const RECT* rechtecke, int anzahl) {
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(ziel, teile);
    FLAECHE q;
    if (n < 0 || !flaeche_von(quelle, q))
        return FALSE;
    for (int k = 0; k < anzahl; ++k) {
        const RECT& r = rechtecke[k];
        for (int i = 0; i < n; ++i)
            kopiere(teile[i], r.left, r.top, r.right - r.left, r.bottom - r.top, q, r.left, r.top);
    }
    return TRUE;
}

BOOL WinGBitBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy) {
    return BitBlt(ziel, x, y, breite, hoehe, quelle, qx, qy, SRCCOPY);
}

BOOL WinGStretchBlt(HDC ziel, int x, int y, int breite, int hoehe, HDC quelle, int qx, int qy, int qb, int qh) {
    FLAECHE teile[MAX_TEILE], q;
    const int n = ziel_teile(ziel, teile);
    if (n < 0 || !flaeche_von(quelle, q))
        return FALSE;
    for (int i = 0; i < n; ++i)
        dehne(teile[i], x, y, breite, hoehe, q, qx, qy, qb, qh);
    return TRUE;
}

int StretchDIBits(HDC dc, int zx, int zy, int zb, int zh, int qx, int qy, int qb, int qh, const void* bits,
                  const BITMAPINFO* info, UINT verwendung, DWORD rop) {
    (void)verwendung;  // both kinds of colour table hand on the indices unchanged
    if (bits == nullptr || info == nullptr || rop != SRCCOPY)
        return 0;
    const BITMAPINFOHEADER& k = info->bmiHeader;
    if (k.biBitCount != 8 || k.biCompression != BI_RGB || k.biWidth <= 0 || k.biWidth > DIB_GRENZE || k.biHeight == 0 ||
        k.biHeight > DIB_GRENZE || k.biHeight < -DIB_GRENZE)
        return 0;
    FLAECHE teile[MAX_TEILE];
    const int n = ziel_teile(dc, teile);
    if (n < 0)
        return 0;
    // The source rectangle counts from the top row of the picture as shown.
    FLAECHE q;
    q.basis = const_cast<uint8_t*>(static_cast<const uint8_t*>(bits));
    q.zeilenlaenge = (k.biWidth + 3) & ~3;
    q.hoehe = k.biHeight > 0 ? k.biHeight : -k.biHeight;
    q.von_unten = k.biHeight > 0;
    q.clip = RECT{0, 0, k.biWidth, q.hoehe};
    if (zb <= 0 || zh <= 0 || qb <= 0 || qh <= 0)
        return 0;
    for (int i = 0; i < n; ++i)
        dehne(teile[i], zx, zy, zb, zh, q, qx, qy, qb, qh);
    return zh;
}

int SetStretchBltMode(HDC dc, int modus) {
    if (!ist_dc(dc))
        return 0;
    int alt = dc->dehnmodus;
    dc->dehnmodus = modus;
    return alt;
}

BOOL FillRect(HDC dc, const RECT* r, COLORREF farbe) {
    FLAECHE teile[MAX_TEILE];
    const int n = r == nullptr ? -1 : ziel_teile(dc, teile);
    if (n < 0)
        return FALSE;
    for (int i = 0; i < n; ++i)
        fuelle(teile[i],
               schneide(r->left, r->top, static_cast<long long>(r->right) - r->left,
                        static_cast<long long>(r->bottom) - r->top, teile[i].clip),
               farbindex(teile[i], farbe));
    return TRUE;
}
