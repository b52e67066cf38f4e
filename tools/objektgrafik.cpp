// The pictures of buildings and vehicles on the map, per season, view rotation
// and company colour, and the building animations. Each model is drawn once per
// rotation and kept; seasons and company colours are recolourings of it.
#include "objektgrafik.h"

#include "fahrzeug_grafik.h"
#include "gelaende_grafik.h"
#include "gebaeude_modelle.h"
#include "iso_szene.h"
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr const char* JAHRESZEITEN[3] = {"spring", "summer", "autumn"};
constexpr int FRUEHLING = 0, SOMMER = 1, HERBST = 2;

// The picture suffix of building types 0..31.
constexpr const char* SUFFIX[32] = {"_23", "_24", "_25", "_26", "_27", "_28", "_18", "_19", "_20", "_21", "_5",
                                    "_6",  "_7",  "_8",  "_9",  "_10", "_11", "_12", "_13", "_14", "_15", "_0",
                                    "_1",  "_2",  "_3",  "_4",  "_5",  "_29", "_30", "_31", "_32", "_33"};
constexpr bool hat_firmenfarbe(int typ) { return typ <= 3 || (typ >= 6 && typ <= 9) || (typ >= 21 && typ <= 26); }

// Kind, width, height, offset, columns, building type; kind 7 is unused.
constexpr ANIMATIONS_RAHMEN RAHMEN[12] = {
    {16, 40, 37, -116, 8, 13}, {88, 76, -18, 19, 8, 12},  {108, 44, -1, 32, 16, 11}, {16, 32, -12, 22, 8, 17},
    {112, 48, 16, 22, 16, 15}, {36, 52, -42, 27, 16, 18}, {88, 48, 15, 26, 8, 16},   {0, 0, 0, 0, 0, -1},
    {88, 44, -10, 3, 17, 28},  {60, 40, 8, 5, 17, 29},    {108, 48, -34, 0, 17, 30}, {148, 92, -48, 0, 17, 31},
};
constexpr int ANIMIERTE_TYPEN[10] = {11, 12, 15, 16, 17, 18, 28, 29, 30, 31};

int art_fuer_typ(int typ) {
    for (int art = 0; art < 12; ++art)
        if (RAHMEN[art].typ == typ) return art;
    return -1;
}

uint32_t streu(int a, int b, int c) {
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
                 static_cast<uint32_t>(c) * 83492791u;
    h ^= h >> 13;
    h *= 1274126177u;
    return h ^ (h >> 16);
}

// Recolouring of a summer picture drawn in company colour 0 for a season and a colour.
RWM_BILD umfaerben(const RWM_BILD& quelle, int jahreszeit, int farbe) {
    std::array<uint8_t, 256> tabelle{};
    for (int i = 0; i < 256; ++i) tabelle[i] = static_cast<uint8_t>(i);
    for (int i = 0; i < ANZAHL_FIRMA_STUFEN; ++i) tabelle[FARBE_FIRMA_ROT + i] = farbe_firma(farbe, i);
    for (int i = 0; i < ANZAHL_GRAS; ++i) {
        if (jahreszeit == FRUEHLING) tabelle[FARBE_GRAS_SOMMER + i] = static_cast<uint8_t>(FARBE_GRAS_FRUEHLING + i);
        if (jahreszeit == HERBST) tabelle[FARBE_GRAS_SOMMER + i] = static_cast<uint8_t>(FARBE_GRAS_HERBST + i);
    }
    for (int i = 0; i < ANZAHL_LAUB; ++i) {
        if (jahreszeit == FRUEHLING)
            tabelle[FARBE_LAUB + i] = static_cast<uint8_t>(FARBE_LAUB + std::min(i + 2, ANZAHL_LAUB - 1));
        if (jahreszeit == HERBST) tabelle[FARBE_LAUB + i] = static_cast<uint8_t>(FARBE_LAUB_HERBST + i);
    }
    RWM_BILD bild(quelle.breite(), quelle.hoehe());
    for (int y = 0; y < quelle.hoehe(); ++y)
        for (int x = 0; x < quelle.breite(); ++x) {
            const uint8_t alt = quelle.pixel(x, y);
            uint8_t neu = tabelle[alt];
            // Blossom in the spring crowns, fallen leaves on the autumn lawns.
            if (jahreszeit == FRUEHLING && alt >= FARBE_LAUB + 5 && alt < FARBE_LAUB + ANZAHL_LAUB &&
                streu(x, y, 1) % 9 == 0)
                neu = (streu(x, y, 2) % 2) ? FARBE_WEISS : static_cast<uint8_t>(FARBE_PUTZ + 2);
            if (jahreszeit == HERBST && alt >= FARBE_GRAS_SOMMER && alt < FARBE_GRAS_SOMMER + ANZAHL_GRAS &&
                streu(x, y, 3) % 13 == 0)
                neu = static_cast<uint8_t>(FARBE_LAUB_HERBST + 3 + streu(x, y, 4) % 6);
            bild.setze_pixel(x, y, neu);
        }
    return bild;
}

