// The steel works (type 13): aluminium, copper sheet and steel sheet.
// PLATZHALTER(STAHLWERK): until its own class is built it keeps its stocks
// and record and answers the interface's defaults otherwise.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

class STAHLWERK : public GEBAEUDE {
public:
    STAHLWERK(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t SATZ_GROESSE = 64;
    static constexpr int32_t LADE_KAPAZITAET[3] = {48, 72, 80};
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override {
        wirke_nach_typ(stadt, gewicht, GEBAEUDETYP_STAHLWERK);
    }

    LAGERPLATZ lager[3] = {{2, 0, 1}, {3, 0, 1}, {4, 0, 1}};
    int32_t kapazitaet[3] = {};
    int32_t preis[3] = {};
    int32_t merker = 1;
};
