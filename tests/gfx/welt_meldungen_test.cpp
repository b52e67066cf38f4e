// The receiver of the world's reports: which one is registered, and what
// the world hears when no screens listen.
#include "gfx/welt_meldungen.h"

#include "gemeinsam/meldungen_protokoll.h"

#include <gtest/gtest.h>

namespace {

// Takes the program's receiver off for one test, in which the do-nothing
// one may answer, and puts it back after.
class WeltMeldungen : public ::testing::Test {
protected:
    void SetUp() override {
        programm_ = setze_welt_meldungen(nullptr);
        verlange_anmeldung(false);
    }
    void TearDown() override {
        verlange_anmeldung(true);
        setze_welt_meldungen(programm_);
    }
    WELT_MELDUNGEN* programm_ = nullptr;
};

TEST_F(WeltMeldungen, OhneEmpfaengerAntwortetEinSpielOhneAnsicht) {
    ASSERT_NE(programm_, nullptr) << "the test program registers the screens' receiver at its start";
    WELT_MELDUNGEN& stille = welt_meldungen();
    EXPECT_NE(&stille, programm_);
    EXPECT_EQ(stille.werkzeug(), -1);
    EXPECT_EQ(stille.zoom(), 1);
    EXPECT_EQ(stille.balance(10, 10), 0);
    EXPECT_EQ(stille.ist_sichtbar(10, 10, 0), 0);
    int32_t x = 7, y = 8;
    EXPECT_FALSE(stille.feld_unter_maus(x, y));
    EXPECT_EQ(x, 7);
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(stille.kartenrechteck(r));
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(stille.panel_erzeugen(), nullptr);
    EXPECT_EQ(stille.uebersicht_legende(), nullptr);
    EXPECT_EQ(stille.produktsymbole(), nullptr);
    EXPECT_FALSE(stille.tastenkuerzel_an());
    EXPECT_FALSE(stille.generierung_laeuft());
    EXPECT_EQ(setze_welt_meldungen(nullptr), nullptr) << "the do-nothing one is reported as none";
}

TEST_F(WeltMeldungen, EinEmpfaengerGiltBisErGeht) {
    WELT_MELDUNGEN& stille = welt_meldungen();
    {
        MELDUNGEN_PROTOKOLL aussen;
        EXPECT_EQ(&welt_meldungen(), &aussen);
        {
            MELDUNGEN_PROTOKOLL innen;
            EXPECT_EQ(&welt_meldungen(), &innen);
            welt_meldungen().ansicht_aktualisieren();
            EXPECT_EQ(innen.zeilen.size(), 1u);
        }
        EXPECT_EQ(&welt_meldungen(), &aussen) << "the one before hears again";
        EXPECT_TRUE(aussen.zeilen.empty());
    }
    EXPECT_EQ(&welt_meldungen(), &stille);

    // A receiver that goes while registered must not stay the world's: the
    // next report would reach a deleted object.
    auto* weg = new WELT_MELDUNGEN();
    setze_welt_meldungen(weg);
    delete weg;
    EXPECT_EQ(&welt_meldungen(), &stille);
}

}  // namespace
