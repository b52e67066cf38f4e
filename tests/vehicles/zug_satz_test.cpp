// The train's record with its wagons: a running train saved and read back
// through the level file's vehicle block byte for byte, marking its cells
// and driving on; the reader's blank train touching no cell; a table of
// damaged train and wagon records refused.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "gemeinsam/bytes_hilfe.h"
#include "levels/leveldatei.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/zug_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class ZugSatz : public ZugFixture {
protected:
    void SetUp() override {
        ZugFixture::SetUp();
        bahnhoefe_a_und_b();
    }
    // A train with wagons in slots 0, 1 and 3 (two of them loaded), driven
    // until it runs between the terminals.
    ZUG& fahrender_zug() {
        ZUG& z = zug(100, 101, {{100, 101}, {120, 101}}, {{5, 5, 255, 7}, {}});
        fahre(1);
        EXPECT_EQ(z.anzahl_waggons, 3);
        z.waggons[0]->beladen = 1;
        z.waggons[2]->beladen = 1;
        EXPECT_GE(fahre_bis([&] { return z.x == 110; }), 0);
        fahre(7);
        return z;
    }
    static Bytes block() {
        Bytes b;
        DATEI_SCHREIBER s(b);
        EXPECT_TRUE(speichere_fahrzeug_liste(s));
        return b;
    }
    static bool lies_block(const Bytes& b) {
        DATEI_LESER pruefer(b.data(), b.size());
        std::string grund;
        if (!pruefe_fahrzeug_liste(pruefer, grund)) return false;
        DATEI_LESER l(b.data(), b.size());
        return lade_fahrzeug_liste(l);
    }
    static Bytes satz(FAHRZEUG& f) {
        Bytes b;
        DATEI_SCHREIBER s(b);
        EXPECT_TRUE(f.speichere(s));
        return b;
    }
};

TEST_F(ZugSatz, FahrenderZugMitWaggonsKommtByteFuerByteZurueck) {
    ZUG& z = fahrender_zug();
    const Bytes b = block();
    // Count, type code, the fixed part, three wagon records, the route.
    EXPECT_EQ(b.size(), 4u + 4u + 473u + 3u * 109u + 4u + 8u * static_cast<size_t>(z.route.anzahl()));
    EXPECT_EQ(i32_bei(b, 4), FAHRZEUGTYP_SCHIENE);
    struct STAND {
        int32_t x, y;
    };
    const STAND lok{z.x, z.y};
    STAND wagen[3];
    for (int32_t i = 0; i < 3; ++i) wagen[i] = {z.waggons[i]->x, z.waggons[i]->y};
    loesche_alle_fahrzeuge();
    EXPECT_EQ(belegt(lok.x, lok.y), 0);

    ASSERT_TRUE(lies_block(b));
    ASSERT_NE(fahrzeug_liste, nullptr);
    auto* neu = dynamic_cast<ZUG*>(fahrzeug_liste->fahrzeug);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(block(), b) << "a loaded game saves as it was saved";
    // The record marks the cells the train and its wagons stand on.
    EXPECT_EQ(belegt(lok.x, lok.y), 3);
    for (const STAND& w : wagen) EXPECT_EQ(belegt(w.x, w.y), 3) << w.x;
    EXPECT_EQ(neu->waggons[2]->platz, 3);
    EXPECT_EQ(neu->waggons[2]->beladen, 1);
    // It drives on and delivers at the far terminal.
    ASSERT_GE(fahre_bis([&] { return neu->letzter_halt == 1 && neu->abfahrt == 1; }), 0) << int(neu->x);
    EXPECT_EQ(neu->anzahl_waggons, 0);
}

