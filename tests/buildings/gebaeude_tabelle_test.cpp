// The building table: building and demolishing every type with its cash,
// statistics, goal counts and owner; the full table; the timetable upkeep.
#include "buildings/gebaeude_tabelle.h"

#include "bau/bahnsteig_bau.h"
#include "buildings/gebaeude_felder.h"
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/statistik.h"
#include "buildings/bahn_terminal.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude.h"
#include "buildings/laden.h"
#include "buildings/lagerhalle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/mine.h"
#include "mapview/spiel_feld.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include "app/test_datei.h"
#include "landscape/landschaft_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <typeinfo>
#include <vector>

namespace {

constexpr int64_t START_KASSE = 100000000;

class GebaeudeTabelle : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        setze_statistik_zurueck();
        d().kasse[0] = START_KASSE;
        d().Animationen = 0;
        for (int32_t& z : d().gebaeude_zaehler) z = 0;
    }
    void TearDown() override {
        loesche_alle_fahrzeuge();
        LandschaftFixture::TearDown();
    }
    // Builds the selected type as the building tool does; its index.
    int32_t stelle(int32_t basis, int32_t ausrichtung, int32_t x, int32_t y) {
        waehle(basis, ausrichtung);
        const int32_t i = gebaeude_tabelle->baue_gebaeude(x, y);
        if (i > 0) {
            const GEBAEUDE_TYP& g = d().gebaeude_typen[basis + ausrichtung];
            setze_gebaeudefelder(x, y, i, g.breite, g.tiefe);
        }
        return i;
    }
    const STATISTIK& st() const { return statistik_daten; }
};

