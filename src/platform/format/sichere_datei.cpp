// Writing aside and renaming; reading a regular file whole.
#include "platform/format/sichere_datei.h"

#include "platform/format/zeichensatz.h"
#include "platform/ohne_abbau.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <system_error>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool melde(std::string* fehler, const std::string& text) {
    if (fehler != nullptr)
        *fehler = text;
    return false;
}

// A test's step between the clean-up beside a target and the open there.
std::atomic<VOR_DEM_OEFFNEN> vor_dem_oeffnen{nullptr};

// The name of the file written beside `ziel` by the process `nummer`.
const char* const BEISEITE = ".tmp";

bool prozess_laeuft(long nummer) {
    return nummer > 0 && (::kill(static_cast<pid_t>(nummer), 0) == 0 || errno == EPERM);
}

// The files beside their targets that this program is writing now, on any
// of its threads. Anything else under such a name that carries this
// program's number is no write of its own: a leftover of an earlier program
// that had the same number, or something put there.
class IN_ARBEIT {
public:
    // False when another thread writes the file already.
    bool nimm(const fs::path& p) {
        std::lock_guard<std::mutex> sperre(sperre_);
        if (std::find(namen_.begin(), namen_.end(), p) != namen_.end())
            return false;
        namen_.push_back(p);
        return true;
    }
    void gib_frei(const fs::path& p) {
        std::lock_guard<std::mutex> sperre(sperre_);
        const auto i = std::find(namen_.begin(), namen_.end(), p);
        if (i != namen_.end())
            namen_.erase(i);
    }
    bool enthaelt(const fs::path& p) {
        std::lock_guard<std::mutex> sperre(sperre_);
        return std::find(namen_.begin(), namen_.end(), p) != namen_.end();
    }

private:
    std::mutex sperre_;
    std::vector<fs::path> namen_;
};

// Never destroyed: a write on a worker thread gives its names back at its
// end, and the end of the process may come while it still runs.
IN_ARBEIT& in_arbeit() {
    static OHNE_ABBAU<IN_ARBEIT> liste;
    return *liste;
}

