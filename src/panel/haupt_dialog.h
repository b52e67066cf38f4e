// The control panel. Until the panel is built this is the pointer the main
// window clears, the fields the frame reads, the pop-ups the main loop
// polls, and the read-outs the loop asks for, each doing the least.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

class FAHRZEUG;
class GEBAEUDE;

// Messages the main loop and the screen manager send to the panel.
constexpr UINT WM_ROHSTOFF_AUF = WM_USER + 11;
constexpr UINT WM_INFO_AKTUALISIEREN = WM_USER + 38;
constexpr UINT WM_PRODUKTNEWS_AUF = WM_USER + 39;
constexpr UINT WM_PRODUKTNEWS_ZU = WM_USER + 40;
constexpr UINT WM_WIRTSCHAFTSNEWS_AUF = WM_USER + 51;
constexpr UINT WM_WIRTSCHAFTSNEWS_ZU = WM_USER + 52;
constexpr UINT WM_BILANZ_AUF = WM_USER + 53;
constexpr UINT WM_BILANZ_ZU = WM_USER + 54;
constexpr UINT WM_LADEN_AUF = WM_USER + 58;
constexpr UINT WM_LADEN_ZU = WM_USER + 59;
constexpr UINT WM_MISSION_GESCHEITERT_AUF = WM_USER + 74;
constexpr UINT WM_MISSION_GESCHEITERT_ZU = WM_USER + 75;
constexpr UINT WM_MISSION_ERFOLG_AUF = WM_USER + 76;
constexpr UINT WM_MISSION_ERFOLG_ZU = WM_USER + 77;
constexpr UINT WM_KARRIERE_LEVEL_AUF = WM_USER + 78;
constexpr UINT WM_KARRIERE_LEVEL_ZU = WM_USER + 79;
constexpr UINT WM_KARRIERE_STAND_AUF = WM_USER + 80;
constexpr UINT WM_KARRIERE_STAND_ZU = WM_USER + 81;
constexpr UINT WM_SPIELER_AUF = WM_USER + 90;
constexpr UINT WM_SPIELER_ZU = WM_USER + 91;
constexpr UINT WM_FAHRZEUGNEWS_AUF = WM_USER + 96;
constexpr UINT WM_FAHRZEUGNEWS_ZU = WM_USER + 97;
constexpr UINT WM_GEBAEUDENEWS_AUF = WM_USER + 98;
constexpr UINT WM_GEBAEUDENEWS_ZU = WM_USER + 99;
constexpr UINT WM_STADTWACHSTUM_START_AUF = WM_USER + 124;
constexpr UINT WM_STADTWACHSTUM_START_ZU = WM_USER + 125;

// The town-growth pop-up: the main loop runs one growth step per idle pass
// while it is open and ends the phase when `phase` is 1.
class STADTWACHSTUM_FENSTER {
public:
    virtual ~STADTWACHSTUM_FENSTER() = default;
    // Draws the progress bar; here it only ends the phase once every step ran.
    virtual void zeichne_fortschritt() {
        if (schritt >= schritte_gesamt) phase = 1;
    }
    int32_t fenster_y = 0, fenster_x = 0;
    int32_t schritte_gesamt = 0;
    int32_t schritt = 0;
    int32_t phase = 0;  // 1 when the growth is complete or stopped
};

// The rival-info pop-up: shows nothing; the frame refreshes it when the
// cash of the company it shows changes.
class GEGNERINFO_FENSTER {
public:
    virtual ~GEGNERINFO_FENSTER() = default;
    virtual void aktualisiere() {}
    int32_t firma = 1;  // the company it shows
};

// The annual balance pop-up.
class BILANZ_FENSTER {
public:
    virtual ~BILANZ_FENSTER() = default;
    // Redraws the balance from the company statistics.
    virtual void zeichne_bilanz() {}
};

// Construction status: why the last platform addition built nothing.
constexpr int32_t BAUSTATUS_OK = 0;
constexpr int32_t BAUSTATUS_MAX_SPUREN = 1;
constexpr int32_t BAUSTATUS_GEBAEUDE_IM_WEG = 2;
constexpr int32_t BAUSTATUS_WEG_IM_WEG = 3;
constexpr int32_t BAUSTATUS_GELAENDE_UNGEEIGNET = 4;
constexpr int32_t BAUSTATUS_ZU_NAHE = 5;

class HAUPTDIALOG : public CWnd {
public:
    ~HAUPTDIALOG() override;
    const char* klassen_name() const override { return "HAUPTDIALOG"; }

    // The date and the player's cash read-outs.
    virtual void zeichne_datum() {}
    virtual void zeichne_kontostand() {}
    // Writes the running game to the autosave slot.
    virtual void speichere_autosave() {}
    // Redraws the info area with the reason held in baustatus.
    virtual void zeichne_baufehler() {}

    // PLATZHALTER(HAUPTDIALOG): the read-outs and fields the map view uses;
    // each read-out does nothing until the panel draws them.
    virtual void zeichne_wegbaukosten() {}
    virtual void zeichne_abrisskosten() {}
    virtual void zeichne_gelaendekosten() {}
    virtual void zeichne_info_neubau() {}
    virtual void zeichne_info_neubau_laden() {}
    virtual void zeichne_untermenue() {}
    virtual void aktualisiere_anzeige() {}
    FAHRZEUG* info_fahrzeug = nullptr;
    GEBAEUDE* info_gebaeude = nullptr;
    int32_t info_x = 0, info_y = 0;
    int32_t punkt_an[7] = {};
    int32_t punkt_anzahl = 0;
    uint8_t uebersicht_legende[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    int32_t aktiver_knopf = 0;
    int32_t vollbild_aktiv = 0;
    int32_t baustatus = 0;

    // The pop-ups the main loop looks at; null while closed, owned here.
    STADTWACHSTUM_FENSTER* stadtwachstum_fenster = nullptr;
    GEGNERINFO_FENSTER* gegnerinfo_fenster = nullptr;
    BILANZ_FENSTER* bilanz_fenster = nullptr;
};

extern HAUPTDIALOG* haupt_dialog;
