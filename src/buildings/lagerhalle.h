// The warehouse (type 20): a company's buffer store of up to fifteen
// products, which takes what nobody else around a terminal takes and gives
// it back last.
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

    int32_t suche_lagerplatz(int32_t produkt) override;
    int32_t suche_freien_lagerplatz() override;
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    // Into the product's slot or a free one, claimed now; no slot: nothing
    // stored and 0 answered.
    int32_t lagere_ware_ein(int32_t produkt, int32_t menge, int32_t teiler) override;
    // 1 when the product has a slot or a free one is left. Asking claims
    // nothing: a slot is claimed only when goods are stored, so questions
    // about goods that then went elsewhere cannot fill the warehouse.
    int32_t pruefe_annahme(int32_t produkt) override;
    int32_t hole_bestand(int32_t produkt, int32_t& zaehler, int32_t& nenner) override;

    LAGERPLATZ lager[LAGER];  // a slot never used is {-1, 0, 0}
};
