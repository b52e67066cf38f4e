// A question asked of a registered answer's default before anything was
// registered: a test program (which requires its answers from its first
// moment) ends there, naming the question; the game and the data builder
// take the default's answer. Once an answer was registered, the default
// answers again when it is taken off.
#include "gfx/anmeldung.h"

#include <gtest/gtest.h>

namespace {

// An answer of its own, which no start code registers.
class PROBE {
public:
    virtual ~PROBE() = default;
    virtual int frage() const { return ANMELDUNG<PROBE>::antwort(this, "probe.frage", 7); }
};

class EIGENE_PROBE : public PROBE {
public:
    int frage() const override { return 8; }
};

TEST(AnmeldungDeathTest, FrageVorDerAnmeldungBeendetDasTestprogramm) {
    EXPECT_DEATH(ANMELDUNG<PROBE>::aktuell().frage(), "'probe\\.frage' asked before its answer was registered");
    // As the game asks: the default's answer.
    verlange_anmeldung(false);
    EXPECT_EQ(ANMELDUNG<PROBE>::aktuell().frage(), 7);
    verlange_anmeldung(true);
}

TEST(AnmeldungDeathTest, NachDerAnmeldungAntwortetDieVorgabeWieder) {
    EIGENE_PROBE eigene;
    ANMELDUNG<PROBE>::setze(&eigene);
    EXPECT_EQ(ANMELDUNG<PROBE>::aktuell().frage(), 8);
    ANMELDUNG<PROBE>::setze(nullptr);
    EXPECT_EQ(ANMELDUNG<PROBE>::aktuell().frage(), 7) << "taken off on purpose, as the tests of the defaults do";
}

}  // namespace
