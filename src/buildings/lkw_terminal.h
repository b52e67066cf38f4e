// The truck terminal (types 0..3): one road cell where trucks load and
// unload. PLATZHALTER(LKW_TERMINAL): until its own class is built it keeps
// its name and record and answers the interface's defaults otherwise.
#pragma once
#include "buildings/gebaeude.h"

constexpr int32_t TERMINAL_NAME_LAENGE = 35;  // bytes, with the terminating zero

class LKW_TERMINAL : public GEBAEUDE {
public:
    LKW_TERMINAL(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t SATZ_GROESSE = 35;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);

    int32_t hole_spuranzahl() override { return 1; }
    const char* hole_name() override { return name; }
    void setze_name(const char* text) override;

    char name[TERMINAL_NAME_LAENGE] = {};
};
