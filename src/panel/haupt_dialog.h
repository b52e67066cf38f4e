// The control panel. Until the panel is built this is the pointer the main
// window clears, the fields the frame reads, the pop-ups the main loop
// polls, and the read-outs the loop asks for, each doing the least.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

// Messages the main loop and the screen manager send to the panel.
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
class GEGNERINFO_FENSTER : public CWnd {
public:
    ~GEGNERINFO_FENSTER() override = default;
    virtual void aktualisiere() {}
    int32_t firma = 1;  // the company it shows
};

// The annual balance pop-up.
class BILANZ_FENSTER : public CWnd {
public:
    ~BILANZ_FENSTER() override = default;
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

// Button indices of the panel: 0..14 the game's, 15..23 the editor's.
// PLATZHALTER(HAUPTDIALOG)
constexpr int32_t KNOPF_SPIEL = 0;
constexpr int32_t KNOPF_DATEI = 1;
constexpr int32_t KNOPF_OPTIONEN = 2;
constexpr int32_t KNOPF_ANZEIGE = 3;
constexpr int32_t KNOPF_PRODUKTHILFE = 4;
constexpr int32_t KNOPF_ROTATION = 5;
constexpr int32_t KNOPF_BERICHTE = 6;
constexpr int32_t KNOPF_BILANZ = 7;
constexpr int32_t KNOPF_NEWS = 8;
constexpr int32_t KNOPF_INFO = 9;
constexpr int32_t KNOPF_ZOOM = 10;
constexpr int32_t KNOPF_GEBAEUDE = 11;
constexpr int32_t KNOPF_WEGE = 12;
constexpr int32_t KNOPF_ABRISS = 13;
constexpr int32_t KNOPF_ZEIGER = 14;
constexpr int32_t KNOPF_E_BEENDEN = 15;
constexpr int32_t KNOPF_E_DATEI = 16;
constexpr int32_t KNOPF_E_ANZEIGE = 17;
constexpr int32_t KNOPF_E_INFO = 18;
constexpr int32_t KNOPF_E_ZOOM = 19;
constexpr int32_t KNOPF_E_WELT = 20;
constexpr int32_t KNOPF_E_STADT = 21;
constexpr int32_t KNOPF_E_ABRISS = 22;
constexpr int32_t KNOPF_E_WEGE = 23;

// Messages of the panel's pop-ups that the screens and keys send.
// PLATZHALTER(HAUPTDIALOG)
constexpr UINT WM_SUCHEN_AUF = WM_USER + 104;
constexpr UINT WM_OPTIONEN_AUF = WM_USER + 126;
constexpr UINT WM_BEENDEN_AUF = WM_USER + 70;
constexpr UINT WM_ZURUECKZIEHEN_AUF = WM_USER + 120;
constexpr UINT WM_NAECHSTER_LEVEL_AUF = WM_USER + 129;
constexpr UINT WM_SPEICHERN_AUF = WM_USER + 60;
constexpr UINT WM_VORSTAND_AUF = WM_USER + 82;
constexpr UINT WM_SPIELZIEL_AUF = WM_USER + 84;
constexpr UINT WM_KARRIERE_TEXT_AUF = WM_USER + 86;
constexpr UINT WM_GEGNERNEWS_AUF = WM_USER + 109;
constexpr UINT WM_GEGNERINFO_AUF = WM_USER + 111;
constexpr UINT WM_TERMINAL_NAME_AUF = WM_USER + 92;
constexpr UINT WM_STADT_NAME_AUF = WM_USER + 94;
constexpr UINT WM_MISSION_WAHL_AUF = WM_USER + 66;
constexpr UINT WM_SZENARIO_WAHL_AUF = WM_USER + 68;

class FAHRZEUG;
class GEBAEUDE;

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

    int32_t aktiver_knopf = 0;
    int32_t vollbild_aktiv = 0;
    int32_t baustatus = 0;

    // PLATZHALTER(HAUPTDIALOG): what the screen manager, the shortcuts and
    // the panel commands read and call until the real panel draws them.
    virtual void zeichne_knopfauswahl() { vorheriger_knopf = aktiver_knopf; }
    virtual void zeichne_untermenue() {}
    virtual void schliesse_untermenue();
    virtual void aktualisiere_anzeige() {}
    virtual void zeichne_info_neubau() {}
    virtual void schliesse_alle_fenster();
    // Loads the prepared new game; a level file by path (false: not loaded).
    virtual void lade_neues_spiel() {}
    virtual bool lade_level(const char* pfad) {
        (void)pfad;
        return false;
    }
    int32_t bestaetigung_art = 0;
    int32_t vorheriger_knopf = 0;
    FAHRZEUG* info_fahrzeug = nullptr;
    GEBAEUDE* info_gebaeude = nullptr;
    int32_t info_modus = 0;
    int32_t info_x = 0, info_y = 0;
    int32_t eintrag_markiert[7] = {};
    int32_t eintrag_text[7] = {};
    int32_t eintrag_befehl[7] = {};
    int32_t eintrag_anzahl = 0;
    CWnd* fahrzeugnews_fenster = nullptr;
    CWnd* produktnews_fenster = nullptr;
    CWnd* wirtschaftsnews_fenster = nullptr;
    CWnd* gebaeudenews_fenster = nullptr;
    CWnd* gegnernews_fenster = nullptr;

    // The panel's commands (buttons and strips), one handler each.
    void fuehre_befehl_aus(int32_t befehl);
    void on_knopf(int32_t knopf);
    void on_regeneration();
    void on_rename();

protected:
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;

public:

    // The pop-ups the main loop looks at; null while closed, owned here.
    STADTWACHSTUM_FENSTER* stadtwachstum_fenster = nullptr;
    GEGNERINFO_FENSTER* gegnerinfo_fenster = nullptr;
    BILANZ_FENSTER* bilanz_fenster = nullptr;
};

extern HAUPTDIALOG* haupt_dialog;
