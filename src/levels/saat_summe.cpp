// XXH3 in the processor's base registers (SSE2 on x86-64), and the choice
// of the way a sum takes.
#include "levels/saat_summe.h"

#include "platform/vektor_weg.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

// The seeds of loaded games, and so every checksum pinned after a load, are
// XXH3's values, which hold unchanged from its version 0.8.0 on.
static_assert(XXH_VERSION_NUMBER >= 800, "XXH3's values are fixed from xxHash 0.8.0 on");

namespace {

// AVX2's registers took a fifth off a load's wait for the sum when it ran
// as a pass of its own; AVX-512's took nothing more off, neither then nor
// now that the check sums each piece it has just read, so a processor with
// those takes the AVX2 build as well.
bool mit_avx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    return vektor_weg_erlaubt(VEKTOR_WEG::AVX2);
#else
    return false;
#endif
}

}  // namespace

uint64_t saat_summe_grund(const uint8_t* daten, size_t laenge) { return XXH3_64bits(daten, laenge); }

uint64_t saat_summe(const uint8_t* daten, size_t laenge) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (mit_avx2()) return saat_summe_avx2(daten, laenge);
#endif
    return saat_summe_grund(daten, laenge);
}

static_assert(sizeof(XXH3_state_t) <= SAAT_SUMME::ZUSTAND_BYTES && alignof(XXH3_state_t) <= 64,
              "the room kept for XXH3's streaming state");

SAAT_SUMME::SAAT_SUMME() : avx2_(mit_avx2()) {
    // With the default secret the state needs nothing set before its reset.
    XXH3_64bits_reset(reinterpret_cast<XXH3_state_t*>(zustand_));
}

void SAAT_SUMME::nimm(const uint8_t* daten, size_t laenge) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (avx2_) {
        saat_summe_nimm_avx2(zustand_, daten, laenge);
        return;
    }
#endif
    XXH3_64bits_update(reinterpret_cast<XXH3_state_t*>(zustand_), daten, laenge);
}

uint64_t SAAT_SUMME::wert() const { return XXH3_64bits_digest(reinterpret_cast<const XXH3_state_t*>(zustand_)); }
