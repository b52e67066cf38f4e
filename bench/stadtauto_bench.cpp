// Town traffic at its largest: 63 towns founded at size 4 across the map,
// each with the cars its population keeps, under way on its streets; one
// frame of their updates, with the removal pass that follows it.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/welt.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/landschaft.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

#include <benchmark/benchmark.h>

namespace {

struct VERKEHR {
    VERKEHR() {
        spiel_daten = new SPIEL_DATEN();
        stamm_daten = new STAMM_DATEN();
        erzeuge_landschaft();
        gebaeude_tabelle = new GEBAEUDE_TABELLE();
        stadt_verwaltung = new STADT_VERWALTUNG();
        for (FELD& f : spiel_daten->karte) f.setze(feld_bits::teile_art, 2);
        spiel_srand(1);
        spiel_daten->spielmodus = MODUS_FREIES_SPIEL;
        spiel_daten->stadtgroesse = 4;
        // Founded as a world is generated: no car runs while the towns grow.
        spiel_daten->Stadtverkehr = 0;
        for (int32_t i = 0; i < STADT_PLAETZE; ++i)
            stadt_verwaltung->gruende_stadt(14 + 27 * (i % 9), 14 + 27 * (i / 9));
        spiel_daten->Stadtverkehr = 1;
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            s->aktualisiere_stadtverkehr();
            ++staedte;
            einwohner += s->stadt_einw;
        }
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) ++autos;
        // Spread out and under way.
        for (int32_t i = 0; i < 2000; ++i) bild();
    }
    static void bild() {
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr;) {
            FAHRZEUG_LISTE* weiter = k->naechster;
            k->fahrzeug->aktualisiere();
            k = weiter;
        }
        STADTAUTO::entferne_ausgesonderte();
    }
    int32_t staedte = 0, autos = 0;
    int64_t einwohner = 0;
};

void BM_Stadtverkehr_Bild(benchmark::State& state) {
    static VERKEHR welt;
    for (auto _ : state) VERKEHR::bild();
    state.counters["staedte"] = welt.staedte;
    state.counters["autos"] = welt.autos;
    state.counters["einwohner"] = static_cast<double>(welt.einwohner);
}
BENCHMARK(BM_Stadtverkehr_Bild)->Unit(benchmark::kMicrosecond);

}  // namespace
