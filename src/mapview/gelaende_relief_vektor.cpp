// The relief's copy and its colour count with 32-byte registers (AVX2).
// The 32-byte way. A tile has a dozen colours or so, numbered in the
// tile (see MESSUNG::nummern), so a table lookup is a 16-entry byte shuffle
// of a tile's table, and the tone of a sample by its edge code another.
#include "mapview/gelaende_relief_wege.h"

#ifdef TON_VEKTOREN
#include <immintrin.h>

#include <algorithm>

VEKTOR_CODE_AVX2

namespace {

// 16 bytes in both halves of a register, as the byte shuffle looks up
// within each half.
inline __m256i beide_haelften(const uint8_t* p) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// The tone plus 96 at distances 0..7 from two edges, one per half: the
// band's share by the weights `g` (rounded toward zero, as the plain way
// divides) on the cell's tone `roh`, cut to the tables' reach.
inline __m256i band_ton(__m256i band, __m256i g, __m256i roh) {
    constexpr int32_t UNTEN = -16 * GELAENDE_RELIEF::STUFEN, OBEN = 16 * GELAENDE_RELIEF::STUFEN - 1;
    const __m256i x = _mm256_mullo_epi16(band, g);
    const __m256i geteilt = _mm256_srai_epi16(
        _mm256_add_epi16(x, _mm256_and_si256(_mm256_srai_epi16(x, 15), _mm256_set1_epi16(15))), 4);
    const __m256i w = _mm256_min_epi16(_mm256_max_epi16(_mm256_add_epi16(roh, geteilt), _mm256_set1_epi16(UNTEN)),
                                       _mm256_set1_epi16(OBEN));
    return _mm256_sub_epi16(w, _mm256_set1_epi16(UNTEN));
}

// A cell's tone plus 96 for each short edge code (see proben_kurz_), in
// two tables of 16 for the byte shuffle, each in both halves.
inline void zell_tabelle_avx2(const ZELL_TON& ton, const int16_t* gewicht, __m256i& niedrig, __m256i& hoch) {
    const __m256i g = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(gewicht)));
    const __m256i roh = _mm256_set1_epi16(ton.roh);
    // Edges 0 and 1 in the halves of one register, 2 and 3 of the other;
    // packed, each half holds 0 and 2, or 1 and 3.
    const __m256i a = band_ton(_mm256_set_m128i(_mm_set1_epi16(ton.band[1]), _mm_set1_epi16(ton.band[0])), g, roh);
    const __m256i b = band_ton(_mm256_set_m128i(_mm_set1_epi16(ton.band[3]), _mm_set1_epi16(ton.band[2])), g, roh);
    const __m256i gepackt = _mm256_packus_epi16(a, b);
    niedrig = _mm256_permute2x128_si256(gepackt, gepackt, 0x00);
    hoch = _mm256_permute2x128_si256(gepackt, gepackt, 0x11);
}

// One table of a tile for the byte shuffle, each half of it in both halves
// of a register: the colours of numbers 0..15 and, where the tile has more,
// of 16..31.
template <bool UEBER_15>
struct FARB_TABELLE {
    __m256i niedrig, hoch;
};
template <bool UEBER_15>
__attribute__((always_inline)) inline FARB_TABELLE<UEBER_15> farb_tabelle(const uint8_t* farben) {
    return {beide_haelften(farben), UEBER_15 ? beide_haelften(farben + 16) : __m256i{}};
}
// The colours a table gives 32 samples numbered `x`; with more than 15
// numbers from `xa` = x + 0x70 and `xb` = x - 16, as each shuffle leaves
// the lanes whose index has its top bit set empty.
template <bool UEBER_15>
__attribute__((always_inline)) inline __m256i schlage_nach(const FARB_TABELLE<UEBER_15>& t, __m256i x, __m256i xa,
                                                           __m256i xb) {
    if constexpr (!UEBER_15) return _mm256_shuffle_epi8(t.niedrig, x);
    else return _mm256_or_si256(_mm256_shuffle_epi8(t.niedrig, xa), _mm256_shuffle_epi8(t.hoch, xb));
}

