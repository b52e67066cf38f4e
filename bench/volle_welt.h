// The full world of a player's big game, one builder for every benchmark
// that measures one: a world generated at the largest settings from a fixed
// seed, its towns grown for ten years of ticks, roads laid across the map
// in pieces a drag can lay, with truck terminals on them and 500 trucks
// running between those (MONTANOR_VOLLE_WELT_LKW=N for another number), 50
// trains of up to six wagons between pairs of rail terminals, shops of
// every kind in the towns with stock to sell, factories of every kind and
// warehouses, the map graphics loaded, a map view with its window and its
// control panel at 1024 x 768, and a free game in January with the autosave
// on. Town traffic is on (the option's default). The world checks itself:
// `fehler` says what it lacks when it is not what its counters say.
#pragma once
#include "app/gebaeude_typ.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "bau/bauplatz.h"
#include "bau/vorschau.h"
#include "bau/weltgenerator.h"
#include "buildings/gebaeude_felder.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/laden.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/zug.h"

#include "gemeinsam/spiel_umgebung.h"
#include "huegel_welt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

struct VOLLE_WELT {
    static constexpr int32_t BREITE = 1024, HOEHE = 768;
    static constexpr int32_t JAHRE = 10;
    static constexpr int32_t LKW_ZIEL = 500;
    static constexpr int32_t ZUG_ZIEL = 50;
    // How many trucks share a terminal: two, so that queues form at the
    // stops; and how many terminals the building table spares at most,
    // beyond which more trucks share each.
    static constexpr int32_t LKW_JE_TERMINAL = 2;
    static constexpr int32_t TERMINALS_HOECHSTENS = 500;
    // What the world must hold besides: a shop for every town, each kind of
    // factory twice, and warehouses.
    static constexpr int32_t FABRIKEN_JE_ART = 2;
    static constexpr int32_t LAGERHALLEN_ZIEL = 4;
    // The frames over which the trucks are watched, and the share of them
    // that must change cell in that time.
    static constexpr int32_t BEOBACHTETE_BILDER = 1000;
    static constexpr int32_t FAHRENDE_PROZENT = 90;
    static constexpr int64_t KASSE_DANACH = 100'000'000;

    SPIEL_UMGEBUNG umgebung;
    SPIEL_FELD* feld = nullptr;
    int32_t lkw_ziel = LKW_ZIEL;
    // Counted when the world was built, and again by `zaehle`.
    int32_t staedte = 0, gebaeude = 0, lkw = 0, zuege = 0, waggons = 0, einwohner = 0;
    int32_t laeden = 0, fabriken = 0, lagerhallen = 0, lkw_terminals = 0;
    // The trucks that changed cell while the world watched them.
    int32_t fahrende_lkw = 0;
    // Empty when the world holds what its counters say; otherwise what it lacks.
    std::string fehler;

    // The truck count a benchmark program is given in MONTANOR_VOLLE_WELT_LKW.
    static int32_t lkw_aus_umgebung() {
        const char* n = std::getenv("MONTANOR_VOLLE_WELT_LKW");
        const int32_t zahl = n != nullptr ? std::atoi(n) : 0;
        return zahl > 0 ? zahl : LKW_ZIEL;
    }

