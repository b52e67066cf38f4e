// Ground tiles, picking masks, overview symbols, foundations and tunnel arches.
#include "gelaende_grafik.h"

#include "iso_geometrie.h"
#include "palette.h"
#include "uebersicht_farben.h"

#include <algorithm>
#include <cmath>

namespace {

double glatt(double k0, double k1, double t) {
    const double u = std::clamp((t - k0) / (k1 - k0), 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}

// Fades details out towards the cell's edges, so that tiles of different
// variants of one band meet without a cut through a flower or a stone.
double rand_abstand(const BODENPUNKT& g) { return std::min(std::min(g.a, 1.0 - g.a), std::min(g.b, 1.0 - g.b)); }

uint8_t gras_rampe(int jahreszeit) {
    switch (jahreszeit) {
        case 2: return FARBE_GRAS_SOMMER;
        case 3: return FARBE_GRAS_HERBST;
        default: return FARBE_GRAS_FRUEHLING;
    }
}

// A big slow swell and a finer grain, both tiling on the cell (the town plot).
double grundrauschen(const BODENPUNKT& g, uint32_t saat) {
    return 0.55 * zell_rauschen(g.a, g.b, 2, saat) + 0.3 * zell_rauschen(g.a, g.b, 6, saat + 1) +
           0.15 * zell_rauschen(g.a, g.b, 16, saat + 2);
}

// Light of the ground under a pixel as a shift of the ramp tone. A cell is
// lit as a piece of the hillside it belongs to, not as its two flat faces:
// the light falls on the cell's mean slope, which the shapes that meet along
// a hillside share (a corner cell and the cell beside it on a diagonal slope
// lean the same way), so a hill shades round from its lit to its dark side
// instead of breaking into stripes along the creases. A part of the slope of
// the surface bent evenly through the four corners is added, so the light
// turns a little within a cell towards its neighbours. Steeper shapes are a
// little darker, as they catch less of the sky.
double licht_ton(int form, const BODENPUNKT& g) {
    const ECKEN e = hangform_ecken(form);
    const double zr = e.rechts, zu = e.unten, zl = e.links;
    const double mitte_a = 0.5 * (zr + zu - zl), mitte_b = 0.5 * (zl + zu - zr);
    const double za = zr * (1.0 - g.b) + (zu - zl) * g.b;
    const double zb = zl * (1.0 - g.a) + (zu - zr) * g.a;
    constexpr double GEBOGEN = 0.3;
    const double sa = mitte_a + GEBOGEN * (za - mitte_a), sb = mitte_b + GEBOGEN * (zb - mitte_b);
    // The mean square slope of the two faces (the same sum whichever way the
    // cell folds): 1 on ramps and corners, 2 on the saddles.
    const double steil = 0.5 * (zr * zr + zl * zl + (zu - zl) * (zu - zl) + (zu - zr) * (zu - zr));
    // Only the part of the light that turns with the slope: a hillside turned
    // to the light gains as much as one turned away loses.
    const double zu_licht = 0.5 * (licht(sa, sb) - licht(-sa, -sb));
    return zu_licht * 6.5 - 0.3 * steil;
}

// Everything a ground pixel is drawn from.
struct BODEN {
    int jahreszeit;
    int variante;  // 0..2 within a band; each has its own layout of patches
    BODENPUNKT g;
    double licht;  // tone shift from the light
    int x, y;

    double rauschen(int frequenz, uint32_t saat) const {
        return varianten_rauschen(g.a, g.b, frequenz, saat, variante);
    }
    // A swell over the cell and a finer grain, the variant's own inside the cell.
    double flaechen_rauschen(uint32_t saat) const {
        return 0.5 * rauschen(3, saat) + 0.3 * rauschen(5, saat + 1) + 0.2 * rauschen(9, saat + 2);
    }
    // Pixel grain, so that no two variants share their dither.
    double korn(uint32_t saat) const { return zufall(x, y, saat + 31u * static_cast<uint32_t>(variante)) - 0.5; }
    double rand() const { return glatt(0.05, 0.16, rand_abstand(g)); }
};

// Small scattered clusters of specks on a fine lattice of the cell: true on a
// speck. The clusters keep clear of the edges; `anzahl` clusters per cell.
bool in_tupfgruppe(const BODEN& p, int anzahl, double radius, double dichte, uint32_t saat) {
    constexpr int RASTER = 26;
    const int i = static_cast<int>(p.g.a * RASTER), j = static_cast<int>(p.g.b * RASTER);
    const double ia = (i + 0.5) / RASTER, jb = (j + 0.5) / RASTER;
    // The speck covers the middle of its lattice cell only.
    if (std::abs(p.g.a - ia) * RASTER > 0.42 || std::abs(p.g.b - jb) * RASTER > 0.42) return false;
    const uint32_t s = saat + 101u * static_cast<uint32_t>(p.variante);
    for (int k = 0; k < anzahl; ++k) {
        const double ca = 0.18 + 0.64 * zufall(k, 1, s), cb = 0.18 + 0.64 * zufall(k, 2, s);
        const double da = (ia - ca) / radius, db = (jb - cb) / radius;
        if (da * da + db * db < 1.0 && zufall(i, j, s + 5) < dichte) return true;
    }
    return false;
}

// The low meadows, rows 1..3 (and the grass above a shore and below the heath).
uint8_t wiese(const BODEN& p) {
    const uint8_t r = gras_rampe(p.jahreszeit);
    const double n = p.flaechen_rauschen(11);
    double ton = 5.3 + (n - 0.5) * 2.2 + p.korn(12) * 0.9 + p.licht;
    // Two lattices mixed, so the patches do not sit on one regular grid.
    const double flecken = 0.6 * p.rauschen(4, 14) + 0.4 * p.rauschen(5, 15);
    switch (p.variante) {
        case 0:  // dry, lighter patches
            ton += 0.45 * glatt(0.5, 0.72, flecken);
            break;
        case 1:  // a few clusters of flowers
            if (p.rand() > 0.5 && in_tupfgruppe(p, 3, 0.085, 0.3, 21)) {
                const bool zweite = zufall(static_cast<int>(p.g.a * 26), static_cast<int>(p.g.b * 26), 22) < 0.4;
                // Muted: a flower is a hint of colour in the grass, not a mark on it.
                switch (p.jahreszeit) {
                    case 1: return static_cast<uint8_t>(zweite ? FARBE_GRAS_FRUEHLING + 11 : FARBE_GOLD + 5);
                    case 2: return static_cast<uint8_t>(zweite ? FARBE_GOLD + 4 : FARBE_PUTZ + 3);
                    default: return static_cast<uint8_t>(zweite ? FARBE_PUTZ + 1 : FARBE_LAUB_HERBST + 6);
                }
            }
            ton += 0.3 * glatt(0.5, 0.72, flecken);
            break;
        default:  // lush, darker tussocks
            ton -= 0.45 * glatt(0.48, 0.72, flecken);
            if (zufall(p.x, p.y, 23) < 0.08 * p.rand()) ton -= 1.4;
            break;
    }
    return rampe(r, ANZAHL_GRAS, ton, p.x, p.y);
}

// The middle ground, rows 5..7: heath, its grass flecked with brown; one
// variant thins to bare soil in a soft patch, one has darker scrub. Each change
// fades in over a dithered margin, so no patch stands out as a mark.
uint8_t heide(const BODEN& p) {
    const double n = p.flaechen_rauschen(51);
    double ton = 5.6 + (n - 0.5) * 2.0 + p.korn(56) * 1.0 + p.licht;
    // Sparse enough that the edge of the heath softens into the meadow below.
    double braun = 0.06 + 0.14 * p.rauschen(4, 57);
    if (p.variante == 1) braun += 0.55 * p.rand() * glatt(0.5, 0.78, p.rauschen(3, 52) * 0.8 + p.rauschen(7, 53) * 0.2);
    if (p.variante == 2) {
        const double gestruepp = p.rand() * glatt(0.5, 0.75, p.rauschen(4, 58));
        ton -= 0.6 * gestruepp;
        if (zufall(p.x, p.y, 62) < 0.1 * gestruepp)
            return rampe(p.jahreszeit == 3 ? FARBE_LAUB_HERBST : FARBE_LAUB, ANZAHL_LAUB, 3.8 + p.licht, p.x, p.y);
    }
    if (zufall(p.x, p.y, 60u + static_cast<uint32_t>(p.variante)) < braun)
        return rampe(FARBE_ERDE, ANZAHL_ERDE, ton + 0.8, p.x, p.y);
    uint8_t r = gras_rampe(p.jahreszeit);
    if (p.jahreszeit == 3 && zufall(p.x, p.y, 63) < 0.6 * glatt(0.55, 0.72, p.rauschen(3, 59))) {
        r = FARBE_LAUB_HERBST;  // heather turning red
        ton = 3.4 + (n - 0.5) * 2.0 + p.korn(61) * 0.8 + p.licht * 0.8;
    }
    return rampe(r, ANZAHL_GRAS, ton, p.x, p.y);
}

// Boulders on a lattice of BROCKEN x BROCKEN places per cell, each a stone
// around a jittered point. The places along the cell's border are the same in
// every variant and repeat with the cell, so the stones that cross an edge
// continue in the neighbour; the inner ones are the variant's own.
constexpr int BROCKEN = 4;

struct BROCKEN_PUNKT {
    double abstand = 9.0;       // to the nearest stone's middle, in lattice steps
    double zweiter = 9.0;       // to the second nearest
    double da = 0.0, db = 0.0;  // from that middle to the pixel
    double groesse = 0.0;       // its radius
    int farbe = 0;              // 0 grey, 1 brown, 2 pale
};

BROCKEN_PUNKT naechster_brocken(const BODEN& p, double groesse, uint32_t saat) {
    const double u = p.g.a * BROCKEN, v = p.g.b * BROCKEN;
    const int i0 = static_cast<int>(std::floor(u)), j0 = static_cast<int>(std::floor(v));
    BROCKEN_PUNKT best;
    for (int j = j0 - 1; j <= j0 + 1; ++j)
        for (int i = i0 - 1; i <= i0 + 1; ++i) {
            const int wi = ((i % BROCKEN) + BROCKEN) % BROCKEN, wj = ((j % BROCKEN) + BROCKEN) % BROCKEN;
            const bool rand = wi == 0 || wj == 0 || wi == BROCKEN - 1 || wj == BROCKEN - 1;
            const uint32_t s = rand ? saat : saat + 977u * static_cast<uint32_t>(p.variante + 1);
            const double ca = i + 0.2 + 0.6 * zufall(wi, wj, s), cb = j + 0.2 + 0.6 * zufall(wi, wj, s + 1);
            const double da = u - ca, db = v - cb;
            const double d = std::sqrt(da * da + db * db);
            if (d < best.abstand) {
                best.zweiter = best.abstand;
                best.abstand = d;
                best.da = da;
                best.db = db;
                best.groesse = groesse * (0.75 + 0.4 * zufall(wi, wj, s + 2));
                const double f = zufall(wi, wj, s + 3);
                best.farbe = f < 0.7 ? 0 : (f < 0.85 ? 1 : 2);
            } else if (d < best.zweiter) {
                best.zweiter = d;
            }
        }
    return best;
}

// The high ground, rows 9..11: boulders of grey and brown stone, each lit on
// the side turned to the light and shaded on the other, with a dark crevice
// and a short shadow where it rests. Between them alpine grass (variant 0),
// scree (1) or bare rock with bigger blocks (2).
uint8_t fels(const BODEN& p) {
    const double n = p.flaechen_rauschen(71);
    const double groesse = p.variante == 2 ? 0.58 : (p.variante == 1 ? 0.44 : 0.4);
    const BROCKEN_PUNKT b = naechster_brocken(p, groesse, 72);
    // The stone is a dome over its footprint, cut back where two stones meet.
    const double q = b.abstand / b.groesse + (p.rauschen(9, 79) - 0.5) * 0.35;
    const double fuge = b.zweiter - b.abstand;
    if (q < 1.0 && fuge > 0.09) {
        const double hoch = std::sqrt(std::max(0.0, 1.0 - q * q));
        // The dome's slope in lattice directions; lit like the ground, only stronger.
        const double neigung = 1.6 / std::max(hoch, 0.25);
        const double sa = b.da / b.groesse * neigung, sb = b.db / b.groesse * neigung;
        const double seite = 0.5 * (licht(-sa, -sb) - licht(sa, sb));
        double ton = 6.0 + seite * 3.2 + (hoch - 0.5) * 1.0 + (n - 0.5) * 1.2 + p.korn(73) * 0.8 + p.licht;
        if (fuge < 0.16) ton -= 1.5;  // the joint between two stones
        if (b.farbe == 1) return rampe(FARBE_ERDE, ANZAHL_ERDE, ton - 0.8, p.x, p.y);
        return rampe(FARBE_FELS, ANZAHL_FELS, b.farbe == 2 ? ton + 0.8 : ton, p.x, p.y);
    }
    // Between the stones; darker just below and right of a stone, where its
    // shadow falls away from the light.
    const double schatten = (q < 1.35 && b.da + b.db * -0.5 > 0.0) ? 1.0 : 0.0;
    switch (p.variante) {
        case 0:  // alpine grass
            if (p.rauschen(4, 74) + (dither(p.x, p.y) - 0.5) * 0.1 > 0.42)
                return rampe(gras_rampe(p.jahreszeit), ANZAHL_GRAS,
                             4.6 + (n - 0.5) * 2 + p.korn(75) + p.licht - schatten * 1.4, p.x, p.y);
            break;
        case 1:  // scree: a coarse grain of small stones
            return rampe(FARBE_FELS, ANZAHL_FELS,
                         4.6 + (zufall(static_cast<int>(p.g.a * 24), static_cast<int>(p.g.b * 24), 76) - 0.5) * 2.6 +
                             p.licht - schatten * 1.4 + p.korn(77) * 0.6,
                         p.x, p.y);
        default: break;
    }
    return rampe(FARBE_ERDE, ANZAHL_ERDE, 3.6 + (n - 0.5) * 1.6 + p.korn(78) * 0.8 + p.licht - schatten * 1.4, p.x,
                 p.y);
}

// Ripples on open water: short crests of several kinds, with a trough below.
struct WELLE {
    int x, y, laenge, art;  // art 0 a single crest, 1 a pair, 2 a bow
};
constexpr WELLE WELLEN[] = {
    {14, 16, 5, 0}, {27, 9, 4, 1}, {40, 14, 6, 2}, {50, 19, 4, 0}, {24, 21, 6, 2},
    {36, 25, 4, 1}, {30, 4, 3, 0}, {10, 19, 3, 1}, {46, 9, 3, 0},
};

double wellen_ton(int x, int y) {
    for (const WELLE& w : WELLEN) {
        const int dx = x - w.x;
        if (dx < 0 || dx >= w.laenge) continue;
        int dy = y - w.y;
        if (w.art == 2) dy += (dx == 0 || dx == w.laenge - 1) ? 1 : 0;  // the ends of a bow dip
        if (dy == 0) return 1.8;
        if (dy == 1) return -0.8;
        if (w.art == 1 && dx > 0 && dx < w.laenge - 1) {
            if (dy == 2) return 1.3;
            if (dy == 3) return -0.6;
        }
    }
    return 0.0;
}

uint8_t wasser(const BODENPUNKT& g, double tiefe, bool offen, int x, int y) {
    const double welle = zell_rauschen(g.a, g.b, 3, 91) * 0.6 + zell_rauschen(g.a, g.b, 7, 92) * 0.4;
    double ton = 5.0 - tiefe * 1.4 + (welle - 0.5) * 1.8;
    if (offen) ton += wellen_ton(x, y);
    return rampe(FARBE_WASSER, ANZAHL_WASSER, ton, x, y);
}

uint8_t sand(const BODENPUNKT& g, double nass, double licht_ton, int x, int y) {
    const double n = grundrauschen(g, 101);
    return rampe(FARBE_SAND, ANZAHL_SAND, 4.5 - nass * 3.0 + (n - 0.5) * 1.6 + licht_ton * 0.8, x, y);
}

// One pixel of the ground class `klasse` for the ground point g of shape `form`.
uint8_t boden(int jahreszeit, int klasse, int form, const BODENPUNKT& g, int x, int y) {
    const ECKEN e = hangform_ecken(form);
    const int zmin = std::min({0, e.rechts, e.unten, e.links});
    const double ueber = g.z - zmin;  // height above the cell's lowest corner, 0..1
    const double lt = licht_ton(form, g);
    const double n = zell_rauschen(g.a, g.b, 5, 111) - 0.5;
    auto punkt = [&](int variante) { return BODEN{jahreszeit, variante, g, lt, x, y}; };
    switch (klasse) {
        case 0: {  // sea level: open water, on slopes a beach rising to meadow
            if (form == 0) return wasser(g, 1.0, true, x, y);
            const double h = ueber + n * 0.12;
            if (h < 0.1) return wasser(g, 0.3 - h, false, x, y);
            if (h < 0.5) return sand(g, std::max(0.0, 0.25 - h) * 4.0, lt, x, y);
            return wiese(punkt(0));
        }
        case 1:
        case 2:
        case 3: return wiese(punkt(klasse - 1));
        case 4:  // the step from the meadows to the heath
            return ueber + n * 0.35 + (dither(x, y) - 0.5) * 0.1 < 0.5 ? wiese(punkt(0)) : heide(punkt(0));
        case 5:
        case 6:
        case 7: return heide(punkt(klasse - 5));
        case 8:  // the step from the heath to the rock
            return ueber + n * 0.35 + (dither(x, y) - 0.5) * 0.1 < 0.5 ? heide(punkt(0)) : fels(punkt(1));
        case 9:
        case 10:
        case 11: return fels(punkt(klasse - 9));
        case 12: return sand(g, 0.0, lt, x, y);
        case 13: {  // ploughed field: furrows along the cell
            const double furche = 0.5 + 0.5 * std::sin(g.a * 2 * M_PI * 7);
            return rampe(FARBE_ERDE, ANZAHL_ERDE, 4.0 + furche * 2.5 + n * 1.5 + lt, x, y);
        }
        case 14: return rampe(FARBE_SCHNEE, ANZAHL_SCHNEE, 5.0 + n * 2 + lt, x, y);
        default: return fels(punkt(1));
    }
}

}  // namespace

double boden_licht(int form, int x, int y) { return licht_ton(form, bodenpunkt(form, x, y)); }

uint8_t dunkler(uint8_t farbe, int stufen) {
    for (const FARB_RAMPE& r : FARB_RAMPEN)
        if (farbe >= r.start && farbe < r.start + r.anzahl)
            return static_cast<uint8_t>(std::max<int>(r.start, farbe - stufen));
    return farbe;
}

RWM_BILD zeichne_kacheln(int jahreszeit) {
    RWM_BILD blatt(ANZAHL_HANGFORMEN * ZELLE_BREITE, ANZAHL_BODENKLASSEN * ZELLE_HOEHE);
    for (int klasse = 0; klasse < ANZAHL_BODENKLASSEN; ++klasse)
        for (int form = 0; form < ANZAHL_HANGFORMEN; ++form)
            for (int y = 0; y < ZELLE_HOEHE; ++y)
                for (int x = 0; x < ZELLE_BREITE; ++x) {
                    const BODENPUNKT g = bodenpunkt(form, x, y);
                    if (!g.innen) continue;
                    blatt.setze_pixel(form * ZELLE_BREITE + x, klasse * ZELLE_HOEHE + y,
                                      boden(jahreszeit, klasse, form, g, x, y));
                }
    return blatt;
}

RWM_BILD mit_gitter(const RWM_BILD& kacheln) {
    RWM_BILD blatt = kacheln;
    for (int klasse = 0; klasse < kacheln.hoehe() / ZELLE_HOEHE; ++klasse)
        for (int form = 0; form < ANZAHL_HANGFORMEN; ++form)
            for (int y = 0; y < ZELLE_HOEHE; ++y)
                for (int x = 0; x < ZELLE_BREITE; ++x) {
                    // The upper two edges of each cell are the lower two of its
                    // neighbours, so lining only those draws every grid line once.
                    // One step darker: a hint of the cells, not a net over the land.
                    if (!zelle_besitzt(form, x, y) || zelle_besitzt(form, x, y - 1)) continue;
                    const int bx = form * ZELLE_BREITE + x, by = klasse * ZELLE_HOEHE + y;
                    blatt.setze_pixel(bx, by, dunkler(kacheln.pixel(bx, by), 1));
                }
    return blatt;
}

RWM_BILD viertel_kacheln(const RWM_BILD& kacheln, bool gitter) {
    const auto& palette = spiel_palette();
    auto hell = [&](uint8_t i) { return 299 * palette[i].rot + 587 * palette[i].gruen + 114 * palette[i].blau; };
    const int b = (kacheln.breite() + 3) / 4, h = (kacheln.hoehe() + 3) / 4;
    RWM_BILD klein(b, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) {
            if (kacheln.pixel(4 * x, 4 * y) == 0) continue;
            // A block never crosses a cell: the cells are 64 x 40.
            uint8_t block[16];
            int n = 0;
            for (int dy = 0; dy < 4 && 4 * y + dy < kacheln.hoehe(); ++dy)
                for (int dx = 0; dx < 4 && 4 * x + dx < kacheln.breite(); ++dx)
                    if (const uint8_t p = kacheln.pixel(4 * x + dx, 4 * y + dy); p != 0) block[n++] = p;
            // At most 16 colours: an insertion sort by brightness.
            for (int i = 1; i < n; ++i)
                for (int j = i; j > 0 && hell(block[j - 1]) > hell(block[j]); --j) std::swap(block[j - 1], block[j]);
            klein.setze_pixel(x, y, block[n / 2]);
        }
    if (gitter) {
        const RWM_BILD ohne = klein;
        constexpr int ZEILEN = ZELLE_HOEHE / 4;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < b; ++x)
                if (ohne.pixel(x, y) != 0 && (y % ZEILEN == 0 || ohne.pixel(x, y - 1) == 0))
                    klein.setze_pixel(x, y, dunkler(ohne.pixel(x, y), 1));
    }
    return klein;
}

