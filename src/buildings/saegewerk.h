// The saw mill (type 11): timber felled tree by tree in the forest around
// it; once the forest is used up it only sells what it holds.
#pragma once
#include "buildings/rohstoff.h"

constexpr int32_t SAEGEWERK_FENSTER = 11;  // the forest window is 11 x 11 cells

class SAEGEWERK : public ROHSTOFFSTELLE {
public:
    // A new saw mill fells its first tree at once; one read from a file
    // (faellen 0) takes everything from its record instead.
    SAEGEWERK(int32_t x = 0, int32_t y = 0, int32_t faellen = 1);

    static constexpr int32_t SATZ_GROESSE = 523;
    static constexpr int32_t LADE_KAPAZITAET = 48;
    static constexpr int32_t HOLZ_JE_BAUM = 96;
    static constexpr int32_t INFOSEITE = 6;
    bool lade(DATEI_LESER& datei) override;
    bool speichere(DATEI_SCHREIBER& datei) override;
    static bool pruefe_satz(DATEI_LESER& datei);

    void aktualisiere() override;
    // Timber still standing in the window, and the reserve.
    int32_t hole_gesamt() override;
    void berechne_kapazitaet() override;

    // Fells one tree of the first tree cell in the window; the view is
    // redrawn when asked.
    void faelle_baum(bool neu_zeichnen);

    int32_t baum_x = -1, baum_y = -1;  // the tree cell cut last
    uint8_t arbeit[3] = {};            // work bytes of the last cut
    int32_t reserve = 0;
    int32_t wald[SAEGEWERK_FENSTER][SAEGEWERK_FENSTER] = {};

protected:
    int32_t infoseite() const override { return INFOSEITE; }

private:
    void lies_wald();
};
