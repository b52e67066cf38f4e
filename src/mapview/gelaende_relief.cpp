// The relief of the ground: tone tables from the palette, the edge map of
// every tile column, the tone of a cell from its corner heights and the
// copy of a tile through it; the loops of the vector ways are in
// gelaende_relief_vektor.cpp and gelaende_relief_avx512.cpp.
#include "mapview/gelaende_relief.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "mapview/gelaende_relief_wege.h"
#include "platform/vektor_weg.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
// A band reaches over fewer than 7 samples: the short edge codes of the
// 32-byte way keep distances up to 7 only.
static_assert((BAND_BREITE[0] << 0) <= 7 && (BAND_BREITE[1] << 1) <= 7 && (BAND_BREITE[2] << 2) <= 7);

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

// The samples of a row whose bits are set in `gedeckt` (bit i for sample
// i, `schritt` bytes apart), each through the table of its lane (i & 3).
// The key colour's samples have no bit, so that no sample asks whether it
// is one: a branch per sample is guessed wrong at both edges of every row
// of a tile, and how often depends on where the loop lies in the program.
// Where the ground runs from its left edge to its right without a gap,
// four lanes at a time; elsewhere bit by bit.
inline void tone_gedeckt(uint8_t* d, const uint8_t* s, long schritt, uint64_t gedeckt,
                         const uint8_t* const (&tabelle)[4]) {
    if (gedeckt == 0) return;
    const int32_t a = __builtin_ctzll(gedeckt);
    const uint64_t lauf = gedeckt >> a;
    if ((lauf & (lauf + 1)) != 0) {
        for (; gedeckt != 0; gedeckt &= gedeckt - 1) {
            const int32_t i = __builtin_ctzll(gedeckt);
            d[i] = tabelle[i & 3][s[i * schritt]];
        }
        return;
    }
    const int32_t b = 64 - __builtin_clzll(gedeckt);
    int32_t i = a;
    for (; i < b && (i & 3) != 0; ++i) d[i] = tabelle[i & 3][s[i * schritt]];
    const uint8_t *t0 = tabelle[0], *t1 = tabelle[1], *t2 = tabelle[2], *t3 = tabelle[3];
    for (; i + 4 <= b; i += 4) {
        const uint8_t* q = s + i * schritt;
        d[i] = t0[q[0]];
        d[i + 1] = t1[q[schritt]];
        d[i + 2] = t2[q[2 * schritt]];
        d[i + 3] = t3[q[3 * schritt]];
    }
    for (; i < b; ++i) d[i] = tabelle[i & 3][s[i * schritt]];
}

// The samples of a row of `breite` that are not the key colour, as bits.
uint64_t gedeckte_proben(const uint8_t* s, long schritt, int32_t breite) {
    uint64_t gedeckt = 0;
    for (int32_t i = 0; i < breite; ++i) gedeckt |= uint64_t{s[i * schritt] != 0} << i;
    return gedeckt;
}

// How often each colour but the key occurs in a tile of 40 rows of 64
// pixels, `schritt` bytes apart: its colours in rising order into `werte`,
// their counts into `haeufigkeit`; answers how many there are. The counts go
// to four tallies in turn, so that a run of one colour does not wait on its
// own count.
int32_t zaehle_farben(const uint8_t* oben, long schritt, uint8_t* werte, uint32_t* haeufigkeit) {
    uint32_t anzahl[4][256]{};
    for (int32_t y = 0; y < 40; ++y) {
        const uint8_t* p = oben + y * schritt;
        // Only the row's span from its first to its last eight pixels that
        // are not all key colour: the key colour around the cell is half a
        // tile and counts for nothing.
        uint64_t acht[8];
        std::memcpy(acht, p, sizeof acht);
        int32_t von = 0, bis = 8;
        while (von < bis && acht[von] == 0) ++von;
        while (bis > von && acht[bis - 1] == 0) --bis;
        for (int32_t x = 8 * von; x < 8 * bis; x += 4) {
            ++anzahl[0][p[x]];
            ++anzahl[1][p[x + 1]];
            ++anzahl[2][p[x + 2]];
            ++anzahl[3][p[x + 3]];
        }
    }
    int32_t verschieden = 0;
    for (int32_t p = 1; p < 256; ++p) {
        const uint32_t a = anzahl[0][p] + anzahl[1][p] + anzahl[2][p] + anzahl[3][p];
        if (a == 0) continue;
        werte[verschieden] = static_cast<uint8_t>(p);
        haeufigkeit[verschieden++] = a;
    }
    return verschieden;
}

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

