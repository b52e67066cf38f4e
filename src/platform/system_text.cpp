// The message box and the conversion of the game's 8-bit text.
#include "platform/system.h"

#include "platform/backend.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

// ---------------------------------------------------------------- message box and text

int MessageBoxA(HWND, const char* text, const char* titel, UINT stil) {
    BACKEND* b = hole_backend();
    if (b == nullptr)
        return IDCANCEL;
    return b->nachrichtenbox(cp1252_nach_utf8(text != nullptr ? text : ""),
                             cp1252_nach_utf8(titel != nullptr ? titel : ""), stil);
}

namespace {

// Appends the line `zeile` broken into pieces of at most `zeichen`.
void haenge_umbrochen_an(std::string& aus, std::string_view zeile, size_t zeichen) {
    const size_t einzug = std::min(zeile.find_first_not_of(' '), zeile.size());
    const std::string_view vorne = zeile.substr(0, einzug);
    std::string_view rest = zeile.substr(einzug);
    bool erste = true;
    // A line too narrow for its indent and a character breaks where it is full.
    const size_t platz = zeichen > einzug + 1 ? zeichen - einzug : 1;
    while (true) {
        if (!erste)
            aus += '\n';
        aus += vorne;
        erste = false;
        if (rest.size() <= platz) {
            aus += rest;
            return;
        }
        // The last space that still fits ends the line and goes; else the
        // last slash that fits stays at its end.
        size_t schnitt = rest.rfind(' ', platz);
        size_t weiter = schnitt + 1;
        if (schnitt == std::string_view::npos || schnitt == 0) {
            schnitt = rest.rfind('/', platz - 1);
            schnitt = schnitt == std::string_view::npos || schnitt == 0 ? platz : schnitt + 1;
            weiter = schnitt;
        }
        aus += rest.substr(0, schnitt);
        rest = rest.substr(weiter);
    }
}

// Code points of the bytes 0x80..0x9F; the five bytes Windows-1252 leaves
// free stand for the control characters of the same number.
constexpr uint16_t zeichen_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void haenge_utf8_an(std::string& aus, uint32_t z) {
    if (z < 0x80) {
        aus.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (z >> 6)));
        aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
        aus.push_back(static_cast<char>(0xE0 | (z >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
}

char nach_cp1252(uint32_t z) {
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return static_cast<char>(z);
    for (int i = 0; i < 32; ++i)
        if (zeichen_80_9f[i] == z)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string umbrochen(const std::string& text, size_t zeichen) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 8);
    size_t anfang = 0;
    while (true) {
        const size_t ende = text.find('\n', anfang);
        haenge_umbrochen_an(aus, std::string_view(text).substr(anfang, ende - anfang), zeichen);
        if (ende == std::string::npos)
            return aus;
        aus += '\n';
        anfang = ende + 1;
    }
}

std::string pfad_zum_zeigen(const std::string& spiel_pfad) {
    return wandle_pfad(spiel_pfad).lexically_normal().string();
}

std::string box_text_mit_pfad(const std::string& vorher, const std::string& spiel_pfad, const std::string& nachher) {
    // The path is in the system's text (UTF-8), the box in the game's: a
    // folder named with an umlaut would otherwise show two odd characters.
    return umbrochen(vorher + "\n " + utf8_nach_cp1252(pfad_zum_zeigen(spiel_pfad)) + nachher);
}

void melde_schreibfehler(HWND besitzer, const char* titel, const char* satz, const char* kurz,
                         const std::string& spiel_pfad, const std::string& grund) {
    std::fprintf(stderr, "montanor: %s: %s: %s\n", kurz, pfad_zum_zeigen(spiel_pfad).c_str(),
                 cp1252_nach_utf8(grund).c_str());
    const std::string text = box_text_mit_pfad(std::string(satz) + ":", spiel_pfad,
                                               grund.empty() ? std::string() : "\n " + grund);
    MessageBoxA(besitzer, text.c_str(), titel, MB_OK | MB_ICONHAND);
}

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
        int laenge = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? (b <= 0xEF ? 3 : 0) : b >= 0xC2 ? 2 : 0;
        uint32_t z = laenge == 4 ? (b & 0x07u) : laenge == 3 ? (b & 0x0Fu) : (b & 0x1Fu);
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
