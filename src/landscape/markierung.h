// The marker: marks map cells so the map view can outline them, and holds
// what the construction previews (bau/vorschau.h) found a build would cost.
// The marks live in the cells themselves.
#pragma once
#include <cstdint>

class MARKIERUNG {
public:
    // Clears the marks of every cell; no marks stand afterwards.
    void loesche_markierungen();
    // Rows along x or y; any coordinate outside 0..254 marks nothing.
    void markiere_reihe_x(int32_t x1, int32_t x2, int32_t y, int32_t wert) { markiere_reihe(x1, x2, y, wert, true); }
    void markiere_reihe_y(int32_t y1, int32_t y2, int32_t x, int32_t wert) { markiere_reihe(y1, y2, x, wert, false); }
    // Every cell between two corners given in any order, clipped to the map.
    void markiere_rechteck(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wert);
    // The outline of the square around (x, y) that reaches (x1, y1).
    void markiere_ring(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t wert);
    // One cell, marked with `wert`.
    void markiere(int32_t x, int32_t y, int32_t wert);

    int32_t kosten = 0;
    int32_t markiert = 0;

private:
    // The row a1..a2 (either way round) at b: along x, or along y.
    void markiere_reihe(int32_t a1, int32_t a2, int32_t b, int32_t wert, bool entlang_x);
};

extern MARKIERUNG* markierung;
