// What the building and the vehicle purchase screens share: the picture of
// the selected kind at the left of the lists, and their paint.
#pragma once
#include "screens/fs_bildschirm.h"

#include <string>

class FS_KAUF_BILDSCHIRM : public FS_BILDSCHIRM {
public:
    ~FS_KAUF_BILDSCHIRM() override;

    // The selected kind's picture and information lines.
    virtual void zeige_bild() = 0;
    virtual void zeige_info() = 0;

    PUFFER_BILD bild;

protected:
    // Loads the picture of the selected kind anew and shows it.
    void zeige_bild_aus(const std::string& pfad);
    // A new selection: its picture and lines, and the lists drawn again.
    void zeige_wahl();
    // The tile pattern, the background, the picture and the lists.
    void OnPaint() override;
};
