// A picture loaded from a file into an 8-bit surface, with its colour table
// and the two palettes that painters select (font sheet, tile sheet, button
// sheets). The owner releases it with gib_frei.
#pragma once
#include "platform/gdi.h"

#include <string>

class WING_BILD {
public:
    WING_BILD();
    ~WING_BILD();

    void lade(const std::string& pfad, WING_BILD* farbquelle = nullptr, int freigeben = 1);
    void gib_frei();
    bool geladen() const { return pixel != nullptr; }
    int32_t hoehe() const { return -neg_hoehe; }

    BITMAPINFOHEADER kopf{};
    RGBQUAD farben[256]{};
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HBITMAP altes_bitmap = nullptr;
    void* dib = nullptr;  // marks a successful load
    HPALETTE fenster_palette = nullptr;
    HPALETTE dc_palette = nullptr;
    uint8_t* pixel = nullptr;
    int32_t breite = 0;
    int32_t neg_hoehe = 0;
};
