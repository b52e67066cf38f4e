// Roads, rails, tunnel mouths and bridges, drawn on the ground points of the
// tile geometry so that every piece meets its neighbours at the cell edges.
#include "wege_grafik.h"

#include "gelaende_grafik.h"
#include "iso_geometrie.h"
#include "palette.h"

#include <algorithm>
#include <cmath>

namespace {

// The centre lines a piece is made of. Every line meets a cell edge at the
// middle of that edge, so any two pieces that share an exit join there.
enum LINIE { NORD_SUED, OST_WEST, STUMPF_N, STUMPF_S, STUMPF_O, STUMPF_W, BOGEN_NO, BOGEN_SW, BOGEN_OS, BOGEN_NW };

struct LAGE {
    bool gilt = false;
    double quer = 0;   // signed distance from the centre line, in cell sides
    double phase = 0;  // position along the line in sleeper spacings
};

LAGE lage(LINIE l, double a, double b) {
    LAGE g;
    constexpr double SCHWELLEN_JE_ZELLE = 6.0;
    auto gerade = [&](double quer, double laengs, double von, double bis) {
        if (laengs < von || laengs > bis) return;
        g.gilt = true;
        g.quer = quer;
        g.phase = laengs * SCHWELLEN_JE_ZELLE;
    };
    auto bogen = [&](double ma, double mb) {
        const double da = a - ma, db = b - mb;
        g.gilt = true;
        g.quer = std::sqrt(da * da + db * db) - 0.5;
        const double winkel = std::atan2(std::abs(db), std::abs(da));  // 0..pi/2 across the quarter
        g.phase = winkel / (M_PI / 2) * 5.0;                           // five sleepers on a quarter circle
    };
    switch (l) {
        case NORD_SUED: gerade(a - 0.5, b, 0.0, 1.0); break;
        case OST_WEST: gerade(b - 0.5, a, 0.0, 1.0); break;
        case STUMPF_N: gerade(a - 0.5, b, 0.0, 0.5); break;
        case STUMPF_S: gerade(a - 0.5, b, 0.5, 1.0); break;
        case STUMPF_O: gerade(b - 0.5, a, 0.5, 1.0); break;
        case STUMPF_W: gerade(b - 0.5, a, 0.0, 0.5); break;
        case BOGEN_NO: bogen(1.0, 0.0); break;
        case BOGEN_SW: bogen(0.0, 1.0); break;
        case BOGEN_OS: bogen(1.0, 1.0); break;
        case BOGEN_NW: bogen(0.0, 0.0); break;
    }
    return g;
}

struct LINIEN {
    int anzahl;
    LINIE l[2];
};

// The lines of pieces 0..14 (the ramps are straights on a slope).
LINIEN linien(int teil) {
    switch (teil) {
        case 0:
        case 11:
        case 14: return {1, {NORD_SUED, NORD_SUED}};
        case 1:
        case 12:
        case 13: return {1, {OST_WEST, OST_WEST}};
        case 2: return {2, {OST_WEST, STUMPF_S}};
        case 3: return {2, {NORD_SUED, STUMPF_O}};
        case 4: return {2, {NORD_SUED, STUMPF_W}};
        case 5: return {2, {OST_WEST, STUMPF_N}};
        case 6: return {1, {BOGEN_NO, BOGEN_NO}};
        case 7: return {1, {BOGEN_SW, BOGEN_SW}};
        case 8: return {1, {BOGEN_OS, BOGEN_OS}};
        case 9: return {1, {BOGEN_NW, BOGEN_NW}};
        default: return {2, {NORD_SUED, OST_WEST}};
    }
}

// The nearest line of the set to (a, b), and whether a second one also passes close.
struct NAECHSTE {
    LAGE g;
    double zweite = 9.0;  // |quer| of the other line
};

NAECHSTE naechste(const LINIEN& ls, double a, double b) {
    NAECHSTE n;
    n.g.quer = 9.0;
    for (int i = 0; i < ls.anzahl; ++i) {
        const LAGE g = lage(ls.l[i], a, b);
        if (!g.gilt) continue;
        if (std::abs(g.quer) < std::abs(n.g.quer)) {
            n.zweite = std::abs(n.g.quer);
            n.g = g;
        } else {
            n.zweite = std::min(n.zweite, std::abs(g.quer));
        }
    }
    return n;
}

double frac(double v) { return v - std::floor(v); }

uint8_t strasse(int art, const LINIEN& ls, double a, double b, double hell, int x, int y) {
    const NAECHSTE n = naechste(ls, a, b);
    const double q = std::abs(n.g.quer);
    const double licht_ton = (hell - 1.0) * 8.0;
    const double korn = zell_rauschen(a, b, 16, 201) - 0.5;
    switch (art) {
        case 1: {  // town street: cobbles between pavements
            if (q >= 0.27) return 0;
            if (q >= 0.205) {
                const bool fuge = frac(n.g.phase * 1.5) < 0.12;
                return rampe(FARBE_BETON, ANZAHL_BETON, (fuge ? 4.6 : 6.0) + korn + licht_ton, x, y);
            }
            if (q >= 0.19) return rampe(FARBE_BETON, ANZAHL_BETON, 7.0 + licht_ton, x, y);
            const double u = n.g.phase * 2.6, v = n.g.quer * 26.0;
            const bool fuge = frac(u + (static_cast<int>(std::floor(v)) % 2) * 0.5) < 0.2 || frac(v) < 0.2;
            const double stein = zufall(static_cast<int>(std::floor(u * 2)), static_cast<int>(std::floor(v)), 202) -
                                 0.5;
            return rampe(FARBE_ASPHALT, ANZAHL_ASPHALT, (fuge ? 2.6 : 4.3 + stein * 1.2) + licht_ton, x, y);
        }
        case 2: {  // gravel road with two wheel tracks
            if (q >= 0.18) return 0;
            if (zufall(static_cast<int>(a * 40), static_cast<int>(b * 40), 203) < 0.12)
                return rampe(FARBE_FELS, ANZAHL_FELS, 8.0 + licht_ton, x, y);
            double ton = 6.2 + korn * 1.5 + licht_ton;
            if (q > 0.065 && q < 0.11) ton -= 1.6;
            if (q > 0.155) ton -= 1.0;
            return rampe(FARBE_ERDE, ANZAHL_ERDE, ton, x, y);
        }
        default: {  // asphalt road with edge lines and a dashed centre line
            if (q >= 0.2) return 0;
            const bool kreuzung = n.zweite < 0.2;
            if (q >= 0.155 && q < 0.18 && n.zweite >= 0.155)
                return rampe(FARBE_BETON, ANZAHL_BETON, 7.0 + licht_ton * 0.5, x, y);
            if (q < 0.017 && !kreuzung && frac(n.g.phase / 3.0) < 0.5)
                return rampe(FARBE_BETON, ANZAHL_BETON, 7.0 + licht_ton * 0.5, x, y);
            return rampe(FARBE_ASPHALT, ANZAHL_ASPHALT, 2.6 + korn * 0.9 + licht_ton, x, y);
        }
    }
}

// Only the running rails of a kind-4 track, for a level crossing's road surface.
bool schienenstrang(const LINIEN& ls, double a, double b) {
    for (int i = 0; i < ls.anzahl; ++i) {
        const LAGE g = lage(ls.l[i], a, b);
        if (g.gilt && std::abs(std::abs(g.quer) - 0.07) < 0.017) return true;
    }
    return false;
}

uint8_t schiene(int art, const LINIEN& ls, double a, double b, double hell, int x, int y) {
    const double licht_ton = (hell - 1.0) * 8.0;
    // Rails over sleepers over ballast: test each layer on every line, top layer first.
    bool schwelle = false, bett = false, strang = false, mitte = false, rippe = false, rand = false;
    double q_min = 9.0;
    for (int i = 0; i < ls.anzahl; ++i) {
        const LAGE g = lage(ls.l[i], a, b);
        if (!g.gilt) continue;
        const double q = std::abs(g.quer);
        q_min = std::min(q_min, q);
        const bool takt = std::abs(frac(g.phase) - 0.5) < 0.17;
        switch (art) {
            case 4:
                bett |= q < 0.165;
                schwelle |= q < 0.125 && takt;
                strang |= std::abs(q - 0.07) < 0.017;
                break;
            case 5:
                bett |= q < 0.075;
                rand |= q < 0.075 && q > 0.058;
                mitte |= q < 0.014;
                rippe |= q < 0.11 && std::abs(frac(g.phase / 3.0) - 0.5) < 0.05;
                break;
            default:
                bett |= q < 0.15;
                rand |= q < 0.15 && q > 0.128;
                strang |= std::abs(q - 0.07) < 0.018;
                rippe |= q < 0.15 && takt && std::abs(frac(g.phase) - 0.5) < 0.06;
                break;
        }
    }
    const double korn = zell_rauschen(a, b, 16, 211) - 0.5;
    switch (art) {
        case 4:
            if (strang) return rampe(FARBE_STAHL, ANZAHL_STAHL, 4.6 + licht_ton * 0.5, x, y);
            if (schwelle) return rampe(FARBE_HOLZ, ANZAHL_HOLZ, 1.6 + licht_ton * 0.6, x, y);
            if (bett) {
                const double stein = zufall(static_cast<int>(a * 48), static_cast<int>(b * 48), 212) - 0.5;
                return rampe(FARBE_FELS, ANZAHL_FELS, 5.0 + stein * 2.2 + korn + licht_ton, x, y);
            }
            return 0;
        case 5:
            if (rippe && !bett) return rampe(FARBE_BETON, ANZAHL_BETON, 3.5 + licht_ton, x, y);
            if (mitte) return rampe(FARBE_STAHL, ANZAHL_STAHL, 2.5 + licht_ton * 0.5, x, y);
            if (rand) return rampe(FARBE_BETON, ANZAHL_BETON, 3.2 + licht_ton, x, y);
            if (bett) return rampe(FARBE_BETON, ANZAHL_BETON, 6.2 + korn * 0.8 + licht_ton, x, y);
            return 0;
        default:
            if (strang) return rampe(FARBE_GLAS, ANZAHL_GLAS, 6.6 + licht_ton * 0.3, x, y);
            if (rand) return rampe(FARBE_STAHL, ANZAHL_STAHL, 3.0 + licht_ton * 0.5, x, y);
            if (rippe) return rampe(FARBE_ASPHALT, ANZAHL_ASPHALT, 3.6 + licht_ton, x, y);
            if (bett) return rampe(FARBE_ASPHALT, ANZAHL_ASPHALT, 1.2 + korn * 0.6 + licht_ton, x, y);
            return 0;
    }
}

}  // namespace

