// The chemical works (type 12): plastic. PLATZHALTER(CHEMIEWERK): until its
// own class is built it keeps its stock and record and answers the
// interface's defaults otherwise.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

class CHEMIEWERK : public GEBAEUDE {
public:
    CHEMIEWERK(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t SATZ_GROESSE = 24;
    // The capacity a record is read with until the capacity pass sets the year's.
    static constexpr int32_t LADE_KAPAZITAET = 96;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override {
        wirke_nach_typ(stadt, gewicht, GEBAEUDETYP_CHEMIEWERK);
    }

    LAGERPLATZ lager{1, 0, 1};
    int32_t kapazitaet = 0;
    int32_t preis = 0;
    int32_t merker = 1;
};
