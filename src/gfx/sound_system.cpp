// The one sound object.
#include "gfx/sound_system.h"

SOUND_SYSTEM* sound_system = nullptr;

SOUND_SYSTEM::SOUND_SYSTEM(CWnd* fenster, const RECT& r) {
    (void)fenster;
    (void)r;
}
