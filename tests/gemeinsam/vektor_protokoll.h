// The record of the vector ways the way-by-way checks ran in: one empty
// file per way in a folder of the build (MONTANOR_VEKTOR_PROTOKOLL), made
// by the test programs as they run, however many run at once, and read by
// vektor_wege_nennen at the end of ./test.
#pragma once
#include "platform/vektor_weg.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The name the record gives the 64-byte byte permutes (VBMI), which the
// loops take only within way AVX512.
constexpr const char* VEKTOR_PERMUTE_NAME = "avx512vbmi";

// Every name the record may hold, in the order of their width.
inline std::vector<std::string> vektor_protokoll_namen() {
    std::vector<std::string> namen;
    for (int i = 0; i < VEKTOR_WEGE; ++i) namen.push_back(vektor_weg_name(static_cast<VEKTOR_WEG>(i)));
    namen.push_back(VEKTOR_PERMUTE_NAME);
    return namen;
}

// Records that a check ran in `name`; a folder that cannot be made loses
// the record, which then names the way as not run.
inline void vermerke_vektor_weg(const std::string& name,
                                const std::filesystem::path& ordner = MONTANOR_VEKTOR_PROTOKOLL) {
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    std::ofstream(ordner / name).flush();
}

// Whether a check recorded a run in `name`.
inline bool vektor_weg_gelaufen(const std::string& name,
                                const std::filesystem::path& ordner = MONTANOR_VEKTOR_PROTOKOLL) {
    std::error_code fehler;
    return std::filesystem::exists(ordner / name, fehler);
}