int32_t zaehle_kachelfarben(const uint8_t* oben, long schritt, uint8_t* werte, uint32_t* haeufigkeit) {
#ifdef TON_VEKTOREN
    switch (vektor_weg()) {
        case VEKTOR_WEG::AVX512: return zaehle_farben_avx512(oben, schritt, werte, haeufigkeit);
        case VEKTOR_WEG::AVX2: return zaehle_farben_avx2(oben, schritt, werte, haeufigkeit);
        default: break;
    }
#endif
    return zaehle_farben(oben, schritt, werte, haeufigkeit);
}

GELAENDE_RELIEF& gelaende_relief() {
    static GELAENDE_RELIEF relief;
    return relief;
}

GELAENDE_RELIEF::GELAENDE_RELIEF() {
    for (int32_t stufe = 0; stufe < 3; ++stufe)
        for (int32_t phase = 0; phase < 4; ++phase)
            for (int32_t zeile = 0; zeile < 4; ++zeile)
                for (int32_t i = 0; i < 64; ++i) {
                    const int32_t breite = 64 >> stufe;
                    schwellen_[stufe][phase][zeile][i] = BAYER[(zeile + i / breite) & 3][(phase + i % breite) & 3];
                }
    for (int32_t anteil = 0; anteil < 16; ++anteil)
        for (int32_t phase = 0; phase < 4; ++phase)
            for (int32_t zeile = 0; zeile < 4; ++zeile)
                heller_[anteil][phase][zeile] = hellere_spalten(anteil, phase, zeile);
}

void GELAENDE_RELIEF::vergiss_messungen() {
    messungen_.clear();
    messung_ = nullptr;
    gemessen_pixel_ = nullptr;
    ++stand_;
}

void GELAENDE_RELIEF::gib_frei() {
    vergiss_messungen();
    zellen_.reset();
}

