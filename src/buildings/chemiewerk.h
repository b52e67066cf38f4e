// The chemical works (type 12): plastic, up to a capacity that grows with
// the decades, refilled each month with its works sound.
#pragma once
#include "buildings/rohstoff.h"

class CHEMIEWERK : public ROHSTOFFSTELLE {
public:
    CHEMIEWERK(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t SATZ_GROESSE = 24;
    // The capacity a record is read with until the capacity pass sets the year's.
    static constexpr int32_t LADE_KAPAZITAET = 96;
    static constexpr int32_t PRODUKT = 1;
    static constexpr int32_t INFOSEITE = 4;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);

    void aktualisiere() override;
    void berechne_kapazitaet() override;

protected:
    int32_t infoseite() const override { return INFOSEITE; }
};
