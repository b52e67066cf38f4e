// The map view's per-step paths at 1024 x 768 over rolling hills with roads
// and trees, and every seventh cell along both axes a factory, a truck
// terminal or a shop with its plate (and a factory's production sign): one
// scroll step (shift, strip redraw, plates, compose) at 1:1 and at 1:4,
// where the plates crowd each other, and one frame of the moving layer with
// 500 test vehicles in view.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/lkw_terminal.h"
#include "landscape/landschaft.h"
#include "mapview/spiel_feld.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/system.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include "gemeinsam/spiel_umgebung.h"
#include "huegel_welt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

// The labelled buildings over the hills, each on a cell of its own kind.
void stelle_gebaeude_auf() {
    static constexpr int32_t TYPEN[] = {GEBAEUDETYP_HOLZINDUSTRIE, GEBAEUDETYP_LKW_TERMINAL,
                                        GEBAEUDETYP_SPIELWARENLADEN, GEBAEUDETYP_AUTOINDUSTRIE};
    int32_t index = 1, n = 0;
    for (int32_t x = 30; x < 226; x += 7)
        for (int32_t y = 30; y < 226; y += 7, ++n) {
            const int32_t typ = TYPEN[n % 4];
            GEBAEUDE* g = nullptr;
            if (typ == GEBAEUDETYP_LKW_TERMINAL) {
                auto* t = new LKW_TERMINAL(x, y, TERMINAL::BENENNUNG::AUS_DEM_SATZ);
                t->setze_name("BAHNHOFSTRASSE NORD");
                g = t;
            } else {
                g = new GEBAEUDE();
            }
            g->typ = typ;
            g->x = x;
            g->y = y;
            gebaeude_tabelle->eintraege[index].reset(g);
            const GEBAEUDE_TYP& art = spiel_daten->gebaeude_typen[typ];
            for (int32_t cx = x; cx < x + art.breite; ++cx)
                for (int32_t cy = y; cy < y + art.tiefe; ++cy) {
                    FELD& z = spiel_daten->karte[feld_index(cx, cy)];
                    z.setze(feld_bits::baum, 0);
                    z.setze(feld_bits::gebaeude, 1);
                    z.setze_belegung(static_cast<uint16_t>((typ << 10) | index));
                }
            ++index;
        }
}

struct ANSICHT {
    SPIEL_UMGEBUNG umgebung;
    SPIEL_FELD* feld = nullptr;

    ANSICHT() {
        setze_datenordner(bench_datenordner().string());
        SPIEL_DATEN& d = umgebung.oeffne_spielstand_fuer_karte(1024, 768);
        d.Baeume = 1;
        d.Stadtgebaeude = 1;
        d.Gebaeudenamen = 1;
        d.Produktion = 1;
        umgebung.oeffne_landschaft();
        umgebung.lade_kartengrafik();
        feld = &umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::MIT_FENSTER);
        huegel_welt(42, 4, 0);
        stelle_gebaeude_auf();
        feld->setze_ursprung_auf(128, 128);
        feld->setze_scrollbereiche();
        for (FELD& z : spiel_daten->karte) z.setze(feld_bits::feldchange, 1);
        spiel_daten->gelaende_geaendert = 1;
        spiel_daten->objekte_geaendert = 1;
        feld->aktualisiere_ansicht();
    }
};

// One line step right and one back, each with its strip redraw, at the zoom.
void scroll_schritt(benchmark::State& state) {
    ANSICHT a;
    SPIEL_FELD& v = *a.feld;
    if (!spiel_daten->kacheln.geladen()) {
        state.SkipWithError("no map graphics: build the data set or set MONTANOR_DATEN");
        return;
    }
    v.zoom = static_cast<int32_t>(state.range(1));
    v.setze_scrollbereiche();
    spiel_daten->gelaende_geaendert = 1;
    spiel_daten->objekte_geaendert = 1;
    for (FELD& z : spiel_daten->karte) z.setze(feld_bits::feldchange, 1);
    v.aktualisiere_ansicht();
    const bool waagrecht = state.range(0) == 1;
    UINT code = 1;
    for (auto _ : state) {
        if (waagrecht) v.OnHScroll(code, 1);
        else v.OnVScroll(code, 1);
        code = code == 1 ? 0 : 1;
        benchmark::DoNotOptimize(spiel_daten->bild_puffer.pixel[1000]);
    }
}
BENCHMARK(scroll_schritt)
    ->ArgNames({"waagrecht", "zoom"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 4})
    ->Args({0, 4})
    ->Unit(benchmark::kMillisecond);

// A truck of the test kind: it only stands where the frame puts it.
class BANK_FAHRZEUG : public FAHRZEUG {};

// A moving-layer frame with 500 trucks spread over the view, each a step further.
void bewegte_schicht(benchmark::State& state) {
    ANSICHT a;
    SPIEL_FELD& v = *a.feld;
    if (!spiel_daten->kacheln.geladen()) {
        state.SkipWithError("no map graphics: build the data set or set MONTANOR_DATEN");
        return;
    }
    std::vector<std::pair<int32_t, int32_t>> felder;
    v.laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
        if (px >= 0 && py >= 0 && px < spiel_daten->puffer_breite - 64 && py < spiel_daten->puffer_hoehe - 40)
            felder.emplace_back(x, y);
    });
    std::vector<FAHRZEUG*> fahrzeuge;
    for (size_t i = 0; i < 500 && !felder.empty(); ++i) {
        const auto [x, y] = felder[i * felder.size() / 500];
        BANK_FAHRZEUG* k = new BANK_FAHRZEUG();
        k->typ = FAHRZEUGTYP_LKW;
        k->x = k->anzeige_x = static_cast<uint8_t>(x);
        k->y = k->anzeige_y = static_cast<uint8_t>(y);
        k->fahrtrichtung = static_cast<uint8_t>((8 << 4) | 2);
        k->sichtbar = 1;
        k->modell = 1;
        FAHRZEUG_LISTE* e = new FAHRZEUG_LISTE();
        e->fahrzeug = k;
        e->naechster = fahrzeug_liste;
        fahrzeug_liste = e;
        fahrzeuge.push_back(k);
    }
    state.counters["fahrzeuge"] = static_cast<double>(fahrzeuge.size());
    int32_t schritt = 0;
    for (auto _ : state) {
        schritt = (schritt + 1) & 31;
        for (FAHRZEUG* k : fahrzeuge) k->schritt = schritt;
        v.zeichne_bewegte_objekte(1);
        benchmark::DoNotOptimize(spiel_daten->bild_puffer.pixel[1000]);
    }
    loesche_alle_fahrzeuge();
}
BENCHMARK(bewegte_schicht)->Unit(benchmark::kMillisecond);

}  // namespace
