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
    // The company value as the screen writes it.
    static char* wert_text(char* ziel, size_t groesse);

    int32_t ergebnis = 0;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;
};
