// The checksum of the whole game state, for end-to-end tests: one 64-bit
// FNV-1a sum per part over a field-by-field little-endian serialisation,
// and one sum over the parts. It holds what a save keeps and nothing else:
// no padding, no pointers, no clock readings, no screen size, no view.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint64_t FNV_ANFANG = 0xcbf29ce484222325ull;
constexpr uint64_t FNV_PRIMZAHL = 0x100000001b3ull;

// 64-bit FNV-1a, continued from `stand` (a fresh sum starts at FNV_ANFANG).
constexpr uint64_t fnv1a_64(const uint8_t* daten, size_t anzahl, uint64_t stand = FNV_ANFANG) {
    for (size_t i = 0; i < anzahl; ++i) {
        stand ^= daten[i];
        stand *= FNV_PRIMZAHL;
    }
    return stand;
}

struct PRUEFSUMMEN_TEIL {
    const char* name;
    uint64_t wert;
};

// Every part's sum, in the fixed order of the table in pruefsumme.cpp
// (spiel, karte, netz, statistik, gegner, gebaeude, fahrzeuge, then what
// later subsystems add).
std::vector<PRUEFSUMMEN_TEIL> berechne_pruefsummen();
// The sum over the parts: FNV-1a over each part's sum as 8 bytes
// little-endian, in order.
uint64_t gesamte_pruefsumme(const std::vector<PRUEFSUMMEN_TEIL>& teile);
// 16 lowercase hex digits.
std::string pruefsumme_hex(uint64_t wert);
// What the driver's `pruefsumme` prints: "pruefsumme <sum>", then
// "pruefsumme <part> <sum>" per part.
std::vector<std::string> pruefsummen_zeilen();
