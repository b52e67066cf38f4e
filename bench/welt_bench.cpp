// A whole world generation at the largest settings, per season: mountains
// from the data set's stamps, ground, forests, the towns and the industry.
// Every run starts from an empty map, town manager and building table, and
// reports the towns and buildings it made.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/weltgenerator.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/landschaft.h"
#include "platform/zufall.h"

#include "gemeinsam/spiel_umgebung.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The data set lies beside the benchmark programs' folder (build/data).
std::string datenordner() {
    std::error_code f;
    const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", f);
    if (f) return "data/korvat";
    return (programm.parent_path().parent_path() / "data" / "korvat").string();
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
    int64_t staedte = 0, gebaeude = 0;
    for (auto _ : state) {
        state.PauseTiming();
        spiel_srand(saat++);
        landschaft->loesche_karte();
        stadt_verwaltung->loesche_alle();
        delete gebaeude_tabelle;
        gebaeude_tabelle = new GEBAEUDE_TABELLE();
        state.ResumeTiming();
        erzeuge_welt();
        if (landschaft->gen_stand.industrie_fertig != 1) {
            state.SkipWithError("no stamp file");
            break;
        }
        landschaft->gen_stand = LANDSCHAFT::GEN_FORTSCHRITT_STAND{};
        state.PauseTiming();
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) staedte += s != nullptr ? 1 : 0;
        for (const std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege) gebaeude += g != nullptr ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["staedte"] = benchmark::Counter(static_cast<double>(staedte), benchmark::Counter::kAvgIterations);
    state.counters["gebaeude"] = benchmark::Counter(static_cast<double>(gebaeude), benchmark::Counter::kAvgIterations);
}

void BM_Welt_Fruehling(benchmark::State& state) { erzeuge(state, 1); }
void BM_Welt_Sommer(benchmark::State& state) { erzeuge(state, 2); }
void BM_Welt_Herbst(benchmark::State& state) { erzeuge(state, 3); }
BENCHMARK(BM_Welt_Fruehling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Welt_Sommer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Welt_Herbst)->Unit(benchmark::kMillisecond);

}  // namespace
