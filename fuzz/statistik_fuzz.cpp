// The statistics block and the mission goals: a short record changes
// nothing; a record taken saves as one that loads to itself, and the goals
// (no field of which is corrected on reading) save back to exactly the
// bytes they were read from. The first input byte picks the record.
#include "app/statistik.h"
#include "fuzz_hilfe.h"

#include <cstring>
#include <memory>

namespace {

template <class SATZ>
std::vector<uint8_t> gespeichert(const SATZ& s) {
    std::vector<uint8_t> b;
    DATEI_SCHREIBER w(b);
    FUZZ_PRUEFE(s.speichere(w));
    return b;
}

template <class SATZ>
void pruefe(const uint8_t* daten, size_t laenge, bool wie_gelesen) {
    auto satz = std::make_unique<SATZ>();
    std::memset(static_cast<void*>(satz.get()), 0, sizeof(SATZ));
    const std::vector<uint8_t> vorher = gespeichert(*satz);
    FUZZ_PRUEFE(vorher.size() == static_cast<size_t>(SATZ::GROESSE));
    DATEI_LESER leser(daten, laenge);
    if (!satz->lade(leser)) {
        FUZZ_PRUEFE(gespeichert(*satz) == vorher);
        return;
    }
    FUZZ_PRUEFE(laenge >= static_cast<size_t>(SATZ::GROESSE));
    const std::vector<uint8_t> einmal = gespeichert(*satz);
    if (wie_gelesen) FUZZ_PRUEFE(einmal == std::vector<uint8_t>(daten, daten + SATZ::GROESSE));
    auto wieder = std::make_unique<SATZ>();
    DATEI_LESER zurueck(einmal.data(), einmal.size());
    FUZZ_PRUEFE(wieder->lade(zurueck));
    FUZZ_PRUEFE(gespeichert(*wieder) == einmal);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::vector<uint8_t> s(1 + STATISTIK::GROESSE, 0);
    s[0] = 0;
    for (size_t i = 1; i < s.size(); ++i) s[i] = static_cast<uint8_t>(i * 7);
    schreibe_saat("statistik", s);
    std::vector<uint8_t> z(1 + SPIELZIEL::GROESSE, 0);
    z[0] = 1;
    for (size_t i = 1; i < z.size(); ++i) z[i] = static_cast<uint8_t>(i * 13);
    schreibe_saat("spielziel", z);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    if (laenge < 1) return 0;
    if (daten[0] & 1) pruefe<SPIELZIEL>(daten + 1, laenge - 1, true);
    else pruefe<STATISTIK>(daten + 1, laenge - 1, false);  // a rival's loan reads as 0 or 1
    return 0;
}
