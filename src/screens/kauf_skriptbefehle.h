// The headless driver's look into a shop and a factory: what the sales and
// the production screen stored.
#pragma once

// Registers `laden X Y` and `fabrik X Y` with the headless driver.
void registriere_kauf_skriptbefehle();
