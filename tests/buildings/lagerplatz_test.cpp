// The exact-fraction stock: divisors, takes and puts, and the limits where
// a fraction would leave 32 bits.
#include "buildings/lagerplatz.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Lagerplatz, TeilerUndVielfache) {
    struct Fall {
        int64_t a, b, ggt, kgv;
    };
    const Fall faelle[] = {
        {0, 5, 5, 0},
        {5, 0, 5, 0},
        {0, 0, 0, 0},
        {4, 6, 2, 12},
        {6, 4, 2, 12},
        {7, 1, 1, 7},
        // Two large coprime divisors: the multiple needs 62 bits.
        {2147483647, 2147483646, 1, int64_t{2147483647} * 2147483646},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(berechne_ggt_64(f.a, f.b), f.ggt) << f.a << " " << f.b;
        EXPECT_EQ(berechne_kgv(f.a, f.b), f.kgv) << f.a << " " << f.b;
        if (f.a <= INT32_MAX && f.b <= INT32_MAX) {
            EXPECT_EQ(berechne_ggt(static_cast<int32_t>(f.a), static_cast<int32_t>(f.b)), f.ggt);
        }
    }
}

TEST(Lagerplatz, NehmenUndLegenBleibenExakt) {
    struct Fall {
        const char* was;
        LAGERPLATZ vorher;
        bool nehmen;
        int32_t a, d;
        LAGERPLATZ nachher;
        int32_t ganze;
    };
    const Fall faelle[] = {
        {"a third out of two", {3, 2, 1}, true, 1, 3, {3, 5, 3}, 1},
        {"a half into a third", {3, 1, 3}, false, 1, 2, {3, 5, 6}, 0},
        {"a half into a half", {3, 1, 2}, false, 1, 2, {3, 1, 1}, 1},
        {"a half out of seven thirds truncates first", {3, 7, 3}, true, 1, 2, {3, 3, 2}, 1},
        {"the whole stock leaves 0/1", {3, 5, 2}, true, 5, 2, {3, 0, 1}, 0},
        {"more than the stock empties it", {3, 1, 2}, true, 3, 2, {3, 0, 1}, 0},
        {"a divisor of 0 takes nothing", {3, 4, 1}, true, 1, 0, {3, 4, 1}, 4},
        {"a divisor of 0 puts nothing", {3, 4, 1}, false, 1, 0, {3, 4, 1}, 4},
        {"a claimed warehouse slot takes a put", {3, 0, 0}, false, 2, 3, {3, 2, 3}, 0},
    };
    for (const Fall& f : faelle) {
        LAGERPLATZ l = f.vorher;
        if (f.nehmen) l.entnimm(f.a, f.d);
        else l.lagere_ein(f.a, f.d);
        EXPECT_EQ(l.produkt, f.nachher.produkt) << f.was;
        EXPECT_EQ(l.zaehler, f.nachher.zaehler) << f.was;
        EXPECT_EQ(l.nenner, f.nachher.nenner) << f.was;
        EXPECT_EQ(l.ganze(), f.ganze) << f.was;
    }
}

TEST(Lagerplatz, BruchJenseitsVon32BitWirdAbgerundet) {
    // Two large coprime divisors: the exact sum needs a divisor of 62 bits.
    LAGERPLATZ l{5, 1000000000, 2147483647};
    l.lagere_ein(5, 2147483646);
    EXPECT_EQ(LAGER_NENNER_GRENZE % l.nenner, 0) << l.nenner;
    EXPECT_GE(l.zaehler, 0);
    EXPECT_EQ(l.ganze(), 0);
    // Rounded down: never more than the exact amount, less by under one part in the bound.
    const double exakt = 1000000000.0 / 2147483647.0 + 5.0 / 2147483646.0;
    const double gehalten = static_cast<double>(l.zaehler) / l.nenner;
    EXPECT_LE(gehalten, exakt);
    EXPECT_GT(gehalten, exakt - 1.0 / LAGER_NENNER_GRENZE);

    // Many whole units with a coarse fraction keep every whole unit.
    LAGERPLATZ gross{5, 40000, 1};
    gross.lagere_ein(1, 2147483647);
    gross.lagere_ein(1, 2147483646);
    EXPECT_EQ(gross.ganze(), 40000);
    EXPECT_GE(gross.nenner, 1);
    // Rounded down here too: no more than the exact amount.
    const double gross_exakt = 40000.0 + 1.0 / 2147483647.0 + 1.0 / 2147483646.0;
    EXPECT_LE(static_cast<double>(gross.zaehler) / gross.nenner, gross_exakt);

    // A huge take divisor on a large stock stays inside 32 bits.
    LAGERPLATZ viel{5, 100000, 1};
    viel.entnimm(1, 2147483647);
    EXPECT_EQ(viel.ganze(), 99999);
    EXPECT_GE(viel.zaehler, 0);
}

TEST(Lagerplatz, GueltigkeitEinesGelesenenPlatzes) {
    struct Fall {
        int32_t p, z, n;
        bool gut;
    };
    const Fall faelle[] = {
        {-1, 0, 0, true},  {-1, 0, 1, true},  {0, 0, 1, true},  {43, 7, 3, true},   {44, 1, 1, false},
        {-2, 0, 1, false}, {5, -1, 1, false}, {5, 1, 0, false}, {-1, -1, 1, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LAGERPLATZ::gueltig(f.p, f.z, f.n), f.gut) << f.p << " " << f.z << "/" << f.n;
}

}  // namespace