TEST_F(GebaeudeTabelle, BauenUndAbreissenJeTyp) {
    struct Fall {
        int32_t basis, ausrichtung;
        const std::type_info& klasse;
        int32_t preis;  // charged on purchase
        bool gezaehlt;  // building count and company value
        int32_t ziel;   // goal counter raised, -1 none
        int32_t firma;
        int32_t ax, ay;  // anchor relative to the click cell
    };
    const Fall faelle[] = {
        {0, 0, typeid(LKW_TERMINAL), 4000, true, -1, 0, 0, 0},
        {0, 2, typeid(LKW_TERMINAL), 4000, true, -1, 0, 0, 0},
        {6, 0, typeid(BAHN_TERMINAL), 4000, true, -1, 0, 0, 1},
        {6, 1, typeid(BAHN_TERMINAL), 4000, true, -1, 0, 0, 0},
        {6, 2, typeid(BAHN_TERMINAL), 4000, true, -1, 0, 0, 0},
        {6, 3, typeid(BAHN_TERMINAL), 4000, true, -1, 0, 1, 0},
        {10, 0, typeid(MINE), 0, false, -1, 255, 0, 0},
        {14, 0, typeid(AUTOINDUSTRIE), 1130000, true, 5, 0, 0, 0},
        {15, 0, typeid(HOLZINDUSTRIE), 136000, true, 0, 0, 0, 0},
        {16, 0, typeid(ELEKTRONIKINDUSTRIE), 642000, true, 4, 0, 0, 0},
        {17, 0, typeid(SPORTINDUSTRIE), 190000, true, 1, 0, 0, 0},
        {18, 0, typeid(SPIELWARENFABRIK), 142000, true, 2, 0, 0, 0},
        {19, 0, typeid(SCHMUCKINDUSTRIE), 275000, true, 3, 0, 0, 0},
        {20, 0, typeid(LAGERHALLE), 112000, true, -1, 0, 0, 0},
        {21, 0, typeid(SPIELWARENLADEN), 98000, true, -1, 0, 0, 0},
        {22, 0, typeid(SPORTGESCHAEFT), 98000, true, -1, 0, 0, 0},
        {23, 0, typeid(MOEBELHAUS), 98000, true, -1, 0, 0, 0},
        {24, 0, typeid(JUWELIER), 98000, true, -1, 0, 0, 0},
        {25, 0, typeid(ELEKTROHANDEL), 98000, true, -1, 0, 0, 0},
        {26, 0, typeid(AUTOHAUS), 98000, true, -1, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        const int32_t t = f.basis + f.ausrichtung;
        const int32_t i = stelle(f.basis, f.ausrichtung, 50, 60);
        ASSERT_EQ(i, 1) << t;
        GEBAEUDE* b = gebaeude_tabelle->hole(i);
        ASSERT_NE(b, nullptr) << t;
        EXPECT_EQ(typeid(*b), f.klasse) << t;
        EXPECT_EQ(b->typ, t);
        EXPECT_EQ(b->firma, f.firma) << t;
        EXPECT_EQ(b->x, 50 + f.ax) << t;
        EXPECT_EQ(b->y, 60 + f.ay) << t;
        EXPECT_EQ(regeln().hole_gebaeudetyp(b->x, b->y), t) << "the map names the object's type at its anchor";
        const int32_t wert = f.gezaehlt ? f.preis : 0;
        EXPECT_EQ(d().kasse[0], START_KASSE - f.preis) << t;
        EXPECT_EQ(st().gebaeudekauf_kosten[0][1], f.preis) << t;
        EXPECT_EQ(st().gesamtkosten_monate[0][12], f.preis) << t;
        EXPECT_EQ(st().jahresgewinn[0][1], -f.preis) << t;
        EXPECT_EQ(st().firmenwert_monate[0][12], wert) << t;
        EXPECT_EQ(st().firmenwert_jahre[0][12], wert) << t;
        EXPECT_EQ(st().anzahl_gebaeude_monate[0][12], f.gezaehlt ? 1 : 0) << t;
        EXPECT_EQ(st().anzahl_gebaeude_jahre[0][12], f.gezaehlt ? 1 : 0) << t;
        for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(d().gebaeude_zaehler[k], k == f.ziel ? 1 : 0) << t;

        EXPECT_EQ(gebaeude_tabelle->reisse_ab_gebaeude(i), 1) << t;
        EXPECT_EQ(gebaeude_tabelle->hole(i), nullptr) << t;
        EXPECT_EQ(regeln().hole_gebaeudetyp(50 + f.ax, 60 + f.ay), KEIN_FELD) << t;
        const int32_t abriss = f.gezaehlt ? f.preis / 10 : 0;
        EXPECT_EQ(d().kasse[0], START_KASSE - f.preis - abriss) << t;
        EXPECT_EQ(st().abriss_kosten[0][1], abriss) << t;
        EXPECT_EQ(st().firmenwert_monate[0][12], 0) << t;
        EXPECT_EQ(st().anzahl_gebaeude_monate[0][12], 0) << t;
        for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(d().gebaeude_zaehler[k], 0) << t;

        TearDown();
        SetUp();
    }
}

TEST_F(GebaeudeTabelle, MineUndFreizeit) {
    // A mine makes the product of the mine kind and costs nothing either way.
    d().minen_art = 1;
    const int32_t m = stelle(10, 0, 20, 20);
    auto* mine = dynamic_cast<MINE*>(gebaeude_tabelle->hole(m));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->produkt, 6);
    EXPECT_EQ(mine->lager.produkt, 6);
    EXPECT_EQ(d().kasse[0], START_KASSE);

    // A leisure building is charged but not counted; demolition leaves it
    // standing with its entry and charges nothing.
    for (int32_t t = 27; t <= 31; ++t) {
        const int32_t i = stelle(t, 0, 40 + 5 * (t - 27), 40);
        ASSERT_GT(i, 0);
        GEBAEUDE* b = gebaeude_tabelle->hole(i);
        ASSERT_NE(b, nullptr) << t;
        EXPECT_EQ(typeid(*b), typeid(GEBAEUDE)) << t;
        EXPECT_EQ(b->firma, 254) << t;
        const int64_t kasse = d().kasse[0];
        EXPECT_EQ(gebaeude_tabelle->reisse_ab_gebaeude(i), 0) << t;
        ASSERT_EQ(gebaeude_tabelle->hole(i), b) << t;
        EXPECT_EQ(regeln().hole_gebaeudetyp(b->x, b->y), t) << t;
        EXPECT_EQ(d().kasse[0], kasse) << t;
    }
    int32_t kosten = 0;
    for (int32_t t = 27; t <= 31; ++t) kosten += d().gebaeude_typen[t].preis;
    EXPECT_EQ(d().kasse[0], START_KASSE - kosten);
    EXPECT_EQ(st().anzahl_gebaeude_monate[0][12], 0);
    EXPECT_EQ(st().firmenwert_monate[0][12], 0);
    EXPECT_EQ(gebaeude_tabelle->reisse_ab_gebaeude(999), 0) << "a free entry is left alone";
}

