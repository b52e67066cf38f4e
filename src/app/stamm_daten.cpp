// The static tables object: its fixed tables, the start values it gives the
// game state, and the building, product, vehicle and event tables it fills.
#include "app/stamm_daten.h"

#include "app/ereignis_tabelle.h"
#include "app/produkt_tabelle.h"
#include "app/schrifttext.h"
#include "app/spiel_daten.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>

STAMM_DATEN* stamm_daten = nullptr;

namespace {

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

int32_t STAMM_DATEN::hole_klasse(int32_t n) {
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
