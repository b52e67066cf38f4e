// Ray casting of convex solids into palette pictures: per pixel the nearest solid
// along the view direction, shaded by a fixed light from the upper left.
#include "iso_szene.h"

#include "palette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The factor applies to x and y alone, as heights are already given in pixels. With screen x = u -
// v and y = (u + v) / 2 - z, one flat cell becomes a diamond 64 pixels wide and 32 high.
constexpr float ZELLE = 32.0f;  // pixels per cell along a map axis
constexpr float PI = 3.14159265358979f;

// The light, in view space (U down-right, V down-left, Z up): the top brightest,
// the faces turned to the lower left lit, those turned to the lower right in shade.
constexpr float LICHT[3] = {0.25f, 0.5f, 0.83f};

// std::fmod keeps the sign of a, so a negative remainder is moved up by m: rest(-1, 3) gives 2.
// Without this the wall patterns would break where a coordinate passes zero.
float rest(float a, float m) {
    const float r = std::fmod(a, m);
    return r < 0 ? r + m : r;
}

// Unsigned arithmetic wraps by definition, so negative coordinates are fine and the same point
// gives the same value on every run.
uint32_t streuung(int a, int b, int c) {
    uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u +
                 static_cast<uint32_t>(c) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The map from view space back to the scene: world (x, y) = M (u, v) + t, all in pixels.
struct ABBILDUNG {
    float m[2][2];
    float t[2];
};

// Each case shifts the footprint so that it starts at u = v = 0, the top corner on the screen. For
// rotation 1, x = v and y = D - u, so u runs over the depth and v over the width; zeichne_szene
// relies on that swap for odd rotations. The mask lets rotation 4 count as 0.
ABBILDUNG fuer_rotation(int rotation, int w, int d) {
    const float W = ZELLE * w, D = ZELLE * d;
    switch (rotation & 3) {
        case 1: return {{{0, 1}, {-1, 0}}, {0, D}};
        case 2: return {{{-1, 0}, {0, -1}}, {W, D}};
        case 3: return {{{0, -1}, {1, 0}}, {W, 0}};
        default: return {{{1, 0}, {0, 1}}, {0, 0}};
    }
}

// Turns about the scene's origin in steps of 45 degrees, without a shift, as zeichne_fahrzeug
// centres the result itself. The world's +x axis points to the lower right for 0, straight down
// the screen for 1 and to the lower left for 2.
ABBILDUNG fuer_richtung(int richtung) {
    const float phi = richtung * PI / 4.0f;
    const float c = std::cos(phi), s = std::sin(phi);
    // view = R(phi) world, so world = R(-phi) view.
    return {{{c, s}, {-s, c}}, {0, 0}};
}

// One half-space n . q <= c of a solid. The viewing ray runs along (1, 1, 1), because adding the
// same amount to u, v and z changes neither u - v nor (u + v) / 2 - z. The sign of nd therefore
// tells whether the ray leaves (positive) or enters (negative) through this plane on its way to
// the viewer.
struct SICHT_EBENE {
    float n[3];
    float c;
    float nd;      // n . (1, 1, 1)
    float hell;    // shading 0..1
    float tu, tv;  // horizontal tangent, or 0 for a level face
    bool senkrecht;
    uint8_t material;
};

// View-space planes of a solid and the view-space bounding corners.
int wandle(const KOERPER& k, const ABBILDUNG& a, SICHT_EBENE* aus, float ecken[8][3]) {
    for (int i = 0; i < k.anzahl; ++i) {
        const EBENE& e = k.ebenen[i];
        SICHT_EBENE& s = aus[i];
        // n . (M q + t) <= c  ->  (M^T n) . q <= c - n . t
        s.n[0] = e.n[0] * a.m[0][0] + e.n[1] * a.m[1][0];
        s.n[1] = e.n[0] * a.m[0][1] + e.n[1] * a.m[1][1];
        s.n[2] = e.n[2];
        s.c = e.c - e.n[0] * a.t[0] - e.n[1] * a.t[1];
        s.nd = s.n[0] + s.n[1] + s.n[2];
        // The unit normal serves the shading alone; n and c keep their common scale, which cancels
        // when the ray test divides by nd. A plane's normal must not be zero, or this divides by
        // zero.
        const float laenge = std::sqrt(s.n[0] * s.n[0] + s.n[1] * s.n[1] + s.n[2] * s.n[2]);
        const float nx = s.n[0] / laenge, ny = s.n[1] / laenge, nz = s.n[2] / laenge;
        const float licht = std::max(0.0f, nx * LICHT[0] + ny * LICHT[1] + nz * LICHT[2]);
        // The floor of 0.18 keeps faces turned from the light off black. A level top gets 0.18 +
        // 0.82 * 0.83 = 0.86, a wall to the lower left 0.59 and one to the lower right about 0.39.
        s.hell = 0.18f + 0.82f * licht;
        const float waagrecht = std::sqrt(nx * nx + ny * ny);
        // Walls leaning up to about 20 degrees still count as upright, so slightly tapered bodies
        // can carry windows.
        s.senkrecht = std::fabs(nz) < 0.35f;
        // The tangent is the horizontal normal turned by a quarter, so u * tu + v * tv measures
        // pixels along the wall. A nearly level face has no usable horizontal direction, and its
        // patterns run along u instead.
        if (waagrecht > 0.05f) {
            s.tu = -ny / waagrecht;
            s.tv = nx / waagrecht;
        } else {
            s.tu = 1.0f;
            s.tv = 0.0f;
        }
        s.material = e.material;
    }
    // World corners to view: q = M^T (p - t) for the orthonormal M.
    int n = 0;
    // The eight corners belong to the bounding box, not to the solid itself, so an extent taken
    // from them can be larger than what is drawn.
    for (int ix = 0; ix < 2; ++ix)
        for (int iy = 0; iy < 2; ++iy)
            for (int iz = 0; iz < 2; ++iz) {
                const float px = (ix ? k.max[0] : k.min[0]) - a.t[0];
                const float py = (iy ? k.max[1] : k.min[1]) - a.t[1];
                ecken[n][0] = a.m[0][0] * px + a.m[1][0] * py;
                ecken[n][1] = a.m[0][1] * px + a.m[1][1] * py;
                ecken[n][2] = iz ? k.max[2] : k.min[2];
                ++n;
            }
    return k.anzahl;
}

// A single bright colour has no ramp to shade in: faces turned from the light
// take a shaded tone of it, those turned well away a darker one.
uint8_t schattiert(uint8_t farbe, float hell) {
    // With the fixed light, level tops (0.86) keep the plain colour, walls to the lower left
    // (0.59) take the first tone and walls to the lower right (0.39) the deep one. A colour
    // without a case stays unshaded.
    if (hell >= 0.7f) return farbe;
    const bool tief = hell < 0.45f;
    switch (farbe) {
        case FARBE_WEISS: return static_cast<uint8_t>(FARBE_SCHNEE + (tief ? 3 : 5));
        case FARBE_CREME: return tief ? static_cast<uint8_t>(FARBE_SAND + 5) : FARBE_PUTZ;
        case FARBE_ROT: return tief ? FARBE_DUNKELROT : static_cast<uint8_t>(FARBE_ZIEGEL + 4);
        // Never a company ramp: those stand for a company wherever they appear.
        case FARBE_GELB: return static_cast<uint8_t>(FARBE_GOLD + (tief ? 3 : 5));
        case FARBE_BLAU: return tief ? static_cast<uint8_t>(FARBE_GLAS + 1) : FARBE_DUNKELBLAU;
        case FARBE_GRUEN: return tief ? static_cast<uint8_t>(FARBE_LAUB + 5) : FARBE_DUNKELGRUEN;
        default: return farbe;
    }
}

uint8_t faerbe(const MATERIAL& m, const SICHT_EBENE& e, float u, float v, float z) {
    const int letzte = m.anzahl - 1;
    // On a ramp of eight entries the three main faces land on steps 6 (top), 4 (lower left) and 3
    // (lower right). Patterns may push the step below zero; the clamp at the end catches that.
    int stufe = static_cast<int>(std::lround(e.hell * letzte));
    const float t = u * e.tu + v * e.tv;
    switch (m.muster) {
        case MUSTER::glatt: break;
        case MUSTER::fenster:
        case MUSTER::fensterband:
            // The lowest two pixels stay wall. Above them m.mass is the storey height: for 10,
            // glass fills 3.5 to 8 of each storey. The fenster pattern also cuts the band into
            // panes, 3.5 pixels wide in every 8, while fensterband lets it run through.
            if (e.senkrecht && z > 2.0f) {
                const float fz = rest(z, m.mass);
                const bool band = fz >= m.mass * 0.35f && fz < m.mass * 0.8f;
                const bool spalte = m.muster == MUSTER::fensterband || (rest(t, 8.0f) >= 2.5f && rest(t, 8.0f) < 6.0f);
                if (band && spalte) {
                    // A second colour of 0 means the default glass ramp. The brightness picks the
                    // entry: 0.59 * 5 rounds to 3.
                    const uint8_t glas = m.zweit ? m.zweit : FARBE_GLAS;
                    return static_cast<uint8_t>(glas + std::clamp(static_cast<int>(std::lround(e.hell * 5.0f)), 0, 7));
                }
            }
            break;
        case MUSTER::wellblech:
            if (rest(t, 3.0f) < 1.0f) --stufe;
            break;
        case MUSTER::streifen:
            // The period is twice m.mass: for 4, pixels 0 to 4 along the wall take the second
            // colour and 4 to 8 the base one.
            if (rest(t, 2.0f * m.mass) < m.mass) return schattiert(m.zweit, e.hell);
            break;
        case MUSTER::ziegel:
            // Measured in z, not along the wall, so the dark joints form level courses.
            if (rest(z, 3.0f) < 1.0f) --stufe;
            break;
        case MUSTER::bretter:
            if (rest(t, 4.0f) < 1.0f) --stufe;
            break;
        case MUSTER::punkte:
            // About one unit cube in m.mass is speckled, in the second colour without shading. The
            // cubes are counted in view space, so the speckles do not turn with the scene. m.mass
            // must not be 0 here, as it is the divisor.
            if (streuung(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)),
                         static_cast<int>(std::floor(z))) %
                    m.mass ==
                0)
                return m.zweit;
            break;
    }
    // A material with one entry has no steps, so the darker lines of wellblech, ziegel and bretter
    // do not show on it; its brightness goes through schattiert instead.
    if (letzte == 0) return schattiert(m.start, e.hell);
    return static_cast<uint8_t>(m.start + std::clamp(stufe, 0, letzte));
}

