// The production screen's art. The screen wears the stone and gold of the
// sales screens; each product is drawn as a small still life: the object
// built from lit solids (spheres, tubes, boxes, rings) on its own layer,
// outlined and set on a stage in its family's colours with a soft shadow,
// and its name on a cream plate below.
#include "produktion_grafik.h"

#include "gebaeude_modelle.h"
#include "iso_szene.h"
#include "kauf_grafik.h"
#include "palette.h"
#include "schrift.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kauf_kunst;

// The edge of the layer and of the finished picture. The product functions place their shapes by
// fixed coordinates on this square, so another value would move the borders but not rescale the
// drawings. The picture well in zeichne_produktion_hintergrund is 200 x 200 to match.
constexpr int GROESSE = 200;

// A run of shades from dark to light.
struct RAMPE {
    // Palette index of the ramp's first, darkest shade.
    uint8_t start;
    // Number of consecutive palette entries from start on; ton picks from start to start + anzahl
    // - 1.
    int anzahl;
};
constexpr RAMPE HOLZ{FARBE_HOLZ, ANZAHL_HOLZ};
constexpr RAMPE RINDE{FARBE_RINDE, ANZAHL_RINDE};
constexpr RAMPE STAHL{FARBE_STAHL, ANZAHL_STAHL};
constexpr RAMPE SILBER{FARBE_SCHNEE, ANZAHL_SCHNEE};
constexpr RAMPE GOLD{FARBE_GOLD, ANZAHL_GOLD};
constexpr RAMPE KUPFER{FARBE_DACH, ANZAHL_DACH};
constexpr RAMPE BETON{FARBE_BETON, ANZAHL_BETON};
// Takes just the first five asphalt shades, so rubber stays darker than DUNKEL, which uses the
// whole run, even under full light.
constexpr RAMPE GUMMI{FARBE_ASPHALT, 5};
constexpr RAMPE DUNKEL{FARBE_ASPHALT, ANZAHL_ASPHALT};
constexpr RAMPE GLAS{FARBE_GLAS, ANZAHL_GLAS};
constexpr RAMPE WASSER{FARBE_WASSER, ANZAHL_WASSER};
constexpr RAMPE LAUB{FARBE_LAUB, ANZAHL_LAUB};
// Starts three entries into the autumn foliage run and so leaves out its darkest shades; HAUT does
// the same with the sand run.
constexpr RAMPE ORANGE{FARBE_LAUB_HERBST + 3, 9};
constexpr RAMPE ZIEGEL{FARBE_ZIEGEL, ANZAHL_ZIEGEL};
constexpr RAMPE HAUT{FARBE_SAND + 3, 5};
constexpr RAMPE SAND{FARBE_SAND, ANZAHL_SAND};
constexpr RAMPE FELS{FARBE_FELS, ANZAHL_FELS};
constexpr RAMPE GRAS{FARBE_GRAS_SOMMER, ANZAHL_GRAS};
constexpr RAMPE ROT{FARBE_FIRMA_ROT, ANZAHL_FIRMA_STUFEN};
constexpr RAMPE GRUEN{FARBE_FIRMA_GRUEN, ANZAHL_FIRMA_STUFEN};
constexpr RAMPE BLAU{FARBE_FIRMA_BLAU, ANZAHL_FIRMA_STUFEN};
constexpr RAMPE GELB{FARBE_FIRMA_GELB, ANZAHL_FIRMA_STUFEN};

