// The product table: availability at the start, the cost chain from the
// raw materials up, shops and categories, names in the font's code, the
// refill, and the ageing of the reference price.
#include "app/produkt.h"
#include "app/produkt_preis.h"

#include "spiel_fixture.h"

#include <cstring>
#include <set>

namespace {

class Produkte : public SpielFixture {};

}  // namespace

TEST_F(Produkte, VerfuegbarAbSpielbeginn) {
    const std::set<int> verfuegbar = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 26, 27, 29, 30, 31};
    for (int p = 0; p < ANZAHL_PRODUKTE; ++p) {
        const PRODUKT& pr = d().produkte[p];
        EXPECT_EQ(pr.verfuegbar, verfuegbar.count(p) ? 1 : 0) << p;
        EXPECT_EQ(pr.verfuegbar, pr.einfuehrung == 1959 ? 1 : 0) << p;
    }
}

TEST_F(Produkte, SelbstkostenAusDenZutaten) {
    // The cost of a good is its own step plus its inputs at their cost; the
    // diamond rings alone carry 270 more.
    for (int p = 8; p < ANZAHL_PRODUKTE; ++p) {
        const PRODUKT& pr = d().produkte[p];
        int32_t summe = pr.rohstoff_preis;
        for (int i = 0; i < 3; ++i) {
            if (pr.zutat[i] < 0) {
                EXPECT_EQ(pr.menge[i], 0) << p;
                continue;
            }
            ASSERT_LT(pr.zutat[i], ANZAHL_PRODUKTE) << p;
            const PRODUKT& z = d().produkte[pr.zutat[i]];
            const int32_t kosten = pr.zutat[i] < 8 ? z.rohstoff_preis : z.selbstkosten;
            EXPECT_GT(pr.menge[i], 0) << p;
            summe += pr.menge[i] * kosten;
        }
        EXPECT_EQ(pr.selbstkosten, summe + (p == 31 ? 270 : 0)) << p;
    }
}

TEST_F(Produkte, RohstoffeUndBauteile) {
    for (int p = 0; p < 8; ++p) {
        const PRODUKT& pr = d().produkte[p];
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pr.zutat[i], -1) << p;
            EXPECT_EQ(pr.menge[i], 0) << p;
        }
        EXPECT_EQ(pr.selbstkosten, 0) << p;
        EXPECT_EQ(pr.ereignis_wert, 0) << p;
        EXPECT_EQ(pr.kunden_je_einheit, 0) << p;
        EXPECT_EQ(pr.laden_typ, 0) << p;
    }
    const PRODUKT& bauteile = d().produkte[38];
    EXPECT_EQ(bauteile.laden_typ, 0);
    EXPECT_EQ(bauteile.selbstkosten, 4520);
    EXPECT_EQ(bauteile.ereignis_wert, 4520);
    EXPECT_EQ(bauteile.kunden_je_einheit, 500000);
}

TEST_F(Produkte, LadenUndKategorie) {
    struct Gruppe {
        int erstes, letztes;
        uint8_t laden;
        uint8_t kategorie;
    };
    const Gruppe gruppen[] = {
        {8, 16, 21, 13}, {17, 25, 22, 12}, {26, 28, 23, 10}, {29, 31, 24, 14}, {32, 34, 26, 9}, {35, 43, 25, 11},
    };
    for (const Gruppe& g : gruppen)
        for (int p = g.erstes; p <= g.letztes; ++p) {
            const PRODUKT& pr = d().produkte[p];
            if (p != 38) {
                EXPECT_EQ(pr.laden_typ, g.laden) << p;
            }
            EXPECT_EQ(pr.kategorie, g.kategorie) << p;
            if (p != 38) {
                EXPECT_EQ(stamm_daten->hole_gebaeude_kategorie(pr.laden_typ), 16) << p;
            }
        }
    // Every product's category is the category of some building type, so a
    // building finds its products by comparing the two.
    for (int p = 0; p < ANZAHL_PRODUKTE; ++p) {
        bool gefunden = false;
        for (int t = 0; t < ANZAHL_GEBAEUDE_TYPEN; ++t)
            gefunden = gefunden || stamm_daten->hole_gebaeude_kategorie(t) == d().produkte[p].kategorie;
        EXPECT_TRUE(gefunden) << p;
    }
}

