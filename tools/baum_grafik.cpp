// Trees drawn as lit clusters of leaves round a trunk, by kind and month.
#include "baum_grafik.h"

#include "iso_geometrie.h"
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The eleven kinds: broadleaves 0..4, conifers 5..7, fruit tree, bush, mountain pine.
enum ART { EICHE, BUCHE, BIRKE, PAPPEL, AHORN, FICHTE, KIEFER, LAERCHE, OBSTBAUM, BUSCH, LATSCHE };

// laub_im_monat picks one of these states per kind and month; dichte turns it into leaf cover and
// laubfarbe into a colour ramp. Both switches have a default that means full green foliage, so a
// new state without a case of its own is drawn like VOLL.
enum LAUB { KAHL, KNOSPEN, JUNG, VOLL, SPAET, BUNT, FALLEND, BLUETE, FRUCHT };

// LAERCHE is left out on purpose: it changes with the months, so callers that want every tiered or
// tall-stemmed kind have to name it as well.
bool nadelbaum(int art) { return art == FICHTE || art == KIEFER || art == LATSCHE; }

// The month indexes the tables unchecked, so it must lie in 0..11.
LAUB laub_im_monat(int art, int monat) {
    if (nadelbaum(art)) return VOLL;
    if (art == LAERCHE) {
        static const LAUB l[12] = {KAHL, KAHL, KAHL, JUNG, VOLL, VOLL, VOLL, VOLL, SPAET, BUNT, FALLEND, KAHL};
        return l[monat];
    }
    // Differs from the LAERCHE table only at index 2, where these kinds already show buds.
    static const LAUB l[12] = {KAHL, KAHL, KNOSPEN, JUNG, VOLL, VOLL, VOLL, VOLL, SPAET, BUNT, FALLEND, KAHL};
    LAUB z = l[monat];
    // Blossom replaces JUNG and fruit replaces SPAET. Both states fall to the default of dichte,
    // so the crown is full in those two months and no branches are drawn.
    if (art == OBSTBAUM && monat == 3) z = BLUETE;
    if (art == OBSTBAUM && monat == 8) z = FRUCHT;
    return z;
}

// Centre and radius in image pixels. laubkrone shades each cluster as a ball, slightly flattened.
struct KUGEL {
    double x, y, r;
};

struct BAUMFORM {
    double stamm_hoehe;  // pixels of trunk visible below the crown
    double stamm_breite;
    double krone_breite;  // half width of the crown
    double krone_hoehe;   // height of the crown
    int kugeln;           // leaf clusters (broadleaves)
    double gruen;         // tone of the green ramp for the middle of the crown
    double herbst;        // tone of the autumn ramp
};

// The variant scales crown and trunk height: 0, 1, 2 give 0.72, 0.86, 1.0. Trunk width stays
// fixed, as does the trunk height of the default row, which serves LATSCHE. A cluster count of 0
// belongs to the kinds nadelkrone draws in tiers.
BAUMFORM form_von(int art, int variante) {
    const double s = 0.72 + 0.14 * variante;
    switch (art) {
        case EICHE: return {14 * s, 3, 17 * s, 36 * s, 9, 4.5, 2.0};
        case BUCHE: return {13 * s, 3, 15 * s, 38 * s, 9, 5.2, 4.5};
        case BIRKE: return {18 * s, 2, 11 * s, 36 * s, 8, 6.6, 10.0};
        case PAPPEL: return {10 * s, 2, 7 * s, 50 * s, 9, 5.6, 9.5};
        case AHORN: return {12 * s, 3, 16 * s, 34 * s, 9, 5.4, 3.2};
        case FICHTE: return {5 * s, 2, 12 * s, 56 * s, 0, 2.6, 0};
        case KIEFER: return {24 * s, 2, 13 * s, 26 * s, 6, 3.6, 0};
        case LAERCHE: return {6 * s, 2, 11 * s, 50 * s, 0, 6.5, 8.5};
        case OBSTBAUM: return {10 * s, 3, 13 * s, 24 * s, 7, 5.6, 5.0};
        case BUSCH: return {0, 0, 13 * s, 16 * s, 7, 5.0, 4.0};
        default: return {2, 2, 15 * s, 15 * s, 0, 2.8, 0};
    }
}

