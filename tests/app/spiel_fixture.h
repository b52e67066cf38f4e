// The one way tests make and remove the global game objects, so that each
// test starts from a clean state.
#pragma once
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"

#include <gtest/gtest.h>

// Creates the game state and the static tables; removes them afterwards.
class SpielFixture : public ::testing::Test {
protected:
    void SetUp() override {
        spiel_daten = new SPIEL_DATEN();
        stamm_daten = new STAMM_DATEN();
    }
    void TearDown() override {
        delete stamm_daten;
        stamm_daten = nullptr;
        delete spiel_daten;
        spiel_daten = nullptr;
    }
    SPIEL_DATEN& d() { return *spiel_daten; }
};
