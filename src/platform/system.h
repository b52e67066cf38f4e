// Kernel services of the platform layer: time, the current folder and the
// drive lookup, the mapping of the game's Windows paths to real files,
// files by handle, text files, profile strings and the message box.
#pragma once
// The game's text and the system's, converted for the boxes (and for every
// caller that shows the game's text).
#include "platform/format/zeichensatz.h"
#include "platform/nicht_kopierbar.h"
#include "platform/typen.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

// Milliseconds since an arbitrary start, wrapping at 2^32. Headless: the
// driver's virtual clock.
DWORD timeGetTime();

// Between idle passes the windowed loop rests while no message waits, a few
// milliseconds at most, so that a program with nothing to do does not spin.
// An idle handler that runs a long job one step per pass asks for the next
// pass at once.
void idle_gleich_wieder();
// An idle handler that knows when its next work falls due says so: the loop
// then rests until then (input, a posted message or a timer still wakes it
// at once) instead of waking every few milliseconds to find nothing to do;
// INFINITE says that nothing falls due, and the loop waits for input, a
// message or a timer. Counts for the rest after the pass that calls it; the
// shortest call wins. The time is counted from the call: what the pass does
// after it (presenting its picture) shortens the rest.
void idle_ruhe_hoechstens(DWORD ms);

// The current folder of the game (the real folder, as a plain string).
std::string hole_aktuellen_ordner();

// The drive letter that stands for the data folder; GetDriveTypeA reports
// it as the CD drive and every other letter as missing.
constexpr char DATEN_LAUFWERK = 'D';
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_CDROM = 5;
UINT GetDriveTypeA(const char* wurzel);  // "X:\"

// The data folder that the data drive letter maps to.
void setze_datenordner(const std::filesystem::path& ordner);
const std::filesystem::path& hole_datenordner();

// Maps a path of the game ("D:\korvat\fx\fx_2_1.wav", "<cwd>\bewerb\3.lvl")
// to a real path: the data drive letter becomes the data folder, a
// backslash a slash, and each name is looked up without regard to case
// when it does not exist as written.
std::filesystem::path wandle_pfad(const std::string& spiel_pfad);
// The same path as written, in the system's form, without looking at the
// disk: where every name exists as written, it names the file wandle_pfad
// finds. A reader that tries it first and wandle_pfad only when that fails
// spares the look-up.
std::string pfad_wie_geschrieben(const std::string& spiel_pfad);

// Files by handle. OpenFile gives HFILE_ERROR (-1) when the file cannot be
// opened; reads and writes answer the bytes moved, -1 on error.
constexpr HFILE HFILE_ERROR = -1;
constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_EXIST = 0x4000;
struct OFSTRUCT {
    BYTE cBytes = 0;
};
HFILE OpenFile(const char* pfad, OFSTRUCT* info, UINT modus);
long _hread(HFILE f, void* ziel, long anzahl);
long _hwrite(HFILE f, const void* quelle, long anzahl);
constexpr int FILE_BEGIN = 0;
constexpr int FILE_CURRENT = 1;
constexpr int FILE_END = 2;
long _llseek(HFILE f, long versatz, int ursprung);  // new position, -1 on error
HFILE _lclose(HFILE f);                             // 0, or HFILE_ERROR when the close (flush) failed

// Text files read line by line, as the framework's text-file class does:
// the line break is removed, the bytes are passed on unchanged.
class CStdioFile : NICHT_KOPIERBAR {
public:
    CStdioFile() = default;
    ~CStdioFile();
    enum { modeRead = 0, modeWrite = 1, modeCreate = 2 };
    BOOL Open(const char* pfad, UINT modus);
    // FALSE at the end of the file. A line longer than ZEILE_HOECHSTENS
    // characters comes as several, so that a file without line ends never
    // asks for more memory than that.
    BOOL ReadString(std::string& zeile);
    static constexpr size_t ZEILE_HOECHSTENS = 64 * 1024;
    BOOL WriteString(const std::string& text);
    void Close();

private:
    void* datei_ = nullptr;
};

