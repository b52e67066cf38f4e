// The check of a run of map cells on every vector way against the plain
// check of one cell after the other: the same first wrong cell with the
// same reason, and on a good run the same town numbers.
#include "levels/karten_pruefung.h"

#include "app/feld.h"
#include "gemeinsam/je_vektor_weg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using IDS = std::bitset<KNOTEN_TABELLE>;

// What a run should give, one cell after the other.
struct BEFUND {
    const char* grund = nullptr;
    int32_t stelle = -1;
    uint64_t stadtbits = 0;  // with a reason, of the cells before it
};

BEFUND einzeln(const std::vector<FELD>& zellen, const IDS& ids) {
    BEFUND b;
    for (size_t i = 0; i < zellen.size(); ++i) {
        if (const char* g = zellenfehler(zellen[i].bytes, ids)) {
            b.grund = g;
            b.stelle = static_cast<int32_t>(i);
            return b;
        }
        b.stadtbits |= uint64_t{1} << zellen[i].lies(feld_bits::stadtnum);
    }
    return b;
}

void vergleiche(const std::vector<FELD>& zellen, const IDS& ids, const std::string& was) {
    const BEFUND soll = einzeln(zellen, ids);
    uint64_t stadtbits = 0;
    int32_t stelle = -1;
    const char* grund = pruefe_zellen(zellen[0].bytes, static_cast<int32_t>(zellen.size()), ids, stadtbits, stelle);
    EXPECT_STREQ(grund, soll.grund) << was;
    if (soll.grund != nullptr) {
        EXPECT_EQ(stelle, soll.stelle) << was;
    } else {
        EXPECT_EQ(stadtbits, soll.stadtbits) << was;
    }
}

// A cell every check lets pass: a road piece on a slope in town 3.
FELD gute_zelle() {
    FELD f{};
    f.setze(feld_bits::wegtyp, WEGTYP_BUNDESSTRASSE);
    f.setze(feld_bits::wegteil, 5);
    f.setze(feld_bits::teile_diff, 3);
    f.setze(feld_bits::stadtnum, 3);
    return f;
}

// The nodes the network of these runs holds.
IDS knoten_ids() {
    IDS ids;
    for (int32_t k : {1, 2, 7, 100, 4095}) ids.set(static_cast<size_t>(k));
    return ids;
}

// One cell for each field at the edge of its range and beyond it, each
// flag on its own and with the others, and each kind of word in bytes 8-9.
std::vector<FELD> besondere_zellen() {
    std::vector<FELD> v;
    const auto mit = [&v](auto aendere) {
        FELD f = gute_zelle();
        aendere(f);
        v.push_back(f);
    };
    for (uint32_t w = 0; w < 8; ++w) mit([w](FELD& f) { f.setze(feld_bits::wegtyp, w); });
    for (uint32_t w = 0; w < 32; ++w) mit([w](FELD& f) { f.setze(feld_bits::wegteil, w); });
    for (uint32_t w = 0; w < 16; ++w) mit([w](FELD& f) { f.setze(feld_bits::teile_diff, w); });
    for (uint32_t w = 0; w < 64; ++w) mit([w](FELD& f) { f.setze(feld_bits::stadtnum, w); });
    // The flags that say what bytes 8-9 hold, in every combination, and the
    // portal, the bridge's end and the node mark beside them; the word with
    // building numbers and types, tree placements and bridge pieces and
    // kinds at and beyond their ranges.
    const uint16_t woerter[] = {
        0,
        1,
        1023,
        (31 << 10) | 1,
        (32 << 10) | 1,
        63 << 10,
        (63 << 10) | 5,
        (1 << 14) | (3 << 7) | 5,
        2 << 14,
        3 << 14,
        1 << 15,
        9 | (2 << 4),
        5 | (6 << 4),
        11 | (3 << 4) | (3 << 8),
        10 | (2 << 4),
        9 | (7 << 4),
        9 | (1 << 4),
        2 << 4,
        9 | (2 << 4) | (4 << 8),
        0xFFFF,
    };
    for (uint32_t flaggen = 0; flaggen < 64; ++flaggen) {
        for (uint16_t wort : woerter) {
            mit([&](FELD& f) {
                f.setze(feld_bits::bruecke, flaggen & 1);
                f.setze(feld_bits::baum, (flaggen >> 1) & 1);
                f.setze(feld_bits::gebaeude, (flaggen >> 2) & 1);
                f.setze(feld_bits::brueckenende, (flaggen >> 3) & 1);
                f.setze(feld_bits::tportal, (flaggen >> 4) & 1);
                f.setze(feld_bits::knoten, (flaggen >> 5) & 1);
                f.setze_belegung(wort);
            });
        }
    }
    // Node numbers the network holds and does not, inside its table and
    // beyond it, with and without the mark.
    for (uint16_t k : {0, 1, 3, 7, 100, 101, 4094, 4095, 4096, 4097, 0x8000, 0xFFFF}) {
        for (uint32_t merker = 0; merker < 2; ++merker) {
            mit([&](FELD& f) {
                f.setze_knotennummer(k);
                f.setze(feld_bits::knoten, merker);
            });
        }
    }
    return v;
}