// Draws every solid: screen x = ox + m (u - v), y = oy + m ((u + v) / 2 - z) for
// the scale m, clipped to the rectangle [x0, x1) x [y0, y1) of the picture.
void werfe_strahlen(const ISO_SZENE& szene, const ABBILDUNG& a, RWM_BILD& bild, std::vector<uint8_t>* zone, float ox,
                    float oy, int x0, int y0, int x1, int y1, float m = 1.0f) {
    const int bw = bild.breite();
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, bw);
    y1 = std::min(y1, bild.hoehe());
    // An empty clip rectangle must end here, before its size is used for the depth buffer.
    if (x1 <= x0 || y1 <= y0) return;
    // Depth only over the clip rectangle: a vehicle view is small on a large sheet.
    const int tw = x1 - x0;
    std::vector<float> tiefe(static_cast<size_t>(tw) * (y1 - y0), -std::numeric_limits<float>::infinity());
    // Room for the largest cylinder, 24 sides plus floor and top. wandle writes k.anzahl entries
    // without a check, so a solid with more planes needs a larger array here and in both drawing
    // functions.
    SICHT_EBENE ebenen[26];
    float ecken[8][3];
    const auto& materialien = szene.materialien();
    for (const KOERPER& k : szene.koerper()) {
        const int n = wandle(k, a, ebenen, ecken);
        float sx0 = 1e9f, sx1 = -1e9f, sy0 = 1e9f, sy1 = -1e9f;
        for (const auto& e : ecken) {
            const float sx = ox + m * (e[0] - e[1]), sy = oy + m * ((e[0] + e[1]) * 0.5f - e[2]);
            sx0 = std::min(sx0, sx);
            sx1 = std::max(sx1, sx);
            sy0 = std::min(sy0, sy);
            sy1 = std::max(sy1, sy);
        }
        // The projected box limits the scan, with one pixel to spare for rounding, and stays
        // inside the clip rectangle so that the depth index below is valid.
        const int px0 = std::max(x0, static_cast<int>(std::floor(sx0)) - 1);
        const int px1 = std::min(x1, static_cast<int>(std::ceil(sx1)) + 1);
        const int py0 = std::max(y0, static_cast<int>(std::floor(sy0)) - 1);
        const int py1 = std::min(y1, static_cast<int>(std::ceil(sy1)) + 1);
        for (int py = py0; py < py1; ++py) {
            const float b = (py + 0.5f - oy) / m;
            for (int px = px0; px < px1; ++px) {
                const float av = (px + 0.5f - ox) / m;
                // Inverts the projection at height 0: for av = 10 and b = 20 the ray meets the
                // ground at u = 25, v = 15. From there it runs as (u0 + s, v0 + s, s), so s is
                // both the height and the nearness to the viewer.
                const float u0 = (av + 2.0f * b) * 0.5f, v0 = (2.0f * b - av) * 0.5f;
                float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
                int flaeche = -1;
                bool getroffen = true;
                for (int i = 0; i < n; ++i) {
                    const SICHT_EBENE& e = ebenen[i];
                    const float rechts = e.c - (e.n[0] * u0 + e.n[1] * v0);
                    // The ray leaves the solid at the smallest s of the planes facing the viewer,
                    // and that plane is the visible face. Planes facing away raise the lower bound
                    // lo, and a plane parallel to the ray can only rule the pixel out. Once hi <
                    // lo nothing of the ray lies inside.
                    if (e.nd > 1e-6f) {
                        const float s = rechts / e.nd;
                        if (s < hi) {
                            hi = s;
                            flaeche = i;
                        }
                    } else if (e.nd < -1e-6f) {
                        lo = std::max(lo, rechts / e.nd);
                    } else if (rechts < 0.0f) {
                        getroffen = false;
                        break;
                    }
                    if (hi < lo) {
                        getroffen = false;
                        break;
                    }
                }
                if (!getroffen || flaeche < 0) continue;
                const size_t idx = static_cast<size_t>(py) * bw + px;
                float& t = tiefe[static_cast<size_t>(py - y0) * tw + (px - x0)];
                // Larger s is nearer. On a tie the solid added first keeps the pixel, so for
                // coinciding faces the order in the scene decides.
                if (hi <= t) continue;
                t = hi;
                const SICHT_EBENE& e = ebenen[flaeche];
                bild.setze_pixel(px, py, faerbe(materialien[e.material], e, u0 + hi, v0 + hi, hi));
                if (zone) (*zone)[idx] = k.zone;
            }
        }
    }
}

}  // namespace

