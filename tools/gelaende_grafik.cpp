// Ground tiles, picking masks, overview symbols, foundations and tunnel arches.
#include "gelaende_grafik.h"

#include "iso_geometrie.h"
#include "palette.h"

#include <algorithm>
#include <cmath>

namespace {

double glatt(double k0, double k1, double t) {
    const double u = std::clamp((t - k0) / (k1 - k0), 0.0, 1.0);
    return u * u * (3.0 - 2.0 * u);
}

// Fades details out towards the cell's edges, so that tiles of different
// variants of one band meet without a cut through a flower or a stone.
double rand_abstand(const BODENPUNKT& g) {
    return std::min(std::min(g.a, 1.0 - g.a), std::min(g.b, 1.0 - g.b));
}

uint8_t gras_rampe(int jahreszeit) {
    switch (jahreszeit) {
        case 2: return FARBE_GRAS_SOMMER;
        case 3: return FARBE_GRAS_HERBST;
        default: return FARBE_GRAS_FRUEHLING;
    }
}

// Shared by every texture: a big slow swell and a finer grain, both tiling on the cell.
double grundrauschen(const BODENPUNKT& g, uint32_t saat) {
    return 0.55 * zell_rauschen(g.a, g.b, 2, saat) + 0.3 * zell_rauschen(g.a, g.b, 6, saat + 1) +
           0.15 * zell_rauschen(g.a, g.b, 16, saat + 2);
}

// Sparse dots on a fine lattice of the cell: 1 inside a dot, else 0; a dot sits
// on one lattice point with probability `dichte`.
bool tupfen(const BODENPUNKT& g, int raster, double dichte, uint32_t saat) {
    const int i = static_cast<int>(g.a * raster), j = static_cast<int>(g.b * raster);
    if (zufall(i, j, saat) >= dichte) return false;
    const double ca = (i + 0.5) / raster, cb = (j + 0.5) / raster;
    const double da = (g.a - ca) * raster, db = (g.b - cb) * raster;
    return da * da + db * db < 0.2;
}

// The low meadows, rows 1..3 (and the grass above a shore); `variante` 0..2.
uint8_t wiese(int jahreszeit, int variante, const BODENPUNKT& g, double hell, int x, int y) {
    const uint8_t r = gras_rampe(jahreszeit);
    double ton = 5.2 + (grundrauschen(g, 11) - 0.5) * 3.0 + (hell - 1.0) * 9.0;
    const double rand = glatt(0.04, 0.14, rand_abstand(g));
    if (variante == 2) ton -= 1.4 * rand * glatt(0.45, 0.7, zell_rauschen(g.a, g.b, 4, 21));
    if (variante == 1 && rand > 0.5 && tupfen(g, 14, jahreszeit == 2 ? 0.07 : 0.12, 31)) {
        if (jahreszeit == 1) return zufall(static_cast<int>(g.a * 14), static_cast<int>(g.b * 14), 32) < 0.5
                                        ? FARBE_WEISS
                                        : static_cast<uint8_t>(FARBE_GOLD + 6);
        if (jahreszeit == 2) return static_cast<uint8_t>(FARBE_GOLD + 5);
        return static_cast<uint8_t>(FARBE_LAUB_HERBST + 5);
    }
    if (variante == 2 && rand > 0.5 && tupfen(g, 9, 0.22, 41)) return static_cast<uint8_t>(r + 1);
    return rampe(r, ANZAHL_GRAS, ton, x, y);
}

// The middle ground, rows 5..7: heath with bare soil and stones.
uint8_t heide(int jahreszeit, int variante, const BODENPUNKT& g, double hell, int x, int y) {
    const double n = grundrauschen(g, 51);
    const double erde = zell_rauschen(g.a, g.b, 5, 52) + (variante == 1 ? 0.18 : 0.0);
    const double rand = glatt(0.04, 0.14, rand_abstand(g));
    if (variante == 1 && rand > 0.5 && tupfen(g, 11, 0.25, 53))
        return rampe(FARBE_FELS, ANZAHL_FELS, 7.5 + (hell - 1) * 8, x, y);
    if (variante == 2 && rand > 0.5 && tupfen(g, 8, 0.3, 54))
        return jahreszeit == 3 ? static_cast<uint8_t>(FARBE_LAUB_HERBST + 2) : static_cast<uint8_t>(FARBE_LAUB + 2);
    if (erde > 0.66)
        return rampe(FARBE_ERDE, ANZAHL_ERDE, 5.5 + (n - 0.5) * 3 + (hell - 1) * 9, x, y);
    uint8_t r = gras_rampe(jahreszeit);
    double ton = 3.6 + (n - 0.5) * 3.0 + (hell - 1.0) * 9.0;
    if (jahreszeit == 3 && zell_rauschen(g.a, g.b, 3, 55) > 0.55) {
        r = FARBE_LAUB_HERBST;  // heather turning red
        ton = 2.5 + (n - 0.5) * 2.5 + (hell - 1.0) * 7.0;
    }
    return rampe(r, ANZAHL_GRAS, ton, x, y);
}

// The high ground, rows 9..11: rock, alpine grass, scree and snow fields.
uint8_t fels(int jahreszeit, int variante, const BODENPUNKT& g, double hell, int x, int y) {
    const double n = grundrauschen(g, 71);
    const double kluft = zell_rauschen(g.a, g.b, 7, 72);
    if (variante == 2) {
        const double schnee_anteil = jahreszeit == 1 ? 0.62 : (jahreszeit == 2 ? 0.3 : 0.45);
        if (zell_rauschen(g.a, g.b, 3, 73) * 0.8 + n * 0.2 < schnee_anteil)
            return rampe(FARBE_SCHNEE, ANZAHL_SCHNEE, 4.5 + (n - 0.5) * 2 + (hell - 1) * 8, x, y);
    }
    if (variante == 0 && zell_rauschen(g.a, g.b, 4, 74) > 0.58)
        return rampe(gras_rampe(jahreszeit), ANZAHL_GRAS, 3.0 + (n - 0.5) * 2.5 + (hell - 1) * 8, x, y);
    double ton = 6.0 + (n - 0.5) * 3.5 + (hell - 1.0) * 11.0;
    if (std::abs(kluft - 0.5) < 0.035) ton -= 2.5;  // cracks
    if (variante == 1) ton += (zufall(static_cast<int>(g.a * 30), static_cast<int>(g.b * 30), 75) - 0.5) * 2.5;
    return rampe(FARBE_FELS, ANZAHL_FELS, ton, x, y);
}

uint8_t wasser(const BODENPUNKT& g, double tiefe, int x, int y) {
    const double welle = zell_rauschen(g.a, g.b, 4, 91) * 0.6 + zell_rauschen(g.a, g.b, 8, 92) * 0.4;
    double ton = 5.0 - tiefe * 1.5 + (welle - 0.5) * 2.2;
    const double kamm = zell_rauschen(g.a * 2.0 - g.b, g.b, 6, 93);
    if (kamm > 0.72 && tiefe > 0.3) ton += 3.2;  // a glint on a wave
    return rampe(FARBE_WASSER, ANZAHL_WASSER, ton, x, y);
}

uint8_t sand(const BODENPUNKT& g, double nass, double hell, int x, int y) {
    const double n = grundrauschen(g, 101);
    return rampe(FARBE_SAND, ANZAHL_SAND, 4.5 - nass * 3.0 + (n - 0.5) * 1.6 + (hell - 1) * 7, x, y);
}

// One pixel of the ground class `klasse` for the ground point g of shape `form`.
uint8_t boden(int jahreszeit, int klasse, int form, const BODENPUNKT& g, int x, int y) {
    const ECKEN e = hangform_ecken(form);
    const int zmin = std::min({0, e.rechts, e.unten, e.links});
    const double ueber = g.z - zmin;  // height above the cell's lowest corner, 0..1
    const double hell = licht(g.za, g.zb);
    const double n = zell_rauschen(g.a, g.b, 5, 111) - 0.5;
    switch (klasse) {
        case 0: {  // sea level: open water, on slopes a beach rising to meadow
            if (form == 0) return wasser(g, 1.0, x, y);
            const double h = ueber + n * 0.12;
            if (h < 0.1) return wasser(g, 0.3 - h, x, y);
            if (h < 0.5) return sand(g, std::max(0.0, 0.25 - h) * 4.0, hell, x, y);
            return wiese(jahreszeit, 0, g, hell, x, y);
        }
        case 1: case 2: case 3:
            return wiese(jahreszeit, klasse - 1, g, hell, x, y);
        case 4:  // the step from the meadows to the heath
            return ueber + n * 0.35 < 0.5 ? wiese(jahreszeit, 0, g, hell, x, y) : heide(jahreszeit, 0, g, hell, x, y);
        case 5: case 6: case 7:
            return heide(jahreszeit, klasse - 5, g, hell, x, y);
        case 8:  // the step from the heath to the rock
            return ueber + n * 0.35 < 0.5 ? heide(jahreszeit, 0, g, hell, x, y) : fels(jahreszeit, 1, g, hell, x, y);
        case 9: case 10: case 11:
            return fels(jahreszeit, klasse - 9, g, hell, x, y);
        case 12:
            return sand(g, 0.0, hell, x, y);
        case 13: {  // ploughed field: furrows along the cell
            const double furche = 0.5 + 0.5 * std::sin(g.a * 2 * M_PI * 7);
            return rampe(FARBE_ERDE, ANZAHL_ERDE, 4.0 + furche * 2.5 + n * 1.5 + (hell - 1) * 9, x, y);
        }
        case 14:
            return rampe(FARBE_SCHNEE, ANZAHL_SCHNEE, 5.0 + n * 2 + (hell - 1) * 8, x, y);
        default:
            return fels(jahreszeit, 1, g, hell, x, y);
    }
}

}  // namespace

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
                    if (!zelle_besitzt(form, x, y) || zelle_besitzt(form, x, y - 1)) continue;
                    const int bx = form * ZELLE_BREITE + x, by = klasse * ZELLE_HOEHE + y;
                    blatt.setze_pixel(bx, by, dunkler(kacheln.pixel(bx, by), 2));
                }
    return blatt;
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
    const uint8_t fest[5][2] = {
        {static_cast<uint8_t>(FARBE_BETON + 6), static_cast<uint8_t>(FARBE_BETON + 3)},
        {static_cast<uint8_t>(FARBE_GOLD + 5), static_cast<uint8_t>(FARBE_GOLD + 2)},
        {static_cast<uint8_t>(FARBE_HOLZ + 5), static_cast<uint8_t>(FARBE_HOLZ + 2)},
        {static_cast<uint8_t>(FARBE_GLAS + 5), FARBE_DUNKELCYAN},
        {static_cast<uint8_t>(FARBE_ROST + 4), static_cast<uint8_t>(FARBE_ROST + 1)},
    };
    for (int s = 0; s < 5; ++s)
        raute(s, 4, 0, [&fest, s](const BODENPUNKT& g, bool kante, int, int) {
            const bool muster = (static_cast<int>(g.a * 4) + static_cast<int>(g.b * 4)) % 2 == 0;
            return kante ? FARBE_SCHATTEN : fest[s][muster ? 0 : 1];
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
                blatt.setze_pixel(bx, y, mauer(links ? X / 32.0 : (X - 32.0) / 32.0, hoehe, links ? 1.05 : 0.8, x, y, 3));
            }
    }

    // The plain town plot: a fenced garden with a gravel path.
    for (int y = 0; y < ZELLE_HOEHE; ++y)
        for (int x = 0; x < ZELLE_BREITE; ++x) {
            if (!zelle_besitzt(0, x, y)) continue;
            const BODENPUNKT g = bodenpunkt(0, x, y);
            const double rand = rand_abstand(g);
            uint8_t f;
            if (rand < 0.07)
                f = rampe(FARBE_LAUB, ANZAHL_LAUB, 4.0 + zell_rauschen(g.a, g.b, 12, 141) * 3.0, x, y);
            else if (std::abs(g.a - 0.5) < 0.08)
                f = rampe(FARBE_SAND, ANZAHL_SAND, 3.5 + zell_rauschen(g.a, g.b, 16, 142) * 2.0, x, y);
            else
                f = rampe(FARBE_GRAS_SOMMER, ANZAHL_GRAS, 6.0 + (grundrauschen(g, 143) - 0.5) * 3.0, x, y);
            blatt.setze_pixel(4 * ZELLE_BREITE + x, y, f);
        }

    // Tunnel arches: a stone face standing across the way, with the dark mouth
    // where the way goes into the hill. Slopes 1 and 4 show the face, 2 and 3
    // turn their back to the viewer and show only the top of the wall.
    struct BOGEN {
        int dx, dy;         // where the map puts the frame, relative to the tile
        bool entlang_a;     // the face runs along a (slopes 1, 3) or along b (2, 4)
        double lage;        // the line it stands on
        bool vorne;         // face turned to the viewer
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
                        blatt.setze_pixel(bx, fy, w.hoehe < innen - 0.25 ? FARBE_SCHATTEN
                                                                        : rampe(FARBE_FELS, ANZAHL_FELS, 1.2, fx, fy));
                        continue;
                    }
                    const double q2 = (w.laengs - 0.5) / 0.34;
                    const double ring = std::abs(q2) < 1.0 ? 0.75 + 0.45 * std::sqrt(std::max(0.0, 1.0 - q2 * q2)) : -1.0;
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
