// The building type at a cell: plain buildings, town houses, trees and
// bridges, and the head and platform lines of rail terminals.
#include "landschaft_fixture.h"

namespace {

using GebaeudetypTest = LandschaftFixture;

TEST_F(GebaeudetypTest, KeinGebaeude) {
    // A building word under trees or a bridge, a town house, an empty cell.
    f(5, 5).setze(feld_bits::baum, 1);
    f(5, 5).setze(feld_bits::gebaeude, 1);
    f(5, 5).setze_belegung((21 << 10) | 3);
    f(6, 5).setze(feld_bits::bruecke, 1);
    f(6, 5).setze(feld_bits::gebaeude, 1);
    f(6, 5).setze_belegung((21 << 10) | 3);
    stadtfeld(7, 5, 3, 12);
    // The building bit with index 0.
    f(8, 5).setze(feld_bits::gebaeude, 1);
    f(8, 5).setze_belegung(21 << 10);
    const int32_t zellen[][2] = {{-1, 0}, {256, 0}, {0, -1}, {0, 256}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}};
    for (const auto& z : zellen) EXPECT_EQ(regeln().hole_gebaeudetyp(z[0], z[1]), -2) << z[0] << "," << z[1];
}

TEST_F(GebaeudetypTest, GespeicherterTypUndBahnterminalLinien) {
    baue(0, 3, 3);
    baue(31, 40, 40);
    // A shop on a town cell reports its type, not a town-house id.
    baue(21, 60, 60);
    f(60, 60).setze(feld_bits::stadtnum, 3);
    baue(7, 10, 20, 2, 4, 10, 20);  // type 7 anchored at (10, 20)
    baue(6, 30, 20, 4, 2, 30, 20);  // type 6 anchored at (30, 20)
    baue(8, 50, 20, 4, 2, 50, 20);
    baue(9, 70, 20, 2, 4, 71, 20);

    struct Fall {
        int32_t x, y, typ;
    };
    const Fall faelle[] = {
        {3, 3, 0},   {41, 42, 31}, {60, 60, 21}, {10, 23, 7}, {11, 20, 4},  // head column x = 10, platforms beside it
        {33, 20, 6}, {30, 21, 5},                                           // head row y = 20
        {52, 20, 8}, {52, 21, 5},  {71, 23, 9},  {70, 23, 4},
    };
    for (const Fall& c : faelle) EXPECT_EQ(regeln().hole_gebaeudetyp(c.x, c.y), c.typ) << c.x << "," << c.y;
}

// A terminal cell whose building is missing (a damaged level) reports the
// type it stores instead of following a missing building.
TEST_F(GebaeudetypTest, FehlendesGebaeudeMeldetDenGespeichertenTyp) {
    f(12, 12).setze(feld_bits::gebaeude, 1);
    f(12, 12).setze_belegung((8 << 10) | 900);
    f(13, 12).setze(feld_bits::gebaeude, 1);
    f(13, 12).setze_belegung((7 << 10) | 1023);
    EXPECT_EQ(regeln().hole_gebaeudetyp(12, 12), 8);
    EXPECT_EQ(regeln().hole_gebaeudetyp(13, 12), 7);
    delete gebaeude_tabelle;
    gebaeude_tabelle = nullptr;
    EXPECT_EQ(regeln().hole_gebaeudetyp(12, 12), 8);
}

}  // namespace
