// The buildings table's block: the check takes any bytes without a crash,
// and takes the same when it keeps the shops it read; a block it takes is
// read by the table whole with those shops, to the same end, and builds
// buildings that set their capacities and run a month of the raw sites;
// the table then saves a block that the check takes again and that reads
// back to the same bytes.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "fuzz_hilfe.h"

#include <cstring>

namespace {

std::vector<uint8_t> gespeichert() {
    return geschrieben([](DATEI_SCHREIBER& s) { return gebaeude_tabelle->speichere(s); });
}

// Reads a block into the table; the bytes it took.
size_t lade(const uint8_t* daten, size_t laenge, GEBAEUDE_VORAB* vorab = nullptr) {
    DATEI_LESER l(daten, laenge);
    FUZZ_PRUEFE(gebaeude_tabelle->lade(l, vorab));
    gebaeude_tabelle->aktualisiere_kapazitaeten();
    return laenge - static_cast<size_t>(l.rest());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    umgebung().oeffne_landschaft();
    umgebung().oeffne_gebaeude_und_staedte();
    stamm_daten->fuelle_gebaeudetypen();
    spiel_daten->jahr = 1975;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    DATEI_LESER l(daten, laenge);
    static GEBAEUDE_VORAB vorab;
    DATEI_LESER behaltend(daten, laenge);
    const bool gut = GEBAEUDE_TABELLE::pruefe_block(l);
    FUZZ_PRUEFE(GEBAEUDE_TABELLE::pruefe_block(behaltend, &vorab) == gut);
    if (!gut) {
        for (std::unique_ptr<GEBAEUDE>& g : vorab.eintraege) g.reset();
        return 0;
    }
    const size_t block = laenge - static_cast<size_t>(l.rest());
    FUZZ_PRUEFE(behaltend.rest() == l.rest());
    FUZZ_PRUEFE(lade(daten, laenge, &vorab) == block);
    for (const std::unique_ptr<GEBAEUDE>& g : vorab.eintraege) FUZZ_PRUEFE(g == nullptr);
    const std::vector<uint8_t> einmal = gespeichert();
    gebaeude_tabelle->aktualisiere_rohstoffproduzenten();
    DATEI_LESER wieder(einmal.data(), einmal.size());
    FUZZ_PRUEFE(GEBAEUDE_TABELLE::pruefe_block(wieder) && wieder.rest() == 0);
    FUZZ_PRUEFE(lade(einmal.data(), einmal.size()) == einmal.size());
    FUZZ_PRUEFE(gleich(gespeichert(), einmal));
    gebaeude_tabelle->loesche_alle();
    return 0;
}