// The drawings so far: one per model and rotation, made on first use.
class ATELIER {
public:
    const ISO_BILD& gebaeude(int typ, int rotation) {
        return merke(typ * 4 + rotation, [&] { return zeichne_szene(gebaeude_modell(typ), rotation); });
    }
    const ISO_BILD& stadthaus(int art, int rotation) {
        return merke(1000 + art * 4 + rotation, [&] { return zeichne_szene(stadthaus_modell(art), rotation); });
    }
    // Truck terminal: the ground piece above the depot, both 64 x 56 with the cell's
    // top corner 25 rows down.
    const ISO_BILD& lkw_terminal(int typ, int rotation) {
        return merke(2000 + typ * 4 + rotation, [&] {
            ISO_BILD b;
            b.bild = RWM_BILD(64, 112);
            const ISO_BILD boden = zeichne_szene(lkw_terminal_boden(typ), rotation, 57);
            const ISO_BILD bau = zeichne_szene(lkw_terminal_bau(typ), rotation, 57);
            for (int y = 0; y < 56; ++y)
                for (int x = 0; x < 64; ++x) {
                    b.bild.setze_pixel(x, y, boden.bild.pixel(x, y));
                    b.bild.setze_pixel(x, 56 + y, bau.bild.pixel(x, y));
                }
            return b;
        });
    }
    // Platform picture of type 4 (canopies of a row along y) or 5 (along x): the
    // canopies in the top 93 rows, the two platform pieces at (0, 93) and (96, 93).
    const ISO_BILD& bahnsteig(int typ, int rotation) {
        return merke(3000 + typ * 4 + rotation, [&] {
            ISO_BILD b;
            b.bild = RWM_BILD(160, 186);
            const ISO_BILD daecher = zeichne_szene(bahnsteig_daecher(typ == 5), rotation, 93);
            b.bild.kopiere_mit_schluessel(daecher.bild, 0, 0);
            for (int i = 0; i < 2; ++i) {
                // Piece 0 carries the track along the screen's down-right axis, piece 1
                // along the down-left axis; both sit 2 rows above the cell.
                const ISO_BILD kanten = zeichne_szene(bahnsteig_kanten(i == 0), 0, 34);
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 64; ++x) b.bild.setze_pixel(96 * i + x, 93 + y, kanten.bild.pixel(x, y));
            }
            return b;
        });
    }

private:
    template <typename F>
    const ISO_BILD& merke(int schluessel, F zeichne) {
        auto it = bilder_.find(schluessel);
        if (it == bilder_.end()) it = bilder_.emplace(schluessel, std::make_unique<ISO_BILD>(zeichne())).first;
        return *it->second;
    }
    std::map<int, std::unique_ptr<ISO_BILD>> bilder_;
};

// --- Animations -------------------------------------------------------------------

