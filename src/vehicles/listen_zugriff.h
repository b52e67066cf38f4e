// The vehicle list's answers to what the world below it asks (the network,
// the buildings, the rivals' records), registered once at start-up.
#pragma once

// Registers the answers; the program and every test program call it once
// before a game runs.
void melde_fahrzeuge_an();
