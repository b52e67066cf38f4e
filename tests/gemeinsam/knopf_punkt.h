// Whether a button shows its image on the screen, for tests of windows that
// lay a picture over the place of their buttons: judged at one pixel where
// the button's normal image differs from the window's picture under it, so
// that the picture alone can never pass for the button.
#pragma once
#include "gfx/buttons.h"
#include "platform/gdi.h"

#include <cstdint>

struct KNOPF_PUNKT {
    int32_t x = -1, y = -1;  // on the screen
    uint8_t bild = 0;        // what the button shows there
    bool gefunden() const { return x >= 0; }
    bool gezeigt() const {
        const BILDSCHIRM& b = hole_bildschirm();
        return b.pixel != nullptr && b.pixel[y * b.breite + x] == bild;
    }
};

// `bogen` is the button sheet's pixels (`bogen_breite` a row), `grund` the
// window's picture (`grund_breite` a row) with the button's top left corner
// at (grund_x, grund_y) of it.
inline KNOPF_PUNKT knopf_punkt(BUTTONS& k, const uint8_t* bogen, int32_t bogen_breite, const uint8_t* grund,
                               int32_t grund_breite, int32_t grund_x, int32_t grund_y) {
    RECT r;
    k.GetWindowRect(&r);
    for (int32_t y = 0; y < k.hoehe; ++y)
        for (int32_t x = 0; x < k.breite; ++x) {
            const uint8_t bild = bogen[(k.normal_y + y) * bogen_breite + k.normal_x + x];
            if (bild != grund[(grund_y + y) * grund_breite + grund_x + x])
                return KNOPF_PUNKT{static_cast<int32_t>(r.left) + x, static_cast<int32_t>(r.top) + y, bild};
        }
    return {};
}
