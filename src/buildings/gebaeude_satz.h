// Field-by-field helpers of the building records: arrays of i32 and
// stock slots, read and written through the one checked reader and writer.
#pragma once
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "buildings/lagerplatz.h"

#include <cstdint>

inline bool schreibe_i32_reihe(DATEI_SCHREIBER& s, const int32_t* werte, int32_t n) {
    bool gut = true;
    for (int32_t i = 0; i < n; ++i) gut = s.schreibe_i32(werte[i]) && gut;
    return gut;
}

inline bool lies_i32_reihe(DATEI_LESER& l, int32_t* werte, int32_t n) {
    return n <= 0 || l.lies_i32_feld(werte, static_cast<size_t>(n));
}

inline bool schreibe_lager(DATEI_SCHREIBER& s, const LAGERPLATZ* lager, int32_t n) {
    bool gut = true;
    for (int32_t i = 0; i < n; ++i) gut = lager[i].speichere(s) && gut;
    return gut;
}

inline bool lies_lager(DATEI_LESER& l, LAGERPLATZ* lager, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!lager[i].lade(l)) return false;
    return true;
}

inline bool pruefe_lager(DATEI_LESER& l, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if (!LAGERPLATZ::pruefe(l)) return false;
    return true;
}

// A fixed-length name field: its bytes must hold a terminating zero, or a
// later reader of the name would run past its end.
inline bool lies_name(DATEI_LESER& l, char* name, int32_t laenge) {
    if (!l.lies(name, static_cast<size_t>(laenge))) return false;
    for (int32_t i = 0; i < laenge; ++i)
        if (name[i] == '\0') return true;
    return false;
}
