// The reference price of a product in a given year, after its ageing.
#include "app/produkt_preis.h"

int32_t gealterter_preis(const PRODUKT& produkt, int32_t jahr) {
    // Computed in 64 bits: an event may have raised the reference price far
    // enough that the percent product would not fit 32 bits.
    const int64_t wert = produkt.ereignis_wert;
    if (produkt.verfall_jahr_2 != 0 && jahr >= produkt.verfall_jahr_2)
        return static_cast<int32_t>(wert * produkt.verfall_prozent_2 / 100);
    if (produkt.verfall_jahr_1 != 0 && jahr >= produkt.verfall_jahr_1)
        return static_cast<int32_t>(wert * produkt.verfall_prozent_1 / 100);
    return produkt.ereignis_wert;
}
