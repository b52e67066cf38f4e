// XXH3 in the processor's base registers (SSE2 on x86-64), and the choice
// of the way a sum takes.
#include "levels/saat_summe.h"

#include "gfx/vektor_weg.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

// The seeds of loaded games, and so every checksum pinned after a load, are
// XXH3's values, which hold unchanged from its version 0.8.0 on.
static_assert(XXH_VERSION_NUMBER >= 800, "XXH3's values are fixed from xxHash 0.8.0 on");

uint64_t saat_summe_grund(const uint8_t* daten, size_t laenge) { return XXH3_64bits(daten, laenge); }

uint64_t saat_summe(const uint8_t* daten, size_t laenge) {
#if defined(__x86_64__) && defined(__GNUC__)
    // The two megabytes of a full world come from the cache, once the check
    // and the reset have run: AVX2's registers take a fifth off a load's
    // wait for them, and AVX-512's took nothing more off, so a processor
    // with those takes the AVX2 build as well.
    if (vektor_weg_erlaubt(VEKTOR_WEG::AVX2)) return saat_summe_avx2(daten, laenge);
#endif
    return saat_summe_grund(daten, laenge);
}
