// The static tables object: its fixed tables, the start values it gives the
// game state, and the building, product, vehicle and event tables it fills.
#include "app/stamm_daten.h"

#include "app/spiel_daten.h"
#include "mapview/spiel_feld.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>

STAMM_DATEN* stamm_daten = nullptr;

namespace {

// ---------------------------------------------------------------------------
// Text in the bitmap font's code

// Copies a UTF-8 text into a fixed buffer in the bitmap font's code: the six
// umlauts become the codes 26..31, every other byte stays. The tables below
// are written with real umlauts so they read like the screens; the copy is
// cut (and always ended) at the buffer's size.
void kopiere_schrifttext(char* ziel, std::size_t platz, const char* text) {
    std::size_t n = 0;
    for (const char* p = text; *p != '\0' && n + 1 < platz; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == 0xC3 && p[1] != '\0') {
            const auto folge = static_cast<unsigned char>(p[1]);
            char code = 0;
            switch (folge) {
                case 0x84: code = 26; break;  // Ä
                case 0x96: code = 27; break;  // Ö
                case 0x9C: code = 28; break;  // Ü
                case 0xA4: code = 29; break;  // ä
                case 0xB6: code = 30; break;  // ö
                case 0xBC: code = 31; break;  // ü
                default: break;
            }
            if (code != 0) {
                ziel[n++] = code;
                ++p;
                continue;
            }
        }
        ziel[n++] = static_cast<char>(c);
    }
    if (platz > 0) ziel[n] = '\0';
    // The rest of the buffer is zeroed so a refill leaves no old tail behind.
    for (std::size_t i = n + 1; i < platz; ++i) ziel[i] = '\0';
}

// ---------------------------------------------------------------------------
// Shops and advertising

constexpr int8_t PREISSTUFE_PROZENT[11] = {-30, -25, -20, -15, -10, 0, 10, 20, 30, 40, 50};
constexpr int8_t WERBESTUFE_PROZENT[4] = {0, -10, -35, -50};

// ---------------------------------------------------------------------------
// Towns

constexpr int32_t STADT_SCHWELLEN[4] = {400, 1500, 3000, 6000};
constexpr uint8_t HAUS_QUOTEN[5][6] = {
    {40, 60, 0, 0, 0, 0},     // town size 0
    {40, 40, 20, 0, 0, 0},    // 1
    {35, 35, 20, 10, 0, 0},   // 2
    {30, 25, 30, 10, 5, 0},   // 3
    {22, 20, 30, 15, 10, 3},  // 4
};
constexpr int32_t KLASSEN_EINW[7] = {9, 40, 80, 160, 320, 640, 20};

// ---------------------------------------------------------------------------
// Building categories

constexpr int32_t GEBAEUDE_KATEGORIE[27] = {
    0,  0,  0,  0,           // 0..3 truck terminals
    1,  1,                   // 4, 5 platforms
    17, 17, 17, 17,          // 6..9 rail terminals
    5,                       // 10 mine
    6,                       // 11 saw mill
    8,                       // 12 chemical works
    7,                       // 13 steel works
    9,                       // 14 car industry
    10,                      // 15 timber industry
    11,                      // 16 electronics industry
    12,                      // 17 sports industry
    13,                      // 18 toy factory
    14,                      // 19 jewellery industry
    15,                      // 20 warehouse
    16, 16, 16, 16, 16, 16,  // 21..26 shops
};

// ---------------------------------------------------------------------------
// Terrain and tracks

// One slope shape and the corner differences (dA, dB, dC) that make it.
struct HANGFORM_FALL {
    int8_t da, db, dc;
    int8_t form;
};
constexpr HANGFORM_FALL HANGFORM_FAELLE[15] = {
    {0, 0, 0, 0},  {-1, -1, 0, 1}, {1, 0, 1, 2},   {1, 1, 0, 3},    {-1, 0, -1, 4},
    {0, 0, 1, 5},  {1, 0, 0, 6},   {0, 1, 0, 7},   {-1, -1, -1, 8}, {0, -1, 0, 9},
    {1, 1, 1, 10}, {0, 0, -1, 11}, {-1, 0, 0, 12}, {0, -1, -1, 13}, {0, 1, 1, 14},
};

constexpr uint8_t HANGFORM_DREHUNG[4][15] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {0, 2, 3, 4, 1, 6, 7, 8, 5, 10, 11, 12, 9, 14, 13},
    {0, 3, 4, 1, 2, 7, 8, 5, 6, 11, 12, 9, 10, 13, 14},
    {0, 4, 1, 2, 3, 8, 5, 6, 7, 12, 9, 10, 11, 14, 13},
};

constexpr uint8_t STRASSENTEIL_NACH_MASKE[16] = {0, 0, 1, 6, 0, 0, 8, 3, 1, 9, 1, 5, 7, 4, 2, 10};

constexpr uint8_t WEGTEIL_DREHUNG[4][17] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    {1, 0, 4, 2, 5, 3, 8, 9, 7, 6, 10, 13, 11, 14, 12, 16, 15},
    {0, 1, 5, 4, 3, 2, 7, 6, 9, 8, 10, 14, 13, 12, 11, 15, 16},
    {1, 0, 3, 5, 2, 4, 9, 8, 6, 7, 10, 12, 14, 11, 13, 16, 15},
};

constexpr uint8_t WEGTEIL_AUSGAENGE[17] = {5, 10, 14, 7, 13, 11, 3, 12, 6, 9, 15, 5, 10, 10, 5, 5, 10};

// ---------------------------------------------------------------------------
// Trees and forests

