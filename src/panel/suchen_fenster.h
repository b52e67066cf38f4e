// The search pop-up: the player's truck and rail terminals by name, in the
// building table's order; OK hands the chosen terminal's cell to the map view.
#pragma once
#include "panel/popup_rahmen.h"

#include <cstdint>

class SUCHEN_FENSTER : public POPUP_RAHMEN {
public:
    SUCHEN_FENSTER();

    bool erzeuge(CWnd* eltern);
    void fuelle_liste();

    int32_t zeilen_index[1024];
    int32_t gewaehlte_zeile = 0;
    std::unique_ptr<BUTTONS> hoch_knopf;
    std::unique_ptr<BUTTONS> runter_knopf;

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    void zeile_gewaehlt(int32_t zeile) override { gewaehlte_zeile = zeile; }
};
