// The cell position that opens the 64-byte position block of a vehicle's
// and of a wagon's record alike: the cell, the step within it, the display
// cell, the three headings and the cell before. Bytes 2 and 3 and what
// follows byte 14 are each record's own.
#pragma once
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"

#include <cstdint>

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