// [2 * slope shape + placement variant]: first tree at (x1, y1), second at (x2, y2).
constexpr int32_t BAUM_VERSATZ[30][4] = {
    {3, 6, 16, 22},  {19, 9, -1, 21},   // shape 0
    {6, 9, 19, 25},  {15, 14, -1, 27},  // 1
    {18, 7, 7, 15},  {2, 5, 13, 17},    // 2
    {0, 4, 19, 14},  {16, 6, 7, 17},    // 3
    {14, 8, 11, 29}, {0, 15, 19, 27},   // 4
    {16, 5, 0, 20},  {11, 9, 17, 19},   // 5
    {1, 7, 17, 16},  {15, 7, 1, 18},    // 6
    {10, 4, 4, 22},  {17, 6, 0, 17},    // 7
    {2, 11, 8, 30},  {16, 14, 0, 24},   // 8
    {15, 9, 2, 24},  {1, 15, 17, 24},   // 9
    {2, 4, 13, 14},  {15, 6, 4, 14},    // 10
    {2, 8, 16, 23},  {18, 12, 1, 22},   // 11
    {17, 12, 1, 26}, {0, 13, 15, 25},   // 12
    {3, 14, 15, 23}, {16, 14, 1, 24},   // 13
    {1, 6, 15, 18},  {16, 7, 0, 18},    // 14
};

constexpr uint8_t WALDDICHTE_INNEN[3][4] = {
    {90, 70, 50, 30},  // spring, waldart 0..3
    {90, 70, 50, 30},  // summer
    {90, 70, 50, 30},  // autumn
};
constexpr uint8_t WALDDICHTE_AUSSEN[3][4] = {
    {100, 100, 100, 100},
    {100, 100, 100, 100},
    {100, 100, 100, 100},
};

// Percent weights of tree kinds 0..10, row (season - 1) * 5 + ground class.
constexpr uint8_t BAUMART_GEWICHTE[15][11] = {
    {30, 10, 30, 10, 10, 10, 0, 0, 0, 0, 0},  // spring, class 0
    {25, 5, 30, 5, 5, 15, 15, 0, 0, 0, 0},    // spring, class 1
    {0, 0, 10, 15, 15, 30, 30, 0, 0, 0, 0},   // spring, class 2
    {0, 0, 10, 5, 5, 35, 35, 10, 0, 0, 0},    // spring, class 3
    {0, 0, 10, 0, 0, 30, 30, 30, 0, 0, 0},    // spring, class 4
    {30, 40, 30, 0, 0, 0, 0, 0, 0, 0, 0},     // summer, class 0
    {0, 30, 30, 10, 10, 10, 10, 0, 0, 0, 0},  // summer, class 1
    {0, 0, 0, 25, 25, 25, 25, 0, 0, 0, 0},    // summer, class 2
    {0, 0, 0, 15, 15, 15, 15, 5, 0, 5, 30},   // summer, class 3
    {0, 0, 0, 0, 0, 0, 10, 10, 10, 5, 65},    // summer, class 4
    {5, 25, 0, 20, 60, 0, 0, 0, 0, 0, 0},     // autumn, class 0
    {0, 5, 25, 10, 60, 0, 0, 0, 0, 0, 0},     // autumn, class 1
    {0, 0, 20, 0, 45, 25, 10, 0, 0, 0, 0},    // autumn, class 2
    {0, 0, 5, 0, 40, 40, 10, 5, 0, 0, 0},     // autumn, class 3
    {0, 0, 0, 0, 30, 30, 20, 20, 0, 0, 0},    // autumn, class 4
};

// ---------------------------------------------------------------------------
// Font advances

constexpr uint8_t ZEICHENBREITEN_1[98] = {
    9,  10, 10, 8,  8,  8,                                       // 26..31 Ä Ö Ü ä ö ü
    6,  3,  7,  7,  7,  12, 0,  0,  4, 4,  7,  7,  6,  5, 4, 5,  // 32..47 space ! " # $ % & ' ( ) * + , - . /
    8,  8,  8,  8,  8,  8,  8,  8,  8, 8,                        // 48..57 0..9
    4,  6,  8,  8,  8,  8,  13,                                  // 58..64 : ; < = > ? @
    9,  10, 9,  10, 9,  8,  10, 10, 4, 8,  9,  8,  12,           // 65..77 A..M
    10, 10, 9,  10, 10, 8,  9,  10, 9, 15, 10, 11, 10,           // 78..90 N..Z
    4,  5,  4,  0,  9,  0,                                       // 91..96 [ \ ] ^ _ `
    8,  8,  7,  8,  7,  5,  8,  8,  4, 5,  7,  4,  12,           // 97..109 a..m
    8,  8,  8,  8,  5,  7,  5,  8,  9, 11, 9,  9,  7,            // 110..122 n..z
    16,                                                          // icon advance
};

constexpr uint8_t ZEICHENBREITEN_2[70] = {
    5, 5, 5, 0, 0, 0,                                // 26..31 Ä Ö Ü ä ö ü
    3, 2, 4, 0, 6, 5, 0, 0, 3, 3, 6, 6, 3, 6, 2, 5,  // 32..47
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5,                    // 48..57 0..9
    2, 0, 5, 5, 5, 5, 0,                             // 58..64
    5, 5, 5, 5, 5, 5, 5, 5, 2, 5, 5, 4, 6,           // 65..77 A..M
    5, 5, 5, 5, 5, 5, 4, 5, 6, 6, 6, 6, 6,           // 78..90 N..Z
    3, 5, 3, 0, 5,                                   // 91..95 [ \ ] ^ _
};

