// datenbau OUT_DIR: writes the game's data set into OUT_DIR.
#include "datensatz.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: datenbau ZIELORDNER\n";
        return 2;
    }
    try {
        baue_datensatz(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "datenbau: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
