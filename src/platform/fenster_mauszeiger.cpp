// Cursors: the program's registered cursor pictures, the standard
// cursors, the current cursor, clipping and the show count.
#include "platform/fenster.h"

#include "platform/backend.h"
#include "platform/fenster_kern.h"
#include "platform/intern.h"

#include <memory>

using namespace fenster_kern;

namespace {

CURSOR_KERN* standard_cursor(int id) {
    auto& t = mauszeiger_tabelle();
    auto it = t.find(id);
    if (it != t.end())
        return it->second.get();
    auto c = std::make_unique<CURSOR_KERN>();
    c->ressource = id;
    CURSOR_KERN* p = c.get();
    t[id] = std::move(c);
    return p;
}

}  // namespace

// ---------------------------------------------------------------- cursors

void registriere_mauszeiger(int ressource, int hot_x, int hot_y, const uint8_t* pixel32x32) {
    auto c = std::make_unique<CURSOR_KERN>();
    c->ressource = ressource;
    c->hot_x = hot_x;
    c->hot_y = hot_y;
    if (pixel32x32 != nullptr)
        c->pixel.assign(pixel32x32, pixel32x32 + 32 * 32);
    auto& t = mauszeiger_tabelle();
    auto it = t.find(ressource);
    if (it != t.end()) {
        // Handles already given out stay valid: the record is updated in place.
        *it->second = std::move(*c);
        return;
    }
    t[ressource] = std::move(c);
}

HCURSOR LoadCursor(HINSTANCE modul, int ressource) {
    auto& t = mauszeiger_tabelle();
    auto it = t.find(ressource);
    if (it != t.end() && (modul != nullptr || it->second->pixel.empty()))
        return it->second.get();
    if (ressource == IDC_ARROW || ressource == IDC_WAIT || ressource == IDC_CROSS)
        return standard_cursor(ressource);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR c) {
    HCURSOR alt = z().cursor;
    if (c != alt) {
        z().cursor = c;
        if (BACKEND* b = hole_backend())
            b->setze_mauszeiger(c != nullptr ? c->ressource : 0);
    }
    return alt;
}

HCURSOR GetCursor() {
    return z().cursor;
}

BOOL ClipCursor(const RECT* r) {
    z().cursor_geklemmt = r != nullptr;
    if (r != nullptr)
        z().cursor_klemme = *r;
    return TRUE;
}

int ShowCursor(BOOL zeigen) {
    z().cursor_zaehler += zeigen ? 1 : -1;
    return z().cursor_zaehler;
}