// Returns the index that planes store. Equal materials are not merged, and the index is a byte, so
// a scene can tell 256 of them apart.
uint8_t ISO_SZENE::material(const MATERIAL& m) {
    materialien_.push_back(m);
    return static_cast<uint8_t>(materialien_.size() - 1);
}

// ebene and schliesse_koerper work on the last solid in the list, so this has to come before them
// for every shape.
void ISO_SZENE::neuer_koerper(uint8_t zone) {
    koerper_.emplace_back();
    koerper_.back().zone = zone;
}

void ISO_SZENE::ebene(float nx, float ny, float nz, float px, float py, float pz, uint8_t material) {
    KOERPER& k = koerper_.back();
    // A plane beyond the capacity is dropped silently, which leaves the solid uncut on that side.
    if (k.anzahl >= static_cast<int>(k.ebenen.size())) return;
    // Swapping x and y in both normal and point mirrors the solid on the diagonal and keeps its
    // normals pointing outwards. schliesse_koerper must swap in the same way, or box and planes
    // would no longer match.
    if (getauscht_) {
        std::swap(nx, ny);
        std::swap(px, py);
    }
    // Scene units: the normal in pixel space, where x and y are stretched by the cell size.
    const float c = nx * px * ZELLE + ny * py * ZELLE + nz * pz;
    k.ebenen[k.anzahl++] = EBENE{{nx, ny, nz}, c, material};
}

