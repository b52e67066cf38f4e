// The slots of the buildings that store goods of any product.
#include "buildings/warenlager.h"

#include "app/produkt.h"

int32_t WARENLAGER::suche_lagerplatz(int32_t produkt) {
    for (int32_t i = 0; i < lager_anzahl; ++i)
        if (lager[i].produkt == produkt) return i;
    return -1;
}

int32_t WARENLAGER::suche_freien_lagerplatz() { return suche_lagerplatz(-1); }

int32_t WARENLAGER::lagere_ware_ein(int32_t produkt, int32_t menge, int32_t teiler) {
    if (produkt < 0 || produkt >= ANZAHL_PRODUKTE) return 0;
    int32_t s = suche_lagerplatz(produkt);
    if (s < 0) {
        s = suche_freien_lagerplatz();
        // No slot: the goods are refused, not counted as taken.
        if (s < 0) return 0;
        lager[s] = {produkt, 0, 1};
    }
    return lager[s].lagere_ein(menge, teiler);
}

int32_t WARENLAGER::hole_bestand(int32_t produkt, int32_t& zaehler, int32_t& nenner) {
    const int32_t s = produkt < 0 ? -1 : suche_lagerplatz(produkt);
    return s < 0 ? 0 : lager[s].bestand(zaehler, nenner);
}
