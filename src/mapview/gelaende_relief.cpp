// The relief of the ground: tone tables from the palette, the edge map of
// every tile column, the tone of a cell from its corner heights and the
// copy of a tile through it.
#include "mapview/gelaende_relief.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// The light of each tile column (the slope shape as seen on screen) as a
// share of the light of level ground of the same kind, lit from the left.
// The tiles alone light a slope by the way it faces, which leaves shapes that
// face the same way alike: a corner raised and the corner beside it lowered,
// or the corners facing the viewer and level ground. Here the one-corner-up
// pieces at the foot of a slope are darker than the one-corner-down
// shoulders above it, and every two shapes that can lie side by side differ
// clearly.
constexpr double SPALTEN_LICHT[15] = {
    0.0,                          // level
    0.19,  0.22,  -0.28,  -0.28,  // ramps
    0.07,  -0.1,  -0.185, -0.1,   // one corner up
    0.21,  0.1,   -0.065, 0.125,  // one corner down
    -0.07, -0.07,                 // saddles
};

// Higher land a shade lighter, per half level of the cell's own and its
// corners' heights, up to a ceiling, so that the light of a slope still
// rules and the lightest slopes keep room to be lighter.
constexpr double HOEHEN_LICHT = 0.045;
constexpr double HOEHEN_LICHT_MAX = 0.18;

// The soft bands along a cell's edges, in sixteenths of a step at the edge:
// a crest lit, a foot shaded, and the lower cell of a slope that climbs on
// by a step shaded along the step.
constexpr int32_t KAMM_LICHT = 24;
constexpr int32_t FUSS_SCHATTEN = 24;
constexpr int32_t STUFEN_SCHATTEN = 40;
// Width of the bands on screen in pixels (down a column), per zoom 1, 2, 4.
constexpr int32_t BAND_BREITE[3] = {4, 3, 1};

// An ordered dither over 4 x 4 screen pixels, so a tone between two table
// steps mixes them finely and the pattern lines up from tile to tile.
constexpr uint8_t BAYER[4][4] = {
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
};

// The lanes of a row of samples that take the lighter of the two tables:
// lane i has the dither's column (dx + i) & 3.
uint64_t hellere_spalten(int32_t anteil, int32_t dx, int32_t zeile) {
    uint64_t muster = 0;
    for (int32_t m = 0; m < 4; ++m)
        if (anteil > BAYER[zeile & 3][(dx + m) & 3]) muster |= uint64_t{1} << m;
    return muster * 0x1111111111111111ull;
}

// A row of samples through one of two tables per lane, the key colour left
// out; the plain way of the loop below.
void tone_zeile(uint8_t* d, const uint8_t* s, int32_t w, const uint8_t* dunkel, const uint8_t* hell, uint64_t heller) {
    for (int32_t i = 0; i < w; ++i) {
        const uint8_t p = s[i];
        if (p != 0) d[i] = ((heller >> (i & 63)) & 1) ? hell[p] : dunkel[p];
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define TON_VEKTOREN 1
// The same with byte permutes, 64 lanes at a time: each table is four
// registers, looked up by the index's low seven bits in two halves and
// joined by its top bit. Loads and stores are masked to the row.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi"))) void tone_zeilen_vbmi(
    uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt, int32_t w, int32_t h,
    const uint8_t* dunkel, const uint8_t* hell, const uint64_t* heller_je_zeile) {
    const __m512i d0 = _mm512_loadu_si512(dunkel), d1 = _mm512_loadu_si512(dunkel + 64),
                  d2 = _mm512_loadu_si512(dunkel + 128), d3 = _mm512_loadu_si512(dunkel + 192);
    const __m512i h0 = _mm512_loadu_si512(hell), h1 = _mm512_loadu_si512(hell + 64),
                  h2 = _mm512_loadu_si512(hell + 128), h3 = _mm512_loadu_si512(hell + 192);
    for (int32_t j = 0; j < h; ++j) {
        const uint8_t* s = quelle + j * quell_schritt;
        uint8_t* d = ziel + j * ziel_schritt;
        for (int32_t i = 0; i < w; i += 64) {
            const __mmask64 reihe = w - i >= 64 ? ~__mmask64{0} : (uint64_t{1} << (w - i)) - 1;
            const __m512i v = _mm512_maskz_loadu_epi8(reihe, s + i);
            const __mmask64 oben = _mm512_movepi8_mask(v);
            const __m512i a = _mm512_mask_blend_epi8(oben, _mm512_permutex2var_epi8(d0, v, d1),
                                                     _mm512_permutex2var_epi8(d2, v, d3));
            const __m512i b = _mm512_mask_blend_epi8(oben, _mm512_permutex2var_epi8(h0, v, h1),
                                                     _mm512_permutex2var_epi8(h2, v, h3));
            const __m512i r = _mm512_mask_blend_epi8(heller_je_zeile[j & 3], a, b);
            _mm512_mask_storeu_epi8(d + i, _mm512_mask_test_epi8_mask(reihe, v, v), r);
        }
    }
}

bool vbmi_da() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
}
// Chosen once, when the program starts, from what the processor offers.
const bool VBMI = vbmi_da();
#endif

