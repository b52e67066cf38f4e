// The waiting list of the route search over buckets, one per key: the
// search object's own scratch table, sized with it.
#pragma once
#include "tracks/netz_knoten.h"

#include <cstdint>

// One bucket per key, each a first-in-first-out chain, so that among equal
// keys the node listed (or moved) first leaves first, exactly as in the
// heap. While the search runs, every listed key lies between the last key
// taken and that key plus the longest edge, so a ring of buckets covers
// them all. A key outside the ring (an edge longer than the ring, or of
// negative length) ends the bucket search, and the heap search runs instead
// on a fresh table. The list is sized once, so a search allocates nothing.
class EIMER_LISTE {
public:
    static constexpr int32_t RING = 1 << 10;

    void leere() {
        while (anzahl > 0) entnimm();
        basis = 0;
    }
    bool im_ring(int32_t schluessel) const {
        return schluessel >= basis && static_cast<int64_t>(schluessel) - basis < RING;
    }
    // Lists `id` with `schluessel` (or moves it there) behind its equals.
    void haenge_an(int32_t id, int32_t schluessel) {
        const int32_t e = schluessel & (RING - 1);
        wert[id] = schluessel;
        nach[id] = 0;
        vor[id] = ende[e];
        if (ende[e] != 0) nach[ende[e]] = static_cast<int16_t>(id);
        else kopf[e] = static_cast<int16_t>(id);
        ende[e] = static_cast<int16_t>(id);
        drin[id] = 1;
        ++anzahl;
    }
    void nimm_heraus(int32_t id) {
        const int32_t e = wert[id] & (RING - 1);
        if (vor[id] != 0) nach[vor[id]] = nach[id];
        else kopf[e] = nach[id];
        if (nach[id] != 0) vor[nach[id]] = vor[id];
        else ende[e] = vor[id];
        drin[id] = 0;
        --anzahl;
    }
    // The first node of the smallest key; the ring's base moves up to it.
    int32_t entnimm() {
        while (kopf[basis & (RING - 1)] == 0) ++basis;
        const int32_t id = kopf[basis & (RING - 1)];
        nimm_heraus(id);
        return id;
    }

    int32_t anzahl = 0;
    int32_t basis = 0;
    int32_t wert[KNOTEN_TABELLE] = {};
    uint8_t drin[KNOTEN_TABELLE] = {};

private:
    int16_t kopf[RING] = {};
    int16_t ende[RING] = {};
    int16_t vor[KNOTEN_TABELLE] = {};
    int16_t nach[KNOTEN_TABELLE] = {};
};