// A 4 x 4 threshold table holding the numbers 0 to 15 once each. The order scatters the pixels
// that turn lighter instead of clumping them.
constexpr int BAYER[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// The shade of a ramp for a brightness 0..1, dithered between two
// neighbouring shades so that a curved surface shows no bands.
uint8_t ton(RAMPE r, double hell, int x, int y) {
    // The brightness becomes a position on the ramp, and its fraction decides how many of 16
    // neighbouring pixels take the next shade. With 5 shades and 0.6, f is 2.4; 0.4 * 16 = 6.4
    // beats the thresholds 0 to 5, so 6 of 16 pixels get shade 3 and the others shade 2. Callers
    // may pass values outside 0..1, since the clamp comes first.
    const double f = std::clamp(hell, 0.0, 1.0) * (r.anzahl - 1);
    int i = static_cast<int>(f);
    // Masking with 3 keeps the table index in range for negative coordinates too, which the
    // helpers can produce for shapes near the border.
    if ((f - i) * 16.0 > BAYER[(y & 3) * 4 + (x & 3)] + 0.5) ++i;
    // At full brightness the fraction is 0 and i is already the last shade; the min guards the
    // ramp's end, beyond which another colour's entries would begin.
    return static_cast<uint8_t>(r.start + std::min(i, r.anzahl - 1));
}

// Light from the upper left, a little toward the viewer.
double licht(double nx, double ny, double nz) {
    // The y axis points down, so the negative ly means light from above. The vector is normalised
    // below, so a unit normal yields 0 to 1; a surface facing the viewer gets about 0.6. Normals
    // turned away are cut to 0, which is why the callers add a base brightness.
    const double lx = -0.5, ly = -0.62, lz = 0.6;
    const double l = std::sqrt(lx * lx + ly * ly + lz * lz);
    return std::max(0.0, (nx * lx + ny * ly + nz * lz) / l);
}

// One product's layer: the drawing helpers write into `b`, index 0 stays empty.
struct MALER {
    // Index 0 doubles as the transparent key: zeichne_produktbild derives the shadow, the outline
    // and the final copy from the pixels that are not 0. A shape drawn in colour 0 would punch a
    // hole.
    RWM_BILD b{GROESSE, GROESSE, 0};

    // A lit ellipsoid: a ball, an egg, a wheel hub; `glanz` adds a highlight.
    void kugel(double cx, double cy, double rx, double ry, RAMPE r, bool glanz = true) {
        // The box is one pixel larger on each side because int() cuts off fractions; the test
        // below discards what lies outside the ellipse. Both radii must be greater than 0, as they
        // are divisors.
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
                // The pixel's centre measured in radii, so that a flattened ellipsoid is lit as if
                // it were a unit sphere.
                const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
                const double q = nx * nx + ny * ny;
                if (q > 1.0) continue;
                // The third part of the unit normal, pointing at the viewer; q is at most 1 here,
                // so the root is defined.
                const double nz = std::sqrt(1.0 - q);
                double h = 0.18 + 0.82 * licht(nx, ny, nz);
                // The high power confines the highlight to normals that almost face the light: at
                // 0.9 it adds about 0.04, at 1.0 the full 0.5. The sum may pass 1, which ton
                // clamps.
                if (glanz) h += 0.5 * std::pow(std::max(0.0, licht(nx, ny, nz)), 24);
                b.setze_pixel(x, y, ton(r, h, x, y));
            }
    }
    // A flat ellipse in one brightness, lighter toward its upper left.
    void scheibe(double cx, double cy, double rx, double ry, RAMPE r, double hell) {
        for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
            for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
                const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
                if (nx * nx + ny * ny > 1.0) continue;
                // Inside the ellipse nx + ny stays within about 1.41 either way, so the brightness
                // departs from hell by at most 0.17.
                b.setze_pixel(x, y, ton(r, hell - 0.12 * (nx + ny), x, y));
            }
    }
    // A ring seen at a slant (rx, ry: its middle line), a round tube of
    // `dicke` pixels: a tyre, a bangle, a finger ring.
    void ring(double cx, double cy, double rx, double ry, double dicke, RAMPE r) {
        const double d = dicke / 2.0;
        for (int y = int(cy - ry - d) - 1; y <= int(cy + ry + d) + 1; ++y)
            for (int x = int(cx - rx - d) - 1; x <= int(cx + rx + d) + 1; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                // Finds the point of the middle line on the same ray from the centre as the pixel.
                // The crossed factors rx and ry turn the pixel's direction into the ellipse's own
                // angle. For a circle this is the nearest point; for a slanted ring it is an
                // approximation.
                const double w = std::atan2(dy * rx, dx * ry);
                const double mx = rx * std::cos(w), my = ry * std::sin(w);
                const double ex = dx - mx, ey = dy - my;
                const double abstand = std::sqrt(ex * ex + ey * ey);
                // Pixels farther from the middle line than half the tube are left alone, so the
                // opening stays clear and shows what was drawn there before, such as the racket's
                // strings.
                if (abstand > d) continue;
                // The offset from the middle line, in tube radii, serves as the surface normal;
                // this makes the band look round.
                const double nx = ex / d, ny = ey / d;
                const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
                const double h = 0.15 + 0.8 * licht(nx, ny, nz) + 0.4 * std::pow(licht(nx, ny, nz), 20);
                b.setze_pixel(x, y, ton(r, h, x, y));
            }
    }
    // A box seen from the front, a little from above and the right: the
    // front w x h at (x, y), the top and the right side `tiefe` deep.
    void quader(int x, int y, int w, int h, int tiefe, RAMPE r, double front = 0.62) {
        // The top rises tiefe / 2 rows above y and the side sticks out tiefe columns past x + w,
        // so the box takes more room than w x h. quader(32, 126, 44, 18, 14) fills columns 32 to
        // 89 and rows 119 to 143.
        const int dx = tiefe, dy = tiefe / 2;
        for (int i = 0; i < dy; ++i) {
            // The rear row is shifted right by the full depth and each nearer row by less, which
            // gives the slanted left edge. The divisor is kept at 1 or more here and below for
            // boxes with little or no depth.
            const int sx = x + (dx * (dy - i)) / std::max(1, dy);
            for (int xx = sx; xx < sx + w; ++xx) b.setze_pixel(xx, y - dy + i, ton(r, front + 0.3, xx, y - dy + i));
        }
        // Each column of the side starts higher the farther right it lies, at the same slope as
        // the top, so that the two faces meet along one edge. Top, front and side differ by 0.3 in
        // brightness to read as separate planes.
        for (int xx = 0; xx < dx; ++xx) {
            const int oben = y - (xx * dy) / std::max(1, dx);
            for (int yy = oben; yy < oben + h; ++yy) b.setze_pixel(x + w + xx, yy, ton(r, front - 0.3, x + w + xx, yy));
        }
        // The front fades from 0.1 above the given brightness to nearly 0.1 below it at the
        // bottom.
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                b.setze_pixel(xx, yy, ton(r, front + 0.1 - 0.2 * (yy - y) / std::max(1, h), xx, yy));
    }
    // A flat rectangle with a soft vertical light.
    void flaeche(int x, int y, int w, int h, RAMPE r, double hell) {
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                b.setze_pixel(xx, yy, ton(r, hell + 0.1 - 0.2 * (yy - y) / std::max(1, h), xx, yy));
    }
    // A lying tube from x0 to x1 around height cy, its left end cut.
    void rolle(int x0, int x1, double cy, double r, RAMPE rampe, RAMPE schnitt) {
        // Works row by row: the light on a lying tube depends on the height alone, so one
        // brightness serves the whole row and only the dithering varies along it.
        for (int y = int(cy - r); y <= int(cy + r); ++y) {
            const double ny = (y + 0.5 - cy) / r;
            if (std::abs(ny) > 1.0) continue;
            const double h = 0.15 + 0.85 * licht(0, ny, std::sqrt(1 - ny * ny));
            for (int x = x0; x <= x1; ++x) b.setze_pixel(x, y, ton(rampe, h, x, y));
        }
        // The cut end is an ellipse centred on x0 and therefore reaches 0.45 * r to the left of
        // it. It comes after the body, whose left end it must cover.
        scheibe(x0, cy, r * 0.45, r, schnitt, 0.75);
        // Three dark arcs at a quarter, half and three quarters of the radius suggest windings.
        // The root is subtracted from x0 only, so just the left half of each is drawn. With r = 42
        // they are 10.5, 21 and 31.5 high from the centre.
        for (int k = 1; k <= 3; ++k) {
            const double q = r * k / 4.0;
            for (int y = int(cy - q); y <= int(cy + q); ++y) {
                const double ny = (y + 0.5 - cy) / q;
                if (std::abs(ny) > 1) continue;
                const int x = int(x0 - r * 0.45 * k / 4.0 * std::sqrt(1 - ny * ny));
                b.setze_pixel(x, y, static_cast<uint8_t>(schnitt.start + 1));
            }
        }
    }
    // A standing tube from y0 to y1, its top an ellipse.
    void saeule(double cx, int y0, int y1, double rx, RAMPE r) {
        // The counterpart of rolle, column by column: one brightness per column, with y1 included.
        // The foot ends flat.
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            if (std::abs(nx) > 1) continue;
            const double h = 0.12 + 0.88 * licht(nx, 0, std::sqrt(1 - nx * nx));
            for (int y = y0; y <= y1; ++y) b.setze_pixel(x, y, ton(r, h, x, y));
        }
        // The top ellipse is centred on y0, so the tube ends 0.35 * rx above y0. It is drawn after
        // the body to cover its upper edge.
        scheibe(cx, y0, rx, rx * 0.35, r, 0.9);
    }
    // A thick line of round ends, lit like a tube across its direction.
    void stab(double x0, double y0, double x1, double y1, double dicke, RAMPE r) {
        // The lower limit for the length prevents a division by zero when both ends coincide; the
        // result is then a single round dot.
        const double lx = x1 - x0, ly = y1 - y0, l = std::max(1e-6, std::sqrt(lx * lx + ly * ly));
        const double d = dicke / 2.0;
        const int ax = int(std::min(x0, x1) - d) - 1, bx = int(std::max(x0, x1) + d) + 1;
        const int ay = int(std::min(y0, y1) - d) - 1, by = int(std::max(y0, y1) + d) + 1;
        for (int y = ay; y <= by; ++y)
            for (int x = ax; x <= bx; ++x) {
                const double px = x + 0.5 - x0, py = y + 0.5 - y0;
                // How far along the line the pixel's nearest point lies, from 0 at the start to 1
                // at the end. The clamp holds pixels beyond an end to that end, and this gives the
                // round caps.
                const double t = std::clamp((px * lx + py * ly) / (l * l), 0.0, 1.0);
                const double ex = px - t * lx, ey = py - t * ly;
                const double a = std::sqrt(ex * ex + ey * ey);
                if (a > d) continue;
                // The offset from the line in units of the half thickness is the normal, so the
                // caps are lit like half balls without a case of their own.
                const double nx = ex / d, ny = ey / d;
                const double h = 0.15 + 0.85 * licht(nx, ny, std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny)));
                b.setze_pixel(x, y, ton(r, h, x, y));
            }
    }
    // A filled polygon (even-odd), lighter toward its top.
    void vieleck(const std::vector<std::pair<double, double>>& p, RAMPE r, double oben, double unten) {
        // The vertical extent sets the rows to scan and the range of the gradient. An empty point
        // list leaves y0 above y1 and draws nothing.
        double y0 = 1e9, y1 = -1e9;
        for (const auto& [x, y] : p) y0 = std::min(y0, y), y1 = std::max(y1, y);
        for (int y = int(y0); y <= int(y1); ++y) {
            const double sy = y + 0.5;
            // The crossings of this row's centre line with the polygon's edges; the last point is
            // joined to the first, so callers don't repeat it.
            std::vector<double> xs;
            for (size_t i = 0; i < p.size(); ++i) {
                const auto [ax, ay] = p[i];
                const auto [bx, by] = p[(i + 1) % p.size()];
                // One end counts as inclusive and the other as exclusive, so a corner on the scan
                // line is counted once where two edges pass through it. Horizontal edges fail both
                // halves, so the division by by - ay below cannot meet 0.
                if ((ay <= sy && by > sy) || (by <= sy && ay > sy))
                    xs.push_back(ax + (sy - ay) * (bx - ax) / (by - ay));
            }
            std::sort(xs.begin(), xs.end());
            const double t = y1 > y0 ? (sy - y0) / (y1 - y0) : 0.0;
            // Sorted crossings are taken in pairs, entering and leaving. The right end is
            // excluded, so facets that share an edge fit together without overlapping. The
            // brightness runs from oben to unten by height: 0.9 to 0.35 gives 0.625 halfway down.
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = int(std::lround(xs[i])); x < int(std::lround(xs[i + 1])); ++x)
                    b.setze_pixel(x, y, ton(r, oben + (unten - oben) * t, x, y));
        }
    }
    // This and the next two take a palette index instead of a ramp: one flat colour without light
    // or dithering.
    void punkt(int x, int y, uint8_t f) { b.setze_pixel(x, y, f); }
    void linie(int x0, int y0, int x1, int y1, uint8_t f) { b.linie(x0, y0, x1, y1, f); }
    void rechteck(int x, int y, int w, int h, uint8_t f) { b.fuelle_rechteck(x, y, w, h, f); }
    // A spoked wheel: tyre, rim, spokes, hub.
    void rad(double cx, double cy, double r, RAMPE felge = STAHL, int speichen = 12) {
        // The tyre's middle line lies 3 pixels inside r, so its outer edge is r itself; callers
        // can place the ground at cy + r. The rim at r - 7 overlaps the tyre's inner edge and is
        // also where the spokes end, so r must be greater than 7.
        ring(cx, cy, r - 3, r - 3, 6, GUMMI);
        ring(cx, cy, r - 7, r - 7, 2.5, felge);
        for (int i = 0; i < speichen; ++i) {
            const double w = i * 3.14159265 * 2 / speichen;
            // The spokes take the ramp's second lightest shade, so a rim ramp needs at least two.
            linie(int(cx), int(cy), int(cx + (r - 7) * std::cos(w)), int(cy + (r - 7) * std::sin(w)),
                  static_cast<uint8_t>(felge.start + felge.anzahl - 2));
        }
        // The hub comes last to hide the point where the spokes meet.
        kugel(cx, cy, 3, 3, felge);
    }
    // A car's solid wheel seen from the side.
    void autorad(double cx, double cy, double r) {
        // Tyre, rim and hub lie on top of each other in that order. The rubber and the hub go
        // without a highlight to look matt beside the steel.
        kugel(cx, cy, r, r, GUMMI, false);
        kugel(cx, cy, r * 0.55, r * 0.55, STAHL);
        kugel(cx, cy, r * 0.18, r * 0.18, DUNKEL, false);
    }
};

using PUNKTE = std::vector<std::pair<double, double>>;