uint8_t weg_pixel(int wegtyp, int teil, double a, double b, double hell, int x, int y) {
    if (teil == 15 || teil == 16) {
        // Level crossing: the road keeps its surface, the rails run over it and
        // continue on their bed beyond it.
        const LINIEN strassen = {1, {teil == 15 ? NORD_SUED : OST_WEST, NORD_SUED}};
        const LINIEN gleise = {1, {teil == 15 ? OST_WEST : NORD_SUED, NORD_SUED}};
        const int strassenart = wegtyp <= 3 ? wegtyp : 3;
        const int schienenart = wegtyp >= 4 ? wegtyp : 4;
        const uint8_t s = strasse(strassenart, strassen, a, b, hell, x, y);
        if (s != 0) {
            if (schienenart == 4 && schienenstrang(gleise, a, b)) return rampe(FARBE_STAHL, ANZAHL_STAHL, 4.6, x, y);
            return s;
        }
        return schiene(schienenart, gleise, a, b, hell, x, y);
    }
    const LINIEN ls = linien(teil);
    return wegtyp <= 3 ? strasse(wegtyp, ls, a, b, hell, x, y) : schiene(wegtyp, ls, a, b, hell, x, y);
}

RWM_BILD zeichne_strassen() {
    RWM_BILD blatt(21 * ZELLE_BREITE, ANZAHL_WEGTYPEN * ZELLE_HOEHE);
    for (int typ = 1; typ <= ANZAHL_WEGTYPEN; ++typ)
        for (int spalte = 0; spalte < 21; ++spalte) {
            // Pieces 11..14 are ramps on slopes 1, 4, 2 and 3; columns 17..20 the
            // tunnel mouths on slopes 1..4, a straight that runs into the hill.
            int form = 0, teil = spalte;
            if (spalte == 11) form = 1;
            if (spalte == 12) form = 4;
            if (spalte == 13) form = 2;
            if (spalte == 14) form = 3;
            if (spalte > 16) {
                form = spalte - 16;
                teil = (form == 1 || form == 3) ? 0 : 1;
            }
            for (int y = 0; y < ZELLE_HOEHE; ++y)
                for (int x = 0; x < ZELLE_BREITE; ++x) {
                    const BODENPUNKT g = bodenpunkt(form, x, y);
                    if (!g.innen) continue;
                    uint8_t f = weg_pixel(typ, teil, g.a, g.b, licht(g.za, g.zb), x, y);
                    if (f == 0) continue;
                    if (spalte > 16) {
                        // Inside the hill the way lies in the dark of the tunnel.
                        const double tiefe = form == 1   ? 0.3 - g.b
                                             : form == 2 ? g.a - 0.72
                                             : form == 3 ? g.b - 0.72
                                                         : 0.3 - g.a;
                        if (tiefe > 0.04) f = FARBE_SCHATTEN;
                        else if (tiefe > -0.04) f = dunkler(f, 3);
                    }
                    blatt.setze_pixel(spalte * ZELLE_BREITE + x, (typ - 1) * ZELLE_HOEHE + y, f);
                }
        }
    return blatt;
}