// What a cell's registers are toned with.
template <bool UEBER_15>
struct ZELL_TONUNG {
    const uint8_t* farben;
    FARB_TABELLE<UEBER_15> eigen, heller;  // the tables of the cell's own tone
    __m256i anteil;                        // its sixteenths
    __m256i ton_niedrig, ton_hoch;         // the tone by short edge code
    int32_t k_tief, k_hoch;                // the tables the cell reaches
    // Where they are four at most (nearly always): four tables from k_vier.
    bool vier;
    int32_t k_vier;
    FARB_TABELLE<UEBER_15> reichweite[4];
};

// 32 samples numbered `x` through their tones: the cell's own where no
// lane lies in a band (`im_band` false), else each lane's tone by its short
// edge code, through the table its tone and the dither's threshold pick.
template <bool UEBER_15>
__attribute__((always_inline)) inline __m256i tone_register(const ZELL_TONUNG<UEBER_15>& t, __m256i x,
                                                            const uint8_t* kurz, __m256i schwelle, bool im_band) {
    const __m256i xa = _mm256_add_epi8(x, _mm256_set1_epi8(0x70)), xb = _mm256_sub_epi8(x, _mm256_set1_epi8(16));
    if (!im_band)
        return _mm256_blendv_epi8(schlage_nach(t.eigen, x, xa, xb), schlage_nach(t.heller, x, xa, xb),
                                  _mm256_cmpgt_epi8(t.anteil, schwelle));
    const __m256i vier_bits = _mm256_set1_epi8(0x0F);
    const __m256i code = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kurz));
    const __m256i ton = _mm256_blendv_epi8(_mm256_shuffle_epi8(t.ton_niedrig, code),
                                           _mm256_shuffle_epi8(t.ton_hoch, code), _mm256_slli_epi16(code, 3));
    const __m256i heller = _mm256_cmpgt_epi8(_mm256_and_si256(ton, vier_bits), schwelle);
    const __m256i tabelle = _mm256_sub_epi8(_mm256_and_si256(_mm256_srli_epi16(ton, 4), vier_bits), heller);
    if (t.vier) {
        // Of four tables by the two bits of the lane's table less the first.
        const __m256i j = _mm256_sub_epi8(tabelle, _mm256_set1_epi8(static_cast<char>(t.k_vier)));
        const __m256i bit0 = _mm256_slli_epi16(j, 7), bit1 = _mm256_slli_epi16(j, 6);
        const __m256i a = _mm256_blendv_epi8(schlage_nach(t.reichweite[0], x, xa, xb),
                                             schlage_nach(t.reichweite[1], x, xa, xb), bit0);
        const __m256i b = _mm256_blendv_epi8(schlage_nach(t.reichweite[2], x, xa, xb),
                                             schlage_nach(t.reichweite[3], x, xa, xb), bit0);
        return _mm256_blendv_epi8(a, b, bit1);
    }
    __m256i ergebnis = _mm256_setzero_si256();
    for (int32_t n = t.k_tief; n <= t.k_hoch; ++n)
        ergebnis = _mm256_blendv_epi8(ergebnis, schlage_nach(farb_tabelle<UEBER_15>(t.farben + 32 * n), x, xa, xb),
                                      _mm256_cmpeq_epi8(tabelle, _mm256_set1_epi8(static_cast<char>(n))));
    return ergebnis;
}

