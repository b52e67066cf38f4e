// A full redraw of the map view at 1024 x 768 over the full world (towns
// grown ten years, 500 trucks running, see volle_welt.h) at zoom 1, 2 and 4:
// every cell marked, both layers dirty, composed and copied to the window,
// then the moving layer with 500 vehicles in view drawn over it. Apart from
// it, the moving layer alone at zoom 1 with 500 to 8,000 vehicles in view,
// and the ground layer alone at each zoom, once for every vector way up to
// the one the program may take (MONTANOR_VEKTOR caps it):
// "gelaende_schicht/avx2/zoom:1" is the ground toned with 32-byte registers.
// And the ground layer's pass after a single building is placed or removed,
// and a click of the land tool up and down again.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "landscape/landschaft.h"
#include "landscape/werkzeug.h"
#include "platform/vektor_weg.h"
#include "mapview/spiel_feld.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include "volle_welt.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

VOLLE_WELT& welt() { return fuer_das_programm<VOLLE_WELT>(); }

// A truck of the test kind: it only stands where the frame puts it.
class BANK_FAHRZEUG : public FAHRZEUG {};

// Test trucks on the visible cells until `ziel` vehicles stand in view;
// they leave the list again with the object.
struct IM_BILD {
    std::vector<FAHRZEUG*> fahrzeuge;
    explicit IM_BILD(SPIEL_FELD& v, int32_t ziel = 500) {
        std::vector<std::pair<int32_t, int32_t>> felder;
        v.laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
            if (px >= 0 && py >= 0 && px < spiel_daten->puffer_breite - 64 && py < spiel_daten->puffer_hoehe - 40)
                felder.emplace_back(x, y);
        });
        const int32_t fehlen = ziel - welt().lkw_im_bild();
        for (int32_t i = 0; i < fehlen && !felder.empty(); ++i) {
            const auto [x, y] = felder[static_cast<size_t>(i) * felder.size() / static_cast<size_t>(fehlen)];
            auto* k = new BANK_FAHRZEUG();
            k->typ = FAHRZEUGTYP_LKW;
            k->x = k->anzeige_x = static_cast<uint8_t>(x);
            k->y = k->anzeige_y = static_cast<uint8_t>(y);
            k->fahrtrichtung = static_cast<uint8_t>((8 << 4) | 2);
            k->sichtbar = 1;
            k->modell = 1;
            FAHRZEUG_LISTE::fuege_ein(k);
            fahrzeuge.push_back(k);
        }
    }
    ~IM_BILD() {
        for (FAHRZEUG* k : fahrzeuge) {
            FAHRZEUG_LISTE::entferne(k);
            delete k;
        }
    }
};

// The full world as it claims to be, with the map graphics to draw it.
bool taugt_zum_zeichnen(VOLLE_WELT& w, benchmark::State& state) {
    if (!w.taugt(state)) return false;
    if (!spiel_daten->kacheln.geladen()) {
        state.SkipWithError("no map graphics: build the data set or set MONTANOR_DATEN");
        return false;
    }
    return true;
}

// The view turned with the buildings' pictures of that side, as a turn in
// the game loads them: a turned view drawn with the pictures of another
// side draws other sprites than a player sees.
void dreh_bilder(int32_t rotation) {
    spiel_daten->rotation = rotation;
    if (stamm_daten != nullptr) stamm_daten->lade_jahreszeit_grafik();
}

// The view at `zoom`, turned to `rotation`, with the map's middle in view.
void zeige_mitte(SPIEL_FELD& v, int32_t zoom, int32_t rotation) {
    v.zoom = zoom;
    dreh_bilder(rotation);
    v.setze_ursprung_auf(128, 128);
    v.setze_scrollbereiche();
}

