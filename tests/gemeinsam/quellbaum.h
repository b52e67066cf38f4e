// The files of the source tree, read for the tests that check the tree's
// own rules (its layering, the length of its files and functions).
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Every .h and .cpp below src/ (path relative to src/, text), by path.
inline std::vector<std::pair<std::string, std::string>> quellbaum() {
    const std::filesystem::path wurzel = MONTANOR_QUELLEN;
    std::vector<std::pair<std::string, std::string>> aus;
    for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel)) {
        const std::string endung = e.path().extension().string();
        if (!e.is_regular_file() || (endung != ".h" && endung != ".cpp")) continue;
        std::ifstream ein(e.path());
        std::stringstream inhalt;
        inhalt << ein.rdbuf();
        aus.emplace_back(e.path().lexically_relative(wurzel).generic_string(), inhalt.str());
    }
    std::sort(aus.begin(), aus.end());
    return aus;
}