RWM_BILD zeichne_masken() {
    RWM_BILD blatt(ANZAHL_HANGFORMEN * ZELLE_BREITE, ZELLE_HOEHE);
    for (int form = 0; form < ANZAHL_HANGFORMEN; ++form)
        for (int y = 0; y < ZELLE_HOEHE; ++y)
            for (int x = 0; x < ZELLE_BREITE / 2; ++x) {
                const int n = zelle_nachbar(form, x, y);
                if (n == 1 || n == 3) blatt.setze_pixel(form * ZELLE_BREITE + x, y, static_cast<uint8_t>(n));
            }
    return blatt;
}

RWM_BILD zeichne_ueber() {
    RWM_BILD blatt(ANZAHL_HANGFORMEN * ZELLE_BREITE, 5 * ZELLE_HOEHE);
    auto raute = [&](int spalte, int reihe, int form, auto farbe_von) {
        for (int y = 0; y < ZELLE_HOEHE; ++y)
            for (int x = 0; x < ZELLE_BREITE; ++x) {
                const BODENPUNKT g = bodenpunkt(form, x, y);
                if (!g.innen) continue;
                const bool kante = !zelle_besitzt(form, x, y - 1) || !zelle_besitzt(form, x, y + 1);
                blatt.setze_pixel(spalte * ZELLE_BREITE + x, reihe * ZELLE_HOEHE + y, farbe_von(g, kante, x, y));
            }
    };
    for (int c = 0; c < 4; ++c)
        for (int form = 0; form < ANZAHL_HANGFORMEN; ++form)
            raute(form, c, form, [c](const BODENPUNKT& g, bool kante, int x, int y) {
                if (kante) return farbe_firma(c, 0);
                const double ton = 2.0 + (licht(g.za, g.zb) - 1.0) * 5.0;
                return farbe_firma(c, std::clamp(static_cast<int>(std::floor(ton + dither(x, y))), 1, 3));
            });
    // Towns and their streets, mine, saw mill, chemical works, steel works.
    for (int s = 0; s < 5; ++s)
        raute(s, 4, 0, [s](const BODENPUNKT& g, bool kante, int, int) {
            const bool muster = (static_cast<int>(g.a * 4) + static_cast<int>(g.b * 4)) % 2 == 0;
            return kante ? FARBE_SCHATTEN : muster ? UEBERSICHT_FEST[s].hell : UEBERSICHT_FEST[s].dunkel;
        });
    return blatt;
}

