// The search pop-up: the player's truck and rail terminals by name, in the
// building table's order; OK hands the chosen terminal's cell to the map view.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>

class LISTBOX;

class SUCHEN_FENSTER : public POPUP_RAHMEN {
public:
    SUCHEN_FENSTER();
    ~SUCHEN_FENSTER() override;

    bool erzeuge(CWnd* eltern);
    void fuelle_liste();

    int32_t zeilen_index[1024];
    int32_t gewaehlte_zeile = 0;
    BUTTONS* hoch_knopf = nullptr;
    BUTTONS* runter_knopf = nullptr;
    LISTBOX* liste = nullptr;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;
    void zeichne_zusaetze(HDC dc) override;
};