// A train read back holds exactly the cells the running train held: its
// locomotive's cell and the cell it came from, each wagon's cell. Trains
// without wagons, with two (whose second wagon stands alone in the cell the
// locomotive left) and with three run between the terminals, turn at the
// platforms and meet head-on; at every frame their block is saved, the
// trains go (leaving no mark behind) and come back from the block with the
// same marks on the map.
TEST_F(ZugSatz, JederStandKommtMitDenSelbenMarkenZurueck) {
    struct Fall {
        const char* was;
        std::vector<int32_t> plan_a;  // the cargo slots of the train from A; none: no train
        bool gegenzug;                // a second train from B, head-on
    };
    const Fall faelle[] = {
        {"a locomotive alone", {255}, false},
        {"two wagons", {5, 5}, false},
        {"three wagons", {5, 5, 255, 7}, false},
        {"two wagons meeting a locomotive head-on", {5, 5}, true},
    };
    const auto marken = [this] {
        std::vector<int32_t> m;
        for (int32_t x = 90; x < 135; ++x)
            for (int32_t y = 95; y < 106; ++y) m.push_back(belegt(x, y));
        return m;
    };
    for (const Fall& c : faelle) {
        loesche_alle_fahrzeuge();
        zug(100, 101, {{100, 101}, {120, 101}}, {c.plan_a, {}});
        if (c.gegenzug) zug(123, 101, {{120, 101}, {100, 101}});
        for (int32_t bild = 0; bild < 700; ++bild) {
            fahre(1);
            const std::vector<int32_t> vorher = marken();
            const Bytes b = block();
            loesche_alle_fahrzeuge();
            ASSERT_EQ(alle_marken(), 0) << c.was << ", frame " << bild << ": a mark outlived its train";
            ASSERT_TRUE(lies_block(b)) << c.was;
            const std::vector<int32_t> nachher = marken();
            for (size_t i = 0; i < vorher.size(); ++i)
                ASSERT_EQ(nachher[i], vorher[i])
                    << c.was << ", frame " << bild << ", cell (" << 90 + i / 11 << ", " << 95 + i % 11 << ")";
        }
    }
}

TEST_F(ZugSatz, LeererZugDesLesersMarkiertNichts) {
    // Rail through the map's corner cell: a train made there would mark it.
    gleis(0, 0, 6, 0);
    ZUG& z = fahrender_zug();
    const Bytes b = block();
    loesche_alle_fahrzeuge();
    (void)z;
    const int64_t marken = alle_marken();
    ASSERT_TRUE(lies_block(b));
    EXPECT_EQ(belegt(0, 0), 0) << "the blank train stands nowhere until its record says where";
    EXPECT_GT(alle_marken(), marken);
    loesche_alle_fahrzeuge();
    EXPECT_EQ(belegt(0, 0), 0);
    // A record that fails halfway gives back nothing it never took.
    Bytes kaputt = satz(*new ZUG(100, 101, "Zug", 10, 4, 1));
    loesche_alle_fahrzeuge();
    setze_i32_bei(kaputt, 16, 1);  // one wagon announced, none written
    kaputt.resize(473 + 50);
    f(0, 0).setze(feld_bits::belegt, 0);
    ZUG* leer = new ZUG(4);
    DATEI_LESER l(kaputt.data(), kaputt.size());
    EXPECT_FALSE(leer->lade(l));
    FAHRZEUG_LISTE::entferne(leer);
    delete leer;
    EXPECT_EQ(belegt(0, 0), 0);
}

TEST_F(ZugSatz, ZugOhneWegzielImRecordLaedt) {
    ZUG& z = fahrender_zug();
    z.route.loesche_alle();
    z.route.fuege_vorne_ein(0, -1);  // the way rebuilt on plain track: no node ahead
    const Bytes b = block();
    loesche_alle_fahrzeuge();
    EXPECT_TRUE(lies_block(b)) << "a saved game with such a train must load";
}

// A damaged record may hold any number in the words a train counts on with:
// they stop at the top of their range, and the train drives on and delivers.
TEST_F(ZugSatz, ZaehlerAmRandIhresBereichsFahrenWeiter) {
    // The list block's count and type code, then the record.
    constexpr size_t UMWEGE = 8 + 237 + 24, TEMPO = 8 + 237 + 44, ANFAHREN = 8 + 237 + 48;
    const auto lies_ersten = [](const Bytes& b) -> ZUG* {
        if (!lies_block(b) || fahrzeug_liste == nullptr) return nullptr;
        return dynamic_cast<ZUG*>(fahrzeug_liste->fahrzeug);
    };
    {
        // Under way at its lowest speed, the start count at its top.
        fahrender_zug();
        Bytes b = block();
        loesche_alle_fahrzeuge();
        setze_i32_bei(b, TEMPO, 1);
        setze_i32_bei(b, ANFAHREN, INT32_MAX);
        ZUG* z = lies_ersten(b);
        ASSERT_NE(z, nullptr);
        fahre(3);
        EXPECT_EQ(z->anfahrzaehler, INT32_MAX);
        ASSERT_GE(fahre_bis([&] { return z->letzter_halt == 1 && z->abfahrt == 1; }), 0) << int(z->x);
        EXPECT_EQ(z->anfahrzaehler, 0) << "started afresh at the stop";
        loesche_alle_fahrzeuge();
    }
    {
        // Turned at the platform it has just served, the count of such
        // returns at its top: the return counts, and the train goes on to B.
        ZUG& z = zug(100, 101, {{100, 101}, {120, 101}}, {{5, 5, 5, 5, 5, 5}, {}});
        ASSERT_GE(fahre_bis([&] { return z.x == 105 && z.schritt == 16; }), 0);
        z.wende();
        ASSERT_EQ(z.halt, z.letzter_halt);
        Bytes b = block();
        loesche_alle_fahrzeuge();
        setze_i32_bei(b, UMWEGE, INT32_MAX);
        ZUG* neu = lies_ersten(b);
        ASSERT_NE(neu, nullptr);
        ASSERT_EQ(neu->wendezaehler, 1);
        ASSERT_GE(fahre_bis([&] { return neu->wendezaehler == 0; }), 0) << "back at A";
        EXPECT_EQ(neu->umwege, INT32_MAX);
        ASSERT_GE(fahre_bis([&] { return neu->letzter_halt == 1 && neu->abfahrt == 1; }), 0) << int(neu->x);
        EXPECT_EQ(neu->umwege, 0) << "served at B";
    }
}

