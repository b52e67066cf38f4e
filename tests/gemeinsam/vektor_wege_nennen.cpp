// Names the vector ways the tests ran their way-by-way checks in (every
// way this processor has, whatever MONTANOR_VEKTOR says) and those it
// lacks, whose checks were left out: ./test prints it at its end.
#include "platform/vektor_weg.h"

#include <cstdio>
#include <string>

int main() {
    std::string gelaufen, fehlt;
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        const auto w = static_cast<VEKTOR_WEG>(i);
        std::string& liste = prozessor_hat(w) ? gelaufen : fehlt;
        liste += liste.empty() ? "" : " ";
        liste += vektor_weg_name(w);
    }
    std::printf("vector ways tested: %s; this processor lacks: %s\n", gelaufen.c_str(),
                fehlt.empty() ? "none" : fehlt.c_str());
    return 0;
}
