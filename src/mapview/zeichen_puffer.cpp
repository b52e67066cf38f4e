// The draw queue: jobs collected into a pool, put in order by one sort.
#include "mapview/zeichen_puffer.h"

#include <algorithm>
#include <cstddef>

ZEICHEN_PUFFER::ZEICHEN_PUFFER() : pool_(PLAETZE), folge_(PLAETZE), geordnet_pool_(PLAETZE) {}

int32_t ZEICHEN_PUFFER::reihe_ein(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t wert_1,
                                  int32_t wert_2, int32_t wert_3, int32_t wert_4, int32_t wert_5, int32_t wert_6,
                                  int32_t bild_nr, int32_t klasse, uint8_t kennung, int32_t ebene, int32_t breite,
                                  int32_t hoehe) {
    if (anzahl_ >= PLAETZE) return 0;
    ZEICHEN_EINTRAG& e = pool_[static_cast<size_t>(anzahl_++)];
    e.links = links;
    e.oben = oben;
    e.unten = unten;
    e.wert_1 = wert_1;
    e.wert_2 = wert_2;
    e.wert_3 = wert_3;
    e.wert_4 = wert_4;
    e.wert_5 = wert_5;
    e.wert_6 = wert_6;
    e.bild_nr = bild_nr;
    e.klasse = klasse;
    e.kennung = kennung;
    e.ebene = ebene;
    // The blitters step in fours; the remainder keeps the sign of the width,
    // so a reversed rectangle moves its right edge further left.
    const int32_t rest = (rechts - links) % 4;
    e.rechts = rest != 0 ? rechts + rest : rechts;
    // Computed in 64 bits: a sprite far off the buffer must not overflow the key.
    int64_t schluessel = static_cast<int64_t>(oben) * breite + links;
    if (ebene == 1) schluessel += static_cast<int64_t>(breite) * hoehe;
    if (schluessel > INT32_MAX) schluessel = INT32_MAX;
    if (schluessel < INT32_MIN) schluessel = INT32_MIN;
    e.schluessel = static_cast<int32_t>(schluessel);

    e.naechster = nullptr;
    geordnet_ = false;
    return 1;
}

const ZEICHEN_EINTRAG* ZEICHEN_PUFFER::erster() {
    if (!geordnet_) ordne();
    return kopf_;
}

void ZEICHEN_PUFFER::ordne() {
    // A frame with thousands of vehicles in view files thousands of jobs:
    // one sort of plain words, not a search for each job's place in a chain.
    const auto n = static_cast<size_t>(anzahl_);
    for (size_t i = 0; i < n; ++i) {
        const auto hoch = static_cast<uint64_t>(static_cast<uint32_t>(pool_[i].schluessel) ^ 0x80000000u) << 32;
        folge_[i] = hoch | (0xFFFFFFFFu - static_cast<uint32_t>(i));
    }
    std::sort(folge_.begin(), folge_.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t i = 0; i < n; ++i) {
        ZEICHEN_EINTRAG& e = geordnet_pool_[i];
        e = pool_[0xFFFFFFFFu - static_cast<uint32_t>(folge_[i])];
        e.naechster = i + 1 < n ? &geordnet_pool_[i + 1] : nullptr;
    }
    kopf_ = n > 0 ? &geordnet_pool_[0] : nullptr;
    geordnet_ = true;
}

void ZEICHEN_PUFFER::leere() {
    kopf_ = nullptr;
    anzahl_ = 0;
    geordnet_ = true;
}