TEST_F(GebaeudeTabelle, BahnterminalMitBahnsteigen) {
    // Orientation 6 at click (x, y): the object stands one row lower; with
    // one platform demolition clears the 4 x 2 block and charges 400.
    const int32_t i = stelle(6, 0, 30, 30);
    GEBAEUDE* b = gebaeude_tabelle->hole(i);
    EXPECT_EQ(b->x, 30);
    EXPECT_EQ(b->y, 31);
    EXPECT_EQ(gebaeude_tabelle->reisse_ab_gebaeude(i), 1);
    for (int32_t x = 30; x < 34; ++x)
        for (int32_t y = 30; y < 32; ++y) EXPECT_EQ(f(x, y).lies(feld_bits::gebaeude), 0u) << x << "," << y;
    EXPECT_EQ(d().kasse[0], START_KASSE - 4000 - 400);

    // Every platform bought raised the company value; demolition takes it all back.
    const int32_t j = stelle(6, 2, 60, 60);
    baue_bahnsteig(60, 60);
    baue_bahnsteig(60, 60);
    ASSERT_EQ(gebaeude_tabelle->hole(j)->hole_spuranzahl(), 3);
    EXPECT_EQ(st().firmenwert_monate[0][12], 4000 + 2 * 2000);
    EXPECT_EQ(gebaeude_tabelle->reisse_ab_gebaeude(j), 1);
    EXPECT_EQ(st().firmenwert_monate[0][12], 0);
    for (int32_t x = 60; x < 64; ++x)
        for (int32_t y = 60; y < 64; ++y) EXPECT_EQ(f(x, y).lies(feld_bits::gebaeude), 0u) << x << "," << y;
    EXPECT_EQ(st().anzahl_gebaeude_monate[0][12], 0);
}

TEST_F(GebaeudeTabelle, VolleTabelleBautNichts) {
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) gebaeude_tabelle->eintraege[i].reset(new GEBAEUDE(0, 0));
    waehle(15);
    EXPECT_EQ(gebaeude_tabelle->baue_gebaeude(10, 10), 0);
    EXPECT_EQ(d().kasse[0], START_KASSE);
    EXPECT_EQ(d().gebaeude_zaehler[0], 0);
    EXPECT_EQ(st().anzahl_gebaeude_monate[0][12], 0);
    // A freed index is taken by the next building.
    gebaeude_tabelle->eintraege[57].reset();
    EXPECT_EQ(gebaeude_tabelle->baue_gebaeude(10, 10), 57);
}

// A truck with a timetable of stops at the given cells (x, y pairs).
FAHRZEUG* lkw_mit_halten(std::initializer_list<std::pair<int32_t, int32_t>> halte, int32_t halt) {
    auto* f = new FAHRZEUG();
    f->typ = FAHRZEUGTYP_LKW;
    int32_t k = 0;
    for (auto [x, y] : halte) {
        f->halte[k].x[0] = static_cast<uint8_t>(x);
        f->halte[k].y[0] = static_cast<uint8_t>(y);
        f->ladeplan[k][0][0] = static_cast<uint8_t>(10 + k);
        f->voll_laden[k] = k;
        ++k;
    }
    f->anzahl_halte = k;
    f->halt = halt;
    FAHRZEUG_LISTE::fuege_ein(f);
    return f;
}