// Profile strings of an INI file, read and written as the Windows profile
// functions do: sections in brackets, "key=value" lines, names compared
// without regard to case; writing keeps every other line of the file, as
// long as the file stays within PROFIL_DATEI_HOECHSTENS.
// The largest INI file taken: the game's options are a few hundred bytes.
// A larger file is read as an unreadable one (the defaults hold, and it is
// never written over), and a write never makes one: when the text would
// grow larger, the lines no read returns (comments, blank lines, stray text)
// are left out first, then whole sections other than the one written, the
// largest first; a section that alone would be too large is not written.
constexpr size_t PROFIL_DATEI_HOECHSTENS = 1u << 20;
UINT GetPrivateProfileIntA(const char* abschnitt, const char* schluessel, int vorgabe, const char* datei);
DWORD GetPrivateProfileStringA(const char* abschnitt, const char* schluessel, const char* vorgabe, char* ziel,
                               DWORD groesse, const char* datei);
BOOL WritePrivateProfileStringA(const char* abschnitt, const char* schluessel, const char* wert, const char* datei);
// The values of several keys of one section, written as that many calls of
// WritePrivateProfileStringA in their order leave the file, but with one
// write of it: each write puts the whole file beside it and waits for the
// disk twice, and the options the game keeps at its end go there once.
struct PROFIL_WERT {
    const char* schluessel = nullptr;
    std::string wert;
};
BOOL schreibe_profil_werte(const char* abschnitt, std::span<const PROFIL_WERT> werte, const char* datei);
// Why the last write of a profile of this thread that answered FALSE
// failed, in German (the game's Windows-1252 text), as the Windows program
// would ask GetLastError.
const std::string& profil_schreibfehler();

// A modal message box. SDL2: a real box; headless: the line
// "msgbox <caption>: <text>" on standard output and the scripted answer.
int MessageBoxA(HWND besitzer, const char* text, const char* titel, UINT stil);

// The longest line a box that shows a path or a reason is given: a path
// can be any length, and a box as wide as its longest line would run off a
// 640-pixel screen. 60 characters stay inside it in the fonts the desktops
// give a box (a fixed font of 6 pixels a character, a 12-point one at 100
// dpi of about 9).
constexpr size_t BOX_ZEILE_HOECHSTENS = 60;
// The text broken into lines of at most `zeichen` characters: at a space,
// else after a slash (a path), else where the line is full. A line that is
// broken keeps its indent on each of its lines.
std::string umbrochen(const std::string& text, size_t zeichen = BOX_ZEILE_HOECHSTENS);
// A path of the game as the player reads it: the real path (wandle_pfad),
// without steps such as "." and "..".
std::string pfad_zum_zeigen(const std::string& spiel_pfad);
// The text of a box about the file at `spiel_pfad`, in the game's
// Windows-1252 text: `vorher`, the path as the player reads it on a line of
// its own after a space, then `nachher`, all broken into lines that fit the
// smallest screen (umbrochen).
std::string box_text_mit_pfad(const std::string& vorher, const std::string& spiel_pfad,
                              const std::string& nachher = "");
// Tells that a file could not be written, or that one was not read for a
// reason other than its being missing or damaged: standard error gets the
// line "montanor: <kurz>: <real path>: <reason>", and a box with the stop
// icon the sentence `satz` (say, "Der Spielstand konnte nicht gespeichert
// werden"), the path and the reason (Windows-1252), each on lines of its own.
void melde_schreibfehler(HWND besitzer, const char* titel, const char* satz, const char* kurz,
                         const std::string& spiel_pfad, const std::string& grund);

// A line of the headless driver's output (the game's own driver commands).
void melde_zeile(const std::string& zeile_utf8);
