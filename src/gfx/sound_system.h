// The sound system: sound effects in six channels and the CD music
// playlist. Until the sound work is built it keeps the music fields the
// frame reads and plays nothing.
#pragma once
#include "platform/typen.h"

#include <cstdint>

class CWnd;

class SOUND_SYSTEM {
public:
    SOUND_SYSTEM(CWnd* fenster, const RECT& r);
    ~SOUND_SYSTEM() = default;

    void pausiere_musik() {}
    void setze_musik_fort() {}
    void pausiere_effekte() {}
    void setze_effekte_fort() {}
    void spiele_naechsten_titel() {}
    void stoppe_musik() {}
    // Per-frame upkeep of the effect channels.
    void aktualisiere() {}
    // Plays nothing yet; keeps the last request, so callers can be checked.
    void spiele_effekt(int32_t effekt, int32_t kanal, int32_t balance) {
        letzter_effekt = effekt;
        letzter_kanal = kanal;
        letzte_balance = balance;
        ++effekte_gespielt;
    }

    int32_t letzter_effekt = 0;
    int32_t letzter_kanal = 0;
    int32_t letzte_balance = 0;
    int32_t effekte_gespielt = 0;

    int32_t titel = 0;
    int32_t cd_spielt = 0;
    int32_t titelpause = 0;
};

extern SOUND_SYSTEM* sound_system;
