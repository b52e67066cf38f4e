// The landscape engine: its objects, the map wipe, the redraw marks, the
// slope shapes from corner heights and the ground classes.
#include "landschaft_fixture.h"

#include "bau/welt.h"
#include "landscape/markierung.h"
#include "tracks/wege_netz.h"

#include <cstring>
#include <set>
#include <vector>

namespace {

using LandschaftTest = LandschaftFixture;

TEST_F(LandschaftTest, ErzeugtDieDreiObjekteUndLoeschtDieKarte) {
    EXPECT_NE(markierung, nullptr);
    EXPECT_NE(wege_netz, nullptr);
    EXPECT_NE(bau_regeln, nullptr);
    EXPECT_EQ(d().gelaende_geaendert, 1);
    EXPECT_EQ(d().objekte_geaendert, 1);
    // Every byte 0 but the redraw mark (byte 2, bit 0).
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i) {
        const FELD& z = d().karte[i];
        for (int b = 0; b < 12; ++b) ASSERT_EQ(z.bytes[b], b == 2 ? 1 : 0) << "Feld " << i << " Byte " << b;
    }

    loesche_landschaft();
    EXPECT_EQ(markierung, nullptr);
    EXPECT_EQ(wege_netz, nullptr);
    EXPECT_EQ(bau_regeln, nullptr);
}

TEST_F(LandschaftTest, LoeschtKarteAllerInhalteUndSetztDieFeldmarken) {
    f(3, 4).setze(feld_bits::hoehe, 9);
    f(3, 4).setze_belegung(0x1234);
    f(200, 7).setze_knotennummer(77);
    d().gelaende_geaendert = d().objekte_geaendert = 0;
    landschaft->loesche_karte();
    EXPECT_EQ(f(3, 4).lies(feld_bits::hoehe), 0u);
    EXPECT_EQ(f(3, 4).belegung(), 0u);
    EXPECT_EQ(f(200, 7).knotennummer(), 0u);
    EXPECT_EQ(f(3, 4).lies(feld_bits::feldchange), 1u);
    EXPECT_EQ(d().gelaende_geaendert, 1);
    EXPECT_EQ(d().objekte_geaendert, 1);

    landschaft->loesche_alle_feldchange();
    for (const FELD& z : d().karte) ASSERT_EQ(z.lies(feld_bits::feldchange), 0u);
    f(9, 9).setze(feld_bits::hoehe, 4);
    landschaft->setze_alle_feldchange();
    for (const FELD& z : d().karte) ASSERT_EQ(z.lies(feld_bits::feldchange), 1u);
    EXPECT_EQ(f(9, 9).lies(feld_bits::hoehe), 4u);  // the marks touch nothing else
}

// Cell (x, y) at height h, its corners (x+1, y+1), (x, y+1), (x+1, y) at
// h + da, h + db, h + dc.
class HangFixture : public LandschaftFixture {
protected:
    void ecken(int32_t x, int32_t y, int32_t h, int32_t da, int32_t db, int32_t dc) {
        f(x, y).setze(feld_bits::hoehe, static_cast<uint32_t>(h));
        f(x + 1, y + 1).setze(feld_bits::hoehe, static_cast<uint32_t>(h + da));
        f(x, y + 1).setze(feld_bits::hoehe, static_cast<uint32_t>(h + db));
        f(x + 1, y).setze(feld_bits::hoehe, static_cast<uint32_t>(h + dc));
    }
};

TEST_F(HangFixture, HangformJeEckenunterschied) {
    struct Fall {
        int da, db, dc, form;
    };
    // The fifteen combinations the terrain allows, and the shape of each.
    const Fall faelle[] = {
        {0, 0, 0, 0},  {-1, -1, 0, 1}, {1, 0, 1, 2},   {1, 1, 0, 3},    {-1, 0, -1, 4},
        {0, 0, 1, 5},  {1, 0, 0, 6},   {0, 1, 0, 7},   {-1, -1, -1, 8}, {0, -1, 0, 9},
        {1, 1, 1, 10}, {0, 0, -1, 11}, {-1, 0, 0, 12}, {0, -1, -1, 13}, {0, 1, 1, 14},
    };
    for (const Fall& c : faelle) {
        landschaft->loesche_karte();
        ecken(10, 10, 3, c.da, c.db, c.dc);
        EXPECT_EQ(landschaft->berechne_teile_diff(10, 10), c.form) << c.da << " " << c.db << " " << c.dc;
        landschaft->berechne_alle_teile_diff();
        EXPECT_EQ(f(10, 10).lies(feld_bits::teile_diff), static_cast<uint32_t>(c.form));
    }
}

TEST_F(HangFixture, RandUndAussenSindFlach) {
    // Only dB counts at column 254: a higher corner in column 255 is ignored.
    f(254, 10).setze(feld_bits::hoehe, 3);
    f(255, 10).setze(feld_bits::hoehe, 4);
    f(255, 11).setze(feld_bits::hoehe, 4);
    f(254, 11).setze(feld_bits::hoehe, 3);
    EXPECT_EQ(landschaft->berechne_teile_diff(254, 10), 0);
    f(254, 11).setze(feld_bits::hoehe, 4);
    EXPECT_EQ(landschaft->berechne_teile_diff(254, 10), 7);  // dB = 1
    // Row 254: only dC counts.
    ecken(20, 254, 3, 1, 1, 0);
    f(20, 255).setze(feld_bits::hoehe, 5);
    EXPECT_EQ(landschaft->berechne_teile_diff(20, 254), 0);

    f(255, 30).setze(feld_bits::hoehe, 7);
    f(30, 255).setze(feld_bits::hoehe, 7);
    EXPECT_EQ(landschaft->berechne_teile_diff(255, 30), 0);
    EXPECT_EQ(landschaft->berechne_teile_diff(30, 255), 0);
    EXPECT_EQ(landschaft->berechne_teile_diff(255, 255), 0);
    EXPECT_EQ(landschaft->berechne_teile_diff(-1, 5), 0);
    EXPECT_EQ(landschaft->berechne_teile_diff(5, -1), 0);
    EXPECT_EQ(landschaft->berechne_teile_diff(300, 5), 0);
}

