// The steel works (type 13): aluminium, copper sheet and steel sheet in three
// slots, each with its own capacity and price.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

class STAHLWERK : public GEBAEUDE {
public:
    STAHLWERK(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t SATZ_GROESSE = 64;
    static constexpr int32_t LADE_KAPAZITAET[3] = {48, 72, 80};
    static constexpr int32_t INFOSEITE = 5;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);

    int32_t suche_lagerplatz(int32_t produkt) override;
    void aktualisiere() override;
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    int32_t hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) override;
    // Index 0..2 is the slot: aluminium, copper sheet, steel sheet.
    int32_t hole_kapazitaet(int32_t index) override { return (index >= 0 && index < 3) ? kapazitaet[index] : 0; }
    void berechne_kapazitaet() override;
    int32_t hole_preis(int32_t p) override;
    int32_t hole_merker() override { return merker; }
    void setze_merker(int32_t wert) override { merker = wert; }

    LAGERPLATZ lager[3] = {{2, 0, 1}, {3, 0, 1}, {4, 0, 1}};
    int32_t kapazitaet[3] = {};
    int32_t preis[3] = {};
    int32_t merker = 1;
};
