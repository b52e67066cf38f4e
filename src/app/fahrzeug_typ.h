// One record of the vehicle-model table: name, kind, price, running cost,
// year of introduction and speed steps.
#pragma once
#include <cstdint>

struct FAHRZEUG_TYP {
    char name[50];
    char art[50];
    int32_t preis;
    int32_t fahrtkosten;  // per map cell driven
    int32_t einfuehrung;
    uint8_t tempo[4];  // step s is 40 * s km/h, step 1 is 50 km/h
};

constexpr int ANZAHL_FAHRZEUG_TYPEN = 19;
constexpr int FAHRZEUG_TYP_PLAETZE = 25;
