// The relief with 64-byte registers: the colour count with byte masks
// (AVX-512 F, BW and VL), and with the byte permutes (VBMI) the tone of a
// cell from its tile toned ahead through every table at 1:4.
#include "mapview/gelaende_relief_wege.h"

#ifdef TON_VEKTOREN
#include <immintrin.h>

#include <algorithm>

VEKTOR_CODE_AVX512

namespace {

// The smallest of a register's 64 bytes.
inline uint8_t kleinstes_byte(__m512i v) {
    // Halves, quarters, then within each 16 bytes, until byte 0 holds it.
    v = _mm512_min_epu8(v, _mm512_maskz_shuffle_i64x2(0xFF, v, v, 0x4E));
    v = _mm512_min_epu8(v, _mm512_maskz_shuffle_i64x2(0xFF, v, v, 0xB1));
    v = _mm512_min_epu8(v, _mm512_bsrli_epi128(v, 8));
    v = _mm512_min_epu8(v, _mm512_bsrli_epi128(v, 4));
    v = _mm512_min_epu8(v, _mm512_bsrli_epi128(v, 2));
    v = _mm512_min_epu8(v, _mm512_bsrli_epi128(v, 1));
    return static_cast<uint8_t>(_mm512_cvtsi512_si32(v));
}

}  // namespace

// How often each colour but the key occurs in a tile of 40 rows of 64
// pixels, `schritt` bytes apart: its colours in rising order into `werte`,
// their counts into `haeufigkeit`; answers how many there are. A tile has
// a dozen colours or so, so each is counted over the whole tile at once, a
// row to a register, and the same pass finds the next colour above it.
int32_t zaehle_farben_avx512(const uint8_t* oben, long schritt, uint8_t* werte, uint32_t* haeufigkeit) {
    __m512i zeilen[40];
    const __m512i hoechste = _mm512_set1_epi8(-1);
    __m512i kleinste = hoechste;
    __mmask64 belegt = 0;
    for (int32_t y = 0; y < 40; ++y) {
        zeilen[y] = _mm512_loadu_si512(oben + y * schritt);
        const __mmask64 farbig = _mm512_test_epi8_mask(zeilen[y], zeilen[y]);
        kleinste = _mm512_mask_min_epu8(kleinste, farbig, kleinste, zeilen[y]);
        belegt |= farbig;
    }
    int32_t verschieden = 0;
    uint8_t wert = kleinstes_byte(kleinste);
    while (belegt != 0) {
        const __m512i w = _mm512_set1_epi8(static_cast<char>(wert));
        __m512i naechste = hoechste;
        __mmask64 darueber = 0;
        uint32_t anzahl = 0;
        for (int32_t y = 0; y < 40; ++y) {
            anzahl += static_cast<uint32_t>(__builtin_popcountll(_mm512_cmpeq_epi8_mask(zeilen[y], w)));
            const __mmask64 g = _mm512_cmpgt_epu8_mask(zeilen[y], w);
            naechste = _mm512_mask_min_epu8(naechste, g, naechste, zeilen[y]);
            darueber |= g;
        }
        werte[verschieden] = wert;
        haeufigkeit[verschieden++] = anzahl;
        belegt = darueber;
        if (belegt != 0) wert = kleinstes_byte(naechste);
    }
    return verschieden;
}

VEKTOR_CODE_ENDE

VEKTOR_CODE_AVX512_PERMUTE

namespace {

// A cell's tone plus 96 for each of the 128 pixel codes (edge << 5 |
// distance), in two registers: per edge the 32 distances in 16-bit lanes,
// the band's share there by the weights `gewicht` (rounded toward zero, as
// the plain way divides), on the cell's tone, cut to the tables' reach; the
// low bytes of the four edges' lanes in turn are the table. A cell without
// bands has its one tone everywhere.
inline void zell_tabelle(const ZELL_TON& ton, const int16_t* gewicht, __m512i& t0, __m512i& t1) {
    constexpr int32_t UNTEN = -16 * GELAENDE_RELIEF::STUFEN, OBEN = 16 * GELAENDE_RELIEF::STUFEN - 1;
    t0 = t1 = _mm512_set1_epi8(static_cast<char>(ton.mitte - UNTEN));
    if (ton.eben) return;
    const __m512i g = _mm512_loadu_si512(gewicht);
    const __m512i roh = _mm512_set1_epi16(ton.roh), fuenfzehn = _mm512_set1_epi16(15);
    __m512i kante[4];
    for (int32_t e = 0; e < 4; ++e) {
        const __m512i x = _mm512_mullo_epi16(_mm512_set1_epi16(ton.band[e]), g);
        const __m512i geteilt = _mm512_srai_epi16(
            _mm512_add_epi16(x, _mm512_and_si512(_mm512_srai_epi16(x, 15), fuenfzehn)), 4);
        const __m512i wert = _mm512_min_epi16(
            _mm512_max_epi16(_mm512_add_epi16(roh, geteilt), _mm512_set1_epi16(UNTEN)), _mm512_set1_epi16(OBEN));
        kante[e] = _mm512_sub_epi16(wert, _mm512_set1_epi16(UNTEN));
    }
    alignas(64) static constexpr uint8_t GERADE[64] = {
        0,  2,  4,  6,  8,  10, 12,  14,  16,  18,  20,  22,  24,  26,  28,  30,  32,  34,  36,  38, 40, 42,
        44, 46, 48, 50, 52, 54, 56,  58,  60,  62,  64,  66,  68,  70,  72,  74,  76,  78,  80,  82, 84, 86,
        88, 90, 92, 94, 96, 98, 100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, 126};
    const __m512i gerade = _mm512_load_si512(GERADE);
    t0 = _mm512_permutex2var_epi8(kante[0], gerade, kante[1]);
    t1 = _mm512_permutex2var_epi8(kante[2], gerade, kante[3]);
}

}  // namespace

