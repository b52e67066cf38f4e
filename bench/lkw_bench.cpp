// The trucks' frame and the month of the goods chain at their largest: one
// frame of vehicle updates with 500, 1,000 and 2,000 trucks driving between
// terminals on as many roads as keep them at one density, and one month
// change (statistics roll, the 63 towns' sales with
// their shops, the raw sites' month) over a full building table.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "bau/bauplatz.h"
#include "bau/vorschau.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_felder.h"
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

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// One environment for the program's benchmarks; each world starts afresh.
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
    for (FELD& f : spiel_daten->karte) f.setze(feld_bits::teile_art, 1);
    for (int64_t& k : spiel_daten->kasse) k = 1'000'000'000;
    spiel_daten->jahr = 1975;
}

int32_t kaufe(int32_t typ, int32_t x, int32_t y) {
    SPIEL_DATEN& d = *spiel_daten;
    d.gebaeude_auswahl = typ <= 3 ? 0 : typ;
    d.ausrichtung = typ <= 3 ? typ : 0;
    const GEBAEUDE_TYP& t = d.gebaeude_typen[typ];
    if (pruefe_bauplatz(x, y, t.breite, t.tiefe) != 1) return 0;
    const int32_t index = gebaeude_tabelle->baue_gebaeude(x, y);
    if (index > 0) setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
    return index;
}

// Roads along x every 4th row, as many as the trucks need at one density
// (2,000 trucks on all 60 roads, 500 on 15), so that each truck meets as
// many others whatever their number; terminals on both sides, each within
// four cells of no other; the trucks spread evenly over the roads, each
// between a terminal and one further along. The world checks that nine in
// ten of its trucks move.
struct LKW_WELT {
    static constexpr int32_t STRASSEN = 60;
    static constexpr int32_t LKW_AUF_ALLEN = 2000;
    explicit LKW_WELT(int32_t ziel) {
        oeffne_welt();
        nummer = welten;
        umgebung().oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT);
        spiel_feld->werkzeug = WERKZEUG_STRASSE;
        wege_netz->gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
        spiel_srand(7);
        const int32_t strassen = std::clamp((ziel * STRASSEN + LKW_AUF_ALLEN - 1) / LKW_AUF_ALLEN, 1, STRASSEN);
        const int32_t je_strasse = (ziel + strassen - 1) / strassen;
        for (int32_t r = 0; r < strassen && anzahl < ziel; ++r) {
            const int32_t y = 8 + 4 * r;
            zeige_wegvorschau(8, y, 248, y);
            wege_netz->baue_strasse(8, y, 248, y);
            int32_t n = 0;
            int32_t terminals[64][2];
            // The terminal rows north and south of each road take turns at
            // three places in every 30 cells: 16 terminals to a road keep
            // all 60 roads within the building table.
            for (int32_t seite = 0; seite < 2; ++seite) {
                const int32_t ty = seite == 0 ? y - 1 : y + 1;
                const int32_t versatz = 10 * ((2 * r + seite) % 3);
                for (int32_t x = 10 + versatz; x <= 240 && n < 64; x += 30)
                    if (kaufe(seite == 0 ? 2 : 0, x, ty) > 0) terminals[n][0] = x, terminals[n][1] = ty, ++n;
            }
            for (int32_t k = 0; k < je_strasse && n >= 2 && anzahl < ziel; ++k) {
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
        // Spread out and under way; then watched for as long again.
        for (int32_t i = 0; i < 2000; ++i) bild();
        std::vector<std::pair<const FAHRZEUG*, int32_t>> zellen;
        for (const FAHRZEUG* f : alle_fahrzeuge()) zellen.emplace_back(f, (f->x << 8) | f->y);
        std::vector<bool> gefahren(zellen.size(), false);
        for (int32_t i = 0; i < 2000; ++i) {
            bild();
            for (size_t k = 0; k < zellen.size(); ++k)
                if (((zellen[k].first->x << 8) | zellen[k].first->y) != zellen[k].second) gefahren[k] = true;
        }
        for (const bool g : gefahren) fahrende += g ? 1 : 0;
    }
    static void bild() { aktualisiere_alle_fahrzeuge(); }
    int32_t anzahl = 0, fahrende = 0;
    int32_t nummer = 0;
};

// The world of the last count asked for; a new count, or another world
// opened since, builds it afresh.
LKW_WELT& lkw_welt(int32_t ziel) {
    static std::unique_ptr<LKW_WELT> welt;
    if (welt == nullptr || welt->anzahl != ziel || welt->nummer != welten) {
        welt.reset();
        welt = std::make_unique<LKW_WELT>(ziel);
    }
    return *welt;
}

void BM_Lkw_Bild(benchmark::State& state) {
    const auto ziel = static_cast<int32_t>(state.range(0));
    LKW_WELT& welt = lkw_welt(ziel);
    if (welt.anzahl != ziel || 10 * welt.fahrende < 9 * welt.anzahl) {
        const std::string grund = std::to_string(welt.anzahl) + " trucks of " + std::to_string(ziel) + ", " +
                                  std::to_string(welt.fahrende) + " of them moving";
        state.SkipWithError(grund.c_str());
        return;
    }
    for (auto _ : state) LKW_WELT::bild();
    state.counters["lkw"] = welt.anzahl;
    state.counters["fahrende"] = welt.fahrende;
}
BENCHMARK(BM_Lkw_Bild)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// 63 towns of size 4 with one shop of each kind holding stock to sell, and
// the rest of the table filled with mines, factories, warehouses and terminals.
struct MONATS_WELT {
    MONATS_WELT() {
        oeffne_welt();
        nummer = welten;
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
    int32_t nummer = 0;
};

void BM_Monatswechsel(benchmark::State& state) {
    static std::unique_ptr<MONATS_WELT> gebaut;
    if (gebaut == nullptr || gebaut->nummer != welten) {
        gebaut.reset();
        gebaut = std::make_unique<MONATS_WELT>();
    }
    const MONATS_WELT& welt = *gebaut;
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
