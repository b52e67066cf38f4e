// The main loop's hot paths: an idle pass that finds nothing due, and on
// the full world (volle_welt.h) an ordinary quarter-month tick, the tick
// that changes the month with its statistics rolls and sales, and the
// January tick with the autosave. Every tick benchmark checks that the date
// moved: the ticks of a game that has ended do nothing.
#include "app/gegner.h"
#include "app/spiel_app.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include "gemeinsam/spiel_umgebung.h"
#include "volle_welt.h"

#include <benchmark/benchmark.h>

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
    for (auto _ : state) {
        if (!tick(s, woche, monat)) {
            state.SkipWithError("the date did not move");
            break;
        }
    }
    state.counters["staedte"] = s.welt.staedte;
    state.counters["gebaeude"] = s.welt.gebaeude;
    state.counters["lkw"] = s.welt.lkw;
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

}  // namespace