namespace {

// A vertical wall standing on a line of the cell: for a wall along b = fest
// (entlang_a) the pixel column gives a, else it gives b. Returns the height of
// the pixel above the ground in steps and where along the wall it lies, or
// false when the column misses the wall.
struct WANDPUNKT {
    double laengs;  // 0..1 along the wall
    double hoehe;   // steps above the ground
};

bool wandpunkt(bool entlang_a, double fest, double von, double bis, double (*boden_z)(double, double), double x,
               double y, WANDPUNKT& w) {
    const double d = (x + 0.5 - 32.0) / 32.0;
    const double a = entlang_a ? fest + d : fest;
    const double b = entlang_a ? fest : fest - d;
    const double t = entlang_a ? a : b;
    if (t < von || t > bis) return false;
    const double z = boden_z(a, b);
    const double boden_y = 16.0 * (a + b) - 8.0 * z;
    w.laengs = (t - von) / (bis - von);
    w.hoehe = (boden_y - (y + 0.5)) / HOEHENSTUFE;
    return true;
}

// Stone blocks in courses: darker joints between lighter stones.
uint8_t mauer(double laengs, double hoehe, double hell, int x, int y, double breite_bloecke) {
    const int lage = static_cast<int>(std::floor(hoehe * 3.0));
    const double u = laengs * breite_bloecke + (lage % 2) * 0.5;
    const bool fuge = (hoehe * 3.0 - lage) < 0.18 || (u - std::floor(u)) < 0.08;
    const double ton = 6.0 + (hell - 1.0) * 8.0 + (zufall(static_cast<int>(u), lage, 131) - 0.5) * 2.0;
    return rampe(FARBE_FELS, ANZAHL_FELS, fuge ? ton - 3.0 : ton, x, y);
}

}  // namespace

