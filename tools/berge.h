// The mountain stamps of the world generator: per season one file of
// hills and mountains of the seven kinds the generator uses, each a small
// height field made by program.
#pragma once
#include "datensatz.h"

#include <cstdint>
#include <vector>

// One stamp: its kind, its extent along x (breite) and y (tiefe), and its
// heights column by column (byte a * tiefe + b for column a, row b).
struct BERG_STEMPEL {
    int32_t art = 0;
    int32_t breite = 0;
    int32_t tiefe = 0;
    std::vector<uint8_t> hoehen;
};

// The kinds the generator places, from the wide lowlands (1) to the high
// peaks (14), and the highest height each reaches.
constexpr int32_t BERG_STEMPEL_ARTEN[7] = {1, 2, 3, 5, 8, 11, 14};

// The stamps of season 1..3, sorted by kind. Every stamp keeps neighbouring
// heights (diagonals too) within one step, its rim at height 1 or less and
// its heights within 0..14.
std::vector<BERG_STEMPEL> erzeuge_berg_stempel(int jahreszeit);
// The whole file: the count, the 16-byte headers and the height block,
// little-endian.
std::vector<uint8_t> berge_datei(const std::vector<BERG_STEMPEL>& stempel);

void fuege_berge_hinzu(DATEI_LISTE& dateien);
