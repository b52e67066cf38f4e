// A small world for the landscape and construction-rule tests: the game
// state, the static tables, the landscape engine with its three objects, an
// empty building table and town manager, and helpers that write cells,
// buildings and towns by hand.
#pragma once
#include "app/spiel_fixture.h"
#include "app/statistik.h"
#include "buildings/bahn_terminal.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"

class LandschaftFixture : public SpielFixture {
public:
    // The case tables hand the fixture to their set-up lambdas.
    using SpielFixture::d;

protected:
    void SetUp() override {
        SpielFixture::SetUp();
        umgebung_.oeffne_landschaft();
        umgebung_.oeffne_gebaeude_und_staedte();
    }

public:
    FELD& f(int32_t x, int32_t y) { return d().karte[feld_index(x, y)]; }
    BAU_REGELN& regeln() { return *bau_regeln; }

    // Flat, solid ground everywhere: the wiped map has ground class 0.
    void fester_boden() {
        for (FELD& z : d().karte) z.setze(feld_bits::teile_art, 1);
    }

    // A wiped map on flat, solid ground, with no buildings and no towns.
    void leere_welt() {
        landschaft->loesche_karte();
        fester_boden();
        for (std::unique_ptr<GEBAEUDE>& g : gebaeude_tabelle->eintraege) g.reset();
        stadt_verwaltung->loesche_alle();
        d().letzte_stadtnummer = -1;
    }

    // An empty world where the player builds and shapes land in a free game,
    // with a million in cash and fresh statistics to read the costs from.
    void leere_welt_fuers_freie_spiel() {
        leere_welt();
        setze_statistik_zurueck();
        d().spielmodus = MODUS_FREIES_SPIEL;
        d().kasse[0] = 1000000;
    }

    // A building object of the type in the next free entry, anchored at
    // (ax, ay), with its footprint cells (fx..fx+w-1, fy..fy+t-1) written.
    int32_t baue(int32_t typ, int32_t fx, int32_t fy, int32_t w, int32_t t, int32_t ax, int32_t ay) {
        int32_t index = 1;
        while (gebaeude_tabelle->eintraege[index] != nullptr) ++index;
        // The object the building table makes for the type, owned by the player.
        GEBAEUDE* g = GEBAEUDE_TABELLE::erzeuge_objekt(typ, ax, ay, 5);
        if (g == nullptr) g = new GEBAEUDE(ax, ay);
        g->firma = 0;
        g->typ = typ;
        g->x = ax;
        g->y = ay;
        gebaeude_tabelle->eintraege[index].reset(g);
        for (int32_t cx = fx; cx < fx + w; ++cx) {
            for (int32_t cy = fy; cy < fy + t; ++cy) {
                f(cx, cy).setze(feld_bits::gebaeude, 1);
                f(cx, cy).setze_belegung(static_cast<uint16_t>((typ << 10) | index));
            }
        }
        return index;
    }
    // A building whose anchor is its footprint corner.
    int32_t baue(int32_t typ, int32_t fx, int32_t fy) {
        const GEBAEUDE_TYP& g = d().gebaeude_typen[typ];
        return baue(typ, fx, fy, g.breite, g.tiefe, fx, fy);
    }
    // A rail terminal of type 6..9 with its footprint corner at (fx, fy) and
    // n platforms; the object's anchor is the first head cell.
    int32_t baue_bahnterminal(int32_t typ, int32_t fx, int32_t fy, int32_t n = 1) {
        const bool waagrecht = typ == 6 || typ == 8;
        const int32_t ax = typ == 9 ? fx + 1 : fx;
        const int32_t ay = typ == 6 ? fy + 1 : fy;
        const int32_t i = baue(typ, fx, fy, waagrecht ? 4 : 2, waagrecht ? 2 : 4, ax, ay);
        static_cast<BAHN_TERMINAL*>(gebaeude_tabelle->eintraege[i].get())->spuren = n;
        // Platforms 2..n: lines of four cells further from the head line.
        for (int32_t k = 2; k <= n; ++k) {
            for (int32_t j = 0; j < 4; ++j) {
                int32_t cx = ax + j, cy = ay;
                if (typ == 6) cy = ay - k;
                if (typ == 8) cy = ay + k;
                if (typ == 7 || typ == 9) {
                    cx = typ == 7 ? ax + k : ax - k;
                    cy = ay + j;
                }
                f(cx, cy).setze(feld_bits::gebaeude, 1);
                f(cx, cy).setze_belegung(static_cast<uint16_t>((typ << 10) | i));
            }
        }
        return i;
    }
    // A town in slot nummer - 1 with its 27 x 27 area from (x0, y0).
    STADT& gruende(int32_t nummer, int32_t x0, int32_t y0) {
        STADT* s = new STADT();
        s->nummer = nummer;
        s->ursprung_x = x0;
        s->ursprung_y = y0;
        stadt_verwaltung->staedte[nummer - 1].reset(s);
        return *s;
    }
    // A town cell, with a town house when haus >= 1.
    void stadtfeld(int32_t x, int32_t y, int32_t stadt, int32_t haus = 0) {
        f(x, y).setze(feld_bits::stadtnum, static_cast<uint32_t>(stadt));
        f(x, y).setze_belegung(static_cast<uint16_t>(haus));
    }
    void weg(int32_t x, int32_t y, int32_t wegtyp, int32_t wegteil) {
        f(x, y).setze(feld_bits::wegtyp, static_cast<uint32_t>(wegtyp));
        f(x, y).setze(feld_bits::wegteil, static_cast<uint32_t>(wegteil));
    }
    // The selected building type for the site check.
    void waehle(int32_t basis, int32_t ausrichtung = 0) {
        d().gebaeude_auswahl = basis;
        d().ausrichtung = ausrichtung;
    }
};
