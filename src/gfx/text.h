// The character code of the game's texts and the measuring of a text in
// one of the two bitmap fonts.
#pragma once
#include <cstddef>
#include <cstdint>

// Codes 26..31 are the umlauts Ä Ö Ü ä ö ü, 32..122 plain ASCII, 123 and
// up the icons of the big font's sheet.
constexpr uint8_t ERSTES_ZEICHEN = 26;
constexpr uint8_t LETZTES_ZEICHEN = 122;
constexpr uint8_t ERSTES_SYMBOL = 123;
// Entry of the big font's width table that holds the advance from one icon
// to the next.
constexpr int32_t SYMBOL_ABSTAND_EINTRAG = 97;

// A width table together with its length, so that a code the table has no
// entry for (a lower-case letter in the small font) is never read past its
// end. Made implicitly from the tables themselves:
// `berechne_textbreite(text, stamm_daten->zeichenbreiten_1)`.
struct ZEICHENBREITEN {
    const uint8_t* breiten = nullptr;
    int32_t anzahl = 0;

    ZEICHENBREITEN(const uint8_t* b, int32_t n) : breiten(b), anzahl(b != nullptr && n > 0 ? n : 0) {}
    template <size_t N>
    ZEICHENBREITEN(const uint8_t (&tabelle)[N]) : breiten(tabelle), anzahl(static_cast<int32_t>(N)) {}

    // The advance after code c, or -1 when c is no character or the table
    // holds no entry for it.
    int32_t vorschub(uint8_t c) const {
        if (c < ERSTES_ZEICHEN || c > LETZTES_ZEICHEN) return -1;
        const int32_t i = c - ERSTES_ZEICHEN;
        return i < anzahl ? breiten[i] : -1;
    }
    // The advance from one icon to the next (16 when the table has no such entry).
    int32_t symbol_abstand() const { return SYMBOL_ABSTAND_EINTRAG < anzahl ? breiten[SYMBOL_ABSTAND_EINTRAG] : 16; }
};

// The width of a text in pixels: the sum of the advances of its characters
// (codes 26..122); icon codes and other bytes take no room. Equals the
// advance the text drawers report for the same text and table.
int32_t berechne_textbreite(const char* text, ZEICHENBREITEN tabelle);
