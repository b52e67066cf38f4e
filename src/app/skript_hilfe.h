// Helpers of the game's script commands: their registration from a table,
// and an output line made of words: texts as they stand, whole numbers
// written out, one space between two words. The line grows word by word
// (GCC 12 warns falsely on chains of operator+).
#pragma once
#include "platform/skriptbefehl.h"

#include <concepts>
#include <initializer_list>
#include <string>

// One command of a registration table: its name and its function.
struct SKRIPT_EINTRAG {
    const char* name;
    SKRIPT_BEFEHL befehl;
};

inline void registriere_skriptbefehle(std::initializer_list<SKRIPT_EINTRAG> befehle) {
    for (const SKRIPT_EINTRAG& b : befehle) registriere_skriptbefehl(b.name, b.befehl);
}

inline void haenge_wort_an(std::string& zeile, const std::string& wort) {
    if (!zeile.empty()) zeile += ' ';
    zeile += wort;
}

inline void haenge_wort_an(std::string& zeile, const char* wort) {
    if (!zeile.empty()) zeile += ' ';
    zeile += wort;
}

template <std::integral ZAHL>
void haenge_wort_an(std::string& zeile, ZAHL zahl) {
    haenge_wort_an(zeile, std::to_string(zahl));
}

template <class... WOERTER>
std::string skript_zeile(const WOERTER&... woerter) {
    std::string zeile;
    (haenge_wort_an(zeile, woerter), ...);
    return zeile;
}
