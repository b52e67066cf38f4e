// Building footprints and trees: a shop buying the town houses it stands on,
// a truck terminal joined to the road in front, a rail terminal's block and
// platform track, the town influence, removal, and forest planting.
#include "landscape/landschaft_fixture.h"

#include "app/statistik.h"
#include "buildings/gebaeude_felder.h"
#include "tracks/wege_netz.h"
#include "platform/zufall.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A building that notes every influence it is asked to add or remove.
class ZEUGE : public GEBAEUDE {
public:
    void beeinflusse_stadt(int32_t slot, int32_t gewicht) override { aufrufe.push_back({slot, gewicht}); }
    struct AUFRUF {
        int32_t slot, gewicht;
        bool operator==(const AUFRUF&) const = default;
    };
    std::vector<AUFRUF> aufrufe;
};

class Gebaeudefelder : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt_fuers_freie_spiel();
    }

public:
    // A witness building object in the next free entry; its index.
    int32_t zeuge(int32_t typ, int32_t x, int32_t y, ZEUGE** z = nullptr) {
        int32_t index = 1;
        while (gebaeude_tabelle->eintraege[index] != nullptr) ++index;
        ZEUGE* g = new ZEUGE();
        g->typ = typ;
        g->x = x;
        g->y = y;
        gebaeude_tabelle->eintraege[index].reset(g);
        if (z != nullptr) *z = g;
        return index;
    }
    void setze(int32_t typ, int32_t x, int32_t y, int32_t index, int32_t ausrichtung = 0) {
        waehle(typ, ausrichtung);
        const GEBAEUDE_TYP& t = d().gebaeude_typen[typ + ausrichtung];
        setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
    }
};

TEST_F(Gebaeudefelder, LadenKauftDieStadthaeuserUnterSich) {
    struct Fall {
        int32_t haus;
        int32_t preis;
    };
    // Ids 1..10 are class 0, 21..28 class 2; the special ids above 47 count
    // from 48, and 55 lies beyond the seven classes.
    const Fall faelle[] = {{5, 9000}, {25, 80000}, {54, 20000}, {55, 0}, {0, 0}};
    for (const Fall& c : faelle) {
        leere_welt();
        setze_statistik_zurueck();
        d().kasse[0] = 1000000;
        gruende(3, 90, 90);
        stadtfeld(100, 100, 3, c.haus);
        stadtfeld(101, 101, 3, 0);
        d().letzte_stadtnummer = 3;
        ZEUGE* z = nullptr;
        const int32_t i = zeuge(21, 100, 100, &z);
        setze(21, 100, 100, i);
        EXPECT_EQ(1000000 - d().kasse[0], c.preis) << c.haus;
        EXPECT_EQ(statistik_daten.abriss_kosten[0][1], c.preis) << c.haus;
        for (int32_t x = 100; x <= 101; ++x) {
            for (int32_t y = 100; y <= 101; ++y) {
                EXPECT_EQ(f(x, y).geb_num(), static_cast<uint32_t>(i)) << c.haus;
                EXPECT_EQ(f(x, y).geb_typ(), 21u);
                EXPECT_EQ(f(x, y).lies(feld_bits::gebaeude), 1u);
                EXPECT_EQ(f(x, y).lies(feld_bits::stadtnum), 3u);
            }
        }
        EXPECT_EQ(z->aufrufe, (std::vector<ZEUGE::AUFRUF>{{2, 1}})) << "the shop serves its own town";
    }
}

TEST_F(Gebaeudefelder, ZweiHaeuserKostenZusammen) {
    gruende(3, 90, 90);
    stadtfeld(100, 100, 3, 5);
    stadtfeld(101, 100, 3, 25);
    f(100, 101).setze(feld_bits::baum, 1);
    f(100, 101).setze_belegung(0x0183);
    d().letzte_stadtnummer = 3;
    const int32_t i = zeuge(22, 100, 100);
    setze(22, 100, 100, i);
    EXPECT_EQ(1000000 - d().kasse[0], 89000);
    EXPECT_EQ(f(100, 101).lies(feld_bits::baum), 0u);
    EXPECT_EQ(f(100, 101).geb_typ(), 22u);
}

