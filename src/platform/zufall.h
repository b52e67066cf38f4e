// The one random generator of the game: the state becomes
// s * 214013 + 2531011 (mod 2^32) and bits 16..30 are the result, 0..32767.
#pragma once
#include <cstdint>

constexpr int SPIEL_RAND_MAX = 32767;
void spiel_srand(uint32_t saat);
int spiel_rand();
uint32_t spiel_rand_zustand();
// A seed fixed by the command line (--seed) replaces every seeding from
// the time; spiel_srand_zeit seeds from the time otherwise.
void setze_feste_saat(bool gesetzt, uint32_t saat);
void spiel_srand_zeit();

// A sequence of its own, the same steps, for what is only shown or heard and
// is no draw of the game's: the body a truck model is pictured with, the
// sound of a town's info page. Looking at a screen or a page must not move
// the draws the game plays on with. Seeded once at start-up, from the time
// or the fixed seed.
int anzeige_rand();
void anzeige_srand_zeit();