void ISO_SZENE::schliesse_koerper(float x0, float y0, float z0, float x1, float y1, float z1) {
    // The box does not cut the solid, but werfe_strahlen scans just its projection, so a box that
    // is too small clips the drawing. x and y come in cells and z in pixels.
    KOERPER& k = koerper_.back();
    if (getauscht_) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    k.min[0] = x0 * ZELLE;
    k.min[1] = y0 * ZELLE;
    k.min[2] = z0;
    k.max[0] = x1 * ZELLE;
    k.max[1] = y1 * ZELLE;
    k.max[2] = z1;
}

void ISO_SZENE::quader(float x0, float y0, float z0, float x1, float y1, float z1, uint8_t wand, uint8_t dach,
                       uint8_t zone) {
    // Each plane needs just one point on it, so the coordinates along the face are arbitrary. The
    // underside takes the wall material.
    neuer_koerper(zone);
    ebene(-1, 0, 0, x0, y0, z0, wand);
    ebene(1, 0, 0, x1, y0, z0, wand);
    ebene(0, -1, 0, x0, y0, z0, wand);
    ebene(0, 1, 0, x0, y1, z0, wand);
    ebene(0, 0, -1, x0, y0, z0, wand);
    ebene(0, 0, 1, x0, y0, z1, dach);
    schliesse_koerper(x0, y0, z0, x1, y1, z1);
}

