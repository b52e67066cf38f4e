// A fresh empty folder below the system's temporary folder, removed with
// everything in it at the end; optionally the current folder meanwhile.
// The one scratch folder of the tests and benchmarks.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// The folder the program started in. A relative TMPDIR names a folder below
// it, however often a scratch folder has been the current one since.
inline const std::filesystem::path& start_ordner() {
    static const std::filesystem::path ordner = [] {
        std::error_code f;
        return std::filesystem::current_path(f);
    }();
    return ordner;
}
// Taken before main, before any test or benchmark changes the current folder.
inline const std::filesystem::path& start_ordner_gemerkt = start_ordner();

// The system's temporary folder as the shell's tools take it: TMPDIR, or
// /tmp when it is unset or empty; always an absolute path, so that no path
// below it changes its meaning when the current folder changes.
inline std::filesystem::path temp_basis() {
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir == nullptr || *tmpdir == '\0') return "/tmp";
    return start_ordner() / tmpdir;
}

class TEMP_ORDNER {
public:
    // `montanor_<art>_<process>_<number>`: unique within the process and
    // beside every other test process. With `hinein` the folder is the
    // current folder until the end, and the one before comes back then. A
    // TMPDIR that names no folder yet is made.
    explicit TEMP_ORDNER(const std::string& art = "test", bool hinein = false) {
        static int zaehler = 0;
        pfad_ = temp_basis() / ("montanor_" + art + "_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
        std::error_code ignoriert;
        std::filesystem::remove_all(pfad_, ignoriert);
        std::filesystem::create_directories(pfad_);
        if (hinein) {
            vorher_ = std::filesystem::current_path();
            std::filesystem::current_path(pfad_);
        }
    }
    ~TEMP_ORDNER() {
        std::error_code ignoriert;
        if (!vorher_.empty()) std::filesystem::current_path(vorher_, ignoriert);
        std::filesystem::remove_all(pfad_, ignoriert);
    }
    TEMP_ORDNER(const TEMP_ORDNER&) = delete;
    TEMP_ORDNER& operator=(const TEMP_ORDNER&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    operator const std::filesystem::path&() const { return pfad_; }
    std::filesystem::path operator/(const std::filesystem::path& teil) const { return pfad_ / teil; }
    std::string string() const { return pfad_.string(); }

private:
    std::filesystem::path pfad_;
    std::filesystem::path vorher_;
};
