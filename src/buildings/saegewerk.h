// The saw mill (type 11): timber from the surrounding forest.
// PLATZHALTER(SAEGEWERK): until its own class is built it keeps its forest
// grid, stock and record, cuts no tree and answers the interface's defaults
// otherwise.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

constexpr int32_t SAEGEWERK_FENSTER = 11;  // the forest window is 11 x 11 cells

class SAEGEWERK : public GEBAEUDE {
public:
    SAEGEWERK(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t SATZ_GROESSE = 523;
    static constexpr int32_t LADE_KAPAZITAET = 48;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override {
        wirke_nach_typ(stadt, gewicht, GEBAEUDETYP_SAEGEWERK);
    }

    int32_t baum_x = -1, baum_y = -1;  // the tree cell cut last
    uint8_t arbeit[3] = {};            // work bytes of the last cut
    int32_t reserve = 0;
    int32_t wald[SAEGEWERK_FENSTER][SAEGEWERK_FENSTER] = {};
    LAGERPLATZ lager{0, 0, 1};
    int32_t kapazitaet = 0;
    int32_t preis = 0;
    int32_t merker = 1;
};
