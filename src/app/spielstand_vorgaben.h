// The game state answering what the pictures, lists and sounds below it ask.
#pragma once

// Registers the answers; the program and every test program call it once
// before a game runs.
void melde_spielstand_an();
