// The one conversion between the game's 8-bit text and the system's.
#include "platform/format/zeichensatz.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes Windows-1252 leaves
// free stand for the control characters of the same number.
constexpr uint16_t zeichen_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The size of z picks the form: one byte below 0x80, two below 0x800, three above. The callers
// pass single bytes or 16-bit table entries, so a four-byte form is not needed here.
void haenge_utf8_an(std::string& aus, uint32_t z) {
    if (z < 0x80) {
        aus.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (z >> 6)));
        aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
        // The euro sign 0x20AC becomes E2 82 AC: the top 4 bits, then 6, then 6.
        aus.push_back(static_cast<char>(0xE0 | (z >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
}

char nach_cp1252(uint32_t z) {
    // Outside 0x80..0x9F the two codes agree, so the number is already the byte.
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return static_cast<char>(z);
    for (int i = 0; i < 32; ++i)
        if (zeichen_80_9f[i] == z)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1252_nach_utf8(const std::string& text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            aus.push_back(c);
        else if (b < 0xA0)
            haenge_utf8_an(aus, zeichen_80_9f[b - 0x80]);
        else
            haenge_utf8_an(aus, b);
    }
    return aus;
}

std::string utf8_nach_cp1252(const std::string& text) {
    std::string aus;
    aus.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            aus.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        // Length 0 marks a byte that cannot start a character: 0x80..0xBF only continue one, 0xC0
        // and 0xC1 could only begin overlong forms, and 0xF5 upwards lies beyond Unicode.
        int laenge = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? (b <= 0xEF ? 3 : 0) : b >= 0xC2 ? 2 : 0;
        uint32_t z = laenge == 4 ? (b & 0x07u) : laenge == 3 ? (b & 0x0Fu) : (b & 0x1Fu);
        // The length is checked first, so the loop below does not read past the end of a text that
        // breaks off inside a character.
        bool gut = laenge > 0 && i + static_cast<size_t>(laenge) <= text.size();
        for (int k = 1; gut && k < laenge; ++k) {
            auto f = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((f & 0xC0) != 0x80)
                gut = false;
            else
                z = (z << 6) | (f & 0x3Fu);
        }
        // overlong forms, surrogates and values beyond Unicode are damage too
        if (gut && ((laenge == 3 && (z < 0x800 || (z >= 0xD800 && z <= 0xDFFF))) ||
                    (laenge == 4 && (z < 0x10000 || z > 0x10FFFF))))
            gut = false;
        if (!gut) {
            aus.push_back('?');
            ++i;
            continue;
        }
        aus.push_back(nach_cp1252(z));
        i += static_cast<size_t>(laenge);
    }
    return aus;
}

// Relies on pfad.string() being UTF-8; bytes that do not form it come out as '?'.
std::string pfad_im_spieltext(const std::filesystem::path& pfad) {
    return utf8_nach_cp1252(pfad.string());
}
