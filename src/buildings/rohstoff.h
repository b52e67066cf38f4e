// What the four raw-material sites share: the capacity of the year, the
// sale of portions with its charge to the buying company, and the refresh
// of the displays that show a site.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

#include <cstdint>

// The decade factor D = (jahr - 1960) / 10 of the capacities.
int32_t rohstoff_jahrzehnt();
// Takes a / d units from the slot for company `firma` and charges it
// preis * a / d as raw materials; the slot is reduced. False, with nothing
// taken or charged, for a request the slot does not hold.
bool verkaufe_rohstoff(LAGERPLATZ& lager, int32_t a, int32_t d, int32_t preis, int32_t firma);
// Sets a slot's whole units down to the capacity when it holds more.
void begrenze_auf_kapazitaet(LAGERPLATZ& lager, int32_t kapazitaet);
// Redraws the open site window when it shows building g, and asks the panel
// to refresh its info page `seite` while the info tool is active.
void aktualisiere_rohstoffanzeigen(const GEBAEUDE& g, int32_t seite);

// A raw-material site of one product (the chemical works, the mine, the saw
// mill): its slot, the capacity of the year, its price and its flag, and the
// sale out of the slot.
class ROHSTOFFSTELLE : public GEBAEUDE {
public:
    // Sells for the product the site makes, while its slot holds it.
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    int32_t hole_produkt() const override { return produkt; }
    int32_t hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) override;
    int32_t hole_kapazitaet(int32_t) override { return kapazitaet; }
    int32_t hole_preis(int32_t p) override { return p == produkt ? preis : 0; }
    int32_t hole_merker() override { return merker; }
    void setze_merker(int32_t wert) override { merker = wert; }

    int32_t produkt;
    LAGERPLATZ lager;
    int32_t kapazitaet = 0;
    int32_t preis = 0;
    int32_t merker = 1;

protected:
    // An empty slot of the product.
    ROHSTOFFSTELLE(int32_t x, int32_t y, int32_t typ, int32_t p) : GEBAEUDE(x, y, typ), produkt(p), lager{p, 0, 1} {}
    // The control panel's info page of the site.
    virtual int32_t infoseite() const = 0;
    // A slot sold empty; the site keeps its product unless it says otherwise.
    virtual void leer_verkauft() {}
    // The record's last three fields: capacity, price and flag; a price
    // read is never negative.
    bool speichere_werte(DATEI_SCHREIBER& datei) const;
    bool lies_werte(DATEI_LESER& datei);
};
