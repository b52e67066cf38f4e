// One record of the product table: inputs, costs, shop, reference price,
// year of introduction and ageing of one of the 44 products.
#pragma once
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
