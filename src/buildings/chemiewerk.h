// The chemical works (type 12): plastic, up to a capacity that grows with
// the decades, refilled each month with its works sound.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

class CHEMIEWERK : public GEBAEUDE {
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
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override {
        wirke_nach_typ(stadt, gewicht, GEBAEUDETYP_CHEMIEWERK);
    }

    void aktualisiere() override;
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    int32_t hole_produkt() override { return PRODUKT; }
    int32_t hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) override;
    int32_t hole_kapazitaet(int32_t) override { return kapazitaet; }
    void berechne_kapazitaet() override;
    int32_t hole_preis(int32_t p) override { return p == PRODUKT ? preis : 0; }
    int32_t hole_merker() override { return merker; }
    void setze_merker(int32_t wert) override { merker = wert; }

    LAGERPLATZ lager{PRODUKT, 0, 1};
    int32_t kapazitaet = 0;
    int32_t preis = 0;
    int32_t merker = 1;
};