// Raw materials -------------------------------------------------------------

void holz(MALER& m) {
    // Centres of the logs, three, two and one from the bottom up. They are 42 apart, twice the
    // radius of 21, so neighbours touch; each row is shifted by 21 and raised by 36 so that it
    // rests in the gaps below.
    const int pos[6][2] = {{58, 126}, {100, 126}, {142, 126}, {79, 90}, {121, 90}, {100, 54}};
    for (const auto& p : pos) {
        m.scheibe(p[0], p[1], 21, 21, RINDE, 0.45);
        // The wood is 3 pixels smaller in radius than the bark beneath it, which leaves the bark
        // as a rim.
        m.scheibe(p[0], p[1], 18, 18, HOLZ, 0.85);
        for (double r : {4.0, 9.0, 14.0})
            for (int w = 0; w < 90; ++w) {
                // Steps of 4 degrees, so 90 points close the circle; at the largest radius of 14
                // they lie about one pixel apart.
                const double a = w * 3.14159265 / 45;
                m.punkt(int(p[0] + r * std::cos(a)), int(p[1] + r * std::sin(a)), FARBE_HOLZ + 4);
            }
        m.kugel(p[0], p[1], 1.5, 1.5, RINDE, false);
    }
}

// A heap of 60 balls in eight rows, 11 at the bottom and 4 at the top. n counts through all rows
// and drives both position and colour, so the heap looks random but comes out the same each time.
void plastik(MALER& m) {
    const RAMPE farben[5] = {ROT, BLAU, GELB, GRUEN, SILBER};
    int n = 0;
    for (int reihe = 0; reihe < 8; ++reihe) {
        const int anzahl = 11 - reihe;
        for (int i = 0; i < anzahl; ++i) {
            // Centres the row around 100 at 11 pixels per ball, then shifts each ball by -2 to 2;
            // the next line lifts it by 0 to 2. The first ball lands at 100 - 55 - 2 = 43.
            const double x = 100 - (anzahl - 1) * 5.5 + i * 11 + ((n * 7) % 5 - 2);
            const double y = 138 - reihe * 9 - ((n * 3) % 3);
            // Going on by three colours out of five per ball keeps neighbours in a row different.
            m.kugel(x, y, 6, 5.5, farben[(n * 3 + reihe) % 5]);
            ++n;
        }
    }
}

// A pyramid of six bars in the given metal, shared by aluminium, gold and silver.
void barren(MALER& m, RAMPE r) {
    // From the bottom row up and left to right, because this is the painting order: bars stand 52
    // apart but are 44 + 14 = 58 wide with their side, so each next front covers a strip of its
    // neighbour's side.
    const int pos[6][2] = {{32, 126}, {84, 126}, {136, 126}, {58, 100}, {110, 100}, {84, 74}};
    for (const auto& p : pos) {
        m.quader(p[0], p[1], 44, 18, 14, r);
        m.rechteck(p[0] + 6, p[1] + 7, 32, 1, static_cast<uint8_t>(r.start + 1));
    }
}

void kupferblech(MALER& m) {
    // Painted from the lowest sheet up, 8 pixels apart. Each sheet's top is 17 rows deep, so the
    // next one must cover most of it and leave only its edge in view. The cycle of 0, 3 and 6
    // pixels makes the stack uneven, and the sheets grow slightly lighter upwards.
    for (int i = 0; i < 9; ++i) m.quader(36 + (i % 3) * 3, 136 - i * 8, 110, 5, 34, KUPFER, 0.55 + 0.02 * i);
}

void stahlblech(MALER& m) {
    // The coil has to come before the dark core, which covers the middle of its cut end; the flat
    // box at the lower right is the sheet's loose end.
    m.rolle(62, 156, 98, 42, STAHL, SILBER);
    m.scheibe(62, 98, 6, 14, DUNKEL, 0.15);
    m.quader(150, 132, 30, 6, 6, STAHL);
}

// A cut stone at scale s, used for the loose stones and for the ring. cy is the height of its
// widest line, not its middle.
void brillianten(MALER& m, double cx, double cy, double s) {
    // t is the flat top, g the widest line and u the point below. For s = 1.5 at (100, 84) these
    // are 63, 84 and 129, and the stone reaches from 55 to 145 across.
    const double t = cy - 14 * s, g = cy, u = cy + 30 * s;
    const double w = 30 * s, k = 16 * s;
    // First the whole upper part, then a bright facet on the left and a dark one on the right over
    // it; the lower part follows the same pattern. The side facets must come later or the base
    // shape would cover them.
    m.vieleck({{cx - k, t}, {cx + k, t}, {cx + w, g}, {cx - w, g}}, GLAS, 0.95, 0.7);
    m.vieleck({{cx - k, t}, {cx - k * 0.3, t}, {cx - w * 0.5, g}, {cx - w, g}}, SILBER, 0.95, 0.75);
    m.vieleck({{cx + k * 0.3, t}, {cx + k, t}, {cx + w, g}, {cx + w * 0.5, g}}, GLAS, 0.6, 0.45);
    m.vieleck({{cx - w, g}, {cx + w, g}, {cx, u}}, GLAS, 0.75, 0.3);
    m.vieleck({{cx - w, g}, {cx - w * 0.3, g}, {cx, u}}, SILBER, 0.85, 0.5);
    m.vieleck({{cx + w * 0.35, g}, {cx + w, g}, {cx, u}}, GLAS, 0.4, 0.15);
    m.linie(int(cx - w), int(g), int(cx + w), int(g), FARBE_SCHNEE + 7);
    // The sparkle moves with the stone's scale, but its arms stay 6 pixels long at each size.
    const int sx = int(cx - k * 0.6), sy = int(t + 4 * s);
    m.linie(sx - 6, sy, sx + 6, sy, FARBE_WEISS);
    m.linie(sx, sy - 6, sx, sy + 6, FARBE_WEISS);
}

// Toys ------------------------------------------------------------------------

void holzzug(MALER& m) {
    m.quader(22, 96, 62, 28, 12, ROT);
    m.quader(62, 64, 26, 32, 12, BLAU);
    m.rechteck(67, 70, 14, 12, FARBE_GLAS + 6);
    m.saeule(38, 72, 96, 7, GELB);
    m.kugel(38, 70, 9, 4, DUNKEL, false);
    m.quader(104, 104, 60, 20, 12, HOLZ);
    m.kugel(118, 96, 9, 9, GRUEN);
    m.kugel(138, 96, 9, 9, GELB);
    m.quader(150, 90, 12, 14, 6, BLAU);
    m.stab(86, 118, 104, 118, 4, DUNKEL);
    // The wheels come last, so they overlap the lower edge of the engine and the wagon and hide
    // their straight bottoms.
    for (int x : {36, 74, 116, 152}) {
        m.kugel(x, 128, 11, 11, HOLZ);
        m.kugel(x, 128, 3, 3, DUNKEL, false);
    }
}

void dreirad(MALER& m) {
    // The wheels differ in size, so their centres differ in height: they end at 146 and 144 and
    // appear to stand on one floor. The frame follows, so its bars cross in front of the spokes.
    m.rad(58, 128, 18, STAHL, 8);
    m.rad(142, 110, 34, STAHL, 12);
    m.stab(58, 128, 140, 108, 7, ROT);
    m.stab(94, 117, 90, 82, 6, ROT);
    m.kugel(90, 80, 16, 5, DUNKEL);
    m.stab(142, 110, 136, 58, 6, ROT);
    m.stab(124, 58, 150, 54, 6, GUMMI);
    m.stab(150, 110, 160, 112, 4, DUNKEL);
}

// Painted from back to front: the dress hides the tops of the legs, the arms lie over the dress,
// and the face lies over the hair.
void puppe(MALER& m) {
    m.stab(86, 128, 84, 150, 9, HAUT);
    m.stab(114, 128, 116, 150, 9, HAUT);
    m.kugel(82, 152, 9, 5, ROT);
    m.kugel(118, 152, 9, 5, ROT);
    m.vieleck({{100, 78}, {112, 80}, {142, 136}, {58, 136}, {88, 80}}, ZIEGEL, 0.75, 0.45);
    m.vieleck({{58, 130}, {142, 130}, {144, 138}, {56, 138}}, SILBER, 0.95, 0.8);
    m.stab(88, 88, 66, 118, 8, HAUT);
    m.stab(112, 88, 134, 118, 8, HAUT);
    // The hair is a larger ball behind the face and a little higher, so it remains visible as a
    // rim; the polygon two lines below adds the fringe.
    m.kugel(100, 50, 27, 26, HOLZ, false);
    m.kugel(100, 56, 21, 22, HAUT);
    m.vieleck({{78, 44}, {100, 34}, {122, 44}, {118, 36}, {100, 26}, {82, 36}}, HOLZ, 0.35, 0.25);
    m.kugel(92, 56, 2.5, 3, WASSER, false);
    m.kugel(108, 56, 2.5, 3, WASSER, false);
    m.stab(96, 67, 104, 67, 2.5, ROT);
    m.kugel(86, 63, 3, 2, ZIEGEL, false);
    m.kugel(114, 63, 3, 2, ZIEGEL, false);
}

