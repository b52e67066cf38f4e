// The start menu: a full-screen picture with its buttons, a new mission,
// scenario or career, a new game, load game and quit. The main window acts
// on its close message.
#pragma once
#include "screens/fs_bildschirm.h"

class BUTTONS;

// The start menu's choices, carried by its close message.
constexpr LPARAM START_NEUES_SPIEL = 4;
constexpr LPARAM START_SPIEL_LADEN = 6;
constexpr LPARAM START_BEENDEN = 9;
constexpr LPARAM START_ABBRUCH = 15;
// The ways into the prepared levels: the mission or scenario choice over a
// fresh game view, or the first stage of the career.
constexpr LPARAM START_NEUE_MISSION = 20;
constexpr LPARAM START_NEUES_SZENARIO = 21;
constexpr LPARAM START_NEUE_KARRIERE = 22;

// The commands of the menu picture's entries (the loading pop-up's cancel is
// ID_LOAD_ABBRUCH).
constexpr UINT ID_START_WEITERSPIELEN = 40166;
constexpr UINT ID_START_NEUES_SPIEL = 40167;
constexpr UINT ID_START_NEUE_KARRIERE = 40168;
constexpr UINT ID_START_SPIEL_LADEN = 40169;
constexpr UINT ID_START_EDITOR = 40170;
constexpr UINT ID_START_BESTENLISTE = 40171;
constexpr UINT ID_START_BEENDEN = 40172;
constexpr UINT ID_START_NEUES_SCENARIO = 40292;
constexpr UINT ID_START_NEUE_MISSION = 40293;
constexpr UINT ID_START_TUTORIAL = 40362;

class FS_START : public FS_BILDSCHIRM {
public:
    ~FS_START() override;

    // Loads the pictures from the game folder's "bewerb" folder and makes the
    // window; the style and rectangle are not read.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern);

    BUTTONS* knoepfe[10] = {};

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnPaint() override;
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    // The start menu has no key handler: Enter does nothing.
    void OnChar(UINT, UINT, UINT) override {}
};
