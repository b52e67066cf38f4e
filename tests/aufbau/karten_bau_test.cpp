// The fixture-map builder: heights become slopes, runs of way characters
// become ways with the pieces, nodes and edges a player's drags give them,
// buildings get their footprint, and a fixture costs nothing.
#include "gemeinsam/karten_bau.h"

#include "tracks/netz_knoten.h"

#include <gtest/gtest.h>

namespace {

class KartenBau : public ::testing::Test {
protected:
    void SetUp() override { umgebung_.oeffne_spielstand(); }
    void TearDown() override { umgebung_.schliesse(); }
    const FELD& f(int32_t x, int32_t y) const { return spiel_daten->karte[feld_index(x, y)]; }
    int32_t typ(int32_t x, int32_t y) const { return static_cast<int32_t>(f(x, y).lies(feld_bits::wegtyp)); }
    SPIEL_UMGEBUNG umgebung_;
};

TEST_F(KartenBau, HoehenGebenHaenge) {
    KARTEN_BAU bau(umgebung_, 20, 30);
    bau.hoehen({"0123", "0123"});
    EXPECT_EQ(f(20, 30).lies(feld_bits::hoehe), 0u);
    EXPECT_EQ(f(23, 31).lies(feld_bits::hoehe), 3u);
    EXPECT_EQ(f(24, 31).lies(feld_bits::hoehe), 0u) << "outside the text the land stays";
    // A cell on the rising row has a slope; the flat land beyond has none.
    EXPECT_NE(f(21, 30).lies(feld_bits::teile_diff), 0u);
    EXPECT_EQ(f(40, 40).lies(feld_bits::teile_diff), 0u);
}

TEST_F(KartenBau, WegeWieGezogenUndUmsonst) {
    spiel_daten->kasse[0] = 5000;
    const int32_t strecke = statistik_daten.laenge_streckennetz_monate[0][12];
    KARTEN_BAU bau(umgebung_, 10, 10);
    // A road along row 10 with two branches south (two T-junctions) and a
    // turn at its east end, and a separate rail.
    bau.wege({"aaaaa.", ".a.aa.", ".a.aa.", "######"});
    struct Fall {
        int32_t x, y, typ;
    };
    const Fall faelle[] = {
        {10, 10, WEGTYP_ASPHALTSTRASSE},
        {14, 10, WEGTYP_ASPHALTSTRASSE},
        {14, 12, WEGTYP_ASPHALTSTRASSE},
        {11, 12, WEGTYP_ASPHALTSTRASSE},
        {15, 10, 0},
        {10, 13, WEGTYP_SCHIENE},
        {15, 13, WEGTYP_SCHIENE},
        {16, 13, 0},
        {10, 11, 0},
    };
    for (const Fall& c : faelle) EXPECT_EQ(typ(c.x, c.y), c.typ) << c.x << "," << c.y;
    // The junctions are nodes joined by an edge along the road, as drags join them.
    const int32_t west = static_cast<int32_t>(f(11, 10).knotennummer());
    const int32_t ost = static_cast<int32_t>(f(13, 10).knotennummer());
    ASSERT_NE(west, 0);
    ASSERT_NE(ost, 0);
    const NETZ_KNOTEN* k = wege_netz->hole_knoten(west);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->nachbar[anschluss_von_richtung(2)], ost);
    EXPECT_EQ(k->kantenlaenge[anschluss_von_richtung(2)], 2);
    // Nothing was paid and nothing booked.
    EXPECT_EQ(spiel_daten->kasse[0], 5000);
    EXPECT_EQ(statistik_daten.laenge_streckennetz_monate[0][12], strecke);
}

TEST_F(KartenBau, GebaeudeNachDenRegelnDesSpiels) {
    spiel_daten->kasse[0] = 10;
    KARTEN_BAU bau(umgebung_, 50, 50);
    const GEBAEUDE_TYP& fabrik = spiel_daten->gebaeude_typen[14];
    const int32_t i = bau.gebaeude(14, 2, 3);
    ASSERT_GT(i, 0);
    ASSERT_NE(gebaeude_tabelle->hole(i), nullptr);
    EXPECT_EQ(gebaeude_tabelle->hole(i)->typ, 14);
    for (int32_t x = 52; x < 52 + fabrik.breite; ++x)
        for (int32_t y = 53; y < 53 + fabrik.tiefe; ++y) {
            EXPECT_EQ(belegungsnummer(spiel_daten->karte, x, y), i) << x << "," << y;
            EXPECT_EQ(static_cast<int32_t>(f(x, y).geb_typ()), 14);
        }
    EXPECT_EQ(belegungsnummer(spiel_daten->karte, 52 + fabrik.breite, 53), 0);
    EXPECT_EQ(spiel_daten->kasse[0], 10) << "a fixture costs nothing";
    // The site rules hold: not twice on the same ground, no shop outside a town.
    EXPECT_EQ(bau.gebaeude(14, 2, 3), 0);
    EXPECT_EQ(bau.gebaeude(21, 20, 20), 0);
}

}  // namespace
