// A small rail world for the train tests: rail terminals bought through the
// building table, rail laid by drags as the player lays it, trains bought
// at a platform with their timetables and cargo plans, and frames run as
// the main loop runs them.
#pragma once
#include "buildings/bahn_terminal.h"
#include "vehicles/lkw_fixture.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"

#include <initializer_list>
#include <vector>

class ZugFixture : public LkwFixture {
public:
    // A train of model `modell` (rail) bought on the platform cell (x, y),
    // with stops at the given platform cells; `plan[k]` lists the product
    // of each cargo slot at stop k (255 none).
    ZUG& zug(int32_t x, int32_t y, std::initializer_list<std::pair<int32_t, int32_t>> halte,
             std::initializer_list<std::vector<int32_t>> plan = {}, int32_t modell = 10, int32_t wegart = 4) {
        ZUG* z = new ZUG(x, y, "Zug", modell, wegart, 1);
        int32_t k = 0;
        for (const auto& h : halte) {
            if (k > 0) {
                z->halte[k].leere();
                z->halte[k].x[0] = static_cast<uint8_t>(h.first);
                z->halte[k].y[0] = static_cast<uint8_t>(h.second);
            }
            ++k;
        }
        z->anzahl_halte = k;
        k = 0;
        for (const std::vector<int32_t>& zeile : plan) {
            for (size_t j = 0; j < zeile.size() && j < LADEPLAN_PAARE; ++j)
                z->ladeplan[k][j][0] = static_cast<uint8_t>(zeile[j]);
            ++k;
        }
        return *z;
    }
    // A rail terminal of orientation typ (6..9) with its corner at (x, y).
    BAHN_TERMINAL& bahnhof(int32_t typ, int32_t x, int32_t y) {
        const int32_t i = kaufe(typ, x, y);
        EXPECT_GT(i, 0) << typ << " at " << x << "," << y;
        return *static_cast<BAHN_TERMINAL*>(gebaeude_tabelle->hole(i));
    }
    int32_t gleis(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t art = WEGTYP_SCHIENE) {
        return schiene(art, x1, y1, x2, y2);
    }
    // Terminal A (x 100) and terminal B (x 120) of the same orientation, both
    // on y 100; one line along y 101 joins their platforms.
    void bahnhoefe_a_und_b() {
        bahnhof(8, 100, 100);
        bahnhof(8, 120, 100);
        gleis(100, 101, 123, 101);
    }
};
