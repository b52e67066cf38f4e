// Writing aside and renaming; reading a regular file whole.
#include "platform/format/sichere_datei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool melde(std::string* fehler, const std::string& text) {
    if (fehler != nullptr)
        *fehler = text;
    return false;
}

}  // namespace

bool schreibe_datei_sicher(const fs::path& ziel, const void* daten, size_t laenge, std::string* fehler) {
    std::error_code f;
    if (ziel.empty() || fs::is_directory(ziel, f))
        return melde(fehler, "kein Dateiname: " + ziel.string());
    // The process number keeps two programs writing the same file from
    // sharing the file beside it.
    fs::path neu = ziel;
    neu += ".tmp" + std::to_string(static_cast<long>(getpid()));
    std::FILE* d = std::fopen(neu.c_str(), "wb");
    if (d == nullptr)
        return melde(fehler, "kann nicht schreiben: " + neu.string() + ": " + std::strerror(errno));
    bool gut = laenge == 0 || std::fwrite(daten, 1, laenge, d) == laenge;
    gut = (std::fclose(d) == 0) && gut;
    if (!gut) {
        fs::remove(neu, f);
        return melde(fehler, "kann nicht schreiben: " + neu.string());
    }
    fs::rename(neu, ziel, f);
    if (f) {
        const std::string grund = f.message();
        fs::remove(neu, f);
        return melde(fehler, "kann nicht umbenennen nach " + ziel.string() + ": " + grund);
    }
    return true;
}

bool lies_datei_ganz(const fs::path& pfad, std::vector<uint8_t>& aus, std::string* fehler) {
    aus.clear();
    // Opened without waiting, so a pipe cannot block; then only a regular
    // file is read.
    const int d = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (d < 0)
        return melde(fehler, "kann nicht lesen: " + pfad.string() + ": " + std::strerror(errno));
    struct stat s {};
    if (::fstat(d, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(d);
        return melde(fehler, "keine Datei: " + pfad.string());
    }
    aus.resize(static_cast<size_t>(s.st_size));
    size_t gelesen = 0;
    while (gelesen < aus.size()) {
        const ssize_t n = ::read(d, aus.data() + gelesen, aus.size() - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        gelesen += static_cast<size_t>(n);
    }
    ::close(d);
    if (gelesen != aus.size()) {
        aus.clear();
        return melde(fehler, "kann nicht lesen: " + pfad.string());
    }
    return true;
}
