// The game state: its start values, the folder lookup, and the visibility
// test against the map view.
#include "app/spiel_daten.h"

#include "mapview/spiel_feld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Each test method gets its own heap-built SPIEL_DATEN, so the start values seen here come from
// construction alone and no test inherits another's changes.
class SpielDatenTest : public ::testing::Test {
protected:
    void SetUp() override { d_ = std::make_unique<SPIEL_DATEN>(); }
    std::unique_ptr<SPIEL_DATEN> d_;
};

TEST_F(SpielDatenTest, StartWerte) {
    const SPIEL_DATEN& d = *d_;
    for (const LESEZEICHEN& l : d.lesezeichen) {
        EXPECT_EQ(l.x, -1);
        EXPECT_EQ(l.y, -1);
    }
    EXPECT_STREQ(d.bestenliste[9].name, "Kein Eintrag");
    EXPECT_STREQ(d.firmenname[0], "Spieler 1");
    EXPECT_EQ(d.Installation, 1);
    EXPECT_EQ(d.jahr, 1960);
    EXPECT_EQ(d.schwierigkeit, 50);
    EXPECT_EQ(d.ereignis, -1);
    EXPECT_LT(d.ereignis, 0) << "the running event is a signed byte";
    EXPECT_EQ(d.ereignis_pause, 11);
    EXPECT_EQ(d.gegner_am_zug, -1);
    EXPECT_EQ(d.halt_x, -1);
    EXPECT_EQ(d.Scrollspeed, 1);
    EXPECT_EQ(d.panel_links, 1);
    EXPECT_EQ(d.alte_palette, 1u);
    EXPECT_EQ(d.kasse[0], 300000);
    EXPECT_EQ(d.kasse[1], 0);
    // Only companies 0 and 1 have their cash checked by value; this loop ties the second cash
    // array to the first for all four, so a changed starting sum must be changed in both.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d.kasse_angezeigt[k], d.kasse[k]);
        EXPECT_EQ(d.firmenfarbe[k], k);
    }
    EXPECT_EQ(d.letzte_produktnews, -1);
    EXPECT_EQ(d.letzte_gegnernews, -1);
}

TEST_F(SpielDatenTest, GegnerProfile) {
    struct Fall {
        int32_t wartezeit;
        int32_t startkapital;
        const char* name;
    };
    // The order is part of the contract, since a profile is addressed by its index. From row to
    // row the wait grows by 2 while the capital falls by 150000.
    const Fall faelle[5] = {
        {2, 1000000, "Dr. Tom Alder"}, {4, 850000, "Marlene Brenner"},  {6, 700000, "Dr. Paul Ostrow"},
        {8, 550000, "Ilse Korb"},      {10, 400000, "Sir Hal Brenner"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d_->gegner_profile[i].wartezeit, faelle[i].wartezeit) << i;
        EXPECT_EQ(d_->gegner_profile[i].startkapital, faelle[i].startkapital) << i;
        EXPECT_STREQ(d_->gegner_profile[i].name, faelle[i].name) << i;
        EXPECT_EQ(d_->gegner_profile[i].jahr, 1959) << i;
    }
}

TEST_F(SpielDatenTest, PfadJeArtUndModus) {
    // Each entry carries its own index, so the returned text shows which one was picked. The
    // entries lie in groups of three, one per mode: with mode 2, PFAD_DATEN gives 0 + 2 and
    // PFAD_BEWERB 24 + 2 = 26.
    for (int i = 0; i < 27; ++i) d_->pfade[i] = "eintrag " + std::to_string(i);
    d_->Installation = 2;
    EXPECT_EQ(d_->pfad(PFAD_BEWERB), "eintrag 26");
    EXPECT_EQ(d_->pfad(PFAD_DATEN), "eintrag 2");
    // A mode from a damaged options file never reaches another kind's entry.
    for (int modus : {3, -1, 1000}) {
        // Unchecked, mode 3 would give 24 + 3 = 27, past the filled entries, and -1 would give 23,
        // in the group before; the lookup falls back to the group's first entry instead.
        d_->Installation = modus;
        EXPECT_EQ(d_->pfad(PFAD_BEWERB), "eintrag 24") << modus;
    }
}

