// The town manager: 63 town slots, slot s holding town s + 1.
// PLATZHALTER(STADT_VERWALTUNG): until the towns are built its operations
// found no town and change nothing.
#pragma once
#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;
class STADT;

constexpr int32_t STADT_PLAETZE = 63;

class STADT_VERWALTUNG {
public:
    STADT_VERWALTUNG();
    ~STADT_VERWALTUNG();
    STADT_VERWALTUNG(const STADT_VERWALTUNG&) = delete;
    STADT_VERWALTUNG& operator=(const STADT_VERWALTUNG&) = delete;

    // PLATZHALTER(STADT_VERWALTUNG): the growth, the sales and the names.
    void aktualisiere_staedte() {}
    void aktualisiere_verkaeufe() {}
    void lade_stadtnamen() {}
    // The slot of the new town, or -1 when none was founded.
    int32_t gruende_stadt(int32_t x, int32_t y);
    int32_t loesche_alle();
    // The town block of the level file. PLATZHALTER(STADT_VERWALTUNG): until
    // the towns are built it is written empty (the 2048-byte name block and
    // a count of 0) and only such a block is accepted.
    bool speichere(DATEI_SCHREIBER& datei);
    // Reads and checks the whole block without touching the game.
    static bool pruefe_block(DATEI_LESER& datei);
    bool lade(DATEI_LESER& datei);

    STADT* staedte[STADT_PLAETZE];
};

extern STADT_VERWALTUNG* stadt_verwaltung;
