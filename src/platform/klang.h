// Sound buffers and the CD-audio stand-in.
//
// Effects: buffers of 8-bit unsigned mono PCM at 11,025 samples a second,
// played once or in a loop with a volume in hundredths of a decibel
// (0 full, down to -10,000) and a pan (-10,000 left .. 10,000 right).
// Whether a buffer still plays follows the clock of timeGetTime, so both
// backends answer alike. Each start prints the line
// "sound <id> <channel> <volume> <pan>" for the headless driver.
//
// CD audio: track N is the file audio/trackNN.wav of the data folder, and
// lasts as long as that file (a missing or unreadable one: 0 s). A play or
// stop sent with notification posts MM_MCINOTIFY to the given window when
// it ends: wParam MCI_NOTIFY_SUCCESSFUL when it ran out, MCI_NOTIFY_ABORTED
// when a later command cut it short; lParam the device id. Each command
// prints "music <command> <track>" (play, resume, pause, stop, end).
#pragma once
#include "platform/typen.h"
#include "platform/format/wav_datei.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

constexpr int KLANG_RATE_HZ = 11025;
constexpr int32_t KLANG_LEISESTE = -10000;
constexpr int32_t KLANG_BALANCE_MAX = 10000;
constexpr WPARAM MCI_NOTIFY_SUCCESSFUL = 1;
constexpr WPARAM MCI_NOTIFY_SUPERSEDED = 2;
constexpr WPARAM MCI_NOTIFY_ABORTED = 4;

// A sound buffer; 0 is none.
using HKLANG = int32_t;

// Copies the samples into a new buffer; `kennung` names it in the output
// lines. Answers 0 for an empty buffer or when every slot is taken.
HKLANG klang_anlegen(const uint8_t* pcm, size_t anzahl, int32_t kennung);
void klang_freigeben(HKLANG k);
void klang_setze_lautstaerke(HKLANG k, int32_t hundertstel_db);  // clamped to -10,000..0
void klang_setze_balance(HKLANG k, int32_t balance);             // clamped to -10,000..10,000
// Starts the buffer from its beginning; `kanal` only names the output line.
void klang_spiele(HKLANG k, int32_t kanal, bool schleife);
void klang_stoppe(HKLANG k);
bool klang_spielt(HKLANG k);
// The samples of a buffer (empty for an unknown one), for the mixer and tests.
const std::vector<uint8_t>* klang_daten(HKLANG k);
int32_t klang_lautstaerke(HKLANG k);
int32_t klang_balance(HKLANG k);

// The CD device. Opening never fails; with no tracks every play is silence.
UINT cd_oeffne(HWND meldefenster);
void cd_schliesse();
// Plays from the start of track `von` to the start of track `bis` (the
// whole of track von when bis = von + 1).
void cd_spiele(int von, int bis, bool melden);
// Plays on from the paused place to the start of track `bis`.
void cd_spiele_weiter(int bis, bool melden);
void cd_pause();
void cd_stoppe(bool melden);
// Posts the notification of a track that ran out. Called by the loop on
// every pass, by the game's sound upkeep and by every CD command.
void cd_pruefe();
// The track playing (0 when none) and the length of a track in milliseconds.
int cd_aktueller_titel();
DWORD cd_titel_laenge(int titel);
// Milliseconds until the track playing runs out and cd_pruefe posts its
// end (0: it has run out); INFINITE while none plays.
DWORD cd_restzeit();

// The largest music track read: ten minutes of 8-bit stereo at 44,100
// samples a second; a larger file counts as missing.
constexpr uint64_t WAV_DATEI_HOECHSTENS = 64u << 20;
// A music track's file read whole through the one WAV parser (see
// lies_wav): false, and `aus` empty, when it is missing, refused or larger
// than WAV_DATEI_HOECHSTENS.
bool lies_wav_datei(const std::filesystem::path& pfad, WAV_INHALT& aus);

// Where the sound is heard: the SDL2 backend registers its mixer here; with
// none (headless) the buffers and tracks only keep time. The effect samples
// stay valid until effekt_stop for that buffer has been called.
class KLANG_AUSGABE {
public:
    virtual ~KLANG_AUSGABE() = default;
    virtual void effekt_start(HKLANG k, const std::vector<uint8_t>& pcm, int32_t lautstaerke, int32_t balance,
                              bool schleife) = 0;
    virtual void effekt_stop(HKLANG k) = 0;
    // A track's samples from `ab_ms` milliseconds in, replacing any other.
    virtual void titel_start(WAV_INHALT titel, DWORD ab_ms) = 0;
    virtual void titel_stop() = 0;
};
void setze_klang_ausgabe(KLANG_AUSGABE* ausgabe);
KLANG_AUSGABE* hole_klang_ausgabe();

// Empties the buffer table and closes the device (tests).
void klang_zuruecksetzen();
