// The row loops of the keyed copy and of the shrunk copies, once for each
// vector way: the copy picks the set of the way vektor_weg() answers at
// each call, so that a cap set while the program runs takes effect and
// nothing is chosen before the program's own start.
#pragma once
#include "platform/vektor_weg.h"

#include <cstddef>
#include <cstdint>

// Copies w x h destination pixels, each the source pixel zoom times as far
// on in both directions (every zoom-th pixel of every zoom-th row),
// leaving out the key colour. Source rows lie quell_schritt bytes apart.
// No loop reads a byte past a row's last sample.
using SCHLUESSEL_ZEILEN = void (*)(uint8_t* ziel, long ziel_schritt, const uint8_t* quelle, long quell_schritt,
                                   int32_t w, int32_t h, uint8_t schluessel);
// The rows of a sheet, top row first at `oben` and `abstand` bytes apart,
// into both shrunk copies; with `pixel` each row is copied there as well.
using VERKLEINERN_ZEILEN = void (*)(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe,
                                    uint8_t* pixel, uint8_t* halb, uint8_t* viertel);

// The rows of a sheet stored bottom-up in `pixel` put upright in place,
// and both shrunk copies made of them.
using AUFRICHTEN_ZEILEN = void (*)(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* halb, uint8_t* viertel);

struct SCHLUESSEL_WEGE {
    SCHLUESSEL_ZEILEN zoom1, zoom2, zoom4;
    VERKLEINERN_ZEILEN verkleinern;
    AUFRICHTEN_ZEILEN aufrichten;
};

// The plain loops, in every build and on every processor.
extern const SCHLUESSEL_WEGE SCHLUESSEL_EINFACH;
#if defined(__x86_64__) && defined(__GNUC__)
// 16-byte registers (every x86-64 has them), 32-byte registers, and
// 64-byte registers with byte masks.
extern const SCHLUESSEL_WEGE SCHLUESSEL_SSE2;
extern const SCHLUESSEL_WEGE SCHLUESSEL_AVX2;
extern const SCHLUESSEL_WEGE SCHLUESSEL_AVX512;
// The shrink with 32-byte registers, which the AVX-512 set takes as well:
// it measured faster than one pass with the 64-byte registers' narrowing
// stores.
void verkleinere_avx2(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe, uint8_t* pixel,
                      uint8_t* halb, uint8_t* viertel);
void richte_auf_avx2(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* halb, uint8_t* viertel);
#endif

// The set for way `w`; the plain one where the build has no code for it.
inline const SCHLUESSEL_WEGE& schluessel_wege(VEKTOR_WEG w) {
#if defined(__x86_64__) && defined(__GNUC__)
    switch (w) {
        case VEKTOR_WEG::AVX512: return SCHLUESSEL_AVX512;
        case VEKTOR_WEG::AVX2: return SCHLUESSEL_AVX2;
        case VEKTOR_WEG::SSE2: return SCHLUESSEL_SSE2;
        case VEKTOR_WEG::EINFACH: break;
    }
#else
    (void)w;
#endif
    return SCHLUESSEL_EINFACH;
}