// Where a frame of kind `art` lies in the rotation-0 picture of its building.
struct RAHMEN_LAGE {
    int x, y;
};
RAHMEN_LAGE rahmen_lage(int art, const ISO_BILD& bild, int tiefe) {
    const ANIMATIONS_RAHMEN& r = RAHMEN[art];
    // The picture's column of the anchor cell starts 32 (tiefe - 1) in, its top corner
    // row is `oben`, and the object layer draws it one row above the ground layer.
    return {r.versatz_x + 32 * (tiefe - 1), r.versatz_y + bild.oben + 1};
}

// A point of the building (x, y in cells, z in pixels) in rotation-0 picture coordinates.
struct PUNKT {
    float x, y;
};
PUNKT projiziere(const ISO_BILD& bild, int tiefe, float x, float y, float z) {
    return {32.0f * (tiefe + x - y), bild.oben + 16.0f * (x + y) - z};
}

// Frame drawing: a frame holds the animated zone of the picture with the movers
// drawn over it; pixels outside the zone stay transparent.
class RAHMEN_MALER {
public:
    RAHMEN_MALER(RWM_BILD& blatt, int spalte, const ANIMATIONS_RAHMEN& r, const ISO_BILD& bild, RAHMEN_LAGE lage,
                 int tiefe)
        : blatt_(blatt), x0_(spalte * r.breite), r_(r), bild_(bild), lage_(lage), tiefe_(tiefe) {}

    bool in_zone(int bx, int by) const {
        if (bx < 0 || by < 0 || bx >= bild_.bild.breite() || by >= bild_.bild.hoehe()) return false;
        return bild_.zone[static_cast<size_t>(by) * bild_.bild.breite() + bx] != 0;
    }
    // Copies the zone of the picture.
    void grund() {
        for (int y = 0; y < r_.hoehe; ++y)
            for (int x = 0; x < r_.breite; ++x) {
                const int bx = lage_.x + x, by = lage_.y + y;
                if (in_zone(bx, by)) blatt_.setze_pixel(x0_ + x, y, bild_.bild.pixel(bx, by));
            }
    }
    // A pixel in picture coordinates, only on the zone.
    void punkt(int bx, int by, uint8_t farbe) {
        const int x = bx - lage_.x, y = by - lage_.y;
        if (x < 0 || y < 0 || x >= r_.breite || y >= r_.hoehe || !in_zone(bx, by)) return;
        blatt_.setze_pixel(x0_ + x, y, farbe);
    }
    // A small upright figure or object at a point of the building.
    void figur(float x, float y, float z, int breite, int hoehe, uint8_t farbe, uint8_t kopf) {
        const PUNKT p = projiziere(bild_, tiefe_, x, y, z);
        const int px = static_cast<int>(std::lround(p.x)), py = static_cast<int>(std::lround(p.y));
        for (int dy = 0; dy < hoehe; ++dy)
            for (int dx = 0; dx < breite; ++dx)
                punkt(px + dx - breite / 2, py - dy, dy == hoehe - 1 && kopf ? kopf : farbe);
    }
    PUNKT projiziere_(float x, float y, float z) const { return projiziere(bild_, tiefe_, x, y, z); }
    // Free drawing, clipped to the frame only (smoke above the roofs).
    void frei(int x, int y, uint8_t farbe) {
        if (x >= 0 && y >= 0 && x < r_.breite && y < r_.hoehe) blatt_.setze_pixel(x0_ + x, y, farbe);
    }
    // The zone's pixels inside the frame, in frame coordinates.
    struct FELD {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    };
    FELD zonenfeld() const {
        FELD f;
        for (int y = 0; y < r_.hoehe; ++y)
            for (int x = 0; x < r_.breite; ++x)
                if (in_zone(lage_.x + x, lage_.y + y)) {
                    f.x0 = std::min(f.x0, x);
                    f.y0 = std::min(f.y0, y);
                    f.x1 = std::max(f.x1, x);
                    f.y1 = std::max(f.y1, y);
                }
        return f;
    }
    // A pixel in frame coordinates, only on the zone.
    void rahmenpunkt(int x, int y, uint8_t farbe) { punkt(lage_.x + x, lage_.y + y, farbe); }
    uint8_t grundfarbe(int x, int y) const { return bild_.bild.pixel(lage_.x + x, lage_.y + y); }
    int breite() const { return r_.breite; }
    int hoehe() const { return r_.hoehe; }
    RAHMEN_LAGE lage() const { return lage_; }

private:
    RWM_BILD& blatt_;
    int x0_;
    const ANIMATIONS_RAHMEN& r_;
    const ISO_BILD& bild_;
    RAHMEN_LAGE lage_;
    int tiefe_;
};

