// The vehicle base: construction on a start cell, the lookups over the
// vehicle list and the tunnel and bridge occupancy tests.
#include "vehicles/fahrzeug.h"

#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/zug.h"

#include "vehicles/fahrzeug_fixture.h"
#include "gemeinsam/meldungen_protokoll.h"
#include "landscape/landschaft_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class Fahrzeuge : public FahrzeugFixture {
protected:
    // A listed vehicle standing on (x, y), its cell marked as occupied.
    FAHRZEUG* steht(int32_t typ, int32_t x, int32_t y) {
        // The list takes the vehicle over, and the fixture's TearDown deletes it with the others;
        // tests keep the pointer only to set fields and compare.
        auto* v = new FAHRZEUG();
        v->typ = typ;
        // The cell it left starts out as the cell it stands on, so a search finds it in one place
        // until a test sets vorher_x and vorher_y apart.
        v->x = v->vorher_x = static_cast<uint8_t>(x);
        v->y = v->vorher_y = static_cast<uint8_t>(y);
        f(x, y).setze(feld_bits::belegt, 1);
        FAHRZEUG_LISTE::fuege_ein(v);
        return v;
    }
};

TEST_F(Fahrzeuge, NeuesFahrzeugAufSeinemStartfeld) {
    // A truck on a plain road cell: id 1, one stop at its cell, waiting to choose a goal.
    weg(10, 10, 2, 2);
    // The road cell needs its direction before the constructor runs, because the vehicle is placed
    // on the cell as it is at that moment.
    f(10, 10).setze(feld_bits::richtung, 10);
    auto* lkw = new FAHRZEUG(10, 10, "LKW", 3, FAHRZEUGTYP_LKW);
    FAHRZEUG_LISTE::fuege_ein(lkw);
    // The fixture sets the counter to 0 before each test, so the first vehicle that takes an id
    // gets 1.
    EXPECT_EQ(lkw->id, 1);
    EXPECT_EQ(letzte_fahrzeug_id, 1);
    EXPECT_EQ(lkw->modell, 3);
    EXPECT_EQ(lkw->anzahl_halte, 1);
    EXPECT_EQ(lkw->halte[0].x[0], 10);
    EXPECT_EQ(lkw->halte[0].y[0], 10);
    // 255 marks an unused cell entry of a stop, and likewise an unused pair in the cargo plan
    // below.
    EXPECT_EQ(lkw->halte[0].x[1], 255);
    EXPECT_TRUE(lkw->halte[1].leer());
    EXPECT_EQ(lkw->ladeplan[4][5][0], 255);
    EXPECT_EQ(lkw->neues_ziel, 1);
    EXPECT_EQ(lkw->aktiv, 1);
    EXPECT_EQ(lkw->am_halt, 1);
    EXPECT_EQ(lkw->schritt, 31);
    EXPECT_EQ(lkw->letzter_halt, 1);
    EXPECT_EQ(lkw->bild_unten, -1);
    // Only a bound is checked here, not one fixed starting value.
    EXPECT_LT(lkw->signalzaehler, 3);
    EXPECT_EQ(f(10, 10).lies(feld_bits::belegt), 1u);

    // A train put on the near end of a platform row starts at its far end,
    // heading along the row.
    for (int32_t x = 20; x < 24; ++x) {
        f(x, 50).setze(feld_bits::gebaeude, 1);
        // The four cells carry the same value, (4 << 10) | 9 = 4105, which makes them one platform
        // row.
        f(x, 50).setze_belegung(static_cast<uint16_t>((4 << 10) | 9));
        // The end cells have one rail bit each, 2 at x = 20 and 8 at x = 23, and the cells between
        // have both, 2 + 8 = 10. The row can thus be followed from 20 to 23 and ends there.
        f(x, 50).setze(feld_bits::gleisr, x == 20 ? 2u : (x == 23 ? 8u : 10u));
    }
    auto* zug = new FAHRZEUG(20, 50, "Zug", 7, FAHRZEUGTYP_SCHIENE);
    FAHRZEUG_LISTE::fuege_ein(zug);
    EXPECT_EQ(zug->id, 2);
    EXPECT_EQ(zug->x, 23);
    EXPECT_EQ(zug->y, 50);
    EXPECT_EQ(zug->halte[0].x[0], 20) << "the stop keeps the cell it was given";
    EXPECT_EQ(zug->fahrtrichtung, 0x28);
    EXPECT_EQ(zug->fahrtrichtung_alt, 0x28);
    EXPECT_EQ(zug->knotenport, 8);
    EXPECT_EQ(zug->knoten_x, 23);
    // The mark belongs to the cell where the train was finally put, 23, and the cell named in the
    // call stays free.
    EXPECT_EQ(f(23, 50).lies(feld_bits::belegt), 1u);
    EXPECT_EQ(f(20, 50).lies(feld_bits::belegt), 0u);

    // A town car takes no id and has no timetable.
    auto* auto_ = new FAHRZEUG(5, 5, "", 0, FAHRZEUGTYP_STADTAUTO);
    FAHRZEUG_LISTE::fuege_ein(auto_);
    // The id is -1 and the counter stays at 2, so town cars use up no numbers of the player's
    // vehicles.
    EXPECT_EQ(auto_->id, -1);
    EXPECT_EQ(letzte_fahrzeug_id, 2);
    // The model given in the call, 0, is not kept: a town car gets one of its own range, 25 to 29.
    EXPECT_GE(auto_->modell, 25);
    EXPECT_LE(auto_->modell, 29);
    EXPECT_EQ(auto_->halt, 1);
    EXPECT_EQ(fahrzeug_liste->fahrzeug, auto_) << "the newest first";
}

