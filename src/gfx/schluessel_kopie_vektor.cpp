// The keyed copy and the shrunk copies with 16-byte (SSE2) and 32-byte
// (AVX2) registers. Without byte masks a row's end is reached by one more
// step that ends exactly there and overlaps the step before it: a second
// select of a pixel gives what the first gave, as long as the source is not
// the destination. The keyed copy reads the destination to keep the key's
// pixels, never a byte outside the row.
#include "gfx/schluessel_kopie_wege.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#include <algorithm>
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

void richte_auf(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* halb, uint8_t* viertel) {
    richte_auf_mit(
        pixel, breite, hoehe, halb, viertel,
        [](uint8_t* d, const uint8_t* s, int32_t n) { proben_zeile16<2>(d, s, n); },
        [](uint8_t* d, const uint8_t* s, int32_t n) { proben_zeile16<4>(d, s, n); });
}

}  // namespace sse2

// Everything from here on, the 16-byte steps included, is built for
// processors with AVX2.
VEKTOR_CODE_AVX2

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

const auto zeile_halb = [](uint8_t* d, const uint8_t* s, int32_t n) { proben_zeile32<2>(d, s, n); };
const auto zeile_viertel = [](uint8_t* d, const uint8_t* s, int32_t n) { proben_zeile32<4>(d, s, n); };

// The samples for zoom 2 of 64 bytes of a row in two registers, in order.
IMMER_INLINE __m256i halbe_proben(__m256i a, __m256i b) {
    const __m256i m = _mm256_set1_epi16(0xFF);
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(_mm256_and_si256(a, m), _mm256_and_si256(b, m)), 0xD8);
}
// The samples for zoom 4 of 64 bytes of a row in two registers, in order.
IMMER_INLINE __m128i viertel_proben(__m256i a, __m256i b) {
    const __m256i m = _mm256_set1_epi32(0xFF);
    const __m256i w = _mm256_packus_epi32(_mm256_and_si256(a, m), _mm256_and_si256(b, m));
    const __m256i p = _mm256_packus_epi16(w, w);
    return _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(p, _mm256_setr_epi32(0, 4, 1, 5, 0, 4, 1, 5)));
}
// The samples of the 64 bytes of a row from byte i on into the row's rows
// of the shrunk copies, where it has them (none where they are null).
IMMER_INLINE void lege_proben(__m256i a, __m256i b, long i, uint8_t* halb, uint8_t* viertel) {
    if (halb != nullptr) lege32(halb + i / 2, halbe_proben(a, b));
    if (viertel != nullptr) lege16(viertel + i / 4, viertel_proben(a, b));
}

// Where the samples of row y go: its row of each shrunk copy, or none.
struct PROBEN_ZIEL {
    uint8_t* halb;
    uint8_t* viertel;
};
IMMER_INLINE PROBEN_ZIEL proben_ziel(int32_t y, long breite, uint8_t* halb, uint8_t* viertel) {
    return {y % 2 == 0 ? halb + (y / 2) * (breite / 2) : nullptr,
            y % 4 == 0 ? viertel + (y / 4) * (breite / 4) : nullptr};
}

// Rows whose width is a multiple of 4 and at least 64 go in steps of 64
// bytes, each sampled from the registers that carry it, so that no sample
// waits for a store; the last step ends at the row's end and overlaps the
// one before it. Other rows take the steps from memory.
void verkleinere(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe, uint8_t* pixel,
                 uint8_t* halb, uint8_t* viertel) {
    if (pixel == nullptr || breite % 4 != 0 || breite < 64) {
        verkleinere_mit(oben, abstand, breite, hoehe, pixel, halb, viertel, zeile_halb, zeile_viertel);
        return;
    }
    const long n = breite;
    const uint8_t* q = oben;
    for (int32_t y = 0; y < hoehe; ++y, q += abstand) {
        uint8_t* d = pixel + y * n;
        const PROBEN_ZIEL z = proben_ziel(y, n, halb, viertel);
        const auto schritt = [&](long i) {
            const __m256i a = lade32(q + i), b = lade32(q + i + 32);
            lege32(d + i, a);
            lege32(d + i + 32, b);
            lege_proben(a, b, i, z.halb, z.viertel);
        };
        for (long i = 0; i + 64 < n; i += 64) schritt(i);
        schritt(n - 64);
    }
}

// Two rows that change places at a time, both held in registers step by
// step and sampled there; the last steps of both rows are loaded before the
// first store, as they overlap the steps before them.
void richte_auf(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* halb, uint8_t* viertel) {
    if (breite % 4 != 0 || breite < 64) {
        richte_auf_mit(pixel, breite, hoehe, halb, viertel, zeile_halb, zeile_viertel);
        return;
    }
    const long n = breite;
    for (int32_t y = 0; y < hoehe / 2; ++y) {
        const int32_t unten = hoehe - 1 - y;
        uint8_t* a = pixel + y * n;
        uint8_t* b = pixel + unten * n;
        const PROBEN_ZIEL za = proben_ziel(y, n, halb, viertel), zb = proben_ziel(unten, n, halb, viertel);
        const auto tausche = [&](long i, __m256i a0, __m256i a1, __m256i b0, __m256i b1) {
            lege32(a + i, b0);
            lege32(a + i + 32, b1);
            lege32(b + i, a0);
            lege32(b + i + 32, a1);
            lege_proben(b0, b1, i, za.halb, za.viertel);
            lege_proben(a0, a1, i, zb.halb, zb.viertel);
        };
        const long e = n - 64;
        const __m256i ea0 = lade32(a + e), ea1 = lade32(a + e + 32), eb0 = lade32(b + e), eb1 = lade32(b + e + 32);
        for (long i = 0; i < e; i += 64)
            tausche(i, lade32(a + i), lade32(a + i + 32), lade32(b + i), lade32(b + i + 32));
        tausche(e, ea0, ea1, eb0, eb1);
    }
    if (hoehe % 2 == 1) {
        const int32_t y = hoehe / 2;
        const uint8_t* m = pixel + y * n;
        const PROBEN_ZIEL z = proben_ziel(y, n, halb, viertel);
        for (long i = 0; i + 64 < n; i += 64) lege_proben(lade32(m + i), lade32(m + i + 32), i, z.halb, z.viertel);
        lege_proben(lade32(m + n - 64), lade32(m + n - 32), n - 64, z.halb, z.viertel);
    }
}

#undef IMMER_INLINE

}  // namespace avx2

VEKTOR_CODE_ENDE

}  // namespace

const SCHLUESSEL_WEGE SCHLUESSEL_SSE2{sse2::kopiere<1>, sse2::kopiere<2>, sse2::kopiere<4>, sse2::verkleinere,
                                      sse2::richte_auf};
void verkleinere_avx2(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe, uint8_t* pixel,
                      uint8_t* halb, uint8_t* viertel) {
    avx2::verkleinere(oben, abstand, breite, hoehe, pixel, halb, viertel);
}

void richte_auf_avx2(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* halb, uint8_t* viertel) {
    avx2::richte_auf(pixel, breite, hoehe, halb, viertel);
}

const SCHLUESSEL_WEGE SCHLUESSEL_AVX2{avx2::kopiere<1>, avx2::kopiere<2>, avx2::kopiere<4>, verkleinere_avx2,
                                      richte_auf_avx2};

#endif
