// Loading a picture into an 8-bit surface with its palettes, and releasing it.
#include "gfx/wing_bild.h"

#include "gfx/grafikdatei.h"

#include <cstring>

namespace {

HPALETTE palette_aus(const RGBQUAD* farben) {
    LOGPALETTE lp;
    lp.palVersion = 0x300;
    lp.palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        lp.palPalEntry[i].peRed = farben[i].rgbRed;
        lp.palPalEntry[i].peGreen = farben[i].rgbGreen;
        lp.palPalEntry[i].peBlue = farben[i].rgbBlue;
        lp.palPalEntry[i].peFlags = 0;
    }
    return CreatePalette(&lp);
}

}  // namespace

WING_BILD::WING_BILD() = default;
WING_BILD::~WING_BILD() = default;

void WING_BILD::lade(const std::string& pfad, WING_BILD* farbquelle, int freigeben) {
    (void)freigeben;
    std::unique_ptr<DIB_BILD> bild = lade_grafik_mit_rahmen(pfad);
    if (!bild) {
        dib = nullptr;
        return;
    }
    kopf = bild->kopf;
    kopf.biHeight = -bild->hoehe();
    std::memcpy(farben, farbquelle ? farbquelle->farben : bild->farben, sizeof farben);

    BITMAPINFO info;
    info.bmiHeader = kopf;
    std::memcpy(info.bmiColors, farben, sizeof farben);
    dc = WinGCreateDC();
    void* bits = nullptr;
    bitmap = WinGCreateBitmap(dc, &info, &bits);
    if (bitmap == nullptr || bits == nullptr) {
        DeleteDC(dc);
        dc = nullptr;
        bitmap = nullptr;
        return;
    }
    altes_bitmap = SelectObject(dc, bitmap);
    pixel = static_cast<uint8_t*>(bits);
    breite = bild->breite();
    neg_hoehe = -bild->hoehe();
    const int32_t zl = bild->zeilenlaenge();
    for (int32_t y = 0; y < bild->hoehe(); ++y) std::memcpy(pixel + y * zl, bild->zeile(y), static_cast<size_t>(zl));
    WinGSetDIBColorTable(dc, 0, 256, farben);
    fenster_palette = palette_aus(farben);
    dc_palette = palette_aus(farben);
    dib = this;  // loaded; the image itself is released with `bild`
}

void WING_BILD::gib_frei() {
    if (pixel != nullptr) {
        if (fenster_palette) DeleteObject(fenster_palette);
        if (dc_palette) DeleteObject(dc_palette);
        if (dc) SelectObject(dc, altes_bitmap);
        if (bitmap) DeleteObject(bitmap);
        if (dc) DeleteDC(dc);
    }
    fenster_palette = dc_palette = nullptr;
    pixel = nullptr;
    breite = neg_hoehe = 0;
    dc = nullptr;
    altes_bitmap = bitmap = nullptr;
    dib = nullptr;
}
