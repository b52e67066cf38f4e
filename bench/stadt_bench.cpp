// The towns' work at their largest: 63 towns founded at size 4 across the
// map, then one month's sales (every shop kind of every town) and one
// simulation tick of growth steps for all of them.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/landschaft.h"
#include "platform/zufall.h"

#include "gemeinsam/spiel_umgebung.h"

#include <benchmark/benchmark.h>

namespace {

struct STAEDTE {
    SPIEL_UMGEBUNG umgebung;
    STAEDTE() {
        umgebung.oeffne_landschaft();
        umgebung.oeffne_gebaeude_und_staedte();
        for (FELD& f : spiel_daten->karte) f.setze(feld_bits::teile_art, 2);
        spiel_srand(1);
        spiel_daten->stadtgroesse = 4;
        // 63 squares of 27 cells side by side, nine to a row.
        for (int32_t i = 0; i < STADT_PLAETZE; ++i)
            stadt_verwaltung->gruende_stadt(14 + 27 * (i % 9), 14 + 27 * (i / 9));
        // Every town gets one shop of each kind on its houses.
        int32_t index = 1;
        for (const STADT* s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            for (int32_t t = 21; t <= 26; ++t, ++index) {
                auto* laden = new GEBAEUDE(s->ursprung_x + 4 + 3 * (t - 21), s->ursprung_y + 8);
                laden->typ = t;
                laden->firma = 0;
                gebaeude_tabelle->eintraege[index] = laden;
                for (int32_t i = 0; i < 2; ++i) {
                    for (int32_t j = 0; j < 2; ++j) {
                        FELD& f = spiel_daten->karte[feld_index(laden->x + i, laden->y + j)];
                        f.setze(feld_bits::gebaeude, 1);
                        f.setze(feld_bits::baum, 0);
                        f.setze(feld_bits::stadtnum, static_cast<uint32_t>(s->nummer));
                        f.setze_belegung(static_cast<uint16_t>((t << 10) | index));
                    }
                }
            }
        }
        for (const STADT* s : stadt_verwaltung->staedte) anzahl += s != nullptr ? 1 : 0;
        for (const STADT* s : stadt_verwaltung->staedte) einwohner += s != nullptr ? s->stadt_einw : 0;
    }
    int32_t anzahl = 0;
    int64_t einwohner = 0;
};

STAEDTE& staedte() {
    static STAEDTE s;
    return s;
}

void BM_Stadt_Monatsverkauf(benchmark::State& state) {
    STAEDTE& s = staedte();
    for (auto _ : state) stadt_verwaltung->aktualisiere_verkaeufe();
    state.counters["staedte"] = s.anzahl;
    state.counters["einwohner"] = static_cast<double>(s.einwohner);
}
BENCHMARK(BM_Stadt_Monatsverkauf)->Unit(benchmark::kMicrosecond);

// One tick with every town making a growth attempt (the countdown at 0).
void BM_Stadt_Wachstumsschritt(benchmark::State& state) {
    staedte();
    for (auto _ : state) {
        for (STADT* s : stadt_verwaltung->staedte)
            if (s != nullptr) s->wachstums_wartezeit = 0;
        stadt_verwaltung->aktualisiere_staedte();
    }
}
BENCHMARK(BM_Stadt_Wachstumsschritt)->Unit(benchmark::kMicrosecond);

}  // namespace
