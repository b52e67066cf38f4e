// The relief's loops once for each vector way beyond the plain one: the
// relief picks them by the way allowed when it tunes to a sheet (the copy)
// or at each call (the colour count); the plain loops stay in
// gelaende_relief.cpp.
#pragma once
#include "mapview/gelaende_relief.h"
#include "platform/vektor_weg.h"

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#define TON_VEKTOREN 1

// The part of a tile one register holds: 32 samples from a place in the
// tile's rows of 64 >> zoom step (half a row at 1:1, a row at 1:2, two at 1:4).
struct NUMMERN_KACHEL {
    const uint8_t* nummern;             // the tile's samples as numbers
    const uint8_t* farben;              // per table 32 bytes
    const uint8_t* kurz;                // the short edge codes of the tile's column
    const uint64_t* band;               // per row the samples within a band's reach
    const uint8_t (*schwellen)[4][64];  // the dither's thresholds of the zoom
};

// The 32-byte tone of a cell from its tile's numbers, by its zoom step
// (0, 1, 2 for 1:1, 1:2, 1:4) and whether its tile has more than 15 colours.
void tone_zelle_avx2(int32_t stufe, bool ueber_15, const ZELL_STUECK& z, const NUMMERN_KACHEL& k, const ZELL_TON& ton,
                     const int16_t* gewicht);
// The 64-byte tone of a cell at 1:4 from its tile toned ahead through every
// table (byte permutes).
void tone_zelle_getont_vbmi(const ZELL_STUECK& z, const uint8_t* getont, long tabellen_abstand, const ZELL_TON& ton,
                            const int16_t* gewicht, const uint8_t (*schwellen)[64]);
// `n` bytes through a 256-entry table (n a multiple of 32; byte permutes).
void schlage_nach_vbmi(uint8_t* ziel, const uint8_t* quelle, int32_t n, const uint8_t* tabelle);
// The colour count of zaehle_kachelfarben with 32-byte and with 64-byte registers.
int32_t zaehle_farben_avx2(const uint8_t* oben, long schritt, uint8_t* werte, uint32_t* haeufigkeit);
int32_t zaehle_farben_avx512(const uint8_t* oben, long schritt, uint8_t* werte, uint32_t* haeufigkeit);
#endif