void ISO_SZENE::satteldach(float x0, float y0, float x1, float y1, float z0, float hoehe, bool laengs_x, uint8_t dach,
                           uint8_t giebel) {
    neuer_koerper();
    ebene(0, 0, -1, x0, y0, z0, giebel);
    if (laengs_x) {
        // Half the span in pixels, because the normal (0, -hoehe, halb) must stand square on a
        // slope that rises hoehe over halb. For a roof two cells wide and 16 high it is (0, -16,
        // 32). The two slopes close the solid at the ridge, so it needs no top plane.
        const float halb = (y1 - y0) * 0.5f * ZELLE;
        ebene(-1, 0, 0, x0, y0, z0, giebel);
        ebene(1, 0, 0, x1, y0, z0, giebel);
        // Slopes through the eaves at y0 and y1 and the ridge in the middle.
        ebene(0, -hoehe, halb, x0, y0, z0, dach);
        ebene(0, hoehe, halb, x0, y1, z0, dach);
    } else {
        const float halb = (x1 - x0) * 0.5f * ZELLE;
        ebene(0, -1, 0, x0, y0, z0, giebel);
        ebene(0, 1, 0, x0, y1, z0, giebel);
        ebene(-hoehe, 0, halb, x0, y0, z0, dach);
        ebene(hoehe, 0, halb, x1, y0, z0, dach);
    }
    schliesse_koerper(x0, y0, z0, x1, y1, z0 + hoehe);
}

