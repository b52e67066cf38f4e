// The colours of the 1:16 overview's symbols, one table for the symbol sheet
// and for the panel's legend, so that a legend line shows the colour its
// cells have on the map.
#pragma once
#include "palette.h"

#include <cstdint>

// The fixed symbols of the sheet's last row, in its column order: towns and
// their streets, mine, saw mill, chemical works, steel works. The overview
// shows the light tone; the dark one makes the pattern at full size.
struct UEBERSICHT_TON {
    uint8_t hell;
    uint8_t dunkel;
};
constexpr UEBERSICHT_TON UEBERSICHT_FEST[5] = {
    {FARBE_BETON + 6, FARBE_BETON + 3}, {FARBE_GOLD + 5, FARBE_GOLD + 2}, {FARBE_HOLZ + 5, FARBE_HOLZ + 2},
    {FARBE_GLAS + 5, FARBE_DUNKELCYAN}, {FARBE_ROST + 4, FARBE_ROST + 1},
};

// The column of the fixed symbol of legend entry 4..7 (steel works, chemical
// works, saw mill, mine); every other entry is drawn in its owner's colour.
constexpr int uebersicht_spalte_von_eintrag(int eintrag) { return 8 - eintrag; }

// The tone of a company's colour ramp that its flat symbols mostly show.
constexpr int UEBERSICHT_FIRMEN_STUFE = 2;
