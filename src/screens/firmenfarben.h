// The four company colours, by colour variant; drawn as the nearest entry
// of the current palette.
#pragma once
#include "platform/gdi.h"

constexpr COLORREF FIRMENFARBEN[4] = {RGB(255, 0, 0), RGB(90, 198, 90), RGB(0, 90, 231), RGB(255, 255, 8)};