// ---------------------------------------------------------------------------
// Building types

struct GEBAEUDE_ZEILE {
    const char* name;
    int32_t breite, tiefe;
    int32_t preis;
    const char* bild_suffix;
    int32_t hat_firmenfarbe;
    uint8_t einzugsbereich;
    uint16_t einfuehrung;
};

constexpr GEBAEUDE_ZEILE GEBAEUDE_TYPEN[ANZAHL_GEBAEUDE_TYPEN] = {
    // name                  breite x tiefe  preis  suffix farbe einzug jahr
    {"LKW-Terminal", 1, 1, 4000, "_23", 1, 5, 1959},           // 0
    {"LKW-Terminal", 1, 1, 4000, "_24", 1, 5, 1959},           // 1
    {"LKW-Terminal", 1, 1, 4000, "_25", 1, 5, 1959},           // 2
    {"LKW-Terminal", 1, 1, 4000, "_26", 1, 5, 1959},           // 3
    {"Terminal", 4, 1, 8000, "_27", 0, 5, 1959},               // 4
    {"Terminal", 1, 4, 8000, "_28", 0, 5, 1959},               // 5
    {"Bahnterminal", 4, 2, 4000, "_18", 1, 5, 1959},           // 6
    {"Bahnterminal", 2, 4, 4000, "_19", 1, 5, 1959},           // 7
    {"Bahnterminal", 4, 2, 4000, "_20", 1, 5, 1959},           // 8
    {"Bahnterminal", 2, 4, 4000, "_21", 1, 5, 1959},           // 9
    {"Goldmine", 2, 2, 0, "_5", 0, 0, 1959},                   // 10
    {"Sägewerk", 3, 3, 0, "_6", 0, 4, 1959},                   // 11
    {"Chemiewerk", 4, 4, 0, "_7", 0, 0, 1959},                 // 12
    {"Stahlwerk", 4, 4, 0, "_8", 0, 0, 1959},                  // 13
    {"Autoindustrie", 5, 5, 1130000, "_9", 0, 0, 1979},        // 14
    {"Holzindustrie", 4, 4, 136000, "_10", 0, 0, 1959},        // 15
    {"Elektronikindustrie", 4, 4, 642000, "_11", 0, 0, 1970},  // 16
    {"Sportindustrie", 4, 4, 190000, "_12", 0, 0, 1959},       // 17
    {"Spielwarenfabrik", 4, 4, 142000, "_13", 0, 0, 1959},     // 18
    {"Schmuckindustrie", 3, 3, 275000, "_14", 0, 0, 1959},     // 19
    {"Lagerhalle", 4, 4, 112000, "_15", 0, 0, 1959},           // 20
    {"Spielwarenladen", 2, 2, 98000, "_0", 1, 3, 1959},        // 21
    {"Sportgeschäft", 2, 2, 98000, "_1", 1, 3, 1959},          // 22
    {"Möbelhaus", 2, 2, 98000, "_2", 1, 3, 1959},              // 23
    {"Juwelier", 2, 2, 98000, "_3", 1, 3, 1959},               // 24
    {"Elektrohandel", 2, 2, 98000, "_4", 1, 3, 1970},          // 25
    {"Autohaus", 2, 2, 98000, "_5", 1, 3, 1979},               // 26
    {"Kulturhaus", 1, 1, 25000, "_29", 0, 0, 1959},            // 27
    {"Tennisplatz", 2, 2, 42000, "_30", 0, 0, 1959},           // 28
    {"Schwimmbad", 2, 2, 64000, "_31", 0, 0, 1959},            // 29
    {"Sportstadion", 2, 3, 134000, "_32", 0, 0, 1959},         // 30
    {"Kart-Anlage", 3, 3, 148000, "_33", 0, 0, 1959},          // 31
};

// ---------------------------------------------------------------------------
// Products

struct PRODUKT_ZEILE {
    const char* name;
    const char* kurzname;
    int8_t zutat[3];
    uint8_t menge[3];
    uint16_t rohstoff_preis;
    int32_t selbstkosten;
    int32_t ereignis_wert;
    int32_t kunden_je_einheit;
    uint8_t kategorie;
    uint8_t laden_typ;
    uint8_t gruppe;
    int32_t einfuehrung;
    int32_t verfall_jahr_1;
    uint8_t verfall_prozent_1;
    int32_t verfall_jahr_2;
    uint8_t verfall_prozent_2;
};

