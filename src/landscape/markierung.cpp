// The one marker object: cell marks in rows, rectangles and rings.
#include "landscape/markierung.h"

#include "app/spiel_daten.h"

#include <algorithm>
#include <cstdlib>

MARKIERUNG* markierung = nullptr;

namespace {

FELD* karte() { return spiel_daten->karte; }

// The marks stop one short of the far edges: row and column 255 are rim.
constexpr bool im_markierbereich(int32_t v) { return v >= 0 && v <= 254; }

}  // namespace

void MARKIERUNG::markiere(int32_t x, int32_t y, int32_t wert) {
    if (FELD* f = feld_bei(karte(), x, y)) f->setze(feld_bits::cursor, static_cast<uint32_t>(wert) & 3u);
    markiert = 1;
}

void MARKIERUNG::loesche_markierungen() {
    for (FELD& f : spiel_daten->karte) {
        if (f.bytes[0] & 0xC0) f.bytes[0] &= 0x3F;
        if (f.bytes[3] & 0x40) f.bytes[3] &= 0xBF;
    }
    markiert = 0;
}

void MARKIERUNG::markiere_reihe(int32_t a1, int32_t a2, int32_t b, int32_t wert, bool entlang_x) {
    if (!im_markierbereich(a1) || !im_markierbereich(a2) || !im_markierbereich(b)) return;
    const int32_t schritt = a2 >= a1 ? 1 : -1;
    for (int32_t a = a1;; a += schritt) {
        if (entlang_x) markiere(a, b, wert);
        else markiere(b, a, wert);
        if (a == a2) break;
    }
}

void MARKIERUNG::markiere_rechteck(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wert) {
    // Clipped to the map: a catchment near one edge must not mark cells at
    // the opposite edge, where they would even be saved with the game.
    const int32_t xa = std::max(std::min(x0, x1), 0), xb = std::min(std::max(x0, x1), KARTE_GROESSE - 1);
    const int32_t ya = std::max(std::min(y0, y1), 0), yb = std::min(std::max(y0, y1), KARTE_GROESSE - 1);
    for (int32_t x = xa; x <= xb; ++x)
        for (int32_t y = ya; y <= yb; ++y) markiere(x, y, wert);
}

void MARKIERUNG::markiere_ring(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t wert) {
    const int32_t r = std::max(std::abs(x1 - x), std::abs(y1 - y));
    if (x - r < 0 || x + r > 254 || y - r < 0 || y + r > 254) return;
    markiere_reihe_x(x - r, x + r, y - r, wert);
    markiere_reihe_x(x - r, x + r, y + r, wert);
    markiere_reihe_y(y - r, y + r, x - r, wert);
    markiere_reihe_y(y - r, y + r, x + r, wert);
}
