// The control panel, present while a game runs.
#include "panel/haupt_dialog.h"

#include "buildings/rohstoff_fenster.h"

HAUPTDIALOG* haupt_dialog = nullptr;

HAUPTDIALOG::~HAUPTDIALOG() {
    delete stadtwachstum_fenster;
    delete gegnerinfo_fenster;
    delete bilanz_fenster;
    delete rohstoff_fenster;
}
