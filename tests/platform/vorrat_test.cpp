// The kept memory of objects that went: a block goes to the next object of
// its size and alignment and to no other.
#include "platform/vorrat.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct KLEIN : AUS_DEM_VORRAT {
    int64_t wert[5] = {};
};
struct GROSS : AUS_DEM_VORRAT {
    int64_t wert[9] = {};
};
struct alignas(64) AUSGERICHTET : AUS_DEM_VORRAT {
    int64_t wert[5] = {};
};

TEST(Vorrat, EinBlockGehtAnDasNaechsteObjektSeinerGroesseUndAusrichtung) {
    auto* erstes = new KLEIN();
    const void* platz = erstes;
    delete erstes;
    auto* gross = new GROSS();
    auto* ausgerichtet = new AUSGERICHTET();
    auto* zweites = new KLEIN();
    EXPECT_NE(static_cast<const void*>(gross), platz) << "another size";
    EXPECT_NE(static_cast<const void*>(ausgerichtet), platz) << "another alignment";
    EXPECT_EQ(static_cast<const void*>(zweites), platz);
    EXPECT_EQ(zweites->wert[4], 0) << "made anew in the kept block";
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ausgerichtet) % 64, 0u);

    // An aligned block comes back aligned from the chain as well.
    delete ausgerichtet;
    auto* wieder = new AUSGERICHTET();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wieder) % 64, 0u);
    delete wieder;
    delete zweites;
    delete gross;
}

}  // namespace