// The middle of the 44 pixel width, with a few rows left below for the front half of the shadow.
constexpr double FUSS_X = 22.0, FUSS_Y = 69.0;  // where the trunk meets the ground

void setze(RWM_BILD& b, int x, int y, uint8_t f) { b.setze_pixel(x, y, f); }

// A soft shadow to the lower right: half of its pixels, spread so that the map's
// zoom 2 and 4 keep half of them too and the shadow never closes into a bar.
void schatten(RWM_BILD& b, double breite, double laub_anteil) {
    // The ellipse grows with the foliage: a crown half width of 17 gives rx 12.75 at full leaf and
    // 9.18 at a share of 0.3. Its centre lies 0.45 rx right of the trunk, so it reaches further
    // right than left.
    const double rx = std::max(4.0, breite * (0.45 + 0.3 * laub_anteil)), ry = std::max(2.0, breite * 0.2);
    for (int y = 0; y < BAUM_HOEHE; ++y)
        for (int x = 0; x < BAUM_BREITE; ++x) {
            const double dx = (x + 0.5 - FUSS_X - rx * 0.45) / rx, dy = (y + 0.5 - FUSS_Y) / ry;
            if (dx * dx + dy * dy < 1.0 && halbton(x, y)) setze(b, x, y, FARBE_SCHATTEN);
        }
}

// Draws at least one column even for a width below 1, so a kind without a trunk must be kept out
// by the caller.
void stamm(RWM_BILD& b, int art, double hoehe, double breite) {
    for (int y = static_cast<int>(FUSS_Y - hoehe); y <= static_cast<int>(FUSS_Y); ++y)
        for (int i = 0; i < std::max(1, static_cast<int>(breite)); ++i) {
            const int x = static_cast<int>(FUSS_X - breite / 2) + i;
            uint8_t f = static_cast<uint8_t>(FARBE_RINDE + (i == 0 ? 3 : 1));
            // y / 2 hands two neighbouring rows the same arguments, which makes the dark marks on
            // the pale bark two pixels tall.
            if (art == BIRKE)
                f = (zufall(i, y / 2, 301) < 0.25) ? static_cast<uint8_t>(FARBE_RINDE + 1)
                                                   : static_cast<uint8_t>(i == 0 ? FARBE_PUTZ : FARBE_BETON + 5);
            setze(b, x, y, f);
        }
}

// Bare branches from the top of the trunk out to the leaf clusters.
void aeste(RWM_BILD& b, int art, const std::vector<KUGEL>& kugeln, double stamm_oben) {
    // Each branch runs to the cluster centre and then on, outwards by 0.3 of its sideways offset
    // and upwards by 0.6 of the radius. A cluster at x 32, y 30, r 8 gets a tip at 35, 25.
    const uint8_t f = static_cast<uint8_t>(FARBE_RINDE + (art == BIRKE ? 2 : 1));
    for (const KUGEL& k : kugeln) {
        b.linie(static_cast<int>(FUSS_X), static_cast<int>(stamm_oben), static_cast<int>(k.x), static_cast<int>(k.y),
                f);
        b.linie(static_cast<int>(k.x), static_cast<int>(k.y), static_cast<int>(k.x + (k.x - FUSS_X) * 0.3),
                static_cast<int>(k.y - k.r * 0.6), f);
    }
}

