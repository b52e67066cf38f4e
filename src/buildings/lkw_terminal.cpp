// The truck terminal's record.
#include "buildings/lkw_terminal.h"

#include "buildings/gebaeude_satz.h"

#include <cstring>

LKW_TERMINAL::LKW_TERMINAL(int32_t x, int32_t y) : GEBAEUDE(x, y) {}

void LKW_TERMINAL::setze_name(const char* text) {
    if (text == nullptr) return;
    std::strncpy(name, text, TERMINAL_NAME_LAENGE - 1);
    name[TERMINAL_NAME_LAENGE - 1] = '\0';
}

bool LKW_TERMINAL::speichere(DATEI_SCHREIBER& datei) { return datei.schreibe(name, TERMINAL_NAME_LAENGE); }

bool LKW_TERMINAL::lade(DATEI_LESER& datei) { return lies_name(datei, name, TERMINAL_NAME_LAENGE); }

bool LKW_TERMINAL::pruefe_satz(DATEI_LESER& datei) {
    char probe[TERMINAL_NAME_LAENGE];
    return lies_name(datei, probe, TERMINAL_NAME_LAENGE);
}
