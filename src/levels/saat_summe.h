// The sum a load seeds the game's generator from: XXH3 (64 bits) of a run
// of bytes, with AVX2 where the program may take that vector way. Its value
// is XXH3's on every way.
#pragma once
#include <cstddef>
#include <cstdint>

uint64_t saat_summe(const uint8_t* daten, size_t laenge);

// The two builds, one translation unit each: in the base registers every
// processor of the build's kind has, and in AVX2's (only on x86-64).
uint64_t saat_summe_grund(const uint8_t* daten, size_t laenge);
uint64_t saat_summe_avx2(const uint8_t* daten, size_t laenge);
