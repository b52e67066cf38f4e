// The product table as the game starts with it (names in UTF-8): the static
// tables fill the game state from it, the data builder names the products
// on its pictures from it.
#pragma once
#include "app/produkt.h"

#include <cstdint>

// Holds the starting values of the product table as constant rows, one per product, which a
// consumer reads to fill its own records. A row's position is its product number, and the inputs
// of other rows and the ranges in PRODUKT_GRUPPEN refer to it, so inserting or moving a row
// renumbers everything behind it. The rows are filled by position, so the member order here must
// match the column order below. Leaving out a row at the end still compiles and yields null names
// and zeros. PRODUKT orders its members differently and also has `verfuegbar`, so values carry
// over member by member, not as a block.
struct PRODUKT_ZEILE {
    // UTF-8, whereas PRODUKT keeps its name in the bitmap font's code in 50 bytes: umlauts take
    // two bytes here and need recoding, not a plain byte copy.
    const char* name;
    const char* kurzname;
    // Row numbers of this same table. The empty mark is -1 because 0 is a real input, wood; a test
    // for nonzero would lose it. Used places come first, in no numeric order: row 33 has 4, 1, 38.
    int8_t zutat[3];
    // Runs parallel to `zutat`: place i is the amount of input i, and 0 where that input is -1.
    uint8_t menge[3];
    // For a raw material this is its price, for a manufactured product its own cost before inputs.
    // The type ends at 65535; a larger constant in a row does not compile.
    uint16_t rohstoff_preis;
    // Total cost with the inputs included, stored and not computed, so a changed input price has
    // to be carried into the rows that use it. Furniture, row 26: 4900 + 2 * 820 + 1 * 540 = 7080.
    // Raw materials have 0 here.
    int32_t selbstkosten;
    // Base of `gealterter_preis()`. It is 0 for the raw materials, so their aged price is 0 as
    // well; their price stands in `rohstoff_preis`.
    int32_t ereignis_wert;
    // 0 for the raw materials, so it cannot serve as a divisor unchecked. The electronic parts
    // carry 500000, which needs the 32 bits.
    int32_t kunden_je_einheit;
    uint8_t kategorie;
    // Has to agree with the ranges in PRODUKT_GRUPPEN. Row 38 lies inside the electronics range
    // 35..43 yet has 0, so the range alone does not tell whether a shop sells a product.
    uint8_t laden_typ;
    // The wagon load picture, not an index into PRODUKT_GRUPPEN.
    uint8_t gruppe;
    int32_t einfuehrung;
    // 0 means that this step never comes. Each year is followed by its percent here, while PRODUKT
    // has both years first and then both percents.
    int32_t verfall_jahr_1;
    // Percent of the unaged reference price. Dolls, row 10, at 3173: from 1980 on 3173 * 80 / 100
    // = 2538, the fraction dropped.
    uint8_t verfall_prozent_1;
    // Must lie after `verfall_jahr_1`: this step is tested first, so an earlier year would keep
    // the first one from ever applying.
    int32_t verfall_jahr_2;
    // Replaces the first percent and does not multiply with it: dolls from 1985 on count 3173 * 60
    // / 100 = 1903.
    uint8_t verfall_prozent_2;
};

