// Prints the line the headless driver prints for a box that names a file,
// for the end-to-end checks whose box holds the path of their game folder:
//
//   "$BOX_ZEILE" SENTENCE PATH [AFTER]
//
// SENTENCE, the real PATH and AFTER (UTF-8, AFTER with its own line breaks)
// go through the game's own layout of such a box and its headless output,
// so that the expected line breaks where the game breaks it in any folder,
// however long its name and whatever its letters.
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/system.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fputs("usage: box_zeile SENTENCE PATH [AFTER]\n", stderr);
        return 2;
    }
    const std::string text = box_text_mit_pfad(utf8_nach_cp1252(argv[1]), argv[2],
                                               argc == 4 ? utf8_nach_cp1252(argv[3]) : std::string());
    HEADLESS_BACKEND backend;
    setze_backend(&backend, 640, 480);
    MessageBoxA(nullptr, text.c_str(), "Der Montanor", MB_OK);
    plattform_zuruecksetzen();
    return 0;
}