TEST_F(Fahrzeuge, SucheAufFeldNachIdUndSpur) {
    FAHRZEUG* a = steht(FAHRZEUGTYP_LKW, 30, 30);
    a->id = 7;
    a->spur = 2;
    a->tempo_modell = 4;
    FAHRZEUG* b = steht(FAHRZEUGTYP_STADTAUTO, 31, 30);
    b->id = -1;
    b->spur = 1;
    b->tempo_modell = 6;
    FAHRZEUG* c = steht(FAHRZEUGTYP_SCHIENE, 40, 40);
    c->id = 8;
    // The train stands on (40, 40) and has just left (40, 39). steht() marked only the first, so
    // the second is marked by hand; without a mark the search would answer none there.
    c->vorher_x = 40;
    c->vorher_y = 39;
    f(40, 39).setze(feld_bits::belegt, 3);

    EXPECT_EQ(FAHRZEUG::suche_auf_feld(30, 30), a);
    EXPECT_EQ(FAHRZEUG::suche_auf_feld(31, 30), nullptr) << "a town car is not found by its cells";
    EXPECT_EQ(FAHRZEUG::suche_auf_feld(40, 39), c) << "the cell it left counts";
    // The truck still stands here; only the mark is gone. The search goes by the mark first, so
    // the two have to be kept in step.
    f(30, 30).setze(feld_bits::belegt, 0);
    EXPECT_EQ(FAHRZEUG::suche_auf_feld(30, 30), nullptr) << "an unmarked cell answers none";

    EXPECT_EQ(FAHRZEUG::suche_nach_id(7), a);
    // The town car in the list does have id -1, so a plain comparison of ids would find it.
    EXPECT_EQ(FAHRZEUG::suche_nach_id(-1), nullptr) << "never a town car";
    EXPECT_EQ(FAHRZEUG::suche_nach_id(99), nullptr);

    EXPECT_EQ(FAHRZEUG::hole_tempo_modell_auf_spur(30, 30, 2), 4);
    // 1000 is the answer for a lane without a vehicle. It lies far above the model values used
    // here, so a caller taking the smaller of two is not held back by an empty lane.
    EXPECT_EQ(FAHRZEUG::hole_tempo_modell_auf_spur(30, 30, 1), 1000);
    EXPECT_EQ(FAHRZEUG::hole_tempo_modell_auf_spur(31, 30, 1), 6);
    EXPECT_EQ(FAHRZEUG::hole_tempo_modell_auf_spur(40, 40, 0), 1000) << "trains keep no lane";
    EXPECT_EQ(c->suche_waggon(5, 0), -1);
}

TEST_F(Fahrzeuge, SucheAnBildpunkt) {
    struct RECHTECK {
        int32_t l, o, r, u;
    };
    // The braces give left, top, right, bottom, in the order of RECHTECK, not in the order of the
    // vehicle's fields.
    const auto setze = [](FAHRZEUG* v, RECHTECK q) {
        v->bild_links = q.l;
        v->bild_oben = q.o;
        v->bild_rechts = q.r;
        v->bild_unten = q.u;
    };
    FAHRZEUG* hinten = steht(FAHRZEUGTYP_LKW, 1, 1);
    setze(hinten, {100, 100, 140, 130});
    FAHRZEUG* vorne = steht(FAHRZEUGTYP_LKW, 2, 2);
    setze(vorne, {110, 110, 150, 140});
    // Pushed before its twin `neuer`, so it stands later in the list, where new vehicles go to the
    // head. With both bottoms at 220, the later one has to win.
    FAHRZEUG* gleich = steht(FAHRZEUGTYP_SCHIENE, 3, 3);
    setze(gleich, {200, 200, 220, 220});
    FAHRZEUG* neuer = steht(FAHRZEUGTYP_LKW, 4, 4);
    setze(neuer, {200, 200, 220, 220});
    FAHRZEUG* stadtauto = steht(FAHRZEUGTYP_STADTAUTO, 5, 5);
    setze(stadtauto, {300, 300, 320, 320});
    FAHRZEUG* tunnel = steht(FAHRZEUGTYP_LKW, 6, 6);
    setze(tunnel, {400, 400, 420, 420});
    tunnel->verdeckt = 1;

    struct Fall {
        int32_t px, py;
        FAHRZEUG* erwartet;
        const char* was;
    };
    const Fall faelle[] = {
        {105, 105, hinten, "only one holds the point"},
        {120, 120, vorne, "the one drawn lower wins"},
        {210, 210, gleich, "equal bottoms: the later in the list"},
        {310, 310, nullptr, "a town car is never picked"},
        {410, 410, nullptr, "hidden in a tunnel"},
        {99, 105, nullptr, "left of every rectangle"},
        {150, 140, vorne, "the edges belong to the rectangle"},
    };
    // For example (120, 120) lies in both of the first rectangles; their bottoms are 130 and 140,
    // so the second is picked. (150, 140) is that rectangle's lower right corner and still counts
    // as inside.
    for (const Fall& c : faelle) EXPECT_EQ(FAHRZEUG::suche_an_bildpunkt(c.px, c.py), c.erwartet) << c.was;
}

