// The control panel, present while a game runs.
#include "panel/haupt_dialog.h"

HAUPTDIALOG* haupt_dialog = nullptr;
