// A rival's record: a refused record changes nothing but the rival's state
// (-1); a record taken saves as one that loads to itself.
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "fuzz_hilfe.h"

namespace {

std::vector<uint8_t> gespeichert(const GEGNER& g) {
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    FUZZ_PRUEFE(g.speichere(s));
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spiel_daten = new SPIEL_DATEN();
    GEGNER g(1, 2);
    g.eintraege_1.haenge_an()->eintrag_art = 3;
    g.werte_1.haenge_an()->a = 9;
    g.arbeitsdaten.paarliste.fuege_vorne_ein(4, 5);
    schreibe_saat("gegner", gespeichert(g));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    GEGNER g(0, 1);
    g.eintraege_2.haenge_an()->eintrag_wert = 77;
    const int32_t zustand = g.zustand;
    const std::vector<uint8_t> vorher = gespeichert(g);
    DATEI_LESER leser(daten, laenge);
    if (!g.lade(leser)) {
        FUZZ_PRUEFE(g.zustand == -1);
        g.zustand = zustand;
        FUZZ_PRUEFE(gespeichert(g) == vorher);
        return 0;
    }
    const std::vector<uint8_t> einmal = gespeichert(g);
    GEGNER wieder(2, 0);
    DATEI_LESER zurueck(einmal.data(), einmal.size());
    FUZZ_PRUEFE(wieder.lade(zurueck));
    FUZZ_PRUEFE(gespeichert(wieder) == einmal);
    return 0;
}
