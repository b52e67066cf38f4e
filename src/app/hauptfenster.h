// The main window: the program's only top-level window. It fixes the screen
// geometry, creates the static tables, owns the keyboard shortcuts, holds
// back mouse moves over the map view that come too fast, opens and closes
// the full-screen windows, and at the end frees the game state and writes
// the options back.
#pragma once
#include "platform/fenster.h"

#include <cstdint>

class HAUPTFENSTER : public CWnd {
public:
    HAUPTFENSTER();
    ~HAUPTFENSTER() override;
    const char* klassen_name() const override { return "HAUPTFENSTER"; }

    BOOL PreTranslateMessage(MSG* msg) override;

    void lade_tastenkuerzel();
    void loesche_tastenkuerzel();
    HACCEL hole_tastenkuerzel() const { return tastenkuerzel; }
    // The task bar of the desktop shell; there is none to push aside here.
    void verstecke_taskleiste() {}
    void zeige_taskleiste() {}

    // Message handlers of the screen manager, one per message.
    virtual LRESULT on_logo_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_logo_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_musik_ende(WPARAM w, LPARAM l);
    virtual LRESULT on_start_auf(WPARAM w, LPARAM l);
    virtual LRESULT on_start_zu(WPARAM w, LPARAM l);
    virtual LRESULT on_programm_abbrechen(WPARAM w, LPARAM l);

    // The screens; null while closed. PLATZHALTER(screens): their own classes
    // come with the screens; until then they are plain windows.
    CWnd* fs_produktion = nullptr;
    CWnd* fs_bestenliste = nullptr;
    CWnd* fs_select_gegner = nullptr;
    CWnd* fs_verkauf_statistik = nullptr;
    CWnd* fs_lagerhalle = nullptr;
    CWnd* fs_fahrzeug_kauf = nullptr;
    CWnd* fs_fahrzeug_kauf_lkw = nullptr;
    CWnd* fs_neue_welt = nullptr;
    CWnd* fs_start = nullptr;
    CWnd* fs_produkt_hilfe = nullptr;
    CWnd* fs_gebaude_kauf = nullptr;
    CWnd* fs_editorstart = nullptr;
    CWnd* fs_spielstart = nullptr;
    CWnd* fs_statistik = nullptr;
    CWnd* fs_karriere = nullptr;
    CWnd* fs_spielende = nullptr;
    CWnd* fs_logo = nullptr;
    CWnd* fs_tutorial = nullptr;
    HACCEL tastenkuerzel = nullptr;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnClose() override;
    void OnPaint() override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;
    LRESULT WindowProc(UINT nachricht, WPARAM w, LPARAM l) override;

private:
    HDC fenster_dc_ = nullptr;
    // Set when a missing data file ended the program: it then ends with a
    // non-zero exit code, as a failed start must not look like a clean end.
    bool abgebrochen_ = false;
};

// Screens reached through globals, because other windows open them too.
extern CWnd* fs_verkauf;
extern CWnd* fs_fahrplan_neu;
extern CWnd* gen_fortschritt;

// The accelerator resource of the keyboard shortcuts.
constexpr int TASTENKUERZEL_RESSOURCE = 108;
