// The copy loops of the picture holders. They carry every map draw, so
// they work on raw rows without per-pixel calls: the zoom is a template
// argument, which turns the sampling into fixed strides the compiler can
// unroll, and the zoom-1 loop is a plain select the compiler vectorises.
#include "gfx/schluessel_kopie.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

bool leer(const QUELL_FLAECHE& q) { return q.pixel == nullptr || q.breite <= 0 || q.hoehe <= 0; }
bool leer(const ZIEL_FLAECHE& z) { return z.pixel == nullptr || z.breite <= 0 || z.hoehe <= 0; }

template <int ZOOM, bool EINFARBIG>
inline __attribute__((always_inline)) void kopiere_zeilen(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle,
                                                          long quell_schritt, int32_t w, int32_t h, uint8_t schluessel,
                                                          uint8_t farbe) {
    for (int32_t j = 0; j < h; ++j) {
        uint8_t* d = ziel + j * ziel_schritt;
        const uint8_t* s = quelle + j * quell_schritt * ZOOM;
        for (int32_t i = 0; i < w; ++i) {
            const uint8_t p = s[i * ZOOM];
            // an unconditional store keeps the loop free of branches
            d[i] = p == schluessel ? d[i] : (EINFARBIG ? farbe : p);
        }
    }
}

// Zoom 1 is the copy of whole layers: where the processor has wider
// vector registers, a second build of the loop uses them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define BREITE_VEKTOREN __attribute__((target_clones("avx2", "default")))
#else
#define BREITE_VEKTOREN
#endif

