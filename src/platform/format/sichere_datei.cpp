// Writing aside and renaming; reading a regular file whole.
#include "platform/format/sichere_datei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <system_error>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool melde(std::string* fehler, const std::string& text) {
    if (fehler != nullptr)
        *fehler = text;
    return false;
}

// The name of the file written beside `ziel` by the process `nummer`.
const char* const BEISEITE = ".tmp";

bool prozess_laeuft(long nummer) {
    return nummer > 0 && (::kill(static_cast<pid_t>(nummer), 0) == 0 || errno == EPERM);
}

// A save that was killed between its write and its rename leaves its file
// beside the target; at the next save of the same target such files of
// processes that are gone are removed. A running program's file is its
// save in progress and stays.
void raeume_reste_weg(const fs::path& ziel) {
    const std::string stamm = ziel.filename().string() + BEISEITE;
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    std::error_code f;
    fs::directory_iterator eintrag(ordner, f);
    for (; !f && eintrag != fs::directory_iterator(); eintrag.increment(f)) {
        const std::string name = eintrag->path().filename().string();
        if (name.size() <= stamm.size() || name.compare(0, stamm.size(), stamm) != 0)
            continue;
        const std::string nummer = name.substr(stamm.size());
        if (nummer.size() > 9 || nummer.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const long prozess = std::stol(nummer);
        std::error_code g;
        if (prozess == static_cast<long>(getpid()) || prozess_laeuft(prozess) || eintrag->is_directory(g))
            continue;
        fs::remove(eintrag->path(), g);
    }
}

// The file a name stands for: a symbolic link is followed to the file it
// names, so that a slot or an options file kept elsewhere by a link is
// written where the link points instead of the link being replaced.
fs::path wirkliches_ziel(const fs::path& ziel) {
    fs::path p = ziel;
    std::error_code f;
    for (int schritt = 0; schritt < 40 && fs::is_symlink(p, f); ++schritt) {
        const fs::path weiter = fs::read_symlink(p, f);
        if (f)
            break;
        p = weiter.is_absolute() ? weiter : p.parent_path() / weiter;
    }
    return p;
}

std::string grund_von(int nummer) {
    return nummer != 0 ? std::string(": ") + std::strerror(nummer) : std::string();
}

}  // namespace

bool schreibe_datei_sicher(const fs::path& ziel, const void* daten, size_t laenge, std::string* fehler) {
    return schreibe_dateien_sicher({DATEI_TEIL{ziel, daten, laenge}}, fehler);
}

bool schreibe_dateien_sicher(const std::vector<DATEI_TEIL>& teile, std::string* fehler, size_t* fehlteil) {
    std::error_code f;
    std::vector<fs::path> ziele, beiseite;
    const auto gib_auf = [&](size_t teil, const std::string& text) {
        for (const fs::path& p : beiseite)
            fs::remove(p, f);
        if (fehlteil != nullptr)
            *fehlteil = teil;
        return melde(fehler, text);
    };
    for (const DATEI_TEIL& t : teile)
        ziele.push_back(t.ziel.empty() ? t.ziel : wirkliches_ziel(t.ziel));
    for (size_t i = 0; i < teile.size(); ++i) {
        if (ziele[i].empty() || fs::is_directory(ziele[i], f))
            return gib_auf(i, "kein Dateiname: " + teile[i].ziel.string());
        if (fs::is_symlink(ziele[i], f))
            return gib_auf(i, "Verweise ohne Ende: " + teile[i].ziel.string());
    }
    for (size_t i = 0; i < teile.size(); ++i) {
        const DATEI_TEIL& t = teile[i];
        raeume_reste_weg(ziele[i]);
        // The process number keeps two programs writing the same file from
        // sharing the file beside it.
        fs::path neu = ziele[i];
        neu += BEISEITE + std::to_string(static_cast<long>(getpid()));
        std::FILE* d = std::fopen(neu.c_str(), "wb");
        if (d == nullptr)
            return gib_auf(i, "kann nicht schreiben: " + neu.string() + grund_von(errno));
        beiseite.push_back(neu);
        // The reason is kept from the call that failed: a full disk, a size
        // limit or a folder made read-only tells the player what to mend.
        errno = 0;
        bool gut = t.laenge == 0 || std::fwrite(t.daten, 1, t.laenge, d) == t.laenge;
        int nummer = gut ? 0 : errno;
        if (std::fclose(d) != 0 && gut) {
            gut = false;
            nummer = errno;
        }
        if (!gut)
            return gib_auf(i, "kann nicht schreiben: " + neu.string() + grund_von(nummer));
    }
    // Every file is on disk: only the renames are left, and they rarely fail.
    for (size_t i = 0; i < teile.size(); ++i) {
        fs::rename(beiseite[i], ziele[i], f);
        if (f) {
            const std::string grund = f.message();
            beiseite.erase(beiseite.begin(), beiseite.begin() + static_cast<std::ptrdiff_t>(i));
            return gib_auf(i, "kann nicht umbenennen nach " + ziele[i].string() + ": " + grund);
        }
    }
    return true;
}

namespace {

std::function<void()>& vorlauf() {
    static std::function<void()> v;
    return v;
}

}  // namespace

void DATEI_IM_HINTERGRUND::setze_vorlauf(std::function<void()> neu) {
    vorlauf() = std::move(neu);
}

DATEI_IM_HINTERGRUND::~DATEI_IM_HINTERGRUND() {
    if (arbeiter_.joinable())
        arbeiter_.join();
}

void DATEI_IM_HINTERGRUND::starte(const fs::path& ziel, const void* daten, size_t laenge) {
    // A result nobody fetched would be lost unseen: the earlier write is
    // waited for here at the latest, and the caller fetches it first.
    if (arbeiter_.joinable())
        arbeiter_.join();
    offen_ = true;
    fertig_.store(false, std::memory_order_relaxed);
    fehler_.clear();
    const auto schreibe = [this, ziel, daten, laenge, vorher = vorlauf()] {
        if (vorher)
            vorher();
        gut_ = schreibe_datei_sicher(ziel, daten, laenge, &fehler_);
        fertig_.store(true, std::memory_order_release);
    };
    try {
        arbeiter_ = std::thread(schreibe);
    } catch (const std::system_error&) {
        schreibe();
    }
}

bool DATEI_IM_HINTERGRUND::warte(std::string* fehler) {
    if (!offen_)
        return true;
    if (arbeiter_.joinable())
        arbeiter_.join();
    offen_ = false;
    if (!gut_ && fehler != nullptr)
        *fehler = fehler_;
    return gut_;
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