void ISO_SZENE::walmdach(float x0, float y0, float x1, float y1, float z0, float hoehe, uint8_t dach) {
    neuer_koerper();
    const float hx = (x1 - x0) * 0.5f * ZELLE, hy = (y1 - y0) * 0.5f * ZELLE;
    // The shorter half decides where the slopes meet. On 4 by 2 cells with a height of 16, hx is
    // 64 and hy 32, so s is 0.5: the long sides meet at 16 and the ends reach that height 32
    // pixels in, leaving a ridge of 64. A square footprint gives a pyramid.
    const float h = std::min(hx, hy);  // same pitch on all four sides
    const float s = hoehe / h;
    ebene(0, 0, -1, x0, y0, z0, dach);
    ebene(-s, 0, 1, x0, y0, z0, dach);
    ebene(s, 0, 1, x1, y0, z0, dach);
    ebene(0, -s, 1, x0, y0, z0, dach);
    ebene(0, s, 1, x0, y1, z0, dach);
    schliesse_koerper(x0, y0, z0, x1, y1, z0 + hoehe);
}

void ISO_SZENE::shed(float x0, float y0, float x1, float y1, float z0, float hoehe, bool steigt_in_x, uint8_t dach,
                     uint8_t glas) {
    neuer_koerper();
    ebene(0, 0, -1, x0, y0, z0, dach);
    if (steigt_in_x) {
        // A single slope rises from the eaves at x0 to the full height at x1, where the upright
        // glass face closes it. The other branch does the same along y.
        const float lang = (x1 - x0) * ZELLE;
        ebene(0, -1, 0, x0, y0, z0, dach);
        ebene(0, 1, 0, x0, y1, z0, dach);
        ebene(1, 0, 0, x1, y0, z0, glas);
        ebene(-hoehe, 0, lang, x0, y0, z0, dach);
    } else {
        const float lang = (y1 - y0) * ZELLE;
        ebene(-1, 0, 0, x0, y0, z0, dach);
        ebene(1, 0, 0, x1, y0, z0, dach);
        ebene(0, 1, 0, x0, y1, z0, glas);
        ebene(0, -hoehe, lang, x0, y0, z0, dach);
    }
    schliesse_koerper(x0, y0, z0, x1, y1, z0 + hoehe);
}

void ISO_SZENE::zylinder(float cx, float cy, float r, float z0, float z1, uint8_t wand, uint8_t dach, int seiten,
                         float r_oben, uint8_t zone) {
    // A negative upper radius means straight sides, and 0 gives a cone whose sides meet in a point
    // and need no top plane. r_oben should not exceed r, as the bounding box is built from r.
    if (r_oben < 0) r_oben = r;
    seiten = std::clamp(seiten, 3, 24);
    neuer_koerper(zone);
    ebene(0, 0, -1, cx, cy, z0, dach);
    if (r_oben > 0.0f) ebene(0, 0, 1, cx, cy, z1, dach);
    const float hoehe = z1 - z0;
    for (int i = 0; i < seiten; ++i) {
        const float phi = (i + 0.5f) * 2.0f * PI / seiten;
        const float nx = std::cos(phi), ny = std::sin(phi);
        // The side leans in by (r - r_oben) over the height: its normal tilts up.
        const float nz = (r - r_oben) * ZELLE / hoehe * std::cos(PI / seiten);
        // The corners of the polygon lie on the radius r, so its flat sides sit closer in, at r *
        // cos(PI / seiten): with four sides at about 0.71 r.
        const float ri = r * std::cos(PI / seiten);
        ebene(nx, ny, nz, cx + nx * ri, cy + ny * ri, z0, wand);
    }
    schliesse_koerper(cx - r, cy - r, z0, cx + r, cy + r, z1);
}

