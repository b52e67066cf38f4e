// The landscape engine and the track network on it, made together when the
// program (or a test) starts and deleted together when it ends.
#pragma once

// Makes the landscape engine (with its marker and construction rules), then
// the track network, and lets their globals name them; nothing for what
// exists already.
void erzeuge_landschaft();
// Deletes both and empties their globals.
void loesche_landschaft();
