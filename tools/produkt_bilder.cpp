// The product pictures. Every product is drawn from filled shapes on a
// 64 x 64 design square: each shape is sampled at the pixel centres of the
// target size, shaded along one of the palette's ramps with an ordered
// dither, and outlined in the dark text colour, one pixel wide at 64 and
// two at 200, so the small and the large picture read alike. The light
// comes from the upper left.
#include "produkt_bilder.h"

#include "palette.h"
#include "schrift.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace {

// Turns a product number into its picture and its label. zeichne_produkt() checks the number,
// wraps the target square in a MALER and calls the painter listed in ZEICHNER_JE_PRODUKT; the
// painter builds FORM shapes, picks a FARBE fill for them and hands both to MALER::male(). Later
// shapes cover earlier ones, so the order of calls in a painter is the order of depth. A RAMPE is
// a run of neighbouring palette indices from which stufe() picks one per pixel.
// zeichne_produkt_streifen() joins ground, picture and the label lines of produkt_schild_zeilen()
// into one strip.
struct RAMPE {
    uint8_t start;
    int anzahl;
};
constexpr RAMPE R_HOLZ{FARBE_HOLZ, ANZAHL_HOLZ};
constexpr RAMPE R_RINDE{FARBE_RINDE, ANZAHL_RINDE};
constexpr RAMPE R_STAHL{FARBE_STAHL, ANZAHL_STAHL};
constexpr RAMPE R_BETON{FARBE_BETON, ANZAHL_BETON};
constexpr RAMPE R_FELS{FARBE_FELS, ANZAHL_FELS};
constexpr RAMPE R_ASPHALT{FARBE_ASPHALT, ANZAHL_ASPHALT};
constexpr RAMPE R_GOLD{FARBE_GOLD, ANZAHL_GOLD};
constexpr RAMPE R_GLAS{FARBE_GLAS, ANZAHL_GLAS};
constexpr RAMPE R_SCHNEE{FARBE_SCHNEE, ANZAHL_SCHNEE};
constexpr RAMPE R_SAND{FARBE_SAND, ANZAHL_SAND};
constexpr RAMPE R_DACH{FARBE_DACH, ANZAHL_DACH};
constexpr RAMPE R_ZIEGEL{FARBE_ZIEGEL, ANZAHL_ZIEGEL};
constexpr RAMPE R_WASSER{FARBE_WASSER, ANZAHL_WASSER};
constexpr RAMPE R_LAUB{FARBE_LAUB, ANZAHL_LAUB};
constexpr RAMPE R_HERBST{FARBE_LAUB_HERBST, ANZAHL_LAUB_HERBST};
// The summer and the spring grass share one length, so a step means the same depth in both ramps.
constexpr RAMPE R_GRAS{FARBE_GRAS_SOMMER, ANZAHL_GRAS};
constexpr RAMPE R_FRUEHLING{FARBE_GRAS_FRUEHLING, ANZAHL_GRAS};
constexpr RAMPE R_PANEL{FARBE_PANEL, ANZAHL_PANEL};
// The four company ramps share one length as well. Flat fills add offsets up to 3 straight to the
// start index, without the clamp of stufe(), so these ramps need at least four steps; with fewer,
// a fill would take a colour from the neighbouring ramp.
constexpr RAMPE R_ROT{FARBE_FIRMA_ROT, ANZAHL_FIRMA_STUFEN};
constexpr RAMPE R_GRUEN{FARBE_FIRMA_GRUEN, ANZAHL_FIRMA_STUFEN};
constexpr RAMPE R_BLAU{FARBE_FIRMA_BLAU, ANZAHL_FIRMA_STUFEN};
constexpr RAMPE R_GELB{FARBE_FIRMA_GELB, ANZAHL_FIRMA_STUFEN};

// The outline that male() uses when the caller names none. Index 0 means "no outline" there, so an
// outline colour must not be 0.
constexpr uint8_t KONTUR = FARBE_TEXT;
constexpr double PI = 3.14159265358979323846;

// A shape on the design square: a membership test and its bounding box.
struct FORM {
    // Takes design coordinates, not pixels, and must be callable again and again with the same
    // answer, since combined shapes call it through several layers.
    std::function<bool(double, double)> innen;
    // The box has to enclose the whole shape: male() samples just this area, so whatever lies
    // outside it is cut off. A box that is too large costs time but changes nothing in the
    // picture.
    double x0, y0, x1, y1;
};

