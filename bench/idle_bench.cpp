// The main loop's hot paths: an idle pass that finds nothing due, and the
// tick that changes the month with its statistics rolls.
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

void BM_Monatswechsel(benchmark::State& state) {
    SPIEL s;
    SPIEL_DATEN& d = *spiel_daten;
    for (auto _ : state) {
        d.woche = 3;
        d.monat = 5;
        d.ereignis_pause = 11;
        s.umgebung.headless().stelle_uhr_vor(15001);
        s.app.OnIdle(0);
    }
    benchmark::DoNotOptimize(statistik_daten.punkte_monate[0][12]);
}
BENCHMARK(BM_Monatswechsel);

void BM_Statistikrollen(benchmark::State& state) {
    SPIEL s;
    for (auto _ : state) {
        rolle_statistik_monat();
        rolle_statistik_jahr();
    }
    benchmark::DoNotOptimize(statistik_daten.punkte_jahre[0][12]);
}
BENCHMARK(BM_Statistikrollen);

}  // namespace
