// The warehouse (type 20): a company's buffer store of up to fifteen
// products. PLATZHALTER(LAGERHALLE): until its own class is built it keeps
// its stock and record and answers the interface's defaults otherwise.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

class LAGERHALLE : public GEBAEUDE {
public:
    LAGERHALLE(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t LAGER = 15;
    static constexpr int32_t SATZ_GROESSE = 12 * LAGER;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override {
        wirke_nach_typ(stadt, gewicht, GEBAEUDETYP_LAGERHALLE);
    }

    LAGERPLATZ lager[LAGER];  // a slot never used is {-1, 0, 0}
};