BREITE_VEKTOREN
void kopiere_zoom1_auswahl(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt, int32_t w,
                           int32_t h, uint8_t schluessel) {
    kopiere_zeilen<1, false>(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel, 0);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define MASKIERT_SPEICHERN 1
// With byte masks the copy writes only the pixels that are not the key:
// the destination is never read, and a transparent run costs no store.
// Narrow pieces (the map's at zoom 2 and 4) take registers no wider than
// their rows: a wider access would reach into the next cache line for
// bytes it does not copy.
__attribute__((target("avx512f,avx512bw,avx512vl"), always_inline)) inline void kopiere_schmal_maskiert(
    uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt, int32_t w, int32_t h,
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

__attribute__((target("avx512f,avx512bw,avx512vl"))) void kopiere_zoom1_maskiert(uint8_t* ziel, long ziel_schritt,
                                                                                 const uint8_t* quelle,
                                                                                 long quell_schritt, int32_t w,
                                                                                 int32_t h, uint8_t schluessel) {
    if (w <= 32) {
        kopiere_schmal_maskiert(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel);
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
__attribute__((target("avx512f,avx512bw,avx512vl"))) void kopiere_gezoomt_maskiert(uint8_t* ziel, long ziel_schritt,
                                                                                   const uint8_t* quelle,
                                                                                   long quell_schritt, int32_t w,
                                                                                   int32_t h, uint8_t schluessel) {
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
#endif

using ZOOM1_WEG = void (*)(uint8_t*, long, const uint8_t*, long, int32_t, int32_t, uint8_t);

ZOOM1_WEG waehle_zoom1() {
#ifdef MASKIERT_SPEICHERN
    if (schluessel_kopie_maskiert_moeglich()) return kopiere_zoom1_maskiert;
#endif
    return kopiere_zoom1_auswahl;
}

// Chosen once, when the program starts, from what the processor offers.
const ZOOM1_WEG kopiere_zoom1 = waehle_zoom1();

template <int ZOOM>
void kopiere_gezoomt_auswahl(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt, int32_t w,
                             int32_t h, uint8_t schluessel) {
    kopiere_zeilen<ZOOM, false>(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel, 0);
}

template <int ZOOM>
ZOOM1_WEG waehle_gezoomt() {
#ifdef MASKIERT_SPEICHERN
    if (schluessel_kopie_maskiert_moeglich()) return kopiere_gezoomt_maskiert<ZOOM>;
#endif
    return kopiere_gezoomt_auswahl<ZOOM>;
}

const ZOOM1_WEG kopiere_zoom2 = waehle_gezoomt<2>();
const ZOOM1_WEG kopiere_zoom4 = waehle_gezoomt<4>();

// One zoom step: a one-colour copy goes through the plain rows, a picture
// copy through the way chosen for the processor.
template <int ZOOM, bool EINFARBIG>
inline void kopiere_stufe(ZOOM1_WEG weg, uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt,
                          int32_t w, int32_t h, uint8_t schluessel, uint8_t farbe) {
    if constexpr (EINFARBIG)
        kopiere_zeilen<ZOOM, true>(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel, farbe);
    else weg(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel);
}

template <bool EINFARBIG>
void kopiere_gezoomt(int32_t zoom, uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt,
                     int32_t w, int32_t h, uint8_t schluessel, uint8_t farbe) {
    switch (zoom) {
        case 1:
            kopiere_stufe<1, EINFARBIG>(kopiere_zoom1, ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel,
                                        farbe);
            break;
        case 2:
            kopiere_stufe<2, EINFARBIG>(kopiere_zoom2, ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel,
                                        farbe);
            break;
        case 4:
            kopiere_stufe<4, EINFARBIG>(kopiere_zoom4, ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel,
                                        farbe);
            break;
        case 16:
            kopiere_zeilen<16, EINFARBIG>(ziel, ziel_schritt, quelle, quell_schritt, w, h, schluessel, farbe);
            break;
        default: break;
    }
}

// Where a copy shrunk by zoom that starts at (qx, qy) of the sheet finds its
// first sample in the sheet's shrunk copy, and that copy's row length; none
// when the sheet has no such copy or (qx, qy) is no sample of it.
const uint8_t* verkleinerter_start(const QUELL_FLAECHE& q, int32_t zoom, int64_t qx, int64_t qy, long& schritt) {
    const uint8_t* basis = zoom == 2 ? q.halb : zoom == 4 ? q.viertel : nullptr;
    if (basis == nullptr || ((qx | qy) & (zoom - 1)) != 0) return nullptr;
    const int32_t stufe = zoom == 2 ? 1 : 2;
    schritt = (q.breite + zoom - 1) >> stufe;
    return basis + (qy >> stufe) * schritt + (qx >> stufe);
}

// The copy of w x h destination pixels from the sheet's shrunk copy where
// it has one, which is a plain unshrunk copy, else by sampling the sheet.
void kopiere_ab(const QUELL_FLAECHE& q, int32_t zoom, int64_t qx, int64_t qy, uint8_t* d, long ziel_schritt, int32_t w,
                int32_t h, uint8_t schluessel, bool einfarbig, uint8_t farbe) {
    long schritt = 0;
    const uint8_t* s = verkleinerter_start(q, zoom, qx, qy, schritt);
    if (s == nullptr) {
        s = q.pixel + qy * q.breite + qx;
        schritt = q.breite;
    } else if (!einfarbig) {
        kopiere_zoom1(d, ziel_schritt, s, schritt, w, h, schluessel);
        return;
    } else {
        zoom = 1;
    }
    if (einfarbig) kopiere_gezoomt<true>(zoom, d, ziel_schritt, s, schritt, w, h, schluessel, farbe);
    else kopiere_gezoomt<false>(zoom, d, ziel_schritt, s, schritt, w, h, schluessel, farbe);
}

// Destination pixels needed to move a start that lies `vor` source pixels
// before the source's edge onto the source.
// The zoom is a power of two, so this is a shift; a negative count comes
// out no larger than zero either way, which is all the callers ask of it.
int64_t schritte_bis(int64_t vor, int32_t stufe) { return (vor + (int64_t{1} << stufe) - 1) >> stufe; }

}  // namespace

void kopiere_mit_schluessel(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy, int32_t sx,
                            int32_t sy, int32_t w, int32_t h, uint8_t schluessel, int32_t zoom,
                            const KLIPP_RECHTECK& klipp, bool einfarbig, uint8_t farbe) {
    // Most pieces of a map draw lie wholly inside the clip rectangle, the
    // destination and the source: they need no cutting, and the zoom is a
    // shift. Everything else takes the cutting way below.
    const int32_t stufe = zoom == 1 ? 0 : zoom == 2 ? 1 : zoom == 4 ? 2 : zoom == 16 ? 4 : -1;
    if (stufe < 0 || leer(ziel) || leer(quelle)) return;
    if (w > 0 && h > 0 && dx >= 0 && dy >= 0 && sx >= 0 && sy >= 0 && dx >= klipp.links && dy >= klipp.oben) {
        const int32_t zw = w >> stufe;
        const int32_t zh = h >> stufe;
        const int64_t rechts = int64_t{dx} + zw;
        const int64_t unten = int64_t{dy} + zh;
        if (zw > 0 && zh > 0 && rechts <= klipp.rechts && rechts <= ziel.breite && unten <= klipp.unten &&
            unten <= ziel.hoehe && int64_t{sx} + w <= quelle.breite && int64_t{sy} + h <= quelle.hoehe) {
            uint8_t* d = ziel.pixel + static_cast<int64_t>(dy) * ziel.breite + dx;
            kopiere_ab(quelle, zoom, sx, sy, d, ziel.breite, zw, zh, schluessel, einfarbig, farbe);
            return;
        }
    }
    kopiere_mit_schluessel_klippend(ziel, quelle, dx, dy, sx, sy, w, h, schluessel, zoom, klipp, einfarbig, farbe);
}

void kopiere_mit_schluessel_klippend(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy,
                                     int32_t sx, int32_t sy, int32_t w, int32_t h, uint8_t schluessel, int32_t zoom,
                                     const KLIPP_RECHTECK& klipp, bool einfarbig, uint8_t farbe) {
    if (zoom != 1 && zoom != 2 && zoom != 4 && zoom != 16) return;
    if (leer(ziel) || leer(quelle)) return;
    const int32_t stufe = zoom == 1 ? 0 : zoom == 2 ? 1 : zoom == 4 ? 2 : 4;

    // The clip rectangle never reaches beyond the destination.
    const int64_t links = std::max<int64_t>(klipp.links, 0);
    const int64_t oben = std::max<int64_t>(klipp.oben, 0);
    const int64_t rechts = std::min<int64_t>(klipp.rechts, ziel.breite);
    const int64_t unten = std::min<int64_t>(klipp.unten, ziel.hoehe);
    if (rechts <= links || unten <= oben) return;

    // 64-bit from here on, so that no far-off position can overflow.
    int64_t x = dx, y = dy, qx = sx, qy = sy, b = w, hh = h;
    const int64_t z = zoom;
    if (x < links) {
        const int64_t d = links - x;
        qx += d * z;
        b -= d * z;
        x = links;
    }
    if (y < oben) {
        const int64_t d = oben - y;
        qy += d * z;
        hh -= d * z;
        y = oben;
    }
    // The source is cut as well: a start left of or above it skips the
    // destination pixels whose samples would lie outside.
    if (qx < 0) {
        const int64_t d = schritte_bis(-qx, stufe);
        x += d;
        qx += d * z;
        b -= d * z;
    }
    if (qy < 0) {
        const int64_t d = schritte_bis(-qy, stufe);
        y += d;
        qy += d * z;
        hh -= d * z;
    }
    int64_t zw = b >> stufe;
    int64_t zh = hh >> stufe;
    zw = std::min(zw, rechts - x);
    zh = std::min(zh, unten - y);
    zw = std::min(zw, schritte_bis(quelle.breite - qx, stufe));
    zh = std::min(zh, schritte_bis(quelle.hoehe - qy, stufe));
    if (zw <= 0 || zh <= 0) return;

    uint8_t* d = ziel.pixel + y * ziel.breite + x;
    kopiere_ab(quelle, zoom, qx, qy, d, ziel.breite, static_cast<int32_t>(zw), static_cast<int32_t>(zh), schluessel,
               einfarbig, farbe);
}

size_t verkleinerungen_groesse(int32_t breite, int32_t hoehe) {
    if (breite <= 0 || hoehe <= 0) return 0;
    const auto teil = [&](int32_t z) {
        return static_cast<size_t>((breite + z - 1) / z) * static_cast<size_t>((hoehe + z - 1) / z);
    };
    return teil(2) + teil(4);
}

namespace {

// The samples of one row that the zoom z (2 or 4) keeps, written from
// `ziel` on; answers the byte after them.
uint8_t* verkleinere_zeile(const uint8_t* zeile, int32_t breite, int32_t z, uint8_t* ziel) {
    int32_t x = 0;
#ifdef __SSE2__
    // Sixteen samples at a time: the bytes the zoom keeps are the low ones
    // of the 16-bit (zoom 2) or 32-bit (zoom 4) words, packed.
    if (z == 2) {
        const __m128i tief = _mm_set1_epi16(0x00FF);
        for (; x + 32 <= breite; x += 32, ziel += 16) {
            const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zeile + x)), tief);
            const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zeile + x + 16)), tief);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), _mm_packus_epi16(a, b));
        }
    } else if (z == 4) {
        const __m128i tief = _mm_set1_epi32(0x000000FF);
        for (; x + 64 <= breite; x += 64, ziel += 16) {
            __m128i w[4];
            for (int32_t i = 0; i < 4; ++i)
                w[i] = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(zeile + x + 16 * i)), tief);
            const __m128i a = _mm_packs_epi32(w[0], w[1]), b = _mm_packs_epi32(w[2], w[3]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), _mm_packus_epi16(a, b));
        }
    }
