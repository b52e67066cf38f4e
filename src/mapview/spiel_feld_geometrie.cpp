// Where the map view draws each cell: anchor, walk start, tile positions
// per rotation and zoom, the way back from a window point to a cell, and
// the two scroll axes that keep the origin on the map.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds of the two axes at zoom 1, 2 and 4, as offsets from the ranges:
// per rotation and screen kind (0: 800 and 1024, 1: 640) the horizontal and
// vertical pair, each bound = c·C + r·R + k.
struct GRENZE {
    double c, r, k;
};
struct ACHSEN_GRENZEN {
    GRENZE h1, h2, v1, v2;
};
constexpr ACHSEN_GRENZEN GRENZEN[4][2] = {
    // rotation 0: (-C, C) (-12, R); 640: (-C, C + 3) (-12, R)
    {{{-1, 0, 0}, {1, 0, 0}, {0, 0, -12}, {0, 1, 0}}, {{-1, 0, 0}, {1, 0, 3}, {0, 0, -12}, {0, 1, 0}}},
    // rotation 1: (R + 4, -17) (5 - C, C - 4); 640: (R + 1, -18) (-C, C)
    {{{0, 1, 4}, {0, 0, -17}, {-1, 0, 5}, {1, 0, -4}}, {{0, 1, 1}, {0, 0, -18}, {-1, 0, 0}, {1, 0, 0}}},
    // rotation 2: (C, -C) (R - 1, -13); 640: (C - 1, -C) (R, -13)
    {{{1, 0, 0}, {-1, 0, 0}, {0, 1, -1}, {0, 0, -13}}, {{1, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -13}}},
    // rotation 3: (-17, R + 4) (C - 5, 4 - C); 640: (-15, R + 5) (C - 2, 2 - C)
    {{{0, 0, -17}, {0, 1, 4}, {1, 0, -5}, {-1, 0, 4}}, {{0, 0, -15}, {0, 1, 5}, {1, 0, -2}, {-1, 0, 2}}},
};

// Bounds in the overview, per rotation and screen (1024, 800, 640):
// horizontal pair, vertical pair.
constexpr double UEBERSICHT_GRENZEN[4][3][4] = {
    {{-60, 60, 112, 112}, {-60, 60, 108, 108}, {-70, 70, 100, 150}},
    {{44, 164, 9, 9}, {46, 166, 2, 2}, {55, 195, 25, -25}},
    {{60, -60, 95, 95}, {60, -60, 103, 103}, {70, -70, 100, 150}},
    {{43, 163, -9, -9}, {45, 165, -2, -2}, {55, 195, 25, -25}},
};

// The overview's origin per rotation and screen (1024, 800, 640).
constexpr double UEBERSICHT_URSPRUNG[4][3][2] = {
    {{0.0, 112.0}, {0.0, 108.0}, {0.0, 125.0}},
    {{9.0, 104.0}, {2.0, 106.0}, {0.0, 125.0}},
    {{0.0, 95.0}, {0.0, 103.0}, {0.0, 125.0}},
    {{-9.0, 103.0}, {-2.0, 105.0}, {0.0, 125.0}},
};

int32_t bildschirm_art(int32_t breite) { return breite == 800 ? 1 : (breite == 640 ? 2 : 0); }

// Screen column and row of a cell, in half tile widths and quarter heights.
int32_t spalte(int32_t rotation, int32_t x, int32_t y) {
    switch (rotation) {
        case 1: return -x - y;
        case 2: return y - x;
        case 3: return x + y;
        default: return x - y;
    }
}
int32_t zeile(int32_t rotation, int32_t x, int32_t y) {
    switch (rotation) {
        case 1: return x - y;
        case 2: return -x - y;
        case 3: return y - x;
        default: return x + y;
    }
}

double klemme(const SCROLL_ACHSE& a, double p) {
    const double gross = a.grenze_1 > a.grenze_2 ? a.grenze_1 : a.grenze_2;
    const double klein = a.grenze_1 > a.grenze_2 ? a.grenze_2 : a.grenze_1;
    if (p > gross) return gross;
    if (p < klein) return klein;
    return p;
}

}  // namespace

