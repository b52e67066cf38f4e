// The stand-in screens: each reports itself and closes at once.
#include "screens/fs_platzhalter.h"

#include "app/gegner.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "platform/system.h"

void FS_PLATZHALTER::erzeuge(DWORD, const RECT&, CWnd*, int32_t arg, int32_t) {
    argument = arg;
    melde_platzhalter(name_);
    CWnd* haupt = AfxGetMainWnd();
    const UINT schliessen = schliessen_;
    const WPARAM w = w_;
    const LPARAM l = l_;
    if (haupt != nullptr) haupt->SendMessage(schliessen, w, l);
}

FS_SELECT_GEGNER::FS_SELECT_GEGNER() : FS_PLATZHALTER("WM_SELECT_GEGNER_AUF", WM_SELECT_GEGNER_ZU, 0, 0) {}

void FS_SELECT_GEGNER::erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t argument) {
    // Each slot without a choice gets a company of profile 1 that exists
    // but does not take part.
    if (spiel_daten != nullptr)
        for (int32_t s = 0; s < 3; ++s) {
            delete spiel_daten->gegner[s];
            spiel_daten->gegner[s] = new GEGNER(s, 1);
            spiel_daten->gegner[s]->zustand = 0;
        }
    FS_PLATZHALTER::erzeuge(stil, r, eltern, argument);
}
FS_SPIELENDE::FS_SPIELENDE() : FS_PLATZHALTER("WM_SPIELENDE_AUF", WM_SPIELENDE_ZU, 0, 0) {}
