// Palettes: creating and selecting them, realising a window's palette on
// the screen, and the palette queries of the display.
#include "platform/gdi.h"

#include "platform/fenster.h"
#include "platform/gdi_kern.h"
#include "platform/intern.h"

#include <algorithm>

using namespace gdi_kern;

// ---------------------------------------------------------------- palettes

HPALETTE CreatePalette(const LOGPALETTE* lp) {
    if (lp == nullptr || lp->palNumEntries == 0 || lp->palNumEntries > 256)
        return nullptr;
    GDI_OBJEKT* p = neues_objekt(GDI_OBJEKT::PALETTE);
    // The entries are copied, so the caller may drop its LOGPALETTE as soon as this returns.
    p->eintraege.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return p;
}

// Only records the choice in the DC; the screen's colours change no earlier than RealizePalette. A
// null result can also mean that the DC had no palette before.
HPALETTE SelectPalette(HDC dc, HPALETTE p, BOOL hintergrund) {
    if (!ist_dc(dc) || !ist_objekt(p, GDI_OBJEKT::PALETTE))
        return nullptr;
    HPALETTE alt = dc->palette;
    dc->palette = p;
    dc->palette_hintergrund = hintergrund != FALSE;
    return alt;
}

UINT RealizePalette(HDC dc) {
    if (!ist_dc(dc) || dc->palette == nullptr)
        return 0;
    // Only a window's foreground palette decides the screen's colours; the
    // stock palette holds the fixed colours the screen always shows.
    if (!dc->fenster_dc || dc->palette_hintergrund || dc->palette->vorrat)
        return 0;
    // A window below the foreground window (a screen opened over it) keeps
    // the screen's colours as they are: its palette maps onto them.
    if (dc->fenster != nullptr && !fenster_im_vordergrund(dc->fenster))
        return 0;
    BILDSCHIRM& b = zustand().bildschirm;
    const auto& e = dc->palette->eintraege;
    // A shorter palette replaces only the start of the screen's table: 16 entries write 0 to 15
    // and leave 16 to 255 as they were.
    for (size_t i = 0; i < e.size() && i < 256; ++i) {
        b.farben[i].rgbRed = e[i].peRed;
        b.farben[i].rgbGreen = e[i].peGreen;
        b.farben[i].rgbBlue = e[i].peBlue;
        b.farben[i].rgbReserved = 0;
    }
    zustand().geaendert = true;
    // Counts the palette's entries, including those whose colour was already on the screen.
    return static_cast<UINT>(e.size());
}

UINT GetPaletteEntries(HPALETTE p, UINT start, UINT anzahl, PALETTEENTRY* ziel) {
    if (!ist_objekt(p, GDI_OBJEKT::PALETTE))
        return 0;
    const UINT n = static_cast<UINT>(p->eintraege.size());
    // Without a target this is a query for the size, and start and anzahl are ignored.
    if (ziel == nullptr)
        return n;
    if (start >= n)
        return 0;
    // Since start < n, the subtraction cannot wrap. With 256 entries, start 250 and anzahl 10, six
    // entries are copied.
    UINT k = std::min(anzahl, n - start);
    std::copy_n(p->eintraege.begin() + start, k, ziel);
    return k;
}

// Index 0 is a valid answer, so failure needs a value that no palette position can have.
constexpr UINT UNGUELTIGE_FARBE = 0xFFFFFFFFu;

UINT GetNearestPaletteIndex(HPALETTE p, COLORREF farbe) {
    if (!ist_objekt(p, GDI_OBJEKT::PALETTE) || p->eintraege.empty())
        return UNGUELTIGE_FARBE;
    UINT bester = 0;
    // A negative distance means that no entry has been looked at yet, so the first one is always
    // taken.
    long beste_distanz = -1;
    for (size_t i = 0; i < p->eintraege.size(); ++i) {
        const PALETTEENTRY& e = p->eintraege[i];
        long dr = e.peRed - GetRValue(farbe), dg = e.peGreen - GetGValue(farbe), db = e.peBlue - GetBValue(farbe);
        long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie: for red 10, entries with red 0
        // and red 20 (green and blue equal) both score 100, and the earlier wins.
        if (beste_distanz < 0 || d < beste_distanz) {
            beste_distanz = d;
            bester = static_cast<UINT>(i);
        }
    }
    return bester;
}

UINT GetSystemPaletteUse(HDC) {
    return SYSPAL_NOSTATIC;
}

// Reads the screen's live table, so it shows what RealizePalette last stored there. A null target
// asks for the size, 256; a range past the end is cut short.
UINT GetSystemPaletteEntries(HDC, UINT start, UINT anzahl, PALETTEENTRY* ziel) {
    if (ziel == nullptr)
        return 256;
    if (start >= 256)
        return 0;
    const BILDSCHIRM& b = zustand().bildschirm;
    UINT k = std::min<UINT>(anzahl, 256 - start);
    for (UINT i = 0; i < k; ++i) {
        const RGBQUAD& q = b.farben[start + i];
        ziel[i] = PALETTEENTRY{q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    return k;
}

int GetDeviceCaps(HDC, int index) {
    switch (index) {
    case SIZEPALETTE:
        return 256;
    case NUMRESERVED:
        return 20;
    case HORZRES:
        return zustand().bildschirm.breite;
    case VERTRES:
        return zustand().bildschirm.hoehe;
    // Any other capability is answered with 0, so a caller that asks for a new one needs its own
    // case here.
    default:
        return 0;
    }
}

DWORD GetVersion() {
    // In the Win32 encoding the low byte is the major version and the next byte the minor one, so
    // this reads as 4.0.
    return 4;
}
