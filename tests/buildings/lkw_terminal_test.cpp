// The truck terminal: its catchment, the take-out evenly from every source
// with the warehouses last, the hand-on in equal shares, bays and names.
#include "buildings/rohstoff_fixture.h"

#include <cstring>

namespace {

class Terminal : public RohstoffFixture {};

// A full mine holds 24 units of product 5. Taking 5 leaves 19/1, and asking for 30 brings only
// those 19, so the company pays for 24 units in all.
TEST_F(Terminal, NimmtAusDerMineWieEinLadenderLkw) {
    MINE& m = mine(104, 100);
    LKW_TERMINAL& t = terminal(100, 100);
    const int32_t preis = d().produkte[5].rohstoff_preis;
    ASSERT_GT(preis, 0);
    // The balances are read before the take, so the checks compare differences and hold whatever
    // the statistics contained beforehand.
    const int64_t kasse = d().kasse[0];
    const int32_t rohstoffe = statistik_daten.rohstoff_kosten[0][1];
    const int32_t kosten = statistik_daten.gesamtkosten_monate[0][12];

    t.berechne_einzugsbereich();
    ASSERT_EQ(t.einzugsbereich.anzahl(), 1);
    EXPECT_EQ(t.entnimm_ware(5, 5, 1, 0), 5);
    EXPECT_EQ(m.lager.zaehler, 19);
    EXPECT_EQ(m.lager.nenner, 1);
    EXPECT_EQ(d().kasse[0], kasse - 5 * preis);
    EXPECT_EQ(statistik_daten.rohstoff_kosten[0][1], rohstoffe + 5 * preis);
    EXPECT_EQ(statistik_daten.gesamtkosten_monate[0][12], kosten + 5 * preis);
    // Another product, or more than the mine holds: what there is.
    EXPECT_EQ(t.entnimm_ware(6, 5, 1, 0), 0);
    // A mine asked directly for more than its stock sells nothing. Getting 19 here therefore
    // depends on the terminal cutting its request to what the mine holds.
    EXPECT_EQ(t.entnimm_ware(5, 30, 1, 0), 19);
    // The sold-out slot drops its product to -1, so the next request finds no gold and the cash
    // stays as it was.
    EXPECT_EQ(m.lager.produkt, -1);
    EXPECT_EQ(t.entnimm_ware(5, 1, 1, 0), 0);
    EXPECT_EQ(d().kasse[0], kasse - 24 * preis);
}

// Each row asks for whole units and expects the sources to share them equally. In the second row
// each gives 1/2: 2/3 - 1/2 leaves 1/6, and 3/2 - 1/2 leaves 1/1. In the last row the second
// factory takes product 15 in, so its 9 units stay and only 3 of the 5 asked for arrive.
TEST_F(Terminal, EntnahmeGleichmaessigInGenauenBruechen) {
    struct Fall {
        const char* was;
        LAGERPLATZ a, b;    // the two factories' stocks of product 15
        int32_t annahme_b;  // what the second one takes of it in (0: an output)
        int32_t menge, genommen;
        LAGERPLATZ a_nach, b_nach;
    };
    const Fall faelle[] = {
        {"two factories with one unit each", {15, 1, 1}, {15, 1, 1}, 0, 1, 1, {15, 1, 2}, {15, 1, 2}},
        {"thirds and halves", {15, 2, 3}, {15, 3, 2}, 0, 1, 1, {15, 1, 6}, {15, 1, 1}},
        {"more asked than held", {15, 1, 2}, {15, 1, 2}, 0, 5, 1, {15, 0, 1}, {15, 0, 1}},
        {"an input is never given up", {15, 3, 1}, {15, 9, 1}, 2, 5, 3, {15, 0, 1}, {15, 9, 1}},
    };
    for (const Fall& c : faelle) {
        // Each row needs an empty world, since the buildings of the row before would still stand
        // in the catchment.
        leere_welt();
        // The building table takes ownership of the double; the reference is good only until its
        // entry is cleared.
        LAGER_ATTRAPPE& a = fabrik(102, 96, new LAGER_ATTRAPPE(c.a.produkt, c.a.zaehler, c.a.nenner));
        LAGER_ATTRAPPE& b = fabrik(102, 101, new LAGER_ATTRAPPE(c.b.produkt, c.b.zaehler, c.b.nenner, c.annahme_b));
        LKW_TERMINAL& t = terminal(100, 100);
        t.berechne_einzugsbereich();
        EXPECT_EQ(t.entnimm_ware(15, c.menge, 1, 0), c.genommen) << c.was;
        EXPECT_EQ(a.lager.zaehler, c.a_nach.zaehler) << c.was;
        EXPECT_EQ(a.lager.nenner, c.a_nach.nenner) << c.was;
        EXPECT_EQ(b.lager.zaehler, c.b_nach.zaehler) << c.was;
        EXPECT_EQ(b.lager.nenner, c.b_nach.nenner) << c.was;
    }
}

TEST_F(Terminal, LagerhalleZuletztUndDrittelPreise) {
    // A factory with 1 unit and a warehouse with 5: three units come from
    // the factory first, then the warehouse.
    LAGER_ATTRAPPE& f1 = fabrik(102, 96, new LAGER_ATTRAPPE(15, 1, 1));
    // This double accepts product 15 too, yet it gives stock up: intake holds goods back in a
    // factory but not in a warehouse. The two doubles differ in the building type they are placed
    // with, not in their class. The factory gives its 1 unit and the warehouse the other 2,
    // leaving 3.
    LAGER_ATTRAPPE& h = lagerhalle(102, 101, new LAGER_ATTRAPPE(15, 5, 1, 1));
    LKW_TERMINAL& t = terminal(100, 100);
    t.berechne_einzugsbereich();
    EXPECT_EQ(t.entnimm_ware(15, 3, 1, 0), 3);
    EXPECT_EQ(f1.lager.zaehler, 0);
    EXPECT_EQ(h.lager.zaehler, 3);
    EXPECT_EQ(h.lager.nenner, 1);

    // A mine beside two sources of gold: one unit is three portions of 1/3,
    // and the mine's portion of a unit priced 820 costs 273.
    leere_welt();
    MINE& m = mine(104, 100);
    m.preis = 820;
    // The doubles book no money, so the change in cash below comes from the mine alone.
    fabrik(96, 96, new LAGER_ATTRAPPE(5, 1, 1));
    fabrik(96, 101, new LAGER_ATTRAPPE(5, 1, 1));
    LKW_TERMINAL& t2 = terminal(100, 100);
    t2.berechne_einzugsbereich();
    const int64_t kasse = d().kasse[0];
    EXPECT_EQ(t2.entnimm_ware(5, 1, 1, 0), 1);
    // 820 / 3 is 273.33, and the charge drops the fraction. The stock stays exact: 24 - 1/3 =
    // 71/3.
    EXPECT_EQ(d().kasse[0], kasse - 273);
    EXPECT_EQ(m.lager.zaehler, 71);
    EXPECT_EQ(m.lager.nenner, 3);
}

// Factories come before the warehouse, which receives goods only when no factory accepts them. The
// size of the intake answer does not weight the shares: with answers of 2 and 1, both factories
// get 3/2. The call returns the full 3 in every row, also when nobody takes the goods.
TEST_F(Terminal, WeitergabeZuGleichenTeilen) {
    struct Fall {
        const char* was;
        int32_t annahme_1, annahme_2, lager_annahme;
        LAGERPLATZ f1, f2, h;  // after a delivery of 3 units of product 15
    };
    const Fall faelle[] = {
        {"two factories take it", 2, 1, 1, {15, 3, 2}, {15, 3, 2}, {-1, 0, 1}},
        {"one factory takes it", 2, 0, 1, {15, 3, 1}, {-1, 0, 1}, {-1, 0, 1}},
        {"only the warehouse", 0, 0, 1, {-1, 0, 1}, {-1, 0, 1}, {15, 3, 1}},
        {"nobody", 0, 0, 0, {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        // This factory covers rows 92 to 95, so its nearest cell is 5 rows from the terminal, at
        // the edge of the catchment.
        LAGER_ATTRAPPE& f1 = fabrik(102, 92, new LAGER_ATTRAPPE(-1, 0, 1, c.annahme_1));
        LAGER_ATTRAPPE& f2 = fabrik(102, 97, new LAGER_ATTRAPPE(-1, 0, 1, c.annahme_2));
        LAGER_ATTRAPPE& h = lagerhalle(102, 101, new LAGER_ATTRAPPE(-1, 0, 1, c.lager_annahme));
        LKW_TERMINAL& t = terminal(100, 100);
        t.berechne_einzugsbereich();
        EXPECT_EQ(t.lagere_ware_ein(15, 3, 1), 3) << c.was;
        for (const auto& [ist, soll] : {std::pair{&f1, c.f1}, std::pair{&f2, c.f2}, std::pair{&h, c.h}}) {
            EXPECT_EQ(ist->lager.produkt, soll.produkt) << c.was;
            // Product -1 marks an empty slot, whose fraction is not compared.
            if (soll.produkt < 0) continue;
            EXPECT_EQ(ist->lager.zaehler, soll.zaehler) << c.was;
            EXPECT_EQ(ist->lager.nenner, soll.nenner) << c.was;
        }
        // After the delivery the factories of the catchment produce.
        t.aktualisiere();
        // The factory runs once in every row, also where it received nothing; the warehouse is not
        // run.
        EXPECT_EQ(f1.laeufe, 1) << c.was;
        EXPECT_EQ(h.laeufe, 0) << c.was;
    }
}

// Distance is counted per axis from the terminal to any cell of the building, not to its anchor.
// The mine at (94, 94) has its anchor 6 away, but its cell (95, 95) is 5 away on both axes, so it
// is listed. At (106, 100) the nearest cell is 6 away and the mine is left out.
TEST_F(Terminal, EinzugsbereichNachBesitzerUndAbstand) {
    struct Fall {
        const char* was;
        int32_t x, y;
        uint8_t firma;
        bool mine;
        bool gelistet;
    };
    const Fall faelle[] = {
        {"own factory 3 cells away", 103, 100, 0, false, true},
        {"another company's factory 3 cells away", 103, 100, 1, false, false},
        {"mine with a cell 5 cells away", 104, 104, 255, true, true},
        {"mine whose nearest cell is 6 away", 106, 100, 255, true, false},
        {"mine reaching in from the north-west", 94, 94, 255, true, true},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        // The helper gives a mine the neutral owner itself, so the row's company matters only for
        // factories. A neutral mine is listed for company 0's terminal.
        if (c.mine) mine(c.x, c.y);
        else fabrik(c.x, c.y, new LAGER_ATTRAPPE(15, 1, 1), c.firma);
        terminal(99, 98);  // a second terminal is never listed
        LKW_TERMINAL& t = terminal(100, 100);
        t.berechne_einzugsbereich();
        // A factory covers 16 cells and a mine 4, yet a building found through several cells
        // counts once.
        EXPECT_EQ(t.einzugsbereich.anzahl(), c.gelistet ? 1 : 0) << c.was;
        // The scan marks are cleared again.
        for (const std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege) {
            if (g != nullptr) {
                EXPECT_EQ(g->markiert, 0) << c.was;
            }
        }
    }
}

// The double reports 4 units but hands over 0. Its stock would not shrink however often it was
// asked, so the take must stop after the first refusal; exactly one call shows that it does.
TEST_F(Terminal, VerweigerndeQuelleBeendetDieRunde) {
    LAGER_ATTRAPPE& a = fabrik(102, 96, new LAGER_ATTRAPPE(15, 4, 1));
    a.verweigert = true;
    LKW_TERMINAL& t = terminal(100, 100);
    t.berechne_einzugsbereich();
    EXPECT_EQ(t.entnimm_ware(15, 3, 1, 0), 0);
    EXPECT_EQ(a.entnahmen, 1);
}

// The terminal type decides which value marks the bay as taken: 2 for types 0 and 3, 1 for types 1
// and 2. The occupancy query still answers 1 for all four, so its result is a flag and not the raw
// map field.
TEST_F(Terminal, BuchtenUndNamen) {
    struct Fall {
        int32_t typ;
        uint32_t belegt;
    };
    const Fall faelle[] = {{0, 2}, {1, 1}, {2, 1}, {3, 2}};
    for (const Fall& c : faelle) {
        leere_welt();
        LKW_TERMINAL& t = terminal(100, 100, c.typ);
        EXPECT_EQ(t.hole_belegung(100, 100), 0);
        t.belege(100, 100);
        EXPECT_EQ(f(100, 100).lies(feld_bits::belegt), c.belegt) << c.typ;
        EXPECT_EQ(t.hole_belegung(100, 100), 1);
        t.gib_frei(100, 100);
        EXPECT_EQ(t.hole_belegung(100, 100), 0);
    }
    // Named after the nearest town; a long name is cut to 34 characters.
    STADT& s = gruende(1, 90, 90);
    // The town needs its name before the terminal is made, because the terminal's default name is
    // built from it.
    std::strcpy(s.name, "Wieselbach");
    // This terminal is not put into the building table, so the test owns it and must delete it.
    LKW_TERMINAL* neu = new LKW_TERMINAL(105, 105);
    EXPECT_STREQ(neu->hole_name(), "Wieselbach Nord");
    // The text has 46 characters; the first 34 end just after "lang".
    neu->setze_name("Ein Terminalname, der viel zu lang geraten ist");
    EXPECT_EQ(std::strlen(neu->hole_name()), 34u);
    delete neu;
}

}  // namespace
