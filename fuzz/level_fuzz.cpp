// The level file: any bytes are either taken with every section checked or
// refused with a reason, and the check builds nothing in the running game.
// The first input byte picks a free-game or a career check.
#include "app/spiel_daten.h"
#include "fuzz_hilfe.h"
#include "levels/leveldatei.h"
#include "mapview/spiel_feld.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spiel_daten = new SPIEL_DATEN();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    if (laenge < 1) return 0;
    LEVEL_PRUEFUNG pruefung;
    pruefung.scrollbereich = &SPIEL_FELD::hole_scrollbereich;
    pruefung.nur_bis_ereignisse = (daten[0] & 1) != 0;
    LEVEL_INHALT inhalt;
    std::string grund;
    const int32_t jahr = spiel_daten->jahr;
    const bool genommen = pruefe_leveldatei(daten + 1, laenge - 1, pruefung, inhalt, grund);
    FUZZ_PRUEFE(genommen || !grund.empty());
    FUZZ_PRUEFE(spiel_daten->jahr == jahr);
    return 0;
}