// A factory on forest: its footprint loses every tree, the cells around
// it keep theirs (those in front may still stand before the building).
TEST_F(Gebaeudefelder, FabrikImWaldFaelltDieBaeumeIhrerGrundflaeche) {
    for (int32_t x = 99; x <= 104; ++x)
        for (int32_t y = 99; y <= 104; ++y) {
            f(x, y).setze(feld_bits::baum, 1);
            f(x, y).setze_belegung(0x4183);  // two trees, placement variant 1
        }
    const int32_t i = zeuge(GEBAEUDETYP_HOLZINDUSTRIE, 100, 100);
    setze(GEBAEUDETYP_HOLZINDUSTRIE, 100, 100, i);
    for (int32_t x = 99; x <= 104; ++x)
        for (int32_t y = 99; y <= 104; ++y) {
            const bool innen = x >= 100 && x <= 103 && y >= 100 && y <= 103;
            EXPECT_EQ(f(x, y).lies(feld_bits::baum), innen ? 0u : 1u) << x << "," << y;
            // The occupant word that held the trees now names the building.
            if (innen) {
                EXPECT_EQ(f(x, y).geb_num(), static_cast<uint32_t>(i)) << x << "," << y;
            }
        }
}

TEST_F(Gebaeudefelder, LadenRaeumtStrassenteileWeg) {
    gruende(3, 90, 90);
    stadtfeld(101, 100, 3, 0);
    weg(101, 100, 1, 2);
    d().letzte_stadtnummer = 3;
    const int32_t i = zeuge(23, 100, 100);
    setze(23, 100, 100, i);
    EXPECT_EQ(f(101, 100).lies(feld_bits::wegtyp), 0u);
    EXPECT_EQ(f(101, 100).lies(feld_bits::wegteil), 0u);
    EXPECT_EQ(f(101, 100).geb_typ(), 23u);
}

TEST_F(Gebaeudefelder, FabrikBeeinflusstJedeUeberlappendeStadt) {
    gruende(1, 60, 60);    // overlaps the footprint 80..83
    gruende(5, 83, 83);    // overlaps at its corner
    gruende(9, 120, 120);  // far away
    ZEUGE* z = nullptr;
    const int32_t i = zeuge(18, 80, 80, &z);
    d().letzte_stadtnummer = 7;
    setze(18, 80, 80, i);
    EXPECT_EQ(z->aufrufe, (std::vector<ZEUGE::AUFRUF>{{0, 1}, {4, 1}}));
    EXPECT_EQ(f(83, 83).geb_typ(), 18u);
    EXPECT_EQ(f(83, 83).lies(feld_bits::stadtnum), 0u) << "a factory takes no town number";

    z->aufrufe.clear();
    loesche_gebaeudefelder(80, 80, 4, 4);
    EXPECT_EQ(z->aufrufe, (std::vector<ZEUGE::AUFRUF>{{0, -1}, {4, -1}}));
    for (int32_t x = 80; x <= 83; ++x) {
        for (int32_t y = 80; y <= 83; ++y) {
            EXPECT_EQ(f(x, y).belegung(), 0u);
            EXPECT_EQ(f(x, y).lies(feld_bits::gebaeude), 0u);
            EXPECT_EQ(f(x, y).lies(feld_bits::spieler), 0u);
            EXPECT_EQ(f(x, y).lies(feld_bits::feldchange), 1u);
        }
    }
}

// A footprint from a damaged file may reach past the last row; the cells
// beyond must not wrap into the next column.
TEST_F(Gebaeudefelder, FussabdruckAmRandSchreibtNurInDieKarte) {
    f(11, 0).setze(feld_bits::gebaeude, 1);
    f(11, 0).setze_belegung(0x4321);
    const int32_t i = zeuge(18, 10, 254);
    setze(18, 10, 254, i);
    EXPECT_EQ(f(10, 255).geb_typ(), 18u);
    EXPECT_EQ(f(11, 0).belegung(), 0x4321u);
    loesche_gebaeudefelder(10, 254, 4, 4);
    EXPECT_EQ(f(10, 255).belegung(), 0u);
    EXPECT_EQ(f(11, 0).belegung(), 0x4321u);
    EXPECT_EQ(f(11, 0).lies(feld_bits::gebaeude), 1u);
    loesche_gebaeudefelder(300, 10, 2, 2);  // anchor outside: nothing
}

