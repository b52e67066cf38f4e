// The first pass's look at a level's map cells: every field whose range is
// narrower than its bits, the word of bytes 8-9 by the flag that says what
// it holds, and node numbers against the network's ids. Once in plain code
// and once with AVX2's registers, which answer the same for every cell.
#pragma once
#include "tracks/netz_knoten.h"

#include <bitset>
#include <cstdint>

// One cell (12 bytes as the file holds them): the reason of its first wrong
// field, or null.
const char* zellenfehler(const uint8_t* zelle, const std::bitset<KNOTEN_TABELLE>& ids);

// `anzahl` cells from `zellen`, a multiple of 8: the reason of the first
// wrong cell's first wrong field, with that cell's place in `stelle`, or
// null when every cell is good. Each cell's town number n sets bit n of
// `stadtbits` (only on null are all the cells' numbers certain to be in).
// The way is the widest the program may take now.
const char* pruefe_zellen(const uint8_t* zellen, int32_t anzahl, const std::bitset<KNOTEN_TABELLE>& ids,
                          uint64_t& stadtbits, int32_t& stelle);

// The two ways: plain, four cells asked at a time whether any needs a look;
// and eight cells at a time in AVX2's registers (x86-64 only, and only
// where the processor has them).
const char* pruefe_zellen_einfach(const uint8_t* zellen, int32_t anzahl, const std::bitset<KNOTEN_TABELLE>& ids,
                                  uint64_t& stadtbits, int32_t& stelle);
const char* pruefe_zellen_avx2(const uint8_t* zellen, int32_t anzahl, const std::bitset<KNOTEN_TABELLE>& ids,
                               uint64_t& stadtbits, int32_t& stelle);
