// A rail terminal (types 6..9): a head line of four cells with one to four
// platform lines beside it.
#pragma once
#include "buildings/gebaeude.h"

class BAHN_TERMINAL : public GEBAEUDE {
public:
    int32_t hole_spuranzahl() override { return spuren; }
    int32_t spuren = 1;
};
