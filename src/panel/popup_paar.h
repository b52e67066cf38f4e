// Small steps the panel's message pairs share across their files: a message
// to the main window, the map's mark on or off, and deleting a pop-up with
// the map drawn again where it lay and the hold it opened over kept.
#pragma once
#include "app/spiel_daten.h"
#include "mapview/spiel_feld.h"
#include "panel/popup_rahmen.h"
#include "platform/fenster.h"

#include <memory>
#include <type_traits>

inline void an_hauptfenster(UINT nachricht, WPARAM w = 0, LPARAM l = 0) {
    if (CWnd* haupt = AfxGetMainWnd()) haupt->SendMessage(nachricht, w, l);
}

// The mark of the map cell under the cursor shown (1) or hidden (0).
inline void zeige_markierung(int32_t an) {
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = an;
}

template <class T>
void loesche_popup(std::unique_ptr<T>& fenster) {
    RECT bereich{0, 0, 0, 0};
    if (fenster != nullptr && fenster->GetSafeHwnd() != nullptr) fenster->GetWindowRect(&bereich);
    int32_t halt_davor = 0;
    if constexpr (std::is_base_of_v<POPUP_RAHMEN, T>)
        if (fenster != nullptr) halt_davor = fenster->halt_davor;
    fenster.reset();
    // The close of a pop-up that stopped the clock frees it; one opened while
    // another held the game (a task's result, the start year) did not stop
    // it and leaves the game held as it was: the clock would run under what
    // holds it, and a January autosave would keep a result already counted.
    if (halt_davor != 0 && spiel_daten != nullptr) spiel_daten->dialog_offen = halt_davor;
    if (spiel_feld != nullptr && spiel_feld->GetSafeHwnd() != nullptr && bereich.right > bereich.left) {
        POINT a{bereich.left, bereich.top}, b{bereich.right, bereich.bottom};
        spiel_feld->ScreenToClient(&a);
        spiel_feld->ScreenToClient(&b);
        const RECT r{a.x, a.y, b.x, b.y};
        spiel_feld->InvalidateRect(&r, FALSE);
    }
}
