// The note a stand-in leaves in the headless driver's output.
#include "platform/intern.h"
#include "platform/system.h"

#include <string>

void melde_platzhalter(const char* name) { schreibe_ausgabezeile(std::string("stand-in ") + name); }
