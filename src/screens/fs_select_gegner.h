// The rival choice of a new free game: the portraits of the five rival
// profiles, of which the player picks up to three by clicking; OK builds
// the three rival companies from the choice. There is no cancel.
#pragma once
#include "screens/fs_bildschirm.h"

#include <cstdint>

constexpr int32_t GEGNER_PORTRAITS = 5;
constexpr int32_t PORTRAIT_X = 400, PORTRAIT_Y = 60, PORTRAIT_ABSTAND = 80;
constexpr int32_t PORTRAIT_BREITE = 60, PORTRAIT_HOEHE = 70;

class FS_SELECT_GEGNER : public FS_BILDSCHIRM {
public:
    // One possible rival: the company slot 0..2 it was given (-1 free) and
    // the chosen profile + 1 (0 free).
    struct GEGNER_WAHL {
        int32_t firma = -1;
        int32_t profil = 0;
    };

    ~FS_SELECT_GEGNER() override;

    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t parameter = 0);
    // A press at (x, y) of the window: chooses or releases the portrait under it.
    void waehle(int32_t x, int32_t y);
    void on_prod1_ok();

    GEGNER_WAHL wahl[3];
    RECT portrait_rechtecke[GEGNER_PORTRAITS] = {};
    int32_t anzahl_gewaehlt = 0;
    int32_t firma_belegt[3] = {};
    int32_t profil_gewaehlt[GEGNER_PORTRAITS] = {};
    // Profile i: the chosen portrait at (0, 140 i), the plain one below it.
    PUFFER_BILD portraits;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, POINT p) override;

private:
    // Portrait i, chosen or plain, straight to the window; with a frame in
    // the colour of company slot `firma` + 1 when `firma` is 0..2.
    void zeige_portrait(int32_t i, bool gewaehlt, int32_t firma);
};
