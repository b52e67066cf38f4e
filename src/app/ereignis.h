// One record of the random-event table (92 bytes in a level file): the
// products whose price an event changes, the prices, and its duration.
#pragma once
#include <cstdint>

struct EREIGNIS {
    int32_t erstes_jahr;   // 0 marks an empty slot
    int8_t produkt[9];     // -1 empty
    int32_t wert_neu[9];
    int32_t wert_alt[9];
    uint8_t dauer;
    uint8_t restdauer;
    uint8_t starts;
};

constexpr int EREIGNIS_PLAETZE = 40;
constexpr int ANZAHL_EREIGNISSE = 27;