double helligkeit(const RGBQUAD& c) { return 0.299 * c.rgbRed + 0.587 * c.rgbGreen + 0.114 * c.rgbBlue; }

// The nearest colour of the same hue one shade lighter (richtung 1) or
// darker (-1); the colour itself at the end of its ramp.
uint8_t naechster_ton(const RGBQUAD* farben, uint8_t i, int richtung) {
    const RGBQUAD& a = farben[i];
    const double la = helligkeit(a);
    const double sa = a.rgbRed + a.rgbGreen + a.rgbBlue + 1.0;
    double beste = 1e9;
    uint8_t wahl = i;
    for (int j = 1; j < 256; ++j) {
        const RGBQUAD& b = farben[j];
        const double d = (helligkeit(b) - la) * richtung;
        if (d < 1.5 || d > 45.0) continue;
        const double sb = b.rgbRed + b.rgbGreen + b.rgbBlue + 1.0;
        const double dr = a.rgbRed / sa - b.rgbRed / sb, dg = a.rgbGreen / sa - b.rgbGreen / sb;
        const double farbton = std::sqrt(dr * dr + dg * dg) * 600.0;
        if (farbton > 25.0) continue;
        const double wert = d + farbton;
        if (wert < beste) {
            beste = wert;
            wahl = static_cast<uint8_t>(j);
        }
    }
    return wahl;
}

// Corner heights of a column relative to its top corner: right, bottom, left.
struct SPALTEN_ECKEN {
    int32_t rechts, unten, links;
};

SPALTEN_ECKEN spalten_ecken(int32_t spalte) {
    // The shape table maps corner differences to shapes; its inverse gives
    // each shape's corners (column = shape in the unturned view).
    for (int32_t index = 0; index < 27; ++index)
        if (stamm_daten->hangformen[index] == spalte) {
            const int32_t da = index / 9 - 1, db = (index / 3) % 3 - 1, dc = index % 3 - 1;
            if (spalte == 0 && (da != 0 || db != 0 || dc != 0)) continue;
            return {dc, da, db};
        }
    return {0, 0, 0};
}

// The world deals the meadow, the heath and the rock each as three variants
// of one ground (rows 1..3, 5..7, 9..11); level cells of one ground side by
// side should not read as a patchwork of the three.
constexpr int32_t VARIANTEN = 3;
bool hat_varianten(int32_t zeile) { return zeile % 4 != 0 && zeile < 12; }
int32_t erste_variante(int32_t zeile) { return hat_varianten(zeile) ? zeile / 4 * 4 + 1 : zeile; }

int32_t hoehe_an(int32_t x, int32_t y, int32_t sonst) {
    if (!auf_karte(x, y)) return sonst;
    return static_cast<int32_t>(spiel_daten->karte[feld_index(x, y)].lies(feld_bits::hoehe));
}

}  // namespace

GELAENDE_RELIEF& gelaende_relief() {
    static GELAENDE_RELIEF relief;
    return relief;
}

