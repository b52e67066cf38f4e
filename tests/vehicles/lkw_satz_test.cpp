// The truck in the level file: a truck saved on its way and read back takes
// the same marks and drives on; damaged records are refused, also those
// whose tunnel or bridge flag the map under them denies; old model numbers
// are mended; a truck inside a tunnel takes the lane of its heading.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/test_datei.h"
#include "levels/leveldatei.h"
#include "vehicles/lkw_fixture.h"

#include "gemeinsam/bytes_hilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The list block: the count, the type code, then the record (offsets from the record's start).
constexpr size_t SATZ = 8;

class LkwSatz : public LkwFixture {
public:
    Bytes speichere() {
        HFILE h = datei_.oeffne(OF_CREATE | OF_READWRITE);
        DATEI_SCHREIBER s(h);
        EXPECT_TRUE(speichere_fahrzeug_liste(s));
        _lclose(h);
        return datei_.lies_bytes();
    }
    // Checks the block as the level reader does, against the map the
    // trucks stand on, then reads it; false when refused.
    bool lade(const Bytes& b) {
        DATEI_LESER pruefer(b.data(), b.size());
        std::string grund;
        if (!pruefe_fahrzeug_liste(pruefer, grund, nullptr, reinterpret_cast<const uint8_t*>(d().karte))) return false;
        DATEI_LESER l(b.data(), b.size());
        return lade_fahrzeug_liste(l);
    }
    std::vector<uint8_t> marken() {
        std::vector<uint8_t> m;
        for (const FELD& z : d().karte) {
            m.push_back(static_cast<uint8_t>(z.lies(feld_bits::belegt)));
            m.push_back(static_cast<uint8_t>(z.lies(feld_bits::tunnel_belegt) | z.lies(FELD_BITS{5, 7, 1}) << 1));
        }
        return m;
    }
    TEST_DATEI datei_{"lkwsatz"};
};

TEST_F(LkwSatz, UnterwegsGespeichertFaehrtWeiter) {
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
    strasse(WEGTYP_ASPHALTSTRASSE, 105, 95, 105, 100);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    ASSERT_GT(kaufe(0, 110, 101), 0);
    LKW& l = lkw(100, 101, {{100, 101}, {110, 101}}, {}, 3);
    // Stopped on the junction, holding its ports.
    ASSERT_GE(fahre_bis([&] { return l.x == 105 && l.y == 100; }), 0);
    const std::vector<uint8_t> vorher = marken();
    const int32_t id = l.id;
    const Bytes b = speichere();
    loesche_alle_fahrzeuge();
    EXPECT_NE(marken(), vorher);
    letzte_fahrzeug_id = 0;
    ASSERT_TRUE(lade(b));
    ASSERT_NE(fahrzeug_liste, nullptr);
    LKW& neu = *static_cast<LKW*>(fahrzeug_liste->fahrzeug);
    EXPECT_EQ(marken(), vorher);
    EXPECT_EQ(neu.id, id);
    EXPECT_EQ(letzte_fahrzeug_id, id);
    EXPECT_EQ(neu.modell, 3);
    EXPECT_EQ(neu.firma, 0);
    EXPECT_GE(fahre_bis([&] { return neu.x == 110 && neu.y == 101; }), 0) << int(neu.x) << "," << int(neu.y);
}

// A damaged record may hold any number in the words a truck counts on with:
// the start count and the speed it doubles stop at the ends of their range,
// and the truck drives on to its stop, where it starts afresh.
TEST_F(LkwSatz, ZaehlerAmRandIhresBereichsFahrenWeiter) {
    constexpr size_t TEMPO = SATZ + 237 + 44, ANFAHREN = SATZ + 237 + 48;
    struct Fall {
        const char* was;
        int32_t tempo, anfahren;
        int32_t tempo_danach;  // after one frame
    };
    const Fall faelle[] = {
        {"start count 2^31 - 1", 1, INT32_MAX, 1},
        {"speed -2^31 where it doubles", INT32_MIN, 7, INT32_MIN},
    };
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    ASSERT_GT(kaufe(0, 110, 101), 0);
    LKW& l = lkw(100, 101, {{100, 101}, {110, 101}}, {}, 3);
    ASSERT_GE(fahre_bis([&] { return l.x == 103; }), 0);
    ASSERT_EQ(l.wartezeit, 0);
    const Bytes gut = speichere();
    loesche_alle_fahrzeuge();
    for (const Fall& c : faelle) {
        Bytes b = gut;
        setze_i32_bei(b, TEMPO, c.tempo);
        setze_i32_bei(b, ANFAHREN, c.anfahren);
        ASSERT_TRUE(lade(b)) << c.was;
        ASSERT_NE(fahrzeug_liste, nullptr) << c.was;
        LKW& neu = *static_cast<LKW*>(fahrzeug_liste->fahrzeug);
        fahre(1);
        EXPECT_EQ(neu.tempo_aktuell, c.tempo_danach) << c.was;
        EXPECT_GE(neu.anfahrzaehler, c.anfahren) << c.was << ": the count does not run over";
        // Loaded at the far terminal and ready to leave.
        EXPECT_GE(fahre_bis([&] { return neu.letzter_halt == 1 && neu.abfahrt == 1; }), 0)
            << c.was << ": " << int(neu.x) << "," << int(neu.y);
        EXPECT_EQ(neu.x, 110) << c.was;
        EXPECT_EQ(neu.tempo_aktuell, 1) << c.was << ": started afresh at the stop";
        EXPECT_EQ(neu.anfahrzaehler, 0) << c.was;
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0) << c.was;
    }
}

