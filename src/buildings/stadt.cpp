// The town stand-in.
#include "buildings/stadt.h"

#include "app/spiel_daten.h"

void STADT::sammle_laeden(int32_t laden_typ) {
    (void)laden_typ;
    if (spiel_daten == nullptr) return;
    for (int32_t& r : spiel_daten->stadt_raster) r = -1;
}
