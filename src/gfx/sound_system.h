// The sound system: the 38 sound effects in six channels and the music
// tracks with their playlist, screen tunes and pauses between tracks.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/klang.h"
#include "platform/typen.h"

#include <cstdint>
#include <vector>

class CWnd;

constexpr int ANZAHL_EFFEKTE = 38;  // ids 2..39
constexpr int ANZAHL_KANAELE = 6;
constexpr int TITELLISTE_LAENGE = 48;
constexpr int32_t EFFEKT_BALANCE_MAX = 2000;

class SOUND_SYSTEM : NICHT_KOPIERBAR {
public:
    // Loads every effect (a missing or unreadable file asks Retry/Cancel;
    // Cancel ends the program) and opens the CD device. The rectangle is unused.
    SOUND_SYSTEM(CWnd* fenster, const RECT& r);
    ~SOUND_SYSTEM();

    // Effects.
    void spiele_effekt(int32_t effekt, int32_t kanal, int32_t balance);
    void pausiere_effekte();
    void setze_effekte_fort();
    // Loads one effect file; false when the player gave up on a missing one.
    bool lade_wav(const char* pfad, HKLANG* puffer);

    // Music.
    void oeffne_cd();
    void pausiere_musik();
    void setze_musik_fort();
    // Moves on in the playlist and plays the track; nothing at all while the
    // music is not in play mode.
    void spiele_naechsten_titel();
    // The music is in play mode, though silent while Audio is off: a next
    // track can start.
    bool musik_im_spiel() const { return cd_spielt == 1; }
    // After the game stood (a load, a screen, its start): the effects go on
    // and the next title plays.
    void spiele_weiter();
    void spiele_titel_2();
    void stoppe_musik();
    void spiele_titel_3();
    void beende_titel_3();
    void spiele_titel_4();
    void beende_titel_4();
    void pausiere_titel_4();
    void setze_titel_4_fort();
    // Called on every idle pass: passes on the end of a track that ran out.
    void aktualisiere();
    // Milliseconds until the track playing runs out and aktualisiere has its
    // end to pass on (0: now); UINT32_MAX while none plays.
    uint32_t bis_zum_titelende() const;

    uint8_t titelliste[TITELLISTE_LAENGE];
    int32_t titel_pos = 0;
    int32_t titelpause = 0;
    CWnd* meldefenster = nullptr;
    HKLANG effektpuffer[ANZAHL_EFFEKTE] = {};
    int32_t sound_ok = 0;
    int32_t effekte_pausiert = 0;
    UINT cd_geraet = 0;
    int32_t cd_spielt = 0;
    int32_t titel = 0;
    int32_t kanal[ANZAHL_KANAELE] = {-1, -1, -1, -1, -1, -1};

    // The last request to spiele_effekt, so callers can be checked.
    int32_t letzter_effekt = 0;
    int32_t letzter_kanal = 0;
    int32_t letzte_balance = 0;
    int32_t effekte_gespielt = 0;

private:
    void spiele_einmal(int32_t effekt, int32_t k, int32_t lautstaerke, int32_t balance);
    void spiele_aktuellen_titel();
    // Plays the title with this number from its start.
    void spiele_titel(int32_t nummer);
    void gib_effekte_frei();
};

// The samples of an effect file, read from an open file: checks "RIFF",
// "WAVE", an 8-bit mono PCM format chunk and the data chunk, skips every
// other chunk body, and caps the data size at what the file holds. False
// for a bad file. Samples may be empty (data size 0).
bool lies_effekt_datei(HFILE datei, std::vector<uint8_t>& samples);

extern SOUND_SYSTEM* sound_system;
