// The frame's receiver of the world's reports: the screens' one, with what
// only the application object and the main window can answer.
#pragma once
#include "panel/spiel_meldungen.h"

class RAHMEN_MELDUNGEN : public SPIEL_MELDUNGEN {
public:
    void ereignis_starten() override;
    void level_geladen(uint32_t viertelmonat_gelaufen) override;
    bool tastenkuerzel_an() const override;
};