// A damaged file can hold corners two or more steps apart: each difference
// is clamped to one step, so the lookup stays inside the table.
TEST_F(HangFixture, SchroffesGelaendeWirdAufEineStufeBegrenzt) {
    struct Fall {
        int da, db, dc, form;
    };
    const Fall faelle[] = {
        {0, 0, 2, 5},     // like (0, 0, 1)
        {2, 2, 2, 10},    // like (1, 1, 1)
        {-2, -2, -2, 8},  // like (-1, -1, -1)
        {3, 2, 0, 3},     // like (1, 1, 0)
        {2, -2, 0, 0},    // like (1, -1, 0): never made by the terrain, table holds 0
    };
    for (const Fall& c : faelle) {
        landschaft->loesche_karte();
        ecken(50, 60, 7, c.da, c.db, c.dc);
        EXPECT_EQ(landschaft->berechne_teile_diff(50, 60), c.form) << c.da << " " << c.db << " " << c.dc;
    }

    // A whole map of wild heights: every shape stays a valid code.
    uint32_t s = 12345;
    for (FELD& z : d().karte) {
        s = s * 1103515245u + 12345u;
        z.setze(feld_bits::hoehe, (s >> 16) & 15u);
    }
    landschaft->klassifiziere_gelaende();
    for (const FELD& z : d().karte) ASSERT_LE(z.lies(feld_bits::teile_diff), 14u);
}

// Ground class of a cell of height h and slope group: flat, rising (shape 5)
// or falling (shape 11).
class BodenFixture : public HangFixture {
protected:
    enum Gruppe { FLACH, STEIGEND, FALLEND };
    std::set<uint32_t> klassen(int32_t h, Gruppe g, int wiederholungen) {
        std::set<uint32_t> gesehen;
        for (int i = 0; i < wiederholungen; ++i) {
            landschaft->loesche_karte();
            ecken(40, 40, h, 0, 0, g == FLACH ? 0 : (g == STEIGEND ? 1 : -1));
            landschaft->klassifiziere_feld(40, 40);
            gesehen.insert(f(40, 40).lies(feld_bits::teile_art));
        }
        return gesehen;
    }
};

TEST_F(BodenFixture, BodenklasseJeHoeheUndHangform) {
    struct Fall {
        int h;
        Gruppe g;
        uint32_t von, bis;
    };
    const Fall faelle[] = {
        {0, FLACH, 0, 0},     {0, STEIGEND, 0, 0},  {1, FALLEND, 0, 0},  {1, FLACH, 1, 3},   {1, STEIGEND, 1, 3},
        {2, FALLEND, 1, 3},   {3, STEIGEND, 1, 3},  {4, STEIGEND, 4, 4}, {4, FLACH, 1, 3},   {4, FALLEND, 1, 3},
        {5, FALLEND, 4, 4},   {5, FLACH, 5, 7},     {5, STEIGEND, 5, 7}, {6, FALLEND, 5, 7}, {7, STEIGEND, 5, 7},
        {8, STEIGEND, 8, 8},  {8, FLACH, 5, 7},     {8, FALLEND, 5, 7},  {9, FALLEND, 8, 8}, {9, FLACH, 9, 11},
        {9, STEIGEND, 9, 11}, {10, FALLEND, 9, 11}, {14, FLACH, 9, 11},
    };
    for (const Fall& c : faelle) {
        const std::set<uint32_t> gesehen = klassen(c.h, c.g, 40);
        EXPECT_EQ(*gesehen.begin(), c.von) << "hoehe " << c.h << " gruppe " << c.g;
        EXPECT_EQ(*gesehen.rbegin(), c.bis) << "hoehe " << c.h << " gruppe " << c.g;
    }
}

TEST_F(BodenFixture, HoeheFuenfzehnBehaeltIhreKlasseUndAussenGeschiehtNichts) {
    for (int32_t y = 0; y < 256; ++y) f(77, y).setze(feld_bits::hoehe, 15);
    for (int32_t y = 0; y < 256; ++y) f(77, y).setze(feld_bits::teile_art, 6);
    // A plateau at height 1: flat inside, falling to height 0 at its east rim.
    for (int32_t x = 30; x <= 40; ++x)
        for (int32_t y = 30; y <= 40; ++y) f(x, y).setze(feld_bits::hoehe, 1);
    landschaft->klassifiziere_gelaende();
    EXPECT_EQ(f(77, 100).lies(feld_bits::teile_art), 6u);
    EXPECT_GE(f(32, 32).lies(feld_bits::teile_art), 1u);
    EXPECT_LE(f(32, 32).lies(feld_bits::teile_art), 3u);
    EXPECT_EQ(f(40, 35).lies(feld_bits::teile_art), 0u);
    EXPECT_EQ(f(20, 20).lies(feld_bits::teile_art), 0u);

    std::vector<FELD> vorher(d().karte, d().karte + KARTE_ZELLEN);
    landschaft->klassifiziere_feld(-1, 5);
    landschaft->klassifiziere_feld(256, 0);
    landschaft->klassifiziere_feld(0, 256);
    EXPECT_EQ(std::memcmp(vorher.data(), d().karte, sizeof(FELD) * KARTE_ZELLEN), 0);
}

}  // namespace
