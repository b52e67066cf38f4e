// The order in which a lasting file reaches the disk: its bytes are flushed
// before the rename lets them replace the old file, and the folder after
// it. What a power cut would show cannot be seen in a test; the calls can.
// This program stands in for the system's fsync and rename, hands each on
// to the real one and, while a recording is open, notes what it was asked.
#include "platform/format/sichere_datei.h"

#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> aufnahme{false};
std::mutex protokoll_sperre;
std::vector<std::string> protokoll;

void notiere(const std::string& schritt) {
    std::lock_guard<std::mutex> sperre(protokoll_sperre);
    protokoll.push_back(schritt);
}

std::string pfad_von(int d) {
    char pfad[PATH_MAX] = {};
    const std::string fd = "/proc/self/fd/" + std::to_string(d);
    const ssize_t n = ::readlink(fd.c_str(), pfad, sizeof pfad - 1);
    return n > 0 ? std::string(pfad, static_cast<size_t>(n)) : fd;
}

// The steps of the writes made while it lives.
class AUFNAHME {
public:
    AUFNAHME() {
        std::lock_guard<std::mutex> sperre(protokoll_sperre);
        protokoll.clear();
        aufnahme = true;
    }
    ~AUFNAHME() { aufnahme = false; }
    std::vector<std::string> schritte() const {
        std::lock_guard<std::mutex> sperre(protokoll_sperre);
        return protokoll;
    }
};

}  // namespace

extern "C" int fsync(int d) {
    static const auto echt = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (aufnahme)
        notiere("fsync " + pfad_von(d));
    return echt(d);
}

extern "C" int rename(const char* alt, const char* neu) noexcept {
    static const auto echt = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (aufnahme)
        notiere(std::string("rename ") + alt + " " + neu);
    return echt(alt, neu);
}

namespace {

using Bytes = std::vector<uint8_t>;

TEST(SichereDatei, ErstAufDiePlatteDannAnDenPlatz) {
    TEMP_ORDNER o;
    const fs::path ordner = fs::canonical(o.pfad());
    const fs::path spiel = ordner / "3.lvl", titel = ordner / "3.dir";
    const std::string beiseite = ".tmp" + std::to_string(static_cast<long>(::getpid()));
    const std::string spiel_beiseite = spiel.string() + beiseite, titel_beiseite = titel.string() + beiseite;
    ASSERT_TRUE(schreibe_datei_sicher(spiel, Bytes{1}));
    const Bytes neu_spiel(300000, 2), neu_titel{'T'};

    // A slot: both files on the disk before either takes its place, then
    // the folder that holds both, once.
    {
        AUFNAHME a;
        ASSERT_TRUE(schreibe_dateien_sicher(
            {{spiel, neu_spiel.data(), neu_spiel.size()}, {titel, neu_titel.data(), neu_titel.size()}}));
        EXPECT_EQ(a.schritte(), (std::vector<std::string>{
                                    "fsync " + spiel_beiseite,
                                    "fsync " + titel_beiseite,
                                    "rename " + spiel_beiseite + " " + spiel.string(),
                                    "rename " + titel_beiseite + " " + titel.string(),
                                    "fsync " + ordner.string(),
                                }));
    }
    // The autosave, on its worker, and the options go the same way.
    {
        AUFNAHME a;
        DATEI_IM_HINTERGRUND h;
        h.starte(spiel, neu_spiel.data(), neu_spiel.size());
        ASSERT_TRUE(h.warte());
        EXPECT_EQ(a.schritte(), (std::vector<std::string>{
                                    "fsync " + spiel_beiseite,
                                    "rename " + spiel_beiseite + " " + spiel.string(),
                                    "fsync " + ordner.string(),
                                }));
    }
    // A file that can be made again waits for nothing.
    {
        AUFNAHME a;
        ASSERT_TRUE(schreibe_datei_sicher(spiel, Bytes{3}, nullptr, DAUER::WIEDER_MACHBAR));
        EXPECT_EQ(a.schritte(), (std::vector<std::string>{"rename " + spiel_beiseite + " " + spiel.string()}));
    }
}

}  // namespace
