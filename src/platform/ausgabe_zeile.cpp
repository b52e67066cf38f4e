// Lines the game adds to the headless driver's output: what the game's own
// driver commands print.
#include "platform/intern.h"
#include "platform/system.h"

#include <string>

void melde_zeile(const std::string& zeile_utf8) {
    schreibe_ausgabezeile(zeile_utf8);
}