void ISO_SZENE::rolle(float x0, float y0, float x1, float y1, float zm, float r, bool laengs_x, uint8_t wand,
                      uint8_t stirn, int seiten) {
    neuer_koerper();
    // The radius is given in cells, but z counts pixels, so the circle needs r for the horizontal
    // part and rz for the height. Unlike in zylinder, the sides touch the circle. seiten is not
    // clamped here; with the two end faces it has to stay within 24.
    const float rz = r * ZELLE;  // radius in pixels
    if (laengs_x) {
        const float cy = (y0 + y1) * 0.5f;
        ebene(-1, 0, 0, x0, cy, zm, stirn);
        ebene(1, 0, 0, x1, cy, zm, stirn);
        for (int i = 0; i < seiten; ++i) {
            const float phi = (i + 0.5f) * 2.0f * PI / seiten;
            ebene(0, std::cos(phi), std::sin(phi), x0, cy + std::cos(phi) * r, zm + std::sin(phi) * rz, wand);
        }
        schliesse_koerper(x0, cy - r, zm - rz, x1, cy + r, zm + rz);
    } else {
        const float cx = (x0 + x1) * 0.5f;
        ebene(0, -1, 0, cx, y0, zm, stirn);
        ebene(0, 1, 0, cx, y1, zm, stirn);
        for (int i = 0; i < seiten; ++i) {
            const float phi = (i + 0.5f) * 2.0f * PI / seiten;
            ebene(std::cos(phi), 0, std::sin(phi), cx + std::cos(phi) * r, y0, zm + std::sin(phi) * rz, wand);
        }
        schliesse_koerper(cx - r, y0, zm - rz, cx + r, y1, zm + rz);
    }
}

void ISO_SZENE::busch(float cx, float cy, float r, float z0, float hoehe, uint8_t laub) {
    neuer_koerper();
    const float zm = z0 + hoehe * 0.5f;
    const float rz = r * ZELLE;
    ebene(0, 0, -1, cx, cy, z0, laub);
    ebene(0, 0, 1, cx, cy, z0 + hoehe, laub);
    for (int i = 0; i < 8; ++i) {
        const float phi = (i + 0.5f) * PI / 4.0f;
        const float nx = std::cos(phi), ny = std::sin(phi);
        for (int seite = -1; seite <= 1; seite += 2) {
            // Upper and lower slopes through the widest ring at mid height.
            const float nz = seite * rz / (hoehe * 0.5f) * 0.9f;
            ebene(nx, ny, nz, cx + nx * r, cy + ny * r, zm, laub);
        }
    }
    schliesse_koerper(cx - r, cy - r, z0, cx + r, cy + r, z0 + hoehe);
}

void ISO_SZENE::baum(float cx, float cy, float hoehe, float r, uint8_t stamm, uint8_t laub) {
    // Trunk and crown overlap so that no gap shows between them: at a height of 40 the trunk ends
    // at 18 and the crown runs from 12 to 40.
    zylinder(cx, cy, 0.03f, 0, hoehe * 0.45f, stamm, stamm, 4);
    busch(cx, cy, r, hoehe * 0.3f, hoehe * 0.7f, laub);
}

