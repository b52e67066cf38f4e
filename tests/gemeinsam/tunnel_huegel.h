// A hill with a tunnel through it, for the tests of what drives through a
// tunnel (trucks, town cars, trains, the route search): the ridge lies
// across x, its tunnel runs north-south along x = 100 from (100, 110) to
// (100, 107), and the ways to the two mouths are the caller's.
#pragma once
#include "app/spiel_daten.h"
#include "app/feld.h"
#include "mapview/spiel_feld.h"
#include "tracks/wege_netz.h"

#include <gtest/gtest.h>

#include <cstdint>

// Cells x_von..103 wide: ground of height 4 on y from `y_nord_von` to 106,
// the ridge of height 6 on y 107..110, ground of height 5 on y 111 to
// `y_sued_bis`; the two mouth cells sloped toward their sides, and the
// tunnel bored with tool `werkzeug` and way kind `wegtyp` as the player
// bores it. Fails the test when the far mouth was not made.
inline void baue_tunnelhuegel(int32_t werkzeug, uint8_t wegtyp, int32_t x_von, int32_t y_nord_von, int32_t y_sued_bis) {
    auto form = [](int32_t x, int32_t y, int32_t teile_diff, int32_t hoehe) {
        FELD& f = spiel_daten->karte[feld_index(x, y)];
        f.setze(feld_bits::teile_diff, static_cast<uint32_t>(teile_diff));
        f.setze(feld_bits::hoehe, static_cast<uint32_t>(hoehe));
    };
    for (int32_t x = x_von; x <= 103; ++x) {
        for (int32_t y = 111; y <= y_sued_bis; ++y) form(x, y, 0, 5);
        for (int32_t y = y_nord_von; y <= 106; ++y) form(x, y, 0, 4);
        for (int32_t y = 107; y <= 110; ++y) form(x, y, 0, 6);
    }
    form(100, 110, 1, 5);
    form(100, 107, 3, 4);
    wege_netz->gewaehlter_wegtyp = wegtyp;
    spiel_feld->werkzeug = werkzeug;
    wege_netz->baue_tunnel(100, 110);
    ASSERT_EQ(spiel_daten->karte[feld_index(100, 107)].lies(feld_bits::tportal), 1u);
}
