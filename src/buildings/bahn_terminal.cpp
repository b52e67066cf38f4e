// The rail terminal: adding a platform line, and its record.
#include "buildings/bahn_terminal.h"

#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_satz.h"

#include <cstring>

BAHN_TERMINAL::BAHN_TERMINAL(int32_t x, int32_t y) : GEBAEUDE(x, y) {}

void BAHN_TERMINAL::baue_bahnsteig() {
    spuren += 1;
    if (spiel_daten == nullptr) return;
    const int32_t betrag = spiel_daten->gebaeude_typen[GEBAEUDETYP_BAHNTERMINAL].preis / 2;
    buche_kosten(firma, statistik_daten.gebaeudekauf_kosten, betrag);
    buche_firmenwert(firma, betrag);
}

void BAHN_TERMINAL::setze_name(const char* text) {
    if (text == nullptr) return;
    std::strncpy(name, text, TERMINAL_NAME_LAENGE - 1);
    name[TERMINAL_NAME_LAENGE - 1] = '\0';
}

bool BAHN_TERMINAL::speichere(DATEI_SCHREIBER& datei) {
    const bool a = datei.schreibe(name, TERMINAL_NAME_LAENGE);
    const bool b = datei.schreibe_i32(spuren);
    return a && b;
}

namespace {
bool lies_satz(DATEI_LESER& datei, char* name, int32_t& spuren) {
    return lies_name(datei, name, TERMINAL_NAME_LAENGE) && datei.lies_i32(spuren) && spuren >= 1 &&
           spuren <= BAHNSTEIGE_HOECHSTENS;
}
}  // namespace

bool BAHN_TERMINAL::lade(DATEI_LESER& datei) { return lies_satz(datei, name, spuren); }

bool BAHN_TERMINAL::pruefe_satz(DATEI_LESER& datei) {
    char n[TERMINAL_NAME_LAENGE];
    int32_t s = 0;
    return lies_satz(datei, n, s);
}