void voller_neuaufbau(benchmark::State& state) {
    VOLLE_WELT& w = welt();
    if (!taugt_zum_zeichnen(w, state)) return;
    SPIEL_FELD& v = *w.feld;
    zeige_mitte(v, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    w.zeichne_alles();
    const IM_BILD im_bild(v);
    for (auto _ : state) {
        w.zeichne_alles();
        v.zeichne_bewegte_objekte(1);
        benchmark::DoNotOptimize(spiel_daten->bild_puffer.pixel[1000]);
    }
    state.counters["fahrzeuge_im_bild"] = w.lkw_im_bild();
    state.counters["staedte"] = w.staedte;
    state.counters["gebaeude"] = w.gebaeude;
    state.counters["lkw"] = w.lkw;
    state.counters["zuege"] = w.zuege;
    // How much of the picture the redraw covered.
    const PUFFER_BILD& b = spiel_daten->bild_puffer;
    int64_t bedeckt = 0;
    for (int32_t i = 0; i < b.breite * b.hoehe(); ++i) bedeckt += b.pixel[i] != 0;
    state.counters["bedeckt"] = static_cast<double>(bedeckt) / (b.breite * b.hoehe());
    v.zoom = 1;
    dreh_bilder(0);
}
BENCHMARK(voller_neuaufbau)
    ->ArgNames({"zoom", "rotation"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({4, 0})
    ->Args({1, 1})
    ->Args({4, 3})
    ->Unit(benchmark::kMillisecond);

// The moving layer alone, at zoom 1 over the composed picture, with
// `range(0)` vehicles in view: every vehicle's sprite filed in the draw
// queue, the queue put in order and drawn.
void bewegte_schicht(benchmark::State& state) {
    VOLLE_WELT& w = welt();
    if (!taugt_zum_zeichnen(w, state)) return;
    SPIEL_FELD& v = *w.feld;
    zeige_mitte(v, 1, 0);
    const IM_BILD im_bild(v, static_cast<int32_t>(state.range(0)));
    w.zeichne_alles();
    for (auto _ : state) {
        v.zeichne_bewegte_objekte(1);
        benchmark::DoNotOptimize(spiel_daten->bild_puffer.pixel[1000]);
    }
    state.counters["fahrzeuge_im_bild"] = w.lkw_im_bild();
}
BENCHMARK(bewegte_schicht)
    ->ArgName("im_bild")
    ->Arg(500)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

// The ground layer alone, every cell in view drawn anew through the relief
// with the vector way `weg`: the sheet measured and its tiles prepared for
// the way by a draw before.
void gelaende_schicht(benchmark::State& state, VEKTOR_WEG weg) {
    VOLLE_WELT& w = welt();
    if (!taugt_zum_zeichnen(w, state)) return;
    const VEKTOR_WEG_GRENZE grenze(weg);
    SPIEL_FELD& v = *w.feld;
    zeige_mitte(v, static_cast<int32_t>(state.range(0)), 0);
    for (FELD& z : spiel_daten->karte) z.setze(feld_bits::feldchange, 1);
    v.zeichne_gelaende();
    for (auto _ : state) {
        v.zeichne_gelaende();
        benchmark::DoNotOptimize(spiel_daten->gelaende_puffer.pixel[1000]);
    }
    w.zeichne_alles();
    v.zoom = 1;
}
const bool gelaende_schicht_angemeldet = [] {
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        const auto weg = static_cast<VEKTOR_WEG>(i);
        if (!vektor_weg_erlaubt(weg)) continue;
        benchmark::RegisterBenchmark((std::string("gelaende_schicht/") + vektor_weg_name(weg)).c_str(),
                                     [weg](benchmark::State& state) { gelaende_schicht(state, weg); })
            ->ArgName("zoom")
            ->Arg(1)
            ->Arg(2)
            ->Arg(4)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// The ground layer's pass after one building is placed or removed, at each
// zoom: the cells a truck terminal's removal marks, the nine around the
// view's middle cell, drawn anew with what reaches into their ground.
void gelaende_einzelbau(benchmark::State& state) {
    VOLLE_WELT& w = welt();
    if (!taugt_zum_zeichnen(w, state)) return;
    SPIEL_FELD& v = *w.feld;
    zeige_mitte(v, static_cast<int32_t>(state.range(0)), 0);
    w.zeichne_alles();
    int32_t ax = 0, ay = 0;
    v.hole_anker(ax, ay);
    auto markiere = [&](uint32_t wert) {
        for (int32_t x = ax - 1; x <= ax + 1; ++x)
            for (int32_t y = ay - 1; y <= ay + 1; ++y)
                schreibe_feld(spiel_daten->karte, x, y, feld_bits::feldchange, wert);
    };
    for (auto _ : state) {
        markiere(1);
        v.zeichne_gelaende();
        markiere(0);
        benchmark::DoNotOptimize(spiel_daten->gelaende_puffer.pixel[1000]);
    }
    w.zeichne_alles();
    v.zoom = 1;
}
BENCHMARK(gelaende_einzelbau)->ArgName("zoom")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// A click of the land tool at a corner near the view's middle and one of
// the other button there, each with the update it makes: the ground around
// the moved corner drawn anew, the object layers, the composing and the
// copy. The corner moves alone, so the land is as before after each pair.
void land_heben_senken(benchmark::State& state) {
    VOLLE_WELT& w = welt();
    if (!taugt_zum_zeichnen(w, state)) return;
    SPIEL_FELD& v = *w.feld;
    zeige_mitte(v, static_cast<int32_t>(state.range(0)), 0);
    w.zeichne_alles();
    int32_t ax = 0, ay = 0, ex = -1, ey = -1;
    v.hole_anker(ax, ay);
    for (int32_t r = 0; r < 20 && ex < 0; ++r)
        for (int32_t x = ax - r; x <= ax + r && ex < 0; ++x)
            for (int32_t y = ay - r; y <= ay + r && ex < 0; ++y)
                if (landschaft->zaehle_hebeschritte(x, y) == 1) {
                    ex = x;
                    ey = y;
                }
    if (ex < 0) {
        state.SkipWithError("no corner near the middle that moves alone");
        return;
    }
    v.werkzeug = WERKZEUG_HEBEN_SENKEN;
    for (auto _ : state) {
        v.feld_x = ex;
        v.feld_y = ey;
        v.OnLButtonDown(MK_LBUTTON, POINT{0, 0});
        v.OnRButtonDown(0, POINT{0, 0});
        benchmark::DoNotOptimize(spiel_daten->bild_puffer.pixel[1000]);
    }
    v.werkzeug = WERKZEUG_ZEIGER;
    w.zeichne_alles();
    v.zoom = 1;
}
BENCHMARK(land_heben_senken)->ArgName("zoom")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// Only the copy to the window: an update with nothing marked.
void nur_kopie(benchmark::State& state) {
    if (!welt().taugt(state)) return;
    SPIEL_FELD& v = *welt().feld;
    v.setze_ursprung_auf(128, 128);
    v.aktualisiere_ansicht();
    for (auto _ : state) v.aktualisiere_ansicht();
}
BENCHMARK(nur_kopie)->Unit(benchmark::kMillisecond);

}  // namespace