// Each damaged record is refused with the reason of its own check, as the
// level's check reports it.
TEST_F(ZugSatz, BeschaedigteSaetzeWerdenAbgelehnt) {
    ZUG& z = fahrender_zug();
    ASSERT_GT(z.route.anzahl(), 0);
    const Bytes gut = satz(z);
    constexpr size_t W0 = 473, W1 = 473 + 109;  // the first two wagon records
    constexpr size_t ROUTE = 473 + 3 * 109;     // the route's count, then its pairs
    struct Fall {
        const char* was;
        std::function<void(Bytes&)> aendere;
        const char* grund;
    };
    const Fall faelle[] = {
        {"seven wagons", [](Bytes& b) { setze_i32_bei(b, 16, 7); }, "Waggonzahl ausserhalb 0..6"},
        {"rail train on monorail", [](Bytes& b) { setze_i32_bei(b, 369, 5); }, "Lok passt nicht zur Schienenart"},
        {"a truck model", [](Bytes& b) { setze_i32_bei(b, 40, 3); }, "Lok passt nicht zur Schienenart"},
        {"a monorail locomotive on rail", [](Bytes& b) { setze_i32_bei(b, 40, 15); },
         "Lok passt nicht zur Schienenart"},
        {"top speed 256", [](Bytes& b) { setze_i32_bei(b, 237 + 52, 256); }, "Tempo des Zuges ausserhalb 0..255"},
        {"a monorail record behind the rail code",
         [](Bytes& b) {
             setze_i32_bei(b, 32, FAHRZEUGTYP_MONORAIL);
             setze_i32_bei(b, 369, 5);
             setze_i32_bei(b, 40, 15);
         },
         "Typcode und Fahrzeugart des Satzes verschieden"},
        {"in tunnel 2", [](Bytes& b) { setze_i32_bei(b, 309, 2); },
         "Tunnel- oder Br\xFC"
         "ckenmerker weder 0 noch 1"},
        {"stop 10", [](Bytes& b) { setze_i32_bei(b, 4, 10); }, "Fahrplanhalt ausserhalb 0..9"},
        {"step 32", [](Bytes& b) { setze_i32_bei(b, 237 + 4, 32); }, "Teilschritt ausserhalb 0..31"},
        {"wagon slot 6", [](Bytes& b) { setze_i32_bei(b, W0 + 25 + 24, 6); }, "Waggonplatz ausserhalb 0..5"},
        {"two wagons in one slot", [](Bytes& b) { setze_i32_bei(b, W1 + 25 + 24, 0); },
         "Zwei Waggons f\xFCr denselben Ladeplatz"},
        {"wagon product 44", [](Bytes& b) { setze_i32_bei(b, W0 + 105, 44); }, "Waggonladung ung\xFCltig"},
        {"wagon loaded 2", [](Bytes& b) { setze_i32_bei(b, W0 + 101, 2); }, "Waggonladung ung\xFCltig"},
        {"wagon in tunnel 2", [](Bytes& b) { setze_i32_bei(b, W0 + 89, 2); },
         "Tunnel- oder Br\xFC"
         "ckenmerker des Waggons weder 0 noch 1"},
        {"wagon drawing state 3", [](Bytes& b) { setze_i32_bei(b, W0 + 97, 3); },
         "Zeichenzustand des Waggons ausserhalb 0..2"},
        {"wagon step 32", [](Bytes& b) { setze_i32_bei(b, W0 + 25 + 4, 32); },
         "Teilschritt des Waggons ausserhalb 0..31"},
        {"wagons cut short", [](Bytes& b) { b.resize(W1 + 50); }, "Waggonsatz abgeschnitten"},
        {"route node 4096", [](Bytes& b) { setze_i32_bei(b, ROUTE + 4, 4096); },
         "Route nennt einen ung\xFCltigen Knoten oder Anschluss"},
        {"route port 4", [](Bytes& b) { setze_i32_bei(b, ROUTE + 8, 4); },
         "Route nennt einen ung\xFCltigen Knoten oder Anschluss"},
        {"route cut short", [](Bytes& b) { b.resize(b.size() - 4); }, "Route abgeschnitten"},
        {"fixed part cut short", [](Bytes& b) { b.resize(300); }, "Fahrzeugsatz abgeschnitten"},
    };
    // The record as the vehicle block carries it: the count 1, the type code, the record.
    const auto im_block = [](const Bytes& satz_bytes, int32_t code) {
        Bytes b;
        DATEI_SCHREIBER s(b);
        s.schreibe_u32(1);
        s.schreibe_i32(code);
        s.schreibe(satz_bytes.data(), satz_bytes.size());
        return b;
    };
    for (const Fall& c : faelle) {
        Bytes b = gut;
        c.aendere(b);
        DATEI_LESER pruefer(b.data(), b.size());
        EXPECT_FALSE(ZUG::pruefe_satz(pruefer, FAHRZEUGTYP_SCHIENE)) << c.was;
        const Bytes block_bytes = im_block(b, FAHRZEUGTYP_SCHIENE);
        DATEI_LESER l(block_bytes.data(), block_bytes.size());
        std::string grund;
        EXPECT_FALSE(pruefe_fahrzeug_liste(l, grund)) << c.was;
        EXPECT_EQ(grund, c.grund) << c.was;
    }
    // A type code no vehicle has is the one refusal of an unsupported kind.
    const Bytes fremd = im_block(gut, 5);
    DATEI_LESER l_fremd(fremd.data(), fremd.size());
    std::string grund;
    EXPECT_FALSE(pruefe_fahrzeug_liste(l_fremd, grund));
    EXPECT_EQ(grund, "Fahrzeugart nicht unterst\xFCtzt");
    // The same record is good as it was written, and with product 255 in a wagon.
    DATEI_LESER l(gut.data(), gut.size());
    EXPECT_TRUE(ZUG::pruefe_satz(l, FAHRZEUGTYP_SCHIENE));
    Bytes b = gut;
    setze_i32_bei(b, W0 + 105, 255);
    DATEI_LESER l2(b.data(), b.size());
    EXPECT_TRUE(ZUG::pruefe_satz(l2, FAHRZEUGTYP_SCHIENE));
}

