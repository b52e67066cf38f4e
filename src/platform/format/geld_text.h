// The game's one rule for amounts and counts on screen: decimal digits in
// groups of three split by '.', the first group without leading zeros and
// every group of thousands marked however large the amount, a '-' ahead of
// a negative amount, then the read-out's ending. Every money text of the
// panel, the pop-ups, the screens and the data builder's texts is made here.
#pragma once
#include <cstddef>
#include <cstdint>

enum class GELD_ENDE {
    KOMMA_STRICH,  // ",-": money in the panel, the info pages and the screens
    PUNKT_STRICH,  // ".-": the purchase screens' prices and a vehicle's running cost
    KEINE,         // counts, the annual balance, the statistics and the company value
};

// Room for the longest text, the smallest 64-bit amount with its ending.
constexpr size_t GELD_TEXT_PLATZ = 32;

// Writes the text into `ziel` (ended by 0, cut to `groesse`) and answers
// `ziel`; 1234567 reads "1.234.567,-", -50000 "-50.000,-", 0 "0,-".
char* geld_text(char* ziel, size_t groesse, int64_t betrag, GELD_ENDE ende = GELD_ENDE::KOMMA_STRICH);
