// The map view's per-step paths at 1024 x 768 over rolling hills with roads
// and trees: one scroll step (shift, strip redraw, compose) and one frame of
// the moving layer with 500 test vehicles in view.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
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

struct ANSICHT {
    SPIEL_UMGEBUNG umgebung;
    SPIEL_FELD* feld = nullptr;

    ANSICHT() {
        setze_datenordner(bench_datenordner().string());
        SPIEL_DATEN& d = umgebung.oeffne_spielstand_fuer_karte(1024, 768);
        d.Baeume = 1;
        d.Stadtgebaeude = 1;
        umgebung.oeffne_landschaft();
        umgebung.lade_kartengrafik();
        feld = &umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::MIT_FENSTER);
        huegel_welt(42, 4, 0);
        feld->setze_ursprung_auf(128, 128);
        feld->setze_scrollbereiche();
        for (FELD& z : spiel_daten->karte) z.setze(feld_bits::feldchange, 1);
        spiel_daten->gelaende_geaendert = 1;
        spiel_daten->objekte_geaendert = 1;
        feld->aktualisiere_ansicht();
    }
};

// One line step right and one back, each with its strip redraw.
void scroll_schritt(benchmark::State& state) {
    ANSICHT a;
    SPIEL_FELD& v = *a.feld;
    if (!spiel_daten->kacheln.geladen()) {
        state.SkipWithError("no map graphics: build the data set or set MONTANOR_DATEN");
        return;
    }
    const bool waagrecht = state.range(0) == 1;
    UINT code = 1;
    for (auto _ : state) {
        if (waagrecht) v.OnHScroll(code, 1);
        else v.OnVScroll(code, 1);
        code = code == 1 ? 0 : 1;
        benchmark::DoNotOptimize(spiel_daten->bild_puffer.pixel[1000]);
    }
}
BENCHMARK(scroll_schritt)->ArgName("waagrecht")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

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
