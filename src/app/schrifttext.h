// Text in the bitmap font's code, and the one rule by which every text gets
// there: from the game's tables (UTF-8), from text and title files
// (Windows-1252) and from the keyboard, and back into a title file.
#pragma once
#include <cstddef>
#include <string>

// The font draws plain ASCII and the six umlauts, which it keeps at the
// codes 26..31. It has no sharp s: "ß" is written "ss", as German does
// without one. Any other character beyond ASCII is left out, so that no
// text carries bytes the font would pass over without a trace. Every
// conversion below follows this one rule.
struct UMLAUT {
    char code;             // in the font
    unsigned char cp1252;  // the Windows-1252 byte
    unsigned char utf8_2;  // the second byte of its UTF-8 form, after 0xC3
};
inline constexpr UMLAUT UMLAUTE[6] = {
    {26, 0xC4, 0x84},  // Ä
    {27, 0xD6, 0x96},  // Ö
    {28, 0xDC, 0x9C},  // Ü
    {29, 0xE4, 0xA4},  // ä
    {30, 0xF6, 0xB6},  // ö
    {31, 0xFC, 0xBC},  // ü
};
inline constexpr unsigned char SCHARFES_S_CP1252 = 0xDF;
inline constexpr unsigned char SCHARFES_S_UTF8_2 = 0x9F;
inline constexpr unsigned char UTF8_UMLAUT_1 = 0xC3;

// The font's form of one Windows-1252 byte: one or two characters into
// `aus`, or none for a character the font lacks; answers how many.
inline int schriftzeichen_aus_cp1252(unsigned char b, char (&aus)[2]) {
    if (b < 0x80) {
        aus[0] = static_cast<char>(b);
        return 1;
    }
    for (const UMLAUT& u : UMLAUTE)
        if (b == u.cp1252) {
            aus[0] = u.code;
            return 1;
        }
    if (b == SCHARFES_S_CP1252) {
        aus[0] = aus[1] = 's';
        return 2;
    }
    return 0;
}

// A Windows-1252 text (a line of a text or title file) in the font's code.
inline std::string cp1252_nach_schriftcode(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (const char c : text) {
        char z[2];
        s.append(z, static_cast<size_t>(schriftzeichen_aus_cp1252(static_cast<unsigned char>(c), z)));
    }
    return s;
}

// A text in the font's code as a title file keeps it: the umlauts as their
// Windows-1252 bytes, everything else as it is.
inline std::string schriftcode_nach_cp1252(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        for (const UMLAUT& u : UMLAUTE)
            if (c == u.code) c = static_cast<char>(u.cp1252);
    return s;
}

// Copies a UTF-8 text into a fixed buffer in the font's code. The tables
// are written with real umlauts so that they read like the screens; the
// copy is cut (and always ended) at the buffer's size, and the rest of the
// buffer is zeroed, so that a refill leaves no old tail behind. Answers
// `ziel`.
inline char* kopiere_schrifttext(char* ziel, std::size_t platz, const char* text) {
    if (platz == 0) return ziel;
    std::size_t n = 0;
    const auto haenge_an = [&](char c) {
        if (n + 1 < platz) ziel[n++] = c;
    };
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        if (*p < 0x80) {
            haenge_an(static_cast<char>(*p));
            continue;
        }
        // A character beyond ASCII: an umlaut or the sharp s is written as
        // the font has it; every byte of any other character is left out.
        const unsigned char zweites = p[1];
        if (*p != UTF8_UMLAUT_1 || zweites < 0x80 || zweites >= 0xC0) continue;
        for (const UMLAUT& u : UMLAUTE)
            if (zweites == u.utf8_2) haenge_an(u.code);
        if (zweites == SCHARFES_S_UTF8_2) {
            haenge_an('s');
            haenge_an('s');
        }
        ++p;
    }
    for (std::size_t i = n; i < platz; ++i) ziel[i] = '\0';
    return ziel;
}