    explicit VOLLE_WELT(uint32_t saat = 1960, int32_t lkw_zahl = lkw_aus_umgebung()) : lkw_ziel(lkw_zahl) {
        umgebung.oeffne_plattform(BREITE, HOEHE);
        setze_datenordner(bench_datenordner().string());
        umgebung.oeffne_ordner("volle_welt");
        SPIEL_DATEN& d = umgebung.oeffne_spielstand_fuer_karte(BREITE, HOEHE);
        d.spielmodus = MODUS_FREIES_SPIEL;
        d.Baeume = 1;
        d.Stadtgebaeude = 1;
        d.Autosave = 1;
        // The autosave lands in the environment's own folder.
        d.pfade[3 * PFAD_BEWERB + d.Installation] = umgebung.ordner().string();
        umgebung.oeffne_landschaft();
        umgebung.oeffne_gebaeude_und_staedte();
        // The view makes its own control panel (the autosave's writer).
        feld = &umgebung.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::MIT_FENSTER);
        spiel_srand(saat);
        for (int32_t& p : d.welt_param) p = 4;
        erzeuge_welt();
        umgebung.lade_kartengrafik();
        d.jahr = 1960;
        d.monat = 0;
        d.woche = 0;
        for (int64_t& k : d.kasse) k = 1'000'000'000;
        // The player founds towns of the largest size on open land until
        // every town place is taken.
        d.stadtgroesse = 4;
        for (int32_t i = 0; i < 2 * 81 && zaehle_staedte() < STADT_PLAETZE; ++i) {
            const int32_t x = 14 + 27 * (i % 9) + (i >= 81 ? 13 : 0), y = 14 + 27 * ((i % 81) / 9);
            if (lies_feld(d.karte, x, y, feld_bits::stadtnum) == 0) stadt_verwaltung->gruende_stadt(x, y);
        }
        // Ten years of the towns' ticks.
        for (int32_t t = 0; t < JAHRE * 48; ++t) stadt_verwaltung->aktualisiere_staedte();
        // The businesses take their land first, then the rail lines; the
        // roads find their way round them.
        baue_betriebe();
        baue_zugnetz();
        baue_lkw_netz();
        // Spread out and under way.
        for (int32_t i = 0; i < 2000; ++i) bild();
        fahrende_lkw = beobachte_lkw();
        // The building is paid; the company goes on with a cash far from a
        // win, which the shops' sales would otherwise bring within a year.
        for (int32_t k = 0; k < 4; ++k) d.kasse_angezeigt[k] = d.kasse[k] = KASSE_DANACH;
        zaehle();
        pruefe_welt();
        feld->setze_ursprung_auf(128, 128);
        feld->setze_scrollbereiche();
        zeichne_alles();
    }

    // Counts the world as it stands now: towns and their inhabitants,
    // buildings by kind, trucks, trains and wagons.
    void zaehle() {
        staedte = einwohner = gebaeude = laeden = fabriken = lagerhallen = lkw_terminals = 0;
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            staedte += 1;
            // Counted from the map: the town's own figure dates from its
            // last tick, before the businesses, rails and roads took houses.
            s->zaehle_einwohner();
            einwohner += s->stadt_einw;
        }
        for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
            const GEBAEUDE* g = gebaeude_tabelle->eintraege[i].get();
            if (g == nullptr) continue;
            gebaeude += 1;
            laeden += ist_laden(g->typ) ? 1 : 0;
            fabriken += ist_fabrik(g->typ) ? 1 : 0;
            lagerhallen += g->typ == GEBAEUDETYP_LAGERHALLE ? 1 : 0;
            lkw_terminals += ist_lkw_terminal(g->typ) ? 1 : 0;
        }
        lkw = zuege = 0;
        for (const FAHRZEUG* f : alle_fahrzeuge()) {
            lkw += f->typ == FAHRZEUGTYP_LKW ? 1 : 0;
            zuege += f->typ >= FAHRZEUGTYP_SCHIENE && f->typ <= FAHRZEUGTYP_SUPRALEITER ? 1 : 0;
        }
        waggons = zaehle_waggons();
    }

    // The counters of the world as it stands, counted afresh, for the end of
    // a benchmark.
    void melde(benchmark::State& state) {
        zaehle();
        state.counters["staedte"] = staedte;
        state.counters["einwohner"] = einwohner;
        state.counters["gebaeude"] = gebaeude;
        state.counters["laeden"] = laeden;
        state.counters["fabriken"] = fabriken;
        state.counters["lagerhallen"] = lagerhallen;
        state.counters["lkw"] = lkw;
        state.counters["fahrende_lkw"] = fahrende_lkw;
        state.counters["zuege"] = zuege;
        state.counters["waggons"] = waggons;
    }

    // False, and the benchmark failed with the reason, when the world is not
    // what it claims.
    bool taugt(benchmark::State& state) const {
        if (fehler.empty()) return true;
        state.SkipWithError(fehler.c_str());
        return false;
    }

    // One frame of vehicle updates.
    static void bild() { aktualisiere_alle_fahrzeuge(); }

    // Every cell marked, both layers dirty, the view brought up to date.
    void zeichne_alles() {
        for (FELD& z : spiel_daten->karte) z.setze(feld_bits::feldchange, 1);
        spiel_daten->gelaende_geaendert = 1;
        spiel_daten->objekte_geaendert = 1;
        feld->aktualisiere_ansicht();
    }

    // The wagons of all trains.
    static int32_t zaehle_waggons() {
        int32_t n = 0;
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
            if (const auto* z = dynamic_cast<const ZUG*>(k->fahrzeug)) n += z->anzahl_waggons;
        return n;
    }

    // The trucks seen in the view.
    int32_t lkw_im_bild() const {
        int32_t n = 0;
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
            n += k->fahrzeug != nullptr && spiel_daten->pruefe_sichtbar(k->fahrzeug->x, k->fahrzeug->y) ? 1 : 0;
        return n;
    }