float phase(int bild, int bilder) { return static_cast<float>(bild) / static_cast<float>(bilder); }

void male_rauch(RAHMEN_MALER& m, int bild) {
    // Puffs rising from the chimney at the frame's bottom middle, growing and fading.
    const uint8_t toene[3] = {FARBE_RAUCH, FARBE_MITTELGRAU_HELL, FARBE_HELLGRAU};
    for (int k = 0; k < 4; ++k) {
        const float t = std::fmod(phase(bild, 8) + k * 0.25f, 1.0f);
        const float cy = m.hoehe() - 3 - t * (m.hoehe() - 8);
        const float cx = 8 + std::sin(t * 5.0f + k) * 2.0f * t;
        const float r = 2.0f + t * 4.0f;
        const uint8_t ton = toene[std::min(2, static_cast<int>(t * 3))];
        for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
            for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) m.frei(x, y, ton);
    }
}

void male_bewegung(int art, RAHMEN_MALER& m, int bild) {
    const ANIMATIONS_RAHMEN& r = RAHMEN[art];
    const bool ruhe = art >= 8 && bild == r.bilder - 1;  // the resting column
    const int zahl = art >= 8 ? r.bilder - 1 : r.bilder;
    const float t = phase(bild, zahl);
    if (art == 0) {
        male_rauch(m, bild);
        return;
    }
    m.grund();
    if (ruhe) return;
    constexpr float ZWEI_PI = 6.2831853f;
    switch (art) {
        case 1: {  // the basin stirred: a slow swirl turning, bubbles swelling and bursting
            const auto f = m.zonenfeld();
            const float mx = (f.x0 + f.x1) * 0.5f, my = (f.y0 + f.y1) * 0.5f;
            for (int y = f.y0; y <= f.y1; ++y)
                for (int x = f.x0; x <= f.x1; ++x) {
                    // Back into the ground plane: screen y counts twice.
                    const float dx = (x - mx) / 32.0f, dy = (y - my) / 16.0f;
                    const float radius = std::sqrt(dx * dx + dy * dy);
                    const float winkel = std::atan2(dy, dx) / ZWEI_PI;
                    const float arm = winkel * 3.0f + radius * 4.0f - t * 3.0f;
                    if (arm - std::floor(arm) < 0.4f) m.rahmenpunkt(x, y, dunkler(m.grundfarbe(x, y), 2));
                }
            for (int k = 0; k < 6; ++k) {
                const int bx = f.x0 + 4 + static_cast<int>(streu(k, 0, 5) % std::max(1, f.x1 - f.x0 - 8));
                const int by = f.y0 + 3 + static_cast<int>(streu(k, 1, 5) % std::max(1, f.y1 - f.y0 - 6));
                const int alter = (bild + k * 3) % 8;  // a bubble lives six frames, then bursts
                if (alter >= 6) continue;
                const int r = alter / 2;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r - 1; dx <= r + 1; ++dx) {
                        const int q = dx * dx + 4 * dy * dy;
                        if (q <= (r + 1) * (r + 1) && q >= r * r)
                            m.rahmenpunkt(bx + dx, by + dy, alter == 5 ? FARBE_WEISS : FARBE_PUTZ + 4);
                    }
            }
            break;
        }
        case 2:  // logs travelling along the conveyor
            for (int k = 0; k < 4; ++k) {
                const float x = 1.3f + std::fmod(t + k * 0.25f, 1.0f) * 1.2f;
                for (float d = 0; d < 0.2f; d += 0.02f) m.figur(x + d, 1.55f, 3, 2, 3, FARBE_RINDE + 2, FARBE_HOLZ + 6);
            }
            break;
        case 3: {  // a ball bouncing to and fro over the strip of test court in view
            const auto f = m.zonenfeld();
            const float s = t < 0.5f ? t * 2 : 2 - t * 2;
            const int bx = f.x0 + 1 + static_cast<int>(std::lround(s * (f.x1 - f.x0 - 3)));
            const int boden = std::min(f.y1, f.y0 + 6) - static_cast<int>(std::lround(s * 2));
            const int sprung = static_cast<int>(std::lround(std::fabs(std::sin(t * ZWEI_PI * 2)) * 4));
            m.rahmenpunkt(bx, boden + 1, dunkler(m.grundfarbe(bx, boden + 1), 3));
            m.rahmenpunkt(bx + 1, boden + 1, dunkler(m.grundfarbe(bx + 1, boden + 1), 3));
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    m.rahmenpunkt(bx + dx, boden - 1 - sprung + dy, dy == 0 && dx == 0 ? FARBE_WEISS : FARBE_GELB);
            // The tester runs to meet the ball from the other side.
            const int px = f.x1 - 2 - static_cast<int>(std::lround(s * (f.x1 - f.x0 - 6)));
            const int py = std::min(f.y1, f.y0 + 5) - static_cast<int>(std::lround((1.0f - s) * 2));
            for (int dy = 0; dy < 4; ++dy)
                m.rahmenpunkt(px, py - dy,
                              dy == 3 ? static_cast<uint8_t>(FARBE_PUTZ + 2)
                                      : static_cast<uint8_t>(dy == 0 && bild % 2 ? FARBE_ASPHALT : FARBE_BLAU));
            break;
        }
        case 4: {  // the forklift carrying planks across the yard
            const float s = t < 0.5f ? t * 2 : 2 - t * 2;
            const float x = 1.5f + s * 1.5f;
            for (float d = 0; d < 0.15f; d += 0.03f) m.figur(x + d, 0.95f, 2, 3, 5, FARBE_GELB, FARBE_ASPHALT + 1);
            if (t < 0.5f) m.figur(x + 0.2f, 0.95f, 4, 4, 2, FARBE_HOLZ + 5, 0);
            break;
        }
        case 5: {  // the carousel turning
            const PUNKT mitte = m.projiziere_(0.8f, 2.5f, 3);
            for (int y = 0; y < m.hoehe(); ++y)
                for (int x = 0; x < m.breite(); ++x) {
                    const int bx = m.lage().x + x, by = m.lage().y + y;
                    if (!m.in_zone(bx, by)) continue;
                    // Back into the ground plane of the disc: x - y and x + y in cells.
                    const float dx = (bx - mitte.x) / 32.0f, dy = (by - mitte.y) / 16.0f;
                    const float wx = (dy + dx) * 0.5f, wy = (dy - dx) * 0.5f;
                    const float winkel = std::atan2(wy, wx) / ZWEI_PI + t;
                    const int sektor = static_cast<int>(std::floor(winkel * 8.0f)) & 1;
                    const float radius = std::sqrt(wx * wx + wy * wy);
                    uint8_t f = sektor ? FARBE_ROT : FARBE_GELB;
                    if (radius > 0.3f) f = FARBE_BLAU;
                    m.punkt(bx, by, f);
                }
            for (int k = 0; k < 4; ++k) {
                const float w = (t + k * 0.25f) * ZWEI_PI;
                m.figur(0.8f + 0.22f * std::cos(w), 2.5f + 0.22f * std::sin(w), 3, 2, 4, FARBE_WEISS, FARBE_ROT);
            }
            break;
        }
        case 6: {  // a delivery van coming and going along the yard, a lamp blinking at its end
            const auto f = m.zonenfeld();
            // The yard runs down to the right: its middle row in each column.
            auto mitte = [&](int x) {
                int y0 = -1, y1 = -1;
                for (int y = f.y0; y <= f.y1; ++y)
                    if (m.in_zone(m.lage().x + x, m.lage().y + y)) {
                        if (y0 < 0) y0 = y;
                        y1 = y;
                    }
                return y0 < 0 ? -1 : (y0 + y1) / 2;
            };
            const float s = t < 0.5f ? t * 2 : 2 - t * 2;
            const int x0 = f.x0 + 3 + static_cast<int>(std::lround(s * (f.x1 - f.x0 - 14)));
            for (int dx = 0; dx < 9; ++dx) {
                const int y = mitte(x0 + dx);
                if (y < 0) continue;
                for (int dy = -3; dy <= 1; ++dy) {
                    uint8_t farbe = dy == -3 ? static_cast<uint8_t>(FARBE_BETON + 7)
                                             : static_cast<uint8_t>(FARBE_BETON + 5);
                    if (dy == 1)
                        farbe = (dx == 1 || dx == 7) ? static_cast<uint8_t>(FARBE_ASPHALT)
                                                     : static_cast<uint8_t>(FARBE_BETON + 2);
                    if (dy == -2 && (dx == 7 || dx == 8)) farbe = static_cast<uint8_t>(FARBE_GLAS + 3);
                    m.rahmenpunkt(x0 + dx, y + dy, farbe);
                }
            }
            const int lx = f.x1 - 2, ly = mitte(lx);
            if (ly >= 0 && bild % 2)
                for (int dx = 0; dx < 2; ++dx) m.rahmenpunkt(lx + dx, ly - 1, FARBE_LICHT + 3);
            break;
        }
        case 8: {  // a rally: two players and the ball over the net
            const float s = 0.5f + 0.5f * std::sin(t * ZWEI_PI * 2);
            m.figur(0.5f + s * 0.8f, 0.5f, 1.5f, 2, 6, FARBE_WEISS, FARBE_PUTZ + 2);
            m.figur(1.3f - s * 0.8f, 1.3f, 1.5f, 2, 6, FARBE_WEISS, FARBE_PUTZ + 2);
            const float u = std::fmod(t * 4, 1.0f);
            const bool hin = static_cast<int>(t * 4) % 2 == 0;
            const float by = hin ? 0.5f + u * 0.8f : 1.3f - u * 0.8f;
            const float bx = hin ? 0.5f + s * 0.8f + (1.3f - s * 0.8f - 0.5f - s * 0.8f) * u
                                 : 1.3f - s * 0.8f + (0.5f + s * 0.8f - 1.3f + s * 0.8f) * u;
            m.figur(bx, by, 5 + 6 * std::sin(u * 3.14159f), 1, 1, FARBE_GELB, 0);
            break;
        }
        case 9:  // swimmers along their lanes and the water glinting
            for (int k = 0; k < 3; ++k) {
                const float s = std::fmod(t + k * 0.37f, 1.0f);
                const float bahn = s < 0.5f ? s * 2 : 2 - s * 2;
                const float x = 0.5f + bahn * 0.8f, y = 0.45f + k * 0.25f;
                m.figur(x, y, 2.3f, 2, 1, FARBE_WEISS, 0);
                m.figur(x + 0.03f, y, 2.3f, 2, 2, k == 1 ? FARBE_ROT : FARBE_GELB, 0);
            }
            for (int k = 0; k < 6; ++k)
                if ((bild + k) % 3 == 0)
                    m.figur(0.5f + (streu(k, 3, 9) % 80) / 100.0f, 0.4f + (streu(k, 4, 9) % 60) / 100.0f, 2.3f, 2, 1,
                            FARBE_WASSER + 11, 0);
            break;
        case 10:  // two teams running after the ball
            for (int k = 0; k < 10; ++k) {
                const float w = t * ZWEI_PI + k * 0.9f;
                const float x = 0.7f + 0.35f * std::sin(w + k);
                const float y = 1.0f + 0.6f * std::sin(w * 0.5f + k * 1.7f);
                m.figur(x, y, 1.5f, 1, 4, k < 5 ? FARBE_ROT : FARBE_BLAU, FARBE_PUTZ + 2);
            }
            m.figur(0.7f + 0.3f * std::sin(t * ZWEI_PI), 1.0f + 0.5f * std::sin(t * ZWEI_PI * 0.5f), 1.5f, 1, 1,
                    FARBE_WEISS, 0);
            break;
        case 11: {  // karts lapping the loop
            const uint8_t farben[4] = {FARBE_ROT, FARBE_BLAU, FARBE_GELB, FARBE_GRUEN};
            const float a = 0.36f, b = 2.14f, c = 2.44f;
            const float laenge = 2 * (b - a) + 2 * (c - a);
            for (int k = 0; k < 4; ++k) {
                float s = std::fmod(t + k * 0.21f, 1.0f) * laenge;
                float x, y;
                if (s < b - a) {
                    x = a + s;
                    y = a;
                } else if ((s -= b - a) < c - a) {
                    x = b;
                    y = a + s;
                } else if ((s -= c - a) < b - a) {
                    x = b - s;
                    y = c;
                } else {
                    s -= b - a;
                    x = a;
                    y = c - s;
                }
                m.figur(x, y, 1.5f, 4, 3, farben[k], FARBE_WEISS);
            }
            break;
        }
        default: break;
    }
}