// Columns: name, short name, inputs, amounts, own cost, total cost, reference
// price, customers per unit, category, shop, wagon load, year, ageing.
inline constexpr PRODUKT_ZEILE PRODUKTE[ANZAHL_PRODUKTE] = {
    {"Holz", "HOLZ", {-1, -1, -1}, {0, 0, 0}, 820, 0, 0, 0, 6, 0, 1, 1959, 0, 0, 0, 0},                           // 0
    {"Plastik", "PLASTIK", {-1, -1, -1}, {0, 0, 0}, 450, 0, 0, 0, 8, 0, 0, 1959, 0, 0, 0, 0},                     // 1
    {"Aluminium", "ALUMINIUM", {-1, -1, -1}, {0, 0, 0}, 760, 0, 0, 0, 7, 0, 2, 1959, 0, 0, 0, 0},                 // 2
    {"Kupferblech", "KUPFERBLECH", {-1, -1, -1}, {0, 0, 0}, 870, 0, 0, 0, 7, 0, 2, 1959, 0, 0, 0, 0},             // 3
    {"Stahlblech", "STAHLBLECH", {-1, -1, -1}, {0, 0, 0}, 540, 0, 0, 0, 7, 0, 2, 1959, 0, 0, 0, 0},               // 4
    {"Gold", "GOLD", {-1, -1, -1}, {0, 0, 0}, 3200, 0, 0, 0, 5, 0, 0, 1959, 0, 0, 0, 0},                          // 5
    {"Silber", "SILBER", {-1, -1, -1}, {0, 0, 0}, 2700, 0, 0, 0, 5, 0, 0, 1959, 0, 0, 0, 0},                      // 6
    {"Brillianten", "BRILLIANTEN", {-1, -1, -1}, {0, 0, 0}, 5780, 0, 0, 0, 5, 0, 0, 1959, 0, 0, 0, 0},            // 7
    {"Holzzüge", "HOLZZÜGE", {0, -1, -1}, {1, 0, 0}, 640, 1460, 3032, 50, 13, 21, 0, 1959, 0, 0, 0, 0},           // 8
    {"Dreiräder", "DREIRÄDER", {4, -1, -1}, {1, 0, 0}, 950, 1490, 3190, 55, 13, 21, 0, 1959, 0, 0, 0, 0},         // 9
    {"Puppen", "PUPPEN", {1, -1, -1}, {1, 0, 0}, 1075, 1525, 3173, 60, 13, 21, 0, 1959, 1980, 80, 1985, 60},      // 10
    {"Plastikautos", "PLASTIKAUTOS", {1, -1, -1}, {1, 0, 0}, 1200, 1650, 3780, 60, 13, 21, 0, 1962, 0, 0, 0, 0},  // 11
    {"Metallautos", "METALLAUTOS", {4, -1, -1}, {1, 0, 0}, 1675, 2215, 4197, 65, 13, 21, 0, 1967, 0, 0, 0, 0},    // 12
    {"Autorennbahnen",
     "AUTORENNBAHNEN",
     {1, 3, -1},
     {1, 1, 0},
     2513,
     3833,
     5983,
     70,
     13,
     21,
     0,
     1972,
     1984,
     90,
     1990,
     70},                                                                                                          // 13
    {"Roboter", "ROBOTER", {1, -1, -1}, {1, 0, 0}, 1612, 2062, 4340, 70, 13, 21, 0, 1978, 0, 0, 0, 0},             // 14
    {"Modellflieger", "MODELLFLIEGER", {1, 2, 3}, {1, 1, 1}, 5182, 7262, 11228, 80, 13, 21, 0, 1983, 0, 0, 0, 0},  // 15
    {"Videospiele", "VIDEOSPIELE", {1, 38, -1}, {1, 1, 0}, 7080, 12050, 16504, 90, 13, 21, 0, 1993, 0, 0, 0, 0},   // 16
    {"Skier", "SKIER", {0, -1, -1}, {1, 0, 0}, 1145, 1965, 3590, 50, 12, 22, 0, 1959, 0, 0, 0, 0},                 // 17
    {"Fahrräder",
     "FAHRRÄDER",
     {4, -1, -1},
     {1, 0, 0},
     2933,
     3473,
     5273,
     58,
     12,
     22,
     0,
     1959,
     1983,
     90,
     1990,
     70},                                                                                                       // 18
    {"Fitnessgeräte", "FITNESSG.", {4, -1, -1}, {1, 0, 0}, 2280, 2820, 5063, 60, 12, 22, 0, 1965, 0, 0, 0, 0},  // 19
    {"Tennisschläger",
     "TENNISSCHLÄGER",
     {2, -1, -1},
     {1, 0, 0},
     1465,
     2225,
     4107,
     60,
     12,
     22,
     0,
     1968,
     0,
     0,
     0,
     0},  // 20
    {"Schlauchboote",
     "SCHLAUCHBOOTE",
     {1, -1, -1},
     {1, 0, 0},
     1650,
     2100,
     4567,
     70,
     12,
     22,
     0,
     1974,
     0,
     0,
     0,
     0},                                                                                                           // 21
    {"Mountainbikes", "MOUNTAINBIKES", {4, 1, -1}, {1, 1, 0}, 4817, 5807, 9107, 75, 12, 22, 0, 1982, 0, 0, 0, 0},  // 22
    {"Snowboards", "SNOWBOARDS", {0, -1, -1}, {1, 0, 0}, 2348, 3168, 7665, 85, 12, 22, 0, 1992, 0, 0, 0, 0},       // 23
    {"Inlineskater", "INLINESKATER", {1, 4, -1}, {1, 1, 0}, 3040, 4030, 7532, 95, 12, 22, 0, 1994, 0, 0, 0, 0},    // 24
    {"Rodeln", "RODELN", {4, 0, -1}, {1, 1, 0}, 6133, 7493, 12093, 110, 12, 22, 0, 2005, 0, 0, 0, 0},              // 25
    {"Möbel", "MÖBEL", {0, 4, -1}, {2, 1, 0}, 4900, 7080, 10077, 70, 10, 23, 0, 1959, 0, 0, 0, 0},                 // 26
    {"Bilderrahmen", "BILDERRAHMEN", {0, -1, -1}, {1, 0, 0}, 400, 1220, 2427, 50, 10, 23, 0, 1959, 0, 0, 0, 0},    // 27
    {"Gartenhäuser", "GARTENHÄUSER", {0, -1, -1}, {2, 0, 0}, 747, 2387, 4962, 80, 10, 23, 0, 1970, 0, 0, 0, 0},    // 28
    {"Goldschmuck",
     "GOLDSCHMUCK",
     {5, -1, -1},
     {1, 0, 0},
     10267,
     13467,
     18060,
     160,
     14,
     24,
     0,
     1959,
     0,
     0,
     0,
     0},  // 29
    {"Silberschmuck",
     "SILBERSCHMUCK",
     {6, -1, -1},
     {1, 0, 0},
     9238,
     11938,
     15453,
     150,
     14,
     24,
     0,
     1959,
     0,
     0,
     0,
     0},  // 30
    {"Brilliantringe",
     "BRILLIANTRINGE",
     {5, 7, -1},
     {1, 1, 0},
     12717,
     21967,
     27977,
     170,
     14,
     24,
     0,
     1959,
     0,
     0,
     0,
     0},  // 31
    {"PKW Modell 80",
     "PKW (MOD.80)",
     {4, 1, 3},
     {2, 2, 1},
     26700,
     29550,
     42617,
     200,
     9,
     26,
     0,
     1980,
     1991,
     70,
     1996,
     30},  // 32
    {"PKW Modell 90",
     "PKW (MOD.90)",
     {4, 1, 38},
     {2, 2, 1},
     32400,
     38900,
     54617,
     200,
     9,
     26,
     0,
     1990,
     2011,
     70,
     2016,
     40},  // 33
    {"PKW Modell 2010",
     "PKW (MOD.2010)",
     {2, 1, 38},
     {2, 2, 2},
     29600,
     41060,
     59810,
     200,
     9,
     26,
     0,
     2010,
     0,
     0,
     0,
     0},  // 34
    {"Fernseher",
     "FERNSEHER",
     {4, 1, 3},
     {1, 1, 1},
     6400,
     8260,
     12368,
     120,
     11,
     25,
     0,
     1971,
     2016,
     80,
     2020,
     50},  // 35
    {"Hifi-Anlagen",
     "HIFI-ANLAGEN",
     {1, 3, -1},
     {1, 1, 0},
     3797,
     5117,
     8787,
     120,
     11,
     25,
     0,
     1977,
     2016,
     80,
     2020,
     40},  // 36
    {"Sat-Empfänger",
     "SAT-EMPFAENGER",
     {4, 1, 3},
     {1, 1, 1},
     7109,
     8969,
     13433,
     130,
     11,
     25,
     0,
     1981,
     2016,
     80,
     2020,
     50},  // 37
    {"Elektron.Bauteile",
     "EL.BAUTEILE",
     {1, 3, -1},
     {1, 1, 0},
     3200,
     4520,
     4520,
     500000,
     11,
     0,
     0,
     1985,
     0,
     0,
     0,
     0},                                                                                                    // 38
    {"Computer", "COMPUTER", {1, 4, 38}, {1, 1, 1}, 9323, 14833, 22439, 140, 11, 25, 0, 1987, 0, 0, 0, 0},  // 39
    {"Mobiltelefone",
     "MOBILTELEFONE",
     {1, 38, -1},
     {1, 1, 0},
     5778,
     10748,
     17595,
     120,
     11,
     25,
     0,
     1996,
     0,
     0,
     0,
     0},  // 40
    {"Multimediacenter",
     "MULTIMEDIACENTER",
     {2, 1, 38},
     {1, 1, 2},
     9237,
     19487,
     28267,
     120,
     11,
     25,
     0,
     2015,
     0,
     0,
     0,
     0},  // 41
    {"Bildtelefone",
     "BILDTELEFONE",
     {1, 38, -1},
     {1, 1, 0},
     6332,
     11302,
     18637,
     125,
     11,
     25,
     0,
     2020,
     0,
     0,
     0,
     0},                                                                                                           // 42
    {"Videobilder", "VIDEOBILDER", {1, 38, -1}, {1, 1, 0}, 9600, 14570, 23385, 130, 11, 25, 0, 2029, 0, 0, 0, 0},  // 43
};
