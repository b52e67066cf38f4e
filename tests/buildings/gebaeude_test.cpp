// The building base: the interface's harmless answers, and the town
// influence each kind of building adds and takes back.
#include "buildings/gebaeude.h"

#include "app/statistik.h"

#include "buildings/gebaeude_felder.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"

#include "gemeinsam/meldungen_protokoll.h"
#include "landscape/landschaft_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A building that goes says so, so that no window keeps pointing at it.
TEST(Gebaeude, MeldetSeinEnde) {
    MELDUNGEN_PROTOKOLL protokoll;
    auto* g = new GEBAEUDE(12, 34);
    const void* adresse = g;
    delete g;
    EXPECT_EQ(protokoll.weg, (std::vector<const void*>{adresse}));
}

TEST(Gebaeude, DieStandardantwortenAendernNichts) {
    GEBAEUDE g(12, 34);
    EXPECT_EQ(g.x, 12);
    EXPECT_EQ(g.y, 34);
    EXPECT_EQ(g.markiert, 0);
    EXPECT_EQ(g.typ, 0);
    EXPECT_EQ(g.firma, 255);

    EXPECT_EQ(g.suche_lagerplatz(5), -1);
    EXPECT_EQ(g.suche_freien_lagerplatz(), -1);
    EXPECT_EQ(g.berechne_nachfrage(), 0);
    EXPECT_EQ(g.entnimm_ware(5, 3, 1, 0), 0);
    EXPECT_EQ(g.lagere_ware_ein(5, 3, 1), 0);
    EXPECT_EQ(g.pruefe_annahme(5), 0);
    EXPECT_EQ(g.hole_belegung(12, 34), 0);
    EXPECT_EQ(g.hole_spuranzahl(), 0);
    EXPECT_EQ(g.hole_name(), nullptr);
    EXPECT_EQ(g.hole_produkt(), -1);
    EXPECT_EQ(g.hole_verkauft(8), 0);
    EXPECT_EQ(g.hole_produktgewinn(8), 0);
    EXPECT_EQ(g.hole_gesamt(), 0);
    EXPECT_EQ(g.hole_monatsgewinn(), 0);
    EXPECT_EQ(g.hole_geliefert_monat(11, 8), 0);
    EXPECT_EQ(g.hole_gewinn_monat(11, 8), 0);
    EXPECT_EQ(g.hole_kapazitaet(0), 0);
    EXPECT_EQ(g.hole_preis(5), 0);
    EXPECT_EQ(g.hole_werbung(), 0);
    EXPECT_EQ(g.hole_merker(), 1);
    EXPECT_EQ(g.hole_bedarf_monat(11, 8), 0);
    EXPECT_EQ(g.hole_geliefert(0, 8), 0);

    // The stock of a product it has no slot for leaves the caller's preset alone.
    int32_t z = 0, n = 1;
    EXPECT_EQ(g.hole_bestand(5, z, n), 0);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(n, 1);

    // The setters and the work change nothing a caller can see.
    g.setze_name("Neu");
    g.setze_produkt(9);
    g.setze_preis(9, 3);
    g.setze_werbung(2);
    g.setze_merker(0);
    g.belege(12, 34);
    g.baue_bahnsteig();
    g.aktualisiere();
    g.berechne_kapazitaet();
    g.berechne_einzugsbereich();
    g.ohne_funktion();
    EXPECT_EQ(g.hole_name(), nullptr);
    EXPECT_EQ(g.hole_produkt(), -1);
    EXPECT_EQ(g.hole_merker(), 1);
    EXPECT_EQ(g.hole_spuranzahl(), 0);
    EXPECT_EQ(g.hole_belegung(12, 34), 0);
}

