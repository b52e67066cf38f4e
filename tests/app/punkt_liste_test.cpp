// The pair stack: its order, and its on-file form written and read back,
// including damaged counts.
#include "app/punkt_liste.h"

#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "platform/system.h"

#include "app/test_datei.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Googletest builds a new fixture object for each test, so every file test starts with its own
// datei_; the purely in-memory stack test does without it.
class PunktListeDatei : public ::testing::Test {
protected:
    TEST_DATEI datei_{"punkte"};
};

TEST(PunktListe, StapelVorne) {
    PUNKT_LISTE l;
    // The 99s are sentinels: both calls on an empty list must return 0 and leave the outputs
    // untouched.
    int32_t a = 99, b = 99;
    EXPECT_EQ(l.hole_vorne(a, b), 0);
    EXPECT_EQ(l.entnehme_vorne(a, b), 0);
    EXPECT_EQ(a, 99);
    EXPECT_EQ(b, 99);
    l.fuege_vorne_ein(1, 2);
    l.fuege_vorne_ein(3, 4);
    // hole_vorne only looks: the entnehme_vorne after it still delivers the same pair, 3 and 4.
    EXPECT_EQ(l.hole_vorne(a, b), 1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(l.entnehme_vorne(a, b), 1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(l.entnehme_vorne(a, b), 1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    a = b = 7;
    EXPECT_EQ(l.entnehme_vorne(a, b), 0);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(l.loesche_alle(), 0);
}

TEST_F(PunktListeDatei, SchreibenUndLesenBehaeltDieReihenfolge) {
    PUNKT_LISTE l;
    l.fuege_vorne_ein(5, -6);
    l.fuege_vorne_ein(3, 4);
    l.fuege_vorne_ein(1, 2);
    HFILE f = datei_.oeffne(OF_CREATE | OF_READWRITE);
    ASSERT_NE(f, HFILE_ERROR);
    // The 4 is not the file's size, which is 28 bytes here; a failed save gives -1 instead.
    EXPECT_EQ(l.speichere(f), 4);
    _lclose(f);
    // Little-endian 32-bit values: the count 3, then the pairs from the front of the stack, last
    // pushed first. The -6 is 0xFFFFFFFA, stored as FA FF FF FF.
    const std::vector<uint8_t> erwartet = {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0,    0,    3,    0,
                                           0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 0xFA, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(datei_.lies_bytes(), erwartet);

    PUNKT_LISTE neu;
    f = datei_.oeffne(OF_READ);
    ASSERT_EQ(neu.lade(f), 1);
    EXPECT_EQ(_llseek(f, 0, FILE_CURRENT), 28) << "the reader stops just behind the list";
    _lclose(f);
    int32_t a, b;
    // Loading has to keep the front at the front; pushing each pair read with fuege_vorne_ein
    // would hand them back reversed.
    const int32_t paare[][2] = {{1, 2}, {3, 4}, {5, -6}};
    for (const auto& p : paare) {
        ASSERT_EQ(neu.entnehme_vorne(a, b), 1);
        EXPECT_EQ(a, p[0]);
        EXPECT_EQ(b, p[1]);
    }
    EXPECT_EQ(neu.entnehme_vorne(a, b), 0);
}

TEST_F(PunktListeDatei, FehlgeschlagenesSchreibenWirdGemeldet) {
    // A write that fails anywhere, not only the last, makes the whole save
    // fail: a file opened for reading takes none of the pairs.
    PUNKT_LISTE l;
    l.fuege_vorne_ein(1, 2);
    l.fuege_vorne_ein(3, 4);
    // The file must exist, even empty, for OF_READ to open it; the handle is then valid and only
    // the writes fail.
    datei_.schreibe_bytes({});
    HFILE f = datei_.oeffne(OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(l.speichere(f), -1);
    _lclose(f);
    EXPECT_EQ(l.speichere(HFILE_ERROR), -1);

    // The same through the writer, into memory: it succeeds and says so.
    std::vector<uint8_t> puffer;
    DATEI_SCHREIBER s(puffer);
    EXPECT_TRUE(l.speichere(s));
    EXPECT_EQ(puffer.size(), 4u + 2u * 8u);
}

TEST_F(PunktListeDatei, LeereUndNegativeAnzahl) {
    PUNKT_LISTE leer;
    HFILE f = datei_.oeffne(OF_CREATE | OF_READWRITE);
    leer.speichere(f);
    _lclose(f);
    EXPECT_EQ(datei_.lies_bytes(), (std::vector<uint8_t>{0, 0, 0, 0}));

    // A count of -1 is an empty list and takes only its four bytes.
    datei_.schreibe_bytes({0xFF, 0xFF, 0xFF, 0xFF, 9, 9});
    f = datei_.oeffne(OF_READ);
    PUNKT_LISTE l;
    EXPECT_EQ(l.lade(f), 1);
    EXPECT_EQ(l.anzahl(), 0);
    // The two 9s behind the count stay unread, so whatever follows the list in a file keeps its
    // place.
    EXPECT_EQ(_llseek(f, 0, FILE_CURRENT), 4);
    _lclose(f);
}

TEST_F(PunktListeDatei, BeschaedigteAnzahlWirdAbgelehnt) {
    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The first count is 0x7FFFFFFF with just four bytes behind it. The second promises two pairs,
    // 16 bytes, but 11 follow. The third has two of the count's four bytes.
    const Fall faelle[] = {
        {"count beyond the file", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}},
        {"one pair short", {2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0}},
        {"count cut off", {1, 0}},
    };
    for (const Fall& fall : faelle) {
        datei_.schreibe_bytes(fall.bytes);
        HFILE f = datei_.oeffne(OF_READ);
        PUNKT_LISTE l;
        EXPECT_EQ(l.lade(f), 0) << fall.name;
        // In the short case the first pair is complete, yet a refused load must not leave it in
        // the list.
        EXPECT_EQ(l.anzahl(), 0) << fall.name;
        _lclose(f);
    }
}

}  // namespace