// The one group table that the sales screen, its statistics, the timetable's
// cargo picker, the production screen, the shops and the level reset read:
// its ranges are the product table's, each group's shop sells it and its
// factory makes it, and the groups cover every product but the raw materials.
TEST_F(Produkte, GruppentabelleStimmtMitProdukten) {
    struct Erwartet {
        const char* name;
        int32_t laden;
    };
    // The names the product pickers show, by shop type.
    const Erwartet erwartet[] = {{"Spielwaren", 21}, {"Sportartikel", 22}, {"Holzindustrie", 23},
                                 {"Schmuck", 24},    {"Elektronik", 25},   {"Autos", 26}};
    std::set<int32_t> abgedeckt;
    for (const Erwartet& e : erwartet) {
        const PRODUKT_GRUPPE* g = gruppe_des_ladens(e.laden);
        ASSERT_NE(g, nullptr) << e.laden;
        EXPECT_STREQ(g->name, e.name);
        EXPECT_EQ(&sortiment(e.laden), g);
        EXPECT_EQ(gruppe_der_fabrik(g->fabrik_typ), g) << e.name;
        EXPECT_TRUE(ist_laden(g->laden_typ)) << e.name;
        EXPECT_TRUE(ist_fabrik(g->fabrik_typ)) << e.name;
        const int32_t kategorie = stamm_daten->hole_gebaeude_kategorie(g->fabrik_typ);
        for (int32_t p = g->erstes; p < g->erstes + g->anzahl; ++p) {
            EXPECT_TRUE(abgedeckt.insert(p).second) << p << " in two groups";
            const PRODUKT& pr = d().produkte[p];
            EXPECT_EQ(pr.kategorie, kategorie) << p;
            EXPECT_EQ(pr.laden_typ, p == ELEKTRONIKTEILE ? 0 : g->laden_typ) << p;
        }
    }
    EXPECT_EQ(abgedeckt.size(), static_cast<size_t>(ANZAHL_PRODUKTE - ANZAHL_ROHSTOFFE));
    EXPECT_EQ(*abgedeckt.begin(), ANZAHL_ROHSTOFFE);
    for (int32_t t = 0; t < ANZAHL_GEBAEUDE_TYPEN; ++t) {
        EXPECT_EQ(gruppe_des_ladens(t) != nullptr, ist_laden(t)) << t;
        EXPECT_EQ(gruppe_der_fabrik(t) != nullptr, ist_fabrik(t)) << t;
    }
    // A type that is no shop gets the first range rather than none.
    EXPECT_EQ(&sortiment(GEBAEUDETYP_LAGERHALLE), &PRODUKT_GRUPPEN[0]);
}

// The building kinds by type code: each code falls into exactly the kinds
// its table row says.
TEST(GebaeudeArten, JedeTypnummerInIhrerArt) {
    struct Fall {
        int32_t von, bis;
        bool lkw, bahnsteig, bahn, rohstoff, fabrik, laden, freizeit;
    };
    const Fall faelle[] = {
        {0, 3, true, false, false, false, false, false, false},     // truck terminals
        {4, 5, false, true, false, false, false, false, false},     // platform cells
        {6, 9, false, false, true, false, false, false, false},     // rail terminals
        {10, 13, false, false, false, true, false, false, false},   // mine, saw mill, chemical and steel works
        {14, 19, false, false, false, false, true, false, false},   // factories
        {20, 20, false, false, false, false, false, false, false},  // the warehouse
        {21, 26, false, false, false, false, false, true, false},   // shops
        {27, 31, false, false, false, false, false, false, true},   // leisure buildings
        {-1, -1, false, false, false, false, false, false, false},  // none
        {32, 32, false, false, false, false, false, false, false},  // past the table
    };
    for (const Fall& f : faelle)
        for (int32_t t = f.von; t <= f.bis; ++t) {
            EXPECT_EQ(ist_lkw_terminal(t), f.lkw) << t;
            EXPECT_EQ(ist_bahnsteig(t), f.bahnsteig) << t;
            EXPECT_EQ(ist_bahnterminal(t), f.bahn) << t;
            EXPECT_EQ(ist_terminal(t), f.lkw || f.bahnsteig || f.bahn) << t;
            EXPECT_EQ(ist_rohstoffstelle(t), f.rohstoff) << t;
            EXPECT_EQ(ist_fabrik(t), f.fabrik) << t;
            EXPECT_EQ(ist_laden(t), f.laden) << t;
            EXPECT_EQ(ist_freizeitbau(t), f.freizeit) << t;
        }
}

