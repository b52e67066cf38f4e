// The event records of the level file: the first input byte is the running
// event as the file stores it (the check allows -2..26), the rest the event
// section, with its count or in the older form. A section the check takes
// goes into the game's table as a load puts it there, the running event
// sets its prices, and the table saves as a section that reads back to the
// same records and the same bytes.
#include "app/ereignis.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "fuzz_hilfe.h"
#include "levels/leveldatei.h"

#include <cstring>

namespace {

std::vector<uint8_t> gespeichert() {
    return geschrieben([](DATEI_SCHREIBER& s) { return speichere_ereignis_tabelle(s, spiel_daten->ereignisse); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    umgebung().oeffne_spielstand();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    if (laenge < 1) return 0;
    SPIEL_DATEN& d = *spiel_daten;
    const int8_t laufend = static_cast<int8_t>(daten[0]);
    if (laufend < -2 || laufend >= ANZAHL_EREIGNISSE) return 0;
    LEVEL_INHALT inhalt;
    std::string grund;
    DATEI_LESER l(daten + 1, laenge - 1);
    if (!pruefe_ereignisse(l, inhalt, grund)) {
        FUZZ_PRUEFE(!grund.empty());
        return 0;
    }
    FUZZ_PRUEFE(inhalt.ereignis_anzahl >= 0 && inhalt.ereignis_anzahl <= EREIGNIS_PLAETZE);
    stamm_daten->fuelle_produkte();
    stamm_daten->fuelle_ereignisse();
    for (int32_t i = 0; i < inhalt.ereignis_anzahl; ++i) d.ereignisse[i] = inhalt.ereignisse[i];
    d.ereignis = laufend;
    setze_laufende_ereignispreise();

    const std::vector<uint8_t> einmal = gespeichert();
    LEVEL_INHALT wieder;
    DATEI_LESER zurueck(einmal.data(), einmal.size());
    FUZZ_PRUEFE(pruefe_ereignisse(zurueck, wieder, grund) && zurueck.rest() == 0);
    FUZZ_PRUEFE(wieder.ereignis_anzahl == EREIGNIS_PLAETZE);
    for (int32_t i = 0; i < inhalt.ereignis_anzahl; ++i)
        FUZZ_PRUEFE(std::memcmp(&wieder.ereignisse[i], &inhalt.ereignisse[i], sizeof(EREIGNIS)) == 0);
    for (int32_t i = 0; i < EREIGNIS_PLAETZE; ++i) d.ereignisse[i] = wieder.ereignisse[i];
    FUZZ_PRUEFE(gleich(gespeichert(), einmal));
    return 0;
}
