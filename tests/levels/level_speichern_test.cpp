// Saving a running game: the file put together in one block in memory is
// byte for byte the file the writer gives field by field, into a growing
// buffer or straight into an open file.
#include "platform/format/datei_schreiber.h"
#include "app/test_datei.h"
#include "buildings/stadt_verwaltung.h"
#include "levels/level_speichern.h"
#include "levels/leveldatei.h"
#include "tracks/wege_netz.h"
#include "vehicles/lkw_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class LevelSpeichern : public LkwFixture {
protected:
    // Roads with junctions, two truck terminals and trucks that have driven
    // between them, and a grown town.
    void belebte_welt() {
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 130, 100);
        strasse(WEGTYP_ASPHALTSTRASSE, 105, 95, 105, 110);
        strasse(WEGTYP_ASPHALTSTRASSE, 120, 90, 120, 100);
        ASSERT_GT(kaufe(0, 100, 101), 0);
        ASSERT_GT(kaufe(0, 130, 101), 0);
        for (int32_t i = 0; i < 3; ++i) lkw(100, 101, {{100, 101}, {130, 101}}, {}, i % 2);
        fahre(300);
        d().stadtgroesse = 2;
        ASSERT_GE(stadt_verwaltung->gruende_stadt(60, 180), 0);
        stadt_verwaltung->aktualisiere_staedte();
        ASSERT_GT(wege_netz->knotenzahl(), 2);
        // A running game has its season; a save without one would not load.
        d().jahreszeit = 1;
    }

    static Bytes als_bytes(const SCHREIB_BLOCK& b) { return Bytes(b.daten(), b.daten() + b.groesse()); }
};

TEST_F(LevelSpeichern, BlockImSpeicherGleichtDemFeldweisenSchreiben) {
    belebte_welt();
    // Field by field into a growing buffer, and into an open file.
    Bytes puffer;
    DATEI_SCHREIBER p(puffer);
    ASSERT_TRUE(schreibe_spielstand_in(p));
    TEST_DATEI datei("level_speichern");
    {
        HFILE h = datei.oeffne(OF_CREATE | OF_WRITE);
        DATEI_SCHREIBER s(h);
        ASSERT_TRUE(schreibe_spielstand_in(s));
        _lclose(h);
    }
    EXPECT_EQ(datei.lies_bytes(), puffer);
    // The size of a save with trucks and a town: the map and more.
    ASSERT_GT(puffer.size(), static_cast<size_t>(LEVEL_VERSATZ_NETZ) + 10000);

    // Put together in one block: a first save, and a second with the room
    // the first left behind.
    for (int32_t mal = 0; mal < 2; ++mal) {
        SCHREIB_BLOCK block;
        ASSERT_TRUE(baue_spielstand(block)) << mal;
        EXPECT_EQ(als_bytes(block), puffer) << mal;
    }
    // And as the save writes its file.
    ASSERT_TRUE(schreibe_spielstand(datei.pfad()));
    EXPECT_EQ(datei.lies_bytes(), puffer);
}

}  // namespace
