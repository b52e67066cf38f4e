// The first January ticks of a session on the full world (volle_welt.h),
// each with its autosave, timed one by one: an average over many ticks hides
// what the player meets, a first save that costs more than the later ones.
// The session begins as a player's does, with the load of a saved game
// through the panel. Meant for a fresh process (run it alone); each tick's
// CPU time on the game's thread is a counter of its own, and its wall time
// beside it: the disk write runs on a worker while the game goes on, and
// what the player meets is how long the game's thread is held.
#include "app/gegner.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "panel/haupt_dialog.h"
#include "levels/leveldatei.h"
#include "platform/format/datei_schreiber.h"
#include "platform/format/sichere_datei.h"
#include "platform/system.h"

#include "volle_welt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

double ms(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One idle pass that runs the last tick of December and nothing else: the
// year changes and the autosave is written.
bool januar_tick(VOLLE_WELT& welt, SPIEL_APP& app, int32_t jahr) {
    SPIEL_DATEN& d = *spiel_daten;
    d.woche = 3;
    d.monat = 11;
    d.jahr = jahr;
    d.ereignis_pause = 11;
    // The balance the tick opens would hold the next tick back.
    d.dialog_offen = 0;
    welt.umgebung.headless().stelle_uhr_vor(static_cast<uint32_t>(tick_laenge) + 1);
    const uint32_t jetzt = timeGetTime();
    for (UHR* u : {&d.bild_uhr, &d.animations_uhr, &d.gegner_uhr}) u->zuletzt = jetzt;
    app.OnIdle(0);
    return d.monat == 0 && d.woche == 0 && d.jahr == jahr + 1;
}

void BM_Erste_Januare(benchmark::State& state) {
    constexpr int32_t ANZAHL = 6;
    VOLLE_WELT welt;
    if (!welt.taugt(state)) return;
    SPIEL_APP app;
    SPIEL_DATEN& d = *spiel_daten;
    // The world saved aside, outside the game's own save path, and loaded.
    std::vector<uint8_t> bytes;
    DATEI_SCHREIBER w(bytes);
    const std::string pfad = (welt.umgebung.ordner() / "sitzung.lvl").string();
    if (!schreibe_leveldatei(w, MODUS_FREIES_SPIEL) || !schreibe_datei_sicher(pfad, bytes) ||
        haupt_dialog->lade_level(pfad.c_str()) != 1) {
        state.SkipWithError("the full world did not load");
        return;
    }
    welt.umgebung.headless().stelle_uhr_vor(100000);
    for (const std::unique_ptr<GEGNER>& g : d.gegner)
        if (g != nullptr) g->zustand = 0, g->wartezeit = 1000;
    double zeiten[ANZAHL] = {}, wand[ANZAHL] = {};
    for (auto _ : state) {
        for (int32_t i = 0; i < ANZAHL; ++i) {
            const double vorher = ms(CLOCK_THREAD_CPUTIME_ID), wand_vorher = ms(CLOCK_MONOTONIC);
            if (!januar_tick(welt, app, 1970 + i)) {
                state.SkipWithError("the year did not change");
                return;
            }
            zeiten[i] = ms(CLOCK_THREAD_CPUTIME_ID) - vorher;
            wand[i] = ms(CLOCK_MONOTONIC) - wand_vorher;
        }
    }
    if (!welt.ohne_box(state)) return;
    for (int32_t i = 0; i < ANZAHL; ++i) {
        state.counters["januar_" + std::to_string(i + 1) + "_ms"] = zeiten[i];
        state.counters["januar_" + std::to_string(i + 1) + "_wand_ms"] = wand[i];
    }
    state.counters["groesster_ms"] = *std::max_element(zeiten, zeiten + ANZAHL);
    state.counters["groesster_wand_ms"] = *std::max_element(wand, wand + ANZAHL);
    state.counters["lkw"] = welt.lkw;
    state.counters["staedte"] = welt.staedte;
}
BENCHMARK(BM_Erste_Januare)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