// Colour of foliage at tone `t` of the leaf state; 0 when the pixel stays bare.
uint8_t laubfarbe(LAUB laub, const BAUMFORM& f, double licht_ton, double korn, int x, int y, int art) {
    // EICHE turns to the wood ramp in BUNT and FALLEND, so its autumn tone counts only for the
    // patches of SPAET.
    switch (laub) {
        case JUNG:
        case KNOSPEN: return rampe(FARBE_LAUB, ANZAHL_LAUB, f.gruen + 2.2 + licht_ton, x, y);
        case SPAET:
            if (korn > 0.78) return rampe(FARBE_LAUB_HERBST, ANZAHL_LAUB_HERBST, f.herbst + licht_ton * 0.7, x, y);
            return rampe(FARBE_LAUB, ANZAHL_LAUB, f.gruen + licht_ton, x, y);
        case BUNT:
        case FALLEND:
            if (art == EICHE) return rampe(FARBE_HOLZ, ANZAHL_HOLZ, 3.0 + licht_ton * 0.7, x, y);
            return rampe(FARBE_LAUB_HERBST, ANZAHL_LAUB_HERBST, f.herbst + licht_ton * 0.8, x, y);
        default: return rampe(FARBE_LAUB, ANZAHL_LAUB, f.gruen + licht_ton, x, y);
    }
}

// The threshold laubkrone holds against its grain: blocks with a grain above it stay without
// leaves. zeichne_baum also sizes the shadow with it.
double dichte(LAUB laub) {
    switch (laub) {
        case KAHL: return 0.0;
        case KNOSPEN: return 0.2;
        case JUNG: return 0.72;
        case FALLEND: return 0.4;
        default: return 1.0;
    }
}

void laubkrone(RWM_BILD& b, int art, int variante, int monat, const BAUMFORM& f, double stamm_oben) {
    // Clusters spread over an ellipse above the trunk, larger in the middle.
    std::vector<KUGEL> kugeln;
    // The crown ellipse is half its height above and below this point, so its lower edge hangs a
    // little under stamm_oben and hides the joint. EICHE in variant 2: stamm_oben 58, height 36,
    // centre 42.88.
    const double mitte_y = stamm_oben - f.krone_hoehe * 0.42;
    for (int i = 0; i < f.kugeln; ++i) {
        const double w = zufall(art * 7 + variante, i, 311) * 2 * M_PI;
        const double rr = 0.25 + 0.55 * zufall(art * 7 + variante, i, 312);
        const double r = (f.krone_breite * 0.55) * (0.7 + 0.4 * zufall(art, i + variante * 13, 313));
        // Taking 0.6 r off the reach keeps large clusters further in, so the outline stays near
        // the intended crown size.
        kugeln.push_back({FUSS_X + std::cos(w) * rr * (f.krone_breite - r * 0.6),
                          mitte_y + std::sin(w) * rr * (f.krone_hoehe * 0.5 - r * 0.6), r});
    }
    // The scattered clusters keep some distance from the middle; this one closes the hole they
    // could leave there.
    kugeln.push_back({FUSS_X, mitte_y, f.krone_breite * 0.62});
    const LAUB laub = laub_im_monat(art, monat);
    // Has to come before the pixel loop: leaves then cover the branches, which show only through
    // the gaps.
    if (laub == KAHL || laub == KNOSPEN || laub == FALLEND || laub == JUNG) aeste(b, art, kugeln, stamm_oben);
    const double d = dichte(laub);
    // Without leaves the crown is a haze of fine twigs, thinning towards its edge,
    // grey-brown like the bark: it reads as a bare tree at every zoom.
    const double zweige = laub == KAHL ? 0.5 : (laub == KNOSPEN ? 0.45 : (laub == FALLEND ? 0.35 : 0.0));
    for (int y = 0; y < BAUM_HOEHE; ++y)
        for (int x = 0; x < BAUM_BREITE; ++x) {
            // The cluster that lies nearest the viewer (highest z) at this pixel.
            double best_z = -1, nx = 0, ny = 0;
            // Height on the ball decides which cluster is in front; the small share of k.y lets
            // the lower one win when two are nearly level. The factor 1.1 flattens the ball.
            for (const KUGEL& k : kugeln) {
                const double px = (x + 0.5 - k.x) / k.r, py = ((y + 0.5 - k.y) / k.r) * 1.1;
                const double q = px * px + py * py;
                if (q >= 1.0) continue;
                const double z = std::sqrt(1.0 - q) * k.r + k.y * 0.02;
                if (z > best_z) {
                    best_z = z;
                    nx = px;
                    ny = py;
                }
            }
            if (best_z < 0) continue;
            // Halved coordinates give 2 x 2 pixel blocks one grain, so gaps appear in clumps and
            // not as single-pixel noise.
            const double korn = zufall(x / 2, y / 2, 320 + art);
            if (korn > d) {
                const double q = std::min(1.0, nx * nx + ny * ny);
                // The chance of a twig falls from zweige in the middle of a cluster to 0.3 of it
                // at the edge, for KAHL from 0.5 to 0.15. In JUNG it is 0, and the gap shows what
                // was drawn before.
                if (zufall(x, y, 326 + art) < zweige * (1.0 - 0.7 * q)) {
                    const double ton = (art == BIRKE ? 3.2 : 2.4) - 0.9 * nx - 0.6 * ny + (zufall(x, y, 327) - 0.5);
                    setze(b, x, y, rampe(FARBE_RINDE, ANZAHL_RINDE, ton, x, y));
                }
                continue;
            }
            const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            // Light falls from the upper left and the viewer's side. Before the noise of at most
            // 0.7 either way, a spot facing the viewer gets 0.76, one at nx = ny = -0.6 gets 2.14
            // and one at 0.6 gets -2.28.
            const double licht_ton = (-0.55 * nx - 0.6 * ny + 0.55 * nz) * 3.2 - 1.0 + (zufall(x, y, 321) - 0.5) * 1.4;
            uint8_t farbe = laubfarbe(laub, f, licht_ton, zufall(x / 2, y / 2, 322), x, y, art);
            if (laub == BLUETE && zufall(x, y, 323) < 0.45)
                farbe = zufall(x, y, 324) < 0.5 ? FARBE_PUTZ : FARBE_PUTZ + 2;
            // Drawn by block where blossom goes by pixel, so a fruit is two pixels wide.
            if (laub == FRUCHT && zufall(x / 2, y / 2, 325) < 0.08) farbe = FARBE_ROT;
            setze(b, x, y, farbe);
        }
}

