// The options pop-up: ticks for music, vehicle and ambient sounds, town
// traffic, animations, seasons and autosave, and the three scroll speeds.
// It works on a copy; OK switches what changed through the game's own
// commands, cancel forgets the copy.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>

class OPTIONEN_FENSTER : public POPUP_RAHMEN {
public:
    bool erzeuge(CWnd* eltern);
    // The row under a client point (0..9), -1 outside the rows.
    static int32_t zeile_bei(int32_t x, int32_t y);
    // A click on row 0..9: a switch turns over, a speed is chosen.
    void waehle_zeile(int32_t zeile);

    // The fifteen option words in their order in the game state.
    enum : int32_t {
        STADTGEBAEUDE,
        STADTNAME,
        GEBAEUDENAMEN,
        PRODUKTION,
        BAEUME,
        GITTERNETZ,
        ANIMATIONEN,
        PANEL_SEITE,
        AUDIO,
        FAHRZEUG,
        UMGEBUNG,
        JAHRESZEITEN,
        STADTVERKEHR,
        AUTOSAVE,
        SCROLLSPEED,
        ANZAHL_OPTIONEN
    };
    int32_t optionen_kopie[ANZAHL_OPTIONEN] = {};

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnLButtonDown(UINT flags, POINT p) override;

private:
    void zeichne();
    void uebernimm();
};
