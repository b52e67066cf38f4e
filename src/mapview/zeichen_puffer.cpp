// The draw queue: sorted insertion into a pool of entries.
#include "mapview/zeichen_puffer.h"

#include <cstddef>

ZEICHEN_PUFFER::ZEICHEN_PUFFER() : pool_(PLAETZE) {}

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

    ZEICHEN_EINTRAG** stelle = &kopf_;
    if (letzter_ != nullptr && letzter_->schluessel < e.schluessel) stelle = &letzter_->naechster;
    while (*stelle != nullptr && (*stelle)->schluessel < e.schluessel) stelle = &(*stelle)->naechster;
    e.naechster = *stelle;
    *stelle = &e;
    letzter_ = &e;
    return 1;
}

void ZEICHEN_PUFFER::leere() {
    kopf_ = nullptr;
    letzter_ = nullptr;
    anzahl_ = 0;
}
