// The debug text window: it writes on request and paints nothing itself.
#include "mapview/debug_fenster.h"

#include "platform/gdi.h"

#include <algorithm>

void DEBUG_FENSTER::schreibe_text(int32_t x, int32_t y, const char* text) {
    if (text == nullptr) return;
    std::string zeile = "XXXXXXXXXXXXXXXXXXXXXXXXX";
    const std::string neu = text;
    // "abc" gives abc and 22 X; 30 characters replace all 25 and stand whole.
    zeile.replace(0, std::min(neu.size(), zeile.size()), neu);
    if (neu.size() > zeile.size()) zeile = neu;
    zeilen_[{x, y}] = zeile;
}

std::string DEBUG_FENSTER::text_bei(int32_t x, int32_t y) const {
    // Unlike operator[], find adds no entry for an unwritten place.
    const auto i = zeilen_.find({x, y});
    return i == zeilen_.end() ? std::string() : i->second;
}

// Constructing the CPaintDC validates the window; without it WM_PAINT would keep coming.
void DEBUG_FENSTER::OnPaint() { CPaintDC dc(this); }
