// The train on its track: the timetable cycle between two rail terminals
// along a line, head-on meetings on single track, tunnels and bridges;
// every mark and port it takes is given back.
#include "vehicles/zug_fixture.h"

#include <gtest/gtest.h>

namespace {

class ZugFahrt : public ZugFixture {
protected:
    // Two terminals of type 8 (platforms south of the building row) at
    // x 100 and 120, their platforms on y 101 joined by one straight line.
    void strecke() {
        bahnhof(8, 100, 100);
        bahnhof(8, 120, 100);
        gleis(100, 101, 123, 101);
    }
};

TEST_F(ZugFahrt, PendeltZwischenZweiBahnhoefen) {
    strecke();
    ZUG& z = zug(100, 101, {{100, 101}, {120, 101}});
    EXPECT_EQ(z.x, 103) << "bought on a platform, it starts at the far end";
    EXPECT_EQ(z.fahrtrichtung >> 4, RICHTUNG_OST);
    EXPECT_EQ(z.halte[0].x[0], 100);
    const int64_t kasse = d().kasse[0];
    fahre(1);
    EXPECT_EQ(z.halt, 1) << "the first frame chooses stop 1 and loads at stop 0";
    // Four platform cells make the arrival; the train then jumps to the
    // row's other end and faces home.
    ASSERT_GE(fahre_bis([&] { return z.halt == 0 && z.letzter_halt == 1; }), 0) << int(z.x);
    EXPECT_EQ(z.x, 120);
    EXPECT_EQ(z.fahrtrichtung >> 4, RICHTUNG_WEST);
    EXPECT_EQ(z.umgesetzt, 1);
    // 24 cells entered (the line and the far platform) at the model's cost per cell.
    const int32_t je_feld = d().fahrzeug_typen[10].fahrtkosten;
    EXPECT_EQ(d().kasse[0], kasse - 20 * je_feld);
    ASSERT_GE(fahre_bis([&] { return z.halt == 1 && z.letzter_halt == 0; }), 0) << int(z.x);
    EXPECT_EQ(z.x, 103);
    EXPECT_EQ(z.kosten_letzte_runde, 40 * je_feld);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

}  // namespace
