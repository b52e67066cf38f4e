// The reference price of a product in a given year, after its ageing.
#pragma once
#include "app/produkt.h"

#include <cstdint>

// The reference price (`ereignis_wert`) counted at the ageing percent that
// holds in `jahr`; the later ageing step wins once both have begun.
int32_t gealterter_preis(const PRODUKT& produkt, int32_t jahr);
