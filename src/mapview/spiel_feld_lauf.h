// The walk over the visible cells of the map view, shared by every layer,
// the overlays and the picking, so that they agree to the pixel.
#pragma once

template <typename F>
void SPIEL_FELD::laufe_sichtbare_felder(F&& besuche) const {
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
        for (int32_t i = 0; i <= c; ++i) {
            const int32_t x = x0 + i * l.cx;
            const int32_t y = y0 + i * l.cy;
            // The last two rows and columns of the map are never drawn.
            if (x < 0 || x > 253 || y < 0 || y > 253) continue;
            const int32_t px = xr - (i << (5 - l.s));
            const int32_t hx = x + l.hx, hy = y + l.hy;
            const int32_t hoehe = l.karte != nullptr && auf_karte(hx, hy)
                                      ? static_cast<int32_t>(l.karte[feld_index(hx, hy)].lies(feld_bits::hoehe))
                                      : 0;
            const int32_t py = yr + ((16 * i) >> l.s) - ((8 * hoehe) >> l.s);
            besuche(x, y, px, py);
        }
        links += spalten_schritt;
    }
}
