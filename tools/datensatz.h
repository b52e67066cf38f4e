// The data set as a whole: the folder tree the game expects and every file in it.
// Each kind of art adds its files in a module of its own (see datensatz_dateien).
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// One file of the data set: its path below the data folder, in the lower-case
// spelling the game uses, and the function that writes it to the given full path.
struct DATENSATZ_DATEI {
    std::string pfad;
    std::function<void(const std::filesystem::path& ziel)> schreibe;
};
using DATEI_LISTE = std::vector<DATENSATZ_DATEI>;

// Folders below the data folder, parents first (laid out for Installation 0: the
// CD tree in korvat/, the player's bewerb/ beside it).
std::span<const char* const> datensatz_ordner();
// Every file of the set: the fonts and the tile, then what each kind of art adds.
DATEI_LISTE datensatz_dateien();

// Writes one file of the set through the one write-aside-then-rename helper,
// creating its folder. Throws std::runtime_error naming the path on failure.
void schreibe_bytes(const std::vector<uint8_t>& daten, const std::filesystem::path& ziel);

// Writes the whole set below `wurzel`, creating folders as needed. Throws
// std::runtime_error naming the file on the first failure.
void baue_datensatz(const std::filesystem::path& wurzel);
