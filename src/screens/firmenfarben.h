// The four company colours, by colour variant; drawn as the nearest entry
// of the current palette.
#pragma once
#include "platform/gdi.h"

#include <cstdint>

constexpr COLORREF FIRMENFARBEN[4] = {RGB(255, 0, 0), RGB(90, 198, 90), RGB(0, 90, 231), RGB(255, 255, 8)};

// The palette entries that draw a company by number where no nearest colour
// is asked for (the panel's legend, the sales statistics' bars), by colour
// variant; the data builder's palette holds the company colours there.
constexpr uint8_t FIRMEN_PALETTENFARBE[4] = {28, 195, 234, 141};
