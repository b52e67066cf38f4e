// The building table's monthly pass over a full table of 1,023 buildings of
// every kind (the raw sites' month), the capacity pass after loading, and
// writing the table's block.
#include "platform/format/datei_schreiber.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "platform/system.h"

#include "gemeinsam/spiel_umgebung.h"
#include "gemeinsam/temp_ordner.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Every type with an object, in turn, on a grid of 8-cell steps.
constexpr int32_t TYPEN[30] = {0,  1,  2,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// Builds the world that the benchmarks below share. The landscape and the building table are
// opened first, because the rest of the constructor writes straight into the map's cells and the
// table's entries.
struct VOLLE_TABELLE {
    SPIEL_UMGEBUNG umgebung;
    VOLLE_TABELLE() {
        umgebung.oeffne_landschaft();
        umgebung.oeffne_gebaeude_und_staedte();
        spiel_daten->jahr = 1975;
        FELD* k = spiel_daten->karte;
        // Entry 0 stays empty, so the grid's 32 x 32 places run out of table entries before the
        // last one is filled.
        int32_t index = 1;
        for (int32_t i = 0; i < 32 && index < GEBAEUDE_EINTRAEGE; ++i) {
            for (int32_t j = 0; j < 32 && index < GEBAEUDE_EINTRAEGE; ++j) {
                // The type follows the running index, not the place. Index 34 stands at i = 1, j =
                // 1, so x = y = 10, and takes TYPEN[4], which is type 6.
                const int32_t t = TYPEN[index % 30];
                const int32_t x = 2 + 8 * i, y = 2 + 8 * j;
                GEBAEUDE* g = GEBAEUDE_TABELLE::erzeuge_objekt(t, x, y, 5 + index % 3);
                g->typ = t;
                // The entry owns the object from here on, so nothing in this struct deletes it.
                gebaeude_tabelle->eintraege[index].reset(g);
                const GEBAEUDE_TYP& gt = spiel_daten->gebaeude_typen[t];
                for (int32_t cx = x; cx < x + gt.breite; ++cx)
                    for (int32_t cy = y; cy < y + gt.tiefe; ++cy) {
                        FELD& z = k[feld_index(cx, cy)];
                        z.setze(feld_bits::gebaeude, 1);
                        // The type sits above the low ten bits and the index within them: type 6
                        // at index 34 gives 6144 + 34 = 6178. An index of 1024 or more would run
                        // into the type.
                        z.setze_belegung(static_cast<uint16_t>((t << 10) | index));
                    }
                ++index;
            }
        }
    }
};

// Built on the first call and kept until the program ends. Each benchmark calls it ahead of its
// loop, so the building is not timed, but changes made by one benchmark stay for the next.
VOLLE_TABELLE& tabelle() {
    static VOLLE_TABELLE t;
    return t;
}

void BM_monatsarbeit(benchmark::State& state) {
    tabelle();
    for (auto _ : state) gebaeude_tabelle->aktualisiere_rohstoffproduzenten();
}
BENCHMARK(BM_monatsarbeit)->Unit(benchmark::kMicrosecond);

void BM_kapazitaeten(benchmark::State& state) {
    tabelle();
    for (auto _ : state) gebaeude_tabelle->aktualisiere_kapazitaeten();
}
BENCHMARK(BM_kapazitaeten)->Unit(benchmark::kMicrosecond);

void BM_block_schreiben(benchmark::State& state) {
    tabelle();
    // A folder of this run's own: no other run on the machine writes there.
    const TEMP_ORDNER ordner("gebaeude_bench");
    const std::string pfad = (ordner / "gebaeude.bin").string();
    for (auto _ : state) {
        OFSTRUCT of;
        // OF_CREATE empties an existing file, so each pass writes the block from the start.
        // Opening and closing are part of the measured time.
        HFILE h = OpenFile(pfad.c_str(), &of, OF_CREATE | OF_READWRITE);
        if (h == HFILE_ERROR) {
            state.SkipWithError("the block's file could not be opened");
            break;
        }
        DATEI_SCHREIBER s(h);
        benchmark::DoNotOptimize(gebaeude_tabelle->speichere(s));
        _lclose(h);
    }
}
BENCHMARK(BM_block_schreiben)->Unit(benchmark::kMicrosecond);

}  // namespace
