// What the files of the kernel services (system*.cpp) share among
// themselves; not for the rest of the platform, nor for the game.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

namespace system_kern {

// Equal without regard to ASCII case, as Windows compares file names and keys.
bool gleich_ohne_fall(const std::string& a, const std::string& b);
bool ist_ordner(const std::filesystem::path& p);
// fopen that refuses an empty path and a folder.
std::FILE* oeffne(const std::filesystem::path& p, const char* modus);

}  // namespace system_kern