// A block that holds one train twice names one id for two vehicles: the
// check refuses it, where a load would leave the second train's marks on
// cells no vehicle holds once one of the two is gone. The same train with
// an id of its own is taken.
TEST_F(ZugSatz, ZweimalDieselbeNummerWirdAbgelehnt) {
    ZUG& z = fahrender_zug();
    const Bytes einer = satz(z);
    const auto zweimal = [&](int32_t zweite_id) {
        Bytes b;
        DATEI_SCHREIBER s(b);
        s.schreibe_u32(2);
        for (int32_t id : {z.id, zweite_id}) {
            Bytes r = einer;
            setze_i32_bei(r, 36, id);
            s.schreibe_i32(FAHRZEUGTYP_SCHIENE);
            s.schreibe(r.data(), r.size());
        }
        return b;
    };
    std::string grund;
    const Bytes doppelt = zweimal(z.id);
    DATEI_LESER l(doppelt.data(), doppelt.size());
    EXPECT_FALSE(pruefe_fahrzeug_liste(l, grund));
    EXPECT_EQ(grund, "Fahrzeugnummer doppelt");
    const Bytes verschieden = zweimal(z.id + 1);
    DATEI_LESER l2(verschieden.data(), verschieden.size());
    EXPECT_TRUE(pruefe_fahrzeug_liste(l2, grund)) << grund;
}

}  // namespace

namespace {

TEST_F(ZugSatz, BasisFahrzeugMitWaggonsGibtSieFrei) {
    // A train record read into a plain vehicle: its wagons go when it goes.
    ZUG& z = fahrender_zug();
    const Bytes b = satz(z);
    const int32_t lok_x = z.x, lok_y = z.y;
    loesche_alle_fahrzeuge();
    {
        FAHRZEUG f;
        DATEI_LESER l(b.data(), b.size());
        ASSERT_TRUE(f.lade(l));
        EXPECT_EQ(f.anzahl_waggons, 3);
    }
    // The wagons gave back the cells they marked; the locomotive's cell is
    // the train's own to give back.
    EXPECT_EQ(alle_marken(), 3);
    EXPECT_EQ(belegt(lok_x, lok_y), 3);
}

}  // namespace
