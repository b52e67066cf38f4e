// The keyboard shortcuts of a running game: the accelerator table and the
// command ids its keys send to the main window.
#pragma once
#include <cstdint>

// Registers the accelerator table under its resource number (once).
void registriere_tastenkuerzel_tabelle();

enum TASTEN_BEFEHL : int32_t {
    TASTE_ZOOM_1 = 40337,
    TASTE_ZOOM_2 = 40338,
    TASTE_ZOOM_4 = 40339,
    TASTE_ZOOM_16 = 40340,
    TASTE_GITTERNETZ = 40089,
    TASTE_BAEUME = 40090,
    TASTE_STADTGEBAEUDE = 40091,
    TASTE_STADTNAME = 40327,
    TASTE_GEBAEUDENAMEN = 40328,
    TASTE_PRODUKTION = 40326,
    TASTE_ZEIGER = 40335,
    TASTE_BILANZ = 40329,
    TASTE_SUCHEN = 40361,
    TASTE_GEBAEUDE = 40331,
    TASTE_HEBEN_SENKEN = 40333,
    TASTE_INFO = 40330,
    TASTE_LADEN = 40323,
    TASTE_PANEL_SEITE = 40316,
    TASTE_NEUES_GEBAEUDE = 40336,
    TASTE_OPTIONEN = 40325,
    TASTE_PAUSE = 40365,
    TASTE_MISSION_GESCHEITERT = 40105,
    TASTE_BEENDEN = 40322,
    TASTE_ABREISSEN = 40334,
    TASTE_SPEICHERN = 40324,
    TASTE_WEGE = 40332,
    TASTE_DREHEN = 40195,
    TASTE_OBEN = 40196,
    TASTE_RECHTS = 40197,
    TASTE_UNTEN = 40198,
    TASTE_LINKS = 40199,
    TASTE_LESEZEICHEN_1 = 40341,         // .. 40350 for F10
    TASTE_LESEZEICHEN_SETZEN_1 = 40351,  // .. 40360 for Shift+F10
    BEFEHL_ANIMATIONEN = 40315,
};
