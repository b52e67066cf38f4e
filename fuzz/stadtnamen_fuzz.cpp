// The town-names files: any bytes give 128 names that end within their
// field, none in use, and the name copies and new terminal names that the
// towns make from them end within their fields too.
#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "fuzz_hilfe.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    umgebung().oeffne_plattform();
    umgebung().oeffne_gebaeude_und_staedte();
    // The data folder is the target's own scratch folder.
    const std::filesystem::path datei = als_datei(nullptr, 0, "Names1.txt");
    setze_datenordner(datei.parent_path().parent_path());
    spiel_daten->Installation = 0;
    spiel_daten->pfade[3 * PFAD_DATEN] = "D:\\" + datei.parent_path().filename().string();
    spiel_daten->stadtnamen_satz = 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    als_datei(daten, laenge, "Names1.txt");
    STADT_VERWALTUNG& v = *stadt_verwaltung;
    // The names before: a file that holds none leaves them.
    for (int32_t i = 0; i < STADTNAMEN; ++i) std::snprintf(v.namen[i], STADTNAME_LAENGE, "Alt %d", i);
    for (int32_t& b : v.name_belegt) b = 1;
    v.lade_stadtnamen();
    char kopie[35];
    for (int32_t i = 0; i < STADTNAMEN; ++i) {
        FUZZ_PRUEFE(v.name_belegt[i] == 0);
        FUZZ_PRUEFE(std::memchr(v.namen[i], 0, STADTNAME_LAENGE) != nullptr);
        v.kopiere_name(i, kopie);
        FUZZ_PRUEFE(std::memchr(kopie, 0, sizeof kopie) != nullptr);
    }
    return 0;
}
