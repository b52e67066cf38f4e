// datenbau OUT_DIR [--kontaktbogen FILE]: writes the game's data set into OUT_DIR,
// and with --kontaktbogen also a contact sheet of its pictures into FILE.
#include "datensatz.h"
#include "kontaktbogen.h"
#include "rwm_schreiber.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const bool mit_bogen = argc == 4 && std::string(argv[2]) == "--kontaktbogen";
    if (argc != 2 && !mit_bogen) {
        std::cerr << "Aufruf: datenbau ZIELORDNER [--kontaktbogen DATEI]\n";
        return 2;
    }
    try {
        baue_datensatz(argv[1]);
        if (mit_bogen) schreibe_rwm(baue_kontaktbogen(argv[1]), argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "datenbau: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