TEST_F(Gebaeudefelder, LkwTerminalBindetDieStrasseDavorAn) {
    // A road running east-west past the cell north of the terminal.
    for (int32_t x = 48; x <= 52; ++x) weg(x, 49, 2, 2);
    for (int32_t x = 48; x <= 52; ++x) wege_netz->aktualisiere_verbindungen(x, 49);
    const int32_t i = zeuge(0, 50, 50);
    setze(0, 50, 50, i, 0);
    const FELD& t = f(50, 50);
    EXPECT_EQ(t.lies(feld_bits::richtung), 1u);
    EXPECT_EQ(t.lies(feld_bits::wegtyp), 2u);
    EXPECT_EQ(t.lies(feld_bits::wegteil), 1u);
    EXPECT_EQ(t.geb_typ(), 0u);
    EXPECT_EQ(t.geb_num(), static_cast<uint32_t>(i));
    EXPECT_EQ(t.lies(feld_bits::gebaeude), 1u);
    EXPECT_EQ(t.lies(feld_bits::feldchange), 1u);
    const FELD& n = f(50, 49);
    EXPECT_EQ(n.lies(feld_bits::wegteil), 3u) << "the T-junction east, south, west";
    EXPECT_EQ(n.lies(feld_bits::richtung), 2u | 4u | 8u);
    EXPECT_EQ(n.lies(feld_bits::feldchange), 1u);
    // Three exits: the network is traced from the junction, which becomes a node.
    EXPECT_EQ(n.lies(feld_bits::knoten), 1u);
    EXPECT_NE(n.knotennummer(), 0u);
}

TEST_F(Gebaeudefelder, LkwTerminalVorEinerRampe) {
    // Corners from column 52 on one step up: the cell (51, 50) ramps up eastwards.
    for (int32_t x = 52; x < KARTE_GROESSE; ++x)
        for (int32_t y = 0; y < KARTE_GROESSE; ++y) f(x, y).setze(feld_bits::hoehe, 1);
    ASSERT_EQ(landschaft->berechne_teile_diff(51, 50), 2);
    weg(51, 50, 2, 14);
    const int32_t i = zeuge(1, 50, 50);
    setze(0, 50, 50, i, 1);
    EXPECT_EQ(f(50, 50).lies(feld_bits::richtung), 2u);
    EXPECT_EQ(f(50, 50).lies(feld_bits::wegteil), 2u);
    EXPECT_EQ(f(51, 50).lies(feld_bits::wegteil), 14u) << "the ramp keeps its piece";
    EXPECT_NE(f(51, 50).lies(feld_bits::richtung) & 8u, 0u);
    EXPECT_EQ(f(50, 50).geb_typ(), 1u);
}

TEST_F(Gebaeudefelder, BahnterminalBelegtSeinenBlockUndLegtDasBahnsteiggleis) {
    struct Fall {
        int32_t t;
        int32_t x0, x1, y0, y1;  // the block
        int32_t gx, gy;          // a cell of the platform-track line
        int32_t ax, ay;          // the object's anchor
        bool zeile;
    };
    const Fall faelle[] = {
        {6, 10, 13, 20, 21, 11, 20, 10, 21, true},
        {7, 10, 11, 20, 23, 11, 21, 10, 20, false},
        {8, 10, 13, 20, 21, 12, 21, 10, 20, true},
        {9, 10, 11, 20, 23, 10, 22, 11, 20, false},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        weg(c.gx, c.gy, 4, c.zeile ? 2 : 1);  // a rail already on the line
        int32_t i = 1;
        BAHN_TERMINAL* b = new BAHN_TERMINAL();
        b->typ = c.t;
        b->x = c.ax;
        b->y = c.ay;
        gebaeude_tabelle->eintraege[i].reset(b);
        waehle(6, c.t - 6);
        setze_gebaeudefelder(10, 20, i, 1, 1);  // the block is fixed, whatever w and d say
        for (int32_t x = c.x0 - 1; x <= c.x1 + 1; ++x) {
            for (int32_t y = c.y0 - 1; y <= c.y1 + 1; ++y) {
                const bool drin = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
                EXPECT_EQ(f(x, y).lies(feld_bits::gebaeude), drin ? 1u : 0u) << c.t << " " << x << "," << y;
                if (!drin) continue;
                EXPECT_EQ(f(x, y).geb_typ(), static_cast<uint32_t>(c.t));
                EXPECT_EQ(f(x, y).geb_num(), 1u);
                const bool linie = c.zeile ? y == c.gy : x == c.gx;
                EXPECT_EQ(f(x, y).lies(feld_bits::wegtyp), linie ? 4u : 0u) << c.t << " " << x << "," << y;
                if (linie) {
                    EXPECT_EQ(f(x, y).lies(feld_bits::wegteil), c.zeile ? 2u : 1u);
                }
            }
        }
    }
}

