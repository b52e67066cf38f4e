// One record of the product table: inputs, costs, shop, reference price,
// year of introduction and ageing of one of the 44 products.
#pragma once
#include "app/gebaeude_typ.h"

#include <cstdint>

struct PRODUKT {
    int8_t zutat[3];   // product numbers of the inputs, -1 empty
    uint8_t menge[3];  // units of each input per unit
    uint16_t rohstoff_preis;
    uint8_t kategorie;  // category of the building kind that makes it
    uint8_t laden_typ;  // shop building type 21..26, 0 none
    int32_t kunden_je_einheit;
    char name[50];  // in the bitmap font's code
    char kurzname[50];
    uint8_t gruppe;  // wagon load picture: 0 piece goods, 1 timber, 2 sheet metal
    int32_t selbstkosten;
    int32_t ereignis_wert;  // reference sale price
    int32_t einfuehrung;
    int32_t verfall_jahr_1;
    int32_t verfall_jahr_2;
    uint8_t verfall_prozent_1;
    uint8_t verfall_prozent_2;
    int32_t verfuegbar;
};

constexpr int ANZAHL_PRODUKTE = 44;

// One product group: the range of a shop type, made by one factory type.
struct PRODUKT_GRUPPE {
    const char* name;  // the group's name in the product pickers
    int32_t erstes;    // first product number
    int32_t anzahl;    // products in the range
    int32_t fabrik_typ;
    int32_t laden_typ;
};

constexpr int ANZAHL_PRODUKT_GRUPPEN = 6;
// The raw materials 0..7 form no group: no shop sells them.
constexpr int32_t ANZAHL_ROHSTOFFE = 8;
// The electronic parts lie in the electronics range but go to the car works
// and are never sold in a shop.
constexpr int32_t ELEKTRONIKTEILE = 38;

// In the order of the shop types 21..26.
constexpr PRODUKT_GRUPPE PRODUKT_GRUPPEN[ANZAHL_PRODUKT_GRUPPEN] = {
    {"Spielwaren", 8, 9, GEBAEUDETYP_SPIELWARENFABRIK, GEBAEUDETYP_SPIELWARENLADEN},
    {"Sportartikel", 17, 9, GEBAEUDETYP_SPORTINDUSTRIE, GEBAEUDETYP_SPORTGESCHAEFT},
    {"Holzindustrie", 26, 3, GEBAEUDETYP_HOLZINDUSTRIE, GEBAEUDETYP_MOEBELHAUS},
    {"Schmuck", 29, 3, GEBAEUDETYP_SCHMUCKINDUSTRIE, GEBAEUDETYP_JUWELIER},
    {"Elektronik", 35, 9, GEBAEUDETYP_ELEKTRONIKINDUSTRIE, GEBAEUDETYP_ELEKTROHANDEL},
    {"Autos", 32, 3, GEBAEUDETYP_AUTOINDUSTRIE, GEBAEUDETYP_AUTOHAUS},
};

// The group a shop type sells or a factory type makes; null for any other type.
constexpr const PRODUKT_GRUPPE* gruppe_des_ladens(int32_t laden_typ) {
    for (const PRODUKT_GRUPPE& g : PRODUKT_GRUPPEN)
        if (g.laden_typ == laden_typ) return &g;
    return nullptr;
}
// The range of a shop type for the screens that open on a shop: a type that
// is none gets the first range, so that no table is read past its end.
constexpr const PRODUKT_GRUPPE& sortiment(int32_t laden_typ) {
    const PRODUKT_GRUPPE* g = gruppe_des_ladens(laden_typ);
    return g != nullptr ? *g : PRODUKT_GRUPPEN[0];
}
constexpr const PRODUKT_GRUPPE* gruppe_der_fabrik(int32_t fabrik_typ) {
    for (const PRODUKT_GRUPPE& g : PRODUKT_GRUPPEN)
        if (g.fabrik_typ == fabrik_typ) return &g;
    return nullptr;
}
