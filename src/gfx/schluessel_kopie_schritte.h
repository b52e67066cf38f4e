// The 16-byte and 8-byte steps of the keyed copy and of the shrunk copies.
// No include guard: schluessel_kopie_vektor.cpp includes this once in the
// namespace of each register width it builds for, so that the wider way's
// rows end in steps built for its own processor, and so that no step is
// ever called across two instruction sets. Needs <immintrin.h>,
// <algorithm> and <type_traits> before it.

#define IMMER_INLINE inline __attribute__((always_inline))

IMMER_INLINE __m128i lade16(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
IMMER_INLINE void lege16(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
IMMER_INLINE __m128i lade8(const uint8_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
IMMER_INLINE void lege8(uint8_t* p, __m128i v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); }

// s where it is not the key, else d.
IMMER_INLINE __m128i waehle(__m128i s, __m128i d, __m128i key) {
    const __m128i gleich = _mm_cmpeq_epi8(s, key);
    return _mm_or_si128(_mm_and_si128(gleich, d), _mm_andnot_si128(gleich, s));
}

// A step of samples loads from its first sample on (TIEF) and finds each
// sample in the low byte of the zoom's 16-bit or 32-bit lanes; the step
// that ends a row loads up to its last sample (HOCH), ZOOM - 1 bytes
// earlier, and finds them in the lanes' high bytes. So no step reads past
// the last sample, nor before the row where a row holds more than a step.
template <int ZOOM, bool H>
IMMER_INLINE const uint8_t* start(const uint8_t* s, int32_t i) {
    return s + static_cast<long>(i) * ZOOM - (H ? ZOOM - 1 : 0);
}
template <int ZOOM, bool H>
IMMER_INLINE __m128i proben_im_lane(const uint8_t* p) {
    const __m128i v = lade16(p);
    if constexpr (ZOOM == 2) return H ? _mm_srli_epi16(v, 8) : _mm_and_si128(v, _mm_set1_epi16(0xFF));
    else return H ? _mm_srli_epi32(v, 24) : _mm_and_si128(v, _mm_set1_epi32(0xFF));
}
// 16 samples from step i on (bytes i .. i + 15 at zoom 1).
template <int ZOOM, bool H>
IMMER_INLINE __m128i proben16(const uint8_t* s, int32_t i) {
    const uint8_t* p = start<ZOOM, H>(s, i);
    constexpr auto l = proben_im_lane<ZOOM, H>;
    if constexpr (ZOOM == 1) return lade16(p);
    else if constexpr (ZOOM == 2) return _mm_packus_epi16(l(p), l(p + 16));
    else return _mm_packus_epi16(_mm_packs_epi32(l(p), l(p + 16)), _mm_packs_epi32(l(p + 32), l(p + 48)));
}
// 8 samples from step i on, in the low half.
template <int ZOOM, bool H>
IMMER_INLINE __m128i proben8(const uint8_t* s, int32_t i) {
    const uint8_t* p = start<ZOOM, H>(s, i);
    constexpr auto l = proben_im_lane<ZOOM, H>;
    if constexpr (ZOOM == 1) {
        return lade8(p);
    } else if constexpr (ZOOM == 2) {
        const __m128i v = l(p);
        return _mm_packus_epi16(v, v);
    } else {
        const __m128i v = _mm_packs_epi32(l(p), l(p + 16));
        return _mm_packus_epi16(v, v);
    }
}

// A row of n samples in steps of N: rechne(i, TIEF/HOCH) works out the
// samples i .. i + N - 1 and lege(i, v) stores them. The steps start at a
// sample as long as they end before the row does; the row's last step ends
// at its end and overlaps the one before. That step is worked out first,
// from the destination as it was, so that no load waits for a store to the
// same bytes. At zoom 1 a step may end at the row's last byte; sampled, at
// its last sample, which is a HOCH step. False when the row is too short
// for a step of N, with nothing done.
template <int ZOOM, int N, class RECHNE, class LEGE>
IMMER_INLINE bool in_schritten(int32_t n, RECHNE&& rechne, LEGE&& lege) {
    if (ZOOM == 1 ? n < N : n <= N) return false;
    const int32_t letzter = n - N;
    const auto ende = rechne(letzter, std::integral_constant<bool, ZOOM != 1>{});
    for (int32_t i = 0; ZOOM == 1 ? i + N <= n : i + N < n; i += N) lege(i, rechne(i, std::false_type{}));
    lege(letzter, ende);
    return true;
}

// A keyed row of n samples in steps of 16 and 8; shorter rows one by one.
template <int ZOOM>
IMMER_INLINE void zeile16(uint8_t* d, const uint8_t* s, int32_t n, uint8_t schluessel, __m128i key) {
    const auto rechne16 = [&](int32_t i, auto h) {
        return waehle(proben16<ZOOM, decltype(h)::value>(s, i), lade16(d + i), key);
    };
    if (in_schritten<ZOOM, 16>(n, rechne16, [&](int32_t i, __m128i v) { lege16(d + i, v); })) return;
    const auto rechne8 = [&](int32_t i, auto h) {
        return waehle(proben8<ZOOM, decltype(h)::value>(s, i), lade8(d + i), key);
    };
    if (in_schritten<ZOOM, 8>(n, rechne8, [&](int32_t i, __m128i v) { lege8(d + i, v); })) return;
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t p = s[static_cast<long>(i) * ZOOM];
        if (p != schluessel) d[i] = p;
    }
}

// The n samples of a row without a key, in steps of 16 and 8.
template <int ZOOM>
IMMER_INLINE void proben_zeile16(uint8_t* d, const uint8_t* s, int32_t n) {
    const auto rechne16 = [&](int32_t i, auto h) { return proben16<ZOOM, decltype(h)::value>(s, i); };
    if (in_schritten<ZOOM, 16>(n, rechne16, [&](int32_t i, __m128i v) { lege16(d + i, v); })) return;
    const auto rechne8 = [&](int32_t i, auto h) { return proben8<ZOOM, decltype(h)::value>(s, i); };
    if (in_schritten<ZOOM, 8>(n, rechne8, [&](int32_t i, __m128i v) { lege8(d + i, v); })) return;
    for (int32_t i = 0; i < n; ++i) d[i] = s[static_cast<long>(i) * ZOOM];
}

// The shrunk copies' rows from each sheet row while it is at hand. A row
// that is copied as well gives its samples from where it came from: loads
// from the bytes a copy has just stored wait for the stores.
template <class ZEILE2, class ZEILE4>
IMMER_INLINE void verkleinere_mit(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe,
                                  uint8_t* pixel, uint8_t* halb, uint8_t* viertel, ZEILE2&& zeile2, ZEILE4&& zeile4) {
    const int32_t halb_breite = (breite + 1) / 2, viertel_breite = (breite + 3) / 4;
    const uint8_t* q = oben;
    for (int32_t y = 0; y < hoehe; ++y, q += abstand) {
        if (pixel != nullptr)
            std::memcpy(pixel + static_cast<size_t>(y) * static_cast<size_t>(breite), q, static_cast<size_t>(breite));
        if (y % 2 == 0) {
            zeile2(halb, q, halb_breite);
            halb += halb_breite;
        }
        if (y % 4 == 0) {
            zeile4(viertel, q, viertel_breite);
            viertel += viertel_breite;
        }
    }
}

// The rows of a sheet stored bottom-up put upright in place, two rows that
// change places at a time, each giving its samples before the exchange.
template <class ZEILE2, class ZEILE4>
IMMER_INLINE void richte_auf_mit(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* halb, uint8_t* viertel,
                                 ZEILE2&& zeile2, ZEILE4&& zeile4) {
    const int32_t halb_breite = (breite + 1) / 2, viertel_breite = (breite + 3) / 4;
    const size_t n = static_cast<size_t>(breite);
    // The samples of the upright row y, which lies at `zeile` now.
    const auto proben = [&](int32_t y, const uint8_t* zeile) {
        if (y % 2 == 0)
            zeile2(halb + static_cast<size_t>(y / 2) * static_cast<size_t>(halb_breite), zeile, halb_breite);
        if (y % 4 == 0)
            zeile4(viertel + static_cast<size_t>(y / 4) * static_cast<size_t>(viertel_breite), zeile, viertel_breite);
    };
    for (int32_t y = 0; y < hoehe / 2; ++y) {
        const int32_t unten = hoehe - 1 - y;
        uint8_t* a = pixel + static_cast<size_t>(y) * n;
        uint8_t* b = pixel + static_cast<size_t>(unten) * n;
        proben(y, b);
        proben(unten, a);
        std::swap_ranges(a, a + n, b);
    }
    if (hoehe % 2 == 1) proben(hoehe / 2, pixel + static_cast<size_t>(hoehe / 2) * n);
}

#undef IMMER_INLINE
