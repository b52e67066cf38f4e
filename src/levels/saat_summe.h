// The sum a load seeds the game's generator from: XXH3 (64 bits) of a run
// of bytes, with AVX2 where the program may take that vector way. Its value
// is XXH3's on every way.
#pragma once
#include <cstddef>
#include <cstdint>

uint64_t saat_summe(const uint8_t* daten, size_t laenge);

// The same sum taken piece by piece, the pieces given in the order of the
// bytes: its value is saat_summe's of all of them together, so a pass that
// reads the bytes anyway can sum each piece while it is in the nearest
// cache. Its state lives in the object itself (no allocation); the way is
// chosen once, when it is made.
class SAAT_SUMME {
public:
    SAAT_SUMME();
    void nimm(const uint8_t* daten, size_t laenge);
    uint64_t wert() const;

    // Room for XXH3's streaming state, which wants 64-byte alignment.
    static constexpr size_t ZUSTAND_BYTES = 576;

private:
    bool avx2_ = false;
    alignas(64) unsigned char zustand_[ZUSTAND_BYTES];
};

// The two builds, one translation unit each: in the base registers every
// processor of the build's kind has, and in AVX2's (only on x86-64).
uint64_t saat_summe_grund(const uint8_t* daten, size_t laenge);
uint64_t saat_summe_avx2(const uint8_t* daten, size_t laenge);
// A piece into the state of a SAAT_SUMME, in AVX2's registers.
void saat_summe_nimm_avx2(void* zustand, const uint8_t* daten, size_t laenge);