TEST_F(Fahrzeuge, TunnelUndBrueckeBelegt) {
    struct Fall {
        const char* was;
        int32_t vx, vy;
        int32_t im_tunnel, auf_bruecke;
        bool portal, brueckenende;
        int32_t x1, y1, x2, y2;
        int32_t tunnel, bruecke;
    };
    // Each row gives the vehicle's cell, its two flags, the marks of that cell, the two ends of
    // the run and both expected answers. A vehicle on an end cell counts without its flag if the
    // cell is marked, but a bridge end does not count for one inside a tunnel. Ends that differ in
    // both x and y, as (10, 12) and (11, 18), give 0 even with both flags set.
    const Fall faelle[] = {
        {"in a tunnel along y", 10, 15, 1, 0, false, false, 10, 12, 10, 18, 1, 0},
        {"in a tunnel, ends given backwards", 10, 15, 1, 0, false, false, 10, 18, 10, 12, 1, 0},
        {"in a tunnel along x", 15, 10, 1, 0, false, false, 12, 10, 18, 10, 1, 0},
        {"on the portal cell", 10, 12, 0, 0, true, false, 10, 12, 10, 18, 1, 0},
        {"beside the run", 11, 15, 1, 0, false, false, 10, 12, 10, 18, 0, 0},
        {"beyond the run's end", 10, 19, 1, 0, false, false, 10, 12, 10, 18, 0, 0},
        {"outside the tunnel, on the run's cells", 10, 15, 0, 0, false, false, 10, 12, 10, 18, 0, 0},
        {"on a bridge along x", 15, 10, 0, 1, false, false, 12, 10, 18, 10, 0, 1},
        {"on a bridge along y", 10, 15, 0, 1, false, false, 10, 12, 10, 18, 0, 1},
        {"on the bridge end", 12, 10, 0, 0, false, true, 12, 10, 18, 10, 0, 1},
        {"on a bridge end inside a tunnel", 12, 10, 1, 0, false, true, 12, 10, 18, 10, 1, 0},
        {"cells not in a line", 10, 15, 1, 1, false, false, 10, 12, 11, 18, 0, 0},
    };
    for (const Fall& c : faelle) {
        FAHRZEUG* v = steht(FAHRZEUGTYP_LKW, c.vx, c.vy);
        v->im_tunnel = c.im_tunnel;
        v->auf_bruecke = c.auf_bruecke;
        f(c.vx, c.vy).setze(feld_bits::tportal, c.portal ? 1 : 0);
        f(c.vx, c.vy).setze(feld_bits::brueckenende, c.brueckenende ? 1 : 0);
        EXPECT_EQ(FAHRZEUG::pruefe_tunnel_belegt(c.x1, c.y1, c.x2, c.y2), c.tunnel) << c.was;
        EXPECT_EQ(FAHRZEUG::pruefe_bruecke_belegt(c.x1, c.y1, c.x2, c.y2), c.bruecke) << c.was;
        // Vehicle and ground marks both go before the next case. Several rows use the cell (10,
        // 15), and a vehicle left there with im_tunnel set would make a later row answer 1.
        loesche_alle_fahrzeuge();
        leere_welt();
    }
    EXPECT_EQ(FAHRZEUG::pruefe_tunnel_belegt(10, 12, 10, 18), 0) << "an empty list";
}

}  // namespace

