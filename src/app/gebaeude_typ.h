// One record of the building-type table: footprint, price, name, picture
// suffix, colour variants, catchment and year of introduction.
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