#endif
    for (; x < breite; x += z) *ziel++ = zeile[x];
    return ziel;
}

// The rows of a sheet, top row first at `oben` and `abstand` bytes apart,
// into both shrunk copies; with `pixel` each row is copied there as well.
void verkleinere_zeilen(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe, uint8_t* pixel,
                        uint8_t* halb, uint8_t* viertel) {
    const uint8_t* q = oben;
    for (int32_t y = 0; y < hoehe; ++y, q += abstand) {
        const uint8_t* zeile = q;
        if (pixel != nullptr) {
            uint8_t* z = pixel + static_cast<size_t>(y) * static_cast<size_t>(breite);
            std::memcpy(z, q, static_cast<size_t>(breite));
            zeile = z;
        }
        if (y % 2 == 0) halb = verkleinere_zeile(zeile, breite, 2, halb);
        if (y % 4 == 0) viertel = verkleinere_zeile(zeile, breite, 4, viertel);
    }
}

#ifdef MASKIERT_SPEICHERN
// The same with 64 pixels to a register: the samples a zoom keeps are the
// low bytes of its 16-bit or 32-bit lanes, narrowed in one step, and a
// row's last piece is loaded and stored under a mask.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void verkleinere_zeilen_breit(const uint8_t* oben,
                                                                                   std::ptrdiff_t abstand,
                                                                                   int32_t breite, int32_t hoehe,
                                                                                   uint8_t* pixel, uint8_t* halb,
                                                                                   uint8_t* viertel) {
    const int32_t halb_breite = (breite + 1) / 2, viertel_breite = (breite + 3) / 4;
    const uint8_t* q = oben;
    for (int32_t y = 0; y < hoehe; ++y, q += abstand) {
        uint8_t* z = pixel != nullptr ? pixel + static_cast<size_t>(y) * static_cast<size_t>(breite) : nullptr;
        const bool mit_halb = y % 2 == 0, mit_viertel = y % 4 == 0;
        for (int32_t x = 0; x < breite; x += 64) {
            const int32_t n = std::min(64, breite - x);
            const __mmask64 m = n == 64 ? ~__mmask64{0} : (__mmask64{1} << n) - 1;
            const __m512i v = _mm512_maskz_loadu_epi8(m, q + x);
            if (z != nullptr) _mm512_mask_storeu_epi8(z + x, m, v);
            if (mit_halb)
                _mm512_mask_cvtepi16_storeu_epi8(halb + x / 2,
                                                 static_cast<__mmask32>((uint64_t{1} << ((n + 1) / 2)) - 1), v);
            if (mit_viertel)
                _mm512_mask_cvtepi32_storeu_epi8(viertel + x / 4, static_cast<__mmask16>((1u << ((n + 3) / 4)) - 1), v);
        }
        if (mit_halb) halb += halb_breite;
        if (mit_viertel) viertel += viertel_breite;
    }
}
#endif