void spielzeugauto(MALER& m, RAMPE lack, bool metall) {
    // The metal car has a creased body of polygons with a bright trim line, the plastic one a body
    // of rounded solids; the wheels below are shared.
    if (metall) {
        m.vieleck({{24, 122}, {24, 104}, {60, 96}, {78, 74}, {124, 74}, {146, 96}, {178, 102}, {178, 122}}, lack, 0.9,
                  0.35);
        m.vieleck({{84, 80}, {100, 80}, {100, 96}, {68, 96}}, GLAS, 0.9, 0.5);
        m.vieleck({{106, 80}, {120, 80}, {136, 96}, {106, 96}}, GLAS, 0.9, 0.5);
        m.rechteck(24, 112, 154, 3, FARBE_SCHNEE + 7);
    } else {
        m.kugel(100, 104, 76, 26, lack);
        m.kugel(98, 80, 40, 24, GELB);
        m.kugel(84, 80, 12, 13, GLAS);
        m.kugel(112, 80, 12, 13, GLAS);
    }
    m.autorad(58, 126, 17);
    m.autorad(144, 126, 17);
}

void rennbahn(MALER& m) {
    // The loops are 68 apart with a half width of 42, so they cross in the middle and form a
    // figure of eight.
    m.ring(66, 112, 42, 22, 16, DUNKEL);
    m.ring(134, 112, 42, 22, 16, DUNKEL);
    // Even steps only, 20 degrees each: 18 white dots per loop, using the same radii as the rings
    // so that they fall on the middle of the track.
    for (int i = 0; i < 36; i += 2) {
        const double a = i * 3.14159265 / 18;
        m.punkt(int(66 + 42 * std::cos(a)), int(112 + 22 * std::sin(a)), FARBE_WEISS);
        m.punkt(int(134 + 42 * std::cos(a)), int(112 + 22 * std::sin(a)), FARBE_WEISS);
    }
    m.kugel(40, 96, 10, 5, ROT);
    m.kugel(156, 130, 10, 5, BLAU);
    m.quader(84, 62, 32, 20, 8, SILBER);
    m.rechteck(88, 66, 6, 6, FARBE_FIRMA_ROT + 2);
    m.rechteck(98, 66, 6, 6, FARBE_FIRMA_GRUEN + 2);
    m.stab(100, 82, 100, 96, 3, STAHL);
}

void roboter(MALER& m) {
    m.quader(78, 120, 14, 26, 6, STAHL);
    m.quader(106, 120, 14, 26, 6, STAHL);
    m.quader(66, 74, 64, 48, 14, STAHL);
    m.stab(66, 82, 44, 118, 9, STAHL);
    m.stab(130, 82, 150, 54, 9, STAHL);
    m.kugel(44, 120, 7, 7, ROT);
    m.kugel(150, 52, 7, 7, ROT);
    m.rechteck(76, 84, 40, 22, FARBE_ASPHALT + 1);
    // The lamps repeat the first light colour at the fourth place, since i % 3 runs 0, 1, 2, 0.
    for (int i = 0; i < 4; ++i) m.rechteck(80 + 9 * i, 88, 5, 5, static_cast<uint8_t>(FARBE_LICHT + i % 3));
    m.rechteck(80, 98, 32, 3, FARBE_FIRMA_GRUEN + 2);
    m.quader(78, 38, 40, 30, 10, STAHL);
    m.kugel(89, 52, 5, 5, ROT);
    m.kugel(107, 52, 5, 5, ROT);
    m.stab(98, 30, 98, 16, 3, STAHL);
    m.kugel(98, 14, 5, 5, GELB);
}

void flieger(MALER& m) {
    // This wing is painted before the fuselage, which covers its root; the upper wing follows
    // afterwards and lies over the fuselage.
    m.vieleck({{80, 100}, {112, 98}, {132, 146}, {104, 148}}, GELB, 0.8, 0.5);
    m.stab(36, 96, 160, 90, 18, ROT);
    m.vieleck({{90, 90}, {116, 88}, {108, 44}, {90, 46}}, GELB, 1.0, 0.8);
    m.vieleck({{34, 92}, {52, 92}, {42, 66}, {30, 66}}, ROT, 0.9, 0.6);
    m.vieleck({{30, 96}, {60, 96}, {56, 110}, {34, 110}}, GELB, 0.8, 0.6);
    m.kugel(118, 86, 10, 6, GLAS);
    m.kugel(166, 90, 7, 7, SILBER);
    m.vieleck({{168, 56}, {174, 56}, {172, 124}, {166, 124}}, DUNKEL, 0.5, 0.3);
}

void videospiel(MALER& m) {
    m.quader(30, 70, 96, 28, 22, DUNKEL, 0.5);
    m.rechteck(40, 80, 30, 4, FARBE_FIRMA_ROT + 2);
    m.rechteck(90, 82, 24, 8, FARBE_ASPHALT + 1);
    m.quader(60, 48, 40, 12, 6, BETON);
    m.kugel(122, 124, 48, 22, BETON);
    m.kugel(88, 128, 18, 18, BETON);
    m.kugel(156, 128, 18, 18, BETON);
    // Two crossing bars form the direction cross: 16 x 5 and 6 x 15 pixels around the same centre.
    m.rechteck(82, 118, 16, 5, FARBE_ASPHALT + 1);
    m.rechteck(87, 113, 6, 15, FARBE_ASPHALT + 1);
    m.kugel(150, 118, 5, 5, ROT);
    m.kugel(162, 126, 5, 5, BLAU);
    m.kugel(150, 132, 5, 5, GRUEN);
    m.kugel(138, 126, 5, 5, GELB);
    m.stab(122, 102, 110, 98, 2, DUNKEL);
}

// Sports goods ----------------------------------------------------------------

void skier(MALER& m) {
    // The pair is one shape drawn twice, 26 pixels apart; the poles come in a second loop so that
    // they lie in front of both skis.
    for (int i = 0; i < 2; ++i) {
        const double dx = i * 26;
        m.vieleck({{40 + dx, 150}, {52 + dx, 152}, {150 + dx, 34}, {146 + dx, 26}, {138 + dx, 30}}, ROT, 0.9, 0.4);
        m.stab(58 + dx, 136, 132 + dx, 46, 2, SILBER);
        m.quader(86 + int(dx), 96, 16, 10, 6, DUNKEL);
    }
    for (int i = 0; i < 2; ++i) {
        const double dx = i * 18;
        m.stab(60 + dx, 30, 116 + dx, 150, 4, STAHL);
        m.ring(110 + dx, 138, 8, 3, 2.5, DUNKEL);
        m.stab(58 + dx, 26, 62 + dx, 36, 7, GUMMI);
    }
}

// One frame for both bicycles; berg chooses the mountain bike with fewer spokes, thicker tubes and
// a sloping top bar.
void fahrrad(MALER& m, RAMPE rahmen, bool berg) {
    // The mountain bike's wheels are 2 pixels smaller because the broad tyre added below reaches
    // 1.5 pixels beyond r: they end at 153.5, the road bike's at 154.
    const double r = berg ? 32 : 34;
    m.rad(54, 120, r, STAHL, berg ? 10 : 16);
    m.rad(148, 120, r, STAHL, berg ? 10 : 16);
    if (berg) {
        m.ring(54, 120, r - 3, r - 3, 9, GUMMI);
        m.ring(148, 120, r - 3, r - 3, 9, GUMMI);
    }
    const double d = berg ? 8 : 6;
    // The bars share their end points: the rear hub (54, 120), the crank (94, 120), the saddle
    // joint (86, 78), the head and the front hub (148, 120). Moving one joint means changing it in
    // each bar that uses it.
    m.stab(54, 120, 94, 120, d - 2, rahmen);
    m.stab(94, 120, 86, 78, d, rahmen);
    m.stab(54, 120, 86, 78, d - 2, rahmen);
    m.stab(86, 78, 138, berg ? 86 : 78, d, rahmen);
    m.stab(94, 120, 138, berg ? 86 : 78, d + 1, rahmen);
    m.stab(138, berg ? 86 : 78, 148, 120, d - 1, berg ? STAHL : rahmen);
    m.stab(86, 78, 84, 64, 4, STAHL);
    m.kugel(82, 62, 15, 5, DUNKEL);
    m.stab(136, 78, 132, 58, 4, STAHL);
    m.stab(124, 58, 146, 56, 5, GUMMI);
    m.kugel(94, 120, 8, 8, STAHL);
}

void hantel(MALER& m) {
    m.stab(24, 112, 176, 112, 7, STAHL);
    // s mirrors the weights around the middle at 100. The larger plate lies inside, the smaller
    // outside and the bright collar farthest out: 48, 36 and 26 on the left.
    for (int s = -1; s <= 1; s += 2) {
        const double x = 100 + s * 58;
        m.kugel(x - s * 6, 112, 9, 38, DUNKEL);
        m.kugel(x + s * 6, 112, 8, 30, DUNKEL);
        m.kugel(x + s * 16, 112, 5, 12, SILBER);
    }
    m.stab(72, 140, 128, 140, 5, STAHL);
    m.kugel(70, 140, 6, 14, BLAU);
    m.kugel(130, 140, 6, 14, BLAU);
}

