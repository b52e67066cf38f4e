// Refreshing an open info page, as the game asks after each quarter month
// and each delivery: the shop page of a shop in a grown town (it gathers the
// town's shops and recounts its customers and demand) and the town page of
// a house in it (it recounts the town's population and rating), each
// redrawn value by value into the panel picture.
#include "app/spiel_daten.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/zufall.h"

#include "gemeinsam/karten_bau.h"
#include "gemeinsam/spiel_umgebung.h"

#include <benchmark/benchmark.h>

namespace {

struct INFO_WELT {
    INFO_WELT() {
        umgebung.oeffne_plattform(1024, 768);
        umgebung.oeffne_spielstand_fuer_karte(1024, 768);
        umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::OHNE_FENSTER);
        KARTEN_BAU bau(umgebung);
        spiel_srand(1);
        spiel_daten->stadtgroesse = 4;
        const int32_t s = stadt_verwaltung->gruende_stadt(120, 120);
        const STADT* stadt = s >= 0 ? stadt_verwaltung->staedte[s].get() : nullptr;
        for (int32_t y = 0; stadt != nullptr && y < STADT_SEITE && laden == 0; ++y)
            for (int32_t x = 0; x < STADT_SEITE && laden == 0; ++x) {
                const int32_t cx = stadt->ursprung_x + x, cy = stadt->ursprung_y + y;
                if (lies_feld(spiel_daten->karte, cx, cy, feld_bits::stadtnum) == 0) continue;
                laden = bau.gebaeude(GEBAEUDETYP_SPIELWARENLADEN, cx, cy);
            }
        for (int32_t y = 0; stadt != nullptr && y < STADT_SEITE && haus_x < 0; ++y)
            for (int32_t x = 0; x < STADT_SEITE && haus_x < 0; ++x)
                if (stadthaus_id(spiel_daten->karte, stadt->ursprung_x + x, stadt->ursprung_y + y) > 0) {
                    haus_x = stadt->ursprung_x + x;
                    haus_y = stadt->ursprung_y + y;
                }
        panel = &umgebung.oeffne_panel();
        spiel_feld->werkzeug = WERKZEUG_INFO;
    }
    // Shows the page once in full, as the click does; then every ask refreshes.
    void zeige(int32_t modus) {
        spiel_daten->info_anzeige = modus;
        panel->info_modus = 0;
        panel->SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
    }
    SPIEL_UMGEBUNG umgebung;
    HAUPTDIALOG* panel = nullptr;
    int32_t laden = 0;
    int32_t haus_x = -1, haus_y = -1;
};

INFO_WELT& welt() {
    static INFO_WELT w;
    return w;
}

void BM_LadenseiteAuffrischen(benchmark::State& state) {
    INFO_WELT& w = welt();
    if (w.laden == 0) {
        state.SkipWithError("no shop found a site");
        return;
    }
    w.panel->info_gebaeude = gebaeude_tabelle->hole(w.laden);
    w.zeige(24);
    for (auto _ : state) {
        w.panel->SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
        benchmark::DoNotOptimize(w.panel->flaeche.pixel);
    }
}
BENCHMARK(BM_LadenseiteAuffrischen)->Unit(benchmark::kMicrosecond);

void BM_StadtseiteAuffrischen(benchmark::State& state) {
    INFO_WELT& w = welt();
    if (w.haus_x < 0) {
        state.SkipWithError("the town has no house");
        return;
    }
    spiel_daten->Umgebung = 0;
    w.panel->info_x = w.haus_x;
    w.panel->info_y = w.haus_y;
    w.zeige(21);
    for (auto _ : state) {
        w.panel->SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
        benchmark::DoNotOptimize(w.panel->flaeche.pixel);
    }
}
BENCHMARK(BM_StadtseiteAuffrischen)->Unit(benchmark::kMicrosecond);

}  // namespace
