// Runs a check once for every vector way this processor has, with the
// loops capped to that way, so that each way is compared with the plain
// one in the same run. A way the processor lacks is named, not tested.
#pragma once
#include "platform/vektor_weg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Calls pruefe(w) for every way from EINFACH up that the processor has,
// each under a cap at w. Answers the names of the ways it left out, for
// the test's record ("avx512" on a processor without it).
template <class F>
std::string fuer_jeden_vektor_weg(F&& pruefe) {
    std::string fehlt;
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        const auto w = static_cast<VEKTOR_WEG>(i);
        if (!prozessor_hat(w)) {
            fehlt += fehlt.empty() ? "" : " ";
            fehlt += vektor_weg_name(w);
            continue;
        }
        VEKTOR_WEG_GRENZE grenze(w);
        SCOPED_TRACE(std::string("vector way ") + vektor_weg_name(w));
        pruefe(w);
    }
    if (!fehlt.empty()) {
        ::testing::Test::RecordProperty("vektor_wege_fehlen", fehlt);
        std::printf("[ VEKTOR ] this processor lacks: %s (not tested)\n", fehlt.c_str());
    }
    return fehlt;
}
