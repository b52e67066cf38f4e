// The headless driver's look into a shop: what the sales screen stored.
#pragma once

// Registers `laden X Y` with the headless driver.
void registriere_kauf_skriptbefehle();
