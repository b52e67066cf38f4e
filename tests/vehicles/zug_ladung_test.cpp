// The train's loading and unloading, wagon by wagon by the cargo plan of
// its stops: wagons made, loaded, delivered and dropped where a slot's plan
// changes; the full-load wait; a terminal demolished under the train; the
// unloading train named to the shops only while it unloads.
#include "buildings/gebaeude_felder.h"
#include "buildings/lagerhalle.h"
#include "buildings/mine.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/zug_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t GOLD = 5;

class ZugLadung : public ZugFixture {
protected:
    void SetUp() override {
        ZugFixture::SetUp();
        // Terminal A with a gold mine beside it, terminal B with a warehouse.
        bahnhoefe_a_und_b();
        d().gebaeude_auswahl = GEBAEUDETYP_MINE;
        d().minen_art = 0;
        const int32_t m = gebaeude_tabelle->baue_gebaeude(104, 103);
        ASSERT_GT(m, 0);
        setze_gebaeudefelder(104, 103, m, 2, 2);
        d().gebaeude_auswahl = -1;
        mine = static_cast<MINE*>(gebaeude_tabelle->eintraege[m].get());
        mine->lager = {GOLD, 6, 1};
        lager = static_cast<LAGERHALLE*>(gebaeude_tabelle->eintraege[baue(GEBAEUDETYP_LAGERHALLE, 120, 103)].get());
    }
    int32_t im_lager(int32_t p) {
        int32_t z = 0, n = 1;
        return lager->hole_bestand(p, z, n);
    }
    // Runs until the train has served stop k and waits to leave it.
    void bis_ankunft(ZUG& z, int32_t k) {
        ASSERT_GE(fahre_bis([&] { return z.letzter_halt == k && z.abfahrt == 1; }), 0) << int(z.x) << "," << int(z.y);
    }

    MINE* mine = nullptr;
    LAGERHALLE* lager = nullptr;
};