using VERKLEINERN_WEG = void (*)(const uint8_t*, std::ptrdiff_t, int32_t, int32_t, uint8_t*, uint8_t*, uint8_t*);

VERKLEINERN_WEG waehle_verkleinern() {
#ifdef MASKIERT_SPEICHERN
    if (schluessel_kopie_maskiert_moeglich()) return verkleinere_zeilen_breit;
#endif
    return verkleinere_zeilen;
}

// Chosen once, when the program starts, from what the processor offers.
const VERKLEINERN_WEG verkleinere_alle_zeilen = waehle_verkleinern();

VERKLEINERUNGEN verkleinerungen_in(uint8_t* speicher, int32_t breite, int32_t hoehe, const uint8_t* pixel) {
    VERKLEINERUNGEN v;
    v.halb = speicher;
    v.viertel = speicher + static_cast<size_t>((breite + 1) / 2) * static_cast<size_t>((hoehe + 1) / 2);
    v.von = pixel;
    return v;
}

}  // namespace

VERKLEINERUNGEN verkleinere(const uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* speicher) {
    if (pixel == nullptr || speicher == nullptr || breite <= 0 || hoehe <= 0) return VERKLEINERUNGEN{};
    const VERKLEINERUNGEN v = verkleinerungen_in(speicher, breite, hoehe, pixel);
    verkleinere_alle_zeilen(pixel, breite, breite, hoehe, nullptr, speicher, speicher + (v.viertel - v.halb));
    return v;
}

