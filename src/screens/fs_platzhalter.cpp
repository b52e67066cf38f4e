// The stand-in screens: each reports itself and closes at once.
#include "screens/fs_platzhalter.h"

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

FS_SPIELSTART::FS_SPIELSTART() : FS_PLATZHALTER("WM_SPIELSTART_AUF", WM_SPIELSTART_ZU, 0, 1) {}
FS_SELECT_GEGNER::FS_SELECT_GEGNER() : FS_PLATZHALTER("WM_SELECT_GEGNER_AUF", WM_SELECT_GEGNER_ZU, 0, 0) {}
FS_SPIELENDE::FS_SPIELENDE() : FS_PLATZHALTER("WM_SPIELENDE_AUF", WM_SPIELENDE_ZU, 0, 0) {}

void FS_SPIELSTART::uebernimm_wahl() const {
    SPIEL_DATEN& d = *spiel_daten;
    d.welt_param[0] = wahl_welt_0;
    d.welt_param[1] = 4 - wahl_welt_1;
    d.welt_param[2] = wahl_welt_2;
    d.welt_param[3] = wahl_welt_3;
    d.welt_param[4] = wahl_welt_4;
    d.jahreszeit = 3 - wahl_jahreszeit;
    for (int32_t& s : d.welt_schalter) s = 1;
    d.stadtnamen_satz = wahl_stadtnamen;
}
