// WinG surfaces: 8-bit memory bitmaps with their own colour table, and
// the halftone palette.
#include "platform/gdi.h"

#include "platform/fenster.h"
#include "platform/gdi_kern.h"
#include "platform/intern.h"

#include <algorithm>

using namespace gdi_kern;

namespace {

// Gives the bitmap only for a memory DC that holds one of its own. Window DCs and the stock bitmap
// yield null, which keeps the colour table functions from changing the shared stock object.
GDI_OBJEKT* bitmap_von(HDC dc) {
    if (!ist_dc(dc) || dc->fenster_dc || dc->bitmap == nullptr || dc->bitmap->vorrat)
        return nullptr;
    return dc->bitmap;
}

}  // namespace

// ---------------------------------------------------------------- WinG surfaces

HBITMAP WinGCreateBitmap(HDC, const BITMAPINFO* info, void** pixel) {
    // Cleared before any check, so every rejected call leaves the caller with a null pointer.
    if (pixel != nullptr)
        *pixel = nullptr;
    if (info == nullptr)
        return nullptr;
    const BITMAPINFOHEADER& k = info->bmiHeader;
    if (k.biBitCount != 8 || k.biCompression != BI_RGB || k.biWidth <= 0 || k.biWidth > DIB_GRENZE || k.biHeight == 0 ||
        k.biHeight > DIB_GRENZE || k.biHeight < -DIB_GRENZE)
        return nullptr;
    GDI_OBJEKT* b = neues_objekt(GDI_OBJEKT::BITMAP);
    b->breite = k.biWidth;
    // A positive height means bottom-up rows and a negative one top-down; the sign moves into
    // von_unten and hoehe stays positive.
    b->hoehe = k.biHeight > 0 ? k.biHeight : -k.biHeight;
    b->von_unten = k.biHeight > 0;
    // Rows are padded to a multiple of four bytes, as DIBs require: width 5 gives 8, width 8 stays
    // 8.
    b->zeilenlaenge = (k.biWidth + 3) & ~3;
    b->speicher.assign(static_cast<size_t>(b->zeilenlaenge) * static_cast<size_t>(b->hoehe), 0);
    // A biClrUsed of 0 stands for the full table, so the caller must then supply 256 colours after
    // the header.
    UINT farben = k.biClrUsed == 0 ? 256 : std::min<UINT>(k.biClrUsed, 256);
    std::copy_n(info->bmiColors, farben, b->farben);
    if (pixel != nullptr)
        *pixel = b->speicher.data();
    return b;
}

UINT WinGSetDIBColorTable(HDC dc, UINT start, UINT anzahl, const RGBQUAD* farben) {
    GDI_OBJEKT* b = bitmap_von(dc);
    if (b == nullptr || farben == nullptr || start >= 256)
        return 0;
    // The count is cut at the table's end: start 250 with anzahl 10 changes six colours.
    UINT k = std::min<UINT>(anzahl, 256 - start);
    std::copy_n(farben, k, b->farben + start);
    return k;
}

UINT WinGGetDIBColorTable(HDC dc, UINT start, UINT anzahl, RGBQUAD* farben) {
    GDI_OBJEKT* b = bitmap_von(dc);
    if (b == nullptr || farben == nullptr || start >= 256)
        return 0;
    UINT k = std::min<UINT>(anzahl, 256 - start);
    std::copy_n(b->farben + start, k, farben);
    return k;
}

// The fixed colours at both ends, a 6 x 6 x 6 colour cube and a grey ramp.
HPALETTE WinGCreateHalftonePalette() {
    LOGPALETTE lp;
    lp.palNumEntries = 256;
    RGBQUAD grund[256];
    setze_grundfarben(grund);
    for (int i = 0; i < 256; ++i)
        lp.palPalEntry[i] = PALETTEENTRY{grund[i].rgbRed, grund[i].rgbGreen, grund[i].rgbBlue, 0};
    // The cube fills 10 to 225, with index 10 + 36r + 6g + b; pure red (r = 5) lands on 190. Steps
    // of 51 reach exactly 255.
    int i = 10;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                lp.palPalEntry[i++] = PALETTEENTRY{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51),
                                                   static_cast<BYTE>(b * 51), 0};
    // Continues at 226, where the cube stopped, with 20 greys from 12 to 240. Entries 0 to 9 and
    // 246 to 255 keep the colours from setze_grundfarben.
    for (int g = 0; i < 246; ++i, ++g) {
        BYTE w = static_cast<BYTE>(12 + g * 12);
        lp.palPalEntry[i] = PALETTEENTRY{w, w, w, 0};
    }
    return CreatePalette(&lp);
}
