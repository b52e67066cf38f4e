// A building that stores goods of any product by slot (a factory, the
// warehouse): its slots, each claimed by the first delivery of a product
// and given up when emptied.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

class WARENLAGER : public GEBAEUDE {
public:
    static constexpr int32_t PLAETZE_HOECHSTENS = 15;

    // The slot that holds the product (-1: a free one), -1 for none.
    int32_t suche_lagerplatz(int32_t produkt) override;
    int32_t suche_freien_lagerplatz() override;
    // Into the product's slot or a free one, claimed now; a product outside
    // the table or no slot: nothing stored and 0 answered.
    int32_t lagere_ware_ein(int32_t produkt, int32_t menge, int32_t teiler) override;
    // Whole units of the product held, with the exact fraction in (zaehler,
    // nenner); 0 and the fraction untouched where no slot holds it.
    int32_t hole_bestand(int32_t produkt, int32_t& zaehler, int32_t& nenner) override;

    LAGERPLATZ lager[PLAETZE_HOECHSTENS];
    int32_t lager_anzahl;

protected:
    // `anzahl` slots, at the most PLAETZE_HOECHSTENS.
    WARENLAGER(int32_t x, int32_t y, int32_t typ, int32_t anzahl)
        : GEBAEUDE(x, y, typ), lager_anzahl(anzahl < PLAETZE_HOECHSTENS ? anzahl : PLAETZE_HOECHSTENS) {}
};
