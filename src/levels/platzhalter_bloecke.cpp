// PLATZHALTER(GEBAEUDE_TABELLE, STADT_VERWALTUNG, FAHRZEUG): the blocks of
// the buildings, the towns and the vehicle records in the level file, until
// their classes write and read them. The buildings and towns are written as
// empty blocks in their places, and only empty blocks are accepted, so no
// file made now can carry anything that would be lost on reading.
#include "app/datei_leser.h"
#include "app/datei_schreiber.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "vehicles/fahrzeug.h"

#include <cstdint>

namespace {

// The name-use block that opens the town block.
constexpr size_t STADT_NAMENBLOCK = 2048;

}  // namespace

bool GEBAEUDE_TABELLE::speichere(DATEI_SCHREIBER& datei) { return datei.schreibe_u32(0) && !datei.fehler(); }

bool GEBAEUDE_TABELLE::pruefe_block(DATEI_LESER& datei) {
    uint32_t anzahl = 0;
    return datei.lies_u32(anzahl) && anzahl == 0;
}

bool GEBAEUDE_TABELLE::lade(DATEI_LESER& datei) {
    if (!pruefe_block(datei)) return false;
    for (GEBAEUDE*& e : eintraege) {
        delete e;
        e = nullptr;
    }
    return true;
}

bool STADT_VERWALTUNG::speichere(DATEI_SCHREIBER& datei) {
    const uint8_t namen[STADT_NAMENBLOCK] = {};
    return datei.schreibe(namen, sizeof namen) && datei.schreibe_u32(0) && !datei.fehler();
}

bool STADT_VERWALTUNG::pruefe_block(DATEI_LESER& datei) {
    uint8_t namen[STADT_NAMENBLOCK];
    uint32_t anzahl = 0;
    return datei.lies(namen, sizeof namen) && datei.lies_u32(anzahl) && anzahl == 0;
}

bool STADT_VERWALTUNG::lade(DATEI_LESER& datei) {
    if (!pruefe_block(datei)) return false;
    loesche_alle();
    return true;
}

bool FAHRZEUG::speichere(DATEI_SCHREIBER& datei) {
    (void)datei;
    return false;
}

bool FAHRZEUG::lade(DATEI_LESER& datei) {
    (void)datei;
    return false;
}

bool FAHRZEUG::pruefe_satz(DATEI_LESER& datei) {
    (void)datei;
    return false;
}
