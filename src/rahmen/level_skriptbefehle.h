// The headless driver's commands for save games and the prepared level.
#pragma once

// Registers `save N [TITLE]`, `load N`, `bewerb SEED`, `levelwelt`, `modus`,
// `ziel`, `schreibe` and `spielstart` with the driver.
void registriere_level_skriptbefehle();
