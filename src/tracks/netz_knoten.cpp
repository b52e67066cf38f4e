// A junction node of the track network: construction and emptying of ports.
#include "tracks/netz_knoten.h"

NETZ_KNOTEN::NETZ_KNOTEN() {
    for (int32_t p = 0; p < 4; ++p) leere_anschluss(p);
}

void NETZ_KNOTEN::leere_anschluss(int32_t p) {
    if (p < 0 || p > 3) return;
    nachbar[p] = 0;
    kantenlaenge[p] = 0;
    anschluss_belegt[p] = 0;
    gegenanschluss[p] = KEIN_GEGENANSCHLUSS;
}
