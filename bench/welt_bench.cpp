// A whole world generation at the largest settings: mountains from the data
// set's summer stamps, ground, towns, forests and industries.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/landschaft.h"
#include "platform/zufall.h"

#include "gemeinsam/spiel_umgebung.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The data set lies beside the benchmark programs' folder (build/data).
std::string datenordner() {
    char pfad[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0) return "data/korvat";
    return (std::filesystem::path(std::string(pfad, static_cast<size_t>(n))).parent_path().parent_path() / "data" /
            "korvat")
        .string();
}

struct WELT {
    SPIEL_UMGEBUNG umgebung;
    WELT() {
        umgebung.oeffne_landschaft();
        umgebung.oeffne_gebaeude_und_staedte();
        spiel_daten->pfade[3 * PFAD_DATEN + spiel_daten->Installation] = datenordner();
    }
};

void erzeuge(benchmark::State& state, int32_t jahreszeit) {
    static WELT welt;
    SPIEL_DATEN& sd = *spiel_daten;
    sd.jahreszeit = jahreszeit;
    for (int32_t& p : sd.welt_param) p = 4;
    uint32_t saat = 1;
    for (auto _ : state) {
        state.PauseTiming();
        spiel_srand(saat++);
        landschaft->loesche_karte();
        stadt_verwaltung->loesche_alle();
        state.ResumeTiming();
        landschaft->erzeuge_welt();
        if (landschaft->gen_stand.industrie_fertig != 1) {
            state.SkipWithError("no stamp file");
            break;
        }
        landschaft->gen_stand = LANDSCHAFT::GEN_FORTSCHRITT_STAND{};
    }
}

void BM_Welt_Fruehling(benchmark::State& state) { erzeuge(state, 1); }
void BM_Welt_Sommer(benchmark::State& state) { erzeuge(state, 2); }
void BM_Welt_Herbst(benchmark::State& state) { erzeuge(state, 3); }
BENCHMARK(BM_Welt_Fruehling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Welt_Sommer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Welt_Herbst)->Unit(benchmark::kMillisecond);

}  // namespace