// Conifers: tiers of drooping branches round a straight stem, narrowing upwards.
void nadelkrone(RWM_BILD& b, int art, int variante, int monat, const BAUMFORM& f, double stamm_oben) {
    const LAUB laub = laub_im_monat(art, monat);
    const bool kahl = laub == KAHL;
    const double spitze = stamm_oben - f.krone_hoehe;
    // Tiers, not pixels: a taller variant gets more of them, 5 to 7.
    const int stufen = art == LATSCHE ? 3 : 5 + variante;
    // Only LAERCHE comes in here, as the evergreen kinds are VOLL in each month. It gets a stem
    // and two pairs of twigs per tier, drooping two pixels outwards and shortening linearly to the
    // tip.
    if (kahl || laub == FALLEND) {
        b.linie(static_cast<int>(FUSS_X), static_cast<int>(stamm_oben), static_cast<int>(FUSS_X),
                static_cast<int>(spitze), static_cast<uint8_t>(FARBE_RINDE + 2));
        for (int s = 0; s < stufen * 2; ++s) {
            const double yy = stamm_oben - (s + 0.5) * f.krone_hoehe / (stufen * 2);
            const double w = f.krone_breite * (1.0 - (stamm_oben - yy) / f.krone_hoehe);
            b.linie(static_cast<int>(FUSS_X - w), static_cast<int>(yy + 2), static_cast<int>(FUSS_X),
                    static_cast<int>(yy), static_cast<uint8_t>(FARBE_RINDE + 3));
            b.linie(static_cast<int>(FUSS_X), static_cast<int>(yy), static_cast<int>(FUSS_X + w),
                    static_cast<int>(yy + 2), static_cast<uint8_t>(FARBE_RINDE + 3));
        }
        // FALLEND goes on, to lay its sparse needles over this skeleton.
        if (kahl) return;
    }
    for (int y = 0; y < BAUM_HOEHE; ++y)
        for (int x = 0; x < BAUM_BREITE; ++x) {
            const double Y = y + 0.5, X = x + 0.5 - FUSS_X;
            if (Y < spitze || Y > stamm_oben + 1) continue;
            const double t = (Y - spitze) / f.krone_hoehe;  // 0 top .. 1 bottom
            // Within a tier the branches widen downwards, then the next tier starts narrower.
            const double stufe = t * stufen, innen = stufe - std::floor(stufe);
            double breite = f.krone_breite * (0.18 + 0.82 * t) * (0.62 + 0.38 * innen);
            // t passes 1 in the row just below stamm_oben, where the root would be of a negative
            // number; the max turns that into width 0, and the row stays empty.
            if (art == LATSCHE) breite = f.krone_breite * std::sqrt(std::max(0.0, 1.0 - (2 * t - 1) * (2 * t - 1)));
            if (art == KIEFER) breite = f.krone_breite * (0.55 + 0.45 * std::sin(t * M_PI)) * (0.75 + 0.25 * innen);
            breite *= 0.88 + 0.24 * zufall(x, y / 2, 331 + art);
            if (std::abs(X) > breite) continue;
            const double korn = zufall(x / 2, y / 2, 332);
            if (laub == FALLEND && korn > 0.45) continue;
            // The lower bound of 1 keeps the division sound near the tip, where the width
            // approaches 0.
            const double seite = X / std::max(1.0, breite);
            // Lighter to the left and towards the lower fringe of each tier, so a light fringe
            // meets the dark start of the next tier and the two stay apart.
            double ton = f.gruen - seite * 1.6 + (innen - 0.5) * 1.8 + (zufall(x, y, 333) - 0.5) * 1.5;
            uint8_t farbe;
            if (art == LAERCHE && (laub == BUNT || laub == FALLEND || laub == SPAET))
                farbe = rampe(FARBE_LAUB_HERBST, ANZAHL_LAUB_HERBST, f.herbst - seite * 1.5, x, y);
            else if (art == LAERCHE && laub == JUNG)
                farbe = rampe(FARBE_LAUB, ANZAHL_LAUB, f.gruen + 1.5 - seite, x, y);
            else farbe = rampe(FARBE_LAUB, ANZAHL_LAUB, ton, x, y);
            setze(b, x, y, farbe);
        }
}

}  // namespace

