// The route preview runs on every mouse move of a drag: a road preview
// across a 60-cell drag over land with scattered roads and buildings.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/vorschau.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "tracks/wege_netz.h"

#include "gemeinsam/spiel_umgebung.h"

#include <benchmark/benchmark.h>

namespace {

struct Welt {
    SPIEL_UMGEBUNG umgebung;
    Welt() {
        umgebung.oeffne_gebaeude_und_staedte();
        umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT).werkzeug = WERKZEUG_STRASSE;
        wege_netz->setze_wegtyp(2);
        FELD* k = spiel_daten->karte;
        for (int32_t i = 0; i < KARTE_ZELLEN; ++i) k[i].setze(feld_bits::teile_art, 1);
        // Cross streets every seventh column, a pond and a block of houses
        // the route has to find its way around.
        for (int32_t x = 40; x < 130; x += 7)
            for (int32_t y = 90; y < 110; ++y) {
                k[feld_index(x, y)].setze(feld_bits::wegtyp, 2);
                k[feld_index(x, y)].setze(feld_bits::wegteil, 1);
            }
        for (int32_t x = 70; x < 76; ++x)
            for (int32_t y = 96; y < 104; ++y) k[feld_index(x, y)].setze(feld_bits::teile_art, 0);
        for (int32_t x = 90; x < 94; ++x)
            for (int32_t y = 98; y < 103; ++y) {
                k[feld_index(x, y)].setze(feld_bits::gebaeude, 1);
                k[feld_index(x, y)].setze_belegung(static_cast<uint16_t>((21 << 10) | 1));
            }
    }
};

void BM_Wegvorschau60(benchmark::State& state) {
    Welt welt;
    for (auto _ : state) {
        zeige_wegvorschau(50, 100, 109, 100);
        benchmark::DoNotOptimize(markierung->kosten);
    }
    state.counters["zellen"] = wege_netz->weglaenge();
}
BENCHMARK(BM_Wegvorschau60)->Unit(benchmark::kMicrosecond);

// The search alone, without clearing and writing the marks.
void BM_Wegsuche60(benchmark::State& state) {
    Welt welt;
    for (auto _ : state) benchmark::DoNotOptimize(wege_netz->suche_strassenweg(50, 100, 109, 100));
}
BENCHMARK(BM_Wegsuche60)->Unit(benchmark::kMicrosecond);

// A drag from one corner of the map to the other: the search box is the
// whole map, so the wave floods every cell before it reaches the end.
void BM_WegsucheGanzeKarte(benchmark::State& state) {
    Welt welt;
    int32_t gefunden = 0;
    for (auto _ : state) {
        gefunden = wege_netz->suche_strassenweg(2, 2, 253, 253);
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["gefunden"] = gefunden;
    state.counters["zellen"] = wege_netz->weglaenge();
}
BENCHMARK(BM_WegsucheGanzeKarte)->Unit(benchmark::kMicrosecond);

}  // namespace
