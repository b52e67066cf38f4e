// One rival company, made from a rival profile: its company number, turn
// countdown and state. Its planning data and its record in the level file
// come with the rival-company work; until then it holds the single values.
#pragma once
#include <cstdint>

class GEGNER {
public:
    // A rival for company slot + 1 made from profile `profil`: takes the
    // profile's turn pause, start capital and name.
    GEGNER(int32_t slot, int32_t profil);
    ~GEGNER() = default;

    int32_t merker_1 = 1;
    int32_t wartezeit = 0;
    int32_t profilnummer = 0;
    int32_t stichjahr = 2060;
    int32_t restwert = 100;
    int32_t merker_2 = 0;
    int32_t merker_3 = 0;
    int32_t zustand = 1000;
    int32_t firmennummer = 0;
    int32_t merker_4 = 0;
};