VERKLEINERUNGEN kopiere_verkleinernd(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe,
                                     uint8_t* pixel, uint8_t* speicher) {
    if (oben == nullptr || pixel == nullptr || speicher == nullptr || breite <= 0 || hoehe <= 0)
        return VERKLEINERUNGEN{};
    const VERKLEINERUNGEN v = verkleinerungen_in(speicher, breite, hoehe, pixel);
    verkleinere_alle_zeilen(oben, abstand, breite, hoehe, pixel, speicher, speicher + (v.viertel - v.halb));
    return v;
}

void fuelle_flaeche(ZIEL_FLAECHE ziel, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t farbe) {
    if (leer(ziel)) return;
    int64_t lx = x, ly = y, b = w, hh = h;
    if (lx < 0) {
        b += lx;
        lx = 0;
    }
    if (ly < 0) {
        hh += ly;
        ly = 0;
    }
    b = std::min<int64_t>(b, ziel.breite - lx);
    hh = std::min<int64_t>(hh, ziel.hoehe - ly);
    if (b <= 0 || hh <= 0) return;
    for (int64_t j = 0; j < hh; ++j)
        std::memset(ziel.pixel + (ly + j) * ziel.breite + lx, farbe, static_cast<size_t>(b));
}

bool schluessel_kopie_maskiert_moeglich() {
#ifdef MASKIERT_SPEICHERN
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
#else
    return false;
#endif
}

void kopiere_zoom1_zeilen(ZIEL_FLAECHE ziel, QUELL_FLAECHE quelle, int32_t w, int32_t h, uint8_t schluessel,
                          bool maskiert) {
    if (leer(ziel) || leer(quelle)) return;
    w = std::min({w, ziel.breite, quelle.breite});
    h = std::min({h, ziel.hoehe, quelle.hoehe});
    if (w <= 0 || h <= 0) return;
#ifdef MASKIERT_SPEICHERN
    if (maskiert && schluessel_kopie_maskiert_moeglich()) {
        kopiere_zoom1_maskiert(ziel.pixel, ziel.breite, quelle.pixel, quelle.breite, w, h, schluessel);
        return;
    }
#endif
    (void)maskiert;
    kopiere_zoom1_auswahl(ziel.pixel, ziel.breite, quelle.pixel, quelle.breite, w, h, schluessel);
}