private:
    static int32_t zaehle_staedte() {
        int32_t n = 0;
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) n += s != nullptr ? 1 : 0;
        return n;
    }

    static int32_t kaufe(int32_t typ, int32_t x, int32_t y) {
        SPIEL_DATEN& d = *spiel_daten;
        d.gebaeude_auswahl = typ <= 3 ? 0 : typ;
        d.ausrichtung = typ <= 3 ? typ : 0;
        const GEBAEUDE_TYP& t = d.gebaeude_typen[typ];
        if (pruefe_bauplatz(x, y, t.breite, t.tiefe) != 1) return 0;
        const int32_t index = gebaeude_tabelle->baue_gebaeude(x, y);
        if (index > 0) setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
        return index;
    }

    // Roads along x every few rows, from the middle of the map outwards.
    // A drag across the whole map finds no way through the towns and hills,
    // so each road is laid in pieces of up to 16 cells, each from where the
    // last one ended; where no piece can be laid the road breaks, and the
    // next piece starts a new stretch. Terminals stand on both sides of each
    // stretch where the land allows, and the trucks run between two
    // terminals of one stretch, a few to each terminal.
    void baue_lkw_netz() {
        const int32_t altes_werkzeug = feld->werkzeug;
        feld->werkzeug = WERKZEUG_STRASSE;
        wege_netz->gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
        std::vector<std::vector<std::pair<int32_t, int32_t>>> strecken;
        int32_t terminals = 0;
        const int32_t terminal_ziel = std::min((lkw_ziel + LKW_JE_TERMINAL - 1) / LKW_JE_TERMINAL,
                                               TERMINALS_HOECHSTENS);
        for (int32_t r = 0; r < 60 && terminals < terminal_ziel; ++r) {
            const int32_t y = 128 + (r % 2 == 0 ? 1 : -1) * 4 * ((r + 1) / 2);
            if (y < 6 || y > 248) continue;
            for (const auto& [von, bis] : lege_strasse(y)) {
                std::vector<std::pair<int32_t, int32_t>> t;
                for (int32_t x = von + 2; x + 2 <= bis; x += 10) {
                    if (strasse_bei(x, y) && kaufe(0, x, y + 1) > 0) t.emplace_back(x, y + 1);
                    if (x + 5 + 2 <= bis && strasse_bei(x + 5, y) && kaufe(2, x + 5, y - 1) > 0)
                        t.emplace_back(x + 5, y - 1);
                }
                // Only the terminals the first one's routes reach: a piece
                // laid round an obstacle may have missed a terminal's cell.
                t = verbunden(t);
                if (t.size() < 2) continue;
                terminals += static_cast<int32_t>(t.size());
                strecken.push_back(std::move(t));
            }
        }
        // One truck to each stretch in turn, so that every stretch carries
        // trucks in proportion.
        std::vector<int32_t> auf_strecke(strecken.size(), 0);
        for (int32_t k = 0; k < lkw_ziel && !strecken.empty(); ++k) {
            const size_t s = static_cast<size_t>(k) % strecken.size();
            const auto& t = strecken[s];
            const auto n = static_cast<int32_t>(t.size());
            const int32_t i = auf_strecke[s]++;
            const int32_t a = i % n;
            int32_t b = (i * 7 + n / 2) % n;
            if (b == a) b = (a + 1) % n;
            LKW* l = new LKW(t[a].first, t[a].second, "LKW", 3 * (i % 3), 1);
            l->halte[0].x[0] = static_cast<uint8_t>(t[a].first);
            l->halte[0].y[0] = static_cast<uint8_t>(t[a].second);
            l->halte[1].x[0] = static_cast<uint8_t>(t[b].first);
            l->halte[1].y[0] = static_cast<uint8_t>(t[b].second);
            l->anzahl_halte = 2;
        }
        feld->werkzeug = altes_werkzeug;
    }

    // Lays the road of row y in pieces; the stretches laid, each from its
    // first to its last cell along x.
    static std::vector<std::pair<int32_t, int32_t>> lege_strasse(int32_t y) {
        std::vector<std::pair<int32_t, int32_t>> stuecke;
        int32_t anfang = -1;
        for (int32_t x = 8; x < 248;) {
            int32_t gelegt = 0;
            for (const int32_t laenge : {16, 12, 8, 4}) {
                const int32_t ende = std::min(x + laenge, 248);
                zeige_wegvorschau(x, y, ende, y);
                if (wege_netz->weglaenge() == 0) continue;
                wege_netz->baue_strasse(x, y, ende, y);
                gelegt = ende;
                break;
            }
            if (gelegt > 0) {
                if (anfang < 0) anfang = x;
                x = gelegt;
                continue;
            }
            if (anfang >= 0) stuecke.emplace_back(anfang, x);
            anfang = -1;
            x += 2;
        }
        if (anfang >= 0) stuecke.emplace_back(anfang, 248);
        return stuecke;
    }

    // The terminals of `t` that the first one's routes reach, the first among them.
    static std::vector<std::pair<int32_t, int32_t>> verbunden(const std::vector<std::pair<int32_t, int32_t>>& t) {
        std::vector<std::pair<int32_t, int32_t>> erreicht;
        const int32_t start = t.empty() ? 0 : lkw_feld::knotennummer(t[0].first, t[0].second);
        if (start < 1) return erreicht;
        wege_netz->suche_kuerzeste_wege(start);
        for (const auto& [x, y] : t) {
            const int32_t k = lkw_feld::knotennummer(x, y);
            if (k == start || (k >= 1 && wege_netz->routentabelle[k].vorgaenger != 0)) erreicht.emplace_back(x, y);
        }
        return erreicht;
    }

    static bool strasse_bei(int32_t x, int32_t y) {
        return lies_feld(spiel_daten->karte, x, y, feld_bits::wegtyp) == WEGTYP_ASPHALTSTRASSE;
    }

    // Shops of every kind in each town, stocked to sell for years; then each
    // kind of factory and the warehouses on open land.
    void baue_betriebe() {
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            for (int32_t t = GEBAEUDETYP_SPIELWARENLADEN; t <= GEBAEUDETYP_AUTOHAUS; ++t) {
                int32_t index = 0;
                for (int32_t dy = 0; dy < 16 && index == 0; dy += 2)
                    for (int32_t dx = 0; dx < 16 && index == 0; dx += 2)
                        index = kaufe(t, s->ursprung_x + dx, s->ursprung_y + dy);
                auto* l = index > 0 ? dynamic_cast<LADEN*>(gebaeude_tabelle->eintraege[index].get()) : nullptr;
                if (l == nullptr) continue;
                for (int32_t i = 0; i < l->anzahl; ++i) l->lager[i].zaehler = 1'000'000;
                l->setze_werbung(1);
            }
        }
        std::vector<int32_t> arten;
        for (int32_t t = GEBAEUDETYP_AUTOINDUSTRIE; t <= GEBAEUDETYP_SCHMUCKINDUSTRIE; ++t)
            for (int32_t k = 0; k < FABRIKEN_JE_ART; ++k) arten.push_back(t);
        for (int32_t k = 0; k < LAGERHALLEN_ZIEL; ++k) arten.push_back(GEBAEUDETYP_LAGERHALLE);
        size_t naechste = 0;
        for (int32_t y = 4; y < 248 && naechste < arten.size(); y += 5)
            for (int32_t x = 4; x < 248 && naechste < arten.size(); x += 5)
                if (kaufe(arten[naechste], x, y) > 0) ++naechste;
    }

    // Watches the trucks for some frames; how many changed cell.
    static int32_t beobachte_lkw() {
        struct BEOBACHTET {
            const FAHRZEUG* wagen;
            uint8_t x, y;
            bool gefahren;
        };
        std::vector<BEOBACHTET> b;
        for (const FAHRZEUG* f : alle_fahrzeuge())
            if (f->typ == FAHRZEUGTYP_LKW) b.push_back({f, f->x, f->y, false});
        for (int32_t i = 0; i < BEOBACHTETE_BILDER; ++i) {
            bild();
            for (BEOBACHTET& e : b) e.gefahren = e.gefahren || e.wagen->x != e.x || e.wagen->y != e.y;
        }
        int32_t n = 0;
        for (const BEOBACHTET& e : b) n += e.gefahren ? 1 : 0;
        return n;
    }

    // What the world lacks against its name, into `fehler`.
    void pruefe_welt() {
        const auto fehlt = [this](bool gut, const std::string& was) {
            if (!gut && fehler.empty()) fehler = "the full world " + was;
        };
        fehlt(lkw == lkw_ziel, "has " + std::to_string(lkw) + " trucks, not " + std::to_string(lkw_ziel));
        fehlt(100 * fahrende_lkw >= FAHRENDE_PROZENT * lkw,
              "moves only " + std::to_string(fahrende_lkw) + " of its " + std::to_string(lkw) + " trucks");
        fehlt(zuege == ZUG_ZIEL, "has " + std::to_string(zuege) + " trains, not " + std::to_string(ZUG_ZIEL));
        fehlt(laeden >= staedte && staedte > 0,
              "has " + std::to_string(laeden) + " shops for " + std::to_string(staedte) + " towns");
        fehlt(fabriken == FABRIKEN_JE_ART * 6, "has " + std::to_string(fabriken) + " factories");
        fehlt(lagerhallen == LAGERHALLEN_ZIEL, "has " + std::to_string(lagerhallen) + " warehouses");
    }

    // Rail lines along x between two terminals on one row (platform on the
    // line's row, the building north of it), 16 to 80 cells apart, wherever
    // both can be built and the track found a way; one train to a line,
    // from its west terminal to its east one and back, its wagons loading
    // goods at both ends.
    void baue_zugnetz() {
        const int32_t altes_werkzeug = feld->werkzeug;
        feld->werkzeug = WERKZEUG_SCHIENE;
        wege_netz->gewaehlter_wegtyp = WEGTYP_SCHIENE;
        for (int32_t y = 6; y < 250 && zuege < ZUG_ZIEL; y += 2) {
            int32_t west = -1;
            for (int32_t x = 4; x < 246 && zuege < ZUG_ZIEL; ++x) {
                if (!bahnhof_frei(x, y - 1)) continue;
                if (west < 0 || x - west > 80) west = x;
                if (x - west < 16) continue;
                zeige_wegvorschau(west, y, x + 3, y);
                if (wege_netz->weglaenge() == 0) {
                    west = x;
                    continue;
                }
                kaufe_bahnhof(west, y - 1);
                kaufe_bahnhof(x, y - 1);
                zeige_wegvorschau(west, y, x + 3, y);
                wege_netz->baue_schiene(west, y, x + 3, y);
                ZUG* z = new ZUG(west, y, "Zug", 10 + zuege % 5, WEGTYP_SCHIENE, 1);
                z->halte[1].leere();
                z->halte[1].x[0] = static_cast<uint8_t>(x);
                z->halte[1].y[0] = static_cast<uint8_t>(y);
                z->anzahl_halte = 2;
                for (int32_t j = 0; j < LADEPLAN_PAARE; ++j) {
                    z->ladeplan[0][j][0] = static_cast<uint8_t>(1 + zuege % 8);
                    z->ladeplan[1][j][0] = static_cast<uint8_t>(1 + (zuege + 3) % 8);
                }
                ++zuege;
                west = -1;
                x += 4;
            }
        }
        feld->werkzeug = altes_werkzeug;
    }
    // A rail terminal of type 8 (platform south of the building).
    static constexpr int32_t BAHNHOF = 8;
    static bool bahnhof_frei(int32_t x, int32_t y) {
        SPIEL_DATEN& d = *spiel_daten;
        d.gebaeude_auswahl = 6;
        d.ausrichtung = BAHNHOF - 6;
        const GEBAEUDE_TYP& t = d.gebaeude_typen[BAHNHOF];
        return pruefe_bauplatz(x, y, t.breite, t.tiefe) == 1;
    }
    static void kaufe_bahnhof(int32_t x, int32_t y) {
        SPIEL_DATEN& d = *spiel_daten;
        d.gebaeude_auswahl = 6;
        d.ausrichtung = BAHNHOF - 6;
        const GEBAEUDE_TYP& t = d.gebaeude_typen[BAHNHOF];
        const int32_t index = gebaeude_tabelle->baue_gebaeude(x, y);
        if (index > 0) setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
    }
};

// The one object of kind T for the whole benchmark program, built at first
// use. It is taken down at exit before the platform's statics that it made
// on the way, which a plain static would outlive.
template <class T>
T& fuer_das_programm() {
    static T* objekt = [] {
        T* neu = new T();
        std::atexit([] { delete objekt; });
        return neu;
    }();
    return *objekt;
}
