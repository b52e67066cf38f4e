// The walk over the visible cells of the map view, shared by every layer,
// the overlays and the picking, so that they agree to the pixel.
#pragma once
#include <algorithm>

template <typename F>
void SPIEL_FELD::laufe_sichtbare_felder(F&& besuche, int32_t unten) const {
    const LAUF_START l = lauf_start();
    int32_t x0 = l.x0, y0 = l.y0;
    int32_t links = l.b0;
    int32_t xr = 0, yr = 0;
    int32_t c = -1;
    const int32_t reihen_schritt = 32 >> l.s;
    const int32_t spalten_schritt = 64 >> l.s;
    for (int32_t r = 0; r < l.reihen; ++r) {
        if (r < l.p1) {
            x0 += l.ax;
            y0 += l.ay;
            xr = links - l.a;
            yr = -17;
            c += 2;
        } else {
            x0 += l.bx;
            y0 += l.by;
            yr += reihen_schritt;
            if (r >= l.p2) c -= 2;
        }
        // Every later row starts lower, and each row runs down the screen.
        if (yr > unten) break;
        for (int32_t i = 0; i <= c; ++i) {
            if (yr + ((16 * i) >> l.s) > unten) break;
            const int32_t x = x0 + i * l.cx;
            const int32_t y = y0 + i * l.cy;
            // The last two rows and columns of the map are never drawn.
            if (x < 0 || x > 253 || y < 0 || y > 253) continue;
            const int32_t px = xr - (i << (5 - l.s));
            const int32_t py = yr + ((16 * i) >> l.s) - l.hebung(x, y);
            besuche(x, y, px, py);
        }
        links += spalten_schritt;
    }
}

template <typename F>
void SPIEL_FELD::laufe_felder_im_bereich(int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                                         F&& besuche) const {
    // The walk's cells lie on a grid of half columns u and half rows v (see
    // lauf_platz): row r holds the cells with u + v = 2 r, in the order of
    // v. Only the part of the grid within the bounds is visited.
    const LAUF_START l = lauf_start();
    const int32_t spalte = 32 >> l.s, zeile = 16 >> l.s;
    const int32_t x_null = l.b0 - l.a, y_null = -17;
    const auto auf = [](int32_t a, int32_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); };
    const auto ab = [](int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int32_t u0 = std::max(-1, auf(links - x_null, spalte));
    const int32_t u1 = std::min(2 * l.p1 - 2, ab(rechts - x_null, spalte));
    const int32_t v0 = std::max(0, auf(oben - y_null, zeile));
    const int32_t v1 = std::min(2 * l.p2 - 1, ab(unten - y_null, zeile));
    if (u0 > u1 || v0 > v1) return;
    const int32_t r0 = std::max(0, auf(u0 + v0, 2)), r1 = std::min(l.reihen - 1, ab(u1 + v1, 2));
    for (int32_t r = r0; r <= r1; ++r) {
        const int32_t va = std::max(v0, 2 * r - u1), vb = std::min(v1, 2 * r - u0);
        for (int32_t v = va; v <= vb; ++v) {
            const int32_t x = l.x0 + (r + 1) * l.ax + v * l.cx;
            const int32_t y = l.y0 + (r + 1) * l.ay + v * l.cy;
            if (x < 0 || x > 253 || y < 0 || y > 253) continue;
            besuche(x, y, x_null + (2 * r - v) * spalte, y_null + v * zeile - l.hebung(x, y));
        }
    }
}