void kopiere_gezoomt_zeilen(ZIEL_FLAECHE ziel, QUELL_FLAECHE quelle, int32_t w, int32_t h, uint8_t schluessel,
                            int32_t zoom, bool maskiert) {
    if (leer(ziel) || leer(quelle) || (zoom != 2 && zoom != 4)) return;
    w = std::min<int32_t>(w, std::min<int32_t>(ziel.breite, (quelle.breite + zoom - 1) / zoom));
    h = std::min<int32_t>(h, std::min<int32_t>(ziel.hoehe, (quelle.hoehe + zoom - 1) / zoom));
    if (w <= 0 || h <= 0) return;
#ifdef MASKIERT_SPEICHERN
    if (maskiert && schluessel_kopie_maskiert_moeglich() && __builtin_cpu_supports("avx512vl")) {
        if (zoom == 2)
            kopiere_gezoomt_maskiert<2>(ziel.pixel, ziel.breite, quelle.pixel, quelle.breite, w, h, schluessel);
        else kopiere_gezoomt_maskiert<4>(ziel.pixel, ziel.breite, quelle.pixel, quelle.breite, w, h, schluessel);
        return;
    }
#endif
    (void)maskiert;
    if (zoom == 2) kopiere_zeilen<2, false>(ziel.pixel, ziel.breite, quelle.pixel, quelle.breite, w, h, schluessel, 0);
    else kopiere_zeilen<4, false>(ziel.pixel, ziel.breite, quelle.pixel, quelle.breite, w, h, schluessel, 0);
}

namespace {

// Eight pixels of `oben` over eight of `unten`: each pixel of `oben` that is
// not 0 wins.
uint64_t ueber(uint64_t oben, uint64_t unten) {
    constexpr uint64_t NIEDRIG = 0x7F7F7F7F7F7F7F7Full;
    // The top bit of each byte set where that byte is not 0, then spread
    // over the whole byte.
    const uint64_t gesetzt = (((oben & NIEDRIG) + NIEDRIG) | oben) & ~NIEDRIG;
    const uint64_t maske = (gesetzt >> 7) * 0xFF;
    return (oben & maske) | (unten & ~maske);
}

}  // namespace

void lege_schichten(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& unten, const QUELL_FLAECHE& mitte,
                    const QUELL_FLAECHE* oben, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (leer(ziel) || leer(unten) || leer(mitte) || (oben != nullptr && leer(*oben)) || w <= 0 || h <= 0) return;
    const int32_t x0 = std::max(x, 0), y0 = std::max(y, 0);
    const auto x1 = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + w, ziel.breite));
    const auto y1 = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + h, ziel.hoehe));
    if (x1 <= x0) return;
    const auto n = static_cast<size_t>(x1 - x0);
    for (int32_t r = y0; r < y1; ++r) {
        const size_t anfang = static_cast<size_t>(r) * static_cast<size_t>(ziel.breite) + static_cast<size_t>(x0);
        uint8_t* d = ziel.pixel + anfang;
        const uint8_t* pu = unten.pixel + anfang;
        const uint8_t* pm = mitte.pixel + anfang;
        const uint8_t* po = oben != nullptr ? oben->pixel + anfang : nullptr;
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t wu = 0, wm = 0;
            std::memcpy(&wu, pu + i, 8);
            std::memcpy(&wm, pm + i, 8);
            uint64_t wort = ueber(wm, wu);
            if (po != nullptr) {
                uint64_t wo = 0;
                std::memcpy(&wo, po + i, 8);
                wort = ueber(wo, wort);
            }
            std::memcpy(d + i, &wort, 8);
        }
        for (; i < n; ++i) {
            uint8_t p = pm[i] != 0 ? pm[i] : pu[i];
            if (po != nullptr && po[i] != 0) p = po[i];
            d[i] = p;
        }
    }
}
