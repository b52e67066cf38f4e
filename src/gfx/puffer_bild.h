// An 8-bit off-screen surface, made empty at a size or filled from a
// picture file (screen backgrounds, map layers, sign and animation sheets).
#pragma once
#include "platform/gdi.h"

#include <string>

class WING_BILD;

class PUFFER_BILD {
public:
    PUFFER_BILD();
    ~PUFFER_BILD();

    void erzeuge(const WING_BILD& farbquelle, int32_t breite, int32_t hoehe);
    int gib_frei();
    void lade(const std::string& pfad);
    void lade_neu(const std::string& pfad);
    bool geladen() const { return pixel != nullptr; }
    int32_t hoehe() const { return -neg_hoehe; }

    HDC dc = nullptr;
    int32_t breite = 0;
    int32_t neg_hoehe = 0;
    HBITMAP bitmap = nullptr;
    HBITMAP altes_bitmap = nullptr;
    uint8_t* pixel = nullptr;
};
