// The map view window. Until the map view is built this holds the fields
// that the game state's visibility test and the main window read.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

class SPIEL_FELD : public CWnd {
public:
    const char* klassen_name() const override { return "SPIEL_FELD"; }
    // Clears the cursor marking when it is shown.
    void verberge_markierung() {}

    int32_t zoom = 1;
    int32_t werkzeug = 0;
    double ursprung_u = 0.0;
    double ursprung_v = 0.0;
    int32_t sicht_mitte = 0;
    int32_t sicht_breite = 0;
    int32_t sicht_hoehe = 0;
    HCURSOR mauszeiger = nullptr;
};

extern SPIEL_FELD* spiel_feld;
