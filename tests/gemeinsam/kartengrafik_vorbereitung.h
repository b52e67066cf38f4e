// What tests and benchmarks set in a fresh game state before they load the
// map graphics: the data folders of install mode 0, spring, the company
// colours in order and three rivals that take part. The test environment
// (spiel_umgebung.h) applies it when it opens a game state for the map.
#pragma once
#include "app/gegner.h"
#include "app/spiel_daten.h"

#include <cstdint>

inline void bereite_kartengrafik_vor(SPIEL_DATEN& d) {
    d.Installation = 0;
    for (int art : {PFAD_DATEN, PFAD_BILDER, PFAD_LANDSCHAFT, PFAD_OBJEKTE}) d.pfade[3 * art] = "D:\\korvat";
    d.jahreszeit = 1;
    d.rotation = 0;
    for (int k = 0; k < 4; ++k) d.firmenfarbe[k] = static_cast<uint8_t>(k);
    for (int i = 0; i < 3; ++i) {
        d.gegner[i] = std::make_unique<GEGNER>(i, i);
        d.gegner[i]->zustand = 1;
    }
}