TEST_F(GebaeudeTabelle, AbrissEntferntDenTerminalAusDenFahrplaenen) {
    const int32_t i = stelle(0, 0, 20, 20);
    // The current stop is the terminal: the truck starts its timetable over.
    FAHRZEUG* a = lkw_mit_halten({{20, 20}, {5, 5}, {20, 20}, {7, 7}}, 2);
    // Another stop is: the stops close up, the current one is kept.
    FAHRZEUG* b = lkw_mit_halten({{5, 5}, {7, 7}, {20, 20}}, 1);
    // Left with one stop, the truck heads for it.
    FAHRZEUG* c = lkw_mit_halten({{20, 20}, {9, 9}}, 1);
    // A stop before the current one is: the current one moves up, and the
    // truck with it.
    FAHRZEUG* e = lkw_mit_halten({{20, 20}, {5, 5}, {7, 7}}, 2);
    d().halt_x = 20;
    d().halt_y = 20;
    FAHRPLAN_HALT* vorlage = d().fahrplan_ablage.halte;
    for (int32_t k = 0; k < FAHRPLAN_HALTE; ++k) vorlage[k].leere();
    vorlage[3].x[2] = 20;
    vorlage[3].y[2] = 20;

    gebaeude_tabelle->reisse_ab_gebaeude(i);

    EXPECT_EQ(d().halt_x, -1);
    EXPECT_EQ(d().halt_y, -1);
    struct Erwartet {
        FAHRZEUG* f;
        int32_t anzahl, halt, geaendert;
        std::vector<int32_t> xs;  // first x of the stops left, in order
    };
    const Erwartet erwartet[] = {
        {a, 2, 0, 1, {5, 7}},
        {b, 2, 1, 0, {5, 7}},
        {c, 1, 0, 0, {9}},
        {e, 2, 1, 0, {5, 7}},
    };
    for (const Erwartet& e : erwartet) {
        EXPECT_EQ(e.f->anzahl_halte, e.anzahl);
        EXPECT_EQ(e.f->halt, e.halt);
        EXPECT_EQ(e.f->fahrplan_geaendert, e.geaendert);
        for (int32_t k = 0; k < FAHRPLAN_HALTE; ++k) {
            const int32_t x = k < static_cast<int32_t>(e.xs.size()) ? e.xs[k] : 255;
            EXPECT_EQ(e.f->halte[k].x[0], x) << "stop " << k;
            if (x == 255) {
                EXPECT_EQ(e.f->ladeplan[k][0][0], 0) << "a cleared stop has no cargo";
            }
        }
    }
    // The cargo rows and flags move with their stops.
    EXPECT_EQ(a->ladeplan[0][0][0], 11);
    EXPECT_EQ(a->ladeplan[1][0][0], 13);
    EXPECT_EQ(a->voll_laden[1], 3);
    EXPECT_EQ(c->ladeplan[0][0][0], 11);
}

TEST_F(GebaeudeTabelle, NeuerBahnsteigSchreibtDieHalteNeu) {
    // Orientation 8 at anchor (bx, by): a stop at (bx, by+1) lists both platforms.
    const int32_t i = stelle(6, 2, 40, 40);
    FAHRZEUG* z = lkw_mit_halten({{40, 41}, {3, 3}}, 0);
    z->halte[0].x[1] = 99;
    baue_bahnsteig(40, 40);
    EXPECT_EQ(gebaeude_tabelle->hole(i)->hole_spuranzahl(), 2);
    const FAHRPLAN_HALT& h = z->halte[0];
    EXPECT_EQ(h.x[0], 40);
    EXPECT_EQ(h.y[0], 41);
    EXPECT_EQ(h.x[1], 40);
    EXPECT_EQ(h.y[1], 42);
    EXPECT_EQ(h.x[2], 255);
    EXPECT_EQ(h.x[3], 255);
    EXPECT_EQ(z->halte[1].x[0], 3) << "other stops stay";
}