namespace {

// A vehicle that goes says so, so that no window keeps pointing at it.
TEST(FahrzeugListe, EinFahrzeugMeldetSeinEnde) {
    // Has to exist before the delete, as it records the messages sent while it lives.
    MELDUNGEN_PROTOKOLL protokoll;
    auto* f = new FAHRZEUG();
    // Kept for comparison only; the address is not followed once the vehicle is gone.
    const void* adresse = f;
    delete f;
    EXPECT_EQ(protokoll.weg, (std::vector<const void*>{adresse}));
}

// The memory of a vehicle that went is the next one's of its size, still
// on a cache line of its own; one of another size takes its own.
TEST(FahrzeugListe, DerSpeicherEinesFahrzeugsGehtAnDasNaechsteSeinerGroesse) {
    // With equal sizes the train could rightly take the truck's place and the test would mean
    // nothing.
    static_assert(sizeof(LKW) != sizeof(ZUG));
    // A truck or train made blank stands at the head of the list, as a
    // load makes them; each leaves it before it goes.
    const auto weg = [](FAHRZEUG* f) {
        FAHRZEUG_LISTE::entferne(f);
        delete f;
    };
    FAHRZEUG* erstes = new LKW();
    const void* platz = erstes;
    weg(erstes);
    // Made between the two trucks on purpose: the train gets the first chance at the freed place
    // and must leave it to the next truck.
    FAHRZEUG* anderes = new ZUG(WEGTYP_SCHIENE);
    FAHRZEUG* zweites = new LKW();
    EXPECT_NE(static_cast<const void*>(anderes), platz);
    EXPECT_EQ(static_cast<const void*>(zweites), platz);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(zweites) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(anderes) % 64, 0u);
    weg(zweites);
    weg(anderes);
    EXPECT_EQ(fahrzeug_liste, nullptr);
}

TEST(FahrzeugListe, EinfuegenVorneUndAusketten) {
    FAHRZEUG* a = new FAHRZEUG();
    FAHRZEUG* b = new FAHRZEUG();
    FAHRZEUG* c = new FAHRZEUG();
    for (FAHRZEUG* v : {a, b, c}) FAHRZEUG_LISTE::fuege_ein(v);
    const auto reihe = [] {
        std::vector<FAHRZEUG*> r;
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) r.push_back(k->fahrzeug);
        return r;
    };
    EXPECT_EQ(reihe(), (std::vector<FAHRZEUG*>{c, b, a})) << "newest first";
    // The three removals cover a node in the middle, the head, and a vehicle that is no longer
    // listed.
    EXPECT_TRUE(FAHRZEUG_LISTE::entferne(b));
    EXPECT_EQ(reihe(), (std::vector<FAHRZEUG*>{c, a}));
    EXPECT_TRUE(FAHRZEUG_LISTE::entferne(c));
    EXPECT_EQ(reihe(), (std::vector<FAHRZEUG*>{a}));
    EXPECT_FALSE(FAHRZEUG_LISTE::entferne(b)) << "no longer listed";
    // Taking a vehicle off the list does not delete it, so b and c are deleted here, while a is
    // still listed and goes with the rest.
    delete b;
    delete c;
    loesche_alle_fahrzeuge();
    EXPECT_EQ(fahrzeug_liste, nullptr);
}

// The range over the list passes the empty nodes by and lets its body take
// the vehicle it was given off the list, as a vehicle's update may.
TEST(FahrzeugListe, BereichUeberspringtLeereUndErlaubtAustragen) {
    FAHRZEUG* a = new FAHRZEUG();
    FAHRZEUG* b = new FAHRZEUG();
    FAHRZEUG* c = new FAHRZEUG();
    FAHRZEUG_LISTE::fuege_ein(a);
    // Together with the one pushed last, this gives the order empty, c, b, empty, a: an empty node
    // at the head and one right behind the vehicle that is removed during the walk.
    FAHRZEUG_LISTE::fuege_ein(nullptr);
    FAHRZEUG_LISTE::fuege_ein(b);
    FAHRZEUG_LISTE::fuege_ein(c);
    FAHRZEUG_LISTE::fuege_ein(nullptr);
    std::vector<FAHRZEUG*> gesehen;
    for (FAHRZEUG* f : alle_fahrzeuge()) {
        gesehen.push_back(f);
        if (f == b) {
            // Node and vehicle are gone before the loop steps on, so the range must have taken its
            // next place beforehand and must not look at b again.
            EXPECT_TRUE(FAHRZEUG_LISTE::entferne(b));
            delete b;
        }
    }
    EXPECT_EQ(gesehen, (std::vector<FAHRZEUG*>{c, b, a}));
    gesehen.clear();
    for (FAHRZEUG* f : alle_fahrzeuge()) gesehen.push_back(f);
    EXPECT_EQ(gesehen, (std::vector<FAHRZEUG*>{c, a}));
    loesche_alle_fahrzeuge();
    for (FAHRZEUG* f : alle_fahrzeuge()) ADD_FAILURE() << "an empty list yields " << f;
}

}  // namespace