void GELAENDE_RELIEF::stimme_auf(const WING_BILD& kacheln) {
    if (!kantenkarte_ && stamm_daten != nullptr) baue_kantenkarte();
    const RGBQUAD* farben = kacheln.farben;
    if (gestimmt_ && std::memcmp(farben_, farben, sizeof farben_) == 0) {
        miss_kacheln(kacheln);
        return;
    }
    std::memcpy(farben_, farben, sizeof farben_);
    uint8_t heller[256], dunkler[256];
    for (int i = 0; i < 256; ++i) {
        heller[i] = i == 0 ? 0 : naechster_ton(farben, static_cast<uint8_t>(i), 1);
        dunkler[i] = i == 0 ? 0 : naechster_ton(farben, static_cast<uint8_t>(i), -1);
    }
    for (int i = 0; i < 256; ++i) {
        tabellen_[STUFEN][i] = static_cast<uint8_t>(i);
        for (int k = 1; k <= STUFEN; ++k) {
            tabellen_[STUFEN + k][i] = heller[tabellen_[STUFEN + k - 1][i]];
            tabellen_[STUFEN - k][i] = dunkler[tabellen_[STUFEN - k + 1][i]];
        }
    }
    gestimmt_ = true;
    gemessen_pixel_ = nullptr;
    miss_kacheln(kacheln);
}

void GELAENDE_RELIEF::miss_kacheln(const WING_BILD& kacheln) {
    if (kacheln.pixel == nullptr || kacheln.breite < 15 * 64 || kacheln.hoehe() < 16 * 40) {
        gemessen_pixel_ = nullptr;
        return;
    }
    // A season's sheet may replace the pixels in place; a sum over a sparse
    // grid of them tells a new picture from the one measured.
    uint64_t summe = 0;
    const int32_t alle = kacheln.breite * kacheln.hoehe();
    for (int32_t i = 0; i < alle; i += 97) summe = summe * 31 + kacheln.pixel[i];
    if (gemessen_pixel_ == kacheln.pixel && gemessen_summe_ == summe) return;
    gemessen_pixel_ = kacheln.pixel;
    gemessen_summe_ = summe;
    // Mean light of each tile through each tone table.
    for (int32_t spalte = 0; spalte < 15; ++spalte)
        for (int32_t zeile = 0; zeile < 16; ++zeile) {
            double summe_je_ton[2 * STUFEN + 1]{};
            int32_t n = 0;
            for (int32_t y = 0; y < 40; ++y)
                for (int32_t x = 0; x < 64; ++x) {
                    const uint8_t p = kacheln.pixel[(40 * zeile + y) * kacheln.breite + 64 * spalte + x];
                    if (p == 0) continue;
                    for (int32_t k = 0; k <= 2 * STUFEN; ++k) summe_je_ton[k] += helligkeit(farben_[tabellen_[k][p]]);
                    ++n;
                }
            for (int32_t k = 0; k <= 2 * STUFEN; ++k)
                licht_je_ton_[spalte][zeile][k] = static_cast<float>(n > 0 ? summe_je_ton[k] / n : 0.0);
        }
    // The light of level ground of each row: the mean of its variants, and
    // for the shore row, whose level tile is water, that of the meadow its
    // slopes rise to.
    for (int32_t zeile = 0; zeile < 16; ++zeile) {
        const int32_t quelle = zeile == 0 ? 1 : zeile;
        double summe = 0;
        const int32_t anzahl = hat_varianten(quelle) ? VARIANTEN : 1;
        for (int32_t v = 0; v < anzahl; ++v)
            summe += licht_je_ton_[0][hat_varianten(quelle) ? erste_variante(quelle) + v : quelle][STUFEN];
        ebene_[zeile] = static_cast<float>(summe / anzahl);
    }
}