TEST_F(Produkte, NamenImSchriftcode) {
    EXPECT_STREQ(d().produkte[8].name,
                 "Holzz\x1f"
                 "ge");
    EXPECT_STREQ(d().produkte[8].kurzname,
                 "HOLZZ\x1c"
                 "GE");
    EXPECT_STREQ(d().produkte[26].name,
                 "M\x1e"
                 "bel");
    EXPECT_STREQ(d().produkte[26].kurzname,
                 "M\x1b"
                 "BEL");
    EXPECT_STREQ(d().produkte[20].kurzname,
                 "TENNISSCHL\x1a"
                 "GER");
    EXPECT_STREQ(d().produkte[37].name,
                 "Sat-Empf\x1d"
                 "nger");
    EXPECT_STREQ(d().produkte[37].kurzname, "SAT-EMPFAENGER");
    EXPECT_STREQ(d().produkte[32].kurzname, "PKW (MOD.80)");
    EXPECT_STREQ(d().produkte[38].name, "Elektron.Bauteile");
}

TEST_F(Produkte, NeuFuellenSetztStartwerte) {
    PRODUKT vorher[ANZAHL_PRODUKTE];
    std::memcpy(vorher, d().produkte, sizeof vorher);
    d().produkte[10].ereignis_wert = 9999;
    d().produkte[43].verfuegbar = 1;
    std::strcpy(d().produkte[0].name, "Ein viel zu langer Name");
    stamm_daten->fuelle_produkte();
    EXPECT_EQ(std::memcmp(vorher, d().produkte, sizeof vorher), 0);
}

TEST_F(Produkte, GealterterPreis) {
    struct Fall {
        int produkt;
        int32_t jahr;
        int32_t preis;
    };
    const Fall faelle[] = {
        {10, 1960, 3173},  {10, 1979, 3173}, {10, 1980, 2538},  {10, 1984, 2538},
        {10, 1985, 1903},  {10, 2040, 1903}, {32, 1990, 42617}, {32, 1991, 29831},
        {32, 1996, 12785}, {36, 2016, 7029}, {36, 2020, 3514},  {29, 2040, 18060},  // no ageing
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(gealterter_preis(d().produkte[f.produkt], f.jahr), f.preis) << f.produkt << " " << f.jahr;
}

TEST(GealterterPreis, EinzelneStufenUndGrosseWerte) {
    PRODUKT p{};
    p.ereignis_wert = 1000;
    p.verfall_jahr_2 = 2000;
    p.verfall_prozent_2 = 50;
    EXPECT_EQ(gealterter_preis(p, 1999), 1000);
    EXPECT_EQ(gealterter_preis(p, 2000), 500);
    p.verfall_jahr_2 = 0;
    p.verfall_jahr_1 = 1990;
    p.verfall_prozent_1 = 99;
    EXPECT_EQ(gealterter_preis(p, 1990), 990);
    // A price an event has driven high must not wrap round.
    p.ereignis_wert = 100000000;
    EXPECT_EQ(gealterter_preis(p, 1995), 99000000);
}