// Each special cell alone among good ones, at each of the eight places of a
// step and in the second step of a run; then two of them in one step, so
// that the first in the cells' order is reported whatever the lanes hold.
TEST(KartenPruefung, JederWegWieDieZellenEinzeln) {
    const IDS ids = knoten_ids();
    const std::vector<FELD> besondere = besondere_zellen();
    fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
        std::vector<FELD> lauf(16, gute_zelle());
        for (size_t n = 0; n < besondere.size(); ++n) {
            for (size_t platz = 0; platz < lauf.size(); ++platz) {
                std::vector<FELD> z = lauf;
                z[platz] = besondere[n];
                vergleiche(z, ids, "cell " + std::to_string(n) + " at " + std::to_string(platz));
            }
        }
        for (size_t n = 0; n < besondere.size(); ++n) {
            for (size_t platz = 0; platz < 8; ++platz) {
                std::vector<FELD> z = lauf;
                z[platz] = besondere[n];
                z[7 - platz] = besondere[(n * 7 + 3) % besondere.size()];
                vergleiche(z, ids,
                           "cells " + std::to_string(n) + " at " + std::to_string(platz) + " and " +
                               std::to_string((n * 7 + 3) % besondere.size()) + " at " + std::to_string(7 - platz));
            }
        }
    });
}

// Long runs of cells drawn from the special ones, most of them good: the
// first wrong cell falls anywhere, and good runs gather every town number.
TEST(KartenPruefung, LangeLaeufeJederWegWieDieZellenEinzeln) {
    const IDS ids = knoten_ids();
    std::vector<FELD> gute;
    for (const FELD& f : besondere_zellen())
        if (zellenfehler(f.bytes, ids) == nullptr) gute.push_back(f);
    const std::vector<FELD> besondere = besondere_zellen();
    uint32_t z = 12345;
    const auto zufall = [&z] {
        z = z * 1103515245u + 12345u;
        return z >> 8;
    };
    fuer_jeden_vektor_weg([&](VEKTOR_WEG) {
        int32_t gut = 0;
        for (int32_t lauf = 0; lauf < 400; ++lauf) {
            std::vector<FELD> zellen(1024);
            for (FELD& f : zellen)
                f = zufall() % 1500 == 0 ? besondere[zufall() % besondere.size()] : gute[zufall() % gute.size()];
            if (einzeln(zellen, ids).grund == nullptr) ++gut;
            vergleiche(zellen, ids, "run " + std::to_string(lauf));
        }
        EXPECT_GT(gut, 40) << "good runs among the random ones";
        EXPECT_LT(gut, 360) << "runs with a wrong cell among the random ones";
    });
}

}  // namespace
