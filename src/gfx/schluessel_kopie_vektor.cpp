// The keyed copy and the shrunk copies with 16-byte (SSE2) and 32-byte
// (AVX2) registers. Without byte masks a row's end is reached by one more
// step that ends exactly there and overlaps the step before it: a second
// select of a pixel gives what the first gave, as long as the source is not
// the destination. The keyed copy reads the destination to keep the key's
// pixels, never a byte outside the row.
#include "gfx/schluessel_kopie_wege.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {
namespace sse2 {

#include "gfx/schluessel_kopie_schritte.h"

// A keyed row of n >= 32 pixels with its stores on 16-byte boundaries,
// four steps at a time; its first and last 16 pixels are worked out before
// the aligned steps, from the destination as it was, and stored after them.
inline __attribute__((always_inline)) void zeile_ausgerichtet(uint8_t* d, const uint8_t* s, int32_t n, __m128i key) {
    const auto lade_ziel = [d](int32_t i) { return _mm_load_si128(reinterpret_cast<const __m128i*>(d + i)); };
    const auto lege_ziel = [d](int32_t i, __m128i v) { _mm_store_si128(reinterpret_cast<__m128i*>(d + i), v); };
    const __m128i anfang = waehle(lade16(s), lade16(d), key);
    const __m128i ende = waehle(lade16(s + n - 16), lade16(d + n - 16), key);
    int32_t i = 16 - static_cast<int32_t>(reinterpret_cast<uintptr_t>(d) & 15);
    for (; i + 64 <= n; i += 64) {
        const __m128i a = lade16(s + i), b = lade16(s + i + 16), c = lade16(s + i + 32), e = lade16(s + i + 48);
        const __m128i da = lade_ziel(i), db = lade_ziel(i + 16), dc = lade_ziel(i + 32), de = lade_ziel(i + 48);
        lege_ziel(i, waehle(a, da, key));
        lege_ziel(i + 16, waehle(b, db, key));
        lege_ziel(i + 32, waehle(c, dc, key));
        lege_ziel(i + 48, waehle(e, de, key));
    }
    for (; i + 16 <= n; i += 16) lege_ziel(i, waehle(lade16(s + i), lade_ziel(i), key));
    lege16(d, anfang);
    lege16(d + n - 16, ende);
}

template <int ZOOM>
void kopiere(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt, int32_t w, int32_t h,
             uint8_t schluessel) {
    const __m128i key = _mm_set1_epi8(static_cast<char>(schluessel));
    for (int32_t j = 0; j < h; ++j) {
        uint8_t* d = ziel + j * ziel_schritt;
        const uint8_t* s = quelle + j * quell_schritt * ZOOM;
        if (ZOOM == 1 && w >= 32) zeile_ausgerichtet(d, s, w, key);
        else zeile16<ZOOM>(d, s, w, schluessel, key);
    }
}

void verkleinere(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe, uint8_t* pixel,
                 uint8_t* halb, uint8_t* viertel) {
    verkleinere_mit(
        oben, abstand, breite, hoehe, pixel, halb, viertel,
        [](uint8_t* d, const uint8_t* s, int32_t n) { proben_zeile16<2>(d, s, n); },
        [](uint8_t* d, const uint8_t* s, int32_t n) { proben_zeile16<4>(d, s, n); });
}

}  // namespace sse2

// Everything from here on, the 16-byte steps included, is built for
// processors with AVX2.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace avx2 {

#include "gfx/schluessel_kopie_schritte.h"

#define IMMER_INLINE inline __attribute__((always_inline))

