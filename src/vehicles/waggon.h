// A wagon of a train. PLATZHALTER(WAGGON): until the trains are built it
// holds what the map view's moving layer reads and writes of a wagon.
#pragma once
#include <cstdint>

class WAGGON {
public:
    uint8_t anzeige_x = 0, anzeige_y = 0;  // the cell its sprite is placed from
    int32_t schritt = 0;
    uint8_t fahrtrichtung = 0;
    int32_t ladung_menge = 0;
    int32_t ladung_produkt = -1;
    int32_t im_tunnel = 0;
    int32_t auf_bruecke = 0;
    int32_t bild_links = -1, bild_rechts = -1, bild_oben = -1, bild_unten = -1;
};
