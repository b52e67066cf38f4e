// The end of a game: one picture and the player's company value; its only
// button goes back to the start menu.
#pragma once
#include "screens/fs_bildschirm.h"

#include <cstddef>
#include <cstdint>

class FS_SPIELENDE : public FS_BILDSCHIRM {
public:
    // `ergebnis`: goal reached (37) or not (38); the screen is the same.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t ergebnis = 0);
    void on_lager_ok();
    // The company value as the screen writes it, the player's or a given one.
    static char* wert_text(char* ziel, size_t groesse);
    static char* wert_text(int64_t wert, char* ziel, size_t groesse);
    // Where the value's text begins in the picture; the picture's box
    // around it leaves room for the widest value.
    static constexpr int32_t WERT_X = 524, WERT_Y = 75;

    int32_t ergebnis = 0;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;
};