RWM_BILD zeichne_animation(ATELIER& atelier, int art) {
    const ANIMATIONS_RAHMEN& r = RAHMEN[art];
    RWM_BILD blatt(r.breite * r.bilder, r.hoehe);
    const ISO_BILD& bild = atelier.gebaeude(r.typ, 0);
    const int tiefe = gebaeude_modell(r.typ).tiefe();
    const RAHMEN_LAGE lage = rahmen_lage(art, bild, tiefe);
    for (int i = 0; i < r.bilder; ++i) {
        RAHMEN_MALER maler(blatt, i, r, bild, lage, tiefe);
        male_bewegung(art, maler, i);
    }
    return blatt;
}

// The rotation-0 picture with the animated zone inside the frame cut out, so that
// the frames drawn into the ground layer show through it.
RWM_BILD animierte_fassung(ATELIER& atelier, int typ) {
    const ISO_BILD& bild = atelier.gebaeude(typ, 0);
    RWM_BILD fassung = bild.bild;
    const int art = art_fuer_typ(typ);
    if (art < 0) return fassung;
    const ANIMATIONS_RAHMEN& r = RAHMEN[art];
    const RAHMEN_LAGE lage = rahmen_lage(art, bild, gebaeude_modell(typ).tiefe());
    for (int y = 0; y < r.hoehe; ++y)
        for (int x = 0; x < r.breite; ++x) {
            const int bx = lage.x + x, by = lage.y + y;
            if (bx >= 0 && by >= 0 && bx < fassung.breite() && by < fassung.hoehe() &&
                bild.zone[static_cast<size_t>(by) * fassung.breite() + bx])
                fassung.setze_pixel(bx, by, 0);
        }
    return fassung;
}

