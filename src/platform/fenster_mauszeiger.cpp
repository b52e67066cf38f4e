// Cursors: the program's registered cursor pictures, the standard
// cursors, the current cursor, the pointer held in a rectangle and put at a
// point, and the show count.
#include "platform/fenster.h"

#include "platform/backend.h"
#include "platform/fenster_kern.h"
#include "platform/intern.h"

#include <algorithm>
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

// The rectangle the pointer may stand in: the held one cut to the screen,
// right and bottom exclusive; never empty. Before the game size is known
// the screen sets no bound.
RECT mausrahmen() {
    const int b = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    RECT r = b > 0 && h > 0 ? RECT{0, 0, b, h} : RECT{-32768, -32768, 32768, 32768};
    if (z().cursor_geklemmt) {
        const RECT& k = z().cursor_klemme;
        r = RECT{std::max(r.left, k.left), std::max(r.top, k.top), std::min(r.right, k.right),
                 std::min(r.bottom, k.bottom)};
    }
    r.right = std::max(r.right, r.left + 1);
    r.bottom = std::max(r.bottom, r.top + 1);
    return r;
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

POINT im_mausrahmen(POINT p) {
    const RECT r = mausrahmen();
    return POINT{std::clamp(p.x, r.left, r.right - 1), std::clamp(p.y, r.top, r.bottom - 1)};
}

BOOL ClipCursor(const RECT* r) {
    const bool war = z().cursor_geklemmt;
    const RECT alt = z().cursor_klemme;
    z().cursor_geklemmt = r != nullptr;
    if (r != nullptr)
        z().cursor_klemme = *r;
    BACKEND* b = hole_backend();
    // The pop-ups hold the pointer again on every paint: the backend hears
    // only of a change.
    const bool gleich = war == z().cursor_geklemmt &&
                        (r == nullptr || (alt.left == r->left && alt.top == r->top && alt.right == r->right &&
                                          alt.bottom == r->bottom));
    if (b != nullptr && !gleich) {
        const RECT rahmen = mausrahmen();
        b->halte_maus(r != nullptr ? &rahmen : nullptr);
    }
    // A pointer outside the new rectangle is pulled to its nearest point.
    const POINT innen = im_mausrahmen(z().maus);
    if (innen.x != z().maus.x || innen.y != z().maus.y) {
        z().maus = innen;
        if (b != nullptr)
            b->setze_maus(innen);
    }
    return TRUE;
}

bool maus_gehalten() {
    return z().cursor_geklemmt;
}

BOOL GetClipCursor(RECT* r) {
    if (r == nullptr)
        return FALSE;
    *r = z().cursor_geklemmt ? z().cursor_klemme
                             : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    const POINT p = im_mausrahmen(POINT{x, y});
    if (BACKEND* b = hole_backend())
        b->setze_maus(p);
    // The window under the pointer hears of the move, as after any move.
    EINGABE e;
    e.art = EINGABE::MAUS_BEWEGT;
    e.x = p.x;
    e.y = p.y;
    verarbeite_eingabe(e);
    return TRUE;
}

int ShowCursor(BOOL zeigen) {
    z().cursor_zaehler += zeigen ? 1 : -1;
    return z().cursor_zaehler;
}
