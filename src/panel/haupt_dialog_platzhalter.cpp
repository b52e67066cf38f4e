// PLATZHALTER(HAUPTDIALOG): the panel's pop-ups until they are built. Each
// open message notes that it was reached and changes nothing: no flag, no
// key, no sound, and no answer, so the game runs on as before.
#include "panel/haupt_dialog.h"

#include "app/spiel_daten.h"
#include "platform/system.h"

namespace {

struct POPUP_NAME {
    UINT nachricht;
    const char* name;
};

constexpr POPUP_NAME POPUPS[] = {
    {WM_USER + 11, "WM_ROHSTOFF_AUF"},
    {WM_MISSION_WAHL_AUF, "WM_MISSION_WAHL_AUF"},
    {WM_SZENARIO_WAHL_AUF, "WM_SZENARIO_WAHL_AUF"},
    {WM_SPIELZIEL_AUF, "WM_SPIELZIEL_AUF"},
    {WM_KARRIERE_TEXT_AUF, "WM_KARRIERE_TEXT_AUF"},
};

}  // namespace

LRESULT HAUPTDIALOG::platzhalter_nachricht(UINT n, WPARAM, LPARAM) {
    for (const POPUP_NAME& p : POPUPS)
        if (p.nachricht == WM_USER + n) melde_platzhalter(p.name);
    return 0;
}
