// The towns' work on the full world (volle_welt.h, towns grown ten years):
// one month's sales, with one shop of each kind in every town holding stock
// to sell, and one simulation tick of growth steps for all towns.
#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/laden.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"

#include "volle_welt.h"

#include <benchmark/benchmark.h>

namespace {

struct STAEDTE {
    VOLLE_WELT welt;
    int32_t laeden = 0;
    STAEDTE() {
        // Six shops in a row in every town, on the cells of its square that
        // hold them, and as far as the building table has room.
        int32_t index = 1;
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            for (int32_t t = 21; t <= 26; ++t) {
                while (index < GEBAEUDE_EINTRAEGE && gebaeude_tabelle->eintraege[index] != nullptr) ++index;
                if (index >= GEBAEUDE_EINTRAEGE) break;
                setze(t, s->ursprung_x + 4 + 3 * (t - 21), s->ursprung_y + 8, index, s->nummer);
            }
        }
    }
    void setze(int32_t t, int32_t x, int32_t y, int32_t index, int32_t stadt) {
        const GEBAEUDE_TYP& gt = spiel_daten->gebaeude_typen[t];
        for (int32_t i = 0; i < gt.breite; ++i)
            for (int32_t j = 0; j < gt.tiefe; ++j) {
                const FELD* f = feld_bei(spiel_daten->karte, x + i, y + j);
                if (f == nullptr || f->lies(feld_bits::gebaeude) != 0 || f->lies(feld_bits::wegtyp) != 0) return;
            }
        auto* l = static_cast<LADEN*>(GEBAEUDE_TABELLE::erzeuge_objekt(t, x, y, 5));
        l->typ = t;
        l->firma = 0;
        for (int32_t i = 0; i < l->anzahl; ++i) l->lager[i].zaehler = 1'000'000;
        l->setze_werbung(1);
        gebaeude_tabelle->eintraege[index].reset(l);
        for (int32_t i = 0; i < gt.breite; ++i)
            for (int32_t j = 0; j < gt.tiefe; ++j) {
                FELD* f = feld_bei(spiel_daten->karte, x + i, y + j);
                f->setze(feld_bits::gebaeude, 1);
                f->setze(feld_bits::baum, 0);
                f->setze(feld_bits::stadtnum, static_cast<uint32_t>(stadt));
                f->setze_belegung(static_cast<uint16_t>((t << 10) | index));
            }
        ++laeden;
    }
};

STAEDTE& staedte() { return fuer_das_programm<STAEDTE>(); }

// False, and the benchmark failed with the reason, when the full world is
// not what it claims.
bool taugt(benchmark::State& state) { return staedte().welt.taugt(state); }

void BM_Stadt_Monatsverkauf(benchmark::State& state) {
    if (!taugt(state)) return;
    STAEDTE& s = staedte();
    for (auto _ : state) stadt_verwaltung->aktualisiere_verkaeufe();
    state.counters["staedte"] = s.welt.staedte;
    state.counters["einwohner"] = s.welt.einwohner;
    state.counters["laeden"] = s.laeden;
}
BENCHMARK(BM_Stadt_Monatsverkauf)->Unit(benchmark::kMicrosecond);

// One tick with every town making a growth attempt (the countdown at 0).
void BM_Stadt_Wachstumsschritt(benchmark::State& state) {
    if (!taugt(state)) return;
    for (auto _ : state) {
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte)
            if (s != nullptr) s->wachstums_wartezeit = 0;
        stadt_verwaltung->aktualisiere_staedte();
    }
}
BENCHMARK(BM_Stadt_Wachstumsschritt)->Unit(benchmark::kMicrosecond);

// One ordinary tick of the towns: each its countdown as it stands.
void BM_Stadt_Tick(benchmark::State& state) {
    if (!taugt(state)) return;
    for (auto _ : state) stadt_verwaltung->aktualisiere_staedte();
}
BENCHMARK(BM_Stadt_Tick)->Unit(benchmark::kMicrosecond);

}  // namespace
