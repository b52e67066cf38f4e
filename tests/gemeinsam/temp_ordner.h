// A fresh empty folder below the system's temporary folder, removed with
// everything in it at the end; optionally the current folder meanwhile.
// The one scratch folder of the tests and benchmarks.
#pragma once
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class TEMP_ORDNER {
public:
    // `montanor_<art>_<process>_<number>`: unique within the process and
    // beside every other test process. With `hinein` the folder is the
    // current folder until the end, and the one before comes back then.
    explicit TEMP_ORDNER(const std::string& art = "test", bool hinein = false) {
        static int zaehler = 0;
        pfad_ = std::filesystem::temp_directory_path() /
                ("montanor_" + art + "_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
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
