// Generated worlds with their towns and raw-material sites: the town phase
// founds real towns with streets, houses and names from the data set's
// names file, and the sites stand in the building table.
#include "bau/weltgenerator.h"
#include "buildings/rohstoff_fixture.h"

#include <set>
#include <string>

namespace {

class WeltStaedte : public RohstoffFixture {};

TEST_F(WeltStaedte, JedeJahreszeitGruendetStaedteMitNamen) {
    d().pfade[3 * PFAD_DATEN + d().Installation] = std::string(MONTANOR_DATEN) + "/korvat";
    for (int32_t j = 1; j <= 3; ++j) {
        leere_welt();
        landschaft->loesche_karte();
        d().jahreszeit = j;
        d().spielmodus = MODUS_FREIES_SPIEL;
        for (int32_t& p : d().welt_param) p = 2;
        v().lade_stadtnamen();
        spiel_srand(2000u + static_cast<uint32_t>(j));
        erzeuge_welt();
        ASSERT_EQ(landschaft->gen_stand.industrie_fertig, 1) << "no stamp file for season " << j;

        int32_t staedte = 0;
        std::set<std::string> namen;
        for (const std::unique_ptr<STADT>& s : v().staedte) {
            if (s == nullptr) continue;
            ++staedte;
            const ZAEHLUNG z = zaehle(*s);
            EXPECT_EQ(z.ausserhalb, 0) << s->name;
            EXPECT_GT(z.strassen, 0) << s->name;
            EXPECT_EQ(z.einwohner, s->stadt_einw) << s->name;
            EXPECT_GE(s->stadt_einw, 44) << s->name;
            ASSERT_GE(s->namen_index, 0);
            EXPECT_STREQ(s->name, v().namen[s->namen_index]);
            // A name from the data set's file, never the table's own stand-in.
            EXPECT_NE(std::string(s->name).rfind("Ort ", 0), 0u) << s->name;
            namen.insert(s->name);
        }
        EXPECT_GE(staedte, 10) << j;
        EXPECT_EQ(static_cast<int32_t>(namen.size()), staedte) << "every town its own name";

        // The raw-material sites stand in the table with their footprints.
        int32_t rohstoffe = 0;
        for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
            GEBAEUDE* g = gebaeude_tabelle->hole(i);
            if (g == nullptr) continue;
            EXPECT_GE(g->typ, GEBAEUDETYP_MINE);
            EXPECT_LE(g->typ, GEBAEUDETYP_STAHLWERK);
            EXPECT_EQ(regeln().hole_gebaeudetyp(g->x, g->y), g->typ);
            EXPECT_GT(g->hole_kapazitaet(0) + g->hole_gesamt(), 0) << g->typ;
            ++rohstoffe;
        }
        EXPECT_GT(rohstoffe, 10) << j;
    }
}

}  // namespace
