// The player pop-up at the start of a game: the company's name and one of
// four company colours. Its only answer is OK.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>
#include <string>

class SPIELER_FENSTER : public POPUP_RAHMEN {
public:
    SPIELER_FENSTER();

    // Takes the player's company name and colour as they are now.
    bool erzeuge(CWnd* eltern);
    // A press at (x, y) of the pop-up picks the colour box under it.
    void waehle(int32_t x, int32_t y);

    // The four colour boxes, right and bottom edges outside.
    RECT wahl_felder[4] = {};
    int32_t farbwahl = 0;
    NAMENSEINGABE name;
    PUFFER_BILD kaestchen_puffer;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;
    void OnLButtonDown(UINT flags, POINT p) override;
    void zeichne_zusaetze(HDC dc) override;

private:
    // The boxes into the background: each composed over what lies there.
    void zeichne_kaestchen();
};
