// A mission level of the data set with its map damaged as the level fuzzing
// found it: a few cell fields out of their ranges. Before the load refused
// such cells, it took the file, and in the first frame a town car drove
// onto the junction that had lost its node mark, took no lane there, and
// went into every save as a car the next load refused. The regression test
// and the level targets' seed both make the file from the data set.
#pragma once
#include "app/feld.h"
#include "levels/level_namen.h"
#include "levels/leveldatei.h"

#include <cstdint>
#include <string>
#include <vector>

// The mission's file in the data folder: mission 2 of set 1.
inline const std::string BESCHAEDIGTE_MISSION = "korvat/mission/" + missions_datei(1, 2, ".lvl");

// One change: the bits of `maske` in byte `byte` of cell (x, y) become `wert`.
struct ZELLEN_SCHADEN {
    int32_t x, y, byte;
    uint8_t maske, wert;
};
constexpr ZELLEN_SCHADEN MISSIONS_SCHAEDEN[] = {
    {11, 21, 6, 0x1F, 23},        // way piece 23 on a cell without a way
    {14, 151, 9, 0xC0, 0xC0},     // trees in placement 3
    {118, 209, 4, 0x02, 0x00},    // a town junction keeps its node number but loses its node mark
    {18, 129, 4, 0xFC, 40 << 2},  // town 40, which the town block does not hold
    {25, 204, 0, 0x10, 0x10},     // a bridge ...
    {25, 204, 3, 0x80, 0x80},     // ... whose end ...
    {25, 204, 5, 0x10, 0x10},     // ... is a tunnel portal as well
};

// One change made in the level file `datei`.
inline void beschaedige(std::vector<uint8_t>& datei, const ZELLEN_SCHADEN& s) {
    const size_t o = static_cast<size_t>(LEVEL_VERSATZ_KARTE) +
                     sizeof(FELD) * static_cast<size_t>(feld_index(s.x, s.y)) + static_cast<size_t>(s.byte);
    if (o < datei.size()) datei[o] = static_cast<uint8_t>((datei[o] & ~s.maske) | (s.wert & s.maske));
}

// The level file `datei` with every change made.
inline std::vector<uint8_t> beschaedige_mission(std::vector<uint8_t> datei) {
    for (const ZELLEN_SCHADEN& s : MISSIONS_SCHAEDEN) beschaedige(datei, s);
    return datei;
}