namespace {

// The deck of a bridge part: heights of its four corners in steps above the
// tile's top corner, and the ground below it for the abutment of a ramp.
struct BRUECKENTEIL {
    bool nord_sued;  // runs along b (parts 1..4, 9, 10) or along a
    double deck[4];  // top, right, bottom, left
    double boden[4];
    bool rampe;          // a ramp closes down to the ground, a span stands on a pier
    bool hinten, vorne;  // draws the back (deck, pier, far railing) and/or the front railing
};

BRUECKENTEIL bruecken_teil(int p) {
    switch (p) {
        case 1: return {true, {1, 1, 0, 0}, {0, 0, 0, 0}, true, true, true};
        case 2: return {true, {0, 0, 1, 1}, {0, 0, 0, 0}, true, true, true};
        case 3: return {true, {1, 1, 1, 1}, {0, 0, 1, 1}, true, true, true};
        case 4: return {true, {0, 0, 0, 0}, {0, 0, -1, -1}, true, true, true};
        case 5: return {false, {0, 1, 1, 0}, {0, 0, 0, 0}, true, true, true};
        case 6: return {false, {1, 0, 0, 1}, {0, 0, 0, 0}, true, true, true};
        case 7: return {false, {0, 0, 0, 0}, {0, -1, -1, 0}, true, true, true};
        case 8: return {false, {1, 1, 1, 1}, {0, 1, 1, 0}, true, true, true};
        case 9: return {true, {1, 1, 1, 1}, {0, 0, 0, 0}, false, false, true};
        case 10: return {true, {1, 1, 1, 1}, {0, 0, 0, 0}, false, true, false};
        case 11: return {false, {1, 1, 1, 1}, {0, 0, 0, 0}, false, false, true};
        default: return {false, {1, 1, 1, 1}, {0, 0, 0, 0}, false, true, false};
    }
}

// Height of a plane through four corner heights at (a, b), bilinear (the
// planes used here are all flat or plain ramps, for which this is exact).
double hoehe_bei(const double* e, double a, double b) {
    return e[0] * (1 - a) * (1 - b) + e[1] * a * (1 - b) + e[2] * a * b + e[3] * (1 - a) * b;
}

constexpr double DECK_RAND = 0.2;   // the deck spans 0.2..0.8 across
constexpr double GELAENDER = 0.62;  // railing height in steps
constexpr double TRAEGER = 0.45;    // depth of the girder under a ramp's deck

// Depth of the girder under a span's deck, by way kind: slim where piers or a
// truss carry it, so that what carries it shows below.
double traeger_tiefe(int typ) {
    switch (typ) {
        case 4: return 0.2;
        case 6: return 0.45;
        case 3: return 0.35;
        default: return 0.28;
    }
}

// Brick courses of a viaduct face: `laengs` along the bridge, `h` steps up.
uint8_t mauerwerk(double laengs, double h, double hell, int x, int y) {
    const int lage = static_cast<int>(std::floor(h * 4.0));
    const double u = laengs * 9.0 + (lage % 2) * 0.5;
    const bool fuge = (h * 4.0 - lage) < 0.2 || frac(u) < 0.1;
    return rampe(FARBE_ZIEGEL, ANZAHL_ZIEGEL, (fuge ? 2.4 : 4.2) + (hell - 1.0) * 6.0, x, y);
}

// The side of a span's deck: timber beams, a concrete girder, a slim beam or a steel truss.
uint8_t traeger_farbe(int typ, bool nord_sued, double laengs, double unten, int x, int y) {
    const double hell = nord_sued ? 0.0 : 0.8;  // faces turned to the lower right lie in shade
    switch (typ) {
        case 2: return rampe(FARBE_HOLZ, ANZAHL_HOLZ, (frac(laengs * 6.0) < 0.1 ? 1.5 : 3.0) + hell, x, y);
        case 4: return rampe(FARBE_ZIEGEL, ANZAHL_ZIEGEL, 4.8 + hell, x, y);
        case 6: {
            const double v = frac(laengs * 4.0);
            const bool strebe = std::abs(v - unten) < 0.16 || std::abs(1.0 - v - unten) < 0.16 || unten > 0.8;
            return strebe ? rampe(FARBE_STAHL, ANZAHL_STAHL, 2.6 + hell, x, y) : 0;
        }
        default: return rampe(FARBE_BETON, ANZAHL_BETON, 3.2 + hell * 1.2 + (unten > 0.75 ? -1.0 : 0.0), x, y);
    }
}

// What carries a span at pixel row Y of frame column d: timber trestles, a
// concrete pier, a slim pylon or steel columns, standing under the near edge of
// the deck where the eye can see them (the rail viaduct's arches are drawn with
// its face). 0 where nothing stands.
template <typename PUNKT_Y>
uint8_t span_traeger(int typ, bool nord_sued, double d, double Y, int fx, int fy, PUNKT_Y bildpunkt_y) {
    const double unter_deck = 1.0 - traeger_tiefe(typ);
    // A post round (quer, laengs), `hq` and `hl` to either side, from the ground to
    // the girder: its face along the bridge and its face across it, both turned
    // to the viewer.
    auto pfosten = [&](double quer, double hq, double laengs, double hl, uint8_t start, int anzahl,
                       double ton) -> uint8_t {
        uint8_t f = 0;
        double a, b;
        if (nord_sued) {
            a = quer + hq;
            b = a - d;
        } else {
            b = quer + hq;
            a = b + d;
        }
        const double l1 = nord_sued ? b : a;
        if (std::abs(l1 - laengs) <= hl && Y >= bildpunkt_y(a, b, unter_deck) && Y < bildpunkt_y(a, b, 0.0))
            f = rampe(start, anzahl, ton + (nord_sued ? -1.0 : 0.6), fx, fy);
        if (nord_sued) {
            b = laengs + hl;
            a = b + d;
        } else {
            a = laengs + hl;
            b = a - d;
        }
        const double q2 = nord_sued ? a : b;
        if (std::abs(q2 - quer) <= hq && Y >= bildpunkt_y(a, b, unter_deck) && Y < bildpunkt_y(a, b, 0.0))
            f = rampe(start, anzahl, ton + (nord_sued ? 0.6 : -1.0), fx, fy);
        return f;
    };
    constexpr double RAND = 1.0 - DECK_RAND;  // the near edge of the deck
    switch (typ) {
        case 2: {  // timber trestles: two posts along the near edge and a cross brace between them
            for (double l : {0.22, 0.78}) {
                const uint8_t f = pfosten(RAND - 0.03, 0.03, l, 0.03, FARBE_HOLZ, ANZAHL_HOLZ, 3.2);
                if (f != 0) return f;
            }
            double a, b;
            if (nord_sued) {
                a = RAND;
                b = a - d;
            } else {
                b = RAND;
                a = b + d;
            }
            const double l = nord_sued ? b : a;
            if (l > 0.22 && l < 0.78) {
                const double yu = bildpunkt_y(a, b, 0.0), yo = bildpunkt_y(a, b, unter_deck);
                const double h = (yu - Y) / (yu - yo), s = (l - 0.22) / 0.56;
                if (h >= 0 && h <= 1 && (std::abs(h - s) < 0.14 || std::abs(h - (1 - s)) < 0.14))
                    return rampe(FARBE_HOLZ, ANZAHL_HOLZ, 2.0, fx, fy);
            }
            return 0;
        }
        case 4: return 0;
        case 5:  // a slim pylon under the beam
            return pfosten(RAND - 0.06, 0.06, 0.5, 0.06, FARBE_BETON, ANZAHL_BETON, 4.5);
        case 6: {  // slim steel columns at both ends of the cell
            for (double l : {0.12, 0.88}) {
                const uint8_t f = pfosten(RAND - 0.025, 0.025, l, 0.025, FARBE_STAHL, ANZAHL_STAHL, 3.0);
                if (f != 0) return f;
            }
            return 0;
        }
        default:  // a broad concrete pier across the whole deck
            return pfosten(0.5, RAND - 0.5, 0.5, 0.1, FARBE_BETON, ANZAHL_BETON, 4.0);
    }
}

}  // namespace

