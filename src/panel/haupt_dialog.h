// The control panel. Until the panel is built this is the pointer the main
// window clears and the fields the frame reads.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

class HAUPTDIALOG : public CWnd {
public:
    const char* klassen_name() const override { return "HAUPTDIALOG"; }
    int32_t aktiver_knopf = 0;
    int32_t vollbild_aktiv = 0;
    int32_t baustatus = 0;
};

extern HAUPTDIALOG* haupt_dialog;
