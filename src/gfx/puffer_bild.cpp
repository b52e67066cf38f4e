// Off-screen surfaces: made empty at a size or filled from a picture file.
#include "gfx/puffer_bild.h"

#include "gfx/grafikdatei.h"
#include "gfx/wing_bild.h"

#include <cstring>

namespace {

bool lege_flaeche_an(PUFFER_BILD& p, const RGBQUAD* farben, int32_t breite, int32_t hoehe) {
    BITMAPINFO info;
    info.bmiHeader.biWidth = breite;
    info.bmiHeader.biHeight = -hoehe;
    info.bmiHeader.biClrUsed = 256;
    std::memcpy(info.bmiColors, farben, sizeof info.bmiColors);
    p.dc = WinGCreateDC();
    void* bits = nullptr;
    p.bitmap = WinGCreateBitmap(p.dc, &info, &bits);
    if (p.bitmap == nullptr || bits == nullptr) {
        DeleteDC(p.dc);
        p.dc = nullptr;
        p.bitmap = nullptr;
        return false;
    }
    p.altes_bitmap = SelectObject(p.dc, p.bitmap);
    p.pixel = static_cast<uint8_t*>(bits);
    p.breite = breite;
    p.neg_hoehe = -hoehe;
    return true;
}

}  // namespace

PUFFER_BILD::PUFFER_BILD() = default;
PUFFER_BILD::~PUFFER_BILD() = default;

void PUFFER_BILD::erzeuge(const WING_BILD& farbquelle, int32_t b, int32_t h) {
    if (b < 1 || h < 1) return;
    if (lege_flaeche_an(*this, farbquelle.farben, b, h))
        std::memset(pixel, 0, static_cast<size_t>((b + 3) & ~3) * static_cast<size_t>(h));
}

int PUFFER_BILD::gib_frei() {
    if (pixel != nullptr) {
        SelectObject(dc, altes_bitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    dc = nullptr;
    breite = neg_hoehe = 0;
    bitmap = altes_bitmap = nullptr;
    pixel = nullptr;
    return 0;
}

void PUFFER_BILD::lade(const std::string& pfad) {
    std::unique_ptr<DIB_BILD> bild = lade_grafik_mit_rahmen(pfad);
    if (!bild) return;
    if (!lege_flaeche_an(*this, bild->farben, bild->breite(), bild->hoehe())) return;
    const int32_t zl = bild->zeilenlaenge();
    for (int32_t y = 0; y < bild->hoehe(); ++y) std::memcpy(pixel + y * zl, bild->zeile(y), static_cast<size_t>(zl));
}

void PUFFER_BILD::lade_neu(const std::string& pfad) {
    gib_frei();
    lade(pfad);
}
