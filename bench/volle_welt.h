// The full world of a player's big game, one builder for every benchmark
// that measures one: a world generated at the largest settings from a fixed
// seed, its towns grown for ten years of ticks, roads across the map with
// truck terminals on them and 500 trucks running between those, the map
// graphics loaded, a map view with its window and its control panel at
// 1024 x 768, and a free game in January with the autosave on. Town traffic
// is on (the option's default), and 50 trains of up to six wagons run
// between pairs of rail terminals.
#pragma once
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/gebaeude_tabelle.h"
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
#include "vehicles/zug.h"

#include "gemeinsam/spiel_umgebung.h"
#include "huegel_welt.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

struct VOLLE_WELT {
    static constexpr int32_t BREITE = 1024, HOEHE = 768;
    static constexpr int32_t JAHRE = 10;
    static constexpr int32_t LKW_ZIEL = 500;
    static constexpr int32_t ZUG_ZIEL = 50;

    SPIEL_UMGEBUNG umgebung;
    SPIEL_FELD* feld = nullptr;
    int32_t staedte = 0, gebaeude = 0, lkw = 0, zuege = 0, waggons = 0, einwohner = 0;

    explicit VOLLE_WELT(uint32_t saat = 1960) {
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
        landschaft->erzeuge_welt();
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
        baue_lkw_netz();
        baue_zugnetz();
        // Spread out and under way.
        for (int32_t i = 0; i < 2000; ++i) bild();
        waggons = zaehle_waggons();
        for (int32_t k = 0; k < 4; ++k) d.kasse_angezeigt[k] = d.kasse[k];
        for (const STADT* s : stadt_verwaltung->staedte) {
            if (s == nullptr) continue;
            staedte += 1;
            einwohner += s->stadt_einw;
        }
        for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) gebaeude += gebaeude_tabelle->eintraege[i] != nullptr ? 1 : 0;
        feld->setze_ursprung_auf(128, 128);
        feld->setze_scrollbereiche();
        zeichne_alles();
    }

    // One frame of vehicle updates.
    static void bild() {
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr;) {
            FAHRZEUG_LISTE* naechster = k->naechster;
            if (k->fahrzeug != nullptr) k->fahrzeug->aktualisiere();
            k = naechster;
        }
    }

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
        for (const STADT* s : stadt_verwaltung->staedte) n += s != nullptr ? 1 : 0;
        return n;
    }

    static int32_t kaufe(int32_t typ, int32_t x, int32_t y) {
        SPIEL_DATEN& d = *spiel_daten;
        d.gebaeude_auswahl = typ <= 3 ? 0 : typ;
        d.ausrichtung = typ <= 3 ? typ : 0;
        const GEBAEUDE_TYP& t = d.gebaeude_typen[typ];
        if (bau_regeln->pruefe_bauplatz(x, y, t.breite, t.tiefe) != 1) return 0;
        const int32_t index = gebaeude_tabelle->baue_gebaeude(x, y);
        if (index > 0) landschaft->setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
        return index;
    }

    // Roads along x every few rows, from the middle of the map outwards,
    // with terminals on both sides where the land allows; up to 24 trucks
    // to a road, each between two of its terminals.
    void baue_lkw_netz() {
        const int32_t altes_werkzeug = feld->werkzeug;
        feld->werkzeug = WERKZEUG_STRASSE;
        wege_netz->gewaehlter_wegtyp = WEGTYP_ASPHALTSTRASSE;
        for (int32_t r = 0; r < 60 && lkw < LKW_ZIEL; ++r) {
            const int32_t y = 128 + (r % 2 == 0 ? 1 : -1) * 4 * ((r + 1) / 2);
            if (y < 6 || y > 248) continue;
            markierung->zeige_wegvorschau(8, y, 248, y);
            wege_netz->baue_strasse(8, y, 248, y);
            std::vector<std::pair<int32_t, int32_t>> terminals;
            for (int32_t x = 10; x <= 240; x += 10) {
                if (kaufe(0, x, y + 1) > 0) terminals.emplace_back(x, y + 1);
                if (kaufe(2, x + 5, y - 1) > 0) terminals.emplace_back(x + 5, y - 1);
            }
            const auto n = static_cast<int32_t>(terminals.size());
            for (int32_t k = 0; k < 24 && n >= 2 && lkw < LKW_ZIEL; ++k) {
                const int32_t a = k % n;
                int32_t b = (k * 7 + n / 2) % n;
                if (b == a) b = (a + 1) % n;
                LKW* l = new LKW(terminals[a].first, terminals[a].second, "LKW", 3 * (k % 3), 1);
                l->halte[0].x[0] = static_cast<uint8_t>(terminals[a].first);
                l->halte[0].y[0] = static_cast<uint8_t>(terminals[a].second);
                l->halte[1].x[0] = static_cast<uint8_t>(terminals[b].first);
                l->halte[1].y[0] = static_cast<uint8_t>(terminals[b].second);
                l->anzahl_halte = 2;
                ++lkw;
            }
        }
        feld->werkzeug = altes_werkzeug;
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
                markierung->zeige_wegvorschau(west, y, x + 3, y);
                if (wege_netz->weglaenge() == 0) {
                    west = x;
                    continue;
                }
                kaufe_bahnhof(west, y - 1);
                kaufe_bahnhof(x, y - 1);
                markierung->zeige_wegvorschau(west, y, x + 3, y);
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
        return bau_regeln->pruefe_bauplatz(x, y, t.breite, t.tiefe) == 1;
    }
    static void kaufe_bahnhof(int32_t x, int32_t y) {
        SPIEL_DATEN& d = *spiel_daten;
        d.gebaeude_auswahl = 6;
        d.ausrichtung = BAHNHOF - 6;
        const GEBAEUDE_TYP& t = d.gebaeude_typen[BAHNHOF];
        const int32_t index = gebaeude_tabelle->baue_gebaeude(x, y);
        if (index > 0) landschaft->setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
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
