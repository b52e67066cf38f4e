// What one info page of the control panel shows, as plain data: its fixed
// labels, its values with the rectangles a refresh restores, the product
// icons and cargo boxes, and what it asks of the sub-menu and the map. The
// panel builds it from the shown object and draws it; tests read it.
#pragma once
#include <cstdint>

struct INFO_TEXT {
    int32_t x = 0, y = 0;
    uint8_t farbe = 10;
    char text[56] = {};
};

struct INFO_RECHTECK {
    int32_t x = 0, y = 0, w = 0, h = 0;  // h 0: down to the picture's bottom
};

// A 32 x 32 icon of the product sheet: the product's, or the empty icon.
constexpr int32_t INFO_LEERES_SYMBOL = -1;
struct INFO_SYMBOL {
    int32_t x = 0, y = 0;
    int32_t produkt = INFO_LEERES_SYMBOL;
};

// A 12 x 12 cargo box frame, filled when the place carries something.
struct INFO_KASTEN {
    int32_t x = 0, y = 0;
    bool voll = false;
};

// What a page puts into the sub-menu.
constexpr int32_t INFO_OHNE_EINTRAG = -1;
constexpr int32_t INFO_EINTRAG_STADT = 0;     // "Stadt umbenennen"
constexpr int32_t INFO_EINTRAG_TERMINAL = 1;  // "Terminal umbenennen"

struct INFO_SEITE {
    static constexpr int32_t BESCHRIFTUNG_PLAETZE = 8;
    static constexpr int32_t WERT_PLAETZE = 40;
    static constexpr int32_t FELD_PLAETZE = 12;
    static constexpr int32_t SYMBOL_PLAETZE = 12;
    static constexpr int32_t KASTEN_PLAETZE = 6;

    INFO_TEXT beschriftungen[BESCHRIFTUNG_PLAETZE];
    int32_t beschriftung_anzahl = 0;
    INFO_TEXT werte[WERT_PLAETZE];
    int32_t wert_anzahl = 0;
    // What a refresh restores before it draws the values anew.
    INFO_RECHTECK felder[FELD_PLAETZE];
    int32_t feld_anzahl = 0;
    INFO_SYMBOL symbole[SYMBOL_PLAETZE];
    int32_t symbol_anzahl = 0;
    INFO_KASTEN kaesten[KASTEN_PLAETZE];
    int32_t kasten_anzahl = 0;
    int32_t eintrag = INFO_OHNE_EINTRAG;
    // The building whose catchment the page marks on the map (shop, terminal).
    bool einzugsgebiet = false;
    int32_t gebiet_x = 0, gebiet_y = 0;
    // The ambient sound the page asks for (0 none) and its pan cell.
    int32_t klang = 0;
    int32_t klang_x = 0, klang_y = 0;

    // The value drawn at (x, y), or null: for tests and the driver.
    const char* wert_bei(int32_t x, int32_t y) const {
        for (int32_t i = 0; i < wert_anzahl; ++i)
            if (werte[i].x == x && werte[i].y == y) return werte[i].text;
        return nullptr;
    }
};
