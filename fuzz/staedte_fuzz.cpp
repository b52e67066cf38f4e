// The towns' block: the check takes any bytes without a crash, and takes
// the same when it keeps the towns it read; a block it takes replaces the
// towns whole with those towns, to the same end; the towns then sell for
// a month and save a block that the check takes again and that reads back
// to the same bytes; clearing them leaves no town.
#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "fuzz_hilfe.h"

#include <cstring>

namespace {

std::vector<uint8_t> gespeichert() {
    return geschrieben([](DATEI_SCHREIBER& s) { return stadt_verwaltung->speichere(s); });
}

size_t lade(const uint8_t* daten, size_t laenge, STAEDTE_VORAB* vorab = nullptr) {
    DATEI_LESER l(daten, laenge);
    FUZZ_PRUEFE(stadt_verwaltung->lade(l, vorab));
    return laenge - static_cast<size_t>(l.rest());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    umgebung().oeffne_landschaft();
    umgebung().oeffne_gebaeude_und_staedte();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    DATEI_LESER l(daten, laenge);
    static STAEDTE_VORAB vorab;
    DATEI_LESER behaltend(daten, laenge);
    const bool gut = STADT_VERWALTUNG::pruefe_block(l);
    FUZZ_PRUEFE(STADT_VERWALTUNG::pruefe_block(behaltend, nullptr, &vorab) == gut && vorab.ganz == gut);
    if (!gut) {
        for (std::unique_ptr<STADT>& s : vorab.staedte) s.reset();
        return 0;
    }
    const size_t block = laenge - static_cast<size_t>(l.rest());
    FUZZ_PRUEFE(behaltend.rest() == l.rest());
    FUZZ_PRUEFE(lade(daten, laenge, &vorab) == block);
    for (const std::unique_ptr<STADT>& s : vorab.staedte) FUZZ_PRUEFE(s == nullptr);
    const std::vector<uint8_t> einmal = gespeichert();
    DATEI_LESER wieder(einmal.data(), einmal.size());
    FUZZ_PRUEFE(STADT_VERWALTUNG::pruefe_block(wieder) && wieder.rest() == 0);
    FUZZ_PRUEFE(lade(einmal.data(), einmal.size()) == einmal.size());
    FUZZ_PRUEFE(gleich(gespeichert(), einmal));
    stadt_verwaltung->aktualisiere_verkaeufe();
    char name[35];
    for (int32_t x : {0, 128, 255}) {
        stadt_verwaltung->erzeuge_terminalname(x, x, name);
        FUZZ_PRUEFE(std::memchr(name, 0, sizeof name) != nullptr);
    }
    stadt_verwaltung->loesche_alle();
    for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) FUZZ_PRUEFE(s == nullptr);
    return 0;
}