void tennis(MALER& m) {
    for (int i = -3; i <= 3; ++i) {
        // Half the length of each string follows the oval: 40 in the middle and about 22 at the
        // outermost. The divisor 3.6 must stay above the largest i, or the root would lose its
        // value.
        const double h = 40 * std::sqrt(1 - (i / 3.6) * (i / 3.6));
        m.linie(100 + i * 8, int(68 - h), 100 + i * 8, int(68 + h), FARBE_SCHNEE + 6);
    }
    for (int i = -4; i <= 4; ++i) {
        const double w = 28 * std::sqrt(1 - (i / 4.5) * (i / 4.5));
        m.linie(int(100 - w), 68 + i * 9, int(100 + w), 68 + i * 9, FARBE_SCHNEE + 6);
    }
    // The frame is drawn over the strings and hides their ends.
    m.ring(100, 68, 30, 44, 7, BLAU);
    m.stab(92, 108, 100, 124, 5, BLAU);
    m.stab(108, 108, 100, 124, 5, BLAU);
    m.stab(100, 124, 100, 160, 11, GUMMI);
    m.kugel(148, 138, 14, 14, GELB);
    for (int w = -8; w <= 8; ++w) m.punkt(148 + w, int(138 + 8 * std::sin(w / 3.0)), FARBE_WEISS);
}

void schlauchboot(MALER& m) {
    m.vieleck({{36, 126}, {164, 126}, {156, 140}, {44, 140}}, DUNKEL, 0.5, 0.3);
    m.stab(40, 112, 150, 112, 28, ORANGE);
    m.stab(150, 112, 168, 98, 28, ORANGE);
    for (int x = 50; x < 150; x += 14) m.kugel(x, 104, 2, 2, DUNKEL, false);
    // The paddle comes after the hull and so lies across it.
    m.stab(60, 70, 120, 140, 5, HOLZ);
    m.vieleck({{112, 128}, {126, 134}, {132, 150}, {116, 146}}, HOLZ, 0.8, 0.5);
}

void snowboard(MALER& m) {
    m.vieleck({{30, 130}, {40, 146}, {168, 74}, {166, 56}, {150, 52}, {28, 116}}, BLAU, 0.9, 0.35);
    m.vieleck({{50, 122}, {60, 132}, {150, 80}, {146, 68}}, GELB, 0.95, 0.7);
    m.quader(68, 104, 18, 10, 8, DUNKEL);
    m.quader(118, 76, 18, 10, 8, DUNKEL);
}

void inlineskate(MALER& m) {
    m.vieleck({{56, 40}, {100, 38}, {104, 70}, {150, 96}, {156, 118}, {50, 118}}, BLAU, 0.9, 0.4);
    m.vieleck({{52, 40}, {104, 36}, {104, 52}, {52, 56}}, DUNKEL, 0.6, 0.3);
    m.stab(60, 70, 96, 66, 3, GELB);
    m.stab(62, 86, 100, 80, 3, GELB);
    m.quader(46, 118, 114, 8, 6, STAHL);
    // Four wheels 28 apart; painted after the rail, they overlap its lower edge.
    for (int i = 0; i < 4; ++i) {
        m.kugel(60 + i * 28, 136, 12, 12, GELB);
        m.kugel(60 + i * 28, 136, 3, 3, STAHL, false);
    }
}

void rodel(MALER& m) {
    // The same runner twice, the second shifted 14 right and 10 up to give the sled its depth.
    for (int i = 0; i < 2; ++i) {
        const double dy = i * 10, dx = i * 14;
        m.stab(30 + dx, 136 - dy, 150 + dx, 136 - dy, 5, HOLZ);
        m.stab(150 + dx, 136 - dy, 166 + dx, 118 - dy, 5, HOLZ);
        m.stab(166 + dx, 118 - dy, 160 + dx, 104 - dy, 5, HOLZ);
        m.stab(30 + dx, 136 - dy, 30 + dx, 138 - dy, 5, STAHL);
        for (int x : {52, 96, 138}) m.stab(x + dx, 134 - dy, x + 2 + dx, 104 - dy, 5, HOLZ);
    }
    // The slats follow the runners and cover the tops of the front posts. They are spaced 22 apart
    // but 32 wide with their side, so each one partly covers the one to its left.
    for (int i = 0; i < 5; ++i) m.quader(44 + i * 22, 100, 18, 6, 14, HOLZ, 0.7);
    m.stab(160, 100, 180, 80, 3, ROT);
    m.stab(180, 80, 176, 60, 3, ROT);
}

// Furniture -------------------------------------------------------------------

void moebel(MALER& m) {
    m.quader(26, 38, 74, 108, 22, HOLZ, 0.55);
    m.rechteck(62, 42, 2, 100, FARBE_HOLZ + 1);
    // Each door gets two panels; x is the door's left edge.
    for (int x : {30, 66}) {
        m.rechteck(x + 4, 48, 24, 40, FARBE_HOLZ + 5);
        m.rechteck(x + 4, 96, 24, 40, FARBE_HOLZ + 5);
    }
    m.kugel(56, 92, 3, 3, GOLD);
    m.kugel(70, 92, 3, 3, GOLD);
    m.stab(132, 100, 132, 148, 5, HOLZ);
    m.stab(170, 100, 170, 142, 5, HOLZ);
    m.stab(126, 104, 126, 154, 5, HOLZ);
    // The seat comes after the chair's legs, whose upper ends it covers, and before the back that
    // rises from it.
    m.quader(124, 96, 44, 8, 12, HOLZ, 0.75);
    m.stab(128, 96, 130, 48, 6, HOLZ);
    m.stab(164, 96, 166, 50, 6, HOLZ);
    for (int y : {56, 70, 84}) m.stab(130, y, 165, y - 1, 4, HOLZ);
}

void bilderrahmen(MALER& m) {
    m.flaeche(36, 30, 128, 108, GOLD, 0.7);
    // Four nested frames whose two edge colours approach each other, from gold 6 and 0 outside to
    // 3 and 3 inside, so the moulding seems to slope inwards.
    for (int i = 0; i < 4; ++i)
        rahmen(m.b, 36 + i, 30 + i, 128 - 2 * i, 108 - 2 * i, static_cast<uint8_t>(FARBE_GOLD + 6 - i),
               static_cast<uint8_t>(FARBE_GOLD + i));
    m.flaeche(50, 44, 100, 80, WASSER, 0.8);
    m.kugel(128, 62, 10, 10, GELB, false);
    m.vieleck({{50, 100}, {80, 76}, {108, 96}, {130, 82}, {150, 98}, {150, 124}, {50, 124}}, LAUB, 0.7, 0.35);
    m.rechteck(50, 114, 100, 10, FARBE_GRAS_SOMMER + 5);
    m.stab(100, 30, 100, 16, 2, STAHL);
    m.stab(84, 30, 100, 16, 1.5, STAHL);
    m.stab(116, 30, 100, 16, 1.5, STAHL);
}

void gartenhaus(MALER& m) {
    m.quader(50, 84, 78, 60, 34, HOLZ, 0.65);
    for (int x = 54; x < 128; x += 8) m.rechteck(x, 84, 1, 60, FARBE_HOLZ + 3);
    m.vieleck({{44, 86}, {89, 46}, {134, 86}}, HOLZ, 0.8, 0.6);
    m.vieleck({{89, 44}, {123, 28}, {170, 66}, {134, 88}}, ZIEGEL, 0.75, 0.45);
    m.stab(44, 86, 89, 44, 5, ZIEGEL);
    m.quader(78, 106, 24, 38, 4, HOLZ, 0.35);
    m.kugel(98, 126, 2, 2, GOLD);
    m.quader(136, 90, 18, 16, 4, GLAS, 0.8);
    m.scheibe(89, 70, 8, 8, GLAS, 0.8);
}

// Jewellery -------------------------------------------------------------------

void goldschmuck(MALER& m) {
    // The chain: 41 small links along half an ellipse from (38, 58) down through (100, 114) and up
    // to (162, 58). The pendant's upper tip at 112 meets its lowest point.
    for (int i = 0; i <= 40; ++i) {
        const double a = 3.14159265 * i / 40;
        m.ring(100 - 62 * std::cos(a), 58 + 56 * std::sin(a), 3.5, 2.5, 2, GOLD);
    }
    m.vieleck({{100, 112}, {116, 128}, {100, 152}, {84, 128}}, GOLD, 1.0, 0.5);
    m.kugel(100, 130, 8, 9, ROT);
}

void silberschmuck(MALER& m) {
    m.ring(88, 112, 46, 18, 11, SILBER);
    // Two earrings around x = 80 and x = 160, each a hoop, a pin and a stone below one another.
    for (int s = -1; s <= 1; s += 2) {
        m.ring(100 + s * 40 + 20, 54, 7, 7, 3, SILBER);
        m.stab(120 + s * 40, 61, 120 + s * 40, 74, 2, SILBER);
        m.kugel(120 + s * 40, 82, 7, 9, GLAS);
    }
}

