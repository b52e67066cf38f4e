// One town: its number, its 27 x 27 area and its inhabitants. Until the
// towns are built it holds these fields and answers the overlap test.
#pragma once
#include <cstdint>

constexpr int32_t STADT_SEITE = 27;

class STADT {
public:
    virtual ~STADT() = default;

    void aktualisiere_stadtverkehr() {}
    void raeume_stadtgebiet() {}
    // 1 when the rectangle x..x+w-1, y..y+d-1 overlaps the town's area.
    int32_t pruefe_ueberlappung(int32_t x, int32_t y, int32_t w, int32_t d) const {
        return (x < ursprung_x + STADT_SEITE && ursprung_x < x + w && y < ursprung_y + STADT_SEITE &&
                ursprung_y < y + d)
                   ? 1
                   : 0;
    }
    void sammle_laeden(int32_t laden_typ);

    int32_t nummer = 0;
    int32_t ursprung_x = 0;
    int32_t ursprung_y = 0;
    int32_t stadt_einw = 0;
};
