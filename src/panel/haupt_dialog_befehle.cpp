// PLATZHALTER(HAUPTDIALOG Befehle): the panel's button and strip commands.
// Until they are built a button only shows itself pressed.
#include "panel/haupt_dialog.h"

BOOL HAUPTDIALOG::panel_befehl(UINT befehl) {
    (void)befehl;
    return FALSE;
}
