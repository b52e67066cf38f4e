// The point-pair list: a count the file cannot hold is refused without a
// pair read; a list taken saves back to the bytes it was read from.
#include "app/punkt_liste.h"
#include "fuzz_hilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PUNKT_LISTE l;
    l.fuege_vorne_ein(3, -4);
    l.fuege_vorne_ein(1, 2);
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    l.speichere(s);
    schreibe_saat("paare", b);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    PUNKT_LISTE l;
    DATEI_LESER leser(daten, laenge);
    const int gut = l.lade(leser);
    if (gut != 1) {
        FUZZ_PRUEFE(l.anzahl() == 0);
        l.loesche_alle();
        return 0;
    }
    int32_t n = 0;
    DATEI_LESER zaehler(daten, laenge);
    FUZZ_PRUEFE(zaehler.lies_i32(n));
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    FUZZ_PRUEFE(l.speichere(s));
    if (n >= 1) {
        FUZZ_PRUEFE(l.anzahl() == n);
        FUZZ_PRUEFE(b == std::vector<uint8_t>(daten, daten + 4 + 8 * static_cast<size_t>(n)));
    } else {
        FUZZ_PRUEFE(l.anzahl() == 0);
    }
    l.loesche_alle();
    return 0;
}
