// The program fixture when the program does not start: a fixture built on
// it stops in its own set-up too, instead of going on with a main window
// that is not there, and the reason names the start's exit code.
#include "programm_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A display that goes with the first picture shown: the start ends there,
// as a start ends whose data file is missing.
class ANZEIGE_GEHT : public HEADLESS_BACKEND {
public:
    void zeige(const BILDSCHIRM&) override { ExitProcess(1); }
};

// A fixture as the screen tests build theirs: its own SetUp after the
// program's, which notes that it went on.
class STARTET_NICHT : public ProgrammTest {
public:
    void SetUp() override {
        ProgrammTest::SetUp();
        weiter = true;
    }
    void TearDown() override { ProgrammTest::TearDown(); }
    void TestBody() override {}
    BACKEND* plattform() override { return &anzeige_; }

    bool weiter = false;

private:
    ANZEIGE_GEHT anzeige_;
};

TEST(ProgrammFixture, ScheiternderStartHaeltAuchDieEigeneVorbereitung) {
    STARTET_NICHT probe;
    std::string grund;
    try {
        probe.SetUp();
    } catch (const std::exception& e) {
        grund = e.what();
    }
    probe.TearDown();
    EXPECT_FALSE(probe.weiter) << "the fixture's own set-up went on after the program did not start";
    EXPECT_NE(grund.find("start-up ended with code 1"), std::string::npos) << "reason: " << grund;
}

}  // namespace