// A register's samples merged with what lies at `ziel` (its first row; a
// second `schritt` on), the key colour (number 0) left out.
template <int32_t ZEILEN>
__attribute__((always_inline)) inline void lege(uint8_t* ziel, long schritt, __m256i ergebnis, __m256i x) {
    const __m256i schluessel = _mm256_cmpeq_epi8(x, _mm256_setzero_si256());
    if constexpr (ZEILEN == 1) {
        __m256i* d = reinterpret_cast<__m256i*>(ziel);
        _mm256_storeu_si256(d, _mm256_blendv_epi8(ergebnis, _mm256_loadu_si256(d), schluessel));
    } else {
        static_assert(ZEILEN == 2, "two rows of 16 to a register");
        __m128i* d0 = reinterpret_cast<__m128i*>(ziel);
        __m128i* d1 = reinterpret_cast<__m128i*>(ziel + schritt);
        _mm256_storeu2_m128i(d1, d0, _mm256_blendv_epi8(ergebnis, _mm256_loadu2_m128i(d1, d0), schluessel));
    }
}

// A cell's samples through its tones with 32-byte registers, from the
// tile's numbers, key colour left out. A register wholly inside the part
// drawn is merged with what lies there and stored; one cut by the clip is
// put down lane by lane.
template <int32_t STUFE, bool UEBER_15>
void tone_zelle_avx2(const ZELL_STUECK& z, const NUMMERN_KACHEL& k, const ZELL_TON& ton, const int16_t* gewicht) {
    constexpr int32_t BREITE = 64 >> STUFE, HOEHE = 40 >> STUFE;
    constexpr int32_t ZEILEN = BREITE >= 32 ? 1 : 32 / BREITE, HAELFTEN = BREITE > 32 ? BREITE / 32 : 1;
    constexpr int32_t SPALTEN = BREITE > 32 ? 32 : BREITE;  // a register's columns
    constexpr uint32_t REIHE = BREITE >= 32 ? ~0u : (1u << BREITE) - 1;
    const int32_t i0 = z.i0, i1 = z.i0 + z.breite, j0 = z.j0, j1 = z.j0 + z.hoehe;
    // The dither's place of the tile's first sample and row.
    const int32_t spalten_phase = (z.spalten_phase - i0) & 3, zeilen_phase = (z.zeilen_phase - j0) & 3;
    const int32_t mitte = ton.mitte + 16 * GELAENDE_RELIEF::STUFEN;
    ZELL_TONUNG<UEBER_15> t;
    t.farben = k.farben;
    t.eigen = farb_tabelle<UEBER_15>(k.farben + 32 * (mitte >> 4));
    t.heller = farb_tabelle<UEBER_15>(k.farben + 32 * ((mitte >> 4) + 1));
    t.anteil = _mm256_set1_epi8(static_cast<char>(mitte & 15));
    t.ton_niedrig = t.ton_hoch = _mm256_setzero_si256();
    t.k_tief = ton.tief >> 4;
    t.k_hoch = std::min(2 * GELAENDE_RELIEF::STUFEN, (ton.hoch >> 4) + 1);
    t.k_vier = std::min(t.k_tief, 2 * GELAENDE_RELIEF::STUFEN - 3);
    t.vier = t.k_hoch - t.k_vier <= 3;
    if (!ton.eben) {
        zell_tabelle_avx2(ton, gewicht, t.ton_niedrig, t.ton_hoch);
        for (int32_t n = 0; n < 4; ++n) t.reichweite[n] = farb_tabelle<UEBER_15>(k.farben + 32 * (t.k_vier + n));
    }
    const uint8_t(*schwellen)[64] = k.schwellen[spalten_phase];
    // Whether a band reaches into the register's lanes.
    auto im_band = [&](int32_t r, int32_t erste) {
        if (ton.eben) return false;
        if constexpr (ZEILEN == 1) return ((k.band[r] >> erste) & 0xFFFFFFFFu) != 0;
        uint64_t b = 0;
        for (int32_t n = 0; n < ZEILEN && r + n < HOEHE; ++n) b |= k.band[r + n];
        return b != 0;
    };
    if (i0 == 0 && i1 == BREITE && j0 == 0 && j1 == HOEHE) {
        // The whole cell.
        for (int32_t r = 0; r < HOEHE; r += ZEILEN) {
            const __m256i schwelle = _mm256_loadu_si256(
                reinterpret_cast<const __m256i*>(schwellen[(zeilen_phase + r) & 3]));
            for (int32_t h = 0; h < HAELFTEN; ++h) {
                const long stelle = static_cast<long>(r) * BREITE + 32 * h;
                const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k.nummern + stelle));
                if (_mm256_testz_si256(x, x)) continue;
                lege<ZEILEN>(z.ziel + static_cast<long>(r) * z.ziel_schritt + 32 * h, z.ziel_schritt,
                             tone_register(t, x, k.kurz + stelle, schwelle, im_band(r, 32 * h)), x);
            }
        }
        return;
    }
    // A part cut by the clip: the registers wholly inside as above.
    for (int32_t r = j0 - (j0 % ZEILEN); r < j1; r += ZEILEN) {
        const __m256i schwelle = _mm256_loadu_si256(
            reinterpret_cast<const __m256i*>(schwellen[(zeilen_phase + r) & 3]));
        for (int32_t h = 0; h < HAELFTEN; ++h) {
            const int32_t erste = 32 * h;  // the register's first column
            if (erste >= i1 || erste + SPALTEN <= i0) continue;
            const long stelle = static_cast<long>(r) * BREITE + erste;
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k.nummern + stelle));
            if (_mm256_testz_si256(x, x)) continue;
            const __m256i ergebnis = tone_register(t, x, k.kurz + stelle, schwelle, im_band(r, erste));
            if (erste >= i0 && erste + SPALTEN <= i1 && r >= j0 && r + ZEILEN <= j1) {
                lege<ZEILEN>(z.ziel + static_cast<long>(r - j0) * z.ziel_schritt + erste - i0, z.ziel_schritt, ergebnis,
                             x);
                continue;
            }
            alignas(32) uint8_t werte[32];
            _mm256_store_si256(reinterpret_cast<__m256i*>(werte), ergebnis);
            const uint32_t setzen = ~static_cast<uint32_t>(
                _mm256_movemask_epi8(_mm256_cmpeq_epi8(x, _mm256_setzero_si256())));
            const int32_t von = std::max(i0, erste), bis = std::min(i1, erste + SPALTEN);
            for (int32_t n = 0; n < ZEILEN; ++n) {
                const int32_t zeile = r + n;
                if (zeile < j0 || zeile >= j1) continue;
                const uint32_t reihe = (setzen >> (n * BREITE)) & REIHE;
                uint8_t* d = z.ziel + static_cast<long>(zeile - j0) * z.ziel_schritt - i0;
                for (int32_t i = von; i < bis; ++i)
                    if ((reihe >> (i - erste)) & 1) d[i] = werte[n * BREITE + i - erste];
            }
        }
    }
}

