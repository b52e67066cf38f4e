// A small stack of integer pairs (a vehicle's planned route, a rival's
// planning data), pushed and taken at the front, saved as a count followed
// by the pairs from the front.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/typen.h"

#include <cstdint>
#include <utility>

class DATEI_LESER;
class DATEI_SCHREIBER;

class PUNKT_LISTE : NICHT_KOPIERBAR {
public:
    struct KNOTEN {
        int32_t wert_1;
        int32_t wert_2;
        KNOTEN* naechster;
    };

    PUNKT_LISTE() = default;
    ~PUNKT_LISTE();

    KNOTEN* fuege_vorne_ein(int32_t wert_1, int32_t wert_2);
    int loesche_alle();
    int entnehme_vorne(int32_t& wert_1, int32_t& wert_2);
    int hole_vorne(int32_t& wert_1, int32_t& wert_2) const;
    int32_t anzahl() const;
    const KNOTEN* vorne() const { return vorne_; }
    // Exchanges the contents of the two lists; nothing is copied.
    void tausche(PUNKT_LISTE& andere) {
        std::swap(vorne_, andere.vorne_);
        std::swap(hinten_, andere.hinten_);
    }

    // Writes the count and the pairs. Answers the result of the last single
    // write, or -1 when any write failed.
    long speichere(HFILE datei);
    bool speichere(DATEI_SCHREIBER& s) const;
    // Reads a list written by speichere into this (empty) list. A count
    // below 1 reads as an empty list. Answers 0, and reads no pair, when the
    // count is unreadable or more pairs than the file still holds.
    int lade(HFILE datei);
    int lade(DATEI_LESER& l);

private:
    KNOTEN* vorne_ = nullptr;
    // The last entry, so that emptying hands the whole chain back at once
    // and a read appends without a walk; null when the list is empty.
    KNOTEN* hinten_ = nullptr;
};
