// XXH3 built for the AVX2 registers, called only where the processor has
// them. The build's switches name no AVX2, so the way is named to XXH3 here.
#include "levels/saat_summe.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "platform/vektor_weg.h"

#include <immintrin.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

VEKTOR_CODE_AVX2

#define XXH_INLINE_ALL
#define XXH_VECTOR XXH_AVX2
#include <xxhash.h>

uint64_t saat_summe_avx2(const uint8_t* daten, size_t laenge) { return XXH3_64bits(daten, laenge); }

void saat_summe_nimm_avx2(void* zustand, const uint8_t* daten, size_t laenge) {
    XXH3_64bits_update(static_cast<XXH3_state_t*>(zustand), daten, laenge);
}

VEKTOR_CODE_ENDE
#endif
