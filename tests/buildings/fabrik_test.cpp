// The factories and the warehouse: production runs by the recipe with their
// cost, acceptance, take-out and store, and what happens without a free slot.
#include "app/spiel_fixture.h"
#include "app/statistik.h"
#include "buildings/fabrik.h"
#include "buildings/lagerhalle.h"

namespace {

// Exercises factories and a warehouse directly as local objects, without placing them on a map.
// The tests write a recipe into the shared product table, fill the storage slots, set the product,
// run the monthly work or call the storage methods, and then compare slots, cash and statistics.
// Stock is kept as a fraction per slot, and product -1 marks a free slot. Cash and statistics are
// global, so the fixture sets them anew around each test.
class Fabrik : public SpielFixture {
protected:
    void SetUp() override {
        SpielFixture::SetUp();
        setze_statistik_zurueck();
        // High enough for the whole production table: its cases make 5009 units at 100 each,
        // 500,900 together, and the balance carries over from case to case.
        d().kasse[0] = 1'000'000;
    }
    void TearDown() override {
        setze_statistik_zurueck();
        SpielFixture::TearDown();
    }
    // Product 13 is made by this recipe for the test; its cost per unit is c.
    void rezept(std::initializer_list<std::pair<int32_t, int32_t>> zutaten, uint16_t c = 100) {
        PRODUKT& p = d().produkte[13];
        // All three input places are cleared first, so a shorter recipe keeps no input from the
        // case before it.
        for (int32_t i = 0; i < 3; ++i) p.zutat[i] = -1, p.menge[i] = 0;
        int32_t i = 0;
        for (const auto& z : zutaten) {
            p.zutat[i] = static_cast<int8_t>(z.first);
            p.menge[i] = static_cast<uint8_t>(z.second);
            ++i;
        }
        p.rohstoff_preis = c;
    }
};

TEST_F(Fabrik, ProduktionslaufNachRezept) {
    struct Fall {
        const char* was;
        std::initializer_list<std::pair<int32_t, int32_t>> rezept;
        std::initializer_list<LAGERPLATZ> vorher;
        int32_t gemacht;
        std::initializer_list<LAGERPLATZ> nachher;  // the inputs' slots afterwards, in order
    };
    // The scarcest input sets the number of batches: 7/2 gives 3 and 5/1 gives 5, so three are
    // made, leaving 7 - 6 = 1 and 5 - 3 = 2. An input named twice needs 2 + 1 = 3 a batch, so 7
    // units make two and leave 1.
    const Fall faelle[] = {
        {"A twice, B once: three batches", {{1, 2}, {3, 1}}, {{1, 7, 1}, {3, 5, 1}}, 3, {{1, 1, 1}, {3, 2, 1}}},
        {"a fraction of an input", {{1, 1}}, {{1, 5, 2}}, 2, {{1, 1, 2}}},
        {"an input used up frees its slot", {{1, 2}}, {{1, 4, 1}}, 2, {{-1, 0, 1}}},
        {"at most 5000 batches a run",
         {{1, 1}, {3, 1}},
         {{1, 6000, 1}, {3, 6000, 1}},
         5000,
         {{1, 1000, 1}, {3, 1000, 1}}},
        {"too little of one input", {{1, 1}, {3, 2}}, {{1, 9, 1}, {3, 1, 1}}, 0, {{1, 9, 1}, {3, 1, 1}}},
        {"a missing input", {{1, 1}, {2, 1}}, {{1, 9, 1}}, 0, {{1, 9, 1}}},
        {"an input named twice counts both amounts", {{1, 2}, {1, 1}}, {{1, 7, 1}}, 2, {{1, 1, 1}}},
    };
    for (const Fall& c : faelle) {
        rezept(c.rezept);
        SPORTINDUSTRIE f;
        f.firma = 0;
        int32_t i = 0;
        for (const LAGERPLATZ& l : c.vorher) f.lager[i++] = l;
        f.setze_produkt(13);
        // Neither cash nor statistics are reset between cases, so both are compared as differences
        // from here.
        const int64_t kasse = d().kasse[0];
        const int32_t rohstoffe = statistik_daten.rohstoff_kosten[0][1];
        f.aktualisiere();
        int32_t z = 0, n = 1;
        EXPECT_EQ(f.hole_bestand(13, z, n), c.gemacht) << c.was;
        EXPECT_EQ(d().kasse[0], kasse - 100 * c.gemacht) << c.was;
        EXPECT_EQ(statistik_daten.rohstoff_kosten[0][1], rohstoffe + 100 * c.gemacht) << c.was;
        i = 0;
        // Where an input is used up, its slot must read free although units were made: the product
        // stands in another slot, not in the one just freed.
        for (const LAGERPLATZ& l : c.nachher) {
            EXPECT_EQ(f.lager[i].produkt, l.produkt) << c.was << " slot " << i;
            EXPECT_EQ(f.lager[i].zaehler, l.zaehler) << c.was << " slot " << i;
            EXPECT_EQ(f.lager[i].nenner, l.nenner) << c.was << " slot " << i;
            ++i;
        }
    }
}

TEST_F(Fabrik, AnnahmeEntnahmeUndEinlagerung) {
    rezept({{1, 2}, {3, 1}, {1, 1}});
    HOLZINDUSTRIE f;  // four slots
    f.firma = 0;
    EXPECT_EQ(f.pruefe_annahme(1), 0) << "no recipe yet";
    f.setze_produkt(13);
    // The answer is the amount one batch needs, 2 + 1 = 3 here, not merely yes or no.
    EXPECT_EQ(f.pruefe_annahme(1), 3) << "an input named twice";
    EXPECT_EQ(f.pruefe_annahme(3), 1);
    EXPECT_EQ(f.pruefe_annahme(13), 0);
    EXPECT_EQ(f.lagere_ware_ein(1, 1, 3), 1);
    // 1/3 + 1/6 is kept reduced as 1/2 in the same slot.
    EXPECT_EQ(f.lagere_ware_ein(1, 1, 6), 1);
    EXPECT_EQ(f.lager[0].zaehler, 1);
    EXPECT_EQ(f.lager[0].nenner, 2);
    // Inputs stay for production; the output and the goods of a former recipe go out.
    EXPECT_EQ(f.entnimm_ware(1, 1, 2, 0), 0);
    f.lager[1] = {13, 5, 1};
    f.lager[2] = {20, 1, 3};
    // The return value is the numerator asked for: 2 for 2/1 here, 1 for 1/3 below.
    EXPECT_EQ(f.entnimm_ware(13, 2, 1, 0), 2);
    EXPECT_EQ(f.lager[1].zaehler, 3);
    EXPECT_EQ(f.entnimm_ware(20, 1, 3, 0), 1);
    EXPECT_EQ(f.lager[2].produkt, -1) << "emptied exactly, the slot is free";
    EXPECT_EQ(f.entnimm_ware(21, 1, 1, 0), 0);
    // Full: no slot for a new input, so it is refused and not taken in.
    f.lager[2] = {20, 1, 1};
    f.lager[3] = {21, 1, 1};
    EXPECT_EQ(f.pruefe_annahme(3), 0);
    EXPECT_EQ(f.lagere_ware_ein(3, 1, 1), 0);
    EXPECT_EQ(f.suche_lagerplatz(3), -1);
}

TEST_F(Fabrik, OhneFreienPlatzFuerDasProduktWirdNichtsGemachtUndNichtsGebucht) {
    rezept({{1, 1}});
    SCHMUCKINDUSTRIE f;  // six slots
    f.firma = 0;
    f.lager[0] = {1, 9, 1};
    // Products 21 to 25 take the remaining slots, none of them part of the recipe.
    for (int32_t i = 1; i < 6; ++i) f.lager[i] = {20 + i, 1, 1};
    f.setze_produkt(13);
    const int64_t kasse = d().kasse[0];
    f.aktualisiere();
    // Nine batches would have used up the input and freed slot 0, but that does not count as room:
    // the slot must be free beforehand.
    EXPECT_EQ(f.lager[0].zaehler, 9);
    EXPECT_EQ(f.suche_lagerplatz(13), -1);
    EXPECT_EQ(d().kasse[0], kasse);
}

TEST_F(Fabrik, LagerhalleNimmtFuenfzehnProdukteUndFragenReserviertNichts) {
    LAGERHALLE h;
    EXPECT_EQ(h.pruefe_annahme(12), 1);
    EXPECT_EQ(h.lager[0].produkt, -1) << "asking claims no slot";
    EXPECT_EQ(h.lagere_ware_ein(12, 1, 3), 1);
    EXPECT_EQ(h.lagere_ware_ein(12, 1, 6), 1);
    EXPECT_EQ(h.lager[0].produkt, 12);
    EXPECT_EQ(h.lager[0].zaehler, 1);
    EXPECT_EQ(h.lager[0].nenner, 2);
    int32_t z = 0, n = 1;
    // Half a unit is no whole one, so the result is 0 and the fraction comes out through z and n.
    EXPECT_EQ(h.hole_bestand(12, z, n), 0);
    EXPECT_EQ(z, 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(h.entnimm_ware(12, 1, 2, 0), 1);
    EXPECT_EQ(h.lager[0].produkt, -1);
    // An emptied slot goes back to divisor 1, not the old 2.
    EXPECT_EQ(h.lager[0].nenner, 1);
    // Fifteen products fill it; a sixteenth is refused and stores nothing.
    for (int32_t p = 0; p < 15; ++p) EXPECT_EQ(h.lagere_ware_ein(p, 1, 1), 1) << p;
    EXPECT_EQ(h.pruefe_annahme(7), 1) << "one it holds";
    EXPECT_EQ(h.pruefe_annahme(30), 0);
    EXPECT_EQ(h.lagere_ware_ein(30, 1, 1), 0);
    EXPECT_EQ(h.suche_lagerplatz(30), -1);
    // Many questions about goods that went elsewhere leave it able to take them.
    LAGERHALLE leer;
    // Forty questions exceed the fifteen slots, so a claim per question would have filled the
    // warehouse.
    for (int32_t p = 0; p < 40; ++p) leer.pruefe_annahme(p);
    EXPECT_EQ(leer.suche_freien_lagerplatz(), 0);
}

}  // namespace
