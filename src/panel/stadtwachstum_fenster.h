// The start of a new free game: the choice of the start year and, for a
// later start, the growth of the towns up to it with its progress bar.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>

// Command of the growth pop-up's stop button.
constexpr UINT BEFEHL_STADTWACHS_ABBRUCH = 40367;
// Steps of town growth for each decade the start lies after 1960.
constexpr int32_t WACHSTUM_SCHRITTE_JE_JAHRZEHNT = 480;

class STADTWACHSTUM_START_FENSTER : public POPUP_RAHMEN {
public:
    bool erzeuge(CWnd* eltern);
    // A press at (x, y) of the pop-up picks the field under it.
    void waehle(int32_t x, int32_t y);

    // The start chosen: 1960 + 10 x startwahl.
    int32_t startwahl = 0;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnLButtonDown(UINT flags, POINT p) override;

private:
    void setze_marke();
};

// The main loop runs one growth step per idle pass while it is open and
// ends the phase when `phase` is 1.
class STADTWACHSTUM_FENSTER : public POPUP_RAHMEN {
public:
    ~STADTWACHSTUM_FENSTER() override;

    // The window with its stop button; without its pictures the growth
    // still runs, unseen.
    bool erzeuge(CWnd* eltern);
    // The drawing of one step: text line, bar, and the end once every step ran.
    void zeichne_fortschritt();
    void on_stadtwachs_abbruch();

    int32_t schritte_gesamt = 0;
    int32_t schritt = 0;
    int32_t phase = 0;  // 1 when the growth is complete or stopped
    char phasen_text[2][100] = {"Stadtwachstum in Gang", "Wachstum wird gestoppt"};
    PUFFER_BILD hintergrund_kopie;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnPaint() override;
    void OnChar(UINT, UINT, UINT) override {}

private:
    // The clean background, the bar, and (`mit_text`) the phase's line.
    void zeichne(bool mit_text);
};
