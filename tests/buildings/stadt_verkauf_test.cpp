// The towns' monthly sales: every shop of a town runs its month once, the
// shops of other towns and the town's other buildings not at all, and the
// population is counted on the way.
#include "buildings/rohstoff_fixture.h"

namespace {

class StadtVerkauf : public RohstoffFixture {
public:
    // A shop double of type t on the cells of town n.
    LAGER_ATTRAPPE& laden(int32_t t, int32_t x, int32_t y, int32_t n) {
        LAGER_ATTRAPPE& l = stelle(new LAGER_ATTRAPPE(-1, 0, 1), t, x, y, 2, 2, 0);
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < 2; ++j) f(x + i, y + j).setze(feld_bits::stadtnum, static_cast<uint32_t>(n));
        return l;
    }
};

TEST_F(StadtVerkauf, JederLadenEinmalImMonat) {
    gruende(1, 100, 100);
    gruende(2, 115, 100);  // overlapping the first square
    LAGER_ATTRAPPE& spiel_a = laden(21, 105, 105, 1);
    LAGER_ATTRAPPE& spiel_b = laden(21, 110, 105, 1);
    LAGER_ATTRAPPE& auto_1 = laden(26, 115, 105, 1);
    LAGER_ATTRAPPE& fremd = laden(21, 130, 105, 2);
    // A shop inside town 1's square on a cell of town 2 belongs to town 2.
    LAGER_ATTRAPPE& grenz = laden(22, 120, 110, 2);
    LAGER_ATTRAPPE& fabrik_1 = stelle(new LAGER_ATTRAPPE(-1, 0, 1), 15, 105, 115, 4, 4, 0);
    stadtfeld(103, 103, 1, 5);   // class 0: 9
    stadtfeld(104, 103, 1, 40);  // class 5: 640
    stadtfeld(104, 104, 2, 40);  // town 2's
    STADT& s = *v().staedte[0];
    v().staedte[0]->aktualisiere_verkauf();
    EXPECT_EQ(s.stadt_einw, 649);
    EXPECT_EQ(spiel_a.laeufe, 1);
    EXPECT_EQ(spiel_b.laeufe, 1);
    EXPECT_EQ(auto_1.laeufe, 1);
    EXPECT_EQ(fremd.laeufe, 0);
    EXPECT_EQ(grenz.laeufe, 0);
    EXPECT_EQ(fabrik_1.laeufe, 0);
    EXPECT_EQ(s.laden_anzahl, 0);
    v().aktualisiere_verkaeufe();
    EXPECT_EQ(spiel_a.laeufe, 2);
    EXPECT_EQ(fremd.laeufe, 1);
    EXPECT_EQ(grenz.laeufe, 1);
    // No marks are left on the shops.
    for (const std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege)
        if (g != nullptr) {
            EXPECT_EQ(g->markiert, 0);
        }
}

}  // namespace
