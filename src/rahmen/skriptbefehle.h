// The headless driver's commands that look into the running game: they let
// a script see a generated world through the map view before the game
// starts of the menus exist.
#pragma once

// Registers `welt SEED [ROTATION [ZOOM]]`, `pruefsumme` and `datum` with the
// headless driver.
void registriere_spiel_skriptbefehle();
