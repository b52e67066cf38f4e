// The mine (type 10): gold, silver or diamonds. PLATZHALTER(MINE): until its
// own class is built it keeps its stock and record and answers the
// interface's defaults otherwise.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

class MINE : public GEBAEUDE {
public:
    MINE(int32_t x = 0, int32_t y = 0, int32_t produkt = 0);

    static constexpr int32_t SATZ_GROESSE = 28;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override {
        wirke_nach_typ(stadt, gewicht, GEBAEUDETYP_MINE);
    }

    LAGERPLATZ lager;
    int32_t produkt;
    int32_t kapazitaet = 24;
    int32_t preis = 0;
    int32_t merker = 1;
};