// Columns: name, short name, inputs, amounts, own cost, total cost, reference
// price, customers per unit, category, shop, wagon load, year, ageing.
constexpr PRODUKT_ZEILE PRODUKTE[ANZAHL_PRODUKTE] = {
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

// ---------------------------------------------------------------------------
// Random events

// One price change of an event: the product, its price while the event runs
// and the price put back at its end. Unused slots keep product -1.
struct PREISAENDERUNG {
    int8_t produkt = -1;
    int32_t wert_neu = 0;
    int32_t wert_alt = 0;
};

struct EREIGNIS_ZEILE {
    int32_t erstes_jahr;
    uint8_t dauer;
    PREISAENDERUNG aenderungen[9];
};

// Columns: first year of the random trigger, months, then per product
// {product, price during the event, price afterwards}.
// Event 26 puts "Rodeln" back to its product-table price 12093: it was
// worked out from 11250, and ending it would have left sledges cheaper for
// the rest of the game.
constexpr EREIGNIS_ZEILE EREIGNISSE[ANZAHL_EREIGNISSE] = {
    {1960,
     40,
     {{8, 4548, 3032},
      {9, 4785, 3190},
      {10, 4760, 3173},
      {11, 5670, 3780},
      {12, 6296, 4197},
      {13, 8975, 5983},
      {14, 6510, 4340},
      {15, 16842, 11228},
      {16, 24756, 16504}}},  // 0
    {1970,
     26,
     {{8, 2426, 3032},
      {9, 2552, 3190},
      {10, 2538, 3173},
      {11, 3024, 3780},
      {12, 3358, 4197},
      {13, 4786, 5983},
      {14, 3472, 4340},
      {15, 8982, 11228},
      {16, 13203, 16504}}},  // 1
    {1960,
     32,
     {{17, 5385, 3590},
      {18, 7910, 5273},
      {19, 7595, 5063},
      {20, 6161, 4107},
      {21, 6851, 4567},
      {22, 13661, 9107},
      {23, 11498, 7665},
      {24, 11298, 7532},
      {25, 18140, 12093}}},  // 2
    {1970,
     28,
     {{17, 2992, 3590},
      {18, 4394, 5273},
      {19, 4219, 5063},
      {20, 3423, 4107},
      {21, 3806, 4567},
      {22, 7589, 9107},
      {23, 6388, 7665},
      {24, 6277, 7532},
      {25, 10078, 12093}}},                                                                                    // 3
    {1960, 13, {{17, 7180, 3590}, {23, 15330, 7665}, {25, 24186, 12093}}},                                     // 4
    {1960, 14, {{18, 7910, 5273}, {20, 6161, 4107}, {21, 6851, 4567}, {22, 13661, 9107}, {24, 11298, 7532}}},  // 5
    {1970, 35, {{8, 2426, 3032}, {11, 7560, 3780}}},                                                           // 6
    {2005, 47, {{18, 7382, 5273}, {22, 12750, 9107}}},                                                         // 7
    {1970, 33, {{20, 8214, 4107}}},                                                                            // 8
    {1985, 11, {{15, 5614, 11228}}},                                                                           // 9
    {1978, 34, {{21, 9134, 4567}}},                                                                            // 10
    {1980, 19, {{21, 3806, 4567}}},                                                                            // 11
    {1996, 14, {{16, 11789, 16504}}},                                                                          // 12
    {1994, 32, {{16, 20630, 16504}}},                                                                          // 13
    {1970, 38, {{19, 10126, 5063}}},                                                                           // 14
    {1996, 33, {{24, 9792, 7532}}},                                                                            // 15
    {1980, 32, {{14, 8680, 4340}}},                                                                            // 16
    {1982, 36, {{32, 53271, 42617}, {33, 68271, 54617}, {34, 74763, 59810}}},                                  // 17
    {1990, 23, {{32, 28411, 42617}, {33, 36411, 54617}, {34, 39873, 59810}}},                                  // 18
    {1960, 29, {{26, 18139, 10077}}},                                                                          // 19
    {1974, 27, {{13, 8376, 5983}}},                                                                            // 20
    {1970, 28, {{8, 4548, 3032}, {11, 3150, 3780}}},                                                           // 21
    {2000, 35, {{40, 22874, 17595}}},                                                                          // 22
    {1990, 25, {{35, 16697, 12368}, {37, 18135, 13433}}},                                                      // 23
    {1990, 26, {{39, 26927, 22439}}},                                                                          // 24
    {2003,
     140,
     {{8, 1516, 3032},
      {9, 1595, 3190},
      {10, 1587, 3173},
      {11, 1890, 3780},
      {12, 2099, 4197},
      {13, 2992, 5983},
      {14, 2170, 4340},
      {15, 5614, 11228},
      {16, 8252, 16504}}},                                                 // 25
    {2013, 140, {{17, 1795, 3590}, {23, 3833, 7665}, {25, 5625, 12093}}},  // 26
};

// ---------------------------------------------------------------------------
// Vehicle sprite frames
//
// Every vehicle sheet is one strip of eight views side by side, in clockwise
// order of the screen direction the vehicle moves in: up, up-right, right,
// down-right, down, down-left, left, up-left. The up and down views are
// narrow, the four diagonal views middle-sized and the left and right views
// wide; each view's column is the sum of the widths before it, so a sheet is
// 2 narrow + 4 diagonal + 2 wide pixels wide:
//   trucks and town cars ("lk", "sf"): 12 x 24, 24 x 21, 28 x 16 -> 176 wide
//   locomotives ("lo"):                12 x 26, 38 x 28, 34 x 13 -> 244 wide
//   wagons ("wa"):                     12 x 20, 22 x 20, 16 x 13 -> 144 wide
// Below the first row each column holds further rows of its own frame
// height: one per model or cargo class, which the renderer picks as
// sy + row * h.
// Frame 12 * block + 3 * heading + form. Blocks 1..4 show, for each heading
// and form, the same view as the truck block; their offsets for the views
// down, down-left and left are fixed, the others mirror them: up as down,
// up-right as down-left, down-right and up-left as down-left mirrored
// (dx -> -w - dx), right as left mirrored. Blocks 5 and 6 are the curve
// frames 3 * curve + phase on the truck strip: phase 1 is the straight frame
// of the same edge and direction, phases 0 and 2 the diagonal view of the
// bend in and out of the curve.
constexpr BILDAUSSCHNITT BILDAUSSCHNITTE[ANZAHL_BILDAUSSCHNITTE] = {
    // block 0: trucks (and town cars)
    {88, 0, -10, -13, 12, 24},   // down
    {100, 0, -18, -15, 24, 21},  // down-left
    {124, 0, -12, -14, 28, 16},  // left
    {0, 0, 0, -11, 12, 24},      // up
    {124, 0, -13, -16, 28, 16},  // left
    {152, 0, -7, -16, 24, 21},   // up-left
    {12, 0, -10, -10, 24, 21},   // up-right
    {36, 0, -13, -7, 28, 16},    // right
    {0, 0, -3, -13, 12, 24},     // up
    {36, 0, -12, -5, 28, 16},    // right
    {64, 0, -12, -10, 24, 21},   // down-right
    {88, 0, -9, -12, 12, 24},    // down
    // block 1: trains
    {122, 0, -6, -14, 12, 26},   // down
    {134, 0, -17, -20, 38, 28},  // down-left
    {172, 0, -17, -6, 34, 13},   // left
    {0, 0, -6, -14, 12, 26},     // up
    {172, 0, -17, -6, 34, 13},   // left
    {206, 0, -21, -20, 38, 28},  // up-left
    {12, 0, -17, -20, 38, 28},   // up-right
    {50, 0, -17, -6, 34, 13},    // right
    {0, 0, -6, -14, 12, 26},     // up
    {50, 0, -17, -6, 34, 13},    // right
    {84, 0, -21, -20, 38, 28},   // down-right
    {122, 0, -6, -14, 12, 26},   // down
    // block 2: as block 1
    {122, 0, -6, -14, 12, 26},   // down
    {134, 0, -17, -20, 38, 28},  // down-left
    {172, 0, -17, -6, 34, 13},   // left
    {0, 0, -6, -14, 12, 26},     // up
    {172, 0, -17, -6, 34, 13},   // left
    {206, 0, -21, -20, 38, 28},  // up-left
    {12, 0, -17, -20, 38, 28},   // up-right
    {50, 0, -17, -6, 34, 13},    // right
    {0, 0, -6, -14, 12, 26},     // up
    {50, 0, -17, -6, 34, 13},    // right
    {84, 0, -21, -20, 38, 28},   // down-right
    {122, 0, -6, -14, 12, 26},   // down
    // block 3: as block 1
    {122, 0, -6, -14, 12, 26},   // down
    {134, 0, -17, -20, 38, 28},  // down-left
    {172, 0, -17, -6, 34, 13},   // left
    {0, 0, -6, -14, 12, 26},     // up
    {172, 0, -17, -6, 34, 13},   // left
    {206, 0, -21, -20, 38, 28},  // up-left
    {12, 0, -17, -20, 38, 28},   // up-right
    {50, 0, -17, -6, 34, 13},    // right
    {0, 0, -6, -14, 12, 26},     // up
    {50, 0, -17, -6, 34, 13},    // right
    {84, 0, -21, -20, 38, 28},   // down-right
    {122, 0, -6, -14, 12, 26},   // down
    // block 4: wagons
    {72, 0, -6, -14, 12, 20},   // down
    {84, 0, -16, -12, 22, 20},  // down-left
    {106, 0, -14, -6, 16, 13},  // left
    {0, 0, -6, -14, 12, 20},    // up
    {106, 0, -14, -6, 16, 13},  // left
    {122, 0, -6, -12, 22, 20},  // up-left
    {12, 0, -16, -12, 22, 20},  // up-right
    {34, 0, -2, -6, 16, 13},    // right
    {0, 0, -6, -14, 12, 20},    // up
    {34, 0, -2, -6, 16, 13},    // right
    {50, 0, -6, -12, 22, 20},   // down-right
    {72, 0, -6, -14, 12, 20},   // down
    // block 5: curves 0..3
    {12, 0, -10, -10, 24, 21},   // curve 0: up-right
    {0, 0, -3, -13, 12, 24},     //          up
    {152, 0, -7, -16, 24, 21},   //          up-left
    {64, 0, -12, -10, 24, 21},   // curve 1: down-right
    {88, 0, -9, -12, 12, 24},    //          down
    {100, 0, -18, -15, 24, 21},  //          down-left
    {12, 0, -10, -10, 24, 21},   // curve 2: up-right
    {36, 0, -13, -7, 28, 16},    //          right
    {64, 0, -12, -10, 24, 21},   //          down-right
    {152, 0, -7, -16, 24, 21},   // curve 3: up-left
    {124, 0, -13, -16, 28, 16},  //          left
    {100, 0, -18, -15, 24, 21},  //          down-left
    // block 6: curves 4..7
    {100, 0, -18, -15, 24, 21},  // curve 4: down-left
    {124, 0, -12, -14, 28, 16},  //          left
    {152, 0, -7, -16, 24, 21},   //          up-left
    {64, 0, -12, -10, 24, 21},   // curve 5: down-right
    {36, 0, -12, -5, 28, 16},    //          right
    {12, 0, -10, -10, 24, 21},   //          up-right
    {100, 0, -18, -15, 24, 21},  // curve 6: down-left
    {88, 0, -10, -13, 12, 24},   //          down
    {64, 0, -12, -10, 24, 21},   //          down-right
    {152, 0, -7, -16, 24, 21},   // curve 7: up-left
    {0, 0, 0, -11, 12, 24},      //          up
    {12, 0, -10, -10, 24, 21},   //          up-right
};

// ---------------------------------------------------------------------------
// Vehicle paths

struct PUNKT {
    int32_t x, y;
};

// Ends of the slope paths 0..7: shapes 1..4, each in both directions.
constexpr PUNKT HANG_SPUREN[8][2] = {
    {{47, 7}, {16, 30}}, {{16, 30}, {47, 7}}, {{47, 15}, {16, 8}}, {{16, 8}, {47, 15}},
    {{47, 8}, {16, 15}}, {{16, 15}, {47, 8}}, {{47, 30}, {16, 7}}, {{16, 7}, {47, 30}},
};

// The cell corners the straight paths 8..19 join.
constexpr PUNKT ECKE_A = {47, 8};
constexpr PUNKT ECKE_B = {47, 23};
constexpr PUNKT ECKE_C = {16, 23};
constexpr PUNKT ECKE_D = {16, 8};
constexpr PUNKT ECK_SPUREN[12][2] = {
    {ECKE_A, ECKE_B}, {ECKE_A, ECKE_C}, {ECKE_A, ECKE_D}, {ECKE_B, ECKE_A}, {ECKE_B, ECKE_C}, {ECKE_B, ECKE_D},
    {ECKE_C, ECKE_A}, {ECKE_C, ECKE_B}, {ECKE_C, ECKE_D}, {ECKE_D, ECKE_A}, {ECKE_D, ECKE_B}, {ECKE_D, ECKE_C},
};

// Ends of the curve paths; each runs along one edge of the cell.
constexpr PUNKT KURVEN_SPUREN[8][2] = {
    {{16, 23}, {16, 7}}, {{16, 7}, {16, 23}}, {{16, 23}, {47, 23}}, {{47, 23}, {16, 23}},
    {{47, 7}, {16, 7}},  {{16, 7}, {47, 7}},  {{47, 7}, {47, 23}},  {{47, 23}, {47, 7}},
};

// How far a curve bends in towards the middle of the cell, in pixels, and
// over how many steps it bends in and out again.
constexpr int32_t KURVE_TIEFE = 4;
constexpr int32_t KURVE_BOGEN = 7;

// zaehler / nenner rounded to the nearest whole number (nenner > 0); halves
// go away from zero, so a path and its reverse hit the same pixels.
int32_t gerundet(int32_t zaehler, int32_t nenner) {
    if (zaehler >= 0) return (2 * zaehler + nenner) / (2 * nenner);
    return -((-2 * zaehler + nenner) / (2 * nenner));
}

void fuelle_gerade(int8_t (*spur)[2], PUNKT von, PUNKT nach) {
    const int32_t letzter = SPUR_SCHRITTE - 1;
    for (int32_t i = 0; i < SPUR_SCHRITTE; ++i) {
        spur[i][0] = static_cast<int8_t>(von.x + gerundet((nach.x - von.x) * i, letzter));
        spur[i][1] = static_cast<int8_t>(von.y + gerundet((nach.y - von.y) * i, letzter));
    }
}

// Depth of the bend at step i: in over steps 0..7, held over 8..23, out
// over 24..31, each slope a straight line to whole pixels.
int32_t kurven_tiefe(int32_t i) {
    const int32_t letzter = SPUR_SCHRITTE - 1;
    if (i <= KURVE_BOGEN) return gerundet(KURVE_TIEFE * i, KURVE_BOGEN);
    if (i >= letzter - KURVE_BOGEN) return gerundet(KURVE_TIEFE * (letzter - i), KURVE_BOGEN);
    return KURVE_TIEFE;
}

}  // namespace