TEST_F(Gebaeudefelder, WaldWirdNachInnenDichter) {
    spiel_srand(7);
    d().jahreszeit = 1;
    d().waldart = 3;                               // inner threshold 30, outer 100
    landschaft->pflanze_wald(100, 100, 107, 103);  // radius 7: 10 per ring
    int32_t innen = 0, rand = 0, aussen = 0;
    for (int32_t x = 90; x <= 110; ++x) {
        for (int32_t y = 90; y <= 110; ++y) {
            const int32_t ring = std::max(std::abs(x - 100), std::abs(y - 100));
            const FELD& z = f(x, y);
            if (!z.lies(feld_bits::baum)) continue;
            EXPECT_TRUE(z.baum_a() != 0 || z.baum_b() != 0);
            if (ring <= 2) ++innen;
            if (ring == 7) ++rand;
            if (ring > 7) ++aussen;
        }
    }
    // Inside ring 2 a slot stays empty with at most 51 % chance: of 25 cells
    // far more than half hold a tree.
    EXPECT_GE(innen, 18);
    EXPECT_EQ(rand, 0) << "the rim threshold 100 plants nothing";
    EXPECT_EQ(aussen, 0);
}

TEST_F(Gebaeudefelder, WaldLaesstBelegteZellenUndBestehendeBaeume) {
    d().jahreszeit = 2;
    d().waldart = 3;
    stadtfeld(100, 100, 1, 7);
    weg(101, 100, 2, 1);
    weg(102, 100, 4, 1);
    f(103, 100).setze(feld_bits::teile_art, 0);
    f(104, 100).setze(feld_bits::bruecke, 1);
    f(104, 100).setze_belegung(0x0025);
    f(105, 100).setze(feld_bits::baum, 1);
    const uint16_t zwei_baeume = static_cast<uint16_t>((1u << 14) | (7u << 7) | 11u);
    f(105, 100).setze_belegung(zwei_baeume);
    FELD alt[6];
    for (int32_t k = 0; k < 6; ++k) alt[k] = f(100 + k, 100);
    // A dense forest planted again and again still leaves these cells alone.
    for (int32_t lauf = 0; lauf < 20; ++lauf) landschaft->pflanze_wald(103, 103, 103, 109);
    for (int32_t k = 0; k < 6; ++k)
        for (int32_t b = 0; b < 12; ++b) EXPECT_EQ(f(100 + k, 100).bytes[b], alt[k].bytes[b]) << k << " byte " << b;
    int32_t gepflanzt = 0;
    for (int32_t x = 97; x <= 109; ++x)
        for (int32_t y = 97; y <= 109; ++y) gepflanzt += static_cast<int32_t>(f(x, y).lies(feld_bits::baum));
    EXPECT_GT(gepflanzt, 100) << "the rest of the square is forest";
}

TEST_F(Gebaeudefelder, WaldOhneRadiusOderUeberDenRandPflanztNichts) {
    d().jahreszeit = 1;
    d().waldart = 3;
    landschaft->pflanze_wald(100, 100, 100, 100);
    landschaft->pflanze_wald(250, 100, 245, 100);  // reaches column 255
    landschaft->pflanze_wald(3, 100, 7, 100);      // reaches below column 0
    for (const FELD& z : d().karte) ASSERT_EQ(z.lies(feld_bits::baum), 0u);
}

TEST_F(Gebaeudefelder, AlleBaeumeWeg) {
    f(10, 10).setze(feld_bits::baum, 1);
    f(10, 10).setze_belegung(0x0183);
    f(10, 10).setze(feld_bits::gebaeude, 1);
    stadtfeld(11, 10, 1, 9);
    const int32_t i = zeuge(18, 20, 20);
    f(20, 20).setze(feld_bits::gebaeude, 1);
    f(20, 20).setze_belegung(static_cast<uint16_t>((18 << 10) | i));
    landschaft->loesche_baeume();
    EXPECT_EQ(f(10, 10).lies(feld_bits::baum), 0u);
    EXPECT_EQ(f(10, 10).belegung(), 0u);
    EXPECT_EQ(f(10, 10).lies(feld_bits::gebaeude), 0u);
    EXPECT_EQ(f(11, 10).belegung(), 9u);
    EXPECT_EQ(f(20, 20).geb_num(), static_cast<uint32_t>(i));
}

}  // namespace