void GELAENDE_RELIEF::stimme_auf(const WING_BILD& kacheln) {
    // The way the copies of this draw take.
    ton_weg_ = vektor_permute_erlaubt()               ? TON_WEG::PERMUTE
               : vektor_weg_erlaubt(VEKTOR_WEG::AVX2) ? TON_WEG::AVX2
                                                      : TON_WEG::EINFACH;
    if (!kantenkarte_ && stamm_daten != nullptr) baue_kantenkarte();
    const RGBQUAD* farben = kacheln.farben;
    if (gestimmt_ && std::memcmp(farben_, farben, sizeof farben_) == 0) {
        miss_kacheln(kacheln);
        if (messung_ != nullptr) bereite_weg_vor(*messung_, kacheln);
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
    for (int k = 0; k <= 2 * STUFEN; ++k)
        for (int i = 0; i < 256; ++i) licht_je_wert_[k][i] = helligkeit(farben_[tabellen_[k][i]]);
    gestimmt_ = true;
    // Measures taken through other tables no longer hold.
    vergiss_messungen();
    miss_kacheln(kacheln);
    if (messung_ != nullptr) bereite_weg_vor(*messung_, kacheln);
}

void GELAENDE_RELIEF::bereite_weg_vor(MESSUNG& m, const WING_BILD& kacheln) const {
#ifdef TON_VEKTOREN
    if (ton_weg_ == TON_WEG::PERMUTE && m.getont_viertel == nullptr) baue_getonte_viertel(m, kacheln);
    // The tiles' numbers, each tile's made when a cell first draws it.
    if (ton_weg_ != TON_WEG::EINFACH && m.nummern == nullptr) {
        m.nummern.reset(new uint8_t[MESSUNG::NUMMERN_GROESSE]);
        std::memset(m.nummern_art, 0, sizeof m.nummern_art);
    }
#else
    (void)m;
    (void)kacheln;
#endif
}

void GELAENDE_RELIEF::miss_kacheln(const WING_BILD& kacheln) {
    if (kacheln.pixel == nullptr || kacheln.breite < 15 * 64 || kacheln.hoehe() < 16 * 40) {
        messung_ = nullptr;
        gemessen_pixel_ = nullptr;
        return;
    }
    // A season's sheet may replace the pixels in place; a sum over a sparse
    // grid of them, with the file they came from, tells a new picture from
    // the one measured. Every draw asks, and the sheet need not be in the
    // cache then: a grid of a few hundred points, four sums side by side,
    // none waiting on the last multiplication of another.
    uint64_t summen[4] = {0, 0, 0, 0};
    const auto summiere = [&summen](const uint8_t* p, int32_t anzahl) {
        constexpr int32_t S = 1553;
        int32_t i = 0;
        for (; i + 3 * S < anzahl; i += 4 * S)
            for (int32_t k = 0; k < 4; ++k) summen[k] = summen[k] * 31 + p[i + k * S];
        for (; i < anzahl; i += S) summen[0] = summen[0] * 31 + p[i];
    };
    summiere(kacheln.pixel, kacheln.breite * kacheln.hoehe());
    const QUELL_FLAECHE q = quelle_von(kacheln);
    if (q.viertel != nullptr) summiere(q.viertel, ((kacheln.breite + 3) / 4) * ((kacheln.hoehe() + 3) / 4));
    const uint64_t summe = ((summen[0] * 31 + summen[1]) * 31 + summen[2]) * 31 + summen[3];
    if (messung_ != nullptr && gemessen_pixel_ == kacheln.pixel && messung_->summe == summe &&
        messung_->quelle == kacheln.pixel_quelle)
        return;
    gemessen_pixel_ = kacheln.pixel;
    gemessen_breite_ = kacheln.breite;
    // The cells' tones kept from the last sheet no longer hold.
    ++stand_;
    for (const std::unique_ptr<MESSUNG>& m : messungen_)
        if (m->summe == summe && m->quelle == kacheln.pixel_quelle) {
            messung_ = m.get();
            return;
        }
    if (messungen_.size() >= MESSUNGEN_HOECHSTENS) messungen_.erase(messungen_.begin());
    messungen_.push_back(std::make_unique<MESSUNG>());
    messung_ = messungen_.back().get();
    messung_->quelle = kacheln.pixel_quelle;
    messung_->summe = summe;
    std::fill(&messung_->grund[0][0][0], &messung_->grund[0][0][0] + sizeof messung_->grund / sizeof(int16_t),
              MESSUNG::OFFEN);
}

const float* GELAENDE_RELIEF::licht(int32_t spalte, int32_t zeile) const {
    MESSUNG& m = *messung_;
    float* licht = m.licht_je_ton[spalte][zeile];
    if ((m.gemessen[zeile] >> spalte & 1) != 0) [[likely]]
        return licht;
    // The mean light of the tile through each tone table, from how often
    // each colour occurs in it.
    const uint8_t* kachel = gemessen_pixel_ + static_cast<long>(40 * zeile) * gemessen_breite_ + 64 * spalte;
    uint8_t werte[255];
    uint32_t haeufigkeit[255];
    const int32_t verschieden = zaehle_kachelfarben(kachel, gemessen_breite_, werte, haeufigkeit);
    int32_t n = 0;
    for (int32_t i = 0; i < verschieden; ++i) n += static_cast<int32_t>(haeufigkeit[i]);
    // The tables' sums side by side, each still colour after colour in
    // rising order, so that none waits on the last addition of another.
    double summe[2 * STUFEN + 1]{};
    for (int32_t i = 0; i < verschieden; ++i)
        for (int32_t k = 0; k <= 2 * STUFEN; ++k) summe[k] += haeufigkeit[i] * licht_je_wert_[k][werte[i]];
    for (int32_t k = 0; k <= 2 * STUFEN; ++k) licht[k] = static_cast<float>(n > 0 ? summe[k] / n : 0.0);
    m.gemessen[zeile] = static_cast<uint16_t>(m.gemessen[zeile] | 1u << spalte);
    return licht;
}

float GELAENDE_RELIEF::ebene(int32_t zeile) const {
    MESSUNG& m = *messung_;
    if ((m.ebene_da >> zeile & 1) == 0) {
        // The mean of the row's variants, and for the shore row, whose level
        // tile is water, that of the meadow its slopes rise to.
        const int32_t quelle = zeile == 0 ? 1 : zeile;
        double summe = 0;
        const int32_t anzahl = hat_varianten(quelle) ? VARIANTEN : 1;
        for (int32_t v = 0; v < anzahl; ++v)
            summe += licht(0, hat_varianten(quelle) ? erste_variante(quelle) + v : quelle)[STUFEN];
        m.ebene[zeile] = static_cast<float>(summe / anzahl);
        m.ebene_da = static_cast<uint16_t>(m.ebene_da | 1u << zeile);
    }
    return m.ebene[zeile];
}

uint8_t GELAENDE_RELIEF::nummeriere(MESSUNG& m, const QUELL_FLAECHE& quelle, int32_t sx, int32_t sy,
                                    int32_t stufe) const {
    const int32_t spalte = sx / 64, zeile = sy / 40;
    const int32_t zoom = 1 << stufe, w = 64 >> stufe, h = 40 >> stufe;
    uint8_t* proben = m.nummern.get() + MESSUNG::proben_stelle(stufe, spalte, zeile);
    // The samples as the plain way takes them: the sheet's shrunk copy where
    // it has one, else every zoom-th pixel.
    const uint8_t* klein = stufe == 1 ? quelle.halb : (stufe == 2 ? quelle.viertel : nullptr);
    bool da[256]{};
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) {
            const uint8_t p = klein != nullptr
                                  ? klein[static_cast<long>((sy >> stufe) + j) * ((quelle.breite + zoom - 1) >> stufe) +
                                          (sx >> stufe) + i]
                                  : quelle.pixel[static_cast<long>(sy + j * zoom) * quelle.breite + sx + i * zoom];
            proben[j * w + i] = p;
            da[p] = true;
        }
    // Number n is the tile's n-th colour in rising order; 0 stays the key.
    uint8_t nummer[256]{}, farbe[32]{};
    int32_t n = 0;
    for (int32_t p = 1; p < 256; ++p) {
        if (!da[p]) continue;
        if (++n > 31) break;
        farbe[n] = static_cast<uint8_t>(p);
        nummer[p] = static_cast<uint8_t>(n);
    }
    uint8_t& art = m.nummern_art[stufe][zeile][spalte];
    if (n > 31) return art = 3;
    for (int32_t i = 0; i < w * h; ++i) proben[i] = nummer[proben[i]];
    uint8_t* farben = m.nummern.get() + MESSUNG::nummern_farben_stelle(stufe, spalte, zeile);
    for (int32_t k = 0; k <= 2 * STUFEN; ++k)
        for (int32_t i = 0; i < 32; ++i) farben[32 * k + i] = i <= n ? tabellen_[k][farbe[i]] : 0;
    return art = n <= 15 ? 1 : 2;
}

