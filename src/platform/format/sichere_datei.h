// Whole files in one piece: written beside the target and renamed over it
// only when every byte is on disk, so a failed write never destroys the
// file it replaces; and read whole, regular files only.
#pragma once
#include <cstddef>
#include "platform/nicht_kopierbar.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

// Whether a write waits for the disk. A player's file (a save, its title,
// the options) is flushed to the disk before it replaces the old one, and
// its folder after the rename, so that a power cut leaves the old file or
// the new one whole, never an empty or short one. A file the program can
// make again (the data set, a scratch file of a test or a fuzz run) skips
// the flush, which costs the disk's time on every file.
enum class DAUER : bool { WIEDER_MACHBAR, BLEIBEND };

// False with the reason in `fehler` (when given) when the file beside the
// target cannot be written or renamed, or when the target is anything but a
// regular file or a missing one (a folder, a pipe, a device, a socket); the
// target is then as it was, and nothing is left beside it. The reason says
// why (a full disk, a size limit, no right to write) in German, in the
// game's Windows-1252 text with its umlauts (a path it names, too) and no
// text of the system's own, and not where: the caller names the file. A target that is a
// symbolic link is written where the link points, and the link stays, but
// only into a regular file or a missing one. The file beside the target is
// always made new: nothing that stands under its name is opened, followed
// or waited on. Files that earlier writes of the same target left beside it
// when their process ended before the rename are removed.
bool schreibe_datei_sicher(const std::filesystem::path& ziel, const void* daten, size_t laenge,
                           std::string* fehler = nullptr, DAUER dauer = DAUER::BLEIBEND);
inline bool schreibe_datei_sicher(const std::filesystem::path& ziel, const std::vector<uint8_t>& daten,
                                  std::string* fehler = nullptr, DAUER dauer = DAUER::BLEIBEND) {
    return schreibe_datei_sicher(ziel, daten.data(), daten.size(), fehler, dauer);
}

// Removes what writes of these targets left beside them (where their links
// lead, as a write puts it) when their process ended before the rename: the
// files of processes that are gone, and those under this program's own
// number that it is not writing now. A running program's file is its write
// in progress and stays. Only the name goes: a link is not followed, a pipe
// is not opened, a folder stays; a folder that is missing or cannot be read
// is passed over. Every write clears its own target so; a program clears
// the files it writes when it starts, so that a file never written again
// keeps no leftover beside it.
void raeume_reste_weg(std::span<const std::filesystem::path> ziele);

// A step every write takes between the clean-up beside its target and the
// open of its file there, handed the name it is about to open (none: it
// opens at once), so that a test can put something under that name at the
// open itself, where no clean-up takes it away.
using VOR_DEM_OEFFNEN = void (*)(const std::filesystem::path& neu);
void setze_vor_dem_oeffnen(VOR_DEM_OEFFNEN schritt);

// Whether schreibe_datei_sicher may replace what stands at `ziel`: a
// regular file or nothing, through the links to it. False with the reason
// that write would give, for a caller that must not try the write (one that
// could not read the file it would replace, say).
bool ziel_nimmt_datei(const std::filesystem::path& ziel, std::string* fehler = nullptr);