// ---------------------------------------------------------------------------

STAMM_DATEN::STAMM_DATEN() : fenster_dc(nullptr) {
    std::memset(spuren, 0, sizeof spuren);
    std::memset(sonderspuren, 0, sizeof sonderspuren);
    std::memset(bildausschnitte, 0, sizeof bildausschnitte);
    std::memset(baumart_lose, 0, sizeof baumart_lose);

    // 1. Shop percent tables.
    std::memcpy(preisstufe_prozent, PREISSTUFE_PROZENT, sizeof preisstufe_prozent);
    std::memcpy(werbestufe_prozent, WERBESTUFE_PROZENT, sizeof werbestufe_prozent);

    // 2. Season folder names.
    static const char* const ORDNER[3] = {"\\spring", "\\summer", "\\autumn"};
    for (int s = 0; s < 3; ++s) {
        spiel_daten->jahreszeit_ordner[s] = new char[250]();
        std::snprintf(spiel_daten->jahreszeit_ordner[s], 250, "%s", ORDNER[s]);
    }

    // 3. First values of the selection words and the town tables.
    SPIEL_DATEN& sd = *spiel_daten;
    sd.rotation = 0;
    for (int k = 0; k < 4; ++k) sd.firmenfarbe[k] = static_cast<uint8_t>(k);
    sd.stadtgroesse = 0;
    sd.waldart = 0;
    sd.weg_auswahl = 2;
    sd.stadtnamen_satz = 0;
    for (int32_t& w : sd.welt_param) w = 2;
    for (int32_t& w : sd.welt_schalter) w = 1;
    for (int32_t& w : sd.kauf_auswahl) w = 0;
    sd.gebaeude_auswahl = -1;
    sd.letztes_werkzeug = 0;
    std::memcpy(sd.stadt_schwellen, STADT_SCHWELLEN, sizeof sd.stadt_schwellen);
    std::memcpy(sd.haus_quoten, HAUS_QUOTEN, sizeof sd.haus_quoten);
    std::memcpy(sd.klassen_einw, KLASSEN_EINW, sizeof sd.klassen_einw);

    // 4. Mountain stamps of the world generator per season, stamp group and
    // the two new-world settings p0 and p1.
    for (int32_t p0 = 0; p0 < 5; ++p0) {
        for (int32_t p1 = 0; p1 < 5; ++p1) {
            const int32_t hohe_gruppen[4] = {p1 == 0 ? 0 : 50, p1 <= 1 ? 0 : 25, p1 <= 2 ? 0 : 10, p1 <= 3 ? 0 : 5};
            const int32_t herbst_gruppen[4] = {10 * (p1 + 1), 5 * (p1 + 1), 2 * (p1 + 1), p1 + 1};
            weltparameter[0][0][p0][p1] = 50 * (p0 + 1);
            weltparameter[0][1][p0][p1] = 100 + 10 * p0;
            weltparameter[0][2][p0][p1] = 50 + 10 * p0;
            weltparameter[1][0][p0][p1] = 20 * (p0 + 1);
            weltparameter[1][1][p0][p1] = 150;
            weltparameter[1][2][p0][p1] = 100;
            weltparameter[2][0][p0][p1] = 50 + 25 * p0;
            weltparameter[2][1][p0][p1] = 150;
            weltparameter[2][2][p0][p1] = 100;
            for (int k = 0; k < 4; ++k) {
                weltparameter[0][3 + k][p0][p1] = hohe_gruppen[k];
                weltparameter[1][3 + k][p0][p1] = hohe_gruppen[k];
                weltparameter[2][3 + k][p0][p1] = herbst_gruppen[k];
            }
        }
    }

    // 5. No map view exists before a game starts.
    spiel_feld = nullptr;

    // 6. Terrain, track and font tables. Combinations of corner differences
    // that the terrain never makes keep shape 0.
    std::memset(hangformen, 0, sizeof hangformen);
    for (const HANGFORM_FALL& f : HANGFORM_FAELLE) hangformen[9 * f.da + 3 * f.db + f.dc + 13] = f.form;
    std::memcpy(hangform_drehung, HANGFORM_DREHUNG, sizeof hangform_drehung);
    std::memcpy(strassenteil_nach_maske, STRASSENTEIL_NACH_MASKE, sizeof strassenteil_nach_maske);
    std::memcpy(wegteil_drehung, WEGTEIL_DREHUNG, sizeof wegteil_drehung);
    std::memcpy(baum_versatz, BAUM_VERSATZ, sizeof baum_versatz);
    std::memcpy(wegteil_ausgaenge, WEGTEIL_AUSGAENGE, sizeof wegteil_ausgaenge);
    std::memcpy(zeichenbreiten_1, ZEICHENBREITEN_1, sizeof zeichenbreiten_1);
    std::memcpy(zeichenbreiten_2, ZEICHENBREITEN_2, sizeof zeichenbreiten_2);

    // 7. Layer buffer size until the map graphics set it by screen size.
    sd.puffer_breite = 620;
    sd.puffer_hoehe = 438;

    // 8. Building types, products and events.
    fuelle_gebaeudetypen();
    fuelle_produkte();
    fuelle_ereignisse();

    // 9. Vehicle models.
    fuelle_fahrzeugtypen();

    // 10. Forest tables and the vehicle paths and frames.
    std::memcpy(walddichte_innen, WALDDICHTE_INNEN, sizeof walddichte_innen);
    std::memcpy(walddichte_aussen, WALDDICHTE_AUSSEN, sizeof walddichte_aussen);
    std::memcpy(baumart_gewichte, BAUMART_GEWICHTE, sizeof baumart_gewichte);
    fuelle_spuren();
    fuelle_bildausschnitte();
    fuelle_sonderspuren();

    // 11. Tree tables and the tree-kind lottery.
    fuelle_baumtabellen();
}

