// The trucks' frame and the month of the goods chain at their largest: one
// frame of vehicle updates with 500 trucks driving between terminals on 25
// roads, and one month change (statistics roll, the 63 towns' sales with
// their shops, the raw sites' month) over a full building table.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/laden.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"

#include "gemeinsam/spiel_umgebung.h"

#include <benchmark/benchmark.h>

namespace {

// One environment for the program's benchmarks; each world starts afresh.
SPIEL_UMGEBUNG& umgebung() {
    static SPIEL_UMGEBUNG u;
    return u;
}

void oeffne_welt() {
    umgebung().schliesse();
    umgebung().oeffne_landschaft();
    umgebung().oeffne_gebaeude_und_staedte();
    for (FELD& f : spiel_daten->karte) f.setze(feld_bits::teile_art, 1);
    for (int64_t& k : spiel_daten->kasse) k = 1'000'000'000;
    spiel_daten->jahr = 1975;
}

int32_t kaufe(int32_t typ, int32_t x, int32_t y) {
    SPIEL_DATEN& d = *spiel_daten;
    d.gebaeude_auswahl = typ <= 3 ? 0 : typ;
    d.ausrichtung = typ <= 3 ? typ : 0;
    const GEBAEUDE_TYP& t = d.gebaeude_typen[typ];
    if (bau_regeln->pruefe_bauplatz(x, y, t.breite, t.tiefe) != 1) return 0;
    const int32_t index = gebaeude_tabelle->baue_gebaeude(x, y);
    if (index > 0) landschaft->setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
    return index;
}

// 28 roads along x, every 8th row; terminals on both sides every 20 cells;
// 20 trucks to a road, each between a terminal and one further along.
struct LKW_WELT {
    LKW_WELT() {
        oeffne_welt();
        umgebung().oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT);
        spiel_feld->werkzeug = WERKZEUG_STRASSE;
        wege_netz->gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
        spiel_srand(7);
        for (int32_t r = 0; r < 28 && anzahl < 500; ++r) {
            const int32_t y = 10 + 8 * r;
            markierung->zeige_wegvorschau(8, y, 248, y);
            wege_netz->baue_strasse(8, y, 248, y);
            int32_t n = 0;
            int32_t terminals[48][2];
            for (int32_t x = 10; x <= 240 && n < 48; x += 20) {
                if (kaufe(0, x, y + 1) > 0) terminals[n][0] = x, terminals[n][1] = y + 1, ++n;
                if (kaufe(2, x + 5, y - 1) > 0) terminals[n][0] = x + 5, terminals[n][1] = y - 1, ++n;
            }
            for (int32_t k = 0; k < 20 && n >= 2 && anzahl < 500; ++k) {
                const int32_t a = k % n, b = (k * 7 + n / 2) % n;
                LKW* l = new LKW(terminals[a][0], terminals[a][1], "LKW", 3 * (k % 3), 1);
                l->halte[0].x[0] = static_cast<uint8_t>(terminals[a][0]);
                l->halte[0].y[0] = static_cast<uint8_t>(terminals[a][1]);
                l->halte[1].x[0] = static_cast<uint8_t>(terminals[b == a ? (a + 1) % n : b][0]);
                l->halte[1].y[0] = static_cast<uint8_t>(terminals[b == a ? (a + 1) % n : b][1]);
                l->anzahl_halte = 2;
                ++anzahl;
            }
        }
        // Spread out and under way.
        for (int32_t i = 0; i < 2000; ++i) bild();
    }
    static void bild() {
        for (FAHRZEUG* f : alle_fahrzeuge()) f->aktualisiere();
    }
    int32_t anzahl = 0;
};

void BM_Lkw_Bild_500(benchmark::State& state) {
    static LKW_WELT welt;
    for (auto _ : state) LKW_WELT::bild();
    state.counters["lkw"] = welt.anzahl;
}
BENCHMARK(BM_Lkw_Bild_500)->Unit(benchmark::kMicrosecond);

// 63 towns of size 4 with one shop of each kind holding stock to sell, and
// the rest of the table filled with mines, factories, warehouses and terminals.
struct MONATS_WELT {
    MONATS_WELT() {
        oeffne_welt();
        spiel_srand(1);
        spiel_daten->stadtgroesse = 4;
        for (int32_t i = 0; i < STADT_PLAETZE; ++i)
            stadt_verwaltung->gruende_stadt(14 + 27 * (i % 9), 14 + 27 * (i / 9));
        int32_t index = 1;
        for (const STADT* s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            for (int32_t t = 21; t <= 26; ++t, ++index)
                setze(t, s->ursprung_x + 4 + 3 * (t - 21), s->ursprung_y + 8, index, s->nummer);
        }
        constexpr int32_t ANDERE[4] = {10, 15, 0, 20};
        for (int32_t y = 206; y <= 250 && index < GEBAEUDE_EINTRAEGE; y += 4)
            for (int32_t x = 0; x <= 250 && index < GEBAEUDE_EINTRAEGE; x += 4, ++index)
                setze(ANDERE[index % 4], x, y, index, 0);
        gebaeude = index - 1;
        for (const STADT* s : stadt_verwaltung->staedte) staedte += s != nullptr ? 1 : 0;
    }
    static void setze(int32_t t, int32_t x, int32_t y, int32_t index, int32_t stadt) {
        GEBAEUDE* g = GEBAEUDE_TABELLE::erzeuge_objekt(t, x, y, 5);
        g->typ = t;
        g->firma = t == 10 ? FIRMA_NEUTRAL : 0;
        gebaeude_tabelle->eintraege[index] = g;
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

void BM_Monatswechsel(benchmark::State& state) {
    static MONATS_WELT welt;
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
