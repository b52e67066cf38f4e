// A generated world holds real raw-material industries: objects of their
// classes in the building table, their footprints on the map, neutral and
// free of charge.
#include "app/statistik.h"
#include "bau/weltgenerator.h"
#include "buildings/chemiewerk.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/mine.h"
#include "buildings/saegewerk.h"
#include "buildings/stahlwerk.h"
#include "platform/zufall.h"

#include "landscape/landschaft_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace {

class Industrien : public LandschaftFixture {};

TEST_F(Industrien, GenerierteWeltHatRohstoffbetriebe) {
    d().pfade[3 * PFAD_DATEN + d().Installation] = std::string(MONTANOR_DATEN) + "/korvat";
    d().jahreszeit = 2;
    d().Animationen = 0;
    for (int32_t& p : d().welt_param) p = 2;
    leere_welt();
    landschaft->loesche_karte();
    setze_statistik_zurueck();
    d().kasse[0] = 500000;
    d().gebaeude_auswahl = 15;
    d().ausrichtung = 3;
    spiel_srand(4711u);
    erzeuge_welt();

    int32_t anzahl[32] = {};
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
        const GEBAEUDE* b = gebaeude_tabelle->hole(i);
        if (b == nullptr) continue;
        ASSERT_GE(b->typ, 10) << i;
        ASSERT_LE(b->typ, 13) << i;
        anzahl[b->typ] += 1;
        EXPECT_EQ(b->firma, 255) << i;
        // The map knows the building by its index and type at every footprint cell.
        const GEBAEUDE_TYP& g = d().gebaeude_typen[b->typ];
        for (int32_t cx = b->x; cx < b->x + g.breite; ++cx)
            for (int32_t cy = b->y; cy < b->y + g.tiefe; ++cy) {
                EXPECT_EQ(f(cx, cy).geb_num(), static_cast<uint32_t>(i)) << cx << "," << cy;
                EXPECT_EQ(regeln().hole_gebaeudetyp(cx, cy), b->typ) << cx << "," << cy;
            }
        const std::type_info* klasse[4] = {&typeid(MINE), &typeid(SAEGEWERK), &typeid(CHEMIEWERK), &typeid(STAHLWERK)};
        EXPECT_EQ(typeid(*b), *klasse[b->typ - 10]) << i;
        if (const auto* m = dynamic_cast<const MINE*>(b)) {
            EXPECT_GE(m->produkt, 5);
            EXPECT_LE(m->produkt, 7);
        }
    }
    for (int32_t t = 10; t <= 13; ++t) EXPECT_GT(anzahl[t], 0) << "type " << t;
    // The generator charges nothing and leaves the player's choice as it was.
    EXPECT_EQ(d().kasse[0], 500000);
    EXPECT_EQ(statistik_daten.anzahl_gebaeude_monate[0][12], 0);
    EXPECT_EQ(d().gebaeude_auswahl, 15);
    EXPECT_EQ(d().ausrichtung, 3);
    landschaft->gib_berge_frei();
}

}  // namespace