STAMM_DATEN::~STAMM_DATEN() {
    if (spiel_daten == nullptr) return;
    gib_kartengrafik_frei();
    for (char*& ordner : spiel_daten->jahreszeit_ordner) {
        delete[] ordner;
        ordner = nullptr;
    }
}

int32_t STAMM_DATEN::hole_gebaeude_kategorie(int32_t typ) const {
    if (typ < 0 || typ > 26) return -1;
    return GEBAEUDE_KATEGORIE[typ];
}

int32_t STAMM_DATEN::hole_klasse(int32_t n) const {
    if (n <= 10) return 0;
    if (n <= 20) return 1;
    if (n <= 28) return 2;
    if (n <= 34) return 3;
    if (n <= 38) return 4;
    if (n <= 41) return 5;
    if (n <= 47) return 6;
    return 7;
}

void STAMM_DATEN::fuelle_gebaeudetypen() {
    // The spare slot behind the last type stays all zero.
    std::memset(spiel_daten->gebaeude_typen, 0, sizeof spiel_daten->gebaeude_typen);
    for (int t = 0; t < ANZAHL_GEBAEUDE_TYPEN; ++t) {
        const GEBAEUDE_ZEILE& z = GEBAEUDE_TYPEN[t];
        GEBAEUDE_TYP& g = spiel_daten->gebaeude_typen[t];
        g.breite = z.breite;
        g.tiefe = z.tiefe;
        g.preis = z.preis;
        kopiere_schrifttext(g.name, sizeof g.name, z.name);
        kopiere_schrifttext(g.bild_suffix, sizeof g.bild_suffix, z.bild_suffix);
        g.hat_firmenfarbe = z.hat_firmenfarbe;
        g.einzugsbereich = z.einzugsbereich;
        g.einfuehrung = z.einfuehrung;
    }
}