RWM_BILD zeichne_hang() {
    RWM_BILD blatt(9 * ZELLE_BREITE, ZELLE_HOEHE);

    // Foundations: a level platform at the height of the cell's highest corner
    // and the stone walls that close the gap to the slope in front.
    for (int k = 1; k <= 4; ++k) {
        const ECK_Y boden_y = eck_y(k);
        const int verschub = (k == 2 || k == 3) ? HOEHENSTUFE : 0;  // frames of 2 and 3 sit a step higher
        for (int y = 0; y < ZELLE_HOEHE; ++y)
            for (int x = 0; x < ZELLE_BREITE; ++x) {
                const int bx = (k - 1) * ZELLE_BREITE + x;
                if (zelle_besitzt(0, x, y)) {
                    const BODENPUNKT g = bodenpunkt(0, x, y);
                    const bool fuge = std::fmod(g.a * 4.0, 1.0) < 0.1 || std::fmod(g.b * 4.0, 1.0) < 0.1;
                    blatt.setze_pixel(bx, y, rampe(FARBE_BETON, ANZAHL_BETON, fuge ? 3.5 : 5.2, x, y));
                    continue;
                }
                const double X = x + 0.5, Y = y + 0.5;
                double oben, unten;
                bool links = X < 32.0;
                if (links) {
                    oben = 16.0 + 16.0 * X / 32.0;
                    unten = boden_y.links + (boden_y.unten - boden_y.links) * X / 32.0 + verschub;
                } else {
                    oben = 32.0 - 16.0 * (X - 32.0) / 32.0;
                    unten = boden_y.unten + (boden_y.rechts - boden_y.unten) * (X - 32.0) / 32.0 + verschub;
                }
                if (Y < oben || Y >= unten + 0.5) continue;
                const double hoehe = (unten - Y) / HOEHENSTUFE;
                blatt.setze_pixel(bx, y,
                                  mauer(links ? X / 32.0 : (X - 32.0) / 32.0, hoehe, links ? 1.05 : 0.8, x, y, 3));
            }
    }

    // The plain town plot: a fenced garden with a gravel path.
    for (int y = 0; y < ZELLE_HOEHE; ++y)
        for (int x = 0; x < ZELLE_BREITE; ++x) {
            if (!zelle_besitzt(0, x, y)) continue;
            const BODENPUNKT g = bodenpunkt(0, x, y);
            const double rand = rand_abstand(g);
            uint8_t f;
            if (rand < 0.07) f = rampe(FARBE_LAUB, ANZAHL_LAUB, 4.0 + zell_rauschen(g.a, g.b, 12, 141) * 3.0, x, y);
            else if (std::abs(g.a - 0.5) < 0.08)
                f = rampe(FARBE_SAND, ANZAHL_SAND, 3.5 + zell_rauschen(g.a, g.b, 16, 142) * 2.0, x, y);
            else f = rampe(FARBE_GRAS_SOMMER, ANZAHL_GRAS, 6.0 + (grundrauschen(g, 143) - 0.5) * 3.0, x, y);
            blatt.setze_pixel(4 * ZELLE_BREITE + x, y, f);
        }

    // Tunnel arches: a stone face standing across the way, with the dark mouth
    // where the way goes into the hill. Slopes 1 and 4 show the face, 2 and 3
    // turn their back to the viewer and show only the top of the wall.
    struct BOGEN {
        int dx, dy;      // where the map puts the frame, relative to the tile
        bool entlang_a;  // the face runs along a (slopes 1, 3) or along b (2, 4)
        double lage;     // the line it stands on
        bool vorne;      // face turned to the viewer
        double (*boden_z)(double, double);
    };
    static const BOGEN boegen[4] = {
        {0, -1, true, 0.3, true, [](double, double b) { return -b; }},
        {2, -5, false, 0.72, false, [](double a, double) { return a; }},
        {0, -7, true, 0.72, false, [](double, double b) { return b; }},
        {0, -2, false, 0.3, true, [](double a, double) { return -a; }},
    };
    for (int k = 1; k <= 4; ++k) {
        const BOGEN& bg = boegen[k - 1];
        for (int fy = 0; fy < ZELLE_HOEHE; ++fy)
            for (int fx = 0; fx < ZELLE_BREITE; ++fx) {
                const int x = fx + bg.dx, y = fy + bg.dy;
                WANDPUNKT w;
                if (!wandpunkt(bg.entlang_a, bg.lage, 0.12, 0.88, bg.boden_z, x, y, w)) continue;
                const double hoehe_wand = bg.vorne ? 1.35 : 0.6;
                if (w.hoehe < 0.0 || w.hoehe > hoehe_wand) continue;
                const int bx = (4 + k) * ZELLE_BREITE + fx;
                const double hell = bg.entlang_a ? 1.0 : 0.78;
                if (w.hoehe > hoehe_wand - 0.18) {  // coping stones along the top
                    blatt.setze_pixel(bx, fy, rampe(FARBE_BETON, ANZAHL_BETON, 5.5 + (hell - 1) * 8, fx, fy));
                    continue;
                }
                if (bg.vorne) {
                    // Round-topped mouth in the middle of the face, with a ring of voussoirs.
                    const double q = (w.laengs - 0.5) / 0.26;
                    const double scheitel = 0.62 + 0.38 * std::sqrt(std::max(0.0, 1.0 - q * q));
                    const double innen = std::abs(q) < 1.0 ? scheitel * 0.95 : -1.0;
                    if (w.hoehe < innen) {
                        blatt.setze_pixel(
                            bx, fy,
                            w.hoehe < innen - 0.25 ? FARBE_SCHATTEN : rampe(FARBE_FELS, ANZAHL_FELS, 1.2, fx, fy));
                        continue;
                    }
                    const double q2 = (w.laengs - 0.5) / 0.34;
                    const double ring = std::abs(q2) < 1.0 ? 0.75 + 0.45 * std::sqrt(std::max(0.0, 1.0 - q2 * q2))
                                                           : -1.0;
                    if (w.hoehe < ring) {
                        blatt.setze_pixel(bx, fy, rampe(FARBE_BETON, ANZAHL_BETON, 4.8 + (hell - 1) * 8, fx, fy));
                        continue;
                    }
                }
                blatt.setze_pixel(bx, fy, mauer(w.laengs, w.hoehe, hell, fx, fy, 5));
            }
    }
    return blatt;
}
