// Shortest routes over a full graph of 4,095 nodes, the game's search
// beside the plain sorted-list search it must agree with, in the same run:
// a dense 63 x 65 grid with edges of uneven length (the worst case for the
// open list), and a thin network as tracks make it (long lines of two-port
// nodes, joined at their ends and crossed by a few branch lines). Then the
// network the game itself builds in the full world (volle_welt.h): its
// roads with their terminals and its rail lines, searched from many nodes.
#include "../tests/tracks/referenz_routen.h"
#include "tracks/wege_netz.h"

#include "volle_welt.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int32_t SPALTEN = 63;
constexpr int32_t ZEILEN = 65;
static_assert(SPALTEN * ZEILEN == KNOTEN_MAX, "the grid fills the node table");

std::unique_ptr<WEGE_NETZ> baue_gitter(int32_t laengen) {
    auto netz = std::make_unique<WEGE_NETZ>();
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id) netz->knotentabelle[id].lege_an();
    uint32_t zufall = 12345;
    const auto laenge = [&]() {
        zufall = zufall * 1103515245u + 12345u;
        return 1 + static_cast<int32_t>((zufall >> 16) % static_cast<uint32_t>(laengen));
    };
    for (int32_t r = 0; r < ZEILEN; ++r) {
        for (int32_t s = 0; s < SPALTEN; ++s) {
            const int32_t id = r * SPALTEN + s + 1;
            if (s + 1 < SPALTEN) netz->verbinde_knoten(id, 1, id + 1, 3, laenge(), 0);
            if (r + 1 < ZEILEN) netz->verbinde_knoten(id, 2, id + SPALTEN, 0, laenge(), 0);
        }
    }
    return netz;
}

// 65 lines of 63 nodes; line r runs east from (r, 0) to (r, 62). The lines
// are joined end to end into one long snake, and every eighth line sends a
// branch from its middle down to the middle of the line eight below.
std::unique_ptr<WEGE_NETZ> baue_strecken(int32_t laengen) {
    auto netz = std::make_unique<WEGE_NETZ>();
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id) netz->knotentabelle[id].lege_an();
    uint32_t zufall = 4711;
    const auto laenge = [&]() {
        zufall = zufall * 1103515245u + 12345u;
        return 1 + static_cast<int32_t>((zufall >> 16) % static_cast<uint32_t>(laengen));
    };
    const auto knoten = [](int32_t r, int32_t s) { return r * SPALTEN + s + 1; };
    for (int32_t r = 0; r < ZEILEN; ++r) {
        for (int32_t s = 0; s + 1 < SPALTEN; ++s)
            netz->verbinde_knoten(knoten(r, s), 1, knoten(r, s + 1), 3, laenge(), 0);
        // The snake: the east end of an even line down to the east end of
        // the next, the west end of an odd line down to the west end.
        if (r + 1 < ZEILEN) {
            const int32_t s = r % 2 == 0 ? SPALTEN - 1 : 0;
            netz->verbinde_knoten(knoten(r, s), 2, knoten(r + 1, s), 0, laenge(), 0);
        }
        if (r % 8 == 0 && r + 8 < ZEILEN)
            netz->verbinde_knoten(knoten(r, SPALTEN / 2), 2, knoten(r + 8, SPALTEN / 2), 0, 8 * laenge(), 0);
    }
    return netz;
}

// The two searches must agree on every node before either is timed.
void pruefe_gleich(WEGE_NETZ& netz, REFERENZ_ROUTEN& ref, int32_t start) {
    netz.suche_kuerzeste_wege(start);
    ref.suche(start, 0);
    for (int32_t id = 1; id <= KNOTEN_MAX; ++id) {
        const ROUTEN_EINTRAG& a = netz.routentabelle[id];
        const ROUTEN_EINTRAG& b = ref.tabelle[static_cast<size_t>(id)];
        if (a.vorgaenger != b.vorgaenger || a.vorgaenger_anschluss != b.vorgaenger_anschluss ||
            a.entfernung != b.entfernung) {
            std::fprintf(stderr, "searches disagree at node %d\n", id);
            std::abort();
        }
    }
}