// The smallest of 32 bytes.
inline uint8_t kleinstes_byte_avx2(__m256i v) {
    __m128i m = _mm_min_epu8(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 8));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 4));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 2));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 1));
    return static_cast<uint8_t>(_mm_cvtsi128_si32(m));
}

// The sum of the 32 bytes of a register.
inline uint32_t byte_summe_avx2(__m256i v) {
    const __m256i summen = _mm256_sad_epu8(v, _mm256_setzero_si256());
    const __m128i halb = _mm_add_epi64(_mm256_castsi256_si128(summen), _mm256_extracti128_si256(summen, 1));
    return static_cast<uint32_t>(_mm_cvtsi128_si64(halb) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(halb, halb)));
}

}  // namespace

// The 32-byte tone of a cell, by its zoom step and whether its tile has more
// than 15 colours.
void tone_zelle_avx2(int32_t stufe, bool ueber_15, const ZELL_STUECK& z, const NUMMERN_KACHEL& k, const ZELL_TON& ton,
                     const int16_t* gewicht) {
    using WEG = void (*)(const ZELL_STUECK&, const NUMMERN_KACHEL&, const ZELL_TON&, const int16_t*);
    static constexpr WEG WEGE[3][2] = {{tone_zelle_avx2<0, false>, tone_zelle_avx2<0, true>},
                                       {tone_zelle_avx2<1, false>, tone_zelle_avx2<1, true>},
                                       {tone_zelle_avx2<2, false>, tone_zelle_avx2<2, true>}};
    WEGE[stufe][ueber_15 ? 1 : 0](z, k, ton, gewicht);
}