IMMER_INLINE __m256i lade32(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
IMMER_INLINE void lege32(uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

IMMER_INLINE __m256i waehle32(__m256i s, __m256i d, __m256i key) {
    return _mm256_blendv_epi8(s, d, _mm256_cmpeq_epi8(s, key));
}

template <int ZOOM, bool H>
IMMER_INLINE __m256i proben_im_lane32(const uint8_t* p) {
    const __m256i v = lade32(p);
    if constexpr (ZOOM == 2) return H ? _mm256_srli_epi16(v, 8) : _mm256_and_si256(v, _mm256_set1_epi16(0xFF));
    else return H ? _mm256_srli_epi32(v, 24) : _mm256_and_si256(v, _mm256_set1_epi32(0xFF));
}
// 32 samples from step i on. The packs work within each 16-byte half, so
// the pieces are put in order after them.
template <int ZOOM, bool H>
IMMER_INLINE __m256i proben32(const uint8_t* s, int32_t i) {
    const uint8_t* p = start<ZOOM, H>(s, i);
    constexpr auto l = proben_im_lane32<ZOOM, H>;
    if constexpr (ZOOM == 1) {
        return lade32(p);
    } else if constexpr (ZOOM == 2) {
        return _mm256_permute4x64_epi64(_mm256_packus_epi16(l(p), l(p + 32)), 0xD8);
    } else {
        const __m256i v = _mm256_packus_epi16(_mm256_packus_epi32(l(p), l(p + 32)),
                                              _mm256_packus_epi32(l(p + 64), l(p + 96)));
        return _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    }
}

// With the key 0, the most common one, a pixel is s, or d where s is 0:
// two plain operations instead of a blend, which takes more steps inside
// the processor.
IMMER_INLINE __m256i waehle32_null(__m256i s, __m256i d, __m256i null) {
    return _mm256_or_si256(s, _mm256_and_si256(d, _mm256_cmpeq_epi8(s, null)));
}

// A keyed row of n >= 64 pixels with its stores on 32-byte boundaries, so
// that no store is split over two cache lines, four steps at a time, so
// that their loads are under way before their stores. The row's first and
// last 32 pixels, on either side of the aligned steps, are worked out
// before them from the destination as it was and stored after them.
template <bool SCHLUESSEL_NULL>
IMMER_INLINE void zeile_ausgerichtet(uint8_t* d, const uint8_t* s, int32_t n, __m256i key) {
    const auto w = [key](__m256i q, __m256i z) {
        return SCHLUESSEL_NULL ? waehle32_null(q, z, key) : waehle32(q, z, key);
    };
    const auto lade_ziel = [d](int32_t i) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(d + i)); };
    const auto lege_ziel = [d](int32_t i, __m256i v) { _mm256_store_si256(reinterpret_cast<__m256i*>(d + i), v); };
    const __m256i anfang = w(lade32(s), lade32(d));
    const __m256i ende = w(lade32(s + n - 32), lade32(d + n - 32));
    int32_t i = 32 - static_cast<int32_t>(reinterpret_cast<uintptr_t>(d) & 31);
    for (; i + 128 <= n; i += 128) {
        const __m256i a = lade32(s + i), b = lade32(s + i + 32), c = lade32(s + i + 64), e = lade32(s + i + 96);
        const __m256i da = lade_ziel(i), db = lade_ziel(i + 32), dc = lade_ziel(i + 64), de = lade_ziel(i + 96);
        lege_ziel(i, w(a, da));
        lege_ziel(i + 32, w(b, db));
        lege_ziel(i + 64, w(c, dc));
        lege_ziel(i + 96, w(e, de));
    }
    for (; i + 32 <= n; i += 32) lege_ziel(i, w(lade32(s + i), lade_ziel(i)));
    lege32(d, anfang);
    lege32(d + n - 32, ende);
}

template <int ZOOM>
void kopiere(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt, int32_t w, int32_t h,
             uint8_t schluessel) {
    const __m256i key = _mm256_set1_epi8(static_cast<char>(schluessel));
    const __m128i key16 = _mm_set1_epi8(static_cast<char>(schluessel));
    for (int32_t j = 0; j < h; ++j) {
        uint8_t* d = ziel + j * ziel_schritt;
        const uint8_t* s = quelle + j * quell_schritt * ZOOM;
        if (ZOOM == 1 && w >= 64) {
            if (schluessel == 0) zeile_ausgerichtet<true>(d, s, w, key);
            else zeile_ausgerichtet<false>(d, s, w, key);
            continue;
        }
        const auto rechne = [&](int32_t i, auto art) {
            return waehle32(proben32<ZOOM, decltype(art)::value>(s, i), lade32(d + i), key);
        };
        if (!in_schritten<ZOOM, 32>(w, rechne, [&](int32_t i, __m256i v) { lege32(d + i, v); }))
            zeile16<ZOOM>(d, s, w, schluessel, key16);
    }
}

template <int ZOOM>
IMMER_INLINE void proben_zeile32(uint8_t* d, const uint8_t* s, int32_t n) {
    const auto rechne = [&](int32_t i, auto h) { return proben32<ZOOM, decltype(h)::value>(s, i); };
    if (!in_schritten<ZOOM, 32>(n, rechne, [&](int32_t i, __m256i v) { lege32(d + i, v); }))
        proben_zeile16<ZOOM>(d, s, n);
}

void verkleinere(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe, uint8_t* pixel,
                 uint8_t* halb, uint8_t* viertel) {
    verkleinere_mit(
        oben, abstand, breite, hoehe, pixel, halb, viertel,
        [](uint8_t* d, const uint8_t* s, int32_t n) { proben_zeile32<2>(d, s, n); },
        [](uint8_t* d, const uint8_t* s, int32_t n) { proben_zeile32<4>(d, s, n); });
}

#undef IMMER_INLINE

}  // namespace avx2

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

}  // namespace

const SCHLUESSEL_WEGE SCHLUESSEL_SSE2{sse2::kopiere<1>, sse2::kopiere<2>, sse2::kopiere<4>, sse2::verkleinere};
void verkleinere_avx2(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe, uint8_t* pixel,
                      uint8_t* halb, uint8_t* viertel) {
    avx2::verkleinere(oben, abstand, breite, hoehe, pixel, halb, viertel);
}

const SCHLUESSEL_WEGE SCHLUESSEL_AVX2{avx2::kopiere<1>, avx2::kopiere<2>, avx2::kopiere<4>, verkleinere_avx2};

#endif
