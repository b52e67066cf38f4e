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
    void spiele_effekt(int32_t effekt, int32_t kanal, int32_t balance) {
        (void)effekt;
        (void)kanal;
        (void)balance;
    }

    int32_t titel = 0;
    int32_t cd_spielt = 0;
    int32_t titelpause = 0;
};

extern SOUND_SYSTEM* sound_system;
