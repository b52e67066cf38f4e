// Numbers of the game's own window messages (WM_USER + n) that the main
// window handles as the screen manager.
#pragma once
#include "gfx/programm_abbruch.h"
#include "platform/typen.h"

constexpr UINT WM_SPIEL_BEENDEN = WM_USER + 5;
constexpr UINT WM_PRODUKTION_AUF = WM_USER + 6;
constexpr UINT WM_PRODUKTION_ZU = WM_USER + 7;
constexpr UINT WM_VERKAUF_AUF = WM_USER + 14;
constexpr UINT WM_VERKAUF_ZU = WM_USER + 15;
constexpr UINT WM_VERKAUF_STATISTIK_AUF = WM_USER + 16;
constexpr UINT WM_VERKAUF_STATISTIK_ZU = WM_USER + 17;
constexpr UINT WM_GEBAUDE_KAUF_AUF = WM_USER + 21;
constexpr UINT WM_GEBAUDE_KAUF_ZU = WM_USER + 22;
constexpr UINT WM_LAGERHALLE_AUF = WM_USER + 23;
constexpr UINT WM_LAGERHALLE_ZU = WM_USER + 24;
constexpr UINT WM_FAHRPLAN_AUF = WM_USER + 27;
constexpr UINT WM_FAHRPLAN_ZU = WM_USER + 28;
constexpr UINT WM_FAHRZEUG_KAUF_LKW_AUF = WM_USER + 29;
constexpr UINT WM_FAHRZEUG_KAUF_LKW_ZU = WM_USER + 30;
constexpr UINT WM_FAHRZEUG_KAUF_AUF = WM_USER + 31;
constexpr UINT WM_FAHRZEUG_KAUF_ZU = WM_USER + 32;
// Who asks for a vehicle purchase screen (WPARAM of the two opening
// messages): a free bay or platform clicked on the map, where OK buys a
// vehicle, or the open timetable's "Neuer LKW" / "Neue Lok", where OK gives
// the timetable's vehicle the model chosen.
constexpr WPARAM KAUF_AUF_DER_KARTE = 0;
constexpr WPARAM KAUF_MODELLWECHSEL = 1;
constexpr UINT WM_NEUE_WELT_AUF = WM_USER + 41;
constexpr UINT WM_NEUE_WELT_ZU = WM_USER + 42;
constexpr UINT WM_START_AUF = WM_USER + 45;
constexpr UINT WM_START_ZU = WM_USER + 46;
constexpr UINT WM_EDITORSTART_AUF = WM_USER + 47;
constexpr UINT WM_EDITORSTART_ZU = WM_USER + 48;
constexpr UINT WM_SPIELSTART_AUF = WM_USER + 49;
constexpr UINT WM_SPIELSTART_ZU = WM_USER + 50;
constexpr UINT WM_STATISTIK_AUF = WM_USER + 56;
constexpr UINT WM_STATISTIK_ZU = WM_USER + 57;
constexpr UINT WM_TASTENKUERZEL_AN = WM_USER + 62;
constexpr UINT WM_TASTENKUERZEL_AUS = WM_USER + 63;
constexpr UINT WM_KARRIERE_AUF = WM_USER + 64;
constexpr UINT WM_KARRIERE_ZU = WM_USER + 65;
constexpr UINT WM_SPIELENDE_AUF = WM_USER + 72;
constexpr UINT WM_SPIELENDE_ZU = WM_USER + 73;
constexpr UINT WM_ALLE_SCHLIESSEN = WM_USER + 89;
constexpr UINT WM_GEN_FORTSCHRITT_AUF = WM_USER + 100;
constexpr UINT WM_GEN_FORTSCHRITT_ZU = WM_USER + 101;
constexpr UINT WM_PRODUKT_HILFE_AUF = WM_USER + 102;
constexpr UINT WM_PRODUKT_HILFE_ZU = WM_USER + 103;
constexpr UINT WM_KONTOSTAND_GEAENDERT = WM_USER + 106;
constexpr UINT WM_SELECT_GEGNER_AUF = WM_USER + 107;
constexpr UINT WM_SELECT_GEGNER_ZU = WM_USER + 108;
constexpr UINT WM_BESTENLISTE_AUF = WM_USER + 113;
constexpr UINT WM_BESTENLISTE_ZU = WM_USER + 114;
// WM_USER + 115, WM_PROGRAMM_ABBRECHEN, comes with gfx/programm_abbruch.h.
constexpr UINT WM_LOGO_AUF = WM_USER + 116;
constexpr UINT WM_LOGO_ZU = WM_USER + 117;
constexpr UINT WM_TUTORIAL_AUF = WM_USER + 118;
constexpr UINT WM_TUTORIAL_ZU = WM_USER + 119;

// Command ids of the screens' buttons (WM_COMMAND), named after the
// buttons; several screens share one id for their OK or cancel button.
constexpr UINT ID_PROD_OK = 40112;
constexpr UINT ID_PROD_ABBRUCH = 40113;
constexpr UINT ID_PROD1_OK = 40122;
constexpr UINT ID_PROD1_ABBRUCH = 40123;
constexpr UINT ID_GEBAUDE_ABBRIUCH = 40128;
constexpr UINT ID_LAGER_OK = 40129;
constexpr UINT ID_FAHR_ABBRUCH = 40133;
constexpr UINT ID_FAHRZEUG_ABBRUCH = 40141;
constexpr UINT ID_LOAD_ABBRUCH = 40187;
