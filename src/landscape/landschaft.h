// The landscape engine: the one object that changes the terrain. It owns
// the marker, the track network and the construction rules, and offers the
// whole-map services on the cells.
#pragma once
#include <cstdint>

class LANDSCHAFT {
public:
    // Creates the marker, the track network and the construction rules, in
    // that order, then wipes the map.
    LANDSCHAFT();
    // Deletes the three in the same order.
    ~LANDSCHAFT();
    LANDSCHAFT(const LANDSCHAFT&) = delete;
    LANDSCHAFT& operator=(const LANDSCHAFT&) = delete;

    // Every field of every cell 0, except the redraw mark, which is 1.
    void loesche_karte();

    int32_t schritte = 0;
    uint8_t* berge_daten = nullptr;
    void* berge_speicher = nullptr;
    int32_t blockiert = 0;
    int32_t blockiert_x = 0, blockiert_y = 0;
    int32_t senken = 0;
};

extern LANDSCHAFT* landschaft;