// The operands are copied into the new test, so shapes may be built from temporaries. Painting a
// union in one call gives one outline round the whole, with no line where the parts meet; the
// painters lean on this for frames, bodies and sacks.
FORM operator|(const FORM& a, const FORM& b) {
    return {[a, b](double u, double v) { return a.innen(u, v) || b.innen(u, v); }, std::min(a.x0, b.x0),
            std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// The box is the overlap of the two boxes. If they do not meet, x1 ends up below x0 and male()
// returns without painting. Many painters use this with a large rectangle as a knife, for example
// to keep the lower part of a ring.
FORM operator&(const FORM& a, const FORM& b) {
    return {[a, b](double u, double v) { return a.innen(u, v) && b.innen(u, v); }, std::max(a.x0, b.x0),
            std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
// Taking something away cannot make a shape larger, so the box of the first operand still holds,
// even if it is now wider than needed.
FORM operator-(const FORM& a, const FORM& b) {
    return {[a, b](double u, double v) { return a.innen(u, v) && !b.innen(u, v); }, a.x0, a.y0, a.x1, a.y1};
}

// The left and upper edges belong to the rectangle, the right and lower ones do not. Two
// rectangles that share an edge therefore neither overlap nor leave a gap between them.
FORM rechteck(double x0, double y0, double x1, double y1) {
    return {[=](double u, double v) { return u >= x0 && u < x1 && v >= y0 && v < y1; }, x0, y0, x1, y1};
}

FORM rund_rechteck(double x0, double y0, double x1, double y1, double r) {
    return {[=](double u, double v) {
                if (u < x0 || u >= x1 || v < y0 || v >= y1) return false;
                // The point is moved to the nearest place in the rectangle shrunk by r, and may
                // lie at most r from there. With corners (0, 0) and (10, 10) and r = 3, the point
                // (1, 1) is measured from (3, 3): 4 + 4 = 8 is within 9, while (0.5, 0.5) gives
                // 12.5 and falls outside. The radius may be at most half the shorter side, or the
                // bounds of std::clamp would cross.
                const double cx = std::clamp(u, x0 + r, x1 - r), cy = std::clamp(v, y0 + r, y1 - r);
                return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r;
            },
            x0, y0, x1, y1};
}

FORM ellipse(double cx, double cy, double rx, double ry) {
    return {[=](double u, double v) {
                // Dividing by the radii turns the ellipse into the unit circle, so one comparison
                // is enough. Both radii must differ from 0.
                const double a = (u - cx) / rx, b = (v - cy) / ry;
                return a * a + b * b <= 1.0;
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

FORM kreis(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

// The thickness comes off both radii, so the band has the full width where it crosses the axes. It
// must stay below the smaller radius. Example: ring(30, 19, 13, 17, 2.6) leaves a hole of 10.4 x
// 14.4, the very ellipse that tennis() fills with strings.
FORM ring(double cx, double cy, double rx, double ry, double dicke) {
    return ellipse(cx, cy, rx, ry) - ellipse(cx, cy, rx - dicke, ry - dicke);
}

struct PUNKT {
    double x, y;
};

FORM vieleck(std::initializer_list<PUNKT> liste) {
    // The points are copied out of the initializer list, whose storage ends with the call, while
    // the test lives on inside the shape.
    std::vector<PUNKT> p(liste);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const PUNKT& q : p) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    return {
        [p](double u, double v) {
            // Even-odd rule: a ray to the right flips the flag at each edge it crosses, and an odd
            // count means inside. The points may run in either direction.
            bool drin = false;
            // j trails i by one and starts at the last point, which closes the outline. The two >
            // tests count a corner shared by two edges properly, and they skip level edges, so the
            // division below cannot meet a zero height.
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
                if ((p[i].y > v) != (p[j].y > v) && u < (p[j].x - p[i].x) * (v - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                    drin = !drin;
            return drin;
        },
        x0, y0, x1, y1};
}

// The shape turned by `grad` degrees (clockwise on screen) about (cx, cy).
FORM gedreht(const FORM& f, double cx, double cy, double grad) {
    // The four corners of the old box are turned forwards, and their extremes form the new box,
    // which is often larger than the shape needs. With y pointing down, 90 degrees carry (1, 0)
    // about the origin to (0, 1), which is clockwise on the screen.
    const double w = grad * PI / 180.0, c = std::cos(w), s = std::sin(w);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const PUNKT& e : {PUNKT{f.x0, f.y0}, PUNKT{f.x1, f.y0}, PUNKT{f.x0, f.y1}, PUNKT{f.x1, f.y1}}) {
        const double x = cx + (e.x - cx) * c - (e.y - cy) * s, y = cy + (e.x - cx) * s + (e.y - cy) * c;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return {[f, cx, cy, c, s](double u, double v) {
                const double du = u - cx, dv = v - cy;
                // The sample point is turned backwards and then tested against the unturned shape.
                // Only the shape turns: male() gives the colour function the unturned design
                // point, so a gradient keeps its direction and the light stays where it was.
                return f.innen(cx + du * c + dv * s, cy - du * s + dv * c);
            },
            x0, y0, x1, y1};
}

// Colours: given the design point and the pixel (for the dither).
using FARBE = std::function<uint8_t(double, double, int, int)>;

// The thresholds 0 to 15, once each, spread so that neighbouring values lie far apart. A partial
// step thus appears as an even scatter of pixels instead of a clump.
constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Picks the palette index for a fractional step. The whole part is the lower step, and the
// fraction decides how many of 16 pixels take the next one: at 3.25 the value 4 exceeds the
// thresholds 0.5, 1.5, 2.5 and 3.5, so 4 of 16 pixels get step 4 and 12 get step 3. The clamp lets
// painters pass values beyond the ramp, which then stay at its first or last colour.
uint8_t stufe(RAMPE r, double s, int px, int py) {
    s = std::clamp(s, 0.0, double(r.anzahl - 1));
    const int unten = static_cast<int>(std::floor(s));
    const double rest = s - unten;
    const int i = rest * 16.0 > BAYER[py & 3][px & 3] + 0.5 ? unten + 1 : unten;
    return static_cast<uint8_t>(r.start + std::min(i, r.anzahl - 1));
}

FARBE flach(uint8_t f) {
    return [f](double, double, int, int) { return f; };
}

// Step a at point A to step b at point B, constant across.
FARBE lin(RAMPE r, double a, double b, double ax, double ay, double bx, double by) {
    // l2 is the squared length of AB; its lower limit avoids a division by zero when both points
    // coincide.
    const double dx = bx - ax, dy = by - ay, l2 = std::max(dx * dx + dy * dy, 1e-9);
    return [=](double u, double v, int px, int py) {
        // Projects the point onto AB and holds the ends. In lin(r, 5, 3, 4, 36, 4, 42) x has no
        // influence because dx is 0; at y 39 t is 0.5, which gives step 4, and above 36 it remains
        // 5.
        const double t = std::clamp(((u - ax) * dx + (v - ay) * dy) / l2, 0.0, 1.0);
        return stufe(r, a + (b - a) * t, px, py);
    };
}

// Step a at the highlight (cx, cy) to step b at distance rad and beyond.
FARBE kugel(RAMPE r, double a, double b, double cx, double cy, double rad) {
    return [=](double u, double v, int px, int py) {
        // At half of rad the step lies midway: from 7 to 4.5 that is 5.75. rad must be greater
        // than 0. Painters set the centre up and left of the middle of a round part, so that the
        // part looks lit from there.
        const double t = std::min(1.0, std::hypot(u - cx, v - cy) / rad);
        return stufe(r, a + (b - a) * t, px, py);
    };
}

// Draws shapes scaled from the design square into a square of the picture.
class MALER {
public:
    // Keeps a reference to the picture, which must outlive the painter object. The outline grows
    // with the size by whole numbers: (64 + 50) / 110 is 1, from 170 it is 2 and from 280 it is 3;
    // the lower limit of 1 serves squares smaller than 60.
    MALER(RWM_BILD& b, int x, int y, int groesse)
        : b_(b), x_(x), y_(y), g_(groesse), s_(groesse / 64.0), dicke_(std::max(1, (groesse + 50) / 110)) {}

    // Works in two passes, first a mask of the pixels inside, then the colours, because the
    // outline test asks about neighbours that a single pass would not have sampled yet.
    void male(const FORM& f, const FARBE& farbe, uint8_t umriss = KONTUR) {
        const int d = umriss ? dicke_ : 0;
        // The box is scaled to pixels, widened by one for rounding and cut to the square, so a
        // shape that sticks out never paints into the neighbouring cell. At size 200, x from 10.3
        // to 20.6 becomes 32.2 to 64.4 and so the columns 31 to 65.
        const int px0 = std::max(0, static_cast<int>(std::floor(f.x0 * s_)) - 1);
        const int py0 = std::max(0, static_cast<int>(std::floor(f.y0 * s_)) - 1);
        const int px1 = std::min(g_, static_cast<int>(std::ceil(f.x1 * s_)) + 1);
        const int py1 = std::min(g_, static_cast<int>(std::ceil(f.y1 * s_)) + 1);
        // An empty overlap or a shape wholly outside the square ends here; further down, negative
        // sizes would be turned into a huge mask.
        if (px1 <= px0 || py1 <= py0) return;
        const int w = px1 - px0, h = py1 - py0;
        std::vector<uint8_t> maske(static_cast<size_t>(w) * h);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                maske[static_cast<size_t>(py) * w + px] = f.innen((px0 + px + 0.5) / s_, (py0 + py + 0.5) / s_) ? 1 : 0;
        // Positions beyond the mask count as outside. A shape cut by the border of the square
        // therefore gets its outline along that border too.
        const auto drin = [&](int px, int py) {
            return px >= 0 && py >= 0 && px < w && py < h && maske[static_cast<size_t>(py) * w + px];
        };
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                if (!drin(px, py)) continue;
                bool rand = false;
                // A pixel belongs to the outline if, within d steps left, right, up or down, the
                // shape ends. The line thus lies inside the shape and does not enlarge it; with d
                // = 0 the loop does not run and the fill reaches the edge.
                for (int k = 1; k <= d && !rand; ++k)
                    rand = !drin(px - k, py) || !drin(px + k, py) || !drin(px, py - k) || !drin(px, py + k);
                // Counted from the corner of the square, not of the picture, so a product gets the
                // same dither wherever it is placed.
                const int ax = px0 + px, ay = py0 + py;
                b_.setze_pixel(x_ + ax, y_ + ay, rand ? umriss : farbe((ax + 0.5) / s_, (ay + 0.5) / s_, ax, ay));
            }
    }

    // A stroke at least one pixel wide, with round ends.
    FORM kapsel(double ax, double ay, double bx, double by, double breite) const {
        // The lower limit makes the stroke at least 1.2 pixels wide at whatever scale. At size 64
        // a width of 0.3 is raised to 1.2 units, at size 200 to 0.384; thinner, it could slip
        // between pixel centres and break up.
        const double r = std::max(breite / 2.0, 0.6 / s_);
        const double dx = bx - ax, dy = by - ay, l2 = std::max(dx * dx + dy * dy, 1e-9);
        return {[=](double u, double v) {
                    // Finds the nearest point of the line, held between its two ends. Beyond an
                    // end the distance is measured from that end, which makes the round cap; a
                    // line of length 0 becomes a disc.
                    const double t = std::clamp(((u - ax) * dx + (v - ay) * dy) / l2, 0.0, 1.0);
                    const double ex = u - (ax + t * dx), ey = v - (ay + t * dy);
                    return ex * ex + ey * ey <= r * r;
                },
                std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r};
    }

    void strich(double ax, double ay, double bx, double by, double breite, uint8_t farbe) {
        // Painted without an outline, since a stroke this thin would consist of outline alone and
        // lose its colour.
        male(kapsel(ax, ay, bx, by, breite), flach(farbe), 0);
    }

    // A ring of at least one pixel.
    FORM linienring(double cx, double cy, double rx, double ry, double breite) const {
        // The same idea as in kapsel(): the band is at least 1.1 pixels thick, so it stays closed
        // in the small picture.
        const double d = std::max(breite, 1.1 / s_);
        return ring(cx, cy, rx, ry, d);
    }

    // Parallel lines of at least one pixel across a shape: every `abstand`
    // along x (senkrecht) or y.
    FORM gitter(const FORM& f, double abstand, double breite, bool senkrecht) const {
        // Lines narrower than a pixel would be hit by some pixel centres and missed by others, so
        // they are widened to 1.05 pixels.
        const double d = std::max(breite, 1.05 / s_);
        return f & FORM{[=](double u, double v) {
                            const double w = senkrecht ? u : v;
                            // fmod keeps the sign of its first argument, so a large multiple of
                            // the spacing is added to keep coordinates left of or above the square
                            // positive. The lines stand at multiples of the spacing from 0, not
                            // from the edge of the shape: with a spacing of 3 and a width of 1.05,
                            // u = 45.5 leaves 0.5 and is on a line, while 46.5 leaves 1.5 and is
                            // not.
                            return std::fmod(w + 1000.0 * abstand, abstand) < d;
                        },
                        f.x0, f.y0, f.x1, f.y1};
    }

    // A soft shadow: the pixels below are moved down their own ramp, two
    // steps in the core and one at the rim.
    void schatten(double cx, double cy, double rx, double ry) {
        // Reads what is already in the picture, so the ground must be there first. A painter calls
        // this before the parts that stand on the ground; called later, it would darken them as
        // well.
        const int px0 = std::max(0, static_cast<int>((cx - rx) * s_)),
                  px1 = std::min(g_, static_cast<int>((cx + rx) * s_) + 1);
        const int py0 = std::max(0, static_cast<int>((cy - ry) * s_)),
                  py1 = std::min(g_, static_cast<int>((cy + ry) * s_) + 1);
        for (int py = py0; py < py1; ++py)
            for (int px = px0; px < px1; ++px) {
                const double a = ((px + 0.5) / s_ - cx) / rx, c = ((py + 0.5) / s_ - cy) / ry;
                const double d = a * a + c * c;
                if (d > 1.0) continue;
                const uint8_t alt = b_.pixel(x_ + px, y_ + py);
                // The pixel's own ramp is looked up, so grass becomes darker grass and stone
                // darker stone. A colour that belongs to no ramp stays as it is.
                for (const FARB_RAMPE& r : FARB_RAMPEN)
                    if (alt >= r.start && alt < r.start + r.anzahl) {
                        // The core with two steps reaches to about two thirds of the radii, the
                        // root of 0.45. The lower limit holds the result inside the ramp; without
                        // it, a colour at the start would slide into the ramp before.
                        const int neu = std::max<int>(r.start, alt - (d < 0.45 ? 2 : 1));
                        b_.setze_pixel(x_ + px, y_ + py, static_cast<uint8_t>(neu));
                        break;
                    }
            }
    }

    // A four-pointed glint.
    void funkeln(double cx, double cy, double r) {
        // The arms are thin enough to fall back on the smallest stroke width at size 64. The disc
        // in the middle is a quarter of r but at least 0.7, so a glint with r = 2.5 still has a
        // visible centre.
        strich(cx - r, cy, cx + r, cy, 0.4, FARBE_WEISS);
        strich(cx, cy - r, cx, cy + r, 0.4, FARBE_WEISS);
        male(kreis(cx, cy, std::max(0.7, r / 4)), flach(FARBE_WEISS), 0);
    }

private:
    RWM_BILD& b_;
    int x_, y_, g_;
    double s_;
    int dicke_;
};

// ---- Shared parts ---------------------------------------------------------

// A box seen from the front and a little from the upper right: front face
// (x, y, w, h), top and right side running back by (dx, dy), dy < 0.
void quader(MALER& z, double x, double y, double w, double h, double dx, double dy, RAMPE r, double front, double oben,
            double seite) {
    // Top, right side, then front: the front comes last, so its outline closes the edges it shares
    // with the others. Callers give the top the highest step and the side the lowest, which places
    // the light at the upper left. A box at (6, 20) of 46 x 30 with (8, -6) reaches to x 60 and up
    // to y 14.
    z.male(vieleck({{x, y}, {x + dx, y + dy}, {x + w + dx, y + dy}, {x + w, y}}),
           lin(r, oben + 0.6, oben - 0.6, x, y + dy, x + w, y));
    z.male(vieleck({{x + w, y}, {x + w + dx, y + dy}, {x + w + dx, y + h + dy}, {x + w, y + h}}),
           lin(r, seite, seite - 1, x + w, y, x + w + dx, y + h));
    z.male(rechteck(x, y, x + w, y + h), lin(r, front + 0.6, front - 0.8, x, y, x + w, y + h));
}

// An ingot: a trapezoid front narrowing upwards by `schraege`, a top and a
// right flank running back by (dx, dy).
void barren(MALER& z, double x, double y, double w, double h, double schraege, double dx, double dy, RAMPE r,
            double hell) {
    // The front is cut in by the slope on both sides at its upper edge: 26 wide with a slope of
    // 3.5 leaves 19 on top.
    const double ox0 = x + schraege, ox1 = x + w - schraege;
    z.male(vieleck({{ox0, y}, {ox0 + dx, y + dy}, {ox1 + dx, y + dy}, {ox1, y}}),
           lin(r, hell, hell - 1.2, ox0, y + dy, ox1, y));
    // The flank follows the slanted edge, starting at the narrow top and ending at the full width
    // below. It lies three to four steps under the top, the front one to two and a half, so one
    // brightness value sets the whole bar.
    z.male(vieleck({{ox1, y}, {ox1 + dx, y + dy}, {x + w + dx, y + h + dy}, {x + w, y + h}}),
           lin(r, hell - 3, hell - 4, ox1, y, x + w + dx, y + h));
    z.male(vieleck({{x, y + h}, {ox0, y}, {ox1, y}, {x + w, y + h}}), lin(r, hell - 1, hell - 2.5, x, y, x + w, y + h));
}

// A wheel seen from the side: tyre, rim, spokes and hub.
void rad(MALER& z, double cx, double cy, double r, double reifen, int speichen, uint8_t felge, uint8_t nabe) {
    // The tyre is a full disc, and rim and hub are laid over it; reifen is the width that stays
    // visible. Its highlight sits 0.4 r up and left of the axle.
    z.male(kreis(cx, cy, r), kugel(R_ASPHALT, 3, 0.5, cx - r * 0.4, cy - r * 0.4, r * 1.4));
    const double innen = r - reifen;
    // More than 0 gives a wheel with thin spokes; 0 gives a closed steel disc, for which the
    // colour felge is not used.
    if (speichen > 0) {
        z.male(z.linienring(cx, cy, innen, innen, 0.8), flach(felge), 0);
        for (int i = 0; i < speichen; ++i) {
            // Half a turn is enough, because each stroke runs through the axle to the opposite
            // side: 8 strokes show 16 spokes. A full turn would draw the same lines twice.
            const double w = PI * i / speichen;
            z.strich(cx - std::cos(w) * innen, cy - std::sin(w) * innen, cx + std::cos(w) * innen,
                     cy + std::sin(w) * innen, 0.3, FARBE_FELS + 8);
        }
        z.male(kreis(cx, cy, std::max(1.0, r * 0.14)), flach(nabe), 0);
    } else {
        z.male(kreis(cx, cy, innen), kugel(R_STAHL, 5, 2, cx - innen * 0.4, cy - innen * 0.4, innen * 1.6), 0);
        z.male(kreis(cx, cy, innen * 0.45), flach(nabe), 0);
    }
}

// A brilliant seen from the side: crown above the girdle, pavilion below.
void brillant(MALER& z, double cx, double oben, double breite, double hoehe) {
    // The widest line g lies a third down from the top. For brillant(z, 26, 12, 38, 36) that is y
    // 23.9, with the tip at y 48 and the sides at x 7 and 45.
    const double g = oben + hoehe * 0.33, unten = oben + hoehe, h = breite / 2;
    z.male(vieleck({{cx - h * 0.55, oben}, {cx + h * 0.55, oben}, {cx + h, g}, {cx - h, g}}),
           lin(R_GLAS, 7.4, 5, cx - h, oben, cx + h, g));
    z.male(vieleck({{cx - h, g}, {cx + h, g}, {cx, unten}}), lin(R_GLAS, 6, 2, cx - h, g, cx + h, unten));
    // Facets: the table's edges run down to the girdle and the culet.
    const uint8_t kante = FARBE_GLAS + 7;
    z.strich(cx - h * 0.55, oben, cx - h * 0.3, g, 0.35, kante);
    z.strich(cx + h * 0.55, oben, cx + h * 0.3, g, 0.35, kante);
    z.strich(cx - h * 0.3, g, cx, unten, 0.35, FARBE_GLAS + 6);
    z.strich(cx + h * 0.3, g, cx, unten, 0.35, FARBE_GLAS + 3);
    z.strich(cx - h * 0.75, g, cx - h * 0.1, unten - hoehe * 0.15, 0.3, FARBE_GLAS + 6);
    // The bright table comes last and without an outline, so it covers the inner half of the crown
    // and the facet lines below it run up to its lower corners.
    z.male(vieleck({{cx - h * 0.55, oben}, {cx + h * 0.55, oben}, {cx + h * 0.3, g}, {cx - h * 0.3, g}}),
           lin(R_SCHNEE, 7, 5, cx - h * 0.5, oben, cx + h * 0.5, g), 0);
}

// ---- Raw materials ---------------------------------------------------------

void holz(MALER& z) {
    z.schatten(32, 54, 28, 6);
    const double r = 8.5, dx = 20, dy = -9;
    const PUNKT stamm[3] = {{25, 31}, {34, 45}, {16, 45}};
    // Two loops on purpose: first the three trunks, then their cut faces. In one loop the body of
    // a later log could cover the face of an earlier one.
    for (const PUNKT& p : stamm) {
        // The far end is an ellipse joined to the slanted side, so the outline runs round the rear
        // of the log without a seam.
        const FORM koerper = vieleck(
                                 {{p.x, p.y - r}, {p.x + dx, p.y + dy - r}, {p.x + dx, p.y + dy + r}, {p.x, p.y + r}}) |
                             ellipse(p.x + dx, p.y + dy, r * 0.8, r);
        z.male(koerper, lin(R_RINDE, 4.5, 0.5, p.x, p.y - r, p.x, p.y + r));
        for (double k : {-0.45, 0.1, 0.55})
            z.strich(p.x + 3, p.y + k * r, p.x + dx - 2, p.y + dy + k * r, 0.5, FARBE_RINDE + 1);
    }
    for (const PUNKT& p : stamm) {
        z.male(ellipse(p.x, p.y, r * 0.8, r), kugel(R_HOLZ, 7, 4.5, p.x - 2, p.y - 3, r * 1.3));
        z.male(z.linienring(p.x, p.y, r * 0.55, r * 0.68, 0.45), flach(FARBE_HOLZ + 4), 0);
        z.male(z.linienring(p.x, p.y, r * 0.28, r * 0.36, 0.45), flach(FARBE_HOLZ + 4), 0);
        z.male(kreis(p.x, p.y, 0.7), flach(FARBE_HOLZ + 3), 0);
    }
}

void plastik(MALER& z) {
    z.schatten(32, 55, 27, 5);
    // A filled sack tied at the top, its neck gathered into folds.
    const FORM sack = rund_rechteck(9, 24, 51, 56, 10) | ellipse(30, 30, 19, 10) |
                      vieleck({{24, 24}, {36, 24}, {34, 19}, {26, 19}});
    // Bag, shoulders and neck are one shape, so no outline crosses the sack where they meet. The
    // folds, the tie and the label are laid over it afterwards.
    z.male(sack, lin(R_SCHNEE, 7.4, 1.5, 14, 22, 48, 58));
    z.male(vieleck({{26, 18}, {34, 18}, {42, 8}, {37, 11}, {33, 6}, {29, 11}, {24, 5}, {23, 11}, {17, 9}}),
           lin(R_SCHNEE, 7.4, 3, 20, 6, 40, 18));
    z.strich(26, 23, 19, 31, 0.45, FARBE_SCHNEE + 2);
    z.strich(34, 23, 42, 31, 0.45, FARBE_SCHNEE + 2);
    z.strich(30, 24, 30, 30, 0.45, FARBE_SCHNEE + 3);
    z.male(rund_rechteck(24, 16.5, 36, 21, 1.5), lin(R_ROT, 3, 1, 24, 16.5, 24, 21));
    z.male(rund_rechteck(15, 34, 45, 49, 2), lin(R_BLAU, 3, 1.2, 15, 34, 45, 49));
    const uint8_t farben[3] = {FARBE_FIRMA_ROT + 2, FARBE_FIRMA_GELB + 2, FARBE_FIRMA_GRUEN + 2};
    for (int i = 0; i < 3; ++i) z.male(kreis(22 + 8 * i, 41.5, 2.6), flach(farben[i]), 0);
    // Spilt granulate in front.
    const PUNKT koerner[] = {{47, 56}, {51, 55}, {55, 56.5}, {49, 52.5}, {53, 52},
                             {51, 49}, {43, 58}, {58, 59},   {57, 53}};
    int i = 0;
    // The counter runs through the three colours in turn, so the nine grains come out as three of
    // each colour.
    for (const PUNKT& k : koerner) z.male(kreis(k.x, k.y, 2.1), flach(farben[i++ % 3]));
}

void aluminium(MALER& z) {
    z.schatten(36, 55, 27, 5);
    const double q = 11, dx = 12, dy = -8;
    // Three bars below, two in the middle, one on top. Each layer is moved by half a bar (5.5) and
    // raised by a full one (11), so changing q means changing these points as well.
    const PUNKT reihe[6] = {{8, 43}, {19, 43}, {30, 43}, {13.5, 32}, {24.5, 32}, {19, 21}};
    // Tops and sides of the whole pile come first and the fronts in a second loop, so no side face
    // that runs back can lie over the front of a neighbour.
    for (const PUNKT& p : reihe) {
        z.male(vieleck({{p.x, p.y}, {p.x + dx, p.y + dy}, {p.x + q + dx, p.y + dy}, {p.x + q, p.y}}),
               lin(R_BETON, 7, 5, p.x, p.y + dy, p.x + q, p.y));
        z.male(vieleck({{p.x + q, p.y}, {p.x + q + dx, p.y + dy}, {p.x + q + dx, p.y + q + dy}, {p.x + q, p.y + q}}),
               lin(R_BETON, 4, 2.5, p.x + q, p.y, p.x + q + dx, p.y + q));
    }
    for (const PUNKT& p : reihe) {
        z.male(rechteck(p.x, p.y, p.x + q, p.y + q), lin(R_BETON, 7.4, 5, p.x, p.y, p.x + q, p.y + q));
        // The inner square is shaded the other way round, dark at the upper left and lighter at
        // the lower right, which makes the end of the bar look hollow.
        z.male(rechteck(p.x + 2.6, p.y + 2.6, p.x + q - 2.6, p.y + q - 2.6),
               lin(R_FELS, 2, 5, p.x, p.y, p.x + q, p.y + q));
    }
}

void kupferblech(MALER& z) {
    z.schatten(34, 54, 28, 5);
    for (int i = 0; i < 6; ++i) {
        // The sheets are laid from the bottom up, y 48 to 32, so each covers most of the top of
        // the one below. Odd sheets are moved 1.2 to the right, which gives the pile its uneven
        // edge. The glints after the loop are fitted to the last sheet at y 32.
        const double y = 48 - 3.2 * i, x = 6 + (i % 2) * 1.2;
        quader(z, x, y, 38, 2.6, 16, -16, R_DACH, 4, 6, 2);
    }
    // A glint across the top sheet.
    z.male(vieleck({{20, 32}, {26, 32}, {38, 18}, {34, 18}}), flach(FARBE_DACH + 7), 0);
    z.male(vieleck({{28, 32}, {30, 32}, {42, 18}, {40, 18}}), flach(FARBE_DACH + 7), 0);
}

void stahlblech(MALER& z) {
    z.schatten(34, 55, 27, 5);
    // The coil rests on two timber wedges.
    const double cx = 24, cy = 34, rx = 14, ry = 19, dx = 20, dy = -7;
    // The coil's outer side is a slanted band joined with the far ellipse; the near face is
    // painted over it and hides its front edge.
    z.male(vieleck({{cx, cy - ry}, {cx + dx, cy + dy - ry}, {cx + dx, cy + dy + ry}, {cx, cy + ry}}) |
               ellipse(cx + dx, cy + dy, rx, ry),
           lin(R_STAHL, 4.5, 0.5, cx, cy - ry, cx, cy + ry));
    for (double k : {-0.7, -0.2, 0.35}) z.strich(cx + 2, cy + k * ry, cx + dx, cy + dy + k * ry, 0.5, FARBE_STAHL + 5);
    z.male(ellipse(cx, cy, rx, ry), kugel(R_STAHL, 5.4, 2, cx - 5, cy - 7, ry * 1.3));
    // Runs through 0.4, 0.54, 0.68 and 0.82, so four windings show between the hole and the rim.
    for (double k = 0.4; k < 0.95; k += 0.14)
        z.male(z.linienring(cx, cy, rx * k, ry * k, 0.3), flach(FARBE_STAHL + 1), 0);
    z.male(ellipse(cx, cy, rx * 0.3, ry * 0.3), lin(R_FELS, 0.5, 3, cx, cy - 5, cx, cy + 5));
    // The wedges follow the coil and cover its lower edge, so that it seems to rest between them.
    z.male(vieleck({{6, 56}, {16, 50}, {22, 56}}), lin(R_HOLZ, 5, 2, 6, 50, 22, 56));
    z.male(vieleck({{28, 56}, {36, 49}, {44, 56}}), lin(R_HOLZ, 5, 2, 28, 49, 44, 56));
}

void gold(MALER& z) {
    z.schatten(33, 54, 27, 5);
    barren(z, 5, 40, 26, 12, 3.5, 6, -6, R_GOLD, 6.4);
    barren(z, 31, 40, 26, 12, 3.5, 6, -6, R_GOLD, 6.4);
    // The upper bar stands at y 28 with a height of 12, so it ends at 40, exactly where the lower
    // two begin, and sits across their joint at x 31. Painted last, it covers part of their tops.
    barren(z, 18, 28, 26, 12, 3.5, 6, -6, R_GOLD, 6.4);
    z.funkeln(28, 24, 4);
    z.funkeln(50, 36, 3);
}

void silber(MALER& z) {
    z.schatten(32, 54, 28, 5);
    barren(z, 3, 36, 32, 15, 4, 7, -7, R_STAHL, 5.4);
    z.male(vieleck({{10, 34}, {14, 34}, {20, 29}, {16, 29}}), flach(FARBE_WEISS), 0);
    // A stack of coins beside the bar.
    for (int i = 0; i < 6; ++i) {
        // Six coins from y 52 up to 37, each 3 high. A coin is its wall with a rounded lower edge
        // and then its top, so the next coin hides that top except for the last one; the ring
        // below the loop belongs to this last top at y 37.
        const double y = 52 - 3 * i;
        z.male(rechteck(39, y, 59, y + 3) | ellipse(49, y + 3, 10, 3.5), lin(R_STAHL, 3, 1, 39, y, 59, y));
        z.male(ellipse(49, y, 10, 3.5), lin(R_SCHNEE, 7, 3, 40, y - 3, 58, y + 3));
    }
    z.male(z.linienring(49, 37, 7, 2.2, 0.4), flach(FARBE_STAHL + 3), 0);
    z.funkeln(45, 34, 3);
    z.funkeln(9, 41, 2.5);
}

void brillanten(MALER& z) {
    z.schatten(32, 55, 26, 4);
    brillant(z, 26, 12, 38, 36);
    brillant(z, 50, 38, 16, 16);
    brillant(z, 13, 46, 12, 10);
    z.funkeln(17, 14, 5);
    z.funkeln(53, 36, 3);
    z.funkeln(38, 20, 2.5);
}

// ---- Toys ---------------------------------------------------------------------

void holzzug(MALER& z) {
    z.schatten(32, 52, 29, 4);
    // Engine.
    z.male(rechteck(4, 36, 36, 42), lin(R_HOLZ, 5, 3, 4, 36, 4, 42));
    z.male(rund_rechteck(6, 24, 27, 37, 5), lin(R_HOLZ, 7, 3.5, 6, 24, 6, 37));
    z.male(rechteck(10, 14, 15, 25), lin(R_ROT, 3, 1, 10, 14, 15, 14));
    z.male(rund_rechteck(8.5, 12, 16.5, 15.5, 1), flach(FARBE_FIRMA_ROT + 1));
    z.male(rechteck(24, 16, 36, 37), lin(R_HOLZ, 6, 4, 24, 16, 36, 37));
    z.male(rechteck(26.5, 19.5, 33.5, 26), lin(R_GLAS, 2, 4, 26, 19, 34, 26));
    z.male(rechteck(22, 12, 38, 16.5), lin(R_BLAU, 3, 1, 22, 12, 22, 16.5));
    // Wagon with toy blocks.
    z.strich(34, 39, 41, 39, 1.2, FARBE_TEXT);
    z.male(rechteck(40, 36, 60, 42), lin(R_HOLZ, 5, 3, 40, 36, 40, 42));
    z.male(rechteck(42, 26, 50, 36), lin(R_GELB, 3, 1.3, 42, 26, 50, 36));
    // A block with a round arch: the ellipse gives the top, and the rectangle starts at its
    // centre, y 31, so the two join without a step.
    z.male(ellipse(54.5, 31, 4, 5.5) | rechteck(50.5, 31, 58.5, 36), lin(R_GRUEN, 3, 1, 50.5, 26, 58.5, 36));
    // The wheels of engine and wagon share one loop and come after both chassis, whose lower edge
    // they cover.
    for (double x : {11.0, 20.0, 30.0, 45.0, 55.0}) {
        z.male(kreis(x, 44, 4.4), kugel(R_ROT, 3, 0.8, x - 1.5, 42.5, 5));
        z.male(kreis(x, 44, 1.2), flach(FARBE_HOLZ + 6), 0);
    }
}

void dreirad(MALER& z) {
    z.schatten(32, 56, 27, 4);
    rad(z, 49, 49, 7, 2, 6, FARBE_FELS + 9, FARBE_ROT);
    // Frame: head, down tube to the rear axle, rear bar.
    const FORM rahmen = z.kapsel(22, 20, 24, 40, 3.2) | z.kapsel(24, 26, 47, 48, 3.4) | z.kapsel(40, 47, 56, 47, 2.6);
    z.male(rahmen, lin(R_ROT, 3, 1, 20, 20, 50, 50));
    z.male(z.kapsel(38, 34, 40, 28, 1.6), flach(FARBE_STAHL + 3));
    z.male(rund_rechteck(33, 25, 46, 29.5, 2.2), lin(R_ASPHALT, 4, 1, 33, 25, 33, 29.5));
    z.male(z.kapsel(22, 20, 19, 13, 2.2), flach(FARBE_STAHL + 3));
    z.male(z.kapsel(13, 13, 25, 13, 2.2), flach(FARBE_STAHL + 4));
    z.male(rund_rechteck(10, 11.5, 15, 14.5, 1.3) | rund_rechteck(23, 11.5, 28, 14.5, 1.3),
           flach(FARBE_FIRMA_BLAU + 2));
    rad(z, 23, 42, 13, 3, 8, FARBE_FELS + 10, FARBE_ROT);
    z.male(z.kapsel(23, 42, 28, 48, 1.6), flach(FARBE_STAHL + 4));
    z.male(rund_rechteck(25.5, 47, 32, 50, 1), flach(FARBE_ASPHALT + 2));
    z.male(kreis(23, 42, 2), flach(FARBE_FIRMA_ROT + 1));
}

void puppe(MALER& z) {
    z.schatten(32, 57, 17, 3.5);
    // Legs and arms come before the dress, which hides where they start.
    z.male(z.kapsel(28, 46, 28, 54, 4.2) | z.kapsel(36, 46, 36, 54, 4.2), lin(R_SAND, 7, 5, 26, 46, 38, 54));
    z.male(ellipse(27, 55.5, 4, 2.3) | ellipse(37, 55.5, 4, 2.3), lin(R_ROT, 2, 0, 24, 54, 40, 57));
    z.male(z.kapsel(24, 29, 18, 41, 4) | z.kapsel(40, 29, 46, 41, 4), lin(R_SAND, 7, 4.5, 18, 29, 46, 41));
    z.male(vieleck({{25, 26}, {39, 26}, {48, 48}, {16, 48}}), lin(R_ROT, 3, 0.8, 16, 26, 48, 48));
    // The hem is a grid of upright lines, 1.5 wide every 3, cut to a narrow strip that follows the
    // slant of the skirt.
    z.male(z.gitter(vieleck({{17.5, 44}, {46.5, 44}, {47.4, 46.5}, {16.6, 46.5}}), 3, 1.5, true), flach(FARBE_WEISS),
           0);
    z.male(ellipse(32, 27, 6, 2.5), flach(FARBE_WEISS));
    // Head with yellow hair and two plaits.
    z.male(ellipse(21.5, 21, 3.5, 5.5) | ellipse(42.5, 21, 3.5, 5.5), lin(R_GOLD, 6, 3, 18, 16, 46, 26));
    // Hair, then the face set 3 lower, then the fringe over the forehead: the hair that stays
    // visible is what the face leaves free.
    z.male(ellipse(32, 14.5, 10, 9), kugel(R_GOLD, 6.5, 3, 28, 9, 12));
    z.male(ellipse(32, 17.5, 7.5, 8), kugel(R_SAND, 7.4, 5.5, 30, 15, 9));
    z.male(ellipse(32, 9.5, 8.5, 3.5), lin(R_GOLD, 6.4, 4, 25, 7, 39, 12), 0);
    z.male(kreis(29, 17, 1.2) | kreis(35, 17, 1.2), flach(FARBE_FIRMA_BLAU + 0), 0);
    z.male(kreis(27.5, 21, 1.3) | kreis(36.5, 21, 1.3), flach(FARBE_PUTZ + 2), 0);
    z.male(ellipse(32, 22, 1.8, 0.9), flach(FARBE_FIRMA_ROT + 1), 0);
    z.male(kreis(20, 25.5, 1.8) | kreis(44, 25.5, 1.8), flach(FARBE_FIRMA_BLAU + 2));
}

void plastikauto(MALER& z) {
    z.schatten(32, 53, 28, 4);
    // The cabin reaches down to y 34, but the body painted next starts at 28 and covers its lower
    // part, so the cabin grows out of the body. The windows end at 29 and must come after both.
    z.male(rund_rechteck(16, 15, 45, 34, 7), lin(R_GELB, 3, 1.2, 16, 15, 45, 34));
    z.male(rund_rechteck(6, 28, 58, 46, 7), lin(R_GELB, 3, 1, 6, 28, 58, 46));
    z.male(rund_rechteck(19.5, 18.5, 29.5, 29, 3), lin(R_GLAS, 6, 3, 19, 18, 29, 29));
    z.male(rund_rechteck(32, 18.5, 41.5, 29, 3), lin(R_GLAS, 6, 3, 32, 18, 42, 29));
    z.male(rund_rechteck(4, 38, 11, 43, 2) | rund_rechteck(53, 38, 60, 43, 2), flach(FARBE_FIRMA_ROT + 2));
    z.male(kreis(55, 33, 2.2), flach(FARBE_LICHT + 2));
    for (double x : {18.0, 46.0}) {
        z.male(kreis(x, 46, 8.5), kugel(R_BLAU, 3, 0.6, x - 3, 43, 10));
        z.male(kreis(x, 46, 3.3), kugel(R_SCHNEE, 7, 4, x - 1, 45, 4));
    }
}

void metallauto(MALER& z) {
    z.schatten(32, 53, 28, 4);
    z.male(vieleck({{14, 33}, {21, 21}, {41, 21}, {49, 33}}), lin(R_WASSER, 9, 5, 14, 21, 49, 33));
    z.male(rund_rechteck(4, 31, 60, 45, 4.5), lin(R_WASSER, 8, 3.5, 4, 31, 60, 45));
    // The two panes are separate polygons in one call. The gap between x 30 and 33 keeps the body
    // colour and serves as the pillar.
    z.male(
        vieleck({{18, 32}, {23, 23.5}, {30, 23.5}, {30, 32}}) | vieleck({{33, 32}, {33, 23.5}, {40, 23.5}, {45, 32}}),
        lin(R_GLAS, 7, 3, 18, 23, 45, 32));
    z.strich(6, 37, 58, 37, 0.8, FARBE_STAHL + 5);
    z.male(rund_rechteck(2, 41, 12, 45, 1.5) | rund_rechteck(52, 41, 62, 45, 1.5), lin(R_STAHL, 5, 2, 2, 41, 2, 45));
    // The wind-up key.
    z.male(z.kapsel(29, 21, 29, 15, 1.6), flach(FARBE_GOLD + 3));
    z.male(ellipse(25, 12, 4, 3) | ellipse(33, 12, 4, 3), lin(R_GOLD, 6, 2.5, 21, 9, 37, 15));
    for (double x : {17.0, 47.0}) {
        z.male(kreis(x, 45, 6.5), kugel(R_ASPHALT, 3, 0, x - 2, 43, 8));
        z.male(kreis(x, 45, 3), kugel(R_STAHL, 5.4, 2, x - 1, 44, 3.5));
    }
}

void rennbahn(MALER& z) {
    const double cx = 32, cy = 36, rx = 29, ry = 19;
    z.schatten(33, 40, 31, 20);
    z.male(ellipse(cx, cy, rx, ry), flach(FARBE_ASPHALT + 2));
    z.male(
        ellipse(cx, cy, rx - 1.8, ry - 1.8),
        [cx, cy](double u, double v, int, int) {
            // The factor 1.5 roughly undoes the flattening of the track (29 to 19), so the fields
            // look about equally long all round.
            const double w = std::atan2((v - cy) * 1.5, u - cx);
            // A full turn divided by PI / 10 gives 20 fields, alternately red and white. Of this
            // disc a border 1.4 wide remains, since the road is painted over the rest.
            return static_cast<uint8_t>(static_cast<int>(std::floor((w + PI) / (PI / 10))) % 2 ? FARBE_FIRMA_ROT + 2
                                                                                               : FARBE_WEISS);
        },
        0);
    z.male(ellipse(cx, cy, rx - 3.2, ry - 3.2), lin(R_ASPHALT, 3.5, 1.5, cx, cy - ry, cx, cy + ry), 0);
    z.male(z.linienring(cx, cy, rx - 6.3, ry - 6.3, 0.4), flach(FARBE_ASPHALT + 7), 0);
    z.male(z.linienring(cx, cy, rx - 10.3, ry - 10.3, 0.4), flach(FARBE_ASPHALT + 7), 0);
    z.male(ellipse(cx, cy, rx - 13, ry - 13), lin(R_GRAS, 9, 5, cx, cy - 6, cx, cy + 6));
    // The start line runs from the grass at y 42 to the kerb at y 51.8, thus across the whole
    // road. Its fields change whenever v * 1.2 passes a whole number, that is every 0.83 units.
    z.male(
        rechteck(cx - 0.8, cy + ry - 13, cx + 0.8, cy + ry - 3.2),
        [](double, double v, int, int) {
            return static_cast<uint8_t>(static_cast<int>(std::floor(v * 1.2)) % 2 ? FARBE_WEISS : FARBE_TEXT);
        },
        0);
    z.male(rund_rechteck(14, 45.5, 24, 50.5, 2), lin(R_ROT, 3, 1, 14, 45.5, 14, 50.5));
    z.male(rund_rechteck(38, 49, 48, 54, 2), lin(R_BLAU, 3, 1, 38, 49, 38, 54));
    z.male(rechteck(17, 46.6, 20.5, 49.4), flach(FARBE_GLAS + 5), 0);
    z.male(rechteck(41, 50.1, 44.5, 52.9), flach(FARBE_GLAS + 5), 0);
}

void roboter(MALER& z) {
    z.schatten(32, 57, 18, 3.5);
    // Built from the ground up, so that each joint is hidden by the next part: the body ends at y
    // 45 over legs that start at 43, and the head ends at 23 over a neck that starts at 22.
    z.male(rund_rechteck(19.5, 52, 30.5, 57, 1.5) | rund_rechteck(33.5, 52, 44.5, 57, 1.5), flach(FARBE_STAHL + 1));
    z.male(rechteck(23, 43, 28.5, 53) | rechteck(35.5, 43, 41, 53), lin(R_STAHL, 4, 2, 23, 43, 41, 53));
    z.male(rund_rechteck(10, 27, 18, 42, 2) | rund_rechteck(46, 27, 54, 42, 2), lin(R_STAHL, 4.5, 2, 10, 27, 54, 42));
    z.male(ellipse(14, 44, 3.5, 2.5) | ellipse(50, 44, 3.5, 2.5), flach(FARBE_STAHL + 1));
    z.male(rund_rechteck(17, 25, 47, 45, 2.5), lin(R_STAHL, 5.4, 2, 17, 25, 47, 45));
    z.male(rechteck(23, 29, 41, 40), lin(R_BLAU, 2, 0.5, 23, 29, 41, 40));
    z.male(kreis(27, 34.5, 2.2), flach(FARBE_FIRMA_ROT + 2));
    z.male(kreis(32, 34.5, 2.2), flach(FARBE_FIRMA_GELB + 2));
    z.male(kreis(37, 34.5, 2.2), flach(FARBE_FIRMA_GRUEN + 2));
    z.male(rechteck(29, 22, 35, 26), flach(FARBE_STAHL + 1));
    z.male(rund_rechteck(20, 8, 44, 23, 3), lin(R_STAHL, 5.4, 2.5, 20, 8, 44, 23));
    z.male(z.kapsel(32, 8, 32, 3.5, 1), flach(FARBE_STAHL + 1), 0);
    z.male(kreis(32, 3.5, 2.2), kugel(R_ROT, 3, 1, 31, 2.5, 2.5));
    z.male(kreis(26, 14, 3), flach(FARBE_LICHT + 1));
    z.male(kreis(38, 14, 3), flach(FARBE_LICHT + 1));
    z.male(kreis(26, 14, 1.2) | kreis(38, 14, 1.2), flach(FARBE_TEXT), 0);
    z.male(z.gitter(rechteck(26, 18.5, 38.5, 21), 2.5, 0.9, true), flach(FARBE_STAHL + 1), 0);
}

void modellflieger(MALER& z) {
    z.schatten(33, 56, 22, 3.5);
    const double w = -35;
    // The plane is laid out upright, nose up, and each part is turned by the same 35 degrees
    // anticlockwise about (32, 30); the nose at (32, 9) lands near (20, 13). A new part must go
    // through d() too, or it would stay upright.
    const auto d = [w](const FORM& f) { return gedreht(f, 32, 30, w); };
    z.male(d(rund_rechteck(22, 43, 42, 49, 2.5)), lin(R_ROT, 3, 1, 20, 30, 44, 50));
    z.male(d(ellipse(32, 30, 4.2, 21)), lin(R_ROT, 3, 1, 28, 20, 38, 40));
    z.male(d(rund_rechteck(6, 22, 58, 31, 4)), lin(R_ROT, 3.2, 1, 6, 16, 58, 36));
    z.male(d(rechteck(8.5, 22.5, 13, 30.5) | rechteck(51, 22.5, 55.5, 30.5)), flach(FARBE_WEISS), 0);
    z.male(d(ellipse(32, 19, 2.6, 4.5)), lin(R_GLAS, 7, 3, 30, 15, 34, 23));
    z.male(d(rund_rechteck(30.8, 42, 33.2, 52, 1)), flach(FARBE_FIRMA_ROT + 0));
    z.male(d(rund_rechteck(22, 7.5, 42, 9.5, 1)), flach(FARBE_ASPHALT + 3));
    z.male(d(ellipse(32, 9, 2.4, 2.6)), flach(FARBE_STAHL + 4));
}

void videospiel(MALER& z) {
    z.schatten(32, 53, 26, 4);
    // A cartridge behind the pad.
    z.male(rund_rechteck(34, 4, 54, 24, 1.5), lin(R_ASPHALT, 5, 2, 34, 4, 54, 24));
    z.male(rechteck(37, 7, 51, 16), lin(R_HERBST, 9, 4, 37, 7, 51, 16));
    z.male(vieleck({{40, 14}, {44, 9}, {48, 14}}), flach(FARBE_FIRMA_GELB + 3), 0);
    // The middle piece and the two grips are one shape, so the pad has a single outline. The
    // cartridge was painted before and disappears behind it.
    const FORM pad = rund_rechteck(10, 22, 54, 40, 8) | ellipse(17, 40, 8, 11) | ellipse(47, 40, 8, 11);
    z.male(pad, lin(R_FELS, 9, 4, 10, 22, 54, 50));
    z.male(rechteck(16, 29.5, 26, 33) | rechteck(19.3, 26, 22.7, 36.5), flach(FARBE_ASPHALT + 1), 0);
    z.male(kreis(46, 27, 2.3), flach(FARBE_FIRMA_GRUEN + 2));
    z.male(kreis(50.5, 31.5, 2.3), flach(FARBE_FIRMA_ROT + 2));
    z.male(kreis(46, 36, 2.3), flach(FARBE_FIRMA_BLAU + 2));
    z.male(kreis(41.5, 31.5, 2.3), flach(FARBE_FIRMA_GELB + 2));
    z.male(rund_rechteck(27, 33, 31, 35, 1) | rund_rechteck(33, 33, 37, 35, 1), flach(FARBE_FELS + 3), 0);
    // The cable consists of two strokes that meet at (30, 14), where their round ends close the
    // bend.
    z.strich(32, 22, 30, 14, 1.2, FARBE_ASPHALT + 1);
    z.strich(30, 14, 24, 6, 1.2, FARBE_ASPHALT + 1);
}

// ---- Sports goods ---------------------------------------------------------------

void skier(MALER& z) {
    z.schatten(32, 57, 24, 4);
    const auto stock = [&](double x0, double x1) {
        // The pole runs from y 8 to 56, and the grip covers its first tenth. The basket sits 88
        // per cent down the same line: for stock(12, 20) at x 19.04 and y 50.24.
        z.male(z.kapsel(x0, 8, x1, 56, 1.2), flach(FARBE_STAHL + 4));
        z.male(z.kapsel(x0, 5, x0 + (x1 - x0) * 0.1, 12, 2.8), flach(FARBE_ASPHALT + 1));
        const double bx = x0 + (x1 - x0) * 0.88;
        z.male(ellipse(bx, 8 + 48 * 0.88, 3.5, 1.3), flach(FARBE_ASPHALT + 2));
    };
    // One pole is painted before the skis and one after, so the pair is enclosed by them.
    stock(12, 20);
    for (double dx : {-4.5, 4.5}) {
        // Each ski turns about its own middle, 4.5 left or right of the centre, so the two stay
        // parallel. All its details use the same turn and move with it.
        const auto d = [dx](const FORM& f) { return gedreht(f, 32 + dx, 32, 12); };
        z.male(d(rund_rechteck(29 + dx, 4, 35 + dx, 60, 3)), lin(R_ROT, 3, 1, 28 + dx, 4, 36 + dx, 60));
        z.male(d(rechteck(31 + dx, 6, 33 + dx, 58)), flach(FARBE_WEISS), 0);
        z.male(d(rund_rechteck(28.2 + dx, 30, 35.8 + dx, 39, 1)), lin(R_ASPHALT, 4, 1, 28 + dx, 30, 36 + dx, 39));
        z.male(d(rechteck(29 + dx, 31.5, 35 + dx, 33)), flach(FARBE_FIRMA_GELB + 2), 0);
    }
    stock(52, 44);
}

void fahrrad(MALER& z, bool gelaende) {
    z.schatten(32, 55, 29, 4);
    const double r = gelaende ? 11.5 : 11;
    // The joints of the frame; tubes, wheels, saddle post and handlebar all refer to them, so
    // moving a point here moves what is attached. The head lies 2 lower on the off-road model.
    const PUNKT hinten{15, 43}, tret{31, 44}, sattel{27, 23}, kopf{45, gelaende ? 24.0 : 22.0}, kopf_u{46, 29},
        vorn{49, 43};
    const RAMPE farbe = gelaende ? R_GRUEN : R_BLAU;
    const double reifen = gelaende ? 3.6 : 2;
    rad(z, hinten.x, hinten.y, r, reifen, gelaende ? 8 : 12, FARBE_STAHL + 5, FARBE_STAHL + 2);
    rad(z, vorn.x, vorn.y, r, reifen, gelaende ? 8 : 12, FARBE_STAHL + 5, FARBE_STAHL + 2);
    if (gelaende) {
        // Knobs on the tyres.
        for (const PUNKT& m : {hinten, vorn})
            for (int i = 0; i < 16; ++i) {
                // Sixteen knobs, 22.5 degrees apart, centred on the edge of the tyre, so that half
                // of each sticks out.
                const double w = 2 * PI * i / 16;
                z.male(kreis(m.x + std::cos(w) * r, m.y + std::sin(w) * r, 0.9), flach(FARBE_ASPHALT), 0);
            }
    } else {
        for (const PUNKT& m : {hinten, vorn})
            z.male(z.linienring(m.x, m.y, r + 2, r + 2, 1.4) & rechteck(m.x - r - 3, m.y - r - 3, m.x + r + 3, m.y - 1),
                   flach(FARBE_STAHL + 4));
    }
    z.strich(tret.x, tret.y, hinten.x, hinten.y, 0.7, FARBE_ASPHALT + 1);
    // On the off-road model the upper tube and the rear stay meet the frame at (29, 29), below the
    // saddle point, while on the town model they start at the saddle point itself.
    const PUNKT oben = gelaende ? PUNKT{29, 29} : sattel;
    // The six tubes are joined before painting; painted singly, their outlines would cross at
    // every joint.
    const FORM rahmen = z.kapsel(sattel.x, sattel.y, tret.x, tret.y, 2.4) |
                        z.kapsel(tret.x, tret.y, kopf_u.x, kopf_u.y, 2.6) |
                        z.kapsel(oben.x, oben.y, kopf.x, kopf.y, 2.2) |
                        z.kapsel(hinten.x, hinten.y, tret.x, tret.y, 1.8) |
                        z.kapsel(hinten.x, hinten.y, oben.x, oben.y, 1.8) |
                        z.kapsel(kopf.x, kopf.y, kopf_u.x, kopf_u.y, 2.6);
    z.male(rahmen, lin(farbe, 3, 1, 15, 20, 50, 45));
    if (gelaende) {
        // The off-road fork has two parts, a thick dark one down to (47.5, 35) and a thin one on
        // to the axle. The town model has one tube for the whole way.
        z.male(z.kapsel(kopf_u.x, kopf_u.y, 47.5, 35, 2.6), lin(R_ASPHALT, 3, 1, 44, 29, 49, 35));
        z.male(z.kapsel(47.5, 35, vorn.x, vorn.y, 1.8), flach(FARBE_STAHL + 5));
    } else {
        z.male(z.kapsel(kopf_u.x, kopf_u.y, vorn.x, vorn.y, 1.8), flach(FARBE_STAHL + 4));
    }
    z.male(z.kapsel(sattel.x, sattel.y, 26.3, 19.5, 1.3), flach(FARBE_STAHL + 4));
    z.male(ellipse(25.5, 18.5, 5.5, 1.9), lin(R_ASPHALT, 4, 1, 20, 17, 20, 20.5));
    z.male(z.kapsel(kopf.x, kopf.y, 43.5, 17.5, 1.4), flach(FARBE_STAHL + 4));
    if (gelaende) z.male(z.kapsel(40, 17, 48, 17, 1.6), flach(FARBE_ASPHALT + 2));
    else z.male(z.kapsel(43.5, 17.5, 38.5, 19.5, 1.6), flach(FARBE_STAHL + 4));
    z.male(kreis(tret.x, tret.y, 3.2), flach(FARBE_STAHL + 3));
    z.male(z.kapsel(tret.x, tret.y, 34, 49, 1.3), flach(FARBE_STAHL + 4));
    z.male(rund_rechteck(31.5, 48.5, 37, 50.5, 0.8), flach(FARBE_ASPHALT + 1));
}

void fitness(MALER& z) {
    z.schatten(32, 54, 29, 5);
    // A kettlebell behind a dumbbell.
    z.male(z.linienring(45, 21, 8, 8, 3) & rechteck(0, 0, 64, 26), lin(R_ROT, 3, 1, 37, 13, 53, 26));
    z.male(kreis(45, 34, 12), kugel(R_ROT, 3, 0.5, 41, 29, 16));
    z.male(ellipse(41, 29, 3, 2), flach(FARBE_FIRMA_ROT + 3), 0);
    z.male(z.kapsel(4, 45, 40, 45, 2.2), lin(R_STAHL, 5, 2, 4, 44, 4, 46.5));
    for (double x : {8.0, 12.5, 31.5, 36.0}) {
        // The outer discs get radius 8 and the inner ones 10. Comparing doubles with == works here
        // because x comes unchanged from the list above.
        const double r = x == 8.0 || x == 36.0 ? 8 : 10;
        z.male(ellipse(x, 45, 2.6, r), lin(R_ASPHALT, 4, 0.5, x - 2, 45 - r, x + 2, 45 + r));
    }
    z.male(rund_rechteck(18, 43.3, 26, 46.7, 1), flach(FARBE_ASPHALT + 3), 0);
}

void tennis(MALER& z) {
    z.schatten(32, 56, 26, 4);
    const auto d = [](const FORM& f) { return gedreht(f, 30, 30, -28); };
    z.male(d(rund_rechteck(28.2, 38, 31.8, 60, 1.5)), lin(R_ASPHALT, 4, 1, 26, 40, 34, 60));
    z.male(d(rund_rechteck(28.4, 49, 31.6, 52, 0.5)), flach(FARBE_FIRMA_ROT + 2));
    z.male(d(vieleck({{23, 30}, {30, 40}, {37, 30}, {34.5, 30}, {30, 36}, {25.5, 30}})),
           lin(R_BLAU, 3, 1, 22, 30, 38, 40));
    z.male(d(ring(30, 19, 13, 17, 2.6)), lin(R_BLAU, 3, 1, 17, 2, 43, 36));
    const FORM innen = ellipse(30, 19, 10.4, 14.4);
    // The grid in both directions is built upright inside the head and turned as a whole, so the
    // strings lean with the racket. Turning the outline alone would leave them upright.
    z.male(d(z.gitter(innen, 2.6, 0.45, true) | z.gitter(innen, 2.6, 0.45, false)), flach(FARBE_SCHNEE + 5), 0);
    z.male(kreis(50, 48, 6.5), kugel(R_FRUEHLING, 11, 7, 48, 46, 8));
    // The seam is part of a larger ring whose centre lies outside the ball; the intersection keeps
    // the arc that crosses it.
    z.male(z.linienring(56, 41, 8, 8, 0.7) & kreis(50, 48, 6.5), flach(FARBE_WEISS), 0);
}

void schlauchboot(MALER& z) {
    z.schatten(33, 48, 30, 12);
    const FORM aussen = ellipse(22, 38, 19, 13) | rechteck(22, 25, 58, 51);
    const FORM innen = ellipse(24, 38, 12.5, 7) | rechteck(24, 31, 53, 45);
    // Outer shape minus inner shape gives the tube with an outline along both edges, and the stern
    // block is joined to it. The floor follows as a shape of its own, darker at the top, as if in
    // the shade of the tube.
    z.male((aussen - innen) | rund_rechteck(51, 25, 58, 51, 3), lin(R_HERBST, 9.5, 5, 20, 25, 30, 51));
    z.male(innen & rechteck(0, 0, 53, 64), lin(R_FELS, 4, 6, 24, 31, 24, 45), 0);
    z.male(rechteck(51, 30, 53, 46), flach(FARBE_FELS + 2), 0);
    z.strich(6, 38, 14, 38, 0.5, FARBE_LAUB_HERBST + 4);
    for (double x : {28.0, 40.0}) {
        z.male(z.linienring(x, 25.5, 2.5, 1.5, 0.5), flach(FARBE_ASPHALT + 1), 0);
        z.male(z.linienring(x, 50.5, 2.5, 1.5, 0.5), flach(FARBE_ASPHALT + 1), 0);
    }
    // An oar across the boat.
    z.male(z.kapsel(14, 28, 48, 14, 1.6), lin(R_HOLZ, 6, 4, 14, 14, 48, 28));
    z.male(gedreht(rund_rechteck(44, 11, 58, 17, 3), 51, 14, -22), lin(R_HOLZ, 6.5, 3.5, 44, 8, 58, 18));
}

void snowboard(MALER& z) {
    z.schatten(32, 57, 22, 4);
    const auto d = [](const FORM& f) { return gedreht(f, 32, 32, 30); };
    z.male(d(rund_rechteck(23, 2, 41, 62, 8.5)), lin(R_BLAU, 3, 0.5, 20, 2, 44, 62));
    z.male(d(vieleck({{23, 18}, {41, 12}, {41, 22}, {23, 28}}) | vieleck({{23, 36}, {41, 30}, {41, 36}, {23, 42}})),
           lin(R_HERBST, 10, 6, 23, 12, 41, 42), 0);
    // Two bindings, at y 16 and 42, in upright coordinates; d() turns them with the board, so the
    // distances here are measured along it.
    for (double y : {16.0, 42.0}) {
        z.male(d(rund_rechteck(25.5, y, 38.5, y + 7, 2)), lin(R_ASPHALT, 4, 1, 25, y, 39, y + 7));
        z.male(d(rechteck(25.5, y + 2, 38.5, y + 3.5)), flach(FARBE_FIRMA_GELB + 2), 0);
    }
}

void inliner(MALER& z) {
    z.schatten(33, 57, 25, 3.5);
    z.male(rund_rechteck(10, 43, 56, 48, 1), lin(R_STAHL, 5, 2, 10, 43, 10, 48));
    // The boot is painted over the rail, which starts one unit above the sole, and so closes the
    // gap between them.
    z.male(vieleck({{14, 6}, {31, 6}, {32, 24}, {46, 28}, {53, 33}, {54, 44}, {12, 44}}),
           lin(R_ASPHALT, 4.5, 1, 14, 6, 54, 44));
    z.male(vieleck({{12.5, 14}, {32, 14}, {32, 24}, {12, 24}}), lin(R_GRUEN, 3, 1.3, 12, 14, 32, 24));
    z.male(rechteck(12, 38, 54, 44), lin(R_ASPHALT, 2, 0, 12, 38, 12, 44), 0);
    for (double y : {26.5, 30.5}) z.strich(30, y, 41, y + 3, 0.7, FARBE_WEISS);
    z.male(rund_rechteck(13, 7, 31, 10, 1) | rund_rechteck(13, 17, 32, 19.5, 1), flach(FARBE_FIRMA_GELB + 2), 0);
    // The wheels reach up to y 47.4 while the rail ends at 48, so painting them last lets them
    // overlap it slightly.
    for (double x : {16.0, 26.0, 36.0, 46.5}) {
        z.male(kreis(x, 52, 4.6), kugel(R_GELB, 3, 0.5, x - 1.5, 50.5, 5));
        z.male(kreis(x, 52, 1.4), flach(FARBE_STAHL + 4), 0);
    }
}

void rodel(MALER& z) {
    z.schatten(34, 54, 28, 4);
    // Runners that curl up at the front into the seat's front rail.
    const auto kufe = [&](double ox, double oy, uint8_t farbe) {
        // Three pieces make one runner: the long bar, the lower left quarter of a ring and a short
        // stroke up to the seat. The stroke starts at x 7.2, the middle of the ring's band: 14 - 8
        // + 1.2.
        z.male(z.kapsel(14 + ox, 49 + oy, 56 + ox, 49 + oy, 2.4) |
                   (z.linienring(14 + ox, 41 + oy, 8, 8, 2.4) & rechteck(0, 41 + oy, 14 + ox, 64)) |
                   z.kapsel(7.2 + ox, 41 + oy, 12 + ox, 33 + oy, 2.4),
               flach(farbe));
        for (double x : {22.0, 36.0, 50.0})
            z.male(rechteck(x - 1.2 + ox, 34 + oy, x + 1.2 + ox, 48 + oy), flach(farbe));
    };
    // The far runner comes before the seat, moved by (7, -6) and darker; the near one follows
    // after the seat. This order alone gives the sledge its depth.
    kufe(7, -6, FARBE_HOLZ + 2);
    const FORM sitz = vieleck({{12, 33}, {19, 27}, {61, 27}, {54, 33}});
    z.male(sitz, lin(R_HOLZ, 6.5, 4.5, 12, 27, 61, 33));
    z.male(z.gitter(sitz, 6, 0.6, true), flach(FARBE_HOLZ + 3), 0);
    z.male(rechteck(12, 33, 54, 36), lin(R_HOLZ, 4, 3, 12, 33, 12, 36));
    kufe(0, 0, FARBE_HOLZ + 4);
    z.male(z.kapsel(15, 51.3, 56, 51.3, 0.9), flach(FARBE_STAHL + 4), 0);
}

// ---- Furniture and wooden goods -------------------------------------------------

void moebel(MALER& z) {
    z.schatten(32, 56, 27, 4);
    // From back to front: feet, backrest, base, cushion, then the arms, which cover the ends of
    // backrest and cushion.
    z.male(rechteck(12.5, 46, 16, 57) | rechteck(48, 46, 51.5, 57), lin(R_HOLZ, 4, 2, 12, 46, 12, 57));
    z.male(rund_rechteck(13, 8, 51, 36, 6), lin(R_ZIEGEL, 6, 2, 13, 8, 51, 36));
    for (double x : {22.0, 32.0, 42.0}) z.male(kreis(x, 20, 1), flach(FARBE_ZIEGEL + 2), 0);
    z.male(rund_rechteck(13, 40, 51, 49, 2), lin(R_ZIEGEL, 3.5, 1.5, 13, 40, 13, 49));
    z.male(rund_rechteck(15, 32, 49, 42, 3), lin(R_ZIEGEL, 7, 4, 15, 32, 15, 42));
    z.male(rund_rechteck(6, 24, 18, 48, 5), lin(R_ZIEGEL, 7, 2.5, 6, 24, 18, 48));
    z.male(rund_rechteck(46, 24, 58, 48, 5), lin(R_ZIEGEL, 5.5, 1.5, 46, 24, 58, 48));
}

void bilderrahmen(MALER& z) {
    z.schatten(33, 57, 25, 3.5);
    const double x0 = 8, y0 = 6, x1 = 56, y1 = 54, b = 6;
    // This plate supplies the outer outline. The four mitred bars are laid over it without
    // outlines of their own, the upper and left ones bright, the right and lower ones dark, so the
    // frame looks raised.
    z.male(rechteck(x0, y0, x1, y1), flach(FARBE_GOLD + 3));
    z.male(vieleck({{x0, y0}, {x1, y0}, {x1 - b, y0 + b}, {x0 + b, y0 + b}}), lin(R_GOLD, 6.4, 5, x0, y0, x0, y0 + b),
           0);
    z.male(vieleck({{x0, y0}, {x0 + b, y0 + b}, {x0 + b, y1 - b}, {x0, y1}}), lin(R_GOLD, 5.5, 4, x0, y0, x0 + b, y0),
           0);
    z.male(vieleck({{x1, y0}, {x1, y1}, {x1 - b, y1 - b}, {x1 - b, y0 + b}}), lin(R_GOLD, 2, 3, x1 - b, y0, x1, y0), 0);
    z.male(vieleck({{x0, y1}, {x0 + b, y1 - b}, {x1 - b, y1 - b}, {x1, y1}}), lin(R_GOLD, 1.5, 2.5, x0, y1 - b, x0, y1),
           0);
    const double ix0 = x0 + b, iy0 = y0 + b, ix1 = x1 - b, iy1 = y1 - b;
    // Outlined in the darkest gold instead of the text colour, which sets the picture into the
    // frame with a softer edge.
    z.male(rechteck(ix0, iy0, ix1, iy1), lin(R_WASSER, 11, 8, ix0, iy0, ix0, iy1 - 10), FARBE_GOLD + 0);
    z.male(kreis(42, 20, 4), flach(FARBE_LICHT + 2), 0);
    // The hill reaches down to y 58, far over the lower bar. Since the frame is already painted,
    // it has to be cut to the opening; the same holds for the second hill.
    z.male(ellipse(22, 46, 18, 12) & rechteck(ix0, iy0, ix1, iy1), lin(R_GRAS, 9, 5, 22, 34, 22, 48), 0);
    z.male(ellipse(44, 48, 16, 10) & rechteck(ix0, iy0, ix1, iy1), lin(R_FRUEHLING, 9, 5, 44, 38, 44, 48), 0);
    z.male(rechteck(22, 30, 23.5, 38), flach(FARBE_RINDE + 1), 0);
    z.male(kreis(22.7, 28, 3.5), kugel(R_LAUB, 8, 4, 21.5, 26.5, 4), 0);
    for (const PUNKT& e :
         {PUNKT{x0 + 1.5, y0 + 1.5}, PUNKT{x1 - 1.5, y0 + 1.5}, PUNKT{x0 + 1.5, y1 - 1.5}, PUNKT{x1 - 1.5, y1 - 1.5}})
        z.male(kreis(e.x, e.y, 2.3), kugel(R_GOLD, 6.5, 3, e.x - 0.8, e.y - 0.8, 2.5));
}

void gartenhaus(MALER& z) {
    // The lawn is the one part that goes before the shadow, because the shadow darkens pixels that
    // are already there and should fall on the grass.
    z.male(ellipse(34, 52, 30, 8), lin(R_GRAS, 9, 5, 34, 44, 34, 60), 0);
    z.schatten(36, 51, 24, 4);
    // Side wall, gable front, roof.
    z.male(vieleck({{42, 30}, {54, 23}, {54, 45}, {42, 52}}), lin(R_HOLZ, 3.5, 2, 42, 23, 54, 52));
    z.male(z.gitter(vieleck({{42, 30}, {54, 23}, {54, 45}, {42, 52}}), 3, 0.35, true), flach(FARBE_HOLZ + 1), 0);
    z.male(vieleck({{45, 33}, {51, 29.5}, {51, 37}, {45, 40.5}}), lin(R_GLAS, 6, 3, 45, 30, 51, 40), KONTUR);
    // The gable covers the near edge of the side wall, and the roof after it covers the upper
    // edges of both. The same points appear again in the grid for the boards, so the two must be
    // changed together.
    z.male(vieleck({{10, 30}, {26, 16}, {42, 30}, {42, 52}, {10, 52}}), lin(R_HOLZ, 6, 4, 10, 16, 42, 52));
    z.male(z.gitter(vieleck({{10, 30}, {26, 16}, {42, 30}, {42, 52}, {10, 52}}), 4, 0.4, true), flach(FARBE_HOLZ + 3),
           0);
    z.male(rechteck(20, 34, 32, 52), lin(R_HOLZ, 4.5, 2.5, 20, 34, 32, 52));
    z.male(kreis(29.5, 43.5, 1), flach(FARBE_GOLD + 5), 0);
    z.male(vieleck({{26, 15}, {38, 8}, {57, 24}, {44, 31}}), lin(R_DACH, 5, 2, 26, 8, 57, 31));
    z.male(z.kapsel(8, 31.5, 26, 15, 2.6) | z.kapsel(26, 15, 44, 31.5, 2.6), flach(FARBE_DACH + 1));
    z.male(kreis(26, 26, 2.4), flach(FARBE_GLAS + 3));
}

// ---- Jewellery ------------------------------------------------------------------

void goldschmuck(MALER& z) {
    z.schatten(40, 56, 22, 4);
    // The upper part above y 12 is cut away, which leaves the chain open at the top.
    z.male(z.linienring(32, 18, 21, 28, 2.4) & rechteck(0, 12, 64, 64), lin(R_GOLD, 6.4, 3, 11, 12, 53, 46));
    for (int i = 0; i < 14; ++i) {
        // From 18 to 162 degrees; as y points down, this is the lower arc. The radii 19.8 and 26.8
        // are those of the chain less half its width, so the beads sit in the middle of the band.
        const double w = PI * (0.1 + 0.8 * i / 13.0);
        z.male(kreis(32 + std::cos(w) * 19.8, 18 + std::sin(w) * 26.8, 0.45), flach(FARBE_GOLD + 6), 0);
    }
    z.male(ellipse(32, 49, 5.5, 7), kugel(R_GOLD, 6.5, 2.5, 30, 46, 8));
    z.male(ellipse(32, 49.5, 2.6, 3.4), kugel(R_ROT, 3.4, 1, 31, 48.5, 3.5));
    z.male(kreis(32, 41.5, 1.8), flach(FARBE_GOLD + 4));
    z.male(z.linienring(50, 52, 11, 5, 2.6), lin(R_GOLD, 6.4, 2, 40, 47, 60, 57));
    z.funkeln(16, 28, 3);
    z.funkeln(44, 48, 2.5);
}

void silberschmuck(MALER& z) {
    z.schatten(32, 57, 18, 3.5);
    const FORM band = rund_rechteck(25, 2, 39, 22, 2) | rund_rechteck(25, 42, 39, 59, 2);
    z.male(band, lin(R_STAHL, 5, 1.5, 25, 2, 39, 59));
    z.male(z.gitter(band, 3.2, 0.45, false), flach(FARBE_STAHL + 1), 0);
    z.male(rund_rechteck(44, 29.5, 48, 34.5, 1), flach(FARBE_STAHL + 3));
    z.male(kreis(32, 32, 14), kugel(R_STAHL, 5.4, 1.5, 28, 27, 17));
    z.male(kreis(32, 32, 10.5), kugel(R_SCHNEE, 7, 4.5, 29, 28, 14));
    for (int i = 0; i < 12; ++i) {
        const double w = 2 * PI * i / 12;
        // The marks end at 9.5, inside the dial's radius of 10.5. At every third one they start
        // further in, so 12, 3, 6 and 9 are longer.
        const double a = i % 3 == 0 ? 7.5 : 8.5;
        z.strich(32 + std::cos(w) * a, 32 + std::sin(w) * a, 32 + std::cos(w) * 9.5, 32 + std::sin(w) * 9.5, 0.5,
                 FARBE_TEXT);
    }
    z.strich(32, 32, 32, 24.5, 1, FARBE_TEXT);
    z.strich(32, 32, 37.5, 34.5, 0.9, FARBE_TEXT);
    z.strich(32, 32, 26, 37, 0.35, FARBE_FIRMA_ROT + 1);
    z.funkeln(22, 22, 3);
}

void brillantring(MALER& z) {
    z.schatten(32, 55, 22, 4);
    z.male(z.linienring(32, 42, 17, 10, 3.6), lin(R_GOLD, 6.4, 2, 15, 32, 49, 52));
    // The setting hides the top of the ring, and the stone painted next ends at y 30, inside the
    // setting that reaches from 28 to 34, so it looks held.
    z.male(vieleck({{26, 34}, {38, 34}, {35, 28}, {29, 28}}), lin(R_GOLD, 6, 3, 26, 28, 38, 34));
    brillant(z, 32, 10, 22, 20);
    z.funkeln(23, 12, 5);
    z.funkeln(44, 22, 3);
}

// ---- Cars ----------------------------------------------------------------------

void pkw_raeder(MALER& z, double x0, double x1, double y, double r) {
    for (double x : {x0, x1}) {
        // A dark disc a little larger than the wheel stands for the wheel arch. It is painted over
        // the body, which is why the cars call this at the end. The 0 for the spokes selects the
        // closed disc, so the rim colour passed along does not matter.
        z.male(kreis(x, y, r + 1.3), flach(FARBE_ASPHALT + 0), 0);
        rad(z, x, y, r, r * 0.42, 0, 0, FARBE_STAHL + 1);
    }
}

void pkw_80(MALER& z) {
    z.schatten(32, 50, 30, 4);
    z.male(vieleck({{3, 45}, {3, 35}, {15, 33}, {21, 22}, {43, 22}, {49, 33}, {61, 34}, {61, 45}}),
           lin(R_ROT, 3, 1, 3, 22, 61, 45));
    // Two panes in one shape; the space from x 31 to 33.5 stays red as the pillar.
    z.male(vieleck({{18, 33}, {23, 24.5}, {31, 24.5}, {31, 33}}) |
               vieleck({{33.5, 33}, {33.5, 24.5}, {42, 24.5}, {46, 33}}),
           lin(R_GLAS, 7, 3, 18, 24, 46, 33));
    z.strich(32, 34, 32, 44, 0.4, FARBE_FIRMA_ROT + 0);
    z.strich(5, 38, 59, 38, 0.4, FARBE_FIRMA_ROT + 0);
    z.male(rechteck(1.5, 42, 10, 46) | rechteck(55, 42, 62.5, 46), flach(FARBE_ASPHALT + 2));
    z.male(rechteck(58, 35.5, 61, 39), flach(FARBE_LICHT + 2), 0);
    z.male(rechteck(3, 35.5, 5, 39), flach(FARBE_FIRMA_ROT + 3), 0);
    pkw_raeder(z, 15, 49, 45, 5.5);
}

void pkw_90(MALER& z) {
    z.schatten(32, 50, 30, 4);
    // The curves come from ellipses cut flat: the lower one at y 45 for the sill, the upper one at
    // y 40, where it disappears in the body. As one union they get one outline.
    const FORM koerper = (ellipse(32, 39, 30, 9) & rechteck(0, 30, 64, 45)) | rund_rechteck(2, 34, 62, 45, 4) |
                         (ellipse(29, 34, 19, 13) & rechteck(0, 20, 64, 40));
    z.male(koerper, lin(R_WASSER, 8, 3, 10, 22, 54, 46));
    // The window is the upper part of an ellipse concentric with the roof, from which a strip 2
    // wide is taken as the pillar.
    z.male((ellipse(29, 34, 16, 10.5) & rechteck(0, 20, 64, 34)) - rechteck(29, 0, 31, 64),
           lin(R_GLAS, 7, 2, 14, 24, 46, 34));
    z.strich(4, 40, 60, 40, 0.45, FARBE_WASSER + 3);
    z.male(ellipse(58, 37, 3, 1.6), flach(FARBE_LICHT + 2), 0);
    z.male(rund_rechteck(2.5, 36, 5, 39.5, 1), flach(FARBE_FIRMA_ROT + 2), 0);
    pkw_raeder(z, 14, 49, 45, 6);
}

void pkw_2010(MALER& z) {
    z.schatten(32, 50, 30, 4);
    const FORM koerper = (ellipse(34, 44, 31, 21) & rechteck(0, 0, 64, 45)) | rund_rechteck(3, 38, 62, 46, 3);
    z.male(koerper, lin(R_BETON, 7.4, 3, 14, 24, 52, 46));
    z.male(ellipse(30, 36, 20, 10.5) & rechteck(0, 20, 64, 36.5), lin(R_GLAS, 6, 0.5, 12, 26, 50, 37));
    z.male(vieleck({{20, 27}, {26, 27}, {16, 35}, {12, 35}}), flach(FARBE_GLAS + 6), 0);
    z.male(rund_rechteck(5, 40, 60, 41.5, 0.7), flach(FARBE_CYAN), 0);
    z.male(ellipse(59, 38.5, 3, 1.2), flach(FARBE_WEISS), 0);
    // The arches are ellipses cut at the sill, y 45, so that they do not hang below the body; the
    // wheels then cover their lower part.
    for (double x : {16.0, 50.0}) z.male(ellipse(x, 45, 9, 8) & rechteck(0, 0, 64, 45), flach(FARBE_ASPHALT + 1), 0);
    pkw_raeder(z, 16, 50, 46, 5.5);
}

// ---- Electronics ----------------------------------------------------------------

void fernseher(MALER& z) {
    z.schatten(34, 56, 26, 4);
    z.male(z.kapsel(14, 48, 11, 56, 1.6) | z.kapsel(48, 48, 51, 56, 1.6), flach(FARBE_HOLZ + 1));
    // The aerials end at y 16, inside the top face of the case, which spans y 14 to 20 and is
    // painted later, so their feet are hidden.
    z.strich(32, 16, 21, 3, 0.7, FARBE_STAHL + 3);
    z.strich(34, 16, 46, 4, 0.7, FARBE_STAHL + 3);
    z.male(kreis(21, 3, 1.3) | kreis(46, 4, 1.3), flach(FARBE_STAHL + 4));
    quader(z, 6, 20, 46, 30, 8, -6, R_HOLZ, 5, 6.5, 2);
    z.male(rund_rechteck(9.5, 23.5, 40, 46.5, 5), flach(FARBE_ASPHALT + 1));
    // The shading runs round a point at the upper left of the screen instead of along a line,
    // which makes the glass look curved.
    z.male(rund_rechteck(11, 25, 38.5, 45, 4.5), kugel(R_GLAS, 7, 2, 18, 29, 26));
    z.male(ellipse(19, 30, 4, 2.2), flach(FARBE_GLAS + 7), 0);
    z.male(kreis(46, 29, 2.4) | kreis(46, 36, 2.4), kugel(R_STAHL, 5, 1, 45, 28, 8));
    z.male(z.gitter(rechteck(43, 40, 49.5, 46), 1.6, 0.5, false), flach(FARBE_HOLZ + 2), 0);
}

void hifi(MALER& z) {
    z.schatten(32, 57, 30, 4);
    const auto box = [&](double x) {
        quader(z, x, 14, 14, 42, 3, -3, R_HOLZ, 2.5, 4, 1);
        z.male(kreis(x + 7, 42, 5.5), flach(FARBE_ASPHALT + 0));
        z.male(kreis(x + 7, 42, 4.3), kugel(R_ASPHALT, 4.5, 1, x + 6, 41, 5));
        z.male(kreis(x + 7, 42, 1.4), flach(FARBE_ASPHALT + 5), 0);
        z.male(kreis(x + 7, 26, 3.2), flach(FARBE_ASPHALT + 0));
        z.male(kreis(x + 7, 26, 2.2), kugel(R_ASPHALT, 5, 2, x + 6, 25, 3));
    };
    box(1);
    box(46);
    for (int i = 0; i < 3; ++i) {
        // The three units stand at y 42, 30 and 18, lowest first. They are 11 high at a distance
        // of 12, and i picks the front: slot, lit display or narrow bar.
        const double y = 42 - 12 * i;
        quader(z, 18, y, 26, 11, 2, -2, R_ASPHALT, 3, 5, 1.5);
        if (i == 0) z.male(rechteck(21, y + 3, 33, y + 6.5), flach(FARBE_ASPHALT + 0), 0);
        if (i == 1) z.male(rechteck(21, y + 3, 32, y + 7.5), flach(FARBE_GRUEN), 0);
        if (i == 2) z.male(rechteck(21, y + 4.2, 34, y + 5.4), flach(FARBE_STAHL + 4), 0);
        z.male(kreis(39, y + 5.5, 2.5), kugel(R_STAHL, 5.4, 2, 38, y + 4.5, 3));
    }
}

void sat_empfaenger(MALER& z) {
    z.schatten(32, 56, 28, 4);
    z.male(z.kapsel(24, 36, 24, 54, 2.4), flach(FARBE_STAHL + 2));
    z.male(ellipse(24, 55, 8, 2), flach(FARBE_STAHL + 1));
    const FORM schale = gedreht(ellipse(26, 24, 10, 19), 26, 24, 35);
    z.male(schale, lin(R_SCHNEE, 7, 2, 14, 6, 40, 42));
    // The inner ellipse is turned by the same angle but shaded from dark to light, against the
    // outer one, so the dish looks hollow.
    z.male(gedreht(ellipse(27, 25, 7.5, 16), 27, 25, 35), lin(R_SCHNEE, 3, 6.5, 16, 10, 38, 40), 0);
    z.male(z.kapsel(28, 28, 46, 16, 1.4), flach(FARBE_STAHL + 2));
    z.male(gedreht(rund_rechteck(44, 12, 52, 18, 1.5), 48, 15, -34), lin(R_ASPHALT, 5, 1, 44, 12, 52, 18));
    quader(z, 34, 46, 26, 9, 3, -3, R_ASPHALT, 2.5, 4.5, 1);
    z.male(rechteck(37, 48.5, 47, 52), flach(FARBE_ASPHALT + 0), 0);
    z.male(rechteck(38, 49.3, 46, 51.3), flach(FARBE_GRUEN), 0);
    z.male(kreis(55, 50.5, 1.3), flach(FARBE_ROT), 0);
}

void bauteile(MALER& z) {
    z.schatten(33, 56, 30, 4);
    z.male(rund_rechteck(4, 8, 60, 54, 2), lin(R_LAUB, 7, 3, 4, 8, 60, 54));
    const uint8_t bahn = FARBE_GOLD + 3;
    z.strich(8, 14, 56, 14, 0.7, bahn);
    z.strich(10, 50, 50, 50, 0.7, bahn);
    z.strich(12, 20, 12, 46, 0.7, bahn);
    z.strich(12, 46, 30, 46, 0.7, bahn);
    z.strich(40, 20, 54, 20, 0.7, bahn);
    z.strich(54, 20, 54, 44, 0.7, bahn);
    z.strich(36, 40, 54, 40, 0.7, bahn);
    for (const PUNKT& p : {PUNKT{12, 20}, PUNKT{12, 46}, PUNKT{54, 44}, PUNKT{30, 46}, PUNKT{50, 50}})
        z.male(kreis(p.x, p.y, 1.5), flach(FARBE_GOLD + 5), 0);
    const auto chip = [&](double x0, double y0, double x1, double y1) {
        // Legs every 2.8 units, starting 1.8 from the edge, above and below in one shape. For the
        // chip from x 17 to 35 they stand at 18.8 to 32.8, six on each long side; the case follows
        // and closes them off.
        for (double x = x0 + 1.8; x < x1 - 1; x += 2.8) {
            z.male(rechteck(x - 0.7, y0 - 2, x + 0.7, y0) | rechteck(x - 0.7, y1, x + 0.7, y1 + 2),
                   flach(FARBE_STAHL + 5), 0);
        }
        z.male(rechteck(x0, y0, x1, y1), lin(R_ASPHALT, 3, 0, x0, y0, x1, y1));
        z.male(kreis(x0 + 2, y0 + 2, 0.8), flach(FARBE_ASPHALT + 4), 0);
    };
    chip(17, 20, 35, 33);
    chip(38, 43.5, 50, 47.5);
    z.male(kreis(46, 29, 5), kugel(R_BLAU, 3, 1, 44, 27, 6));
    z.male(kreis(46, 29, 2.8), flach(FARBE_FIRMA_BLAU + 3), 0);
    z.male(rund_rechteck(18, 37, 32, 41.5, 2), lin(R_SAND, 7, 4, 18, 37, 18, 41.5));
    for (double x : {22.0, 25.0, 28.0})
        z.male(rechteck(x, 37, x + 1.2, 41.5),
               flach(x < 23   ? FARBE_FIRMA_ROT + 1
                     : x < 26 ? FARBE_TEXT
                              : FARBE_GOLD + 4),
               0);
}

void computer(MALER& z) {
    z.schatten(32, 57, 30, 4);
    quader(z, 6, 34, 48, 11, 5, -4, R_SAND, 6.5, 7.4, 4);
    z.male(rechteck(34, 38, 50, 40), flach(FARBE_ASPHALT + 1), 0);
    z.male(kreis(11, 41, 1.1), flach(FARBE_GRUEN), 0);
    quader(z, 14, 4, 34, 27, 4, -3, R_SAND, 6.5, 7.4, 4);
    z.male(rechteck(26, 31, 36, 34), flach(FARBE_SAND + 4));
    z.male(rund_rechteck(18, 8, 44, 27, 2), lin(R_ASPHALT, 1, 0, 18, 8, 44, 27));
    for (int i = 0; i < 5; ++i)
        z.male(rechteck(21, 11 + 3 * i, std::min(41.0, 21 + (i * 7 % 5 + 3) * 3.6), 12.3 + 3 * i), flach(FARBE_GRUEN),
               0);
    const FORM tastatur = vieleck({{6, 49}, {48, 49}, {52, 58}, {2, 58}});
    z.male(tastatur, lin(R_SAND, 7, 5, 6, 49, 6, 58));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 14; ++c) {
            // Each row starts 0.9 further left, and its keys stand slightly further apart,
            // following the keyboard as it widens towards the viewer. Row 2 begins at x 5.8.
            const double y = 50.5 + 2.2 * r, x = 7.6 - 0.9 * r + c * (2.95 + 0.02 * r);
            z.male(rechteck(x, y, x + 2.1, y + 1.5), flach(FARBE_SAND + 3), 0);
        }
}

void handy(MALER& z) {
    z.schatten(33, 58, 14, 3);
    const auto d = [](const FORM& f) { return gedreht(f, 32, 32, 12); };
    z.male(d(rund_rechteck(37, 2, 40, 12, 1.2)), flach(FARBE_ASPHALT + 1));
    z.male(d(rund_rechteck(22, 9, 42, 60, 5)), lin(R_ASPHALT, 4.5, 0.5, 22, 9, 42, 60));
    z.male(d(rechteck(28, 12.5, 36, 13.7)), flach(FARBE_ASPHALT + 0), 0);
    z.male(d(rechteck(25, 16, 39, 28)), lin(R_FRUEHLING, 9, 7, 25, 16, 39, 28));
    z.male(d(rechteck(27, 19, 35, 20) | rechteck(27, 22.5, 33, 23.5)), flach(FARBE_GRAS_FRUEHLING + 1), 0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            // Key positions in the upright phone, columns at 25.5, 30.3 and 35.1; the turn by 12
            // degrees happens in d(), as for the other parts.
            const double x = 25.5 + 4.8 * c, y = 33 + 5.8 * r;
            z.male(d(rund_rechteck(x, y, x + 3.6, y + 4, 1)), flach(FARBE_FELS + 10), 0);
        }
}

void multimedia(MALER& z) {
    z.schatten(32, 58, 30, 4);
    quader(z, 4, 46, 52, 9, 4, -3, R_HOLZ, 3, 4.5, 1.5);
    z.male(rechteck(22, 48.5, 40, 52), flach(FARBE_ASPHALT + 1), 0);
    z.male(kreis(37.5, 50.2, 0.9), flach(FARBE_CYAN), 0);
    z.male(rechteck(29, 38, 35, 44), flach(FARBE_ASPHALT + 2));
    z.male(rechteck(0.5, 16, 6.5, 46) | rechteck(57.5, 16, 63.5, 46), lin(R_ASPHALT, 3, 1, 0, 16, 64, 46));
    for (double x : {3.5, 60.5}) {
        z.male(kreis(x, 23, 1.6) | kreis(x, 31, 2.2) | kreis(x, 39, 2.2), flach(FARBE_ASPHALT + 4), 0);
    }
    z.male(rechteck(8, 9, 56, 39), flach(FARBE_ASPHALT + 1));
    z.male(rechteck(10, 11, 54, 37), lin(R_WASSER, 2, 0, 10, 11, 54, 37), 0);
    const uint8_t kacheln[6] = {FARBE_FIRMA_ROT + 2,  FARBE_FIRMA_GELB + 2,  FARBE_FIRMA_GRUEN + 2,
                                FARBE_FIRMA_BLAU + 3, FARBE_LAUB_HERBST + 7, FARBE_CYAN};
    for (int i = 0; i < 6; ++i) {
        // Column from the remainder, row from the whole division: tile 4 lies at x 26.5, y 25.
        const double x = 13 + 13.5 * (i % 3), y = 14 + 11 * (i / 3);
        z.male(rund_rechteck(x, y, x + 11, y + 9, 1.5), flach(kacheln[i]), 0);
    }
    // A round rectangle less a smaller one leaves a frame 1 wide, just outside the first tile,
    // which spans x 13 to 24 and y 14 to 23.
    z.male(rund_rechteck(11.8, 12.8, 25.2, 24.2, 2) - rund_rechteck(12.8, 13.8, 24.2, 23.2, 1.5), flach(FARBE_WEISS),
           0);
}

void bildtelefon(MALER& z) {
    z.schatten(32, 56, 29, 4);
    z.male(vieleck({{10, 54}, {58, 54}, {54, 36}, {14, 36}}), lin(R_BETON, 7, 4, 14, 36, 58, 54));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            // The last term spreads the rows like a fan around the middle: the first key stands at
            // 30.9 in the upper row, at 30 in the middle one and at 29.1 in the lower one.
            const double y = 39.5 + 4.5 * r, x = 30 + 5.5 * c + (r - 1) * 0.6 * (c - 1.5);
            z.male(rund_rechteck(x, y, x + 4, y + 3, 0.8), flach(FARBE_BETON + 2), 0);
        }
    z.male(rund_rechteck(24, 6, 58, 37, 2.5), lin(R_BETON, 7, 3.5, 24, 6, 58, 37));
    z.male(rechteck(27.5, 9.5, 54.5, 32), lin(R_GLAS, 5, 2, 27.5, 9.5, 27.5, 32));
    // The shoulders reach below the screen and are cut to it. The head follows, so it lies over
    // them.
    z.male(ellipse(41, 35, 9, 7) & rechteck(27.5, 9.5, 54.5, 32), lin(R_ROT, 3, 1.3, 32, 26, 50, 32), 0);
    z.male(ellipse(41, 19, 4.5, 5.5), kugel(R_SAND, 7.4, 5, 40, 17, 6), 0);
    z.male(ellipse(41, 15, 5, 2.8) & rechteck(0, 0, 64, 16.5), flach(FARBE_RINDE + 2), 0);
    // The handset on its cradle, the cord curling down.
    z.male(rund_rechteck(3, 30, 18, 55, 2), lin(R_BETON, 6, 3, 3, 30, 18, 55));
    const FORM hoerer = z.kapsel(10.5, 12, 10.5, 44, 4.6) | rund_rechteck(4, 8, 17, 16, 3.5) |
                        rund_rechteck(4, 40, 17, 48, 3.5);
    z.male(hoerer, lin(R_ASPHALT, 4.5, 1, 4, 8, 17, 48));
    for (int i = 0; i < 4; ++i)
        z.male(z.linienring(19 + i * 1.6, 47 + i * 1.2, 1.2, 2, 0.4), flach(FARBE_ASPHALT + 2), 0);
}

void videobild(MALER& z) {
    z.schatten(32, 56, 18, 3.5);
    z.male(vieleck({{28, 44}, {36, 44}, {42, 56}, {22, 56}}), lin(R_ASPHALT, 4, 1, 22, 44, 42, 56));
    z.male(rund_rechteck(5, 8, 59, 47, 2.5), lin(R_ASPHALT, 3.5, 0.5, 5, 8, 59, 47));
    // Used both as the sky and as the knife that keeps the sun inside the screen.
    const FORM bild = rechteck(8.5, 11.5, 55.5, 43.5);
    z.male(bild, lin(R_HERBST, 11, 5, 8, 11, 8, 32), 0);
    z.male(kreis(40, 32, 7) & bild, flach(FARBE_LICHT + 3), 0);
    // The water starts at y 32, the height of the sun's centre, and covers its lower half; the sun
    // must therefore be painted first. The reflection is a grid cut to two ellipses and lies on
    // the water.
    z.male(rechteck(8.5, 32, 55.5, 43.5), lin(R_WASSER, 6, 2, 8, 32, 8, 43), 0);
    z.male(z.gitter(rechteck(33, 33.5, 47, 40), 2.4, 0.5, false) & (ellipse(40, 34, 6, 3) | ellipse(40, 38, 4, 2.5)),
           flach(FARBE_LICHT + 2), 0);
    z.male(vieleck({{12, 32}, {20, 22}, {28, 32}}) | vieleck({{20, 32}, {27, 25}, {34, 32}}),
           lin(R_HERBST, 2, 0, 12, 22, 34, 32), 0);
    z.male(kreis(32, 27.5, 7), flach(FARBE_FELS + 9));
    z.male(vieleck({{29.5, 23.5}, {29.5, 31.5}, {36.5, 27.5}}), flach(FARBE_ASPHALT + 1), 0);
    z.male(kreis(53, 45.5, 0.8), flach(FARBE_GRUEN), 0);
}

using ZEICHNER = void (*)(MALER&);

// The table below holds functions that take a MALER alone, so these two fix the extra argument of
// fahrrad().
void fahrrad_stadt(MALER& z) { fahrrad(z, false); }
void fahrrad_berg(MALER& z) { fahrrad(z, true); }

// The index is the product number, and SCHILD uses the same one: 18 is the town bicycle in both. A
// new product needs an entry at the same place in each. Entries left out at the end would be null
// pointers and crash when called.
constexpr ZEICHNER ZEICHNER_JE_PRODUKT[ANZAHL_PRODUKT_BILDER] = {
    holz,       plastik,    aluminium,     kupferblech,  stahlblech, gold,           silber,        brillanten,
    holzzug,    dreirad,    puppe,         plastikauto,  metallauto, rennbahn,       roboter,       modellflieger,
    videospiel, skier,      fahrrad_stadt, fitness,      tennis,     schlauchboot,   fahrrad_berg,  snowboard,
    inliner,    rodel,      moebel,        bilderrahmen, gartenhaus, goldschmuck,    silberschmuck, brillantring,
    pkw_80,     pkw_90,     pkw_2010,      fernseher,    hifi,       sat_empfaenger, bauteile,      computer,
    handy,      multimedia, bildtelefon,   videobild,
};

// The plate names in font 2. '|' marks where a compound may be split with a
// hyphen, '^' a space where the name may be split; after "-" and "." a name
// may be split too, the mark staying on the first line. Ä Ö Ü are the
// font's codes.
constexpr const char* SCHILD[ANZAHL_PRODUKT_BILDER] = {
    "HOLZ",
    "PLASTIK",
    "ALUMINIUM",
    "KUPFER|BLECH",
    "STAHL|BLECH",
    "GOLD",
    "SILBER",
    "BRILLIANTEN",
    "HOLZ|Z\x1cGE",
    "DREIR\x1a"
    "DER",
    "PUPPEN",
    "PLASTIK|AUTOS",
    "METALL|AUTOS",
    "AUTO|RENN|BAHNEN",
    "ROBOTER",
    "MODELL|FLIEGER",
    "VIDEO|SPIELE",
    "SKIER",
    "FAHRR\x1a"
    "DER",
    "FITNESS|GER\x1a"
    "TE",
    "TENNIS|SCHL\x1a"
    "GER",
    "SCHLAUCH|BOOTE",
    "MOUNTAIN|BIKES",
    "SNOW|BOARDS",
    "INLINE|SKATER",
    "RODELN",
    "M\x1b"
    "BEL",
    "BILDER|RAHMEN",
    "GARTEN|H\x1a"
    "USER",
    "GOLD|SCHMUCK",
    "SILBER|SCHMUCK",
    "BRILLIANT|RINGE",
    "PKW^MODELL 80",
    "PKW^MODELL 90",
    "PKW^MODELL 2010",
    "FERNSEHER",
    "HIFI-ANLAGEN",
    "SAT-EMPF\x1a"
    "NGER",
    "ELEKTRON.^BAUTEILE",
    "COMPUTER",
    "MOBIL|TELEFONE",
    "MULTIMEDIA|CENTER",
    "BILD|TELEFONE",
    "VIDEO|BILDER",
};

}  // namespace

void zeichne_produkt(RWM_BILD& b, int produkt, int x, int y, int groesse) {
    // Checked before the table is read, because the index would otherwise run outside it. A size
    // of 0 would give a scale of 0, by which male() divides.
    if (produkt < 0 || produkt >= ANZAHL_PRODUKT_BILDER || groesse <= 0)
        throw std::invalid_argument("Produktbild: Produkt " + std::to_string(produkt) + ", Groesse " +
                                    std::to_string(groesse));
    // The square itself is not cleared: the painters leave the ground visible and their shadows
    // read it, so the caller has to fill it beforehand.
    MALER z(b, x, y, groesse);
    ZEICHNER_JE_PRODUKT[produkt](z);
}

void zeichne_produkt_grund(RWM_BILD& b, int x, int y, int groesse) {
    for (int py = 0; py < groesse; ++py)
        for (int px = 0; px < groesse; ++px) {
            const double t = double(py) / groesse;
            // From step 15 at the top towards 12.8 at the bottom. The square of t keeps the upper
            // half almost even (14.45 in the middle) and puts most of the fall below it; stufe()
            // dithers the steps in between.
            b.setze_pixel(x + px, y + py, stufe(R_PANEL, 15.0 - 2.2 * t * t, px, py));
        }
}

// Returns one line if the name fits, else the best split in two, else a shortened name. The marks
// in SCHILD do not appear in the result.
std::vector<std::string> produkt_schild_zeilen(int produkt, int breite) {
    if (produkt < 0 || produkt >= ANZAHL_PRODUKT_BILDER) throw std::invalid_argument("Produktschild: Produkt");
    const std::string roh = SCHILD[produkt];
    std::string ganz;
    for (char c : roh)
        if (c == '^') ganz += ' ';
        else if (c != '|') ganz += c;
    // The whole name is measured without its marks, '^' read as a space, so a name that fits is
    // not split even where a mark would allow it.
    if (textbreite_schrift_2(ganz) <= breite) return {ganz};
    // The split whose longer line is shortest.
    std::vector<std::string> beste;
    // A start value wider than a real line, so the first split tried is taken in any case; whether
    // it fits is decided after the loop.
    int beste_breite = 1 << 30;
    for (size_t i = 0; i < roh.size(); ++i) {
        const char c = roh[i];
        if (c != '|' && c != '^' && c != '-' && c != '.') continue;
        std::string a, z;
        // Builds both halves for a split at i. Other '|' vanish and other '^' become spaces; the
        // mark at i itself goes too, while "-" and "." stay with the first half.
        // "AUTO|RENN|BAHNEN" gives "AUTO-" and "RENNBAHNEN", then "AUTORENN-" and "BAHNEN".
        for (size_t k = 0; k < roh.size(); ++k) {
            if (roh[k] == '|' || (k == i && c == '^')) continue;
            (k <= i ? a : z) += roh[k] == '^' ? ' ' : roh[k];
        }
        if (c == '|') a += '-';
        // Needed where "." is followed by '^': split at the point, "ELEKTRON.^BAUTEILE" leaves "
        // BAUTEILE", whose space would push the line off centre.
        if (!z.empty() && z[0] == ' ') z.erase(0, 1);
        const int w = std::max(textbreite_schrift_2(a), textbreite_schrift_2(z));
        // The strict comparison keeps the earlier split when two are equally wide.
        if (w < beste_breite) beste = {a, z}, beste_breite = w;
    }
    if (!beste.empty() && beste_breite <= breite) return beste;
    // No split fits: the name cut to the plate.
    std::string kurz;
    for (char c : ganz) {
        // The point is measured together with the letters, so the shortened name still fits with
        // it. If not even one letter fits, the point stands alone.
        if (textbreite_schrift_2(kurz + c + ".") > breite) break;
        kurz += c;
    }
    return {kurz + "."};
}

RWM_BILD zeichne_produkt_streifen() {
    constexpr int B = PRODUKT_ZELLE_BREITE, H = PRODUKT_ZELLE_HOEHE;
    RWM_BILD b(B * ANZAHL_PRODUKT_BILDER, H, FARBE_PANEL + 11);
    for (int p = 0; p < ANZAHL_PRODUKT_BILDER; ++p) {
        const int x = B * p;
        // The ground comes before the product, whose shadow moves the ground's colours down their
        // ramp.
        zeichne_produkt_grund(b, x, 0, B);
        zeichne_produkt(b, p, x, 0, B);
        // The cell's bevel, and the cream label plate with a gold rim below.
        b.fuelle_rechteck(x, 0, B, 1, FARBE_PANEL_KANTE_HELL);
        b.fuelle_rechteck(x, 0, 1, H, FARBE_PANEL_KANTE_HELL);
        // The dark edges follow the light ones, so the corners shared by both are dark. The gold
        // rim of the label below is laid in the same order.
        b.fuelle_rechteck(x + B - 1, 0, 1, H, FARBE_PANEL_KANTE_DUNKEL);
        b.fuelle_rechteck(x, H - 1, B, 1, FARBE_PANEL_KANTE_DUNKEL);
        b.fuelle_rechteck(x + 1, 64, B - 2, 1, FARBE_PANEL + 8);
        // The label keeps 3 pixels from the cell on both sides, hence B - 6.
        constexpr int SX = 3, SY = 66, SW = B - 6, SH = 22;
        b.fuelle_rechteck(x + SX, SY, SW, SH, FARBE_CREME);
        b.fuelle_rechteck(x + SX, SY, SW, 1, FARBE_GOLD + 5);
        b.fuelle_rechteck(x + SX, SY, 1, SH, FARBE_GOLD + 5);
        b.fuelle_rechteck(x + SX, SY + SH - 1, SW, 1, FARBE_GOLD + 1);
        b.fuelle_rechteck(x + SX + SW - 1, SY, 1, SH, FARBE_GOLD + 1);
        // Four less than the plate, so at least two pixels stay free on each side of a centred
        // line, rim included.
        const std::vector<std::string> zeilen = produkt_schild_zeilen(p, SW - 4);
        // One line sits at y 73; two lines sit at 68 and 77, 9 apart. The plate ends at y 87, so
        // there is no room for a third.
        const int oben = zeilen.size() == 1 ? SY + 7 : SY + 2;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const int w = textbreite_schrift_2(zeilen[i]);
            schreibe_schrift_2(b, zeilen[i], x + SX + (SW - w) / 2 + 1, oben + 9 * static_cast<int>(i), FARBE_TEXT);
        }
    }
    return b;
}
