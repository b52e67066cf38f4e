// PLATZHALTER(STADT_VERWALTUNG): the town block of the level file, until the
// town manager writes and reads it. It is written empty in its place, and
// only an empty block is accepted, so no file made now can carry anything
// that would be lost on reading.
#include "app/datei_leser.h"
#include "app/datei_schreiber.h"
#include "buildings/stadt_verwaltung.h"

#include <cstdint>

namespace {

// The name-use block that opens the town block.
constexpr size_t STADT_NAMENBLOCK = 2048;

}  // namespace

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
