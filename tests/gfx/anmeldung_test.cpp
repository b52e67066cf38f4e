// A question asked of a registered answer's default: a test program (which
// requires its answers from its first moment to its last) ends there,
// naming the question, whether nothing was registered yet or the answer
// was taken off again; the game and the data builder take the default's
// answer, and so does a test of the defaults that turns the requirement off.
#include "gfx/anmeldung.h"

#include <gtest/gtest.h>

namespace {

// An answer of its own, which no start code registers.
class PROBE {
public:
    virtual ~PROBE() = default;
    virtual int frage() const { return ANMELDUNG<PROBE>::antwort(this, "probe.frage", 7); }
};

// Registered, it leaves the default behind when it goes, as the game's do.
class EIGENE_PROBE : public PROBE {
public:
    ~EIGENE_PROBE() override { ANMELDUNG<PROBE>::vergiss(this); }
    int frage() const override { return 8; }
};

TEST(AnmeldungDeathTest, FrageVorDerAnmeldungBeendetDasTestprogramm) {
    EXPECT_DEATH(ANMELDUNG<PROBE>::aktuell().frage(), "'probe\\.frage' asked with no answer registered");
    // As the game asks: the default's answer.
    verlange_anmeldung(false);
    EXPECT_EQ(ANMELDUNG<PROBE>::aktuell().frage(), 7);
    verlange_anmeldung(true);
}

TEST(AnmeldungDeathTest, EineAbgemeldeteAntwortBeendetDasTestprogrammEbenso) {
    EIGENE_PROBE eigene;
    ANMELDUNG<PROBE>::setze(&eigene);
    EXPECT_EQ(ANMELDUNG<PROBE>::aktuell().frage(), 8);
    ANMELDUNG<PROBE>::setze(nullptr);
    EXPECT_DEATH(ANMELDUNG<PROBE>::aktuell().frage(), "'probe\\.frage' asked with no answer registered")
        << "taken off, the default must not answer silently";
    {
        EIGENE_PROBE kurz;
        ANMELDUNG<PROBE>::setze(&kurz);
    }
    EXPECT_DEATH(ANMELDUNG<PROBE>::aktuell().frage(), "'probe\\.frage' asked with no answer registered")
        << "nor once a registered one has gone";
    // A test of the defaults asks them on purpose.
    verlange_anmeldung(false);
    EXPECT_EQ(ANMELDUNG<PROBE>::aktuell().frage(), 7);
    verlange_anmeldung(true);
}

}  // namespace