void brilliantring(MALER& m) {
    m.ring(100, 118, 40, 16, 10, GOLD);
    m.vieleck({{88, 100}, {112, 100}, {108, 88}, {92, 88}}, GOLD, 0.9, 0.6);
    // At scale 0.8 the stone's point lies at 76 + 24 = 100, the lower edge of the setting; drawn
    // last, it sits in front of the setting.
    brillianten(m, 100, 76, 0.8);
}

// Cars ------------------------------------------------------------------------

void pkw(MALER& m, int modell) {
    // Each model brings its own body, windows and trim; 0 and 1 are named, and any other number
    // draws the third. The wheel positions below are common, so each body must span x = 52 and x =
    // 150 at its lower edge.
    if (modell == 0) {
        m.vieleck({{16, 126}, {16, 104}, {56, 98}, {74, 70}, {132, 70}, {152, 98}, {184, 102}, {184, 126}}, ZIEGEL, 0.8,
                  0.4);
        m.vieleck({{80, 76}, {102, 76}, {102, 98}, {64, 98}}, GLAS, 0.9, 0.5);
        m.vieleck({{108, 76}, {128, 76}, {144, 98}, {108, 98}}, GLAS, 0.9, 0.5);
        m.rechteck(14, 120, 18, 5, FARBE_SCHNEE + 6);
        m.rechteck(170, 120, 16, 5, FARBE_SCHNEE + 6);
        m.rechteck(106, 104, 1, 18, FARBE_ZIEGEL + 1);
        m.rechteck(176, 106, 6, 5, FARBE_LICHT + 2);
    } else if (modell == 1) {
        m.vieleck({{14, 124}, {18, 104}, {50, 96}, {76, 72}, {126, 70}, {156, 94}, {186, 104}, {184, 124}}, BLAU, 0.9,
                  0.35);
        m.vieleck({{82, 76}, {104, 75}, {104, 94}, {62, 96}}, GLAS, 0.9, 0.5);
        m.vieleck({{110, 75}, {124, 75}, {146, 94}, {110, 94}}, GLAS, 0.9, 0.5);
        m.rechteck(106, 100, 1, 20, FARBE_FIRMA_BLAU);
        m.rechteck(20, 110, 166, 2, FARBE_SCHNEE + 5);
        m.rechteck(176, 104, 8, 4, FARBE_LICHT + 2);
    } else {
        m.vieleck({{12, 124}, {16, 108}, {60, 96}, {92, 74}, {132, 72}, {166, 92}, {190, 104}, {188, 124}}, STAHL, 0.95,
                  0.35);
        m.vieleck({{96, 78}, {130, 77}, {156, 94}, {70, 96}}, DUNKEL, 0.5, 0.2);
        m.rechteck(112, 78, 2, 17, FARBE_STAHL + 4);
        m.stab(16, 112, 188, 108, 2, ROT);
        m.rechteck(178, 102, 10, 3, FARBE_LICHT + 3);
    }
    // The wheels cover the lower edge of the body, which has no arches cut out. The third model's
    // are 3 pixels larger.
    m.autorad(52, 126, modell == 2 ? 19 : 16);
    m.autorad(150, 126, modell == 2 ? 19 : 16);
}

// Electronics -----------------------------------------------------------------

void bildschirm(MALER& m, int x, int y, int w, int h, RAMPE bild) {
    m.flaeche(x, y, w, h, bild, 0.75);
    // A light speck in every third column, spread over the upper third of the screen. With w = 84
    // and h = 60 that is 28 specks whose row offsets stay below 20. The height must be at least 3,
    // or the remainder would divide by 0.
    for (int i = 0; i < w / 3; ++i) m.punkt(x + 2 + i * 3, y + 3 + (i * 7) % (h / 3), FARBE_WEISS);
}

void fernseher(MALER& m) {
    // The aerials come before the case, which hides their lower ends.
    m.stab(96, 48, 70, 16, 2, STAHL);
    m.stab(104, 48, 132, 18, 2, STAHL);
    m.quader(34, 50, 122, 92, 24, HOLZ, 0.5);
    m.kugel(82, 95, 38, 34, GLAS);
    m.kugel(140, 76, 6, 6, DUNKEL);
    m.kugel(140, 96, 6, 6, DUNKEL);
    for (int y = 112; y < 134; y += 4) m.rechteck(132, y, 16, 2, FARBE_HOLZ + 1);
    m.stab(48, 142, 44, 154, 5, DUNKEL);
    m.stab(144, 142, 148, 154, 5, DUNKEL);
}

void hifi(MALER& m) {
    for (int s = 0; s < 2; ++s) {
        const int x = s == 0 ? 18 : 148;
        m.quader(x, 46, 34, 100, 8, HOLZ, 0.45);
        m.kugel(x + 17, 72, 12, 12, DUNKEL);
        m.kugel(x + 17, 72, 4, 4, STAHL);
        m.kugel(x + 17, 116, 14, 14, DUNKEL);
        m.kugel(x + 17, 116, 5, 5, STAHL);
    }
    const RAMPE anzeigen[3] = {GLAS, LAUB, GELB};
    for (int i = 0; i < 3; ++i) {
        const int y = 70 + i * 26;
        m.quader(62, y, 78, 22, 12, DUNKEL, 0.45);
        // Each display is lit in the second lightest shade of its own ramp.
        m.rechteck(68, y + 6, 30, 8, static_cast<uint8_t>(anzeigen[i].start + anzeigen[i].anzahl - 2));
        m.kugel(116, y + 11, 5, 5, STAHL);
        m.kugel(130, y + 11, 4, 4, STAHL);
    }
}

void satellit(MALER& m) {
    m.stab(70, 100, 60, 146, 6, STAHL);
    m.kugel(72, 68, 46, 50, SILBER);
    m.scheibe(70, 66, 34, 38, SILBER, 0.55);
    m.stab(72, 70, 118, 40, 3, STAHL);
    m.kugel(120, 38, 6, 6, DUNKEL);
    m.quader(104, 118, 72, 22, 14, DUNKEL, 0.45);
    m.rechteck(112, 124, 30, 9, FARBE_ASPHALT);
    for (int i = 0; i < 4; ++i) m.rechteck(114 + 7 * i, 126, 5, 5, FARBE_FIRMA_GRUEN + 2);
    m.kugel(160, 129, 4, 4, ROT);
}

void bauteile(MALER& m) {
    // The pins are drawn first so that the chip's body covers their inner ends.
    for (int i = 0; i < 8; ++i) {
        m.stab(60 + i * 11, 70, 60 + i * 11, 60, 3, SILBER);
        m.stab(60 + i * 11, 118, 60 + i * 11, 128, 3, SILBER);
    }
    m.quader(50, 72, 92, 46, 12, DUNKEL, 0.4);
    m.kugel(60, 82, 3, 3, DUNKEL, false);
    m.rechteck(70, 92, 50, 2, FARBE_ASPHALT + 5);
    m.rechteck(70, 100, 34, 2, FARBE_ASPHALT + 5);
    m.stab(18, 146, 80, 146, 2, STAHL);
    m.kugel(49, 146, 14, 6, SAND);
    for (int x : {42, 48, 54})
        m.rechteck(x, 141, 2, 11, static_cast<uint8_t>(x == 48 ? FARBE_FIRMA_ROT + 2 : FARBE_TEXT));
    m.saeule(150, 118, 146, 10, BLAU);
    m.stab(146, 146, 146, 156, 2, STAHL);
    m.stab(154, 146, 154, 156, 2, STAHL);
}

void computer(MALER& m) {
    m.quader(138, 58, 40, 92, 10, BETON, 0.75);
    m.rechteck(144, 70, 28, 4, FARBE_ASPHALT + 2);
    m.kugel(158, 130, 3, 3, GRUEN, false);
    m.quader(28, 40, 100, 78, 16, BETON, 0.7);
    bildschirm(m, 36, 48, 84, 60, GLAS);
    m.quader(66, 118, 26, 8, 10, BETON, 0.6);
    m.vieleck({{24, 150}, {40, 132}, {132, 132}, {118, 150}}, BETON, 0.9, 0.7);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 12; ++k)
            m.rechteck(40 + k * 7 - r * 5, 136 + r * 5, 5, 3, static_cast<uint8_t>(FARBE_BETON + 3));
}

void handy(MALER& m) {
    m.stab(118, 42, 118, 18, 5, DUNKEL);
    m.quader(74, 38, 48, 116, 10, DUNKEL, 0.45);
    m.flaeche(80, 52, 36, 28, LAUB, 0.9);
    m.rechteck(84, 58, 20, 2, FARBE_LAUB + 3);
    m.rechteck(84, 64, 14, 2, FARBE_LAUB + 3);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) m.quader(81 + k * 12, 90 + r * 13, 9, 8, 2, BETON, 0.8);
}

void multimedia(MALER& m) {
    m.quader(28, 30, 140, 84, 6, DUNKEL, 0.35);
    m.flaeche(33, 35, 130, 74, WASSER, 0.7);
    m.vieleck({{33, 95}, {70, 70}, {100, 88}, {130, 66}, {163, 90}, {163, 109}, {33, 109}}, LAUB, 0.6, 0.3);
    m.kugel(140, 50, 8, 8, GELB, false);
    m.stab(98, 114, 98, 128, 6, STAHL);
    m.quader(54, 130, 88, 14, 10, DUNKEL, 0.45);
    m.rechteck(62, 135, 24, 4, FARBE_GLAS + 6);
    for (int s = 0; s < 2; ++s) {
        const int x = s == 0 ? 8 : 176;
        m.quader(x, 60, 14, 92, 4, DUNKEL, 0.45);
        for (int y = 70; y < 146; y += 18) m.kugel(x + 7, y, 5, 5, STAHL);
    }
}