LAUF_MASSE lauf_masse(int32_t bildschirm_breite, int32_t zoom) {
    if (bildschirm_breite == 800) return {33, 12, 23, -35};
    if (bildschirm_breite == 640) return zoom == 1 ? LAUF_MASSE{27, 9, 19, -50} : LAUF_MASSE{26, 9, 18, -50};
    return {42, 16, 28, -50};
}

int32_t SPIEL_FELD::zoom_schritt() const {
    switch (zoom) {
        case 2: return 1;
        case 4: return 2;
        case 16: return 4;
        default: return 0;
    }
}

int32_t SPIEL_FELD::links_versatz() const {
    static constexpr int32_t LINKS_VERSATZ[5] = {0, 16, 24, 0, 32};
    return LINKS_VERSATZ[zoom_schritt()];
}

void SPIEL_FELD::hole_anker(int32_t& x, int32_t& y) const {
    // Truncation toward zero, as the origin's sums are cut.
    x = static_cast<int32_t>(std::trunc(ursprung_u + ursprung_v)) + mitte_versatz;
    y = static_cast<int32_t>(std::trunc(ursprung_v - ursprung_u)) + mitte_versatz;
}

void SPIEL_FELD::setze_ursprung_auf(int32_t x, int32_t y) {
    ursprung_u = (x - y) / 2.0;
    ursprung_v = (x + y) / 2.0 - mitte_versatz;
}

int32_t SPIEL_FELD::kachel_hoehe(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr) return 0;
    const SPIEL_DATEN& sd = *spiel_daten;
    // The tile's top corner lies in a different cell in each rotation.
    switch (sd.rotation & 3) {
        case 1: ++y; break;
        case 2:
            ++x;
            ++y;
            break;
        case 3: ++x; break;
        default: break;
    }
    if (!auf_karte(x, y)) return 0;
    return static_cast<int32_t>(sd.karte[feld_index(x, y)].lies(feld_bits::hoehe));
}

void SPIEL_FELD::bild_versatz(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t& dx, int32_t& dy) const {
    // Every cell is drawn at its screen column and row counted from the
    // anchor's: the anchor moving right or down moves the picture left or up.
    const int32_t rotation = spiel_daten != nullptr ? spiel_daten->rotation & 3 : 0;
    const int32_t s = zoom_schritt();
    dx = -(32 >> s) * (spalte(rotation, x1, y1) - spalte(rotation, x0, y0));
    dy = -(16 >> s) * (zeile(rotation, x1, y1) - zeile(rotation, x0, y0));
}