// A save that was killed between its write and its rename leaves its file
// beside the target; such files of processes that are gone are removed, and
// those under this program's own number that it is not writing now. A
// running program's file is its save in progress and stays. Only the name
// goes: a link is not followed, and a pipe is not opened. `staemme` are the
// names of the targets in `ordner` with BEISEITE after them, and the folder
// is read once for all of them.
void raeume_reste_im_ordner(const fs::path& ordner, const std::vector<std::string>& staemme) {
    const long selbst = static_cast<long>(getpid());
    std::error_code f;
    fs::directory_iterator eintrag(ordner, f);
    for (; !f && eintrag != fs::directory_iterator(); eintrag.increment(f)) {
        const std::string name = eintrag->path().filename().string();
        const auto stamm = std::find_if(staemme.begin(), staemme.end(), [&name](const std::string& s) {
            return name.size() > s.size() && name.compare(0, s.size(), s) == 0;
        });
        if (stamm == staemme.end())
            continue;
        const std::string nummer = name.substr(stamm->size());
        if (nummer.size() > 9 || nummer.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const long prozess = std::stol(nummer);
        if (prozess == selbst ? in_arbeit().enthaelt(eintrag->path()) : prozess_laeuft(prozess))
            continue;
        ::unlink(eintrag->path().c_str());  // a folder stays: unlink takes none
    }
}

fs::path ordner_von(const fs::path& ziel) {
    return ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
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

// A path as the player reads it: without the steps a link may hold
// ("ordner/../../woanders"), through the links of its folders.
fs::path lesbarer_pfad(const fs::path& p) {
    std::error_code f;
    const fs::path klar = fs::weakly_canonical(p, f);
    return f ? p.lexically_normal() : klar;
}

// A failed call in words the player can act on, in German (the game's
// Windows-1252 text, with its umlauts). No text of the system's own: it
// would come in the system's language, and strerror is not safe on the
// worker thread that writes the autosave.
std::string ursache(int nummer) {
    switch (nummer) {
    case ENOSPC:
    case EDQUOT:
        return "kein Platz mehr auf dem Datentr\xE4"
               "ger";
    case EFBIG:
        return "Datei gr\xF6"
               "sser als erlaubt";
    case EROFS:
        return "Datentr\xE4"
               "ger nur lesbar";
    case EACCES:
    case EPERM:
        return "keine Schreibrechte";
    case ENOENT:
        return "Ordner fehlt";
    case ENOTDIR:
        return "ein Teil des Pfades ist kein Ordner";
    case EISDIR:
        return "ein Ordner steht unter dem Namen";
    case EEXIST:
        return "der Name ist schon belegt";
    case ELOOP:
        return "zu viele Verweise hintereinander";
    case ENAMETOOLONG:
        return "Name zu lang";
    case EIO:
        return "Fehler des Datentr\xE4"
               "gers";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    case ENOMEM:
        return "kein Speicher frei";
    case EBUSY:
    case ETXTBSY:
        return "Datei wird gerade benutzt";
    case EXDEV:
        return "Ziel liegt auf einem anderen Datentr\xE4"
               "ger";
    default:
        return "Fehler Nummer " + std::to_string(nummer) + " des Systems";
    }
}

// What stands at the name a write would replace, in words, or null for a
// regular file or nothing. Only those may be replaced: a rename over a pipe,
// a device or a socket that a link leads to would put a plain file in its
// place (a link to the null device, run as root, would replace the system's).
const char* keine_datei(const fs::path& p) {
    struct stat s {};
    if (::lstat(p.c_str(), &s) != 0)
        return nullptr;  // nothing there: the file is made new (a folder that is missing fails the write)
    if (S_ISREG(s.st_mode))
        return nullptr;
    if (S_ISDIR(s.st_mode))
        return "ein Ordner";
    if (S_ISFIFO(s.st_mode))
        return "eine Pipe";
    if (S_ISSOCK(s.st_mode))
        return "ein Socket";
    if (S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode))
        return "ein Ger\xE4t";
    if (S_ISLNK(s.st_mode))
        return "ein Verweis ohne Ende";
    return "etwas anderes";
}

// The words for a name that holds something other than a regular file.
std::string keine_datei_text(const char* art) {
    return std::string("keine gew\xF6hnliche Datei, sondern ") + art;
}

// Why a write may not replace what stands at `ziel` (`wirklich` where its
// links lead), or nothing when it may. The path a link leads to is in the
// game's text like the rest of the reason, so that a box shows it as it
// shows the target's own.
std::string warum_nicht_ersetzbar(const fs::path& ziel, const fs::path& wirklich) {
    if (wirklich.empty())
        return "kein Dateiname";
    const char* art = keine_datei(wirklich);
    if (art == nullptr)
        return std::string();
    const std::string wer = wirklich == ziel
                                ? std::string("Ziel")
                                : "Ziel des Verweises (" + pfad_im_spieltext(lesbarer_pfad(wirklich)) + ")";
    return wer + " ist " + keine_datei_text(art);
}

// Writes the whole block to the descriptor; errno tells why it could not.
bool schreibe_alles(int d, const void* daten, size_t laenge) {
    const auto* p = static_cast<const uint8_t*>(daten);
    while (laenge > 0) {
        const ssize_t n = ::write(d, p, laenge);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        laenge -= static_cast<size_t>(n);
    }
    return true;
}

// Writes one file beside its target; 0 when it is complete (and, for a
// lasting file, on the disk), else the errno of the call that failed.
// `angelegt` tells whether there is a file to clear away. The file is made
// new: whatever stands under its name (a link, which would lead the bytes
// anywhere, even to a device, and turn the target into that link with the
// rename; a pipe, which would hold the game on its open) is no file of this
// write, and is neither opened nor followed.
int schreibe_beiseite(const fs::path& neu, const void* daten, size_t laenge, DAUER dauer, bool& angelegt) {
    const int d = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    angelegt = d >= 0;
    if (d < 0)
        return errno;
    // The reason is kept from the call that failed: a full disk, a size
    // limit or a folder made read-only tells the player what to mend.
    int nummer = 0;
    if (!schreibe_alles(d, daten, laenge))
        nummer = errno;
    // The bytes reach the disk before the rename lets them replace the old
    // file: otherwise a power cut could leave the new name on an empty or
    // short file, and the old one gone.
    if (nummer == 0 && dauer == DAUER::BLEIBEND && ::fsync(d) != 0)
        nummer = errno;
    if (::close(d) != 0 && nummer == 0)
        nummer = errno;
    return nummer;
}

// The folder's entry of the renamed file reaches the disk: until then a
// power cut may bring back the old name. A file system that cannot flush a
// folder leaves the save in place all the same, so a failure here is no
// failed save.
void sichere_ordner(const fs::path& ziel) {
    const int d = ::open(ordner_von(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return;
    ::fsync(d);
    ::close(d);
}

bool schreibe_teile(const std::vector<DATEI_TEIL>& teile, std::string* fehler, size_t* fehlteil, DAUER dauer) {
    std::error_code f;
    std::vector<fs::path> ziele, beiseite;
    // Every name this write takes beside a target is given back at its end.
    struct FREIGABE {
        std::vector<fs::path> namen;
        ~FREIGABE() {
            for (const fs::path& p : namen)
                in_arbeit().gib_frei(p);
        }
    } genommen;
    const auto gib_auf = [&](size_t teil, const std::string& text) {
        for (const fs::path& p : beiseite)
            fs::remove(p, f);
        if (fehlteil != nullptr)
            *fehlteil = teil;
        return melde(fehler, text);
    };
    for (const DATEI_TEIL& t : teile)
        ziele.push_back(t.ziel.empty() ? t.ziel : wirkliches_ziel(t.ziel));
    // Every target is looked at before anything is written or cleared.
    for (size_t i = 0; i < teile.size(); ++i) {
        const std::string grund = warum_nicht_ersetzbar(teile[i].ziel, ziele[i]);
        if (!grund.empty())
            return gib_auf(i, grund);
    }
    for (size_t i = 0; i < teile.size(); ++i) {
        const DATEI_TEIL& t = teile[i];
        // The process number keeps two programs writing the same file from
        // sharing the file beside it.
        fs::path neu = ziele[i];
        neu += BEISEITE + std::to_string(static_cast<long>(getpid()));
        raeume_reste_im_ordner(ordner_von(ziele[i]), {ziele[i].filename().string() + BEISEITE});
        if (!in_arbeit().nimm(neu))
            return gib_auf(i, "die Datei wird schon geschrieben");
        genommen.namen.push_back(neu);
        if (const VOR_DEM_OEFFNEN schritt = vor_dem_oeffnen.load(std::memory_order_acquire))
            schritt(neu);
        bool angelegt = false;
        const int nummer = schreibe_beiseite(neu, t.daten, t.laenge, dauer, angelegt);
        if (angelegt)
            beiseite.push_back(neu);
        if (nummer == EEXIST) {
            const char* art = keine_datei(neu);
            return gib_auf(i, "der Name der Hilfsdatei " + pfad_im_spieltext(neu.filename()) + " ist belegt" +
                                  (art != nullptr ? std::string(" (") + art + ")" : std::string()));
        }
        if (nummer != 0)
            return gib_auf(i, "kann nicht schreiben: " + ursache(nummer));
    }
    // Every file is on disk: only the renames are left, and they rarely fail.
    for (size_t i = 0; i < teile.size(); ++i) {
        if (::rename(beiseite[i].c_str(), ziele[i].c_str()) != 0) {
            const int nummer = errno;
            beiseite.erase(beiseite.begin(), beiseite.begin() + static_cast<std::ptrdiff_t>(i));
            return gib_auf(i, "kann nicht umbenennen: " + ursache(nummer));
        }
    }
    if (dauer == DAUER::BLEIBEND) {
        std::vector<fs::path> ordner;
        for (const fs::path& z : ziele) {
            const fs::path o = z.parent_path();
            if (std::find(ordner.begin(), ordner.end(), o) == ordner.end()) {
                ordner.push_back(o);
                sichere_ordner(z);
            }
        }
    }
    return true;
}

}  // namespace

std::string grund_keine_datei(const fs::path& name) {
    const char* art = keine_datei(wirkliches_ziel(name));
    return art != nullptr ? keine_datei_text(art) : std::string();
}

bool schreibe_datei_sicher(const fs::path& ziel, const void* daten, size_t laenge, std::string* fehler, DAUER dauer) {
    return schreibe_teile({DATEI_TEIL{ziel, daten, laenge}}, fehler, nullptr, dauer);
}

bool schreibe_dateien_sicher(const std::vector<DATEI_TEIL>& teile, std::string* fehler, size_t* fehlteil) {
    return schreibe_teile(teile, fehler, fehlteil, DAUER::BLEIBEND);
}

void raeume_reste_weg(std::span<const fs::path> ziele) {
    // Each folder is read once, for every target in it.
    std::vector<std::pair<fs::path, std::vector<std::string>>> ordner;
    for (const fs::path& ziel : ziele) {
        if (ziel.empty())
            continue;
        const fs::path wirklich = wirkliches_ziel(ziel);
        const fs::path o = ordner_von(wirklich);
        auto eintrag = std::find_if(ordner.begin(), ordner.end(), [&o](const auto& e) { return e.first == o; });
        if (eintrag == ordner.end())
            eintrag = ordner.insert(ordner.end(), {o, {}});
        eintrag->second.push_back(wirklich.filename().string() + BEISEITE);
    }
    for (const auto& [o, staemme] : ordner)
        raeume_reste_im_ordner(o, staemme);
}

void setze_vor_dem_oeffnen(VOR_DEM_OEFFNEN schritt) {
    vor_dem_oeffnen.store(schritt, std::memory_order_release);
}

bool ziel_nimmt_datei(const fs::path& ziel, std::string* fehler) {
    const std::string grund = warum_nicht_ersetzbar(ziel, ziel.empty() ? ziel : wirkliches_ziel(ziel));
    return grund.empty() || melde(fehler, grund);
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
    return lies_datei_ganz(pfad.c_str(), aus, hoechstens, fehler);
}

namespace {

// Reads a regular file whole into the block `gib_platz` hands out for its
// size (nullptr when it cannot be had).
template <class PLATZ>
bool lies_ganz(const char* pfad, uint64_t hoechstens, std::string* fehler, PLATZ gib_platz) {
    LESE_DATEI datei;
    if (!datei.oeffne(pfad, hoechstens, fehler))
        return false;
    const size_t laenge = static_cast<size_t>(datei.groesse());
    uint8_t* ziel = gib_platz(laenge);
    if (ziel == nullptr && laenge > 0)
        return melde(fehler, "zu gross: " + std::string(pfad));
    if (datei.lies(0, ziel, laenge) != laenge)
        return melde(fehler, "kann nicht lesen: " + std::string(pfad));
    return true;
}

}  // namespace

bool lies_datei_ganz(const char* pfad, std::vector<uint8_t>& aus, uint64_t hoechstens, std::string* fehler) {
    aus.clear();
    const bool gut = lies_ganz(pfad, hoechstens, fehler, [&aus](size_t laenge) -> uint8_t* {
        try {
            aus.resize(laenge);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        return aus.data();
    });
    if (!gut)
        aus.clear();
    return gut;
}

bool lies_datei_ganz(const char* pfad, DATEI_INHALT& aus, uint64_t hoechstens, std::string* fehler) {
    aus = DATEI_INHALT{};
    const bool gut = lies_ganz(pfad, hoechstens, fehler, [&aus](size_t laenge) -> uint8_t* {
        aus.daten.reset(new (std::nothrow) uint8_t[laenge > 0 ? laenge : 1]);
        aus.laenge = laenge;
        return aus.daten.get();
    });
    if (!gut)
        aus = DATEI_INHALT{};
    return gut;
}

LESE_DATEI::~LESE_DATEI() {
    if (datei_ >= 0)
        ::close(datei_);
}

bool LESE_DATEI::oeffne(const char* pfad, uint64_t hoechstens, std::string* fehler) {
    if (datei_ >= 0)
        ::close(datei_);
    datei_ = -1;
    groesse_ = 0;
    // Opened without waiting, so a pipe cannot block; then only a regular
    // file is read.
    const int d = ::open(pfad, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (d < 0)
        return melde(fehler, "kann nicht lesen: " + std::string(pfad) + ": " + std::strerror(errno));
    struct stat s {};
    if (::fstat(d, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(d);
        return melde(fehler, "keine Datei: " + std::string(pfad));
    }
    if (s.st_size < 0 || static_cast<uint64_t>(s.st_size) > hoechstens) {
        ::close(d);
        return melde(fehler, "zu gross: " + std::string(pfad));
    }
    datei_ = d;
    groesse_ = static_cast<uint64_t>(s.st_size);
    return true;
}

size_t LESE_DATEI::lies(uint64_t stelle, void* a, size_t anzahl_a, void* b, size_t anzahl_b) {
    iovec teile[2] = {{a, anzahl_a}, {b, anzahl_b}};
    ssize_t n = -1;
    while (datei_ >= 0 && n < 0) {
        n = ::preadv(datei_, teile, 2, static_cast<off_t>(stelle));
        if (n < 0 && errno != EINTR)
            return 0;
    }
    if (n <= 0)
        return 0;
    // A read that stops short goes on where it stopped.
    const size_t gelesen = static_cast<size_t>(n);
    if (gelesen < anzahl_a)
        return gelesen + lies(stelle + gelesen, static_cast<uint8_t*>(a) + gelesen, anzahl_a - gelesen, b, anzahl_b);
    const size_t in_b = gelesen - anzahl_a;
    if (in_b < anzahl_b)
        return gelesen + lies(stelle + gelesen, static_cast<uint8_t*>(b) + in_b, anzahl_b - in_b);
    return gelesen;
}

size_t LESE_DATEI::lies(uint64_t stelle, void* ziel, size_t anzahl) {
    auto* z = static_cast<uint8_t*>(ziel);
    size_t gelesen = 0;
    while (datei_ >= 0 && gelesen < anzahl) {
        const ssize_t n = ::pread(datei_, z + gelesen, anzahl - gelesen, static_cast<off_t>(stelle + gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        gelesen += static_cast<size_t>(n);
    }
    return gelesen;
}