void GELAENDE_RELIEF::baue_kantenkarte() {
    for (int32_t spalte = 0; spalte < 15; ++spalte) {
        const SPALTEN_ECKEN e = spalten_ecken(spalte);
        const double y_rechts = 16 - 8 * e.rechts, y_unten = 32 - 8 * e.unten, y_links = 16 - 8 * e.links;
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 64; ++x) {
                const double X = x + 0.5, Y = y + 0.5;
                double oben, unten;
                int32_t kante_oben, kante_unten;
                if (X < 32.0) {
                    oben = y_links * (1.0 - X / 32.0);
                    unten = y_links + (y_unten - y_links) * X / 32.0;
                    kante_oben = 3;
                    kante_unten = 2;
                } else {
                    oben = y_rechts * (X - 32.0) / 32.0;
                    unten = y_unten + (y_rechts - y_unten) * (X - 32.0) / 32.0;
                    kante_oben = 0;
                    kante_unten = 1;
                }
                const double d_oben = std::abs(Y - oben), d_unten = std::abs(Y - unten);
                const bool nach_oben = d_oben <= d_unten;
                const int32_t d = std::min(31, static_cast<int32_t>(nach_oben ? d_oben : d_unten));
                const uint8_t code = static_cast<uint8_t>(((nach_oben ? kante_oben : kante_unten) << 5) | d);
                kanten_[spalte][y][x] = code;
                // How many of the pixels each zoom keeps inside the cell lie
                // at each place, to weigh the bands.
                if (Y < oben || Y > unten) continue;
                for (int32_t stufe = 0; stufe < 3; ++stufe)
                    if (x % (1 << stufe) == 0 && y % (1 << stufe) == 0) ++anzahl_[stufe][spalte][code];
            }
    }
    // The bands' weight by distance from the edge, fading out over their
    // width on screen, and what a band of one step adds over a whole cell.
    for (int32_t stufe = 0; stufe < 3; ++stufe) {
        const int32_t breite = BAND_BREITE[stufe] << stufe;
        for (int32_t d = 0; d < 32; ++d)
            gewicht_[stufe][d] = static_cast<int16_t>(std::max(0, 16 * (breite - d) - 8) / breite);
        for (int32_t spalte = 0; spalte < 15; ++spalte) {
            pixel_[stufe][spalte] = 0;
            for (int32_t kante = 0; kante < 4; ++kante) band_summe_[stufe][spalte][kante] = 0;
            for (int32_t code = 0; code < 128; ++code) {
                pixel_[stufe][spalte] += anzahl_[stufe][spalte][code];
                band_summe_[stufe][spalte][code >> 5] += anzahl_[stufe][spalte][code] * gewicht_[stufe][code & 31];
            }
        }
    }
    // Which samples of each row lie within a band's reach of an edge.
    for (int32_t stufe = 0; stufe < 3; ++stufe)
        for (int32_t spalte = 0; spalte < 15; ++spalte)
            for (int32_t j = 0; j < (40 >> stufe); ++j) {
                uint64_t maske = 0;
                for (int32_t i = 0; i < (64 >> stufe); ++i)
                    if (gewicht_[stufe][kanten_[spalte][j << stufe][i << stufe] & 31] > 0) maske |= uint64_t{1} << i;
                bandpixel_[stufe][spalte][j] = maske;
            }
    kantenkarte_ = true;
}

int32_t GELAENDE_RELIEF::ton_fuer(int32_t spalte, int32_t zeile, double soll) const {
    // The tone between the two tables whose light brackets the wanted one;
    // the light grows with the tone, so the first bracket is the one.
    const float* l = licht_je_ton_[spalte][zeile];
    if (soll <= l[0]) return -16 * STUFEN;
    for (int32_t k = 0; k < 2 * STUFEN; ++k)
        if (soll <= l[k + 1]) {
            const double teil = l[k + 1] > l[k] ? (soll - l[k]) / (l[k + 1] - l[k]) : 0.0;
            return 16 * (k - STUFEN) + static_cast<int32_t>(std::lround(16.0 * teil));
        }
    return 16 * STUFEN;
}

