// A small road world for the truck tests: roads laid by drags as the player
// lays them, truck terminals bought and placed through the building table,
// trucks with their timetables, and frames run as the main loop runs them.
#pragma once
#include "app/spiel_daten.h"
#include "bau/bauplatz.h"
#include "buildings/gebaeude_felder.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/landschaft.h"
#include "tracks/bau_fixture.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"

class LkwFixture : public BauFixture {
protected:
    void SetUp() override {
        BauFixture::SetUp();
        letzte_fahrzeug_id = 0;
        d().jahr = 1960;
        d().woche = 1;
        for (int64_t& k : d().kasse) k = 10'000'000;
    }
    void TearDown() override {
        // The trucks give back their marks while the map is still there.
        loesche_alle_fahrzeuge();
        BauFixture::TearDown();
    }

public:
    // A building of type typ with its corner at (x, y), as a click buys it;
    // its index (0: the site refused it). The price is given back.
    int32_t kaufe(int32_t typ, int32_t x, int32_t y) {
        const int64_t kasse = d().kasse[0];
        const int32_t grund = typ <= 3 ? 0 : (typ >= 6 && typ <= 9 ? 6 : typ);
        d().gebaeude_auswahl = grund;
        d().ausrichtung = typ - grund;
        const GEBAEUDE_TYP& t = d().gebaeude_typen[typ];
        int32_t index = 0;
        if (pruefe_bauplatz(x, y, t.breite, t.tiefe) == 1) {
            index = gebaeude_tabelle->baue_gebaeude(x, y);
            if (index > 0) setze_gebaeudefelder(x, y, index, t.breite, t.tiefe);
        }
        d().gebaeude_auswahl = -1;
        d().ausrichtung = 0;
        setze_statistik_zurueck();
        d().kasse[0] = kasse;
        return index;
    }
    // A truck of model `modell` bought at the terminal (x, y), with stops at
    // the given terminal cells, loading product `ladung[k]` at stop k.
    LKW& lkw(int32_t x, int32_t y, std::initializer_list<std::pair<int32_t, int32_t>> halte,
             std::initializer_list<int32_t> ladung = {}, int32_t modell = 0) {
        LKW* l = new LKW(x, y, "LKW", modell, 1);
        int32_t k = 0;
        for (const auto& h : halte) {
            l->halte[k].x[0] = static_cast<uint8_t>(h.first);
            l->halte[k].y[0] = static_cast<uint8_t>(h.second);
            ++k;
        }
        l->anzahl_halte = k;
        k = 0;
        for (int32_t p : ladung) l->ladeplan[k++][0][0] = static_cast<uint8_t>(p);
        return *l;
    }
    // n frames of the main loop's vehicle update.
    void fahre(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) k->fahrzeug->aktualisiere();
    }
    // Frames until the predicate holds (at most `hoechstens`); the frames run, or -1.
    template <class P>
    int32_t fahre_bis(P bedingung, int32_t hoechstens = 20000) {
        for (int32_t i = 0; i < hoechstens; ++i) {
            if (bedingung()) return i;
            fahre(1);
        }
        return bedingung() ? hoechstens : -1;
    }
    int32_t belegt(int32_t x, int32_t y) { return static_cast<int32_t>(f(x, y).lies(feld_bits::belegt)); }
    int32_t knoten_von(int32_t x, int32_t y) { return f(x, y).lies(feld_bits::knoten) ? f(x, y).knotennummer() : 0; }
    // Every mark on the map and every port reservation: 0 when all are given back.
    int64_t alle_marken() {
        int64_t summe = 0;
        for (const FELD& z : d().karte) {
            summe += z.lies(feld_bits::belegt) + z.lies(feld_bits::tunnel_belegt) + z.lies(FELD_BITS{5, 7, 1});
            if (z.lies(feld_bits::bruecke)) summe += (z.belegung() >> 8) & 0xF;
        }
        for (int32_t id = 1; id <= KNOTEN_MAX; ++id)
            if (const NETZ_KNOTEN* k = wege_netz->hole_knoten(id))
                for (uint8_t b : k->anschluss_belegt) summe += b;
        return summe;
    }
};
