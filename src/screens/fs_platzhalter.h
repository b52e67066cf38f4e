// Screens that are not built yet. Each makes no window: its creation notes
// that it was reached and at once sends its own cancel close, so that the
// main window's common closing steps give the game back (keys, sound and
// flags) and nothing waits for a screen that will never answer.
#pragma once
#include "platform/fenster.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "screens/fs_fahrzeug_kauf_lkw.h"
#include "screens/fs_gebaude_kauf.h"
#include "screens/fs_lagerhalle.h"
#include "screens/fs_produkt_hilfe.h"
#include "screens/fs_produktion.h"
#include "screens/fs_select_gegner.h"
#include "screens/fs_statistik.h"
#include "screens/fs_verkauf.h"
#include "screens/fs_verkauf_statistik.h"

#include <cstdint>

class FS_PLATZHALTER : public CWnd {
public:
    // `name`: the open message, as the driver reports it; the close message
    // and its parameters are what the screen's cancel would send.
    FS_PLATZHALTER(const char* name, UINT schliessen, WPARAM w, LPARAM l)
        : name_(name), schliessen_(schliessen), w_(w), l_(l) {}

    // The creation of every screen: no style, a rectangle, the parent and
    // the screen's argument. The main window deletes the object inside the
    // close message sent here; nothing of it is touched afterwards.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern, int32_t argument = 0, int32_t argument_2 = 0);

    int32_t argument = 0;

private:
    const char* name_;
    UINT schliessen_;
    WPARAM w_;
    LPARAM l_;
};

// PLATZHALTER(FS_SPIELENDE)
class FS_SPIELENDE : public FS_PLATZHALTER {
public:
    FS_SPIELENDE();
};