bool GELAENDE_RELIEF::zell_ton(int32_t x, int32_t y, int32_t spalte, int32_t zeile, int32_t rotation, int32_t zoom,
                               ZELL_TON& ton) const {
    // Open water lies level everywhere and keeps its own light; before the
    // tables are built, or on a sheet of another layout, the tile is drawn
    // as it is.
    if ((spalte == 0 && zeile == 0) || !gestimmt_ || !kantenkarte_ || gemessen_pixel_ == nullptr) return false;
    const int32_t h0 = hoehe_an(x, y, 0);
    // Corners in turn round the cell (north-west, north-east, south-east,
    // south-west) and the way out across the edge that follows each.
    constexpr int32_t ECKE[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    constexpr int32_t HINAUS[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Differences beyond one step are drawn as one step, as the shapes are.
    auto stufe = [](int32_t d) { return std::clamp(d, -1, 1); };
    int32_t ecke[4];
    int32_t summe = 0;
    for (int32_t i = 0; i < 4; ++i) {
        ecke[i] = hoehe_an(x + ECKE[i][0], y + ECKE[i][1], h0);
        summe += stufe(ecke[i] - h0);
    }
    const double hoehen_licht = std::clamp((h0 + summe / 4.0) * HOEHEN_LICHT, 0.0, HOEHEN_LICHT_MAX);
    const int32_t grund = ton_fuer(spalte, zeile & 15,
                                   ebene_[zeile & 15] * (1.0 + SPALTEN_LICHT[spalte] + hoehen_licht));

    const int32_t stufe_z = zoom >= 4 ? 2 : zoom - 1;
    int32_t band[4] = {0, 0, 0, 0};
    int64_t ausgleich = 0;
    // Level ground stays level to the eye: the bend shows on the slope.
    for (int32_t kante = 0; kante < 4 && spalte != 0; ++kante) {
        // The edge from corner a to corner b; how the ground rises from each
        // of them across the cell, and across the neighbour beyond the edge.
        const int32_t a = kante, b = (kante + 1) & 3;
        const int32_t hx = HINAUS[kante][0], hy = HINAUS[kante][1];
        const int32_t innen = stufe(ecke[(kante + 3) & 3] - ecke[a]) + stufe(ecke[(kante + 2) & 3] - ecke[b]);
        const int32_t aussen = stufe(hoehe_an(x + ECKE[a][0] + hx, y + ECKE[a][1] + hy, ecke[a]) - ecke[a]) +
                               stufe(hoehe_an(x + ECKE[b][0] + hx, y + ECKE[b][1] + hy, ecke[b]) - ecke[b]);
        // Rising into the cell and rising into the neighbour: both falling
        // away is a crest, both rising a foot; a slope that goes on through
        // a level edge shows the step on its lower side.
        const int32_t knick = innen + aussen;
        const int32_t bildkante = (kante + rotation) & 3;
        if (knick < 0) band[bildkante] = KAMM_LICHT * -knick / 2;
        else if (knick > 0) band[bildkante] = -FUSS_SCHATTEN * knick / 2;
        else if (ecke[a] == ecke[b] && innen < 0) {
            // The shade below a step stays in the cell's light, as the
            // lower cell lies in it.
            band[bildkante] = -STUFEN_SCHATTEN;
            continue;
        }
        // A crest or a foot band draws the bend, not the cell's light: what
        // it adds on the whole is taken from the rest of the cell, so that
        // its mean light stays the one of its shape and height.
        ausgleich += band[bildkante] * band_summe_[stufe_z][spalte][bildkante];
    }
    const int64_t pixel = pixel_[stufe_z][spalte];
    const int32_t mitte = grund - static_cast<int32_t>(pixel > 0 ? ausgleich / (16 * pixel) : 0);
    // Two tables and the share of the lighter one are the whole tone; the
    // lighter one always exists.
    auto begrenzt = [](int32_t t) { return std::clamp(t, -16 * STUFEN, 16 * STUFEN - 1); };
    ton.eben = band[0] == 0 && band[1] == 0 && band[2] == 0 && band[3] == 0;
    ton.mitte = static_cast<int16_t>(begrenzt(mitte));
    if (ton.eben) return true;
    std::fill(std::begin(ton.ton), std::end(ton.ton), ton.mitte);
    const int16_t* gewicht = gewicht_[stufe_z];
    for (int32_t kante = 0; kante < 4; ++kante)
        if (band[kante] != 0)
            for (int32_t d = 0; d < 32 && gewicht[d] > 0; ++d)
                ton.ton[(kante << 5) | d] = static_cast<int16_t>(begrenzt(mitte + band[kante] * gewicht[d] / 16));
    return true;
}

void GELAENDE_RELIEF::kopiere(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy, int32_t sx,
                              int32_t sy, int32_t zoom, const KLIPP_RECHTECK& klipp, int32_t spalte,
                              const ZELL_TON& ton) const {
    if (ziel.pixel == nullptr || quelle.pixel == nullptr || spalte < 0 || spalte >= 15) return;
    if (zoom != 1 && zoom != 2 && zoom != 4) return;
    const int32_t w = 64 / zoom, h = 40 / zoom;
    if (sx < 0 || sy < 0 || sx + 64 > quelle.breite || sy + 40 > quelle.hoehe) return;
    const int32_t i0 = std::max({0, klipp.links - dx, -dx});
    const int32_t i1 = std::min({w, klipp.rechts - dx, ziel.breite - dx});
    const int32_t j0 = std::max({0, klipp.oben - dy, -dy});
    const int32_t j1 = std::min({h, klipp.unten - dy, ziel.hoehe - dy});
    if (i0 >= i1 || j0 >= j1) return;
    // The samples: every zoom-th pixel of the sheet, or the sheet's own
    // shrunk copy where it has one (drawn with a filter for zoom 4).
    const uint8_t* q = quelle.pixel + static_cast<long>(sy) * quelle.breite + sx;
    long zeilen_schritt = static_cast<long>(quelle.breite) * zoom;
    int32_t spalten_schritt = zoom;
    const uint8_t* klein = zoom == 2 ? quelle.halb : (zoom == 4 ? quelle.viertel : nullptr);
    if (klein != nullptr) {
        const long kb = (quelle.breite + zoom - 1) / zoom;
        q = klein + static_cast<long>(sy / zoom) * kb + sx / zoom;
        zeilen_schritt = kb;
        spalten_schritt = 1;
    }
    const uint8_t(*tab)[256] = tabellen_ + STUFEN;
    // The whole cell in its middle tone: two tables, the lighter one in the
    // dither's share of the pixels.
    const int32_t k = ton.mitte >> 4, anteil = ton.mitte & 15;
    const int32_t breite = i1 - i0, hoehe = j1 - j0;
    const uint8_t* s0 = q + j0 * zeilen_schritt + static_cast<long>(i0) * spalten_schritt;
    uint8_t* d0 = ziel.pixel + static_cast<long>(dy + j0) * ziel.breite + dx + i0;
    uint64_t heller[4];
    for (int32_t m = 0; m < 4; ++m) heller[m] = hellere_spalten(anteil, dx + i0, dy + j0 + m);
#ifdef TON_VEKTOREN
    if (VBMI && spalten_schritt == 1)
        tone_zeilen_vbmi(d0, ziel.breite, s0, zeilen_schritt, breite, hoehe, tab[k], tab[k + 1], heller);
    else
#endif
        for (int32_t j = 0; j < hoehe; ++j) {
            if (spalten_schritt == 1) {
                tone_zeile(d0 + static_cast<long>(j) * ziel.breite, s0 + j * zeilen_schritt, breite, tab[k], tab[k + 1],
                           heller[j & 3]);
                continue;
            }
            for (int32_t i = 0; i < breite; ++i) {
                const uint8_t p = s0[j * zeilen_schritt + static_cast<long>(i) * spalten_schritt];
                if (p != 0) d0[static_cast<long>(j) * ziel.breite + i] = tab[k + ((heller[j & 3] >> i) & 1)][p];
            }
        }
    if (ton.eben) return;
    // Then the pixels within reach of an edge in their band's tone.
    const int16_t* t = ton.ton;
    const int32_t stufe_z = zoom == 4 ? 2 : zoom - 1;
    for (int32_t j = j0; j < j1; ++j) {
        uint64_t band = bandpixel_[stufe_z][spalte][j] >> i0;
        if (i1 - i0 < 64) band &= (uint64_t{1} << (i1 - i0)) - 1;
        const uint8_t* s = q + j * zeilen_schritt;
        const uint8_t* kante = kanten_[spalte][j * zoom];
        uint8_t* d = ziel.pixel + static_cast<long>(dy + j) * ziel.breite + dx;
        const uint8_t* bayer = BAYER[(dy + j) & 3];
        while (band != 0) {
            const int32_t i = i0 + __builtin_ctzll(band);
            band &= band - 1;
            const uint8_t p = s[i * spalten_schritt];
            if (p == 0) continue;
            const int32_t wert = t[kante[i * zoom]];
            d[i] = tab[(wert >> 4) + ((wert & 15) > bayer[(dx + i) & 3] ? 1 : 0)][p];
        }
    }
}