// --- The file list -----------------------------------------------------------------

struct EINTRAG {
    std::string pfad;
    std::function<RWM_BILD(ATELIER&)> zeichne;
};

std::vector<EINTRAG> eintraege() {
    std::vector<EINTRAG> liste;
    for (int jz = 0; jz < 3; ++jz) {
        const std::string ordner = std::string("korvat/") + JAHRESZEITEN[jz] + "/";
        for (int r = 0; r < 4; ++r) {
            const std::string g = ordner + "g" + std::to_string(r);
            for (int typ = 0; typ < 32; ++typ) {
                if (typ >= 21 && typ <= 26) continue;
                const std::string name = g + SUFFIX[typ];
                if (!hat_firmenfarbe(typ)) {
                    liste.push_back({name + ".rwm", [=](ATELIER& a) {
                                         const ISO_BILD& b = typ == 4 || typ == 5 ? a.bahnsteig(typ, r)
                                                                                  : a.gebaeude(typ, r);
                                         return umfaerben(b.bild, jz, 0);
                                     }});
                    continue;
                }
                for (int c = 0; c < 4; ++c)
                    liste.push_back({name + std::to_string(c) + ".rwm", [=](ATELIER& a) {
                                         const ISO_BILD& b = typ <= 3 ? a.lkw_terminal(typ, r) : a.gebaeude(typ, r);
                                         return umfaerben(b.bild, jz, c);
                                     }});
            }
            for (int n = 34; n <= 86; ++n)
                liste.push_back({g + "_" + std::to_string(n) + ".rwm",
                                 [=](ATELIER& a) { return umfaerben(a.stadthaus(n - 33, r).bild, jz, 0); }});
            for (int k = 0; k < 6; ++k)
                for (int c = 0; c < 4; ++c)
                    liste.push_back(
                        {ordner + "v" + std::to_string(r) + "_" + std::to_string(k) + std::to_string(c) + ".rwm",
                         [=](ATELIER& a) { return umfaerben(a.gebaeude(21 + k, r).bild, jz, c); }});
        }
        for (int typ : ANIMIERTE_TYPEN)
            liste.push_back({ordner + "g0" + SUFFIX[typ] + "a.rwm",
                             [=](ATELIER& a) { return umfaerben(animierte_fassung(a, typ), jz, 0); }});
    }
    for (int art = 0; art < 12; ++art)
        if (RAHMEN[art].typ >= 0)
            liste.push_back({"korvat/ani_" + std::to_string(art + 1) + ".rwm",
                             [=](ATELIER& a) { return zeichne_animation(a, art); }});
    for (int c = 0; c < 4; ++c) {
        liste.push_back({"korvat/lk" + std::to_string(c) + ".rwm", [=](ATELIER&) { return zeichne_lkw_blatt(c); }});
        liste.push_back({"korvat/lo" + std::to_string(c) + ".rwm", [=](ATELIER&) { return zeichne_lok_blatt(c); }});
        liste.push_back({"korvat/wa" + std::to_string(c) + ".rwm", [=](ATELIER&) { return zeichne_waggon_blatt(c); }});
    }
    liste.push_back({"korvat/sf.rwm", [](ATELIER&) { return zeichne_stadtauto_blatt(); }});
    return liste;
}

}  // namespace