using NETZBAU = std::unique_ptr<WEGE_NETZ> (*)(int32_t laengen);

void BM_Routensuche(benchmark::State& state, NETZBAU baue) {
    auto netz = baue(static_cast<int32_t>(state.range(0)));
    REFERENZ_ROUTEN ref(*netz);
    pruefe_gleich(*netz, ref, 1);
    pruefe_gleich(*netz, ref, 2048);
    for (auto _ : state) {
        netz->suche_kuerzeste_wege(2048);
        benchmark::DoNotOptimize(netz->routentabelle[KNOTEN_MAX].vorgaenger);
    }
}

void BM_Routensuche_SortierteListe(benchmark::State& state, NETZBAU baue) {
    auto netz = baue(static_cast<int32_t>(state.range(0)));
    REFERENZ_ROUTEN ref(*netz);
    for (auto _ : state) {
        ref.suche(2048, 0);
        benchmark::DoNotOptimize(ref.tabelle[KNOTEN_MAX].vorgaenger);
    }
}

// The argument is the longest edge: 1 (all alike) or 20 (uneven).
BENCHMARK_CAPTURE(BM_Routensuche, gitter, &baue_gitter)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Routensuche_SortierteListe, gitter, &baue_gitter)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Routensuche, strecken, &baue_strecken)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Routensuche_SortierteListe, strecken, &baue_strecken)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond);

// The full world's network, and the nodes the searches start from: every
// node of it in turn, up to 256 of them spread over the ids.
struct WELT_NETZ {
    VOLLE_WELT welt;
    std::vector<int32_t> starts;
    int32_t knoten = 0, zwei_anschluesse = 0;
    WELT_NETZ() {
        std::vector<int32_t> alle;
        for (int32_t id = 1; id <= KNOTEN_MAX; ++id) {
            const NETZ_KNOTEN* k = wege_netz->knotentabelle[id].get();
            if (k == nullptr) continue;
            alle.push_back(id);
            int32_t anschluesse = 0;
            for (const int32_t n : k->nachbar) anschluesse += n >= 1 && n <= KNOTEN_MAX ? 1 : 0;
            zwei_anschluesse += anschluesse == 2 ? 1 : 0;
        }
        knoten = static_cast<int32_t>(alle.size());
        const size_t schritt = std::max<size_t>(1, alle.size() / 256);
        for (size_t i = 0; i < alle.size(); i += schritt) starts.push_back(alle[i]);
    }
};

WELT_NETZ& welt_netz() { return fuer_das_programm<WELT_NETZ>(); }

void melde(benchmark::State& state, const WELT_NETZ& w) {
    state.counters["knoten"] = w.knoten;
    state.counters["zwei_anschluesse"] = static_cast<double>(w.zwei_anschluesse) / std::max(1, w.knoten);
    state.counters["starts"] = static_cast<double>(w.starts.size());
}

// Every start's search once, in the game.
void BM_Routensuche_Welt(benchmark::State& state) {
    WELT_NETZ& w = welt_netz();
    if (!w.welt.taugt(state)) return;
    REFERENZ_ROUTEN ref(*wege_netz);
    for (const int32_t start : w.starts) pruefe_gleich(*wege_netz, ref, start);
    for (auto _ : state)
        for (const int32_t start : w.starts) {
            wege_netz->suche_kuerzeste_wege(start);
            benchmark::DoNotOptimize(wege_netz->routentabelle[start].vorgaenger);
        }
    melde(state, w);
}

// The same searches by the sorted list.
void BM_Routensuche_Welt_SortierteListe(benchmark::State& state) {
    WELT_NETZ& w = welt_netz();
    if (!w.welt.taugt(state)) return;
    REFERENZ_ROUTEN ref(*wege_netz);
    for (auto _ : state)
        for (const int32_t start : w.starts) {
            ref.suche(start, 0);
            benchmark::DoNotOptimize(ref.tabelle[static_cast<size_t>(start)].vorgaenger);
        }
    melde(state, w);
}

BENCHMARK(BM_Routensuche_Welt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Routensuche_Welt_SortierteListe)->Unit(benchmark::kMicrosecond);

}  // namespace