void GELAENDE_RELIEF::baue_getonte_viertel(MESSUNG& m, const WING_BILD& kacheln) const {
    const QUELL_FLAECHE q = quelle_von(kacheln);
#ifdef TON_VEKTOREN
    if (q.viertel == nullptr) return;
    // Every tile's samples at 1:4, its ten rows of sixteen one after the
    // other, through each table.
    m.getont_viertel.reset(new uint8_t[MESSUNG::GETONT_GROESSE]);
    const int32_t kb = (kacheln.breite + 3) / 4;
    for (int32_t spalte = 0; spalte < 15; ++spalte)
        for (int32_t zeile = 0; zeile < 16; ++zeile) {
            alignas(64) uint8_t proben[192]{};
            for (int32_t r = 0; r < 10; ++r)
                std::memcpy(proben + 16 * r, q.viertel + static_cast<long>(10 * zeile + r) * kb + 16 * spalte, 16);
            for (int32_t k = 0; k <= 2 * STUFEN; ++k)
                schlage_nach_vbmi(m.getont_viertel.get() + MESSUNG::getont_stelle(k, spalte, zeile), proben, 160,
                                  tabellen_[k]);
        }
#else
    (void)q;
#endif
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
    // The edge codes of the samples each zoom takes, row by row, and in short.
    for (int32_t stufe = 0; stufe < 3; ++stufe)
        for (int32_t spalte = 0; spalte < 15; ++spalte)
            for (int32_t j = 0; j < (40 >> stufe); ++j)
                for (int32_t i = 0; i < (64 >> stufe); ++i) {
                    const uint8_t code = kanten_[spalte][j << stufe][i << stufe];
                    proben_kanten_[stufe][spalte][j * (64 >> stufe) + i] = code;
                    const int32_t kante = code >> 5;
                    proben_kurz_[stufe][spalte][j * (64 >> stufe) + i] = static_cast<uint8_t>(
                        (kante & 1) << 4 | (kante >> 1) << 3 | std::min(code & 31, 7));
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
    const float* l = licht(spalte, zeile);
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
    if ((spalte == 0 && zeile == 0) || !gestimmt_ || !kantenkarte_ || messung_ == nullptr) return false;
    int32_t ecke[4], aussen_a[4], aussen_b[4];
    const int32_t stufe_z = zoom >= 4 ? 2 : zoom - 1;
    if (spalte == 0) {
        // Level ground has no bands: its tone is that of its height alone.
        const int32_t h0 = hoehe_an(x, y, 0);
        int32_t summe = 0;
        for (int32_t e = 1; e < 4; ++e) summe += std::clamp(hoehe_an(x + ECKE[e][0], y + ECKE[e][1], h0) - h0, -1, 1);
        const int32_t grund = grund_ton(spalte, zeile, h0, summe);
        const int32_t mitte = std::clamp(grund, -16 * STUFEN, 16 * STUFEN - 1);
        ton.eben = true;
        ton.roh = static_cast<int16_t>(grund);
        ton.mitte = static_cast<int16_t>(mitte);
        std::fill(std::begin(ton.band), std::end(ton.band), int16_t{0});
        ton.tief = ton.hoch = static_cast<uint8_t>(mitte + 16 * STUFEN);
        return true;
    }
    if (x >= 1 && y >= 1 && x <= KARTE_GROESSE - 3 && y <= KARTE_GROESSE - 3 && zeile >= 0 && zeile < 16) {
        // All of them on the map: straight from it. Their heights with the
        // cell's column, row, view and zoom are all the tone depends on for
        // the sheet measured, so a cell whose land has not changed since it
        // was last drawn takes the tone it had then.
        const FELD* k = spiel_daten->karte + feld_index(x, y);
        auto h = [k](int32_t dx, int32_t dy) {
            return static_cast<int32_t>(k[feld_index(dx, dy)].lies(feld_bits::hoehe));
        };
        uint64_t schluessel = uint64_t{1} << 63 | uint64_t(spalte) << 48 | uint64_t(zeile) << 52 |
                              uint64_t(rotation & 3) << 56 | uint64_t(stufe_z) << 58;
        for (int32_t e = 0; e < 4; ++e) {
            const int32_t b = (e + 1) & 3;
            ecke[e] = h(ECKE[e][0], ECKE[e][1]);
            aussen_a[e] = h(ECKE[e][0] + HINAUS[e][0], ECKE[e][1] + HINAUS[e][1]);
            aussen_b[e] = h(ECKE[b][0] + HINAUS[e][0], ECKE[b][1] + HINAUS[e][1]);
            schluessel |= uint64_t(ecke[e]) << (12 * e) | uint64_t(aussen_a[e]) << (12 * e + 4) |
                          uint64_t(aussen_b[e]) << (12 * e + 8);
        }
        if (zellen_ == nullptr) zellen_ = std::make_unique<ZELL_SPEICHER[]>(KARTE_ZELLEN);
        ZELL_SPEICHER& z = zellen_[feld_index(x, y)];
        if (z.schluessel != schluessel || z.stand != stand_) {
            berechne_ton(spalte, zeile, rotation, stufe_z, ecke, aussen_a, aussen_b, z.ton);
            z.schluessel = schluessel;
            z.stand = stand_;
        }
        ton = z.ton;
        return true;
    } else {
        // At the map's edge a point beyond it lies as high as the one it
        // is seen from.
        const int32_t h0 = hoehe_an(x, y, 0);
        for (int32_t e = 0; e < 4; ++e) ecke[e] = hoehe_an(x + ECKE[e][0], y + ECKE[e][1], h0);
        for (int32_t e = 0; e < 4; ++e) {
            const int32_t b = (e + 1) & 3;
            aussen_a[e] = hoehe_an(x + ECKE[e][0] + HINAUS[e][0], y + ECKE[e][1] + HINAUS[e][1], ecke[e]);
            aussen_b[e] = hoehe_an(x + ECKE[b][0] + HINAUS[e][0], y + ECKE[b][1] + HINAUS[e][1], ecke[b]);
        }
    }
    berechne_ton(spalte, zeile, rotation, stufe_z, ecke, aussen_a, aussen_b, ton);
    return true;
}

int32_t GELAENDE_RELIEF::grund_ton(int32_t spalte, int32_t zeile, int32_t h0, int32_t summe) const {
    // The tone of the cell's shape and height light, worked out once per
    // sheet for each column, row and quarter step of height.
    int16_t& grund = messung_->grund[spalte][zeile & 15][std::min(4 * h0 + summe, 17) + 4];
    if (grund == MESSUNG::OFFEN) [[unlikely]] {
        const double hoehen_licht = std::clamp((h0 + summe / 4.0) * HOEHEN_LICHT, 0.0, HOEHEN_LICHT_MAX);
        grund = static_cast<int16_t>(
            ton_fuer(spalte, zeile & 15, ebene(zeile & 15) * (1.0 + SPALTEN_LICHT[spalte] + hoehen_licht)));
    }
    return grund;
}

void GELAENDE_RELIEF::berechne_ton(int32_t spalte, int32_t zeile, int32_t rotation, int32_t stufe_z,
                                   const int32_t (&ecke)[4], const int32_t (&aussen_a)[4], const int32_t (&aussen_b)[4],
                                   ZELL_TON& ton) const {
    const int32_t h0 = ecke[0];
    // Differences beyond one step are drawn as one step, as the shapes are.
    auto stufe = [](int32_t d) { return std::clamp(d, -1, 1); };
    const int32_t summe = stufe(ecke[1] - h0) + stufe(ecke[2] - h0) + stufe(ecke[3] - h0);
    const int32_t grund = grund_ton(spalte, zeile, h0, summe);

    const int32_t* band_summe = band_summe_[stufe_z][spalte];
    int32_t band[4] = {0, 0, 0, 0};
    int32_t ausgleich = 0;
    // Level ground stays level to the eye: the bend shows on the slope.
    for (int32_t kante = 0; kante < 4 && spalte != 0; ++kante) {
        // The edge from corner a to corner b; how the ground rises from each
        // of them across the cell, and across the neighbour beyond the edge.
        const int32_t a = kante, b = (kante + 1) & 3;
        const int32_t innen_steigt = stufe(ecke[(kante + 3) & 3] - ecke[a]) + stufe(ecke[(kante + 2) & 3] - ecke[b]);
        const int32_t aussen = stufe(aussen_a[kante] - ecke[a]) + stufe(aussen_b[kante] - ecke[b]);
        // Rising into the cell and rising into the neighbour: both falling
        // away is a crest, both rising a foot; a slope that goes on through
        // a level edge shows the step on its lower side. (Chosen without
        // branches: the kind of edge changes from cell to cell at random.)
        const int32_t knick = innen_steigt + aussen;
        const int32_t gebogen = knick < 0 ? KAMM_LICHT * -knick / 2 : -FUSS_SCHATTEN * knick / 2;
        // The shade below a step stays in the cell's light, as the lower
        // cell lies in it.
        const bool stufe_darunter = knick == 0 && ecke[a] == ecke[b] && innen_steigt < 0;
        const int32_t bildkante = (kante + rotation) & 3;
        band[bildkante] = stufe_darunter ? -STUFEN_SCHATTEN : gebogen;
        // A crest or a foot band draws the bend, not the cell's light: what
        // it adds on the whole is taken from the rest of the cell, so that
        // its mean light stays the one of its shape and height.
        ausgleich += stufe_darunter ? 0 : gebogen * band_summe[bildkante];
    }
    const int32_t pixel = pixel_[stufe_z][spalte];
    const int32_t mitte = grund - (pixel > 0 && ausgleich != 0 ? ausgleich / (16 * pixel) : 0);
    // Two tables and the share of the lighter one are the whole tone; the
    // lighter one always exists.
    auto begrenzt = [](int32_t t) { return std::clamp(t, -16 * STUFEN, 16 * STUFEN - 1); };
    ton.eben = (band[0] | band[1] | band[2] | band[3]) == 0;
    ton.roh = static_cast<int16_t>(mitte);
    ton.mitte = static_cast<int16_t>(begrenzt(mitte));
    // The tones a band reaches lie between the cell's and the one at its edge.
    const int32_t am_rand = gewicht_[stufe_z][0];
    int32_t tief = ton.mitte, hoch = ton.mitte;
    for (int32_t kante = 0; kante < 4; ++kante) {
        ton.band[kante] = static_cast<int16_t>(band[kante]);
        const int32_t rand = begrenzt(mitte + band[kante] * am_rand / 16);
        tief = std::min(tief, rand);
        hoch = std::max(hoch, rand);
    }
    ton.tief = static_cast<uint8_t>(tief + 16 * STUFEN);
    ton.hoch = static_cast<uint8_t>(hoch + 16 * STUFEN);
}

void GELAENDE_RELIEF::fuelle_tontabelle(const ZELL_TON& ton, int32_t stufe, uint8_t (&tabelle)[128]) const {
    auto begrenzt = [](int32_t t) { return std::clamp(t, -16 * STUFEN, 16 * STUFEN - 1); };
    std::memset(tabelle, ton.mitte + 16 * STUFEN, sizeof tabelle);
    const int16_t* gewicht = gewicht_[stufe];
    for (int32_t kante = 0; kante < 4; ++kante)
        if (ton.band[kante] != 0)
            for (int32_t d = 0; d < 32 && gewicht[d] > 0; ++d)
                tabelle[(kante << 5) | d] = static_cast<uint8_t>(begrenzt(ton.roh + ton.band[kante] * gewicht[d] / 16) +
                                                                 16 * STUFEN);
}

void GELAENDE_RELIEF::kopiere(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy, int32_t sx,
                              int32_t sy, int32_t zoom, const KLIPP_RECHTECK& klipp, int32_t spalte,
                              const ZELL_TON& ton) const {
    if (ziel.pixel == nullptr || quelle.pixel == nullptr || spalte < 0 || spalte >= 15) return;
    if (zoom != 1 && zoom != 2 && zoom != 4) return;
    if (sx < 0 || sy < 0 || sx + 64 > quelle.breite || sy + 40 > quelle.hoehe) return;
    // Zoom 1, 2, 4 as a shift, so that no step below divides.
    const int32_t stufe_z = zoom == 4 ? 2 : zoom - 1;
    const int32_t w = 64 >> stufe_z, h = 40 >> stufe_z;
    ZELL_STUECK z;
    z.i0 = std::max({0, klipp.links - dx, -dx});
    z.j0 = std::max({0, klipp.oben - dy, -dy});
    z.breite = std::min({w, klipp.rechts - dx, ziel.breite - dx}) - z.i0;
    z.hoehe = std::min({h, klipp.unten - dy, ziel.hoehe - dy}) - z.j0;
    if (z.breite <= 0 || z.hoehe <= 0) return;
    z.ziel = ziel.pixel + static_cast<long>(dy + z.j0) * ziel.breite + dx + z.i0;
    z.ziel_schritt = ziel.breite;
    z.spalten_phase = (dx + z.i0) & 3;
    z.zeilen_phase = (dy + z.j0) & 3;
    z.kanten = proben_kanten_[stufe_z][spalte] + z.j0 * w + z.i0;
#ifdef TON_VEKTOREN
    if (ton_weg_ == TON_WEG::PERMUTE) {
        if (zoom == 4 && messung_ != nullptr && messung_->getont_viertel != nullptr && quelle.viertel != nullptr &&
            quelle.pixel == gemessen_pixel_ && sx % 64 == 0 && sy % 40 == 0 && sy / 40 < 16) {
            // The tile toned ahead through each table (the tiles at 1:4 are
            // small: taking a sample from the table's copy costs less than
            // looking it up).
            tone_zelle_getont_vbmi(
                z, messung_->getont_viertel.get() + MESSUNG::getont_stelle(0, spalte, sy / 40) + z.j0 * 16 + z.i0,
                MESSUNG::getont_stelle(1, 0, 0), ton, gewicht_[stufe_z], schwellen_[stufe_z][z.spalten_phase]);
            return;
        }
    }
    if (ton_weg_ != TON_WEG::EINFACH && messung_ != nullptr && messung_->nummern != nullptr &&
        quelle.pixel == gemessen_pixel_ && sx % 64 == 0 && sy % 40 == 0 && sx / 64 < 15 && sy / 40 < 16) {
        // The tile's samples as numbers of its colours, made the first time
        // a cell draws it at this zoom (with byte permutes too, where they
        // measured slower at 1:1 and 1:2).
        uint8_t art = messung_->nummern_art[stufe_z][sy / 40][sx / 64];
        if (art == 0) art = nummeriere(*messung_, quelle, sx, sy, stufe_z);
        if (art != 3) {
            const uint8_t* nummern = messung_->nummern.get();
            const NUMMERN_KACHEL k{nummern + MESSUNG::proben_stelle(stufe_z, sx / 64, sy / 40),
                                   nummern + MESSUNG::nummern_farben_stelle(stufe_z, sx / 64, sy / 40),
                                   proben_kurz_[stufe_z][spalte], bandpixel_[stufe_z][spalte], schwellen_[stufe_z]};
            tone_zelle_avx2(stufe_z, art == 2, z, k, ton, gewicht_[stufe_z]);
            return;
        }
    }
#endif
    const uint64_t* deckung = nullptr;
    if (messung_ != nullptr && quelle.pixel == gemessen_pixel_ && sx % 64 == 0 && sy % 40 == 0 && sx / 64 < 15 &&
        sy / 40 < 16)
        deckung = deckung_von(*messung_, quelle, sx, sy, stufe_z);
    kopiere_einfach(z, quelle, sx, sy, zoom, spalte, ton, deckung);
}

const uint64_t* GELAENDE_RELIEF::deckung_von(MESSUNG& m, const QUELL_FLAECHE& quelle, int32_t sx, int32_t sy,
                                             int32_t stufe) const {
    const int32_t spalte = sx / 64, zeile = sy / 40;
    const int32_t zoom = 1 << stufe, w = 64 >> stufe, h = 40 >> stufe;
    uint64_t* deckung = m.deckung + MESSUNG::deckung_stelle(stufe, spalte, zeile);
    // The samples as the copy takes them: the sheet's shrunk copy where it
    // has one, else every zoom-th pixel.
    const uint8_t* klein = stufe == 1 ? quelle.halb : (stufe == 2 ? quelle.viertel : nullptr);
    const uint8_t art = klein != nullptr ? 1 : 2;
    uint8_t& gemacht = m.deckung_art[stufe][zeile][spalte];
    if (gemacht == art) return deckung;
    for (int32_t j = 0; j < h; ++j)
        deckung[j] = klein != nullptr
                         ? gedeckte_proben(
                               klein + static_cast<long>((sy >> stufe) + j) * ((quelle.breite + zoom - 1) >> stufe) +
                                   (sx >> stufe),
                               1, w)
                         : gedeckte_proben(quelle.pixel + static_cast<long>(sy + j * zoom) * quelle.breite + sx, zoom,
                                           w);
    gemacht = art;
    return deckung;
}

void GELAENDE_RELIEF::kopiere_einfach(const ZELL_STUECK& z, const QUELL_FLAECHE& quelle, int32_t sx, int32_t sy,
                                      int32_t zoom, int32_t spalte, const ZELL_TON& ton,
                                      const uint64_t* deckung) const {
    const int32_t stufe_z = zoom == 4 ? 2 : zoom - 1;
    const int32_t w = 64 >> stufe_z;
    // The samples: every zoom-th pixel of the sheet, or the sheet's own
    // shrunk copy where it has one (drawn with a filter for zoom 4).
    const uint8_t* q = quelle.pixel + static_cast<long>(sy) * quelle.breite + sx;
    long zeilen_schritt = static_cast<long>(quelle.breite) * zoom;
    long spalten_schritt = zoom;
    const uint8_t* klein = zoom == 2 ? quelle.halb : (zoom == 4 ? quelle.viertel : nullptr);
    if (klein != nullptr) {
        const long kb = (quelle.breite + zoom - 1) >> stufe_z;
        q = klein + static_cast<long>(sy >> stufe_z) * kb + (sx >> stufe_z);
        zeilen_schritt = kb;
        spalten_schritt = 1;
    }
    // The samples of the part drawn, from its first, that are not the key
    // colour; only they are drawn.
    const uint64_t im_stueck = z.breite < 64 ? (uint64_t{1} << z.breite) - 1 : ~uint64_t{0};
    const uint8_t* s0 = q + z.j0 * zeilen_schritt + z.i0 * spalten_schritt;
    auto gedeckt = [&](int32_t j) {
        return deckung != nullptr ? (deckung[z.j0 + j] >> z.i0) & im_stueck
                                  : gedeckte_proben(s0 + j * zeilen_schritt, spalten_schritt, z.breite);
    };
    const uint8_t(*tab)[256] = tabellen_ + STUFEN;
    // Every pixel takes the tone of its place in the cell: two tables, the
    // lighter one where the tone's sixteenths pass the dither's threshold.
    // The whole cell in its middle tone first.
    const int32_t k = ton.mitte >> 4, anteil = ton.mitte & 15;
    const uint64_t* heller = heller_[anteil][z.spalten_phase];
    for (int32_t j = 0; j < z.hoehe; ++j) {
        // The dither repeats every four lanes.
        const uint64_t hell = heller[(z.zeilen_phase + j) & 3];
        const uint8_t* const tabelle[4] = {tab[k + (hell & 1)], tab[k + ((hell >> 1) & 1)], tab[k + ((hell >> 2) & 1)],
                                           tab[k + ((hell >> 3) & 1)]};
        tone_gedeckt(z.ziel + static_cast<long>(j) * z.ziel_schritt, s0 + j * zeilen_schritt, spalten_schritt,
                     gedeckt(j), tabelle);
    }
    if (ton.eben) return;
    // Then the pixels within reach of an edge in their band's tone.
    uint8_t tontabelle[128];
    fuelle_tontabelle(ton, stufe_z, tontabelle);
    for (int32_t j = 0; j < z.hoehe; ++j) {
        const int32_t zeile = z.j0 + j;
        uint64_t band = (bandpixel_[stufe_z][spalte][zeile] >> z.i0) & gedeckt(j);
        const uint8_t* s = s0 + j * zeilen_schritt;
        const uint8_t* kante = z.kanten + j * w;
        uint8_t* d = z.ziel + static_cast<long>(j) * z.ziel_schritt;
        const uint8_t* bayer = BAYER[(z.zeilen_phase + j) & 3];
        while (band != 0) {
            const int32_t i = __builtin_ctzll(band);
            band &= band - 1;
            const int32_t wert = tontabelle[kante[i]];
            d[i] = tabellen_[(wert >> 4) + ((wert & 15) > bayer[(z.spalten_phase + i) & 3] ? 1 : 0)]
                            [s[i * spalten_schritt]];
        }
    }
}
