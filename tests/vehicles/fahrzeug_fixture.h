// An empty world of flat ground for the tests that make their vehicles by
// hand: the ids count from the start again, and every vehicle goes at the
// end, so that no test sees another's.
#pragma once
#include "landscape/landschaft_fixture.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

class FahrzeugFixture : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        letzte_fahrzeug_id = 0;
    }
    void TearDown() override {
        loesche_alle_fahrzeuge();
        letzte_fahrzeug_id = 0;
        LandschaftFixture::TearDown();
    }
};
