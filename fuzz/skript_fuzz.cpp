// The headless driver's script, run through the whole program: any script
// ends with an exit code (0, 1 or 2 for a script error), never with a
// crash or an abort. Waits and drags are kept short, so that a run takes
// a bounded time; the data set comes from MONTANOR_DATEN.
#include "rahmen/skriptbefehle.h"
#include "rahmen/spiel_app.h"
#include "fuzz_hilfe.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/intern.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace {

// A script whose waits, drags or coordinates would take long on the
// virtual clock is passed over (it is not wrong, only slow).
bool kurz_genug(const std::string& skript) {
    std::istringstream ein(skript);
    long summe = 0;
    for (std::string zeile; std::getline(ein, zeile);) {
        std::istringstream w(zeile);
        std::string befehl;
        w >> befehl;
        if (befehl != "wait" && befehl != "drag" && befehl != "welt") continue;
        for (long v = 0; w >> v;) {
            if (v < -4000 || v > 4000) return false;
            summe += v < 0 ? -v : v;
        }
    }
    return summe <= 20000;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* daten = std::getenv("MONTANOR_DATEN");
    setze_datenordner(daten != nullptr ? daten : "data");
    setze_feste_saat(true, 1);
    setze_ausgabe_aktiv(false);
    registriere_spiel_skriptbefehle();
    const auto ordner = temp_basis() / ("montanor_fuzz_skript_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner / "bewerb");
    std::filesystem::current_path(ordner);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    if (laenge > 4096) return 0;
    const std::string skript(reinterpret_cast<const char*>(daten), laenge);
    if (!kurz_genug(skript)) return 0;
    HEADLESS_BACKEND backend;
    setze_backend(&backend, 640, 480);
    SPIEL_APP app;
    std::istringstream ein(skript);
    const int code = fuehre_skript_aus(app, backend, ein);
    FUZZ_PRUEFE(code == 0 || code == 1 || code == 2);
    plattform_zuruecksetzen();
    setze_backend(nullptr, 640, 480);
    return 0;
}
