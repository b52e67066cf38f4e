// The game state for a test: opened through the one test environment, so
// that each test starts from a clean state and leaves one behind.
#pragma once
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gemeinsam/spiel_umgebung.h"

#include <gtest/gtest.h>

// Creates the game state and the static tables; removes them afterwards.
class SpielFixture : public ::testing::Test {
protected:
    void SetUp() override { umgebung_.oeffne_spielstand(); }
    void TearDown() override { umgebung_.schliesse(); }
    SPIEL_DATEN& d() { return *spiel_daten; }

    SPIEL_UMGEBUNG umgebung_;
};
