// The keyboard shortcuts of a running game: the accelerator table and the
// command ids its keys send to the main window.
#pragma once
#include "app/tasten_befehle.h"

// Registers the accelerator table under its resource number (once).
void registriere_tastenkuerzel_tabelle();
