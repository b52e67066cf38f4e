// Names the vector ways the tests ran their way-by-way checks in, byte
// permutes included, as the test programs recorded them, and those they
// did not run: ./test prints it at its end. With --neu it forgets the
// record first, before the tests run.
#include "gemeinsam/vektor_protokoll.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--neu") == 0) {
        std::error_code fehler;
        std::filesystem::remove_all(MONTANOR_VEKTOR_PROTOKOLL, fehler);
        if (fehler) {
            std::fprintf(stderr, "%s: %s\n", MONTANOR_VEKTOR_PROTOKOLL, fehler.message().c_str());
            return 1;
        }
        return 0;
    }
    std::string gelaufen, nicht;
    for (const std::string& name : vektor_protokoll_namen()) {
        std::string& liste = vektor_weg_gelaufen(name) ? gelaufen : nicht;
        liste += liste.empty() ? "" : " ";
        liste += name;
    }
    std::printf("vector ways the tests ran: %s; not run: %s\n", gelaufen.empty() ? "none" : gelaufen.c_str(),
                nicht.empty() ? "none" : nicht.c_str());
    return 0;
}
