// The two bitmap fonts of the game, font_1.rwm (16 x 16, text and icons) and
// font_2.rwm (8 x 8, capitals for small labels), drawn from the glyph art.
#pragma once

#include "rwm_schreiber.h"

#include <cstdint>
#include <string>

constexpr int SCHRIFT_ERSTES_ZEICHEN = 26;  // code of the glyph in the top cell
constexpr int SCHRIFT_1_ZELLE = 16;
constexpr int SCHRIFT_1_LETZTES_ZEICHEN = 122;  // codes above are icons
constexpr int SCHRIFT_1_LETZTES_SYMBOL = 255;
constexpr int SCHRIFT_2_ZELLE = 8;
constexpr int SCHRIFT_2_LETZTES_ZEICHEN = 95;

// Glyph ink of the text codes; the game paints any non-zero pixel in its own colour.
constexpr uint8_t SCHRIFT_TINTE = 255;

// Icon codes the game writes into texts. One unit of goods, repeated along a row to
// show an amount (stock and input lists), drawn as a small timber crate.
constexpr int SYMBOL_EINHEIT = 123;

// Advance after each character, entry c - 26 for code c, as the game's width tables
// give them; entry 97 of the first is the step between icons. The glyphs are drawn to
// fit: ink stays within the advance less one pixel of spacing.
constexpr uint8_t BREITEN_SCHRIFT_1[98] = {
    9,  10, 10, 8,  8,  8,                                       // 26..31 Ä Ö Ü ä ö ü
    6,  3,  7,  7,  7,  12, 0,  0,  4, 4,  7,  7,  6,  5, 4, 5,  // 32..47 space ! " # $ % & ' ( ) * + , - . /
    8,  8,  8,  8,  8,  8,  8,  8,  8, 8,                        // 48..57 digits
    4,  6,  8,  8,  8,  8,  13,                                  // 58..64 : ; < = > ? @
    9,  10, 9,  10, 9,  8,  10, 10, 4, 8,  9,  8,  12,           // 65..77 A..M
    10, 10, 9,  10, 10, 8,  9,  10, 9, 15, 10, 11, 10,           // 78..90 N..Z
    4,  5,  4,  0,  9,  0,                                       // 91..96 [ \ ] ^ _ `
    8,  8,  7,  8,  7,  5,  8,  8,  4, 5,  7,  4,  12,           // 97..109 a..m
    8,  8,  8,  8,  5,  7,  5,  8,  9, 11, 9,  9,  7,            // 110..122 n..z
    16,                                                          // icon step
};
constexpr uint8_t BREITEN_SCHRIFT_2[70] = {
    5, 5, 5, 0, 0, 0,                                // 26..31 Ä Ö Ü ä ö ü
    3, 2, 4, 0, 6, 5, 0, 0, 3, 3, 6, 6, 3, 6, 2, 5,  // 32..47
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5,                    // 48..57 digits
    2, 0, 5, 5, 5, 5, 0,                             // 58..64
    5, 5, 5, 5, 5, 5, 5, 5, 2, 5, 5, 4, 6,           // 65..77 A..M
    5, 5, 5, 5, 5, 5, 4, 5, 6, 6, 6, 6, 6,           // 78..90 N..Z
    3, 5, 3, 0, 5,                                   // 91..95 [ \ ] ^ _
};

// 16 x 3680: text glyphs 26..122, then the icons 123..255.
RWM_BILD zeichne_schrift_1();
// 8 x 560: glyphs 26..95.
RWM_BILD zeichne_schrift_2();

// Text in font 1 on the data builder's pictures: its width in pixels, and
// the text drawn in one colour from (x, y); characters outside the font
// are skipped.
int textbreite_schrift_1(const std::string& text);
void schreibe_schrift_1(RWM_BILD& b, const std::string& text, int x, int y, uint8_t farbe);
// The same in font 2 (capitals, digits and Ä Ö Ü as codes 26..28).
int textbreite_schrift_2(const std::string& text);
void schreibe_schrift_2(RWM_BILD& b, const std::string& text, int x, int y, uint8_t farbe);