void bildtelefon(MALER& m) {
    m.quader(40, 106, 120, 36, 22, BETON, 0.7);
    m.quader(58, 34, 80, 66, 14, BETON, 0.75);
    m.flaeche(64, 40, 68, 54, WASSER, 0.8);
    // The caller on the screen: the shoulders overlap the lower part of the face, and the hair
    // goes over the forehead last.
    m.kugel(98, 62, 13, 15, HAUT);
    m.vieleck({{78, 94}, {84, 80}, {112, 80}, {118, 94}}, BLAU, 0.7, 0.5);
    m.kugel(98, 52, 14, 7, HOLZ, false);
    m.stab(46, 98, 50, 86, 12, BETON);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) m.rechteck(100 + k * 12, 112 + r * 9, 8, 5, FARBE_BETON + 2);
    m.kugel(62, 124, 12, 10, BETON);
}

void videobild(MALER& m) {
    m.flaeche(22, 34, 156, 104, DUNKEL, 0.3);
    m.flaeche(28, 40, 144, 92, ORANGE, 0.55);
    // Paints rows 40 to 91 again as an evening sky that darkens from 0.95 to about 0.22; the plain
    // orange beneath remains only below that, where the hills leave it free.
    for (int y = 40; y < 92; ++y)
        for (int x = 28; x < 172; ++x) m.punkt(x, y, ton(ORANGE, 0.95 - (y - 40) / 70.0, x, y));
    // The sun precedes the hills so that they cover its lower part; the bright triangle, the play
    // sign, goes on top of both.
    m.kugel(100, 88, 20, 20, GELB, false);
    m.vieleck({{28, 96}, {60, 80}, {96, 100}, {140, 76}, {172, 94}, {172, 132}, {28, 132}}, WASSER, 0.3, 0.1);
    m.vieleck({{90, 66}, {90, 100}, {118, 83}}, SILBER, 1.0, 0.9);
    m.stab(60, 138, 140, 138, 4, STAHL);
}

void zeichne_produkt(MALER& m, int p) {
    // The product number is also the index into NAMEN and decides the stage in buehne_fuer, so a
    // change of order here must be made in both. Number 43 falls under default.
    switch (p) {
        case 0: holz(m); break;
        case 1: plastik(m); break;
        case 2: barren(m, STAHL); break;
        case 3: kupferblech(m); break;
        case 4: stahlblech(m); break;
        case 5: barren(m, GOLD); break;
        case 6: barren(m, SILBER); break;
        case 7:
            brillianten(m, 100, 84, 1.5);
            brillianten(m, 48, 128, 0.7);
            brillianten(m, 152, 124, 0.8);
            break;
        case 8: holzzug(m); break;
        case 9: dreirad(m); break;
        case 10: puppe(m); break;
        case 11: spielzeugauto(m, ROT, false); break;
        case 12: spielzeugauto(m, BLAU, true); break;
        case 13: rennbahn(m); break;
        case 14: roboter(m); break;
        case 15: flieger(m); break;
        case 16: videospiel(m); break;
        case 17: skier(m); break;
        case 18: fahrrad(m, BLAU, false); break;
        case 19: hantel(m); break;
        case 20: tennis(m); break;
        case 21: schlauchboot(m); break;
        case 22: fahrrad(m, GRUEN, true); break;
        case 23: snowboard(m); break;
        case 24: inlineskate(m); break;
        case 25: rodel(m); break;
        case 26: moebel(m); break;
        case 27: bilderrahmen(m); break;
        case 28: gartenhaus(m); break;
        case 29: goldschmuck(m); break;
        case 30: silberschmuck(m); break;
        case 31: brilliantring(m); break;
        case 32: pkw(m, 0); break;
        case 33: pkw(m, 1); break;
        case 34: pkw(m, 2); break;
        case 35: fernseher(m); break;
        case 36: hifi(m); break;
        case 37: satellit(m); break;
        case 38: bauteile(m); break;
        case 39: computer(m); break;
        case 40: handy(m); break;
        case 41: multimedia(m); break;
        case 42: bildtelefon(m); break;
        default: videobild(m); break;
    }
}

// The products' names in the font's code, as the product table has them.
constexpr const char* NAMEN[44] = {
    "Holz",
    "Plastik",
    "Aluminium",
    "Kupferblech",
    "Stahlblech",
    "Gold",
    "Silber",
    "Brillianten",
    "Holzz\x1fge",
    "Dreir\x1d"
    "der",
    "Puppen",
    "Plastikautos",
    "Metallautos",
    "Autorennbahnen",
    "Roboter",
    "Modellflieger",
    "Videospiele",
    "Skier",
    "Fahrr\x1d"
    "der",
    "Fitnessger\x1d"
    "te",
    "Tennisschl\x1d"
    "ger",
    "Schlauchboote",
    "Mountainbikes",
    "Snowboards",
    "Inlineskater",
    "Rodeln",
    "M\x1e"
    "bel",
    "Bilderrahmen",
    "Gartenh\x1d"
    "user",
    "Goldschmuck",
    "Silberschmuck",
    "Brilliantringe",
    "PKW Modell 80",
    "PKW Modell 90",
    "PKW Modell 2010",
    "Fernseher",
    "Hifi-Anlagen",
    "Sat-Empf\x1d"
    "nger",
    "Elektron.Bauteile",
    "Computer",
    "Mobiltelefone",
    "Multimediacenter",
    "Bildtelefone",
    "Videobilder",
};

// The stage of each family: the wall from top to bottom and the floor.
struct BUEHNE {
    // The ramp of the wall, which fills the rows above BODEN_Y.
    RAMPE wand;
    // Brightness at the top edge and at the floor line, blended row by row in between.
    double oben, unten;
    RAMPE boden;
    // Brightness at the rear of the floor; zeichne_produktbild adds up to almost 0.25 toward the
    // front.
    double boden_hell;
};

// Each limit is the first number of the next family, tested in rising order. So 16 still gets the
// nursery and 17 the grass.
BUEHNE buehne_fuer(int p) {
    if (p < 8) return {FELS, 0.8, 0.55, BETON, 0.45};     // raw materials: a quarry's grey
    if (p < 17) return {SAND, 1.0, 0.65, HOLZ, 0.7};      // toys: a warm nursery
    if (p < 26) return {WASSER, 1.0, 0.72, GRAS, 0.55};   // sports goods: open sky over grass
    if (p < 29) return {SAND, 0.8, 0.5, HOLZ, 0.45};      // furniture: a showroom in oak
    if (p < 32) return {WASSER, 0.3, 0.08, ZIEGEL, 0.2};  // jewellery: night-blue velvet
    if (p < 35) return {BETON, 0.95, 0.7, FELS, 0.5};     // cars: a bright showroom
    return {STAHL, 0.95, 0.6, BETON, 0.5};                // electronics: cool steel
}

// First row of the floor. The wall gradient, the floor and the lowest position of the shadow all
// depend on it.
constexpr int BODEN_Y = 140;

// Shrinks a picture by a whole factor: each block becomes the colour most
// of its inked pixels have, and stays empty when most of it is empty.
RWM_BILD verkleinere(const RWM_BILD& q, int f) {
    // Rounded up, so that a remainder of pixels at the right or bottom gets a block of its own;
    // such a block also asks for pixels beyond the edge of q. f must be at least 1.
    RWM_BILD z((q.breite() + f - 1) / f, (q.hoehe() + f - 1) / f, 0);
    for (int y = 0; y < z.hoehe(); ++y)
        for (int x = 0; x < z.breite(); ++x) {
            // Counting is needed because pixels are palette indices: the average of two indices
            // would be an unrelated colour.
            int zaehler[256] = {};
            int leer = 0;
            for (int dy = 0; dy < f; ++dy)
                for (int dx = 0; dx < f; ++dx) {
                    const uint8_t c = q.pixel(x * f + dx, y * f + dy);
                    if (c == 0) ++leer;
                    else ++zaehler[c];
                }
            // Strictly more than half must be empty. With f = 2, two empty pixels of four still
            // give an inked one; with f = 3, five of nine leave the block empty.
            if (leer * 2 > f * f) continue;
            int beste = 1;
            // On a tie the lower index wins, since only a larger count replaces the current best.
            // At least one pixel of the block is inked here, so beste names a colour that occurs.
            for (int c = 1; c < 256; ++c)
                if (zaehler[c] > zaehler[beste]) beste = c;
            z.setze_pixel(x, y, static_cast<uint8_t>(beste));
        }
    return z;
}

}  // namespace

