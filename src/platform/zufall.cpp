// The game's one random generator and its seeding, and the second sequence
// of what is only shown or heard.
#include "platform/zufall.h"

#include <ctime>

namespace {
uint32_t zustand = 1;
uint32_t anzeige_zustand = 1;
bool saat_fest = false;
uint32_t feste_saat = 0;

int naechste_zahl(uint32_t& s) {
    s = s * 214013u + 2531011u;
    return static_cast<int>((s >> 16) & 0x7FFF);
}

// A fixed seed from the command line makes every run repeat itself.
uint32_t saat_der_zeit() {
    return saat_fest ? feste_saat : static_cast<uint32_t>(std::time(nullptr));
}
}  // namespace

void spiel_srand(uint32_t saat) {
    zustand = saat;
}

int spiel_rand() {
    return naechste_zahl(zustand);
}

uint32_t spiel_rand_zustand() {
    return zustand;
}

void setze_feste_saat(bool gesetzt, uint32_t saat) {
    saat_fest = gesetzt;
    feste_saat = saat;
}

void spiel_srand_zeit() {
    spiel_srand(saat_der_zeit());
}

int anzeige_rand() {
    return naechste_zahl(anzeige_zustand);
}

void anzeige_srand_zeit() {
    anzeige_zustand = saat_der_zeit();
}