void STAMM_DATEN::fuelle_produkte() {
    for (int p = 0; p < ANZAHL_PRODUKTE; ++p) {
        const PRODUKT_ZEILE& z = PRODUKTE[p];
        PRODUKT& d = spiel_daten->produkte[p];
        for (int i = 0; i < 3; ++i) {
            d.zutat[i] = z.zutat[i];
            d.menge[i] = z.menge[i];
        }
        d.rohstoff_preis = z.rohstoff_preis;
        d.kategorie = z.kategorie;
        d.laden_typ = z.laden_typ;
        d.kunden_je_einheit = z.kunden_je_einheit;
        kopiere_schrifttext(d.name, sizeof d.name, z.name);
        kopiere_schrifttext(d.kurzname, sizeof d.kurzname, z.kurzname);
        d.gruppe = z.gruppe;
        d.selbstkosten = z.selbstkosten;
        d.ereignis_wert = z.ereignis_wert;
        d.einfuehrung = z.einfuehrung;
        d.verfall_jahr_1 = z.verfall_jahr_1;
        d.verfall_jahr_2 = z.verfall_jahr_2;
        d.verfall_prozent_1 = z.verfall_prozent_1;
        d.verfall_prozent_2 = z.verfall_prozent_2;
        d.verfuegbar = z.einfuehrung == 1959 ? 1 : 0;
    }
}

