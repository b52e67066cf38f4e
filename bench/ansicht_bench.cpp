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

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

std::filesystem::path datenordner() {
    if (const char* d = std::getenv("MONTANOR_DATEN")) return d;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

FELD& f(int32_t x, int32_t y) { return spiel_daten->karte[feld_index(x, y)]; }

void huegel_welt(uint32_t saat) {
    std::mt19937 zufall(saat);
    // Smooth waves: the four corners of a cell stay within one step.
    const double px = (zufall() % 628) / 100.0, py = (zufall() % 628) / 100.0;
    for (int32_t x = 0; x < 256; ++x)
        for (int32_t y = 0; y < 256; ++y) {
            FELD& z = f(x, y);
            z = FELD{};
            const double h = 7.5 + 3.5 * std::sin(x / 8.5 + px) + 3.5 * std::sin(y / 9.5 + py);
            z.setze(feld_bits::hoehe, static_cast<uint32_t>(std::clamp(static_cast<int32_t>(h), 0, 15)));
            z.setze(feld_bits::teile_art, 1 + zufall() % 3);
        }
    landschaft->berechne_alle_teile_diff();
    // Straight roads along every 16th row and trees on a third of the flat land.
    for (int32_t x = 0; x < 254; ++x)
        for (int32_t y = 0; y < 254; ++y) {
            FELD& z = f(x, y);
            if (z.lies(feld_bits::teile_diff) != 0) continue;
            if (y % 16 == 8) {
                z.setze(feld_bits::wegtyp, 3);
                z.setze(feld_bits::wegteil, 2);
            } else if (zufall() % 3 == 0) {
                z.setze(feld_bits::baum, 1);
                z.setze_belegung(static_cast<uint16_t>(((1 + zufall() % 20) << 7) | (1 + zufall() % 20)));
            }
        }
}

struct ANSICHT {
    SPIEL_UMGEBUNG umgebung;
    SPIEL_FELD* feld = nullptr;

    ANSICHT() {
        setze_datenordner(datenordner().string());
        SPIEL_DATEN& d = umgebung.oeffne_spielstand_fuer_karte(1024, 768);
        d.Baeume = 1;
        d.Stadtgebaeude = 1;
        umgebung.oeffne_landschaft();
        umgebung.lade_kartengrafik();
        feld = &umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::MIT_FENSTER);
        huegel_welt(42);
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