// The colour count with 32-byte registers, as zaehle_farben_avx512 counts:
// over the whole tile at once. The first pass keeps the registers that hold
// a colour (the key colour around the cell fills the others) side by side
// and finds the smallest colour. A tile's colours mostly lie side by side in
// the palette, so each further pass counts four in a row, w to w + 3, each
// in bytes (at most 80 a lane) summed at the end, and finds the next colour
// from w + 4 on: the smallest of (pixel - w - 4), where the pixels below
// wrap to the top.
int32_t zaehle_farben_avx2(const uint8_t* oben, long schritt, uint8_t* werte, uint32_t* haeufigkeit) {
    const __m256i keiner = _mm256_set1_epi8(-1), null = _mm256_setzero_si256();
    __m256i belegt[80];
    int32_t n = 0;
    __m256i kleinste = keiner;
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t h = 0; h < 64; h += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(oben + y * schritt + h));
            if (_mm256_testz_si256(v, v)) continue;
            belegt[n++] = v;
            kleinste = _mm256_min_epu8(kleinste, _mm256_sub_epi8(v, _mm256_set1_epi8(1)));
        }
    int32_t verschieden = 0;
    const int32_t abstand = kleinstes_byte_avx2(kleinste);
    if (abstand == 0xFF) return 0;
    int32_t wert = abstand + 1;
    while (true) {
        const __m256i w0 = _mm256_set1_epi8(static_cast<char>(wert));
        const __m256i w1 = _mm256_set1_epi8(static_cast<char>(wert + 1));
        const __m256i w2 = _mm256_set1_epi8(static_cast<char>(wert + 2));
        const __m256i w3 = _mm256_set1_epi8(static_cast<char>(wert + 3));
        const __m256i darueber = _mm256_set1_epi8(static_cast<char>(wert + 4));
        __m256i a0 = null, a1 = null, a2 = null, a3 = null, naechste = keiner;
        for (int32_t i = 0; i < n; ++i) {
            const __m256i v = belegt[i];
            a0 = _mm256_sub_epi8(a0, _mm256_cmpeq_epi8(v, w0));
            a1 = _mm256_sub_epi8(a1, _mm256_cmpeq_epi8(v, w1));
            a2 = _mm256_sub_epi8(a2, _mm256_cmpeq_epi8(v, w2));
            a3 = _mm256_sub_epi8(a3, _mm256_cmpeq_epi8(v, w3));
            naechste = _mm256_min_epu8(naechste, _mm256_sub_epi8(v, darueber));
        }
        const __m256i anzahl[4] = {a0, a1, a2, a3};
        for (int32_t k = 0; k < 4 && wert + k <= 0xFF; ++k) {
            const uint32_t a = byte_summe_avx2(anzahl[k]);
            if (a == 0) continue;
            werte[verschieden] = static_cast<uint8_t>(wert + k);
            haeufigkeit[verschieden++] = a;
        }
        const int32_t ab = wert + 4;
        if (ab > 0xFF) break;
        const int32_t weiter = kleinstes_byte_avx2(naechste);
        if (weiter > 0xFF - ab) break;
        wert = ab + weiter;
    }
    return verschieden;
}

VEKTOR_CODE_ENDE
#endif
