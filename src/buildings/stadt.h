// One town: its number, its 27 x 27 area and its inhabitants.
// PLATZHALTER(STADT): until the towns are built it holds these fields, answers the overlap test and
// gathers its shops of one type onto the zone grid.
#pragma once
#include <cstdint>

class GEBAEUDE;

constexpr int32_t STADT_SEITE = 27;
// Every cell of the area could name a building of its own, so the shop list
// never needs more; it is sized once with the town.
constexpr int32_t STADT_LADEN_PLAETZE = STADT_SEITE * STADT_SEITE;

class STADT {
public:
    virtual ~STADT() = default;

    void aktualisiere_stadtverkehr() {}  // PLATZHALTER(STADT): adds and removes the town cars
    // PLATZHALTER(STADT): the pending building site becomes its house.
    void vollende_baustelle() {}
    void raeume_stadtgebiet() {}  // PLATZHALTER(STADT)
    // 1 when the rectangle x..x+w-1, y..y+d-1 overlaps the town's area.
    int32_t pruefe_ueberlappung(int32_t x, int32_t y, int32_t w, int32_t d) const {
        return (x < ursprung_x + STADT_SEITE && ursprung_x < x + w && y < ursprung_y + STADT_SEITE &&
                ursprung_y < y + d)
                   ? 1
                   : 0;
    }
    // Fills the zone grid stadt_raster for this town and one shop type 21..26:
    // -1 off the town, on its cells the number of its shops of that type
    // whose catchment covers them. Any other type only clears grid and list.
    void sammle_laeden(int32_t laden_typ);
    // A building's influence on the zone grid at map cell (x, y): cells
    // outside the town's area are ignored; a value below 0 becomes -1.
    void addiere_einfluss(int32_t x, int32_t y, int32_t delta) {
        const int32_t dx = x - ursprung_x, dy = y - ursprung_y;
        if (dx < 0 || dx >= STADT_SEITE || dy < 0 || dy >= STADT_SEITE) return;
        int32_t& z = zonen[dx][dy];
        z += delta;
        if (z < 0) z = -1;
    }

    int32_t nummer = 0;
    int32_t ursprung_x = 0;
    int32_t ursprung_y = 0;
    int32_t stadt_einw = 0;
    // The zone grid, entry [dx][dy] for cell (ursprung_x + dx, ursprung_y + dy).
    int32_t zonen[STADT_SEITE][STADT_SEITE] = {};  // PLATZHALTER(STADT): starts empty, not in rings
    GEBAEUDE* laeden[STADT_LADEN_PLAETZE] = {};
    int32_t laden_anzahl = 0;
};
