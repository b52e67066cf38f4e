// Every benchmark program states beside its figures the processor it ran
// on and the vector way the picture loops took (MONTANOR_VEKTOR caps it),
// so that no figure is read without them.
#include "platform/vektor_weg.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

std::string prozessor_modell() {
    std::ifstream ein("/proc/cpuinfo");
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.rfind("model name", 0) != 0) continue;
        const size_t doppelpunkt = zeile.find(':');
        if (doppelpunkt != std::string::npos) return zeile.substr(zeile.find_first_not_of(' ', doppelpunkt + 1));
    }
    return "unknown";
}

std::string wege_des_prozessors() {
    std::string wege;
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        const auto w = static_cast<VEKTOR_WEG>(i);
        if (!prozessor_hat(w)) continue;
        wege += wege.empty() ? "" : " ";
        wege += vektor_weg_name(w);
    }
    if (prozessor_hat_permute()) wege += " (with byte permutes)";
    return wege;
}

const bool angemeldet = [] {
    benchmark::AddCustomContext("prozessor", prozessor_modell());
    benchmark::AddCustomContext("prozessor_wege", wege_des_prozessors());
    benchmark::AddCustomContext("vektor_weg", vektor_weg_name(vektor_weg()));
    return true;
}();

}  // namespace
