// The main loop's hot paths: an idle pass that finds nothing due, and on
// the full world (volle_welt.h) an ordinary quarter-month tick, the tick
// that changes the month with its statistics rolls and sales, and the
// January tick with the autosave. Every tick benchmark checks that the date
// moved: the ticks of a game that has ended do nothing. A frame of the full
// world (every truck, train, wagon and town car, and the moving layer) is
// measured beside them. Each counts the allocations it made. Each benchmark
// sets up the game it uses, whatever order they run in, and the full world
// is put back as it was built at each benchmark's start and after every
// game year of ticks, so that the towns do not grow away from the counters.
#include "app/gegner.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "levels/level_laden.h"
#include "levels/leveldatei.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/format/datei_schreiber.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "vehicles/waggon.h"

#include "gemeinsam/spiel_umgebung.h"
#include "volle_welt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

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
// The library's temporary buffers (a stable sort's) come from the nothrow
// form and go back through the plain delete: both must be this program's,
// or the address checker's own nothrow form hands out what free() cannot
// take back.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    neue_speicher.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n == 0 ? 1 : n);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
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
        for (int k = 0; k < 3; ++k) d.gegner[k] = std::make_unique<GEGNER>(k, k);
        d.spielmodus = MODUS_FREIES_SPIEL;
        d.jahr = 1970;
        d.Umgebung = 1;
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d.bild_uhr, &d.animations_uhr, &d.tick_uhr, &d.gegner_uhr}) *u = {jetzt, jetzt, 0};
        for (int k = 0; k < 4; ++k) d.kasse_angezeigt[k] = d.kasse[k];
        // The rivals have had their turn and wait for none.
        for (const std::unique_ptr<GEGNER>& g : d.gegner) g->zustand = 0, g->wartezeit = 1000;
    }
};

// The full world in a free game, built when first asked for.
struct VOLLES_SPIEL;

// The game the benchmarks run in: the small game or the full world. Both
// live in the game's globals, so asking for one takes the other down.
std::unique_ptr<SPIEL> kleines;
std::unique_ptr<VOLLES_SPIEL> volles;
void raeume_auf();
// Either game is taken down at exit before the platform's statics that it
// made on the way, which the two pointers would outlive.
void raeume_am_ende_auf() {
    static const bool einmal = std::atexit(raeume_auf) == 0;
    (void)einmal;
}

SPIEL& kleines_spiel() {
    raeume_auf();
    kleines = std::make_unique<SPIEL>();
    raeume_am_ende_auf();
    return *kleines;
}

void BM_LeererDurchlauf(benchmark::State& state) {
    SPIEL& s = kleines_spiel();
    s.app.OnIdle(0);
    for (auto _ : state) benchmark::DoNotOptimize(s.app.OnIdle(0));
}
BENCHMARK(BM_LeererDurchlauf);

void BM_Statistikrollen(benchmark::State& state) {
    kleines_spiel();
    for (auto _ : state) {
        rolle_statistik_monat();
        rolle_statistik_jahr();
    }
    benchmark::DoNotOptimize(statistik_daten.punkte_jahre[0][12]);
}
BENCHMARK(BM_Statistikrollen);

struct VOLLES_SPIEL {
    VOLLE_WELT welt;
    SPIEL_APP app;
    // The world as it was built, as a level file in memory, and the event
    // running then (none): a load may start one, whose end would open a
    // news pop-up that holds the ticks. The cash as built, too: the shops'
    // sales would otherwise win the game within a few year changes, and the
    // pop-up that says so holds the ticks as well.
    std::vector<uint8_t> gebaut;
    int32_t ereignis = -1;
    int64_t kasse[4] = {};
    VOLLES_SPIEL() {
        ereignis = spiel_daten->ereignis;
        for (int32_t k = 0; k < 4; ++k) kasse[k] = spiel_daten->kasse[k];
        DATEI_SCHREIBER w(gebaut);
        if (!schreibe_leveldatei(w, MODUS_FREIES_SPIEL) && welt.fehler.empty()) welt.fehler = "not saved";
        stelle_uhren();
    }
    // Puts the world back as it was built; false when the level did not load.
    bool setze_zurueck() {
        LEVEL_PRUEFUNG pruefung;
        pruefung.scrollbereich = &SPIEL_FELD::hole_scrollbereich;
        LEVEL_INHALT inhalt;
        std::string grund;
        if (!pruefe_leveldatei(gebaut.data(), gebaut.size(), pruefung, inhalt, grund)) return false;
        uebernimm_level(inhalt, gebaut.data(), false);
        spiel_daten->ereignis = ereignis;
        stelle_uhren();
        return true;
    }
    void stelle_uhren() {
        SPIEL_DATEN& d = *spiel_daten;
        welt.umgebung.headless().stelle_uhr_vor(100000);
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d.bild_uhr, &d.animations_uhr, &d.tick_uhr, &d.gegner_uhr}) *u = {jetzt, jetzt, 0};
        for (const std::unique_ptr<GEGNER>& g : d.gegner)
            if (g != nullptr) g->zustand = 0, g->wartezeit = 1000;
    }
};

void raeume_auf() {
    volles.reset();
    kleines.reset();
}

// The full world, put back as it was built.
VOLLES_SPIEL& volles_spiel(benchmark::State& state) {
    if (volles == nullptr) {
        raeume_auf();
        volles = std::make_unique<VOLLES_SPIEL>();
        raeume_am_ende_auf();
    }
    if (!volles->welt.taugt(state)) return *volles;
    if (!volles->setze_zurueck()) state.SkipWithError("the full world did not load back");
    return *volles;
}

// Ticks measured between two returns to the world as built: one game year.
constexpr int64_t TICKS_JE_ZURUECKSETZEN = 48;

// One idle pass that runs the tick after week `woche` of month `monat` and
// nothing else: the frame, the animations and the rivals are not due.
bool tick(VOLLES_SPIEL& s, int32_t woche, int32_t monat) {
    SPIEL_DATEN& d = *spiel_daten;
    d.woche = woche;
    d.monat = monat;
    d.jahr = 1970;
    for (int32_t k = 0; k < 4; ++k) d.kasse[k] = s.kasse[k];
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
    VOLLES_SPIEL& s = volles_spiel(state);
    if (state.error_occurred()) return;
    int64_t neu = 0, seit_zuruecksetzen = 0;
    for (auto _ : state) {
        if (seit_zuruecksetzen == TICKS_JE_ZURUECKSETZEN) {
            state.PauseTiming();
            const bool gut = s.setze_zurueck();
            seit_zuruecksetzen = 0;
            state.ResumeTiming();
            if (!gut) {
                state.SkipWithError("the full world did not load back");
                break;
            }
        }
        const int64_t vorher = neue_speicher.load();
        const bool gerueckt = tick(s, woche, monat);
        neu += neue_speicher.load() - vorher;
        ++seit_zuruecksetzen;
        if (!gerueckt) {
            state.SkipWithError("the date did not move");
            break;
        }
    }
    state.counters["neu_je_tick"] = static_cast<double>(neu) /
                                    static_cast<double>(std::max<int64_t>(1, state.iterations()));
    s.welt.melde(state);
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
    VOLLES_SPIEL& s = volles_spiel(state);
    if (state.error_occurred()) return;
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
    s.welt.melde(state);
}
BENCHMARK(BM_Voll_Bild)->Unit(benchmark::kMicrosecond);

}  // namespace
