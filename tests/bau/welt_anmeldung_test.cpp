// What the world's lower folders hear from the higher ones: the answers
// registered at start-up, and the safe ones before that (a data tool, a
// test without them), which are those of a world without vehicles,
// buildings or game state.
#include "app/fahrzeug_zugriff.h"
#include "bau/welt.h"
#include "gfx/anmeldung.h"
#include "gfx/spiel_vorgaben.h"
#include "landscape/bau_regeln.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes every registered answer off for one test, in which the defaults may
// answer, and registers them again after.
class WeltAnmeldung : public ::testing::Test {
protected:
    void SetUp() override {
        fahrzeuge_ = setze_fahrzeug_zugriff(nullptr);
        vorgaben_ = setze_spiel_vorgaben(nullptr);
        setze_gebaeude_anker(nullptr);
        verlange_anmeldung(false);
    }
    void TearDown() override {
        verlange_anmeldung(true);
        melde_welt_an();
    }
    FAHRZEUG_ZUGRIFF* fahrzeuge_ = nullptr;
    SPIEL_VORGABEN* vorgaben_ = nullptr;
};

TEST_F(WeltAnmeldung, OhneAntwortenGiltEineLeereWelt) {
    ASSERT_NE(fahrzeuge_, nullptr) << "the test program registers the vehicle list at its start";
    ASSERT_NE(vorgaben_, nullptr) << "and the game state's answers";

    FAHRZEUG_ZUGRIFF& leer = fahrzeug_zugriff();
    EXPECT_FALSE(leer.fahrzeug_im_rechteck(0, 0, 255, 255));
    EXPECT_EQ(leer.tunnel_belegt(1, 1, 5, 1), 0);
    EXPECT_EQ(leer.bruecke_belegt(1, 1, 1, 5), 0);
    EXPECT_EQ(leer.fahrtrichtung_auf_feld(3, 3), -1);
    EXPECT_FALSE(leer.erzeuge_stadtauto(3, 3, 1)) << "no town car without the vehicles";
    EXPECT_EQ(leer.id_von(nullptr), -1);
    EXPECT_EQ(leer.nach_id(1), nullptr);
    EXPECT_EQ(setze_fahrzeug_zugriff(nullptr), nullptr) << "the empty one is reported as none";

    SPIEL_VORGABEN& vorgabe = spiel_vorgaben();
    EXPECT_FALSE(vorgabe.audio_an());
    EXPECT_FALSE(vorgabe.umgebung_an());
    EXPECT_FALSE(vorgabe.fahrzeug_an());
    std::string ordner = "unberuehrt";
    EXPECT_FALSE(vorgabe.effekt_ordner(ordner));
    EXPECT_EQ(ordner, "unberuehrt");
    SPIELSCHRIFT schrift;
    EXPECT_FALSE(vorgabe.schrift(schrift));
    EXPECT_EQ(schrift.breiten, nullptr);

    int32_t x = 7, y = 8;
    EXPECT_FALSE(gebaeude_anker(1, x, y)) << "no building has an anchor before the table answers";
    EXPECT_EQ(x, 7);
}

TEST_F(WeltAnmeldung, DieAnmeldungSetztAlleDreiWieder) {
    melde_welt_an();
    EXPECT_EQ(&fahrzeug_zugriff(), fahrzeuge_);
    EXPECT_EQ(&spiel_vorgaben(), vorgaben_);
    // Registered again, the answers are the same objects as the program's
    // start made: registering twice changes nothing.
    melde_welt_an();
    EXPECT_EQ(&fahrzeug_zugriff(), fahrzeuge_);
}

// Taken off again (a test that forgot to put them back, an answer that went
// before the last question), no answer may fall back to the defaults silently.
TEST(WeltAnmeldungDeathTest, AbgemeldeteAntwortenBeendenDasTestprogramm) {
    int32_t x = 0, y = 0;
    EXPECT_DEATH(
        {
            setze_gebaeude_anker(nullptr);
            gebaeude_anker(1, x, y);
        },
        "'gebaeude_anker' asked with no answer registered");
    EXPECT_DEATH(
        {
            setze_fahrzeug_zugriff(nullptr);
            fahrzeug_zugriff().nach_id(1);
        },
        "'nach_id' asked with no answer registered");
    EXPECT_DEATH(
        {
            setze_spiel_vorgaben(nullptr);
            spiel_vorgaben().audio_an();
        },
        "'audio_an' asked with no answer registered");
}

}  // namespace
