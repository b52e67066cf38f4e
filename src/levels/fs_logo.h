// The logo screen: one of ten logo pictures, chosen at random, over the
// whole screen while the program starts.
#pragma once
#include "screens/fs_bildschirm.h"

constexpr int32_t ANZAHL_LOGOS = 10;

class FS_LOGO : public FS_BILDSCHIRM {
public:
    ~FS_LOGO() override;

    // Draws the logo number, loads it from the CD's data folder and shows it.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern);

    int32_t nummer = -1;  // the logo shown, 0..9
    WING_BILD logo;

protected:
    void OnPaint() override;
    // No buttons, no keys.
    void OnChar(UINT, UINT, UINT) override {}
};
