// The trucks' frame and the month of the goods chain at their largest: one
// frame of vehicle updates on the full world (volle_welt.h) with 500, 1,000
// and 2,000 trucks on its roads and truck lines, each count a world of its
// own that must hold what it claims, and one month change (statistics roll,
// the 63 towns' sales with their shops, the raw sites' month) over a full
// building table.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/laden.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "platform/zufall.h"

#include "gemeinsam/spiel_umgebung.h"
#include "volle_welt.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// 63 towns of size 4 with one shop of each kind holding stock to sell, and
// the rest of the table filled with mines, factories, warehouses and terminals.
struct MONATS_WELT {
    SPIEL_UMGEBUNG umgebung;
    MONATS_WELT() {
        umgebung.oeffne_landschaft();
        umgebung.oeffne_gebaeude_und_staedte();
        for (FELD& f : spiel_daten->karte) f.setze(feld_bits::teile_art, 1);
        for (int64_t& k : spiel_daten->kasse) k = 1'000'000'000;
        spiel_daten->jahr = 1975;
        spiel_srand(1);
        spiel_daten->stadtgroesse = 4;
        for (int32_t i = 0; i < STADT_PLAETZE; ++i)
            stadt_verwaltung->gruende_stadt(14 + 27 * (i % 9), 14 + 27 * (i / 9));
        int32_t index = 1;
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            for (int32_t t = 21; t <= 26; ++t, ++index)
                setze(t, s->ursprung_x + 4 + 3 * (t - 21), s->ursprung_y + 8, index, s->nummer);
        }
        constexpr int32_t ANDERE[4] = {10, 15, 0, 20};
        for (int32_t y = 206; y <= 250 && index < GEBAEUDE_EINTRAEGE; y += 4)
            for (int32_t x = 0; x <= 250 && index < GEBAEUDE_EINTRAEGE; x += 4, ++index)
                setze(ANDERE[index % 4], x, y, index, 0);
        gebaeude = index - 1;
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) staedte += s != nullptr ? 1 : 0;
    }
    static void setze(int32_t t, int32_t x, int32_t y, int32_t index, int32_t stadt) {
        GEBAEUDE* g = GEBAEUDE_TABELLE::erzeuge_objekt(t, x, y, 5);
        g->typ = t;
        g->firma = t == 10 ? FIRMA_NEUTRAL : 0;
        gebaeude_tabelle->eintraege[index].reset(g);
        if (t >= 21 && t <= 26) {
            LADEN* l = static_cast<LADEN*>(g);
            for (int32_t i = 0; i < l->anzahl; ++i) l->lager[i].zaehler = 1'000'000;
            l->setze_werbung(1);
        }
        const GEBAEUDE_TYP& gt = spiel_daten->gebaeude_typen[t];
        for (int32_t i = 0; i < gt.breite; ++i)
            for (int32_t j = 0; j < gt.tiefe; ++j) {
                FELD* f = feld_bei(spiel_daten->karte, x + i, y + j);
                if (f == nullptr) continue;
                f->setze(feld_bits::gebaeude, 1);
                f->setze(feld_bits::baum, 0);
                if (stadt > 0) f->setze(feld_bits::stadtnum, static_cast<uint32_t>(stadt));
                f->setze_belegung(static_cast<uint16_t>((t << 10) | index));
            }
    }
    int32_t gebaeude = 0, staedte = 0;
};

// The one world of the program at a time: the full world of the last truck
// count asked for, or the month's world. Each opens the game's objects in
// an environment of its own, so the one is taken down before the other is
// built; the last is taken down at exit before the platform's statics.
std::unique_ptr<VOLLE_WELT> volle;
std::unique_ptr<MONATS_WELT> monatswelt;
void raeume_auf() {
    volle.reset();
    monatswelt.reset();
}
void raeume_am_ende_auf() {
    static const bool einmal = std::atexit(raeume_auf) == 0;
    (void)einmal;
}

VOLLE_WELT& volle_welt(int32_t lkw) {
    if (volle == nullptr || volle->lkw_ziel != lkw) {
        raeume_auf();
        volle = std::make_unique<VOLLE_WELT>(1960, lkw);
        raeume_am_ende_auf();
    }
    return *volle;
}

void BM_Lkw_Bild(benchmark::State& state) {
    VOLLE_WELT& welt = volle_welt(static_cast<int32_t>(state.range(0)));
    if (!welt.taugt(state)) return;
    for (auto _ : state) VOLLE_WELT::bild();
    welt.melde(state);
}
BENCHMARK(BM_Lkw_Bild)->ArgName("lkw")->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_Monatswechsel(benchmark::State& state) {
    if (monatswelt == nullptr) {
        raeume_auf();
        monatswelt = std::make_unique<MONATS_WELT>();
        raeume_am_ende_auf();
    }
    const MONATS_WELT& welt = *monatswelt;
    spiel_daten->woche = 0;
    for (auto _ : state) {
        rolle_statistik_monat();
        stadt_verwaltung->aktualisiere_verkaeufe();
        gebaeude_tabelle->aktualisiere_rohstoffproduzenten();
    }
    state.counters["gebaeude"] = welt.gebaeude;
    state.counters["staedte"] = welt.staedte;
}
BENCHMARK(BM_Monatswechsel)->Unit(benchmark::kMicrosecond);

}  // namespace
