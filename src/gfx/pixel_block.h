// The raw 8-bit pixels of a picture file in plain memory (the map's sprite
// sheets and the small font), rows top-down with the file's 4-byte stride.
#pragma once
#include <cstdint>
#include <string>

class PIXEL_BLOCK {
public:
    PIXEL_BLOCK();
    ~PIXEL_BLOCK();

    int setze_zurueck();
    void lade(const std::string& pfad);
    void gib_frei();
    bool geladen() const { return pixel != nullptr; }
    int32_t hoehe() const { return -neg_hoehe; }
    int32_t zeilenlaenge() const { return (breite + 3) & ~3; }

    int32_t breite = 0;
    int32_t neg_hoehe = 0;
    void* speicher = nullptr;
    uint8_t* pixel = nullptr;
};
