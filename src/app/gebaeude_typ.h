// One record of the building-type table: footprint, price, name, picture
// suffix, colour variants, catchment and year of introduction; the type
// codes and the kinds of building they fall into.
#pragma once
#include <cstdint>

struct GEBAEUDE_TYP {
    int32_t breite;
    int32_t tiefe;
    int32_t preis;
    char name[100];
    char bild_suffix[12];
    int32_t hat_firmenfarbe;
    uint8_t einzugsbereich;
    uint16_t einfuehrung;
};

constexpr int ANZAHL_GEBAEUDE_TYPEN = 32;
constexpr int GEBAEUDE_TYP_PLAETZE = 33;

// Building type codes.
constexpr int32_t GEBAEUDETYP_LKW_TERMINAL = 0;  // + orientation 0..3
constexpr int32_t GEBAEUDETYP_TERMINAL = 4;      // platform cells, 4 and 5
constexpr int32_t GEBAEUDETYP_BAHNTERMINAL = 6;  // + orientation 0..3
constexpr int32_t GEBAEUDETYP_MINE = 10;
constexpr int32_t GEBAEUDETYP_SAEGEWERK = 11;
constexpr int32_t GEBAEUDETYP_CHEMIEWERK = 12;
constexpr int32_t GEBAEUDETYP_STAHLWERK = 13;
constexpr int32_t GEBAEUDETYP_AUTOINDUSTRIE = 14;
constexpr int32_t GEBAEUDETYP_HOLZINDUSTRIE = 15;
constexpr int32_t GEBAEUDETYP_ELEKTRONIKINDUSTRIE = 16;
constexpr int32_t GEBAEUDETYP_SPORTINDUSTRIE = 17;
constexpr int32_t GEBAEUDETYP_SPIELWARENFABRIK = 18;
constexpr int32_t GEBAEUDETYP_SCHMUCKINDUSTRIE = 19;
constexpr int32_t GEBAEUDETYP_LAGERHALLE = 20;
constexpr int32_t GEBAEUDETYP_SPIELWARENLADEN = 21;
constexpr int32_t GEBAEUDETYP_SPORTGESCHAEFT = 22;
constexpr int32_t GEBAEUDETYP_MOEBELHAUS = 23;
constexpr int32_t GEBAEUDETYP_JUWELIER = 24;
constexpr int32_t GEBAEUDETYP_ELEKTROHANDEL = 25;
constexpr int32_t GEBAEUDETYP_AUTOHAUS = 26;
constexpr int32_t GEBAEUDETYP_KULTURHAUS = 27;
constexpr int32_t GEBAEUDETYP_TENNISPLATZ = 28;
constexpr int32_t GEBAEUDETYP_SCHWIMMBAD = 29;
constexpr int32_t GEBAEUDETYP_SPORTSTADION = 30;
constexpr int32_t GEBAEUDETYP_KART_ANLAGE = 31;

// The kinds of building by type code: every range of codes is asked here.
constexpr bool ist_lkw_terminal(int32_t t) { return t >= GEBAEUDETYP_LKW_TERMINAL && t < GEBAEUDETYP_TERMINAL; }
constexpr bool ist_bahnsteig(int32_t t) { return t >= GEBAEUDETYP_TERMINAL && t < GEBAEUDETYP_BAHNTERMINAL; }
constexpr bool ist_bahnterminal(int32_t t) { return t >= GEBAEUDETYP_BAHNTERMINAL && t < GEBAEUDETYP_MINE; }
// A choice on the building purchase screen that the player turns while
// placing it: the truck terminal and the rail terminal, each chosen facing
// north (its first orientation).
constexpr bool dreht_sich(int32_t t) { return t == GEBAEUDETYP_LKW_TERMINAL || t == GEBAEUDETYP_BAHNTERMINAL; }
// Truck terminals, platform cells and rail terminals.
constexpr bool ist_terminal(int32_t t) { return t >= GEBAEUDETYP_LKW_TERMINAL && t < GEBAEUDETYP_MINE; }
// Mine, saw mill, chemical and steel works.
constexpr bool ist_rohstoffstelle(int32_t t) { return t >= GEBAEUDETYP_MINE && t <= GEBAEUDETYP_STAHLWERK; }
constexpr bool ist_fabrik(int32_t t) { return t >= GEBAEUDETYP_AUTOINDUSTRIE && t <= GEBAEUDETYP_SCHMUCKINDUSTRIE; }
constexpr bool ist_laden(int32_t t) { return t >= GEBAEUDETYP_SPIELWARENLADEN && t <= GEBAEUDETYP_AUTOHAUS; }
// The factories, the warehouse and the shops: the buildings of finished
// goods, which the map labels with a fixed name.
constexpr bool ist_warenbau(int32_t t) { return t >= GEBAEUDETYP_AUTOINDUSTRIE && t <= GEBAEUDETYP_AUTOHAUS; }
// The culture house and the sports facilities.
constexpr bool ist_freizeitbau(int32_t t) { return t >= GEBAEUDETYP_KULTURHAUS && t <= GEBAEUDETYP_KART_ANLAGE; }
constexpr bool ist_sportstaette(int32_t t) { return t >= GEBAEUDETYP_TENNISPLATZ && t <= GEBAEUDETYP_KART_ANLAGE; }
// What is built in towns, among the town houses: shops and leisure buildings.
constexpr bool ist_stadtbau(int32_t t) { return ist_laden(t) || ist_freizeitbau(t); }
