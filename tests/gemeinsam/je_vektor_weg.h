// Runs a check once for every vector way this processor has, with the
// loops capped to that way, so that each way is compared with the plain
// one in the same run. A way the processor lacks makes the test skipped,
// named in its message; each way run is recorded for ./test's last line.
#pragma once
#include "gemeinsam/vektor_protokoll.h"
#include "platform/vektor_weg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Which ways a run takes (those the processor has) and where it records
// them; a test of the run itself gives others.
struct VEKTOR_LAUF {
    bool (*hat)(VEKTOR_WEG) = prozessor_hat;
    std::filesystem::path protokoll = MONTANOR_VEKTOR_PROTOKOLL;
};

// Calls pruefe(w) for every way from EINFACH up that the processor has,
// each under a cap at w; then, where it lacks one, skips the test with
// the ways left out ("avx512" on a processor without it). A failure in a
// way run still fails the test.
template <class F>
void fuer_jeden_vektor_weg(F&& pruefe, const VEKTOR_LAUF& lauf = {}) {
    std::string fehlt;
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        const auto w = static_cast<VEKTOR_WEG>(i);
        if (!lauf.hat(w)) {
            fehlt += fehlt.empty() ? "" : " ";
            fehlt += vektor_weg_name(w);
            continue;
        }
        {
            VEKTOR_WEG_GRENZE grenze(w);
            SCOPED_TRACE(std::string("vector way ") + vektor_weg_name(w));
            pruefe(w);
        }
        vermerke_vektor_weg(vektor_weg_name(w), lauf.protokoll);
    }
    if (!fehlt.empty()) GTEST_SKIP() << "this processor lacks the vector ways " << fehlt << " (not tested)";
}
