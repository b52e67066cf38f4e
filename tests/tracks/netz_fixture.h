// The game state with a track network of the test's own, apart from any
// world: for the tests of the network's cells, graph, routes and block.
#pragma once
#include "app/spiel_fixture.h"
#include "tracks/wege_netz.h"

#include <memory>

class NetzFixture : public SpielFixture {
protected:
    void SetUp() override {
        SpielFixture::SetUp();
        netz = std::make_unique<WEGE_NETZ>();
    }
    void TearDown() override {
        netz.reset();
        SpielFixture::TearDown();
    }

    std::unique_ptr<WEGE_NETZ> netz;
};