TEST_F(GebaeudeTabelle, MonatsarbeitNurFuerRohstoffe) {
    // Witnesses of the periodic work: only the raw sites get their month.
    struct ZAEHLER : GEBAEUDE {
        using GEBAEUDE::GEBAEUDE;
        void aktualisiere() override { ++monate; }
        void berechne_kapazitaet() override { ++kapazitaeten; }
        int32_t monate = 0, kapazitaeten = 0;
    };
    ZAEHLER* zeugen[32] = {};
    for (int32_t t : {0, 6, 10, 11, 12, 13, 14, 20, 21, 27}) {
        const int32_t x = 10 + 7 * (t % 8), y = 10 + 7 * (t / 8);
        const int32_t i = baue(t, x, y);
        gebaeude_tabelle->eintraege[i].reset();
        zeugen[t] = new ZAEHLER(x, y);
        gebaeude_tabelle->eintraege[i].reset(zeugen[t]);
    }
    gebaeude_tabelle->aktualisiere_rohstoffproduzenten();
    gebaeude_tabelle->aktualisiere_kapazitaeten();
    for (int32_t t = 0; t < 32; ++t) {
        if (zeugen[t] == nullptr) continue;
        EXPECT_EQ(zeugen[t]->monate, (t >= 10 && t <= 13) ? 1 : 0) << t;
        EXPECT_EQ(zeugen[t]->kapazitaeten, 1) << t;
    }
}

}  // namespace

namespace {

// The animated cells a map view holds: (x, y, kind) per cell, newest first.
std::vector<std::array<int32_t, 3>> animationen_von(const SPIEL_FELD& v) {
    std::vector<std::array<int32_t, 3>> aus;
    for (const ANIMATION* a = v.animationen.get(); a != nullptr; a = a->naechster.get())
        aus.push_back({a->x, a->y, a->art});
    return aus;
}

TEST_F(GebaeudeTabelle, AnimierteFelderBeimBauenUndAbreissen) {
    auto* ansicht = new SPIEL_FELD();
    spiel_feld = ansicht;
    struct Fall {
        int32_t typ, art;  // kind of the animated cell, -1 none
    };
    const Fall faelle[] = {{10, -1}, {11, 2},  {12, 1},  {13, 0},  {14, -1}, {15, 4}, {16, 6},  {17, 3}, {18, 5},
                           {19, -1}, {20, -1}, {21, -1}, {27, -1}, {28, 8},  {29, 9}, {30, 10}, {31, 11}};
    for (const Fall& c : faelle) {
        d().Animationen = 1;
        const int32_t i = stelle(c.typ, 0, 70, 70);
        const auto nach_bau = animationen_von(*ansicht);
        if (c.art < 0) {
            EXPECT_TRUE(nach_bau.empty()) << c.typ;
        } else {
            ASSERT_EQ(nach_bau.size(), 1u) << c.typ;
            EXPECT_EQ(nach_bau[0], (std::array<int32_t, 3>{70, 70, c.art})) << c.typ;
        }
        if (c.typ < 27) {
            gebaeude_tabelle->reisse_ab_gebaeude(i);
            EXPECT_TRUE(animationen_von(*ansicht).empty()) << c.typ;
        }
        ansicht->loesche_animationen();
        leere_welt();
    }
    // With the option off nothing animates.
    d().Animationen = 0;
    stelle(11, 0, 70, 70);
    EXPECT_TRUE(animationen_von(*ansicht).empty());
    // A saw mill read back from a level file animates as when built.
    TEST_DATEI datei("animation");
    HFILE h = datei.oeffne(OF_CREATE | OF_READWRITE);
    DATEI_SCHREIBER s(h);
    ASSERT_TRUE(gebaeude_tabelle->speichere(s));
    _lclose(h);
    d().Animationen = 1;
    h = datei.oeffne(OF_READ);
    DATEI_LESER l(h);
    ASSERT_TRUE(gebaeude_tabelle->lade(l));
    _lclose(h);
    EXPECT_EQ(animationen_von(*ansicht), (std::vector<std::array<int32_t, 3>>{{70, 70, 2}}));
    spiel_feld = nullptr;
    delete ansicht;
}

}  // namespace
