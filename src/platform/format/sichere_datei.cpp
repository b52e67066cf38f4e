// Writing aside and renaming; reading a regular file whole.
#include "platform/format/sichere_datei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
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
    return schreibe_dateien_sicher({DATEI_TEIL{ziel, daten, laenge}}, fehler);
}

bool schreibe_dateien_sicher(const std::vector<DATEI_TEIL>& teile, std::string* fehler, size_t* fehlteil) {
    std::error_code f;
    std::vector<fs::path> beiseite;
    const auto gib_auf = [&](size_t teil, const std::string& text) {
        for (const fs::path& p : beiseite)
            fs::remove(p, f);
        if (fehlteil != nullptr)
            *fehlteil = teil;
        return melde(fehler, text);
    };
    for (size_t i = 0; i < teile.size(); ++i)
        if (teile[i].ziel.empty() || fs::is_directory(teile[i].ziel, f))
            return gib_auf(i, "kein Dateiname: " + teile[i].ziel.string());
    for (size_t i = 0; i < teile.size(); ++i) {
        const DATEI_TEIL& t = teile[i];
        // The process number keeps two programs writing the same file from
        // sharing the file beside it.
        fs::path neu = t.ziel;
        neu += ".tmp" + std::to_string(static_cast<long>(getpid()));
        std::FILE* d = std::fopen(neu.c_str(), "wb");
        if (d == nullptr)
            return gib_auf(i, "kann nicht schreiben: " + neu.string() + ": " + std::strerror(errno));
        beiseite.push_back(neu);
        bool gut = t.laenge == 0 || std::fwrite(t.daten, 1, t.laenge, d) == t.laenge;
        gut = (std::fclose(d) == 0) && gut;
        if (!gut)
            return gib_auf(i, "kann nicht schreiben: " + neu.string());
    }
    // Every file is on disk: only the renames are left, and they rarely fail.
    for (size_t i = 0; i < teile.size(); ++i) {
        fs::rename(beiseite[i], teile[i].ziel, f);
        if (f) {
            const std::string grund = f.message();
            beiseite.erase(beiseite.begin(), beiseite.begin() + static_cast<std::ptrdiff_t>(i));
            return gib_auf(i, "kann nicht umbenennen nach " + teile[i].ziel.string() + ": " + grund);
        }
    }
    return true;
}

bool lies_datei_ganz(const fs::path& pfad, std::vector<uint8_t>& aus, uint64_t hoechstens, std::string* fehler) {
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
    if (s.st_size < 0 || static_cast<uint64_t>(s.st_size) > hoechstens) {
        ::close(d);
        return melde(fehler, "zu gross: " + pfad.string());
    }
    try {
        aus.resize(static_cast<size_t>(s.st_size));
    } catch (const std::bad_alloc&) {
        ::close(d);
        return melde(fehler, "zu gross: " + pfad.string());
    }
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
