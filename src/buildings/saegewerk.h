// The saw mill (type 11): timber felled tree by tree in the forest around
// it; once the forest is used up it only sells what it holds.
#pragma once
#include "buildings/gebaeude.h"
#include "buildings/lagerplatz.h"

constexpr int32_t SAEGEWERK_FENSTER = 11;  // the forest window is 11 x 11 cells

class SAEGEWERK : public GEBAEUDE {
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
    void beeinflusse_stadt(int32_t stadt, int32_t gewicht) override {
        wirke_nach_typ(stadt, gewicht, GEBAEUDETYP_SAEGEWERK);
    }

    void aktualisiere() override;
    int32_t entnimm_ware(int32_t produkt, int32_t menge, int32_t teiler, int32_t firma) override;
    int32_t hole_produkt() override { return 0; }
    int32_t hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) override;
    // Timber still standing in the window, and the reserve.
    int32_t hole_gesamt() override;
    int32_t hole_kapazitaet(int32_t) override { return kapazitaet; }
    void berechne_kapazitaet() override;
    int32_t hole_preis(int32_t p) override { return p == 0 ? preis : 0; }
    int32_t hole_merker() override { return merker; }
    void setze_merker(int32_t wert) override { merker = wert; }

    // Fells one tree of the first tree cell in the window; the view is
    // redrawn when asked.
    void faelle_baum(bool neu_zeichnen);

    int32_t baum_x = -1, baum_y = -1;  // the tree cell cut last
    uint8_t arbeit[3] = {};            // work bytes of the last cut
    int32_t reserve = 0;
    int32_t wald[SAEGEWERK_FENSTER][SAEGEWERK_FENSTER] = {};
    LAGERPLATZ lager{0, 0, 1};
    int32_t kapazitaet = 0;
    int32_t preis = 0;
    int32_t merker = 1;

private:
    void lies_wald();
};