// Paints back to front: shadow, trunk, crown. Each step covers the one before, so the order must
// stay.
RWM_BILD zeichne_baum(int id, int monat) {
    RWM_BILD b(BAUM_BREITE, BAUM_HOEHE);
    // Three ids in a row share a kind: id 17 gives art 5, FICHTE, and variant 1. Only art is
    // clamped; variante needs an id of at least 1 to stay in 0..2.
    const int art = std::clamp((id - 1) / 3, 0, 10), variante = (id - 1) % 3;
    const BAUMFORM f = form_von(art, variante);
    const LAUB laub = laub_im_monat(art, monat);
    // The floor of 0.3 leaves a bare tree the shadow of its branches.
    schatten(b, f.krone_breite, nadelbaum(art) ? 1.0 : std::max(0.3, dichte(laub)));
    const double stamm_oben = FUSS_Y - f.stamm_hoehe;
    // Tiered and tall-stemmed kinds run the trunk halfway up the crown, where gaps may show it;
    // the others only 4 pixels in. BUSCH has height 0 and gets none.
    if (f.stamm_hoehe > 0)
        stamm(b, art, f.stamm_hoehe + (nadelbaum(art) || art == LAERCHE ? f.krone_hoehe * 0.5 : 4), f.stamm_breite);
    if (art == FICHTE || art == LAERCHE || art == LATSCHE) nadelkrone(b, art, variante, monat, f, stamm_oben);
    else if (art == KIEFER) {
        // A pine: a tall bare stem with a flat, cloudy crown.
        laubkrone(b, art, variante, monat, f, stamm_oben + 6);
    } else laubkrone(b, art, variante, monat, f, art == BUSCH ? FUSS_Y + 2 : stamm_oben + 3);
    return b;
}

