// Screens that the game knows by their messages but that show nothing: the
// career choice, the editor start, the new-world settings, the generation
// progress, the high-score list and the tutorial. Their creation makes no
// window and their handlers do nothing.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

class FS_LEER : public CWnd {
public:
    void erzeuge(DWORD, const RECT&, CWnd*, int32_t = 0) {}

protected:
    BOOL OnCommand(WPARAM, LPARAM) override { return TRUE; }
    void OnChar(UINT, UINT, UINT) override {}
    void OnLButtonDown(UINT, POINT) override {}
};

class FS_KARRIERE : public FS_LEER {
public:
};
class FS_EDITORSTART : public FS_LEER {
public:
};
class FS_NEUE_WELT : public FS_LEER {
public:
};
class FS_BESTENLISTE : public FS_LEER {
public:
};
class FS_TUTORIAL : public FS_LEER {
public:
};

// The world generation's progress: the free-game start and the generator
// write its counters, and it draws nothing.
class FS_GEN_FORTSCHRITT : public FS_LEER {
public:
    void zeige_fortschritt() {}
    int32_t gesamt = 0;
    int32_t erreicht = 0;
    int32_t phase = 0;
    int32_t berge_fertig = 0, staedte_fertig = 0, waelder_fertig = 0, industrie_fertig = 0;
};

// The open screen, reached through a global because other windows open it too.
inline FS_GEN_FORTSCHRITT* gen_fortschritt = nullptr;