// `n` bytes through a 256-entry table (n a multiple of 32).
void schlage_nach_vbmi(uint8_t* ziel, const uint8_t* quelle, int32_t n, const uint8_t* tabelle) {
    const __m512i a0 = _mm512_loadu_si512(tabelle), a1 = _mm512_loadu_si512(tabelle + 64),
                  a2 = _mm512_loadu_si512(tabelle + 128), a3 = _mm512_loadu_si512(tabelle + 192);
    for (int32_t i = 0; i < n; i += 64) {
        const __mmask64 teil = n - i >= 64 ? ~__mmask64{0} : (uint64_t{1} << (n - i)) - 1;
        const __m512i v = _mm512_maskz_loadu_epi8(teil, quelle + i);
        const __m512i r = _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), _mm512_permutex2var_epi8(a0, v, a1),
                                                 _mm512_permutex2var_epi8(a2, v, a3));
        _mm512_mask_storeu_epi8(ziel + i, teil, r);
    }
}

// A cell at 1:4 from its tile toned through every table ahead
// (`getont`, one tile per table `tabellen_abstand` apart, rows of sixteen,
// from the first sample): its at most ten rows in at most three registers
// of four rows, each sample taken from the table its tone picks: the edge
// code of a sample (`kanten`, rows of sixteen from the first sample) gives
// its tone plus 96 in the cell's table of the 128 codes, the tone's whole
// steps and the dither's threshold against its sixteenths (`schwellen`, by
// the place in the dither of the block's first row) the table; table by
// table over the whole cell.
void tone_zelle_getont_vbmi(const ZELL_STUECK& z, const uint8_t* getont, long tabellen_abstand, const ZELL_TON& ton,
                            const int16_t* gewicht, const uint8_t (*schwellen)[64]) {
    constexpr int32_t BREITE = 16;
    const int32_t h = std::min(z.hoehe, 12), bloecke = (h + 3) / 4;
    const uint64_t zeile_maske = (uint64_t{1} << z.breite) - 1;
    const int32_t k_tief = ton.tief >> 4, k_hoch = std::min(2 * GELAENDE_RELIEF::STUFEN, (ton.hoch >> 4) + 1);
    const __m512i vier_bits = _mm512_set1_epi8(0x0F), eins = _mm512_set1_epi8(1);
    __m512i t0, t1;
    zell_tabelle(ton, gewicht, t0, t1);
    __m512i tabelle[3], ergebnis[3];
    __mmask64 reihe[3];
#pragma GCC unroll 3
    for (int32_t b = 0; b < 3; ++b) {
        if (b >= bloecke) break;
        const int32_t zeilen = std::min(4, h - 4 * b);
        reihe[b] = (zeile_maske * 0x0001000100010001ull) &
                   (zeilen >= 4 ? ~uint64_t{0} : (uint64_t{1} << (BREITE * zeilen)) - 1);
        __m512i t = t0;
        if (!ton.eben)
            t = _mm512_permutex2var_epi8(t0, _mm512_maskz_loadu_epi8(reihe[b], z.kanten + 4 * b * BREITE), t1);
        const __m512i stufe = _mm512_and_si512(_mm512_srli_epi16(t, 4), vier_bits);
        const __mmask64 heller = _mm512_cmpgt_epu8_mask(_mm512_and_si512(t, vier_bits),
                                                        _mm512_loadu_si512(schwellen[(z.zeilen_phase + 4 * b) & 3]));
        tabelle[b] = _mm512_mask_add_epi8(stufe, heller, stufe, eins);
        ergebnis[b] = _mm512_setzero_si512();
    }
    // Each table gives its own lanes; loaded apart and joined, the loads
    // need not wait on one another.
    for (int32_t k = k_tief; k <= k_hoch; ++k) {
        const __m512i kk = _mm512_set1_epi8(static_cast<char>(k));
        const uint8_t* tab = getont + k * tabellen_abstand;
#pragma GCC unroll 3
        for (int32_t b = 0; b < 3; ++b) {
            if (b >= bloecke) break;
            const __mmask64 hier = _mm512_cmpeq_epi8_mask(tabelle[b], kk) & reihe[b];
            ergebnis[b] = _mm512_or_si512(ergebnis[b], _mm512_maskz_loadu_epi8(hier, tab + 4 * b * BREITE));
        }
    }
#pragma GCC unroll 3
    for (int32_t b = 0; b < 3; ++b) {
        if (b >= bloecke) break;
        const __mmask64 setzen = _mm512_test_epi8_mask(ergebnis[b], ergebnis[b]);
        const int32_t zeilen = std::min(4, h - 4 * b);
        uint8_t* d = z.ziel + 4 * b * z.ziel_schritt;
        for (int32_t r = 0; r < zeilen; ++r)
            _mm512_mask_storeu_epi8(d + r * z.ziel_schritt - r * BREITE, setzen & (zeile_maske << (r * BREITE)),
                                    ergebnis[b]);
    }
}

VEKTOR_CODE_ENDE
#endif