ISO_BILD zeichne_szene(const ISO_SZENE& szene, int rotation, int feste_hoehe, float massstab) {
    const int w = szene.breite(), d = szene.tiefe();
    const ABBILDUNG a = fuer_rotation(rotation, w, d);
    // Room above the footprint's top corner: the highest point over its screen row.
    float ueber = 0.0f;
    SICHT_EBENE ebenen[26];
    float ecken[8][3];
    for (const KOERPER& k : szene.koerper()) {
        wandle(k, a, ebenen, ecken);
        // This is the negated screen y of a box corner, so the largest value is the room needed
        // above the footprint's top corner.
        for (const auto& e : ecken) ueber = std::max(ueber, e[2] - (e[0] + e[1]) * 0.5f);
    }
    ISO_BILD ergebnis;
    // The footprint's corners fall on whole pixels at any scale the callers use.
    const int sockel = static_cast<int>(std::lround(16 * massstab * (w + d)));
    ergebnis.oben = static_cast<int>(std::ceil(ueber * massstab)) + 2;
    const int hoehe = feste_hoehe > 0 ? feste_hoehe : ergebnis.oben + sockel;
    // The footprint's bottom corner stays on the lower edge of the picture. With a fixed height
    // the rows above it shrink or grow, and solids that reach higher are cut off.
    ergebnis.oben = hoehe - sockel;
    const int breite = 2 * sockel;
    ergebnis.bild = RWM_BILD(breite, hoehe);
    ergebnis.zone.assign(static_cast<size_t>(breite) * hoehe, 0);
    // The left corner lies at u = 0 and v = 32 * links, so this offset puts it on column 0. Odd
    // rotations swap width and depth, as in fuer_rotation.
    const int links = (rotation & 1) ? w : d;  // cells along the left edge from the top corner
    werfe_strahlen(szene, a, ergebnis.bild, &ergebnis.zone, ZELLE * massstab * links, static_cast<float>(ergebnis.oben),
                   0, 0, breite, hoehe, massstab);
    return ergebnis;
}

void zeichne_umriss(RWM_BILD& blatt, int x0, int y0, int w, int h) {
    constexpr uint8_t LINIE = FARBE_ASPHALT;
    // The line pixels are collected first and drawn afterwards. Drawn at once, they would count as
    // filled for the next pixels and the outline would spread.
    std::vector<uint8_t> rand(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (blatt.pixel(x0 + x, y0 + y) != 0) continue;
            auto voll = [&](int dx, int dy) {
                const int nx = x + dx, ny = y + dy;
                // Neighbours outside the frame do not count, so a picture beside this one on the
                // sheet causes no line here. Where the drawing touches the frame's edge it gets no
                // outline on that side.
                return nx >= 0 && ny >= 0 && nx < w && ny < h && blatt.pixel(x0 + nx, y0 + ny) != 0;
            };
            rand[static_cast<size_t>(y) * w + x] = voll(1, 0) || voll(-1, 0) || voll(0, 1) || voll(0, -1);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rand[static_cast<size_t>(y) * w + x]) blatt.setze_pixel(x0 + x, y0 + y, LINIE);
}

void zeichne_fahrzeug(const ISO_SZENE& szene, int richtung, RWM_BILD& ziel, int x, int y, int w, int h,
                      float massstab) {
    const ABBILDUNG a = fuer_richtung(richtung);
    // Centre the solids' screen extent in the frame.
    float sx0 = 1e9f, sx1 = -1e9f, sy0 = 1e9f, sy1 = -1e9f;
    SICHT_EBENE ebenen[26];
    float ecken[8][3];
    for (const KOERPER& k : szene.koerper()) {
        wandle(k, a, ebenen, ecken);
        for (const auto& e : ecken) {
            sx0 = std::min(sx0, e[0] - e[1]);
            sx1 = std::max(sx1, e[0] - e[1]);
            sy0 = std::min(sy0, (e[0] + e[1]) * 0.5f - e[2]);
            sy1 = std::max(sy1, (e[0] + e[1]) * 0.5f - e[2]);
        }
    }
    // The extent is measured at scale 1, so its middle is scaled before it is taken from the
    // middle of the frame. An empty scene leaves the start values, whose sums cancel to 0, and
    // nothing is drawn.
    const float ox = x + w * 0.5f - massstab * (sx0 + sx1) * 0.5f;
    const float oy = y + h * 0.5f - massstab * (sy0 + sy1) * 0.5f;
    // The frame is also the clip rectangle, so a vehicle too large for it cannot spill into the
    // neighbouring views. Pixels that no solid covers keep what the sheet held before.
    werfe_strahlen(szene, a, ziel, nullptr, ox, oy, x, y, x + w, y + h, massstab);
}
