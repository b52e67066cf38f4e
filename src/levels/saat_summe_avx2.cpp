// XXH3 compiled for the AVX2 registers (the build gives this file alone
// the switch), called only where the processor has them.
#include "levels/saat_summe.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define XXH_INLINE_ALL
#include <xxhash.h>

uint64_t saat_summe_avx2(const uint8_t* daten, size_t laenge) { return XXH3_64bits(daten, laenge); }

void saat_summe_nimm_avx2(void* zustand, const uint8_t* daten, size_t laenge) {
    XXH3_64bits_update(static_cast<XXH3_state_t*>(zustand), daten, laenge);
}
#endif
