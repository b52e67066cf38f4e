// The marker: marks map cells and previews planned routes, bridges,
// tunnels and catchment areas with their cost. Created by the landscape
// engine; its previews come with the construction rules.
#pragma once
#include <cstdint>

class MARKIERUNG {
public:
    int32_t markiert = 0;
    int32_t kosten = 0;
};

extern MARKIERUNG* markierung;