TEST_F(ZugLadung, ZweiWaggonsTragenDasGoldZumLager) {
    ZUG& z = zug(100, 101, {{100, 101}, {120, 101}}, {{GOLD, GOLD}, {}});
    fahre(1);
    // The plan of stop 0 asks for gold in slots 0 and 1: two wagons, one unit each.
    ASSERT_EQ(z.anzahl_waggons, 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(z.waggons[i]->platz, i);
        EXPECT_EQ(z.waggons[i]->produkt, GOLD);
        EXPECT_EQ(z.waggons[i]->beladen, 1);
    }
    EXPECT_EQ(mine->lager.ganze(), 4);
    // Lined up behind the locomotive (x 103, heading east): both in the cell west of it.
    EXPECT_EQ(z.waggons[0]->x, 102);
    EXPECT_EQ(z.waggons[1]->x, 102);
    EXPECT_EQ(belegt(102, 101), 3);
    bis_ankunft(z, 1);
    EXPECT_EQ(z.anzahl_waggons, 0) << "stop 1 plans nothing: the wagons deliver and go";
    EXPECT_EQ(im_lager(GOLD), 2);
    // Home again, the next two units.
    bis_ankunft(z, 0);
    EXPECT_EQ(z.anzahl_waggons, 2);
    EXPECT_EQ(mine->lager.ganze(), 2);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(ZugLadung, PlatzWechseltDasProduktAmHalt) {
    // Slot 3 carries gold from A and product 7 from B.
    ZUG& z = zug(120, 101, {{100, 101}, {120, 101}}, {{255, 255, 255, GOLD}, {255, 255, 255, 7}});
    z.halte[0].leere();
    z.halte[0].x[0] = 100;
    z.halte[0].y[0] = 101;
    z.haenge_waggon_an(0, GOLD, 3);
    z.waggons[0]->beladen = 1;
    lager->lagere_ware_ein(7, 1, 1);
    z.halt = 1;
    z.entlade();
    EXPECT_EQ(z.anzahl_waggons, 0) << "the gold wagon delivers and goes";
    EXPECT_EQ(im_lager(GOLD), 1);
    z.letzter_halt = 1;
    EXPECT_EQ(z.belade(), 1);
    ASSERT_EQ(z.anzahl_waggons, 1);
    EXPECT_EQ(z.waggons[0]->produkt, 7);
    EXPECT_EQ(z.waggons[0]->platz, 3);
    EXPECT_EQ(z.waggons[0]->beladen, 1);
    EXPECT_EQ(im_lager(7), 0);
    // Appended into slot order: a wagon for slot 1 goes in front of it.
    z.haenge_waggon_an(0, 9, 1);
    ASSERT_EQ(z.anzahl_waggons, 2);
    EXPECT_EQ(z.waggons[0]->platz, 1);
    EXPECT_EQ(z.waggons[1]->platz, 3);
    EXPECT_EQ(z.waggons[0]->x, z.waggons[1]->x) << "two wagons share the first cell behind";
    EXPECT_EQ(z.waggons[0]->schritt, 16);
    EXPECT_EQ(z.waggons[1]->schritt, 0);
    // Removing wagon 0 moves the other forward.
    z.entferne_waggon(0);
    EXPECT_EQ(z.anzahl_waggons, 1);
    EXPECT_EQ(z.waggons[0]->platz, 3);
    EXPECT_EQ(z.waggons[1].get(), nullptr);
}

TEST_F(ZugLadung, VollLadenWartetJe256Bilder) {
    mine->lager = {GOLD, 0, 1};
    ZUG& z = zug(100, 101, {{100, 101}, {120, 101}}, {{GOLD}, {}});
    z.voll_laden[0] = 1;
    fahre(1);
    EXPECT_EQ(z.am_halt, 1);
    EXPECT_EQ(z.wartezeit, 256);
    ASSERT_EQ(z.anzahl_waggons, 1);
    EXPECT_EQ(z.waggons[0]->beladen, 0);
    mine->lager = {GOLD, 1, 1};
    fahre(256);
    EXPECT_EQ(z.am_halt, 1) << "the wait is not over yet";
    fahre(1);
    EXPECT_EQ(z.am_halt, 0);
    EXPECT_EQ(z.wartezeit, 32);
    EXPECT_EQ(z.waggons[0]->beladen, 1);
}

TEST_F(ZugLadung, AbgerissenerBahnhofNimmtNichtsUndDieLadungBleibt) {
    ZUG& z = zug(120, 101, {{100, 101}, {120, 101}}, {{GOLD}, {}});
    z.halte[0].leere();
    z.halte[0].x[0] = 100;
    z.halte[0].y[0] = 101;
    z.haenge_waggon_an(0, GOLD, 0);
    z.waggons[0]->beladen = 1;
    z.halt = 1;
    z.letzter_halt = 1;
    ASSERT_EQ(gebaeude_tabelle->reisse_ab_gebaeude(belegungsnummer(d().karte, 120, 100)), 1);
    z.entlade();
    z.belade();
    ASSERT_EQ(z.anzahl_waggons, 1);
    EXPECT_EQ(z.waggons[0]->beladen, 1) << "the load stays on board";
    EXPECT_EQ(im_lager(GOLD), 0);
}

TEST_F(ZugLadung, EntladenderZugNurWaehrendDesEntladens) {
    ZUG& z = zug(120, 101, {{100, 101}, {120, 101}}, {{GOLD}, {}});
    z.firma = 1;
    z.halte[0].leere();
    z.halte[0].x[0] = 100;
    z.halte[0].y[0] = 101;
    z.haenge_waggon_an(0, GOLD, 0);
    z.halt = 1;
    z.entlade();
    EXPECT_EQ(entladender_zug, nullptr) << "a later delivery must not reach this train";
    entladender_zug = &z;
    loesche_alle_fahrzeuge();
    EXPECT_EQ(entladender_zug, nullptr) << "a deleted train is named to nobody";
}

}  // namespace
