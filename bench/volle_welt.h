// The full world of a player's big game, one builder for every benchmark
// that measures one: a world generated at the largest settings from a fixed
// seed, its towns grown for ten years of ticks, roads laid across the map in
// pieces a drag can lay, with truck terminals on them and up to 500 trucks
// running between those; for more trucks (MONTANOR_VOLLE_WELT_LKW=N) truck
// lines besides, each a road with a terminal at either end that crosses the
// roads it meets, as many as the trucks need and the land and the building
// table allow. 50 trains of up to six wagons between pairs of rail
// terminals, shops of every kind in the towns with stock to sell, factories
// of every kind and warehouses, the map graphics loaded, a map view with its
// window and its control panel at 1024 x 768, and a free game in January
// with the autosave on. Town traffic is on (the option's default). The world
// checks itself: `fehler` says what it lacks when it is not what its
// counters say.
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
#include "panel/haupt_dialog.h"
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
    // How many trucks a line beyond the base network is built for; when the
    // land or the building table has no room for more lines, more trucks
    // share each. A line's ends are at most 32 cells apart, the long lines
    // laid first, the short ones on the land that is left; the road a drag
    // lays between them at most half as long again.
    static constexpr int32_t LKW_JE_LINIE = 4;
    static constexpr int32_t LINIE_LAENGSTE = 32;
    static constexpr int32_t LINIE_KUERZESTE[] = {16, 12, 8, 4};
    // The most frames the buying of the trucks may take: each is bought in
    // a terminal's bay once the bay is free.
    static constexpr int32_t HOECHSTENS_EINSETZBILDER = 10000;
    // The frames after the last truck was bought before they are watched.
    static constexpr int32_t EINLAUFBILDER = 2000;
    // What the world must hold besides: a shop for every town, each kind of
    // factory twice, and warehouses.
    static constexpr int32_t FABRIKEN_JE_ART = 2;
    static constexpr int32_t LAGERHALLEN_ZIEL = 4;
    // The frames over which the trucks are watched, and the share of them
    // that must both change cell and reach a stop in that time.
    static constexpr int32_t BEOBACHTETE_BILDER = 1000;
    static constexpr int32_t FAHRENDE_PROZENT = 90;
    static constexpr int64_t KASSE_DANACH = 100'000'000;

    SPIEL_UMGEBUNG umgebung;
    SPIEL_FELD* feld = nullptr;
    int32_t lkw_ziel = LKW_ZIEL;
    // Counted when the world was built, and again by `zaehle`.
    int32_t staedte = 0, gebaeude = 0, lkw = 0, zuege = 0, waggons = 0, einwohner = 0;
    int32_t laeden = 0, fabriken = 0, lagerhallen = 0, lkw_terminals = 0;
    // The junctions of the company's roads: their nodes that are no
    // terminal's.
    int32_t kreuzungen = 0;
    // The trucks that changed cell and reached a stop while the world
    // watched them.
    int32_t fahrende_lkw = 0;
    // Of those, the trucks that passed a junction (a node of the road
    // network that is no terminal).
    int32_t kreuzende_lkw = 0;
    // A line beyond the base network: its terminals, its ends' distance
    // along the row or column, and the trucks it carries between the two.
    struct LINIE {
        std::pair<int32_t, int32_t> a, b;
        int32_t laenge = 0, lkw = 0;
    };
    std::vector<LINIE> linien;
    // Empty when the world holds what its counters say; otherwise what it lacks.
    std::string fehler;
    // The message boxes a benchmark has been failed for (ohne_box).
    size_t boxen_gesehen = 0;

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
        // roads find their way round them, and the truck lines take the
        // open land that is left.
        baue_betriebe();
        baue_zugnetz();
        baue_lkw_netz();
        // Spread out and under way.
        for (int32_t i = 0; i < EINLAUFBILDER; ++i) bild();
        beobachte_lkw();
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
            zuege += ist_zugtyp(f->typ) ? 1 : 0;
        }
        waggons = zaehle_waggons();
        kreuzungen = 0;
        for (int32_t y = 0; y < KARTE_GROESSE; ++y)
            for (int32_t x = 0; x < KARTE_GROESSE; ++x)
                kreuzungen += lkw_feld::ist_kreuzung(x, y) && strasse_bei(x, y) ? 1 : 0;
    }

    // The counters of the world as it stands, counted afresh, for the end of
    // a benchmark; which fails when the game showed a message box
    // (ohne_box).
    void melde(benchmark::State& state) {
        ohne_box(state);
        zaehle();
        state.counters["staedte"] = staedte;
        state.counters["einwohner"] = einwohner;
        state.counters["gebaeude"] = gebaeude;
        state.counters["laeden"] = laeden;
        state.counters["fabriken"] = fabriken;
        state.counters["lagerhallen"] = lagerhallen;
        state.counters["lkw"] = lkw;
        state.counters["fahrende_lkw"] = fahrende_lkw;
        state.counters["kreuzende_lkw"] = kreuzende_lkw;
        state.counters["lkw_linien"] = static_cast<double>(linien.size());
        state.counters["lkw_terminals"] = lkw_terminals;
        state.counters["kreuzungen"] = kreuzungen;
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

    // False, and the benchmark failed with the box's text, when the game
    // showed a message box since the last look: without a player that is
    // how it tells of a save that failed, the autosave's among them, which
    // the control panel tells once its writer is done (here, waiting for
    // it). A benchmark whose save failed measured a save that did not happen.
    bool ohne_box(benchmark::State& state) {
        if (haupt_dialog != nullptr) haupt_dialog->melde_autosave(true);
        const std::vector<std::string>& boxen = umgebung.boxen();
        if (boxen.size() == boxen_gesehen) return true;
        const std::string erste = "the game showed a box: " + boxen[boxen_gesehen];
        boxen_gesehen = boxen.size();
        if (!state.error_occurred()) state.SkipWithError(erste.c_str());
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

    // The road network for up to LKW_ZIEL trucks, the same whatever the
    // count beyond, so that the figures of a 500-truck world compare across
    // counts; the trucks beyond that on lines laid across it.
    void baue_lkw_netz() {
        const int32_t altes_werkzeug = feld->werkzeug;
        feld->werkzeug = WERKZEUG_STRASSE;
        wege_netz->gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
        baue_strassennetz(std::min(lkw_ziel, LKW_ZIEL));
        if (lkw_ziel > LKW_ZIEL) baue_linien(lkw_ziel - LKW_ZIEL);
        feld->werkzeug = altes_werkzeug;
    }

    // Roads along x every few rows, from the middle of the map outwards.
    // A drag across the whole map finds no way through the towns and hills,
    // so each road is laid in pieces of up to 16 cells, each from where the
    // last one ended; where no piece can be laid the road breaks, and the
    // next piece starts a new stretch. Terminals stand on both sides of each
    // stretch where the land allows, and the trucks run between two
    // terminals of one stretch, a few to each terminal.
    void baue_strassennetz(int32_t lkw_zahl) {
        std::vector<std::vector<std::pair<int32_t, int32_t>>> strecken;
        int32_t terminals = 0;
        const int32_t terminal_ziel = std::min((lkw_zahl + LKW_JE_TERMINAL - 1) / LKW_JE_TERMINAL,
                                               TERMINALS_HOECHSTENS);
        for (int32_t r = 0; r < 60 && terminals < terminal_ziel; ++r) {
            const int32_t y = 128 + (r % 2 == 0 ? 1 : -1) * 4 * ((r + 1) / 2);
            if (y < 6 || y > 248) continue;
            for (const auto& [von, bis] : lege_strasse(true, y)) {
                std::vector<std::pair<int32_t, int32_t>> t;
                for (int32_t x = von + 2; x + 2 <= bis; x += 10) {
                    if (strasse_bei(x, y) && kaufe(0, x, y + 1) > 0) t.emplace_back(x, y + 1);
                    if (x + 5 + 2 <= bis && strasse_bei(x + 5, y) && kaufe(2, x + 5, y - 1) > 0)
                        t.emplace_back(x + 5, y - 1);
                }
                // Only the terminals the first one's routes reach: a piece
                // laid round an obstacle may have missed a terminal's cell.
                t = verbundene(t);
                if (t.size() < 2) continue;
                terminals += static_cast<int32_t>(t.size());
                strecken.push_back(std::move(t));
            }
        }
        // One truck to each stretch in turn, so that every stretch carries
        // trucks in proportion.
        std::vector<int32_t> auf_strecke(strecken.size(), 0);
        for (int32_t k = 0; k < lkw_zahl && !strecken.empty(); ++k) {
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
    }

    // Lays the road of row (or column) q in pieces; the stretches laid,
    // each from its first to its last cell along it.
    static std::vector<std::pair<int32_t, int32_t>> lege_strasse(bool waagrecht, int32_t q) {
        std::vector<std::pair<int32_t, int32_t>> stuecke;
        int32_t anfang = -1;
        for (int32_t i = 8; i < 248;) {
            int32_t gelegt = 0;
            for (const int32_t laenge : {16, 12, 8, 4}) {
                const int32_t ende = std::min(i + laenge, 248);
                const auto [x1, y1] = zelle(waagrecht, i, q);
                const auto [x2, y2] = zelle(waagrecht, ende, q);
                zeige_wegvorschau(x1, y1, x2, y2);
                if (wege_netz->weglaenge() == 0) continue;
                wege_netz->baue_strasse(x1, y1, x2, y2);
                gelegt = ende;
                break;
            }
            if (gelegt > 0) {
                if (anfang < 0) anfang = i;
                i = gelegt;
                continue;
            }
            if (anfang >= 0) stuecke.emplace_back(anfang, i);
            anfang = -1;
            i += 2;
        }
        if (anfang >= 0) stuecke.emplace_back(anfang, 248);
        return stuecke;
    }

    // Cell i along a row (`waagrecht`) or column, q across it.
    static std::pair<int32_t, int32_t> zelle(bool waagrecht, int32_t i, int32_t q) {
        return waagrecht ? std::pair{i, q} : std::pair{q, i};
    }

    // The terminals of `t` that the first one's routes reach, the first among them.
    static std::vector<std::pair<int32_t, int32_t>> verbundene(const std::vector<std::pair<int32_t, int32_t>>& t) {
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

    // The trucks beyond the road network's run on lines of their own: a
    // road a drag lays between two terminals, each at a dead end of it,
    // that crosses the roads it meets, each crossing a junction of the
    // network. A truck waiting for a bay holds up only the trucks of its
    // line. The lines run along the columns from the middle of the map
    // outwards, then along the rows, those that cross a road first; the
    // long ones first, then shorter ones on the land left; as many as the
    // trucks need at LKW_JE_LINIE to a line, and as the building table has
    // room for. The trucks are spread over the lines by their length.
    void baue_linien(int32_t lkw_zahl) {
        int32_t frei = 0;
        for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) frei += gebaeude_tabelle->eintraege[i] == nullptr ? 1 : 0;
        const int32_t ziel = std::min((lkw_zahl + LKW_JE_LINIE - 1) / LKW_JE_LINIE, frei / 2);
        for (const int32_t kuerzeste : LINIE_KUERZESTE)
            for (const bool kreuzend : {true, false})
                for (const bool waagrecht : {false, true})
                    for (int32_t abstand = 0; abstand <= 120; ++abstand)
                        for (const int32_t q : {128 + abstand, 127 - abstand})
                            if (static_cast<int32_t>(linien.size()) < ziel)
                                lege_linien(waagrecht, q, kuerzeste, ziel, kreuzend);
        setze_lkw_ein(lkw_zahl);
    }

    // A terminal's cell and type.
    struct TERMINAL {
        std::pair<int32_t, int32_t> zelle;
        int32_t typ = -1;
    };

    // Where a terminal can stand at a line's end, cell i along column (or
    // row) q: on the line beyond the end, or beside the end; typ -1 for
    // nowhere. `vorn` for the line's first end, before cell i.
    static TERMINAL terminal_am_ende(bool waagrecht, int32_t i, int32_t q, bool vorn) {
        const TERMINAL moeglich[3] = {
            {zelle(waagrecht, vorn ? i - 1 : i + 1, q), waagrecht ? (vorn ? 1 : 3) : (vorn ? 2 : 0)},
            {zelle(waagrecht, i, q + 1), waagrecht ? 0 : 3},
            {zelle(waagrecht, i, q - 1), waagrecht ? 2 : 1},
        };
        SPIEL_DATEN& d = *spiel_daten;
        for (const TERMINAL& t : moeglich) {
            if (!zelle_frei(t.zelle.first, t.zelle.second)) continue;
            d.gebaeude_auswahl = 0;
            d.ausrichtung = t.typ;
            if (pruefe_bauplatz(t.zelle.first, t.zelle.second, 1, 1) == 1) return t;
        }
        return {};
    }

    // The lines along column (or row) q, their ends at least `kuerzeste`
    // cells apart, one after the other, while fewer than `ziel` stand;
    // `kreuzend` only lines that cross a road.
    void lege_linien(bool waagrecht, int32_t q, int32_t kuerzeste, int32_t ziel, bool kreuzend) {
        for (int32_t i = 8; i + kuerzeste < 247 && static_cast<int32_t>(linien.size()) < ziel;) {
            const auto a = zelle(waagrecht, i, q);
            const TERMINAL ta = zelle_frei(a.first, a.second) ? terminal_am_ende(waagrecht, i, q, true) : TERMINAL{};
            bool gelegt = false;
            for (int32_t j = std::min(i + LINIE_LAENGSTE, 246); ta.typ >= 0 && j >= i + kuerzeste; --j) {
                const auto b = zelle(waagrecht, j, q);
                if (!zelle_frei(b.first, b.second)) continue;
                const TERMINAL tb = terminal_am_ende(waagrecht, j, q, false);
                if (tb.typ < 0 || tb.zelle == ta.zelle) continue;
                const int32_t kreuzungen = kreuzungen_des_wegs(a, b, (j - i) * 3 / 2);
                if (kreuzungen < 0 || (kreuzend && kreuzungen == 0)) continue;
                zeige_wegvorschau(a.first, a.second, b.first, b.second);
                wege_netz->baue_strasse(a.first, a.second, b.first, b.second);
                if (kaufe(ta.typ, ta.zelle.first, ta.zelle.second) > 0 &&
                    kaufe(tb.typ, tb.zelle.first, tb.zelle.second) > 0 && verbunden(ta.zelle, tb.zelle))
                    linien.push_back({ta.zelle, tb.zelle, j - i, 0});
                gelegt = true;
                i = j + 3;
                break;
            }
            if (!gelegt) ++i;
        }
    }

    // How many roads the road tool's way from a to b crosses, each straight
    // across a plain road; -1 when the way is longer than `hoechstens`
    // cells, or leaves free land or touches a way anywhere else.
    static int32_t kreuzungen_des_wegs(std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> b,
                                       int32_t hoechstens) {
        if (wege_netz->suche_strassenweg(a.first, a.second, b.first, b.second) != 1 ||
            wege_netz->weglaenge() > hoechstens)
            return -1;
        std::vector<std::pair<int32_t, int32_t>> weg{a};
        for (const WEGPUNKT* p = wege_netz->wegliste; p != nullptr; p = p->naechster) weg.emplace_back(p->x, p->y);
        if (weg.back() != b) return -1;
        int32_t kreuzungen = 0;
        for (size_t k = 0; k < weg.size(); ++k) {
            const auto [x, y] = weg[k];
            if (!ohne_weg(weg[k])) {
                if (k == 0 || k + 1 == weg.size()) return -1;
                const auto [vx, vy] = weg[k - 1];
                const auto [nx, ny] = weg[k + 1];
                // Straight across: in and out on one axis, the road on the other.
                const bool senkrecht = vx == x && nx == x;
                if (!senkrecht && !(vy == y && ny == y)) return -1;
                const int32_t quer = senkrecht ? RICHTUNG_OST | RICHTUNG_WEST : RICHTUNG_NORD | RICHTUNG_SUED;
                if (!kreuzbar(x, y, quer)) return -1;
                ++kreuzungen;
                continue;
            }
            if (!zelle_frei(x, y)) return -1;
            constexpr int32_t NACHBARN[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            for (const auto& [dx, dy] : NACHBARN) {
                const std::pair<int32_t, int32_t> n{x + dx, y + dy};
                const bool auf_dem_weg = (k > 0 && weg[k - 1] == n) || (k + 1 < weg.size() && weg[k + 1] == n);
                if (!auf_dem_weg && !ohne_weg(n)) return -1;
            }
        }
        return kreuzungen;
    }

    // A road cell a line may cross: a plain asphalt road running straight
    // along `quer`, no junction or terminal's node, no level crossing,
    // bridge or tunnel.
    static bool kreuzbar(int32_t x, int32_t y, int32_t quer) {
        const FELD* f = feld_bei(spiel_daten->karte, x, y);
        return f != nullptr && f->lies(feld_bits::wegtyp) == WEGTYP_ASPHALTSTRASSE && f->lies(feld_bits::knoten) == 0 &&
               f->lies(feld_bits::wegteil) < 16 && f->lies(feld_bits::bruecke) == 0 &&
               f->lies(feld_bits::tunnel) == 0 && static_cast<int32_t>(f->lies(feld_bits::richtung)) == quer;
    }

    // Free for a line: on the map, no way, no building, no town.
    static bool zelle_frei(int32_t x, int32_t y) {
        const FELD* f = feld_bei(spiel_daten->karte, x, y);
        return f != nullptr && f->lies(feld_bits::wegtyp) == 0 && f->lies(feld_bits::stadtnum) == 0 &&
               belegungsnummer(spiel_daten->karte, x, y) == 0;
    }
    static bool ohne_weg(std::pair<int32_t, int32_t> z) {
        return lies_feld(spiel_daten->karte, z.first, z.second, feld_bits::wegtyp) == 0;
    }

    // Whether the routes from terminal a reach terminal b.
    static bool verbunden(std::pair<int32_t, int32_t> a, std::pair<int32_t, int32_t> b) {
        const int32_t start = lkw_feld::knotennummer(a.first, a.second);
        const int32_t ziel = lkw_feld::knotennummer(b.first, b.second);
        if (start < 1 || ziel < 1) return false;
        wege_netz->suche_kuerzeste_wege(start);
        return wege_netz->routentabelle[ziel].vorgaenger != 0;
    }

    // Each line's share of the trucks by its length; then the trucks, each
    // bought in a terminal's bay as soon as the bay is free, at the line's
    // two ends in turn, bound for the other end.
    void setze_lkw_ein(int32_t lkw_zahl) {
        int64_t gesamt = 0, summe = 0;
        for (const LINIE& l : linien) gesamt += l.laenge;
        int32_t verteilt = 0;
        for (LINIE& l : linien) {
            summe += l.laenge;
            const auto bis = static_cast<int32_t>(summe * lkw_zahl / std::max<int64_t>(gesamt, 1));
            l.lkw = bis - verteilt;
            verteilt = bis;
        }
        std::vector<int32_t> gekauft(linien.size(), 0);
        for (int32_t bild_nr = 0; bild_nr < HOECHSTENS_EINSETZBILDER && verteilt > 0; ++bild_nr) {
            for (size_t i = 0; i < linien.size(); ++i) {
                const LINIE& l = linien[i];
                for (const bool am_anfang : {true, false}) {
                    const auto& [x, y] = am_anfang ? l.a : l.b;
                    const auto& [zx, zy] = am_anfang ? l.b : l.a;
                    if (gekauft[i] == l.lkw || lies_feld(spiel_daten->karte, x, y, feld_bits::belegt) != 0) continue;
                    LKW* w = new LKW(x, y, "LKW", 3 * (gekauft[i] % 3), 1);
                    w->halte[0].x[0] = static_cast<uint8_t>(x);
                    w->halte[0].y[0] = static_cast<uint8_t>(y);
                    w->halte[1].x[0] = static_cast<uint8_t>(zx);
                    w->halte[1].y[0] = static_cast<uint8_t>(zy);
                    w->anzahl_halte = 2;
                    ++gekauft[i];
                    --verteilt;
                }
            }
            bild();
        }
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

    // Watches the trucks for some frames: how many both changed cell and
    // reached a stop (their next stop changed), and how many of those
    // passed a junction on the way.
    void beobachte_lkw() {
        struct BEOBACHTET {
            const FAHRZEUG* wagen;
            uint8_t x, y;
            int32_t halt;
            bool gefahren, angekommen, gekreuzt;
        };
        std::vector<BEOBACHTET> b;
        for (const FAHRZEUG* f : alle_fahrzeuge())
            if (f->typ == FAHRZEUGTYP_LKW) b.push_back({f, f->x, f->y, f->halt, false, false, false});
        for (int32_t i = 0; i < BEOBACHTETE_BILDER; ++i) {
            bild();
            for (BEOBACHTET& e : b) {
                e.gefahren = e.gefahren || e.wagen->x != e.x || e.wagen->y != e.y;
                e.angekommen = e.angekommen || e.wagen->halt != e.halt;
                e.gekreuzt = e.gekreuzt || lkw_feld::ist_kreuzung(e.wagen->x, e.wagen->y);
            }
        }
        fahrende_lkw = kreuzende_lkw = 0;
        for (const BEOBACHTET& e : b) {
            fahrende_lkw += e.gefahren && e.angekommen ? 1 : 0;
            kreuzende_lkw += e.gefahren && e.angekommen && e.gekreuzt ? 1 : 0;
        }
    }

    // What the world lacks against its name, into `fehler`.
    void pruefe_welt() {
        const auto fehlt = [this](bool gut, const std::string& was) {
            if (!gut && fehler.empty()) fehler = "the full world " + was;
        };
        fehlt(lkw == lkw_ziel, "has " + std::to_string(lkw) + " trucks, not " + std::to_string(lkw_ziel));
        fehlt(100 * fahrende_lkw >= FAHRENDE_PROZENT * lkw, "moves only " + std::to_string(fahrende_lkw) + " of its " +
                                                                std::to_string(lkw) + " trucks to a stop in " +
                                                                std::to_string(BEOBACHTETE_BILDER) + " frames");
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