// Column id - 1 and row monat locate a tree on the sheet.
RWM_BILD zeichne_baum_jahr() {
    RWM_BILD blatt(ANZAHL_BAEUME * BAUM_BREITE, 12 * BAUM_HOEHE);
    for (int monat = 0; monat < 12; ++monat)
        for (int id = 1; id <= ANZAHL_BAEUME; ++id)
            blatt.kopiere_mit_schluessel(zeichne_baum(id, monat), (id - 1) * BAUM_BREITE, monat * BAUM_HOEHE);
    return blatt;
}

RWM_BILD zeichne_baum_monat(int monat) {
    RWM_BILD blatt(ANZAHL_BAEUME * BAUM_BREITE, BAUM_HOEHE);
    for (int id = 1; id <= ANZAHL_BAEUME; ++id)
        blatt.kopiere_mit_schluessel(zeichne_baum(id, monat), (id - 1) * BAUM_BREITE, 0);
    return blatt;
}

// Each stump is an upright cylinder seen from above at a slant: a ringed cut face, then bark down
// to a rounded foot. It uses the same id split and foot point as zeichne_baum, so a stump stands
// where its tree stood.
RWM_BILD zeichne_stuempfe() {
    RWM_BILD blatt(ANZAHL_BAEUME * BAUM_BREITE, BAUM_HOEHE);
    for (int id = 1; id <= ANZAHL_BAEUME; ++id) {
        const int art = (id - 1) / 3, variante = (id - 1) % 3;
        const int x0 = (id - 1) * BAUM_BREITE;
        const double r = 2.0 + variante * 0.7 + (art == BUSCH || art == LATSCHE ? -0.5 : 0.5);
        const double h = 3.0 + variante;
        for (int y = 0; y < BAUM_HOEHE; ++y)
            for (int x = 0; x < BAUM_BREITE; ++x) {
                const double dx = (x + 0.5 - FUSS_X) / r;
                // Also keeps the roots below from going negative.
                if (std::abs(dx) >= 1.0) continue;
                const double ry = r * 0.45;
                // The cut face is an ellipse 0.45 as high as wide. With r 3.9 and h 5 it spans
                // 62.2 to 65.8 on the axis, and the bark ends at 70.8, inside the 72 rows.
                const double oben = FUSS_Y - h - std::sqrt(1 - dx * dx) * ry,
                             deckel_unten = FUSS_Y - h + std::sqrt(1 - dx * dx) * ry;
                const double unten = FUSS_Y + std::sqrt(1 - dx * dx) * ry;
                const double Y = y + 0.5;
                if (Y >= oben && Y < deckel_unten) {
                    // Distance from the centre of the cut face, 1 at its rim. Times 3 and cut to
                    // the fraction, it gives three year rings, starting at 0, 1/3 and 2/3.
                    const double ring = std::hypot(dx, (Y - (FUSS_Y - h)) / ry);
                    blatt.setze_pixel(x0 + x, y,
                                      rampe(FARBE_HOLZ, ANZAHL_HOLZ, std::fmod(ring * 3, 1.0) < 0.3 ? 4.0 : 6.0, x, y));
                } else if (Y >= deckel_unten && Y < unten) {
                    blatt.setze_pixel(x0 + x, y, rampe(FARBE_RINDE, ANZAHL_RINDE, 3.0 - dx * 1.8, x, y));
                }
            }
    }
    return blatt;
}