RWM_BILD zeichne_bruecken() {
    constexpr int RAHMEN = 64;
    RWM_BILD blatt(12 * RAHMEN, 5 * RAHMEN);
    for (int typ = 2; typ <= 6; ++typ)
        for (int p = 1; p <= 12; ++p) {
            const BRUECKENTEIL t = bruecken_teil(p);
            // Ramps are drawn 16 pixels above the tile, spans 32, both one more
            // because the object layer sits a pixel higher than the ground.
            const int versatz = t.rampe ? 17 : 33;
            const bool stahl = typ >= 4;
            auto setze = [&](int fx, int fy, uint8_t f) {
                blatt.setze_pixel((p - 1) * RAHMEN + fx, (typ - 2) * RAHMEN + fy, f);
            };
            // A point (a, b) at height z in steps, as a pixel of the frame.
            auto bildpunkt_y = [&](double a, double b, double z) { return 16.0 * (a + b) - 8.0 * z + versatz; };

            for (int fx = 0; fx < RAHMEN; ++fx) {
                const double d = (fx + 0.5 - 32.0) / 32.0;
                // The two side lines of the deck and the pier line cross this column once each.
                auto seite = [&](double quer, double& a, double& b) {
                    if (t.nord_sued) {
                        a = quer;
                        b = quer - d;
                    } else {
                        b = quer;
                        a = quer + d;
                    }
                    return a >= 0 && a <= 1 && b >= 0 && b <= 1;
                };
                for (int fy = 0; fy < RAHMEN; ++fy) {
                    const double Y = fy + 0.5;
                    uint8_t f = 0;
                    if (t.hinten) {
                        // Far railing.
                        double a, b;
                        if (seite(DECK_RAND, a, b)) {
                            const double yd = bildpunkt_y(a, b, hoehe_bei(t.deck, a, b));
                            const double laengs = t.nord_sued ? b : a;
                            if (Y >= yd - GELAENDER * 8 && Y < yd) {
                                if (Y < yd - GELAENDER * 8 + 1.2)
                                    f = rampe(stahl ? FARBE_STAHL : FARBE_BETON, stahl ? ANZAHL_STAHL : ANZAHL_BETON,
                                              3.5, fx, fy);
                                else if (frac(laengs * 5.0) < 0.16)
                                    f = rampe(stahl ? FARBE_STAHL : FARBE_BETON, stahl ? ANZAHL_STAHL : ANZAHL_BETON,
                                              2.5, fx, fy);
                            }
                        }
                        // What carries a span, by way kind, under the middle of the cell or along it.
                        if (!t.rampe) {
                            const uint8_t trag = span_traeger(typ, t.nord_sued, d, Y, fx, fy, bildpunkt_y);
                            if (trag != 0) f = trag;
                        }
                        // Deck surface with the way on it.
                        const BODENPUNKT g = ebene_punkt(t.deck[0], t.deck[1], t.deck[2], t.deck[3], false, fx,
                                                         fy - versatz);
                        const double quer = t.nord_sued ? g.a : g.b;
                        if (g.innen && quer >= DECK_RAND && quer <= 1.0 - DECK_RAND) {
                            const double hell = licht(g.za, g.zb);
                            uint8_t w = weg_pixel(typ, t.nord_sued ? 0 : 1, g.a, g.b, hell, fx, fy);
                            if (w == 0)
                                w = stahl ? rampe(FARBE_STAHL, ANZAHL_STAHL, 2.2 + (hell - 1) * 6, fx, fy)
                                          : rampe(FARBE_BETON, ANZAHL_BETON, 5.0 + (hell - 1) * 8, fx, fy);
                            f = w;
                        }
                        // Girder (span) or abutment (ramp) on the near side, below the deck.
                        if (seite(1.0 - DECK_RAND, a, b)) {
                            const double yd = bildpunkt_y(a, b, hoehe_bei(t.deck, a, b));
                            const double unten = t.rampe ? bildpunkt_y(a, b, hoehe_bei(t.boden, a, b))
                                                         : yd + (t.rampe ? TRAEGER : traeger_tiefe(typ)) * 8;
                            if (Y >= yd && Y < unten) {
                                const double laengs = t.nord_sued ? b : a;
                                f = t.rampe
                                        ? (stahl ? rampe(FARBE_STAHL, ANZAHL_STAHL, 2.0, fx, fy)
                                                 : rampe(FARBE_BETON, ANZAHL_BETON, t.nord_sued ? 3.2 : 4.2, fx, fy))
                                        : traeger_farbe(typ, t.nord_sued, laengs, (unten - Y) / (unten - yd), fx, fy);
                            } else if (!t.rampe && typ == 4 && Y >= yd) {
                                // The rail viaduct: a masonry face down to the ground with one arch to a cell.
                                const double yu = bildpunkt_y(a, b, 0.0);
                                const double laengs = t.nord_sued ? b : a;
                                if (Y < yu) {
                                    const double h = (yu - Y) / 8.0;  // steps above the ground
                                    const double q = (laengs - 0.5) / 0.34;
                                    const double bogen = std::abs(q) < 1.0 ? 0.3 + 0.38 * std::sqrt(1.0 - q * q) : -1.0;
                                    if (h >= bogen + 0.1) f = mauerwerk(laengs, h, t.nord_sued ? 0.9 : 1.05, fx, fy);
                                    else if (h >= bogen)
                                        f = rampe(FARBE_ZIEGEL, ANZAHL_ZIEGEL, 1.5, fx, fy);  // the arch's dark soffit
                                }
                            }
                        }
                    }
                    if (t.vorne) {
                        double a, b;
                        if (seite(1.0 - DECK_RAND, a, b)) {
                            const double yd = bildpunkt_y(a, b, hoehe_bei(t.deck, a, b));
                            const double laengs = t.nord_sued ? b : a;
                            if (Y >= yd - GELAENDER * 8 && Y < yd) {
                                if (Y < yd - GELAENDER * 8 + 1.2)
                                    f = rampe(stahl ? FARBE_STAHL : FARBE_BETON, stahl ? ANZAHL_STAHL : ANZAHL_BETON,
                                              4.5, fx, fy);
                                else if (frac(laengs * 5.0) < 0.16)
                                    f = rampe(stahl ? FARBE_STAHL : FARBE_BETON, stahl ? ANZAHL_STAHL : ANZAHL_BETON,
                                              3.5, fx, fy);
                            }
                        }
                    }
                    if (f != 0) setze(fx, fy, f);
                }
            }
        }
    return blatt;
}
