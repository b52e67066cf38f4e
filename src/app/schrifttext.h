// Text in the bitmap font's code: the game's tables are written in UTF-8
// with real umlauts; the game state and the pictures hold the font's codes.
#pragma once
#include <cstddef>

// Copies a UTF-8 text into a fixed buffer in the bitmap font's code: the six
// umlauts become the codes 26..31, every other byte stays. The tables below
// are written with real umlauts so they read like the screens; the copy is
// cut (and always ended) at the buffer's size.
inline void kopiere_schrifttext(char* ziel, std::size_t platz, const char* text) {
    std::size_t n = 0;
    for (const char* p = text; *p != '\0' && n + 1 < platz; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == 0xC3 && p[1] != '\0') {
            const auto folge = static_cast<unsigned char>(p[1]);
            char code = 0;
            switch (folge) {
                case 0x84: code = 26; break;  // Ä
                case 0x96: code = 27; break;  // Ö
                case 0x9C: code = 28; break;  // Ü
                case 0xA4: code = 29; break;  // ä
                case 0xB6: code = 30; break;  // ö
                case 0xBC: code = 31; break;  // ü
                default: break;
            }
            if (code != 0) {
                ziel[n++] = code;
                ++p;
                continue;
            }
        }
        ziel[n++] = static_cast<char>(c);
    }
    if (platz > 0) ziel[n] = '\0';
    // The rest of the buffer is zeroed so a refill leaves no old tail behind.
    for (std::size_t i = n + 1; i < platz; ++i) ziel[i] = '\0';
}
