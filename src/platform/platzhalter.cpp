// Lines the game adds to the headless driver's output: the note a stand-in
// leaves, and what the game's own driver commands print.
#include "platform/intern.h"
#include "platform/system.h"

#include <string>

void melde_platzhalter(const char* name) {
    schreibe_ausgabezeile(std::string("stand-in ") + name);
}

void melde_zeile(const std::string& zeile_utf8) {
    schreibe_ausgabezeile(zeile_utf8);
}
