// One timetable stop as vehicles keep it, and the timetable template of the
// game state: the last truck timetable given at a terminal, which the next
// truck of its class bought there starts with.
#pragma once
#include <cstdint>

constexpr int32_t FAHRPLAN_HALTE = 10;
constexpr int32_t LADEPLAN_PAARE = 6;
constexpr uint8_t KEINE_ZELLE = 255;

// One timetable stop of 10 bytes: up to four cells (x bytes 0..3, y bytes
// 5..8; 255 = no cell). A stop whose first x is 255 is empty.
struct FAHRPLAN_HALT {
    uint8_t x[4];
    uint8_t frei_4;
    uint8_t y[4];
    uint8_t frei_9;

    bool leer() const { return x[0] == KEINE_ZELLE; }
    // 1 when the stop's first cell is (cx, cy), compared as bytes.
    bool beginnt_bei(int32_t cx, int32_t cy) const {
        return x[0] == static_cast<uint8_t>(cx) && y[0] == static_cast<uint8_t>(cy);
    }
    void leere() {
        for (int32_t k = 0; k < 4; ++k) x[k] = y[k] = KEINE_ZELLE;
    }
};
static_assert(sizeof(FAHRPLAN_HALT) == 10, "a timetable stop is 10 bytes in memory and on file");

struct FAHRPLAN_VORLAGE {
    int32_t klasse;  // the truck class (model % 3) it was given for
    FAHRPLAN_HALT halte[FAHRPLAN_HALTE];
    uint8_t ladeplan[FAHRPLAN_HALTE][LADEPLAN_PAARE][2];  // the product in byte 0
    int32_t voll_laden[FAHRPLAN_HALTE];
    int32_t halt_bleiben[FAHRPLAN_HALTE];
};
static_assert(sizeof(FAHRPLAN_VORLAGE) == 304, "the template keeps the size of its block in the game state");