// One file written as schreibe_datei_sicher writes it, but on a worker
// thread, so that the caller goes on while the disk takes the bytes: a
// first write of a large file, its flush to the disk and the rename over
// the old one can cost the kernel many milliseconds. One write at a time; its result waits to be
// fetched, and the destructor waits for the worker.
class DATEI_IM_HINTERGRUND : NICHT_KOPIERBAR {
public:
    ~DATEI_IM_HINTERGRUND();
    // Starts the write of `laenge` bytes at `daten` to `ziel`. The bytes
    // must stay as they are until warte returned. A write started before
    // must have been fetched by warte. When no thread can be had, the file
    // is written at once, and its result waits all the same.
    void starte(const std::filesystem::path& ziel, const void* daten, size_t laenge);
    // A write was started and its result not fetched yet.
    bool offen() const { return offen_; }
    // The worker has finished: warte would not wait.
    bool fertig() const { return !offen_ || fertig_.load(std::memory_order_acquire); }
    // Waits for the worker and fetches its result: false with the reason in
    // `fehler` (when given) when the file could not be written; the target
    // is then as it was. True when the write succeeded or none was open.
    bool warte(std::string* fehler = nullptr);
    // A step each worker started from now on takes before it writes (none:
    // it writes at once), so that a test can hold a write in progress.
    static void setze_vorlauf(std::function<void()> vorlauf);

private:
    std::thread arbeiter_;
    std::atomic<bool> fertig_{false};
    bool offen_ = false;
    bool gut_ = true;
    std::string fehler_;
};

// One file of a group that is replaced as one.
struct DATEI_TEIL {
    std::filesystem::path ziel;
    const void* daten = nullptr;
    size_t laenge = 0;
};

// Replaces several files as one: each is written beside its target first,
// and only when every one of them is on the disk are they renamed over
// their targets, in the order given. A failure before the renames leaves
// every target as it was and nothing beside them. False with the reason in
// `fehler` and the index of the failing part in `fehlteil`.
bool schreibe_dateien_sicher(const std::vector<DATEI_TEIL>& teile, std::string* fehler = nullptr,
                             size_t* fehlteil = nullptr);

// Why a name cannot be taken as a file when something else stands there,
// through the links that lead to it ("keine gewöhnliche Datei, sondern eine
// Pipe", a folder, a device …), in the game's Windows-1252 text; empty for
// a regular file and for nothing at all.
std::string grund_keine_datei(const std::filesystem::path& name);

// Reads a regular file whole (a folder or a pipe is refused, never waited
// on); false with the reason when it cannot, or when the file is larger
// than `hoechstens` bytes: every reader states the largest file it takes,
// so that no file sizes a buffer the machine cannot give.
bool lies_datei_ganz(const std::filesystem::path& pfad, std::vector<uint8_t>& aus, uint64_t hoechstens,
                     std::string* fehler = nullptr);
// The same for a path in the system's own form, which a reader of many
// small files need not take apart into a path object first.
bool lies_datei_ganz(const char* pfad, std::vector<uint8_t>& aus, uint64_t hoechstens, std::string* fehler = nullptr);
// A file's bytes in a block that the read fills without setting it first.
struct DATEI_INHALT {
    std::unique_ptr<uint8_t[]> daten;
    size_t laenge = 0;
};
bool lies_datei_ganz(const char* pfad, DATEI_INHALT& aus, uint64_t hoechstens, std::string* fehler = nullptr);

// A regular file opened for reading its parts where each is wanted, so that
// a reader of a picture takes its headers first and then its pixel rows
// straight into the block that keeps them, without the whole file in memory
// between. Opened without waiting and taken only when it is a regular file
// of at most `hoechstens` bytes, as lies_datei_ganz takes it.
class LESE_DATEI : NICHT_KOPIERBAR {
public:
    LESE_DATEI() = default;
    ~LESE_DATEI();
    // False with the reason when the file cannot be opened or is refused.
    bool oeffne(const char* pfad, uint64_t hoechstens, std::string* fehler = nullptr);
    // The file's size when it was opened.
    uint64_t groesse() const { return groesse_; }
    // Reads `anzahl` bytes from `stelle` on into `ziel`; answers how many
    // came, fewer only where the file ends or cannot be read.
    size_t lies(uint64_t stelle, void* ziel, size_t anzahl);
    // The same for bytes that go to two places, the first `anzahl_a` to
    // `a` and the next `anzahl_b` to `b`, in one call to the system.
    size_t lies(uint64_t stelle, void* a, size_t anzahl_a, void* b, size_t anzahl_b);

private:
    int datei_ = -1;
    uint64_t groesse_ = 0;
};