// Two towns whose squares overlap in x 120..126; every zone starts at 10,
// so a change shows as a value other than 10 without the floor at -1.
class Stadteinfluss : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        setze_statistik_zurueck();
        d().kasse[0] = 100000000;
        d().Animationen = 0;
        for (STADT* s : {&gruende(1, 100, 100), &gruende(2, 120, 100)})
            for (auto& spalte : s->zonen)
                for (int32_t& z : spalte) z = 10;
    }
    STADT& stadt(int32_t n) { return *stadt_verwaltung->staedte[n - 1]; }

    // How many cells of the town's grid hold each value other than 10.
    std::map<int32_t, int32_t> abweichungen(int32_t n) {
        std::map<int32_t, int32_t> m;
        for (auto& spalte : stadt(n).zonen)
            for (int32_t z : spalte)
                if (z != 10) m[z] += 1;
        return m;
    }

    // Builds type t at (x, y) as the building tool does, the site's town
    // being `stadt` (0: none); its index.
    int32_t stelle(int32_t t, int32_t x, int32_t y, int32_t stadt_nummer) {
        waehle(t);
        d().letzte_stadtnummer = stadt_nummer == 0 ? -1 : stadt_nummer;
        const int32_t i = gebaeude_tabelle->baue_gebaeude(x, y);
        const GEBAEUDE_TYP& g = d().gebaeude_typen[t];
        setze_gebaeudefelder(x, y, i, g.breite, g.tiefe);
        return i;
    }
};

TEST_F(Stadteinfluss, RingeJeArtUndStadt) {
    struct Fall {
        const char* was;
        int32_t typ, x, y, stadt;
        std::map<int32_t, int32_t> erste, zweite;  // value -> cells, per town
    };
    const Fall faelle[] = {
        // A 4 x 4 factory over both squares: rings of 20 and 28 cells in the
        // first town, the parts from x 120 on in the second.
        {"factory over two towns", 15, 118, 110, 0, {{7, 20}, {8, 28}}, {{7, 10}, {8, 14}}},
        {"steel works", 13, 104, 104, 0, {{7, 20}, {8, 28}}, {}},
        {"mine, 2 x 2", 10, 104, 104, 0, {{7, 12}, {8, 20}}, {}},
        {"warehouse: ring 1 only", 20, 118, 110, 0, {{9, 20}}, {{9, 10}}},
        {"shop in the overlap works for its own town only", 21, 121, 110, 1, {{13, 12}, {12, 20}}, {}},
        // The second town's square starts at x 120: its shop loses the ring-2 column at x 119.
        {"shop of the second town", 22, 121, 110, 2, {}, {{13, 12}, {12, 14}}},
        {"culture house", 27, 110, 110, 1, {{11, 8}}, {}},
        {"stadium, 2 x 3", 30, 110, 110, 1, {{12, 14}}, {}},
        {"kart track", 31, 110, 110, 1, {{12, 16}}, {}},
        {"leisure outside every town gives nothing", 28, 110, 110, 0, {}, {}},
        {"truck terminal: nothing", 0, 110, 110, 1, {}, {}},
    };
    for (const Fall& f : faelle) {
        const int32_t i = stelle(f.typ, f.x, f.y, f.stadt);
        ASSERT_GT(i, 0) << f.was;
        EXPECT_EQ(abweichungen(1), f.erste) << f.was;
        EXPECT_EQ(abweichungen(2), f.zweite) << f.was;
        if (f.typ < 27) {
            // Demolition takes the influence back from every town, the
            // shop's neighbour included, which it must ignore.
            EXPECT_EQ(gebaeude_tabelle->reisse_ab_gebaeude(i), 1) << f.was;
            EXPECT_TRUE(abweichungen(1).empty()) << f.was;
            EXPECT_TRUE(abweichungen(2).empty()) << f.was;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Stadteinfluss, ZoneFaelltNichtUnterMinusEins) {
    for (auto& spalte : stadt(1).zonen)
        for (int32_t& z : spalte) z = 1;
    const int32_t i = stelle(15, 104, 104, 0);
    EXPECT_EQ(stadt(1).zonen[104 - 1 - 100][104 - 100], -1) << "1 - 3 stops at -1";
    EXPECT_EQ(stadt(1).zonen[104 - 2 - 100][104 - 100], -1) << "1 - 2 stops at -1";
    gebaeude_tabelle->reisse_ab_gebaeude(i);
    EXPECT_EQ(stadt(1).zonen[104 - 1 - 100][104 - 100], 2);
    EXPECT_EQ(stadt(1).zonen[104 - 2 - 100][104 - 100], 1);
}

}  // namespace