// Builds the picture in layers, each covering the last: stage, shadow, outline, object, name
// plate, border. The object is drawn on a layer of its own because the shadow and the outline are
// derived from its silhouette. Numbers outside 0..43 are pulled to the nearest product.
RWM_BILD zeichne_produktbild(int p) {
    p = std::clamp(p, 0, 43);
    RWM_BILD b(GROESSE, GROESSE, FARBE_PANEL + 9);
    const BUEHNE s = buehne_fuer(p);
    for (int y = 0; y < GROESSE; ++y)
        for (int x = 0; x < GROESSE; ++x) {
            if (y < BODEN_Y) {
                b.setze_pixel(x, y, ton(s.wand, s.oben + (s.unten - s.oben) * y / BODEN_Y, x, y));
            } else {
                // The floor lightens toward the front, with faint boards or tiles.
                double h = s.boden_hell + 0.25 * (y - BODEN_Y) / (GROESSE - BODEN_Y);
                // Every twelfth row is darker, beginning with the first floor row, which the solid
                // line after the loop then covers.
                if ((y - BODEN_Y) % 12 == 0) h -= 0.12;
                b.setze_pixel(x, y, ton(s.boden, h, x, y));
            }
        }
    b.fuelle_rechteck(0, BODEN_Y, GROESSE, 1, static_cast<uint8_t>(s.boden.start + 1));

    MALER m;
    zeichne_produkt(m, p);
    const RWM_BILD& e = m.b;
    // The silhouette's left, right and lower limits; the upper one isn't needed for the shadow. An
    // x1 still at -1 means that nothing was drawn.
    int x0 = GROESSE, x1 = -1, y1 = -1;
    for (int y = 0; y < GROESSE; ++y)
        for (int x = 0; x < GROESSE; ++x)
            if (e.pixel(x, y) != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // A soft shadow on the floor under the object, half-toned.
    if (x1 >= 0) {
        // The shadow is moved 6 to the right, away from the light, and is 8 wider on each side.
        // Its centre is at row 148 or lower, so an object that hangs higher still throws it on the
        // floor. An object spanning 40 to 160 with its bottom at 150 gives cx = 106, rx = 68 and
        // cy = 152.
        const double cx = (x0 + x1) / 2.0 + 6, rx = (x1 - x0) / 2.0 + 8, cy = std::max(y1, BODEN_Y + 6) + 2, ry = 9;
        for (int y = int(cy - ry); y <= int(cy + ry); ++y)
            for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
                const double q = ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry);
                // Solid in the core, a chequered pattern toward the rim: with a fixed palette,
                // this stands in for a half-transparent edge.
                if (q <= 1.0 && (q < 0.45 || ((x + y) & 1) == 0)) b.setze_pixel(x, y, FARBE_SCHATTEN);
            }
    }
    // A dark outline keeps the object apart from any stage.
    for (int y = 0; y < GROESSE; ++y)
        for (int x = 0; x < GROESSE; ++x) {
            // Only empty pixels can become outline, and the test reads the object's layer, not b,
            // so the line stays one pixel wide. Openings such as those between spokes are outlined
            // as well. At the border this asks for coordinates one step outside the layer.
            if (e.pixel(x, y) != 0) continue;
            if (e.pixel(x - 1, y) != 0 || e.pixel(x + 1, y) != 0 || e.pixel(x, y - 1) != 0 || e.pixel(x, y + 1) != 0)
                b.setze_pixel(x, y, FARBE_SCHATTEN);
        }
    // Pixels of index 0 are the key and let the stage, shadow and outline show through.
    b.kopiere_mit_schluessel(e, 0, 0);

    // The name plate and the frame.
    const std::string name = NAMEN[p];
    // The plate is 20 pixels wider than the name but at most 184, which leaves 8 pixels on either
    // side of the picture.
    const int w = std::min(GROESSE - 16, textbreite_schrift_1(name) + 20);
    const int px = (GROESSE - w) / 2;
    b.fuelle_rechteck(px, 168, w, 22, FARBE_CREME);
    rahmen(b, px, 168, w, 22, FARBE_GOLD + 6, FARBE_GOLD + 1);
    rahmen(b, px + 1, 169, w - 2, 20, FARBE_GOLD + 4, FARBE_GOLD + 2);
    schreibe_schrift_1(b, name, (GROESSE - textbreite_schrift_1(name)) / 2, 171, FARBE_TEXT);
    rahmen(b, 0, 0, GROESSE, GROESSE, FARBE_PANEL_KANTE_HELL, FARBE_PANEL_KANTE_DUNKEL);
    rahmen(b, 1, 1, GROESSE - 2, GROESSE - 2, FARBE_PANEL_AKZENT, FARBE_PANEL_AKZENT);
    return b;
}

// Draws the fixed background for one factory type; the well for the product's picture stays empty
// here, since those pictures are written as files of their own. The clamp protects the name lookup
// below, which maps 14 to 19 onto 0 to 5; type 17 gives "Sportindustrie".
RWM_BILD zeichne_produktion_hintergrund(int typ) {
    typ = std::clamp(typ, 14, 19);
    RWM_BILD b = flaeche();
    const RWM_BILD s = zeichne_schrift_1();
    const char* const NAMEN_FABRIK[6] = {"Autoindustrie",  "Holzindustrie",    "Elektronikindustrie",
                                         "Sportindustrie", "Spielwarenfabrik", "Schmuckindustrie"};
    const std::string titel = std::string("Produktion: ") + NAMEN_FABRIK[typ - 14];
    platte(b, 14, 14, 612, 44);
    // 320 is the middle of the title plate, 14 + 612 / 2, so half the text's width is subtracted
    // to centre it.
    ueberschrift(b, s, titel, 320 - textbreite_schrift_1(titel) / 2, 28);
    // The product row, where the game writes the product's name in black.
    ueberschrift(b, s, "Produkt:", 20, 72);
    mulde(b, 16, 94, 244, 18);
    // A small arrow at the row's end: a click there chooses the product.
    for (int i = 0; i < 5; ++i) b.fuelle_rechteck(244 + i, 100 + i, 9 - 2 * i, 1, FARBE_TEXT_ZWEIT);
    // The cost and input rows.
    ueberschrift(b, s, "Kosten und Bedarf", 20, 138);
    mulde(b, 8, 162, 248, 119);
    // The product's picture.
    platte(b, 266, 74, 220, 220);
    // Each well lies 10 pixels inside its plate; this one has exactly the size of a picture from
    // zeichne_produktbild.
    mulde(b, 276, 84, 200, 200);
    // The factory itself, as the map shows it.
    platte(b, 494, 74, 132, 132);
    mulde(b, 504, 84, 112, 112);
    // One colour per row: x is passed as 0, so the dithering varies from row to row only. The sky
    // darkens downwards, and the grass then covers the last 26 rows.
    for (int y = 84; y < 196; ++y) b.fuelle_rechteck(504, y, 112, 1, ton(WASSER, 0.95 - (y - 84) / 300.0, 0, y));
    b.fuelle_rechteck(504, 170, 112, 26, static_cast<uint8_t>(FARBE_GRAS_SOMMER + 6));
    const ISO_BILD fabrik = zeichne_szene(gebaeude_modell(typ), 0);
    // Division by 104 rounded up, so the longer side fits into 104 pixels after shrinking: 300
    // gives 403 / 104 = 3 and a side of 100. The max keeps the factor at 1 or more, as verkleinere
    // requires.
    const int faktor = std::max(1, (std::max(fabrik.bild.breite(), fabrik.bild.hoehe()) + 103) / 104);
    const RWM_BILD klein = verkleinere(fabrik.bild, faktor);
    // An empty layer the size of the well; copied with its key, it leaves the sky and the grass
    // visible around the factory.
    RWM_BILD feld(112, 112, 0);
    setze_vergroessert(feld, klein, 2, 2, 108, 104);
    b.kopiere_mit_schluessel(feld, 504, 84);
    // The stock list with its scroll buttons, and OK and cancel.
    ueberschrift(b, s, "Lagerbestand", 20, 308);
    mulde(b, 8, 332, 336, 102);
    platte(b, 352, 351, 52, 65);
    platte(b, 508, 364, 124, 108);
    return b;
}

// Adds 56 entries to the list: a background and a button sheet for each of the six factory types,
// and 44 product pictures. Nothing is drawn here; each entry carries a function that draws and
// writes its file when called.
void fuege_produktionsgrafik_hinzu(DATEI_LISTE& dateien) {
    for (int typ = 14; typ <= 19; ++typ) {
        // The file numbers run from 7 to 12 for the types 14 to 19.
        const std::string n = std::to_string(typ - 7);
        // typ is captured by value, so each entry keeps its own number after the loop has moved
        // on.
        dateien.push_back({"korvat/scr_" + n + ".rwm", [typ](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_produktion_hintergrund(typ), z);
                           }});
        // The sales screens' sheet holds the same arrows, OK and cancel at
        // the places this screen asks for.
        dateien.push_back({"korvat/scb_" + n + ".rwm",
                           [](const std::filesystem::path& z) { schreibe_rwm(zeichne_verkauf_knoepfe(), z); }});
    }
    // File numbers start at 1 and product numbers at 0, so product 0 is written as fps_1 and
    // product 43 as fps_44.
    for (int p = 0; p < 44; ++p)
        dateien.push_back({"korvat/fps_" + std::to_string(p + 1) + ".rwm",
                           [p](const std::filesystem::path& z) { schreibe_rwm(zeichne_produktbild(p), z); }});
}
