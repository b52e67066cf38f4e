// An output line of a script command made of its words: texts as they
// stand, whole numbers written out, one space between two words. The line
// grows word by word (GCC 12 warns falsely on chains of operator+).
#pragma once
#include <concepts>
#include <string>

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
