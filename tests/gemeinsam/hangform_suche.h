// The data builder's slope shape for a cell with given corner heights, for
// the tests that lay a patch of land out of the builder's tiles.
#pragma once
#include "iso_geometrie.h"

// The shape whose corners lie `rechts`, `unten` and `links` steps above the
// top corner; -1 when no shape has them (corners more than a step apart).
inline int hangform_mit_ecken(int rechts, int unten, int links) {
    for (int f = 0; f < ANZAHL_HANGFORMEN; ++f) {
        const ECKEN e = hangform_ecken(f);
        if (e.rechts == rechts && e.unten == unten && e.links == links) return f;
    }
    return -1;
}
