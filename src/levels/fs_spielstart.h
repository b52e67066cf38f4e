// The new-game settings: season, the five settings of the world generator,
// start capital, random events, the set of town names and a preset that
// sets most of them at once. The labels are part of the background; the
// screen draws only the marks of the chosen options. OK leaves the choices
// in the game state (and the start capital in the screen, where the main
// window reads it), cancel goes back to the start menu.
#pragma once
#include "screens/fs_bildschirm.h"

#include <cstdint>

class BUTTONS;

// The option groups, in the order of their columns on the picture: the
// upper row left to right, then the lower row.
enum SPIELSTART_GRUPPE : int32_t {
    GRUPPE_JAHRESZEIT,
    GRUPPE_WELT_1,
    GRUPPE_WELT_0,
    GRUPPE_WELT_2,
    GRUPPE_WELT_4,
    GRUPPE_WELT_3,
    GRUPPE_STARTKAPITAL,
    GRUPPE_OHNE_EREIGNISSE,
    GRUPPE_STADTNAMEN,
    GRUPPE_VORGABE,
    SPIELSTART_GRUPPEN,
};

// Where a group lies in the 640 x 480 area and how it shows its value.
struct SPIELSTART_SPALTE {
    int32_t links, oben;  // the first option's click rectangle
    int32_t optionen;
    bool stufen;        // level: the chosen option and every one below it marked
    bool macht_eigene;  // a click turns the preset to "own settings"
};
constexpr int32_t OPTION_BREITE = 112, OPTION_HOEHE = 16, OPTION_ABSTAND = 24;
constexpr SPIELSTART_SPALTE SPIELSTART_SPALTEN[SPIELSTART_GRUPPEN] = {
    {16, 84, 3, false, false},   {144, 84, 5, true, true},    {272, 84, 5, true, true},   {400, 84, 5, true, true},
    {528, 84, 5, true, true},    {16, 264, 5, true, true},    {144, 264, 5, false, true}, {272, 264, 2, false, true},
    {400, 264, 5, false, false}, {528, 264, 4, false, false},
};
// The mark's image in the button sheet.
constexpr int32_t MARKE_X = 32, MARKE_Y = 0;
constexpr int32_t VORGABE_EIGENE = 3;

class FS_SPIELSTART : public FS_BILDSCHIRM {
public:
    ~FS_SPIELSTART() override;

    // Loads "scr_0a" and "scb_0a" of the data folder and makes the window;
    // the style and rectangle are not read.
    void erzeuge(DWORD stil, const RECT& r, CWnd* eltern);

    void on_prod_ok();
    void on_prod_abbruch();
    // What OK stores into the game state: the world settings, season, town
    // names and events. The start capital stays here for the main window.
    void uebernimm_wahl() const;
    // Preset 0, 1 or 2 sets its values; 3 (own settings) changes nothing.
    void waehle_vorgabe(int32_t vorgabe);
    // The value of a group.
    int32_t& wahl(int32_t gruppe);
    // Whether option `option` of the group is marked at its current value.
    bool markiert(int32_t gruppe, int32_t option);

    int32_t wahl_jahreszeit = 2;
    int32_t wahl_welt_0 = 2;
    int32_t wahl_welt_1 = 2;
    int32_t wahl_welt_3 = 2;
    int32_t wahl_welt_2 = 2;
    int32_t wahl_welt_4 = 2;
    int32_t wahl_startkapital = 2;
    int32_t wahl_ohne_ereignisse = 0;
    int32_t wahl_stadtnamen = 0;
    int32_t wahl_vorgabe = 1;
    // The options' click rectangles in window coordinates, group by group.
    RECT felder[50] = {};
    // The background as loaded, without marks: what a group's column is
    // restored from before its marks are drawn again.
    PUFFER_BILD hintergrund_sauber;

protected:
    int OnCreate(CREATESTRUCT* cs) override;
    void OnLButtonDown(UINT flags, POINT p) override;

private:
    // The first entry of `felder` that belongs to the group.
    static int32_t erstes_feld(int32_t gruppe);
    // Restores the group's column and draws its marks into `hintergrund`;
    // with `zeigen`, copies the column to the window.
    void zeichne_gruppe(int32_t gruppe, bool zeigen);
    void zeichne_alles() override;
};
