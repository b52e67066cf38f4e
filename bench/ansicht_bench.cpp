// A full redraw of the map view at 1024 x 768 over a world of rolling hills
// with roads and trees strewn over it (no town buildings: their stand-ins
// build none yet): every cell marked, both layers dirty, composed and
// copied to the window, at zoom 1, 2 and 4.
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "landscape/landschaft.h"
#include "mapview/spiel_feld.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "platform/system.h"

#include "gemeinsam/spiel_umgebung.h"
#include "huegel_welt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

struct ANSICHT {
    SPIEL_UMGEBUNG umgebung;
    SPIEL_FELD* feld = nullptr;

    ANSICHT() {
        setze_datenordner(bench_datenordner().string());
        SPIEL_DATEN& d = umgebung.oeffne_spielstand_fuer_karte(1024, 768);
        d.Baeume = 1;
        d.Stadtgebaeude = 1;
        umgebung.oeffne_landschaft();
        umgebung.lade_kartengrafik();
        feld = &umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::MIT_FENSTER);
        huegel_welt(42, 16, 8);
    }
};

void voller_neuaufbau(benchmark::State& state) {
    ANSICHT a;
    SPIEL_FELD& v = *a.feld;
    v.zoom = static_cast<int32_t>(state.range(0));
    spiel_daten->rotation = static_cast<int32_t>(state.range(1));
    v.setze_ursprung_auf(128, 128);
    v.setze_scrollbereiche();
    if (!spiel_daten->kacheln.geladen()) {
        state.SkipWithError("no map graphics: build the data set or set MONTANOR_DATEN");
        return;
    }
    for (auto _ : state) {
        for (FELD& z : spiel_daten->karte) z.setze(feld_bits::feldchange, 1);
        spiel_daten->gelaende_geaendert = 1;
        spiel_daten->objekte_geaendert = 1;
        v.aktualisiere_ansicht();
        benchmark::DoNotOptimize(spiel_daten->bild_puffer.pixel[1000]);
    }
    // How much of the picture the redraw covered.
    const PUFFER_BILD& b = spiel_daten->bild_puffer;
    int64_t bedeckt = 0;
    for (int32_t i = 0; i < b.breite * b.hoehe(); ++i) bedeckt += b.pixel[i] != 0;
    state.counters["bedeckt"] = static_cast<double>(bedeckt) / (b.breite * b.hoehe());
}
BENCHMARK(voller_neuaufbau)
    ->ArgNames({"zoom", "rotation"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({1, 1})
    ->Args({4, 3})
    ->Unit(benchmark::kMillisecond);

// Only the copy to the window: an update with nothing marked.
void nur_kopie(benchmark::State& state) {
    ANSICHT a;
    SPIEL_FELD& v = *a.feld;
    v.setze_ursprung_auf(128, 128);
    v.aktualisiere_ansicht();
    for (auto _ : state) v.aktualisiere_ansicht();
}
BENCHMARK(nur_kopie)->Unit(benchmark::kMillisecond);

}  // namespace