LAUF_START SPIEL_FELD::lauf_start() const {
    LAUF_START l{};
    const int32_t rotation = spiel_daten != nullptr ? spiel_daten->rotation & 3 : 0;
    const int32_t breite = spiel_daten != nullptr ? spiel_daten->bildschirm_breite : 1024;
    l.s = zoom_schritt();
    const int32_t s = l.s;
    const int32_t k = breite == 640 ? 2 : 0;
    int32_t X = 0, Y = 0;
    hole_anker(X, Y);
    const int32_t ex = ausdehnung_x << s, ey = ausdehnung_y << s;
    switch (rotation) {
        case 0:
            l.x0 = X - ex;
            l.y0 = Y - ey;
            l.ax = 1;
            l.ay = -1;
            l.bx = 1;
            l.by = 1;
            l.cx = 0;
            l.cy = 1;
            break;
        case 1:
            l.x0 = X - ey;
            l.y0 = Y + ((ausdehnung_x - k) << s);
            l.ax = -1;
            l.ay = -1;
            l.bx = 1;
            l.by = -1;
            l.cx = 1;
            l.cy = 0;
            break;
        case 2:
            l.x0 = X + ((ausdehnung_x - k) << s);
            l.y0 = Y + ((ausdehnung_y - k) << s);
            l.ax = -1;
            l.ay = 1;
            l.bx = -1;
            l.by = -1;
            l.cx = 0;
            l.cy = -1;
            break;
        default:
            l.x0 = X + ((ausdehnung_y - k) << s);
            l.y0 = Y - ex;
            l.ax = 1;
            l.ay = 1;
            l.bx = -1;
            l.by = 1;
            l.cx = -1;
            l.cy = 0;
            break;
    }
    const int32_t z = 1 << s;
    const LAUF_MASSE m = lauf_masse(breite, zoom);
    l.reihen = m.reihen * z;
    l.p1 = m.p1 * z;
    l.p2 = m.p2 * z;
    l.b0 = m.b0;
    // The rows below the view: a cell the walk leaves out must not reach
    // into the view with its tallest picture, lifted as high as a tile goes,
    // or it would show only once a scroll step brings it into the walk, and
    // then only within the strip. The first cell below the walk's last row
    // lies at -17 + 32 p2 at every zoom; more rows move it down, and as many
    // more rows in all, so that the last rows, which grow shorter from the
    // left, leave out no cell of the right columns that far down.
    const int32_t puffer_hoehe =
        bildschirm_masse(spiel_daten != nullptr ? spiel_daten->bildschirm_hoehe : 768).puffer_hoehe;
    const int32_t reichweite = (HOECHSTES_ZELLBILD >> s) + kachel_hebung(HOECHSTE_KACHELHOEHE, s);
    const int32_t fehlt = puffer_hoehe + reichweite - (32 * m.p2 - 17);
    const int32_t reihe = 32 >> s;
    if (fehlt > 0) {
        const int32_t mehr = (fehlt + reihe - 1) / reihe;
        l.p2 += mehr;
        l.reihen = std::max(l.reihen + mehr, l.p1 + l.p2);
    }
    l.a = links_versatz();
    static constexpr int32_t HOEHEN_VERSATZ[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    l.karte = spiel_daten != nullptr ? spiel_daten->karte : nullptr;
    l.hx = HOEHEN_VERSATZ[rotation][0];
    l.hy = HOEHEN_VERSATZ[rotation][1];
    return l;
}

int32_t SPIEL_FELD::lauf_platz(const LAUF_START& l, int32_t x, int32_t y, int32_t& px, int32_t& py) const {
    const int32_t besucht = lauf_gitter(l, x, y, px, py);
    py -= l.hebung(x, y);
    return besucht;
}

int32_t SPIEL_FELD::lauf_gitter(const LAUF_START& l, int32_t x, int32_t y, int32_t& px, int32_t& py) const {
    // The walk's row r holds the cells start + (r + 1) a + i c: in rows of
    // the first phase i counts from the top edge, later on from the top of
    // the rows' common right column. With v = i in the first phase and
    // v = i + 2 (r - p1 + 1) later, and u = 2 r - v, a cell lies at u half
    // columns right of the walk's left edge and v half rows below its top,
    // and the walk visits -1 <= u <= 2 p1 - 2, 0 <= v <= 2 p2 - 1 in rows
    // 0 <= r < reihen.
    const int32_t dx = x - l.x0, dy = y - l.y0;
    // The steps a and c are unit steps along the two map axes, so the
    // determinant is 1 or -1 and is its own inverse.
    const int32_t det = l.ax * l.cy - l.ay * l.cx;
    const int32_t r = (dx * l.cy - dy * l.cx) * det - 1;
    const int32_t v = (l.ax * dy - l.ay * dx) * det;
    const int32_t u = 2 * r - v;
    px = l.b0 - l.a + u * (32 >> l.s);
    py = -17 + v * (16 >> l.s);
    if (x < 0 || x > 253 || y < 0 || y > 253) return 0;
    return (r >= 0 && r < l.reihen && u >= -1 && u <= 2 * l.p1 - 2 && v >= 0 && v <= 2 * l.p2 - 1) ? 1 : 0;
}

namespace {
// The whole picture of rotations 1..3 on the 640 screen lies off the formula
// by this much, as the walk starts those rotations nearer to the anchor.
void verschiebung_640(int32_t rotation, int32_t& dx, int32_t& dy) {
    static constexpr int32_t V[4][2] = {{0, 0}, {-64, -32}, {0, -64}, {64, -32}};
    dx = V[rotation][0];
    dy = V[rotation][1];
}
}  // namespace

int32_t SPIEL_FELD::ist_sichtbar(int32_t x, int32_t y, int32_t rotation) const {
    int32_t s = 0;
    switch (zoom) {
        case 2: s = 1; break;
        case 4: s = 2; break;
        case 16: s = 4; break;
        default: s = 0; break;
    }
    const int32_t a = mitte_versatz + static_cast<int32_t>(std::trunc(ursprung_u + ursprung_v));
    const int32_t b = mitte_versatz + static_cast<int32_t>(std::trunc(ursprung_v - ursprung_u));
    const int32_t w = (ausdehnung_x + 4) << s;
    const int32_t h = (ausdehnung_y + 4) << s;
    const int32_t p = x + y;
    const int32_t q = y - x;
    if (rotation == 0 || rotation == 2) {
        return (a + b - w - h <= p && p <= a + b + w + h && b - a + h - w <= q && q <= b - a + w - h) ? 1 : 0;
    }
    return (a + b + h - w <= p && p <= a + b + w - h && b - a - w - h <= q && q <= b - a + w + h) ? 1 : 0;
}

int32_t SPIEL_FELD::zelle_nach_bild(int32_t x, int32_t y, int32_t& px, int32_t& py) const {
    const int32_t rotation = spiel_daten != nullptr ? spiel_daten->rotation & 3 : 0;
    const int32_t breite = spiel_daten != nullptr ? spiel_daten->bildschirm_breite : 1024;
    const BILDSCHIRM_MASSE& bm = bildschirm_masse(spiel_daten != nullptr ? spiel_daten->bildschirm_hoehe : 768);
    const int32_t s = zoom_schritt();
    const LAUF_MASSE m = lauf_masse(breite, zoom);
    const int32_t cx = m.b0 + 32 * (ausdehnung_x - ausdehnung_y);
    const int32_t cy = -17 + 16 * (ausdehnung_x + ausdehnung_y);
    int32_t X = 0, Y = 0;
    hole_anker(X, Y);
    px = cx - links_versatz() - (64 >> s) + (32 >> s) * (spalte(rotation, x, y) - spalte(rotation, X, Y));
    py = cy + (16 >> s) * (zeile(rotation, x, y) - zeile(rotation, X, Y)) - kachel_hebung(kachel_hoehe(x, y), s);
    if (breite == 640) {
        int32_t dx = 0, dy = 0;
        verschiebung_640(rotation, dx, dy);
        px += dx;
        py += dy;
    }
    if (x < 0 || x > 253 || y < 0 || y > 253) return 0;
    // In view when the tile touches the layer buffers.
    const int32_t w = 64 >> s, h = 40 >> s;
    return (px + w > 0 && px < bm.puffer_breite && py + h > 0 && py < bm.puffer_hoehe) ? 1 : 0;
}

int32_t SPIEL_FELD::bild_nach_zelle(int32_t bx, int32_t by, int32_t& x, int32_t& y) const {
    const int32_t rotation = spiel_daten != nullptr ? spiel_daten->rotation & 3 : 0;
    const int32_t s = zoom_schritt();
    const double halb_breit = 32 >> s, halb_hoch = 16 >> s;
    // Where the flat anchor tile's diamond has its middle.
    int32_t ax = 0, ay = 0;
    hole_anker(ax, ay);
    int32_t apx = 0, apy = 0;
    zelle_nach_bild(ax, ay, apx, apy);
    apy += kachel_hebung(kachel_hoehe(ax, ay), s);
    const double mx = apx + halb_breit, my = apy + halb_hoch;
    const int32_t as = spalte(rotation, ax, ay), az = zeile(rotation, ax, ay);
    // A raised tile is drawn higher, so the point may lie on several tiles;
    // the front one was drawn last. Assuming a height moves the ground cell
    // under the point to the front, so the highest assumption that matches
    // the height of the cell it finds is the tile that shows there.
    auto zelle_bei = [&](int32_t h, int32_t& zx, int32_t& zy) {
        const double ds = (bx - mx) / halb_breit;
        const double dz = (by + kachel_hebung(h, s) - my) / halb_hoch;
        const double sigma = as + ds, tau = az + dz;
        const int32_t p = static_cast<int32_t>(std::ceil((sigma + tau) / 2.0 - 0.5));
        const int32_t q = static_cast<int32_t>(std::ceil((tau - sigma) / 2.0 - 0.5));
        // On a diamond edge the tile behind wins: it covers the point, the
        // one in front only touches it with a corner.
        const int32_t sg = p - q, tg = p + q;
        switch (rotation) {
            case 1:
                zx = (tg - sg) / 2;
                zy = (-sg - tg) / 2;
                break;
            case 2:
                zx = (-sg - tg) / 2;
                zy = (sg - tg) / 2;
                break;
            case 3:
                zx = (sg - tg) / 2;
                zy = (sg + tg) / 2;
                break;
            default:
                zx = (sg + tg) / 2;
                zy = (tg - sg) / 2;
                break;
        }
    };
    zelle_bei(0, x, y);
    for (int32_t h = 15; h >= 0; --h) {
        int32_t zx = 0, zy = 0;
        zelle_bei(h, zx, zy);
        if (auf_karte(zx, zy) && kachel_hoehe(zx, zy) == h) {
            x = zx;
            y = zy;
            break;
        }
    }
    return (x >= 0 && x <= 253 && y >= 0 && y <= 253) ? 1 : 0;
}

void SPIEL_FELD::setze_bereich_waagrecht(double a, double b) {
    achse_waagrecht.grenze_1 = a;
    achse_waagrecht.grenze_2 = b;
}

void SPIEL_FELD::setze_bereich_senkrecht(double a, double b) {
    achse_senkrecht.grenze_1 = a;
    achse_senkrecht.grenze_2 = b;
}

void SPIEL_FELD::setze_position_waagrecht(double p) { achse_waagrecht.position = klemme(achse_waagrecht, p); }

void SPIEL_FELD::setze_position_senkrecht(double p) { achse_senkrecht.position = klemme(achse_senkrecht, p); }

bool SPIEL_FELD::hole_scrollbereich(int32_t rotation, int32_t zoom_wert, int32_t breite, double& h1, double& h2,
                                    double& v1, double& v2) {
    if (rotation < 0 || rotation > 3) return false;
    const int32_t art = bildschirm_art(breite);
    if (zoom_wert == 16) {
        const double* g = UEBERSICHT_GRENZEN[rotation][art];
        h1 = g[0], h2 = g[1], v1 = g[2], v2 = g[3];
    } else {
        const ACHSEN_GRENZEN& g = GRENZEN[rotation][art == 2 ? 1 : 0];
        const BILDSCHIRM_MASSE& m = bildschirm_masse(breite == 640 ? 480 : breite == 800 ? 600 : 768);
        const double C = m.bereich_u, R = m.bereich_v;
        auto wert = [&](const GRENZE& e) { return e.c * C + e.r * R + e.k; };
        h1 = wert(g.h1), h2 = wert(g.h2), v1 = wert(g.v1), v2 = wert(g.v2);
    }
    return true;
}

void SPIEL_FELD::setze_scrollbereiche() {
    if (spiel_daten == nullptr) return;
    const int32_t rotation = spiel_daten->rotation & 3;
    double h1 = 0, h2 = 0, v1 = 0, v2 = 0;
    hole_scrollbereich(rotation, zoom, spiel_daten->bildschirm_breite, h1, h2, v1, v2);
    setze_bereich_waagrecht(h1, h2);
    setze_bereich_senkrecht(v1, v2);
    // Rotations 0 and 2 carry u on the horizontal axis, 1 and 3 carry v there.
    const bool quer = rotation == 1 || rotation == 3;
    setze_position_waagrecht(quer ? ursprung_v : ursprung_u);
    setze_position_senkrecht(quer ? ursprung_u : ursprung_v);
    if (quer) {
        ursprung_v = hole_position_waagrecht();
        ursprung_u = hole_position_senkrecht();
    } else {
        ursprung_u = hole_position_waagrecht();
        ursprung_v = hole_position_senkrecht();
    }
}

void SPIEL_FELD::schalte_uebersicht_ein() {
    if (spiel_daten == nullptr) return;
    SPIEL_DATEN& sd = *spiel_daten;
    zoom = 16;
    const double* u = UEBERSICHT_URSPRUNG[sd.rotation & 3][bildschirm_art(sd.bildschirm_breite)];
    ursprung_u = u[0];
    ursprung_v = u[1];
    setze_scrollbereiche();
    for (FELD& f : sd.karte) f.setze(feld_bits::feldchange, 1);
    const int32_t w = sd.puffer_breite, h = sd.puffer_hoehe;
    for (PUFFER_BILD* b : {&sd.objekt_puffer_b, &sd.objekt_puffer_a, &sd.gelaende_puffer, &sd.bild_puffer})
        b->fuelle_rechteck(0, 0, w, h, 0);
    sd.gelaende_geaendert = 1;
    sd.objekte_geaendert = 1;
    zeichne_uebersicht();
    aktualisiere_ansicht();
}
