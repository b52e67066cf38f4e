// The trains at their largest: one frame of vehicle updates with 100 trains
// of six wagons each driving across the map, none reaching a stop in the
// measured frames; and, apart, a train's choice of its next stop with the
// route search on a large rail grid.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/bauplatz.h"
#include "bau/vorschau.h"
#include "bau/welt.h"
#include "buildings/gebaeude_felder.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/zug.h"

#include "gemeinsam/spiel_umgebung.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One environment for the program's benchmarks; each world starts afresh
// in it, and the one before goes with its trains.
SPIEL_UMGEBUNG& umgebung() {
    static SPIEL_UMGEBUNG u;
    return u;
}

// Counts the worlds opened: a world is still there while none opened after it.
int32_t welten = 0;

void oeffne_welt() {
    ++welten;
    umgebung().schliesse();
    umgebung().oeffne_landschaft();
    umgebung().oeffne_gebaeude_und_staedte();
    SPIEL_FELD& feld = umgebung().oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT);
    for (FELD& f : spiel_daten->karte) f.setze(feld_bits::teile_art, 1);
    for (int64_t& k : spiel_daten->kasse) k = 1'000'000'000;
    spiel_daten->jahr = 1975;
    feld.werkzeug = WERKZEUG_SCHIENE;
    wege_netz->gewaehlter_wegtyp = WEGTYP_SCHIENE;
    spiel_srand(7);
}

// The world of kind W, built afresh when another was opened since.
template <class W>
W& welt() {
    static std::unique_ptr<W> gebaut;
    if (gebaut == nullptr || gebaut->nummer != welten) {
        gebaut.reset();
        gebaut = std::make_unique<W>();
    }
    return *gebaut;
}

int32_t kaufe(int32_t typ, int32_t x, int32_t y) {
    SPIEL_DATEN& d = *spiel_daten;
    d.gebaeude_auswahl = typ >= 6 && typ <= 9 ? 6 : typ;
    d.ausrichtung = typ >= 6 && typ <= 9 ? typ - 6 : 0;
    const GEBAEUDE_TYP& t = d.gebaeude_typen[typ];
    if (pruefe_bauplatz(x, y, t.breite, t.tiefe) != 1) return 0;
    const int32_t index = gebaeude_tabelle->baue_gebaeude(x, y);
    if (index > 0) setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
    return index;
}

void schiene(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    zeige_wegvorschau(x1, y1, x2, y2);
    wege_netz->baue_schiene(x1, y1, x2, y2);
}

void bild() {
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) k->fahrzeug->aktualisiere();
}

// 100 lines of 120 cells along x, two to a row on 50 rows five apart, each
// with a terminal of type 8 (platform on the line's row, the building north
// of it) at both ends. One train of six wagons to a line, from its west
// terminal to its east one.
struct ZUG_WELT {
    ZUG_WELT() {
        oeffne_welt();
        nummer = welten;
        for (int32_t p = 0; p < 50; ++p) {
            const int32_t y = 4 + 5 * p;
            linie(5, y);
            linie(130, y);
        }
        // Departed and up to speed, far from the other end.
        for (int32_t i = 0; i < 150; ++i) bild();
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) {
            const FAHRZEUG& f = *k->fahrzeug;
            if (f.am_halt == 0 && f.wartezeit == 0 && f.anzahl_waggons == 6) ++fahrend;
        }
    }
    // A line on row y from x0 to x0 + 119.
    void linie(int32_t x0, int32_t y) {
        if (kaufe(8, x0, y - 1) == 0 || kaufe(8, x0 + 116, y - 1) == 0) return;
        schiene(x0, y, x0 + 119, y);
        ZUG* z = new ZUG(x0, y, "Zug", 10 + anzahl % 5, WEGTYP_SCHIENE, 1);
        z->halte[1].leere();
        z->halte[1].x[0] = static_cast<uint8_t>(x0 + 116);
        z->halte[1].y[0] = static_cast<uint8_t>(y);
        z->anzahl_halte = 2;
        for (int32_t j = 0; j < LADEPLAN_PAARE; ++j) z->ladeplan[0][j][0] = 5;
        ++anzahl;
    }
    int32_t anzahl = 0, fahrend = 0;
    int32_t nummer = 0;
};

void BM_Zug_Bild_100x6(benchmark::State& state) {
    const ZUG_WELT& w = welt<ZUG_WELT>();
    for (auto _ : state) bild();
    // Stop 1 served by none: every measured frame was one of driving.
    int32_t angekommen = 0;
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
        if (k->fahrzeug->letzter_halt == 1) ++angekommen;
    state.counters["zuege"] = w.anzahl;
    state.counters["fahrend"] = w.fahrend;
    state.counters["angekommen"] = angekommen;
}
// 200 frames: a train at top speed covers far less than the line.
BENCHMARK(BM_Zug_Bild_100x6)->Unit(benchmark::kMicrosecond)->Iterations(200);

// A rail grid: lines along x and y every 12 cells cross in 400 junctions;
// a terminal of type 8 at the north-west corner and one at the south-east.
struct GITTER_WELT {
    GITTER_WELT() {
        oeffne_welt();
        nummer = welten;
        for (int32_t i = 0; i < 20; ++i) {
            const int32_t c = 10 + 12 * i;
            schiene(10, c, 238, c);
            schiene(c, 10, c, 238);
        }
        kaufe(8, 40, 4);
        schiene(40, 5, 43, 5);
        schiene(43, 5, 46, 5);
        schiene(46, 5, 46, 10);
        kaufe(8, 200, 243);
        schiene(200, 244, 203, 244);
        schiene(203, 244, 206, 244);
        schiene(206, 244, 206, 238);
        zug = new ZUG(40, 5, "Zug", 10, WEGTYP_SCHIENE, 1);
        zug->halte[1].leere();
        zug->halte[1].x[0] = 200;
        zug->halte[1].y[0] = 244;
        zug->anzahl_halte = 2;
        knoten = wege_netz->knotenzahl();
    }
    ZUG* zug = nullptr;
    int32_t knoten = 0;
    int32_t nummer = 0;
};

void BM_Zug_Zielwahl(benchmark::State& state) {
    const GITTER_WELT& w = welt<GITTER_WELT>();
    ZUG& z = *w.zug;
    int32_t gefunden = 0;
    for (auto _ : state) {
        // Heading for stop 1 again and again: the search over the whole grid.
        z.halt = 0;
        z.letzter_knoten = 0;
        z.waehle_naechstes_ziel();
        gefunden = z.route.anzahl();
        benchmark::DoNotOptimize(gefunden);
    }
    state.counters["knoten"] = w.knoten;
    state.counters["route"] = gefunden;
}
BENCHMARK(BM_Zug_Zielwahl)->Unit(benchmark::kMicrosecond);

}  // namespace
