// The mine (type 10): gold, silver or diamonds. It refills to its fixed
// capacity each month and sells to any company that loads.
#pragma once
#include "buildings/rohstoff.h"

class MINE : public ROHSTOFFSTELLE {
public:
    MINE(int32_t x = 0, int32_t y = 0, int32_t produkt = 0);

    static constexpr int32_t SATZ_GROESSE = 28;
    static constexpr int32_t KAPAZITAET = 24;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);

    // The monthly refill: the stock becomes the capacity, whatever was left.
    void aktualisiere() override;

protected:
    // The control panel's info page of this mine's product.
    int32_t infoseite() const override { return produkt - 4; }
    // An emptied mine holds nothing until its next month.
    void leer_verkauft() override { lager.gib_frei(); }
};