// Adds a map view to the game state, because the visibility test reads the rotation from one and
// the zoom, extent and origin from the other.
class Sichtbarkeit : public SpielDatenTest {
protected:
    void SetUp() override {
        SpielDatenTest::SetUp();
        feld_ = std::make_unique<SPIEL_FELD>();
        feld_->zoom = 1;
        feld_->mitte_versatz = 0;
        feld_->ausdehnung_x = 10;  // W = 14
        feld_->ausdehnung_y = 6;   // H = 10
        spiel_feld = feld_.get();
    }
    // The global only borrows the view that feld_ owns, so it is cleared before the fixture's
    // members are destroyed and cannot dangle into the next test.
    void TearDown() override { spiel_feld = nullptr; }
    std::unique_ptr<SPIEL_FELD> feld_;
};

TEST_F(Sichtbarkeit, GrenzenJeDrehungUndZoom) {
    struct Fall {
        int32_t rotation, zoom;
        double u, v;
        int32_t x, y;
        int32_t sichtbar;
    };
    // The limits are W + H = 24 and W - H = 4, and an odd rotation swaps them between sum and
    // difference. The origin is subtracted first: with A = 100, cell (112, 0) becomes (12, 0),
    // whose difference of -12 lies outside. In the last row, rounding down would make A -1 and the
    // sum 25, hiding the cell.
    const Fall faelle[] = {
        // rotation 0: -24 <= x + y <= 24, -4 <= y - x <= 4
        {0, 1, 0, 0, 12, 12, 1},
        {0, 1, 0, 0, 13, 12, 0},
        {0, 1, 0, 0, 5, 9, 1},
        {0, 1, 0, 0, 5, 10, 0},
        {0, 1, 0, 0, -1, -1, 1},
        {2, 1, 0, 0, 12, 12, 1},
        // rotation 1: -4 <= x + y <= 4, -24 <= y - x <= 24
        {1, 1, 0, 0, 2, 2, 1},
        {1, 1, 0, 0, 3, 2, 0},
        {3, 1, 0, 0, -12, 12, 1},
        {3, 1, 0, 0, -13, 12, 0},
        // zoom 2 doubles W and H: -48 <= x + y <= 48, -8 <= y - x <= 8
        {0, 2, 0, 0, 20, 28, 1},
        {0, 2, 0, 0, 20, 29, 0},
        // zoom 16 shifts by 4
        {0, 16, 0, 0, 120, 120, 1},
        // the origin moves the window: A = 100, B = 0 (u = 50, v = 50)
        {0, 1, 50.0, 50.0, 112, 0, 0},
        {0, 1, 50.0, 50.7, 100, 0, 1},
        // the sums are cut toward zero: A = trunc(-0.5 + 0.2) = 0
        {0, 1, -0.5, 0.2, 12, 12, 1},
    };
    for (const Fall& f : faelle) {
        d_->rotation = f.rotation;
        feld_->zoom = f.zoom;
        feld_->ursprung_u = f.u;
        feld_->ursprung_v = f.v;
        EXPECT_EQ(d_->pruefe_sichtbar(f.x, f.y), f.sichtbar)
            << "rotation " << f.rotation << " zoom " << f.zoom << " cell " << f.x << "," << f.y;
    }
}

// Without a map view the answer must be 0, with no access through the null pointer.
TEST_F(SpielDatenTest, OhneKartenansichtIstNichtsSichtbar) {
    spiel_feld = nullptr;
    EXPECT_EQ(d_->pruefe_sichtbar(10, 10), 0);
}

}  // namespace
