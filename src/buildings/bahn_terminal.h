// A rail terminal (types 6..9): a head line of four cells with one to four
// platform lines beside it. PLATZHALTER(BAHN_TERMINAL): until its own class
// is built it keeps its platforms, its name and its record, and answers the
// interface's defaults otherwise.
#pragma once
#include "buildings/lkw_terminal.h"

constexpr int32_t BAHNSTEIGE_HOECHSTENS = 4;

class BAHN_TERMINAL : public GEBAEUDE {
public:
    BAHN_TERMINAL(int32_t x = 0, int32_t y = 0);

    static constexpr int32_t SATZ_GROESSE = 39;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);

    int32_t hole_spuranzahl() override { return spuren; }
    // One platform more, paid by the owner at half the price of a terminal
    // and booked as a building purchase and company value.
    void baue_bahnsteig() override;
    const char* hole_name() override { return name; }
    void setze_name(const char* text) override;

    int32_t spuren = 1;
    char name[TERMINAL_NAME_LAENGE] = {};
};
