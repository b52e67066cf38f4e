// The yes/no questions: building, the two buttons and the answer.
#include "panel/frage_fenster.h"

#include "app/spiel_daten.h"
#include "gfx/buttons.h"
#include "panel/haupt_dialog.h"

#include <string>

// Puts up a question as a picture with two buttons and sends the choice to the receiver handed to
// erzeuge, 0 for yes and 1 for no. The constructors below give each kind its picture and closing
// message. The receiver is kept as a bare pointer and must outlive the question.
bool JA_NEIN_FENSTER::erzeuge(CWnd* eltern, CWnd* empfaenger) {
    empfaenger_ = empfaenger;
    if (!lade_bilder(bild_nummer)) return false;
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::A)) return false;
    ok_knopf = knopf(POPUP_OK, 148, 101, 108, 40, 108, 0, 108, 40);
    abbruch_knopf = knopf(POPUP_ABBRUCH, 148, 151, 108, 40, 0, 0, 0, 40);
    return true;
}

BOOL JA_NEIN_FENSTER::OnCommand(WPARAM w, LPARAM) {
    const UINT befehl = static_cast<UINT>(w & 0xFFFF);
    if (befehl != POPUP_OK && befehl != POPUP_ABBRUCH) return FALSE;
    antworte(empfaenger_, antwort_, befehl == POPUP_OK ? 0 : 1, false);
    return TRUE;
}

ZURUECKZIEHEN_FENSTER::ZURUECKZIEHEN_FENSTER() : JA_NEIN_FENSTER(22, WM_ZURUECKZIEHEN_ZU) {}
NAECHSTER_LEVEL_FENSTER::NAECHSTER_LEVEL_FENSTER() : JA_NEIN_FENSTER(18, WM_NAECHSTER_LEVEL_ZU) {}
// The picture is chosen at construction, so the game mode must be set before; without game data it
// is the one for a running game.
BEENDEN_FENSTER::BEENDEN_FENSTER()
    : JA_NEIN_FENSTER(spiel_daten != nullptr && spiel_daten->spielmodus == MODUS_EDITOR ? 48 : 32, WM_BEENDEN_ZU) {}
UEBERSCHREIBEN_FENSTER::UEBERSCHREIBEN_FENSTER() : JA_NEIN_FENSTER(21, WM_UEBERSCHREIBEN_ZU) {}
