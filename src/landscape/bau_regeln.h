// The construction rules' cell query, the one every folder above asks: the
// building type standing on a cell. It holds no data and works on the game
// state. Where each type may stand, the track pieces and the costs live
// with what they ask: the site rules (bau/bauplatz.h), the network.
#pragma once
#include <cstdint>

class BAU_REGELN {
public:
    // The building type standing on the cell, 0..63, or -2 for none. Rail
    // terminals report their own type on the head line, 5 (types 6, 8) or
    // 4 (types 7, 9) on the platform lines. The most used cell query.
    int32_t hole_gebaeudetyp(int32_t x, int32_t y) const;
};

extern BAU_REGELN* bau_regeln;

// Where the building with the index has its anchor cell. A cell knows its
// building's index and type, only the building knows its anchor: the
// building table registers the answer at start-up, and until then no
// building has one (false).
using GEBAEUDE_ANKER = bool (*)(int32_t index, int32_t& x, int32_t& y);
void setze_gebaeude_anker(GEBAEUDE_ANKER anker);
bool gebaeude_anker(int32_t index, int32_t& x, int32_t& y);
