// The main loop's hot paths: an idle pass that finds nothing due, and on
// the full world (volle_welt.h) an ordinary quarter-month tick, the tick
// that changes the month with its statistics rolls and sales, and the
// January tick with the autosave. Every tick benchmark checks that the date
// moved: the ticks of a game that has ended do nothing. A frame of the full
// world (every truck, train, wagon and town car, and the moving layer) is
// measured beside them. Each counts the allocations it made.
#include "app/gegner.h"
#include "app/spiel_app.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "vehicles/waggon.h"

#include "gemeinsam/spiel_umgebung.h"
#include "volle_welt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of this program is counted, so that a benchmark can show
// how many its hot path made.
namespace {
std::atomic<int64_t> neue_speicher{0};
// Those the size of a wagon, which loading appends.
std::atomic<int64_t> neue_waggons{0};
}  // namespace

// The compiler sees the pair below as malloc against delete once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    neue_speicher.fetch_add(1, std::memory_order_relaxed);
    if (n == sizeof(WAGGON)) neue_waggons.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

// A free game in 1970 without windows: the loop's own work only.
struct SPIEL {
    SPIEL_UMGEBUNG umgebung;
    SPIEL_APP app;
    SPIEL() {
        umgebung.oeffne_plattform();
        umgebung.headless().stelle_uhr_vor(100000);
        spiel_srand(1);
        SPIEL_DATEN& d = umgebung.oeffne_spielstand();
        for (int k = 0; k < 3; ++k) d.gegner[k] = new GEGNER(k, k);
        d.spielmodus = MODUS_FREIES_SPIEL;
        d.jahr = 1970;
        d.Umgebung = 1;
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d.bild_uhr, &d.animations_uhr, &d.tick_uhr, &d.gegner_uhr}) *u = {jetzt, jetzt, 0};
        for (int k = 0; k < 4; ++k) d.kasse_angezeigt[k] = d.kasse[k];
        // The rivals have had their turn and wait for none.
        for (GEGNER* g : d.gegner) g->zustand = 0, g->wartezeit = 1000;
    }
};

void BM_LeererDurchlauf(benchmark::State& state) {
    SPIEL s;
    s.app.OnIdle(0);
    for (auto _ : state) benchmark::DoNotOptimize(s.app.OnIdle(0));
}
BENCHMARK(BM_LeererDurchlauf);

void BM_Statistikrollen(benchmark::State& state) {
    SPIEL s;
    for (auto _ : state) {
        rolle_statistik_monat();
        rolle_statistik_jahr();
    }
    benchmark::DoNotOptimize(statistik_daten.punkte_jahre[0][12]);
}
BENCHMARK(BM_Statistikrollen);

// The full world in a free game; built once, after the benchmarks above.
struct VOLLES_SPIEL {
    VOLLE_WELT welt;
    SPIEL_APP app;
    VOLLES_SPIEL() {
        SPIEL_DATEN& d = *spiel_daten;
        welt.umgebung.headless().stelle_uhr_vor(100000);
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d.bild_uhr, &d.animations_uhr, &d.tick_uhr, &d.gegner_uhr}) *u = {jetzt, jetzt, 0};
        for (GEGNER* g : d.gegner)
            if (g != nullptr) g->zustand = 0, g->wartezeit = 1000;
    }
};

VOLLES_SPIEL& volles_spiel() { return fuer_das_programm<VOLLES_SPIEL>(); }

// One idle pass that runs the tick after week `woche` of month `monat` and
// nothing else: the frame, the animations and the rivals are not due.
bool tick(VOLLES_SPIEL& s, int32_t woche, int32_t monat) {
    SPIEL_DATEN& d = *spiel_daten;
    d.woche = woche;
    d.monat = monat;
    d.jahr = 1970;
    d.ereignis_pause = 11;
    s.welt.umgebung.headless().stelle_uhr_vor(static_cast<uint32_t>(tick_laenge) + 1);
    const uint32_t jetzt = timeGetTime();
    for (UHR* u : {&d.bild_uhr, &d.animations_uhr, &d.gegner_uhr}) u->zuletzt = jetzt;
    s.app.OnIdle(0);
    const int32_t neue_woche = (woche + 1) % 4;
    const int32_t neuer_monat = neue_woche == 0 ? (monat + 1) % 12 : monat;
    return d.woche == neue_woche && d.monat == neuer_monat && (neuer_monat != 0 || neue_woche != 0 || d.jahr == 1971);
}

void tick_bench(benchmark::State& state, int32_t woche, int32_t monat) {
    VOLLES_SPIEL& s = volles_spiel();
    const int64_t neu = neue_speicher.load();
    for (auto _ : state) {
        if (!tick(s, woche, monat)) {
            state.SkipWithError("the date did not move");
            break;
        }
    }
    state.counters["neu_je_tick"] = static_cast<double>(neue_speicher.load() - neu) /
                                    static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["staedte"] = s.welt.staedte;
    state.counters["gebaeude"] = s.welt.gebaeude;
    state.counters["lkw"] = s.welt.lkw;
    state.counters["zuege"] = s.welt.zuege;
    state.counters["waggons"] = s.welt.waggons;
}

// An ordinary week: the towns' growth and the view's update.
void BM_Voll_Woche(benchmark::State& state) { tick_bench(state, 1, 5); }
// The month change: statistics, the towns' sales with their shops, the raw
// sites' month.
void BM_Monatswechsel(benchmark::State& state) { tick_bench(state, 3, 5); }
// The year change in January with the autosave.
void BM_Voll_Januar(benchmark::State& state) { tick_bench(state, 3, 11); }
BENCHMARK(BM_Voll_Woche)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Monatswechsel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Voll_Januar)->Unit(benchmark::kMicrosecond);

// One idle pass that runs a frame and nothing else: every vehicle's update
// and the moving layer drawn anew. A wagon appended at a loading stop takes
// the shell of one its train gave back, so only a train's first loads
// allocate; the counters show what the frames made.
void BM_Voll_Bild(benchmark::State& state) {
    VOLLES_SPIEL& s = volles_spiel();
    SPIEL_DATEN& d = *spiel_daten;
    const int64_t neu = neue_speicher.load(), waggons = neue_waggons.load();
    for (auto _ : state) {
        s.welt.umgebung.headless().stelle_uhr_vor(26);
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d.tick_uhr, &d.animations_uhr, &d.gegner_uhr}) u->zuletzt = jetzt;
        s.app.OnIdle(0);
        if (d.bild_uhr.zuletzt != jetzt) {
            state.SkipWithError("no frame ran");
            break;
        }
    }
    const auto n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    const int64_t neue = neue_speicher.load() - neu, waggons_neu = neue_waggons.load() - waggons;
    state.counters["neu_je_bild"] = static_cast<double>(neue) / n;
    state.counters["waggons_neu_je_bild"] = static_cast<double>(waggons_neu) / n;
    // Everything else the frames made, which should be nothing.
    state.counters["sonst_neu"] = static_cast<double>(neue - waggons_neu);
    state.counters["lkw"] = s.welt.lkw;
    state.counters["zuege"] = s.welt.zuege;
}
BENCHMARK(BM_Voll_Bild)->Unit(benchmark::kMicrosecond);

}  // namespace