TEST_F(LkwSatz, BeschaedigteSaetzeUndAlteModellnummern) {
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    lkw(100, 101, {{100, 101}, {110, 101}}, {}, 6);
    const Bytes gut = speichere();
    loesche_alle_fahrzeuge();
    struct Fall {
        const char* was;
        size_t stelle;
        int32_t wert;
        bool angenommen;
        int32_t modell;  // after reading
    };
    const Fall faelle[] = {
        {"as saved", SATZ + 40, 6, true, 6},
        {"model 4 of the old count", SATZ + 40, 4, true, 1},
        {"model 9", SATZ + 40, 9, true, 9},
        {"model beyond the table", SATZ + 40, 25, false, 0},
        {"a train's record behind a truck's code", SATZ + 32, 2, false, 0},
        {"stop beyond the timetable", SATZ + 4, 10, false, 0},
        {"node id beyond the network", SATZ + 237 + 32, 4096, false, 0},
        {"port beyond a junction's four", SATZ + 237 + 36, 4, false, 0},
        {"lane 3", SATZ + 237 + 60, 3, false, 0},
        {"two units on board", SATZ + 321, 2, false, 0},
        {"a rail way kind", SATZ + 369, 4, false, 0},
        {"in a tunnel neither 0 nor 1", SATZ + 309, 2, false, 0},
        {"on a bridge neither 0 nor 1", SATZ + 313, 0x0A000000, false, 0},
        {"in a tunnel on a cell without one", SATZ + 309, 1, false, 0},
        {"on a bridge on a cell without one", SATZ + 313, 1, false, 0},
    };
    for (const Fall& c : faelle) {
        Bytes b = gut;
        if (c.stelle == SATZ + 237 + 60) b[c.stelle] = static_cast<uint8_t>(c.wert);
        else setze_i32_bei(b, c.stelle, c.wert);
        EXPECT_EQ(lade(b), c.angenommen) << c.was;
        if (c.angenommen) {
            ASSERT_NE(fahrzeug_liste, nullptr) << c.was;
            EXPECT_EQ(fahrzeug_liste->fahrzeug->modell, c.modell) << c.was;
        } else {
            EXPECT_EQ(fahrzeug_liste, nullptr) << c.was;
        }
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0) << c.was;
    }
}

TEST_F(LkwSatz, ImTunnelGespeichertNimmtDieSpurSeinerRichtung) {
    // A truck inside a tunnel cell, heading each way in turn: north and west
    // run in lane 2, east and south in lane 1.
    f(50, 50).setze(feld_bits::tunnel, 1);
    struct Fall {
        int32_t richtung, spur;
    };
    const Fall faelle[] = {{1, 2}, {8, 2}, {2, 1}, {4, 1}};
    for (const Fall& c : faelle) {
        LKW& l = lkw(0, 0, {{1, 1}, {2, 2}});
        l.x = l.y = 50;
        l.im_tunnel = 1;
        l.fahrtrichtung = static_cast<uint8_t>(c.richtung << 4);
        l.spur = static_cast<uint8_t>(3 - c.spur);
        const Bytes b = speichere();
        l.spur = 0;  // the truck is gone without marks of its own
        loesche_alle_fahrzeuge();
        for (FELD& z : d().karte) z.setze(feld_bits::belegt, 0);
        ASSERT_TRUE(lade(b)) << c.richtung;
        EXPECT_EQ(fahrzeug_liste->fahrzeug->spur, c.spur) << c.richtung;
        EXPECT_EQ(f(50, 50).lies(feld_bits::tunnel_belegt), c.spur == 2 ? 1u : 0u) << c.richtung;
        EXPECT_EQ(f(50, 50).lies(FELD_BITS{5, 7, 1}), c.spur == 1 ? 1u : 0u) << c.richtung;
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0) << c.richtung;
    }
}

// The level's check reads the trucks against the level's own map: a truck
// that says it runs in a tunnel on a plain cell makes the file damaged, as
// it would otherwise leave a tunnel lane and a redraw mark on that cell for
// good.
TEST_F(LkwSatz, LevelMitLkwImTunnelAufFreiemFeldIstBeschaedigt) {
    strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 110, 100);
    ASSERT_GT(kaufe(0, 100, 101), 0);
    LKW& l = lkw(100, 101, {{100, 101}, {110, 101}});
    d().jahreszeit = 2;
    const auto level = [] {
        TEST_DATEI datei("lkwsatz_level");
        HFILE h = datei.oeffne(OF_CREATE | OF_WRITE);
        DATEI_SCHREIBER s(h);
        EXPECT_TRUE(schreibe_leveldatei(s, MODUS_FREIES_SPIEL));
        _lclose(h);
        return datei.lies_bytes();
    };
    const auto pruefe = [](const Bytes& b, std::string& grund) {
        LEVEL_INHALT inhalt;
        return pruefe_leveldatei(b.data(), b.size(), LEVEL_PRUEFUNG{}, inhalt, grund);
    };
    std::string grund;
    EXPECT_TRUE(pruefe(level(), grund)) << grund;
    l.im_tunnel = 1;
    EXPECT_FALSE(pruefe(level(), grund));
    EXPECT_EQ(grund,
              "Tunnel- oder Br\xFC"
              "ckenmerker passt nicht zum Feld");
    l.im_tunnel = 0;
    l.auf_bruecke = 1;
    EXPECT_FALSE(pruefe(level(), grund));
    EXPECT_EQ(grund,
              "Tunnel- oder Br\xFC"
              "ckenmerker passt nicht zum Feld");
    l.auf_bruecke = 0;
}

}  // namespace
