// The network block of the level file: a refused block leaves the running
// network as it was; a block taken saves as a block that loads to itself,
// and its routes can be searched from every node.
#include "app/spiel_daten.h"
#include "fuzz_hilfe.h"
#include "tracks/wege_netz.h"

namespace {

std::vector<uint8_t> gespeichert(WEGE_NETZ& n) {
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    FUZZ_PRUEFE(n.speichere(s) == 1);
    return b;
}

// Three nodes in a line and a fourth on a side branch.
void baue_vorher(WEGE_NETZ& n) {
    n.loesche_alle_knoten();
    for (int32_t i = 0; i < 4; ++i) n.erzeuge_knoten(10 + i, 20);
    n.verbinde_knoten(1, 1, 2, 3, 5, 0);
    n.verbinde_knoten(2, 1, 3, 3, 7, 0);
    n.verbinde_knoten(2, 2, 4, 0, 2, 1);
}

// The one network every input is read into, and its block; a second one
// for the read-back. Both live for the whole run.
WEGE_NETZ& netz() {
    static WEGE_NETZ* n = new WEGE_NETZ();
    return *n;
}
WEGE_NETZ& zweites_netz() {
    static WEGE_NETZ* n = new WEGE_NETZ();
    return *n;
}
std::vector<uint8_t>& vorher() {
    static std::vector<uint8_t> b;
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spiel_daten = new SPIEL_DATEN();
    baue_vorher(netz());
    vorher() = gespeichert(netz());
    schreibe_saat("netz", vorher());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    WEGE_NETZ& n = netz();
    DATEI_LESER leser(daten, laenge);
    if (n.lade(leser) != 1) {
        FUZZ_PRUEFE(n.ladefehler != nullptr);
        FUZZ_PRUEFE(gespeichert(n) == vorher());
        return 0;
    }
    const std::vector<uint8_t> einmal = gespeichert(n);
    WEGE_NETZ& wieder = zweites_netz();
    DATEI_LESER zurueck(einmal.data(), einmal.size());
    FUZZ_PRUEFE(wieder.lade(zurueck) == 1);
    FUZZ_PRUEFE(gespeichert(wieder) == einmal);
    int32_t gesucht = 0;
    for (int32_t id = 1; id <= KNOTEN_MAX && gesucht < 8; ++id)
        if (n.knotentabelle[id]) {
            n.suche_kuerzeste_wege(id);
            ++gesucht;
        }
    // Back to the network before the input.
    DATEI_LESER zuvor(vorher().data(), vorher().size());
    FUZZ_PRUEFE(n.lade(zuvor) == 1);
    return 0;
}
