// The common base of every vehicle. Until the vehicles are built it only
// carries what the frame needs: an id and a virtual destructor.
#pragma once
#include <cstdint>

class FAHRZEUG {
public:
    virtual ~FAHRZEUG() = default;
    int32_t id = 0;
};
