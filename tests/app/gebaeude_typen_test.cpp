// The building-type and vehicle-model tables: footprints, prices, years,
// picture suffixes, names in the font's code, the empty slots, the refill,
// and the speeds the purchase screens print.
#include "spiel_fixture.h"

#include <cstring>
#include <set>
#include <string>

namespace {

// Holds the building and vehicle tables, reached through d(), against expected rows and against
// rules that bind a whole table. The two fixtures add nothing of their own and only split the
// tests into buildings and vehicles. Lists of sample rows pin single values, while loops up to the
// number of types catch a row that breaks a rule. The refill test overwrites the building table
// and relies on fuelle_gebaeudetypen to restore it.
class GebaeudeTypen : public SpielFixture {};
class FahrzeugTypen : public SpielFixture {};

// Looks at each byte of the object, gaps between fields included, so a stray value anywhere in a
// slot fails the check.
bool ist_null(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

}  // namespace

TEST_F(GebaeudeTypen, Grundflaechen) {
    struct Fall {
        int typ;
        int32_t breite, tiefe;
    };
    // Long pieces come in turned pairs: type 4 is 4 by 1 and type 5 is 1 by 4. Swapped width and
    // depth would show there but not in a square type.
    const Fall faelle[] = {
        {0, 1, 1},  {3, 1, 1},  {4, 4, 1},  {5, 1, 4},  // platform pieces
        {6, 4, 2},  {7, 2, 4},  {8, 4, 2},  {9, 2, 4},  // rail terminals
        {10, 2, 2}, {11, 3, 3}, {14, 5, 5}, {19, 3, 3}, {20, 4, 4},
        {21, 2, 2}, {26, 2, 2}, {27, 1, 1}, {30, 2, 3}, {31, 3, 3},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(d().gebaeude_typen[f.typ].breite, f.breite) << f.typ;
        EXPECT_EQ(d().gebaeude_typen[f.typ].tiefe, f.tiefe) << f.typ;
    }
}

TEST_F(GebaeudeTypen, PreiseJahreUndFarben) {
    struct Fall {
        int typ;
        int32_t preis;
    };
    const Fall preise[] = {
        {0, 4000},    {4, 8000},     {6, 4000},    {10, 0},      {11, 0},      {12, 0},
        {13, 0},      {14, 1130000}, {15, 136000}, {16, 642000}, {18, 142000}, {19, 275000},
        {20, 112000}, {21, 98000},   {26, 98000},  {27, 25000},  {31, 148000},
    };
    for (const Fall& f : preise) EXPECT_EQ(d().gebaeude_typen[f.typ].preis, f.preis) << f.typ;

    // Both sets must be complete. The loop below requires 1959 of each type outside spaeter and a
    // flag of 0 of each type outside farbig, so a new type with a later year or a company colour
    // has to be entered here.
    const std::set<int> spaeter = {14, 16, 25, 26};
    const std::set<int> farbig = {0, 1, 2, 3, 6, 7, 8, 9, 21, 22, 23, 24, 25, 26};
    for (int t = 0; t < ANZAHL_GEBAEUDE_TYPEN; ++t) {
        const GEBAEUDE_TYP& g = d().gebaeude_typen[t];
        EXPECT_EQ(g.einfuehrung == 1959, spaeter.count(t) == 0) << t;
        EXPECT_EQ(g.hat_firmenfarbe, farbig.count(t) ? 1 : 0) << t;
        // Compares two conditions and so works both ways: types 10 to 13 must have price 0, and no
        // other type may.
        EXPECT_EQ(g.preis == 0, t >= 10 && t <= 13) << t;
    }
    // The loop only rules out 1959 for these types, so the exact years are pinned here.
    EXPECT_EQ(d().gebaeude_typen[14].einfuehrung, 1979);
    EXPECT_EQ(d().gebaeude_typen[16].einfuehrung, 1970);
    EXPECT_EQ(d().gebaeude_typen[11].einzugsbereich, 4);
    EXPECT_EQ(d().gebaeude_typen[24].einzugsbereich, 3);
    EXPECT_EQ(d().gebaeude_typen[9].einzugsbereich, 5);
    EXPECT_EQ(d().gebaeude_typen[20].einzugsbereich, 0);
}

TEST_F(GebaeudeTypen, BildSuffixe) {
    // The shops repeat suffixes of other types; their pictures carry a
    // prefix of their own, so every other type's suffix is unique.
    for (int t = 21; t <= 26; ++t)
        EXPECT_EQ(std::string(d().gebaeude_typen[t].bild_suffix), std::string(1, '_') += std::to_string(t - 21));
    EXPECT_STREQ(d().gebaeude_typen[10].bild_suffix, "_5");
    std::set<std::string> andere;
    // Types 21 to 26 would collide with others: type 26 has suffix _5, from 26 - 21, and so has
    // type 10. For a suffix already in the set, insert returns false in second, and the message
    // names the later type.
    for (int t = 0; t < ANZAHL_GEBAEUDE_TYPEN; ++t)
        if (t < 21 || t > 26) {
            EXPECT_TRUE(andere.insert(d().gebaeude_typen[t].bild_suffix).second) << t;
        }
    EXPECT_STREQ(d().gebaeude_typen[6].bild_suffix, "_18");
    EXPECT_STREQ(d().gebaeude_typen[31].bild_suffix, "_33");
}

TEST_F(GebaeudeTypen, NamenImSchriftcode) {
    EXPECT_STREQ(d().gebaeude_typen[11].name,
                 "S\x1d"
                 "gewerk");
    // The literal is split because a hex escape takes in every hex digit that follows it. Unsplit,
    // the f of "ft" would become part of the escape.
    EXPECT_STREQ(d().gebaeude_typen[22].name,
                 "Sportgesch\x1d"
                 "ft");
    EXPECT_STREQ(d().gebaeude_typen[23].name,
                 "M\x1e"
                 "belhaus");
    EXPECT_STREQ(d().gebaeude_typen[16].name, "Elektronikindustrie");
    EXPECT_STREQ(d().gebaeude_typen[31].name, "Kart-Anlage");
}

TEST_F(GebaeudeTypen, LeererPlatzUndNeuFuellen) {
    EXPECT_TRUE(ist_null(&d().gebaeude_typen[32], sizeof(GEBAEUDE_TYP)));
    GEBAEUDE_TYP vorher[GEBAEUDE_TYP_PLAETZE];
    std::memcpy(vorher, d().gebaeude_typen, sizeof vorher);
    // The pattern makes leftovers visible: a byte that the refill does not write, even in an empty
    // slot, stays 0xAB and differs from the copy taken before.
    std::memset(d().gebaeude_typen, 0xAB, sizeof d().gebaeude_typen);
    stamm_daten->fuelle_gebaeudetypen();
    EXPECT_EQ(std::memcmp(vorher, d().gebaeude_typen, sizeof vorher), 0);
}

// ---------------------------------------------------------------------------

namespace {

// The numbers the truck screen prints: 40 km/h per step, 50 for step 1.
int kmh(uint8_t stufe) { return stufe == 1 ? 50 : 40 * stufe; }

}  // namespace

TEST_F(FahrzeugTypen, Modelle) {
    struct Fall {
        int modell;
        const char* name;
        int32_t preis, fahrtkosten, einfuehrung;
    };
    const Fall faelle[] = {
        {0, "UAF D200 Ranger", 2400, 6, 1959},           {3, "UAF D320 Worldtec", 3100, 4, 1965},
        {6, "UAF D360 TurboCooler", 4400, 3, 1974},      {9, "UAF H100 Streamline", 12200, 2, 1998},
        {10, "SGB \"Fox\" V24", 12500, 42, 1959},        {12, "Napa TRO-1609", 26800, 32, 1972},
        {14, "Kanlo Baureihe 12", 41000, 28, 1984},      {17, "SteelCo \"Cheetah\" MT84", 105500, 35, 2000},
        {18, "SGB \"Supradupa\" V69", 157700, 39, 2010},
    };
    for (const Fall& f : faelle) {
        const FAHRZEUG_TYP& m = d().fahrzeug_typen[f.modell];
        EXPECT_STREQ(m.name, f.name) << f.modell;
        EXPECT_EQ(m.preis, f.preis) << f.modell;
        EXPECT_EQ(m.fahrtkosten, f.fahrtkosten) << f.modell;
        EXPECT_EQ(m.einfuehrung, f.einfuehrung) << f.modell;
    }
    EXPECT_STREQ(d().fahrzeug_typen[18].art, "Supraleiter (Langstrecke)");
    EXPECT_STREQ(d().fahrzeug_typen[9].art, "2-Achs-LKW (Hybrid)");
    // Each of the first three truck lines is one model three times over.
    for (int linie = 0; linie < 3; ++linie)
        for (int v = 1; v < 3; ++v)
            EXPECT_EQ(
                std::memcmp(&d().fahrzeug_typen[3 * linie], &d().fahrzeug_typen[3 * linie + v], sizeof(FAHRZEUG_TYP)),
                0)
                << linie << " " << v;
    // The table has more slots than models, and those behind the last model must be zero
    // throughout.
    for (int m = ANZAHL_FAHRZEUG_TYPEN; m < FAHRZEUG_TYP_PLAETZE; ++m)
        EXPECT_TRUE(ist_null(&d().fahrzeug_typen[m], sizeof(FAHRZEUG_TYP))) << m;
}

TEST_F(FahrzeugTypen, Geschwindigkeiten) {
    // Trucks show tempo[1] / tempo[3], locomotives tempo[0] / tempo[1].
    const FAHRZEUG_TYP* m = d().fahrzeug_typen;
    // The stored steps follow from kmh: 80 is step 2, 120 is step 3 and 320 is step 8. A result of
    // 50 can only be step 1, as 50 is no multiple of 40.
    EXPECT_EQ(kmh(m[0].tempo[1]), 80);
    EXPECT_EQ(kmh(m[0].tempo[3]), 50);
    EXPECT_EQ(kmh(m[9].tempo[1]), 120);
    EXPECT_EQ(kmh(m[9].tempo[3]), 80);
    EXPECT_EQ(kmh(m[12].tempo[0]), 120);
    EXPECT_EQ(kmh(m[12].tempo[1]), 80);
    EXPECT_EQ(kmh(m[18].tempo[0]), 320);
    EXPECT_EQ(kmh(m[18].tempo[1]), 320);
    EXPECT_EQ(m[10].tempo[1], 1);  // the "Fox" prints its second speed as 50
}
