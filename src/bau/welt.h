// The world below the screens as the program (or a test) starts it: the
// answers each folder gives to the ones below it, and the landscape engine
// with the track network on it, made together and deleted together.
#pragma once

// Registers what the folders below ask of the ones above: the game state
// for the pictures, lists and sounds, the building table for the cells'
// anchors, the vehicle list for the network, the buildings and the rivals.
// The program and every test program call it once before a game runs.
void melde_welt_an();

// Makes the landscape engine (with its marker and construction rules), then
// the track network, and lets their globals name them; nothing for what
// exists already.
void erzeuge_landschaft();
// Deletes both and empties their globals.
void loesche_landschaft();