const ANIMATIONS_RAHMEN& animations_rahmen(int art) {
    if (art < 0 || art >= 12) throw std::out_of_range("Animationsart " + std::to_string(art));
    return RAHMEN[art];
}

void fuege_objektgrafik_hinzu(DATEI_LISTE& dateien) {
    // One drawing board for the whole list: the lambdas share it, so every model
    // is drawn once per rotation however many files it appears in.
    auto atelier = std::make_shared<ATELIER>();
    for (EINTRAG& e : eintraege())
        dateien.push_back({e.pfad, [atelier, zeichne = std::move(e.zeichne)](const std::filesystem::path& ziel) {
                               schreibe_rwm(zeichne(*atelier), ziel);
                           }});
}

std::vector<std::pair<std::string, RWM_BILD>> objektgrafik_beispiele() {
    ATELIER a;
    std::vector<std::pair<std::string, RWM_BILD>> beispiele;
    for (int typ : {10, 11, 12, 13, 14, 18, 20, 27, 28, 31})
        beispiele.emplace_back("summer/g0" + std::string(SUFFIX[typ]), a.gebaeude(typ, 0).bild);
    beispiele.emplace_back("autumn/g1_8", umfaerben(a.gebaeude(13, 1).bild, HERBST, 0));
    beispiele.emplace_back("summer/v0_02", umfaerben(a.gebaeude(23, 0).bild, SOMMER, 2));
    beispiele.emplace_back("summer/g0_180", a.gebaeude(6, 0).bild);
    beispiele.emplace_back("summer/g0_231", umfaerben(a.lkw_terminal(0, 0).bild, SOMMER, 1));
    beispiele.emplace_back("summer/g0_28", a.bahnsteig(5, 0).bild);
    for (int n : {35, 52, 66, 75, 80, 83})
        beispiele.emplace_back("spring/g0_" + std::to_string(n), umfaerben(a.stadthaus(n - 33, 0).bild, FRUEHLING, 0));
    beispiele.emplace_back("lo3", zeichne_lok_blatt(3));
    beispiele.emplace_back("ani_12", zeichne_animation(a, 11));
    return beispiele;
}
