// A map view that counts what the frame asks of it, for tests that check the
// main loop's and the redraw protocol's calls; otherwise the real view.
#pragma once
#include "mapview/spiel_feld.h"

#include <cstdint>

class ZAEHL_FELD : public SPIEL_FELD {
public:
    void aktualisiere_ansicht() override {
        ++ansicht_aktualisierungen;
        SPIEL_FELD::aktualisiere_ansicht();
    }
    void zeichne_bewegte_objekte(int32_t modus) override {
        ++bewegte_zeichnungen;
        SPIEL_FELD::zeichne_bewegte_objekte(modus);
    }
    void aktualisiere_animationen() override {
        ++animationsschritte;
        SPIEL_FELD::aktualisiere_animationen();
    }
    int32_t ansicht_aktualisierungen = 0;
    int32_t bewegte_zeichnungen = 0;
    int32_t animationsschritte = 0;
};
