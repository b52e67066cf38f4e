// datenbau OUT_DIR [--kontaktbogen FILE]: writes the game's data set into OUT_DIR,
// and with --kontaktbogen also a contact sheet of its pictures into FILE.
// datenbau --inhalt-skript FILE: the headless script that makes the prepared
// levels; datenbau --inhalt-einsetzen BEWERB OUT_DIR: puts the levels it made
// in BEWERB into their folders of the data set.
#include "datensatz.h"
#include "inhalt.h"
#include "kontaktbogen.h"
#include "rwm_schreiber.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string(argv[1]) == "--inhalt-skript") {
            const std::string skript = inhalt_skript();
            schreibe_bytes(std::vector<uint8_t>(skript.begin(), skript.end()), argv[2]);
            return 0;
        }
        if (argc == 4 && std::string(argv[1]) == "--inhalt-einsetzen") {
            setze_levels_ein(argv[2], argv[3]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "datenbau: " << e.what() << "\n";
        return 1;
    }
    const bool mit_bogen = argc == 4 && std::string(argv[2]) == "--kontaktbogen";
    if (argc != 2 && !mit_bogen) {
        std::cerr << "Aufruf: datenbau ZIELORDNER [--kontaktbogen DATEI]\n"
                     "        datenbau --inhalt-skript DATEI\n"
                     "        datenbau --inhalt-einsetzen BEWERBORDNER ZIELORDNER\n";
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
