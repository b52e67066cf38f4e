// The data set as a whole: the folder tree the game expects and every file in it.
// Later art adds its files as rows of datensatz_dateien() in datensatz.cpp.
#pragma once

#include <filesystem>
#include <span>

// One file of the data set: its path below the data folder, in the lower-case
// spelling the game uses, and the function that writes it to the given full path.
struct DATENSATZ_DATEI {
    const char* pfad;
    void (*schreibe)(const std::filesystem::path& ziel);
};

// Folders below the data folder, parents first (laid out for Installation 0: the
// CD tree in korvat/, the player's bewerb/ beside it).
std::span<const char* const> datensatz_ordner();
std::span<const DATENSATZ_DATEI> datensatz_dateien();

// Writes the whole set below `wurzel`, creating folders as needed. Throws
// std::runtime_error naming the file on the first failure.
void baue_datensatz(const std::filesystem::path& wurzel);
