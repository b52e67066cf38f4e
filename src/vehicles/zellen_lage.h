// The cell position that opens the 64-byte position block of a vehicle's
// and of a wagon's record alike: the cell, the step within it, the display
// cell, the three headings and the cell before. Bytes 2 and 3 and what
// follows byte 14 are each record's own.
#pragma once
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"

#include <cstdint>

// The cell position by itself: what a wagon moves by, and what the train
// keeps of its own places in its history.
struct ZUG_LAGE {
    uint8_t x = 0, y = 0;
    int32_t schritt = 0;
    uint8_t anzeige_x = 0, anzeige_y = 0;
    uint8_t fahrtrichtung_neu = 0, fahrtrichtung = 0, fahrtrichtung_alt = 0;
    uint8_t vorher_x = 0, vorher_y = 0;
};

template <class T>
void schreibe_zellen_lage(uint8_t* pos, const T& t) {
    pos[0] = t.x;
    pos[1] = t.y;
    setze_le_i32(pos + 4, t.schritt);
    pos[8] = t.anzeige_x;
    pos[9] = t.anzeige_y;
    pos[10] = t.fahrtrichtung_neu;
    pos[11] = t.fahrtrichtung;
    pos[12] = t.fahrtrichtung_alt;
    pos[13] = t.vorher_x;
    pos[14] = t.vorher_y;
}

template <class T>
void lies_zellen_lage(const uint8_t* pos, T& t) {
    t.x = pos[0];
    t.y = pos[1];
    t.schritt = le_i32(pos + 4);
    t.anzeige_x = pos[8];
    t.anzeige_y = pos[9];
    t.fahrtrichtung_neu = pos[10];
    t.fahrtrichtung = pos[11];
    t.fahrtrichtung_alt = pos[12];
    t.vorher_x = pos[13];
    t.vorher_y = pos[14];
}