void STAMM_DATEN::fuelle_ereignisse() {
    // Records 0..26 from the table, the rest empty; the running event, the
    // pause and the products stay as they are.
    for (int n = 0; n < EREIGNIS_PLAETZE; ++n) {
        EREIGNIS& e = spiel_daten->ereignisse[n];
        const EREIGNIS_ZEILE* z = n < ANZAHL_EREIGNISSE ? &EREIGNISSE[n] : nullptr;
        e.erstes_jahr = z != nullptr ? z->erstes_jahr : 0;
        for (int i = 0; i < 9; ++i) {
            const PREISAENDERUNG a = z != nullptr ? z->aenderungen[i] : PREISAENDERUNG{};
            e.produkt[i] = a.produkt;
            e.wert_neu[i] = a.wert_neu;
            e.wert_alt[i] = a.wert_alt;
        }
        e.dauer = z != nullptr ? z->dauer : 0;
        e.restdauer = 0;
        e.starts = 0;
    }
}

void STAMM_DATEN::fuelle_fahrzeugtypen() {
    // Slots behind the last model stay all zero.
    std::memset(spiel_daten->fahrzeug_typen, 0, sizeof spiel_daten->fahrzeug_typen);
    for (int m = 0; m < ANZAHL_FAHRZEUG_TYPEN; ++m) {
        const FAHRZEUG_ZEILE& z = FAHRZEUG_TYPEN[m];
        FAHRZEUG_TYP& f = spiel_daten->fahrzeug_typen[m];
        kopiere_schrifttext(f.name, sizeof f.name, z.name);
        kopiere_schrifttext(f.art, sizeof f.art, z.art);
        f.preis = z.preis;
        f.fahrtkosten = z.fahrtkosten;
        f.einfuehrung = z.einfuehrung;
        for (int i = 0; i < 4; ++i) f.tempo[i] = z.tempo[i];
    }
}

void STAMM_DATEN::fuelle_baumtabellen() {
    std::memcpy(baum_versatz, BAUM_VERSATZ, sizeof baum_versatz);
    std::memcpy(walddichte_innen, WALDDICHTE_INNEN, sizeof walddichte_innen);
    std::memcpy(walddichte_aussen, WALDDICHTE_AUSSEN, sizeof walddichte_aussen);
    std::memcpy(baumart_gewichte, BAUMART_GEWICHTE, sizeof baumart_gewichte);

    // Each kind as often as its weight, until the row holds 100; a row whose
    // weights sum past 100 loses the kinds at its end.
    for (int zeile = 0; zeile < 15; ++zeile) {
        int n = 0;
        for (int art = 0; art < 11 && n < 100; ++art)
            for (int k = 0; k < baumart_gewichte[zeile][art] && n < 100; ++k)
                baumart_lose[zeile][n++] = static_cast<int8_t>(art);
    }
}

void STAMM_DATEN::fuelle_spuren() {
    for (int s = 0; s < 8; ++s) fuelle_gerade(spuren[s], HANG_SPUREN[s][0], HANG_SPUREN[s][1]);
    for (int s = 0; s < 12; ++s) fuelle_gerade(spuren[8 + s], ECK_SPUREN[s][0], ECK_SPUREN[s][1]);
}

void STAMM_DATEN::fuelle_bildausschnitte() { std::memcpy(bildausschnitte, BILDAUSSCHNITTE, sizeof bildausschnitte); }

void STAMM_DATEN::fuelle_sonderspuren() {
    // The middle of the box the curve edges lie on; a curve bends towards it.
    constexpr int32_t MITTE_X2 = 16 + 47;
    constexpr int32_t MITTE_Y2 = 7 + 23;
    for (int s = 0; s < ANZAHL_SONDERSPUREN; ++s) {
        const PUNKT von = KURVEN_SPUREN[s][0];
        const PUNKT nach = KURVEN_SPUREN[s][1];
        fuelle_gerade(sonderspuren[s], von, nach);
        const bool waagrecht = von.y == nach.y;
        const int achse = waagrecht ? 1 : 0;
        const int32_t lage = waagrecht ? von.y : von.x;
        const int32_t mitte2 = waagrecht ? MITTE_Y2 : MITTE_X2;
        const int32_t richtung = 2 * lage < mitte2 ? 1 : -1;
        for (int32_t i = 0; i < SPUR_SCHRITTE; ++i)
            sonderspuren[s][i][achse] = static_cast<int8_t>(sonderspuren[s][i][achse] + richtung * kurven_tiefe(i));
    }
}
