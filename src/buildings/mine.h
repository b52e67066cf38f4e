// The mine (type 10): gold, silver or diamonds. It refills to its fixed
// capacity each month and sells to any company that loads.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

class MINE : public GEBAEUDE {
public:
    MINE(int32_t x = 0, int32_t y = 0, int32_t produkt = 0);

    static constexpr int32_t SATZ_GROESSE = 28;
    static constexpr int32_t KAPAZITAET = 24;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override {
        wirke_nach_typ(stadt, gewicht, GEBAEUDETYP_MINE);
    }

    // The monthly refill: the stock becomes the capacity, whatever was left.
    void aktualisiere() override;
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    int32_t hole_produkt() override { return produkt; }
    int32_t hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) override;
    int32_t hole_kapazitaet(int32_t) override { return kapazitaet; }
    int32_t hole_preis(int32_t p) override { return p == produkt ? preis : 0; }
    int32_t hole_merker() override { return merker; }
    void setze_merker(int32_t wert) override { merker = wert; }

    LAGERPLATZ lager;
    int32_t produkt;
    int32_t kapazitaet = KAPAZITAET;
    int32_t preis = 0;
    int32_t merker = 1;

private:
    // The control panel's info page of this mine's product.
    int32_t infoseite() const { return produkt - 4; }
};
