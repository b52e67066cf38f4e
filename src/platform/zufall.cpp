// The game's one random generator and its seeding.
#include "platform/zufall.h"

#include <ctime>

namespace {
uint32_t zustand = 1;
bool saat_fest = false;
uint32_t feste_saat = 0;
}  // namespace

void spiel_srand(uint32_t saat) {
    zustand = saat;
}

int spiel_rand() {
    zustand = zustand * 214013u + 2531011u;
    return static_cast<int>((zustand >> 16) & 0x7FFF);
}

uint32_t spiel_rand_zustand() {
    return zustand;
}

void setze_feste_saat(bool gesetzt, uint32_t saat) {
    saat_fest = gesetzt;
    feste_saat = saat;
}

void spiel_srand_zeit() {
    // A fixed seed from the command line makes every run repeat itself.
    spiel_srand(saat_fest ? feste_saat : static_cast<uint32_t>(std::time(nullptr)));
}
