// The keyed copy with 64-byte registers and byte masks: every access is
// masked to the bytes a row holds, and the copy writes only the pixels that
// are not the key. The shrunk copies take the 32-byte loop
// (schluessel_kopie_wege.h).
#include "gfx/schluessel_kopie_wege.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

VEKTOR_CODE_AVX512

namespace {

// The destination is never read, and a transparent run costs no store.
// Narrow pieces (the map's at zoom 2 and 4) take registers no wider than
// their rows: a wider access would reach into the next cache line for
// bytes it does not copy.
inline __attribute__((always_inline)) void kopiere_schmal(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle,
                                                          long quell_schritt, int32_t w, int32_t h,
                                                          uint8_t schluessel) {
    if (w <= 16) {
        const __mmask16 rest = static_cast<__mmask16>((uint32_t{1} << w) - 1);
        const __m128i key = _mm_set1_epi8(static_cast<char>(schluessel));
        for (int32_t j = 0; j < h; ++j) {
            const __m128i v = _mm_maskz_loadu_epi8(rest, quelle + j * quell_schritt);
            _mm_mask_storeu_epi8(ziel + j * ziel_schritt, _mm_mask_cmpneq_epi8_mask(rest, v, key), v);
        }
        return;
    }
    const __mmask32 rest = static_cast<__mmask32>((uint64_t{1} << w) - 1);
    const __m256i key = _mm256_set1_epi8(static_cast<char>(schluessel));
    for (int32_t j = 0; j < h; ++j) {
        const __m256i v = _mm256_maskz_loadu_epi8(rest, quelle + j * quell_schritt);
        _mm256_mask_storeu_epi8(ziel + j * ziel_schritt, _mm256_mask_cmpneq_epi8_mask(rest, v, key), v);
    }
}

void kopiere_zoom1(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt, int32_t w, int32_t h,
                   uint8_t schluessel) {
    if (w <= 32) {
        kopiere_schmal(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel);
        return;
    }
    const __m512i key = _mm512_set1_epi8(static_cast<char>(schluessel));
    for (int32_t j = 0; j < h; ++j) {
        uint8_t* d = ziel + j * ziel_schritt;
        const uint8_t* s = quelle + j * quell_schritt;
        int32_t i = 0;
        for (; i + 64 <= w; i += 64) {
            const __m512i v = _mm512_loadu_si512(s + i);
            _mm512_mask_storeu_epi8(d + i, _mm512_cmpneq_epi8_mask(v, key), v);
        }
        if (i < w) {
            // the masked load touches no byte past the row's end
            const __mmask64 rest = (uint64_t{1} << (w - i)) - 1;
            const __m512i v = _mm512_maskz_loadu_epi8(rest, s + i);
            _mm512_mask_storeu_epi8(d + i, _mm512_mask_cmpneq_epi8_mask(rest, v, key), v);
        }
    }
}

// Zoom 2 and 4 with the same masked stores: a row's samples are every 2nd
// or 4th byte, which the narrowing moves (16-bit or 32-bit lanes to bytes)
// gather in one step. The loads are masked to the bytes up to the last
// sample, so that no byte past it is touched.
template <int ZOOM>
void kopiere_gezoomt(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt, int32_t w, int32_t h,
                     uint8_t schluessel) {
    static_assert(ZOOM == 2 || ZOOM == 4);
    constexpr int32_t JE_SCHRITT = 64 / ZOOM;
    // The masks of a full step and of the row's last, shorter one are the
    // same in every row: map pieces are a step or two wide, so they are
    // worked out once per copy.
    const auto lade_maske = [](int32_t n) -> __mmask64 {
        const int32_t bytes = ZOOM * (n - 1) + 1;
        return bytes >= 64 ? ~__mmask64{0} : (uint64_t{1} << bytes) - 1;
    };
    const int32_t voll = w / JE_SCHRITT * JE_SCHRITT;
    const int32_t rest_n = w - voll;
    const __mmask64 laden_voll = lade_maske(JE_SCHRITT);
    const __mmask64 laden_rest = rest_n > 0 ? lade_maske(rest_n) : 0;
    const uint32_t rest_bits = rest_n > 0 ? (uint32_t{1} << rest_n) - 1 : 0;
    const uint32_t alle_bits = ZOOM == 2 ? ~uint32_t{0} : 0xFFFFu;
    for (int32_t j = 0; j < h; ++j) {
        uint8_t* d = ziel + j * ziel_schritt;
        const uint8_t* s = quelle + j * quell_schritt * ZOOM;
        for (int32_t i = 0; i < w; i += JE_SCHRITT) {
            const bool ganz = i < voll;
            const __m512i v = _mm512_maskz_loadu_epi8(ganz ? laden_voll : laden_rest, s + static_cast<long>(i) * ZOOM);
            const uint32_t bits = ganz ? alle_bits : rest_bits;
            if constexpr (ZOOM == 2) {
                const __m256i p = _mm512_maskz_cvtepi16_epi8(~__mmask32{0}, v);
                const __mmask32 m = _mm256_mask_cmpneq_epi8_mask(static_cast<__mmask32>(bits), p,
                                                                 _mm256_set1_epi8(static_cast<char>(schluessel)));
                _mm256_mask_storeu_epi8(d + i, m, p);
            } else {
                const __m128i p = _mm512_maskz_cvtepi32_epi8(static_cast<__mmask16>(0xFFFFu), v);
                const __mmask16 m = _mm_mask_cmpneq_epi8_mask(static_cast<__mmask16>(bits), p,
                                                              _mm_set1_epi8(static_cast<char>(schluessel)));
                _mm_mask_storeu_epi8(d + i, m, p);
            }
        }
    }
}

}  // namespace

VEKTOR_CODE_ENDE

const SCHLUESSEL_WEGE SCHLUESSEL_AVX512{kopiere_zoom1, kopiere_gezoomt<2>, kopiere_gezoomt<4>, verkleinere_avx2,
                                        richte_auf_avx2};

#endif
