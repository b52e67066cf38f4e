// The construction rules' hot paths: the building type of a cell (the most
// used cell query), the site check per mouse move for a truck terminal and
// a rail terminal on a busy map, and the whole-map slope and ground loops.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/bauplatz.h"
#include "buildings/bahn_terminal.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"

#include "gemeinsam/spiel_umgebung.h"

#include <benchmark/benchmark.h>

namespace {

// A busy world, built once: rolling terrain, and every few cells a truck
// terminal, a rail terminal or a shop, so the site checks meet many
// terminals in their areas.
struct WELT {
    SPIEL_UMGEBUNG umgebung;
    WELT() {
        umgebung.oeffne_landschaft();
        umgebung.oeffne_gebaeude_und_staedte();
        FELD* k = spiel_daten->karte;
        for (int32_t x = 0; x < KARTE_GROESSE; ++x)
            for (int32_t y = 0; y < KARTE_GROESSE; ++y)
                k[feld_index(x, y)].setze(feld_bits::hoehe, static_cast<uint32_t>(((x / 8) + (y / 8)) % 6));
        landschaft->klassifiziere_gelaende();
        int32_t index = 1;
        for (int32_t x = 2; x < 250 && index < GEBAEUDE_EINTRAEGE; x += 7) {
            for (int32_t y = 2; y < 250 && index < GEBAEUDE_EINTRAEGE; y += 7) {
                const int32_t art = (x + y) % 3;
                const int32_t typ = art == 0 ? 8 : (art == 1 ? 1 : 21);
                GEBAEUDE* g = typ == 8 ? new BAHN_TERMINAL() : new GEBAEUDE();
                g->typ = typ;
                g->x = x;
                g->y = y;
                gebaeude_tabelle->eintraege[index].reset(g);
                const int32_t w = typ == 8 ? 4 : (typ == 21 ? 2 : 1), d = typ == 1 ? 1 : 2;
                for (int32_t cx = x; cx < x + w; ++cx) {
                    for (int32_t cy = y; cy < y + d; ++cy) {
                        FELD& z = k[feld_index(cx, cy)];
                        z.setze(feld_bits::gebaeude, 1);
                        z.setze_belegung(static_cast<uint16_t>((typ << 10) | index));
                    }
                }
                ++index;
            }
        }
        spiel_daten->kasse[0] = 1'000'000'000;
    }
};

WELT& welt() {
    static WELT w;
    return w;
}

void BM_hole_gebaeudetyp(benchmark::State& state) {
    welt();
    int32_t i = 0;
    for (auto _ : state) {
        i = (i + 40503) & 0xFFFF;
        benchmark::DoNotOptimize(bau_regeln->hole_gebaeudetyp(i >> 8, i & 0xFF));
    }
}
BENCHMARK(BM_hole_gebaeudetyp);

// One site check per mouse move: the cell under the mouse wanders over the map.
void bauplatz(benchmark::State& state, int32_t basis, int32_t ausrichtung, int32_t w, int32_t d) {
    welt();
    spiel_daten->gebaeude_auswahl = basis;
    spiel_daten->ausrichtung = ausrichtung;
    int32_t i = 0;
    for (auto _ : state) {
        i = (i + 40503) & 0xFFFF;
        benchmark::DoNotOptimize(pruefe_bauplatz(i >> 8, i & 0xFF, w, d));
    }
}
void BM_bauplatz_lkw_terminal(benchmark::State& state) { bauplatz(state, 0, 1, 1, 1); }
void BM_bauplatz_bahnterminal(benchmark::State& state) { bauplatz(state, 6, 2, 4, 2); }
BENCHMARK(BM_bauplatz_lkw_terminal);
BENCHMARK(BM_bauplatz_bahnterminal);

// The worst case of the rail terminal: an empty site that passes stage 1 and
// reads every cell of the six areas.
void BM_bauplatz_bahnterminal_frei(benchmark::State& state) {
    welt();
    spiel_daten->gebaeude_auswahl = 6;
    spiel_daten->ausrichtung = 3;
    for (auto _ : state) benchmark::DoNotOptimize(pruefe_bahnterminal_west(251 - 4, 251 - 4));
}
BENCHMARK(BM_bauplatz_bahnterminal_frei);

void BM_berechne_alle_teile_diff(benchmark::State& state) {
    welt();
    for (auto _ : state) landschaft->berechne_alle_teile_diff();
}
BENCHMARK(BM_berechne_alle_teile_diff)->Unit(benchmark::kMicrosecond);

void BM_klassifiziere_gelaende(benchmark::State& state) {
    welt();
    for (auto _ : state) landschaft->klassifiziere_gelaende();
}
BENCHMARK(BM_klassifiziere_gelaende)->Unit(benchmark::kMicrosecond);

}  // namespace
