// The rail terminal: adding a platform line.
#include "buildings/bahn_terminal.h"

#include "app/spiel_daten.h"
#include "app/statistik.h"

int32_t BAHN_TERMINAL::baue_bahnsteig() {
    spuren += 1;
    if (spiel_daten == nullptr) return 0;
    const int32_t betrag = spiel_daten->gebaeude_typen[6].preis / 2;
    buche_kosten(besitzer, statistik_daten.gebaeudekauf_kosten, betrag);
    buche_firmenwert(besitzer, betrag);
    return betrag;
}
