// A rail terminal (types 6..9): a head line of four cells with one to four
// platform lines beside it.
#pragma once
#include "buildings/gebaeude.h"

class BAHN_TERMINAL : public GEBAEUDE {
public:
    int32_t hole_spuranzahl() override { return spuren; }
    // One platform more, paid by the owner at half the price of a terminal
    // and booked as a building purchase; the amount charged.
    int32_t baue_bahnsteig() override;
    int32_t spuren = 1;
};
