// What a write may find under the name of the file it puts beside its
// target ("<target>.tmp<process number>"), made by a test before the write:
// a pipe, links to a file, to the null device and to nothing, a folder. And
// a guard that keeps a write waiting on such a pipe from holding the test.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct HILFSDATEI_BELEGT {
    enum ART { PIPE, VERWEIS_AUF_DATEI, VERWEIS_AUF_NULL, VERWEIS_INS_LEERE, ORDNER };
    const char* was;
    ART art;
    // A folder cannot be cleared from under the name, so the write fails;
    // everything else is no file of the write and is cleared first.
    bool schreibt() const { return art != ORDNER; }
};

inline constexpr HILFSDATEI_BELEGT HILFSDATEI_BELEGUNGEN[] = {
    {"a pipe", HILFSDATEI_BELEGT::PIPE},
    {"a link to a file", HILFSDATEI_BELEGT::VERWEIS_AUF_DATEI},
    {"a link to the null device", HILFSDATEI_BELEGT::VERWEIS_AUF_NULL},
    {"a link to nothing", HILFSDATEI_BELEGT::VERWEIS_INS_LEERE},
    {"a folder", HILFSDATEI_BELEGT::ORDNER},
};

// The name of the file that this process's write of `ziel` puts beside it.
inline std::filesystem::path hilfsdatei(const std::filesystem::path& ziel) {
    return ziel.string() + ".tmp" + std::to_string(static_cast<long>(::getpid()));
}

// Puts `b` under the name beside `ziel`, in a folder `platz` of the test's
// own, where a link to a file leads to "fremd.dat" (it must stay as it is)
// and a link to nothing to "nirgends.dat" (it must not come to be).
inline void belege_hilfsdatei(const std::filesystem::path& ziel, const HILFSDATEI_BELEGT& b,
                              const std::filesystem::path& platz) {
    namespace fs = std::filesystem;
    const fs::path name = hilfsdatei(ziel);
    fs::create_directories(platz);
    std::ofstream(platz / "fremd.dat", std::ios::binary) << "fremd";
    switch (b.art) {
        case HILFSDATEI_BELEGT::PIPE: ::mkfifo(name.c_str(), 0600); break;
        case HILFSDATEI_BELEGT::VERWEIS_AUF_DATEI: fs::create_symlink(platz / "fremd.dat", name); break;
        case HILFSDATEI_BELEGT::VERWEIS_AUF_NULL: fs::create_symlink("/dev/null", name); break;
        case HILFSDATEI_BELEGT::VERWEIS_INS_LEERE: fs::create_symlink(platz / "nirgends.dat", name); break;
        case HILFSDATEI_BELEGT::ORDNER: fs::create_directory(name); break;
    }
}

// True when what `belege_hilfsdatei` made outside the name is as it was: the
// file a link led to, the null device, and no file where a link led to none.
inline bool hilfsdatei_ziele_unberuehrt(const std::filesystem::path& platz) {
    namespace fs = std::filesystem;
    std::ifstream f(platz / "fremd.dat", std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(f)), {});
    struct stat null {};
    return inhalt == "fremd" && !fs::exists(fs::symlink_status(platz / "nirgends.dat")) &&
           ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode);
}

// While it lives, a write that waits on the pipe at `name` for a reader is
// held a few seconds at most: then the guard opens the pipe and drains it,
// so that the write goes on and the test can fail instead of hanging. A
// write that never waits leaves the pipe unopened.
class PIPE_WAECHTER {
public:
    explicit PIPE_WAECHTER(std::filesystem::path name) : name_(std::move(name)), faden_([this] { wache(); }) {}
    ~PIPE_WAECHTER() {
        {
            std::lock_guard<std::mutex> l(m_);
            ende_ = true;
        }
        cv_.notify_all();
        faden_.join();
    }
    PIPE_WAECHTER(const PIPE_WAECHTER&) = delete;
    PIPE_WAECHTER& operator=(const PIPE_WAECHTER&) = delete;
    // The write waited on the pipe, and the guard had to read it.
    bool musste_helfen() const { return geholfen_; }

private:
    void wache() {
        std::unique_lock<std::mutex> l(m_);
        if (cv_.wait_for(l, std::chrono::seconds(5), [this] { return ende_; })) return;
        l.unlock();
        const int d = ::open(name_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (d < 0) return;
        struct stat s {};
        if (::fstat(d, &s) != 0 || !S_ISFIFO(s.st_mode)) {
            ::close(d);
            return;
        }
        geholfen_ = true;
        char puffer[65536];
        for (;;) {
            while (::read(d, puffer, sizeof puffer) > 0) {
            }
            std::unique_lock<std::mutex> warte(m_);
            if (cv_.wait_for(warte, std::chrono::milliseconds(10), [this] { return ende_; })) break;
        }
        ::close(d);
    }

    std::filesystem::path name_;
    std::mutex m_;
    std::condition_variable cv_;
    bool ende_ = false;
    std::atomic<bool> geholfen_{false};
    std::thread faden_;
};
