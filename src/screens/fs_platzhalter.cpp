// The stand-in screens: each reports itself and closes at once.
#include "screens/fs_platzhalter.h"

#include "app/nachrichten.h"
#include "platform/system.h"

// Reports the screen's name, then sends its close message synchronously, so the main window has
// handled it before this returns; with no main window, nothing is sent.
void FS_PLATZHALTER::erzeuge(DWORD, const RECT&, CWnd*, int32_t arg, int32_t) {
    argument = arg;
    melde_platzhalter(name_);
    CWnd* haupt = AfxGetMainWnd();
    const UINT schliessen = schliessen_;
    const WPARAM w = w_;
    const LPARAM l = l_;
    if (haupt != nullptr) haupt->SendMessage(schliessen, w, l);
}

FS_SPIELENDE::FS_SPIELENDE() : FS_PLATZHALTER("WM_SPIELENDE_AUF", WM_SPIELENDE_ZU, 0, 0) {}
