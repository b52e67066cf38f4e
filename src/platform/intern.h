// What the modules of the platform core tell each other; not for the game.
#pragma once
#include "platform/gdi.h"
#include "platform/typen.h"

#include <string>

// Window table (fenster.cpp): where a window's client area lies on the
// screen and the part of the screen it may draw into (its rectangle cut by
// every parent; empty while it or a parent is hidden). False for a
// destroyed or unknown handle.
bool fenster_zeichenbereich(HWND h, POINT* ursprung, RECT* clip);
// The screen rectangles of the visible top-level windows that lie above the
// top-level window of h (h itself when it is one): a window's drawing never
// reaches them. Answers how many were written, at most `max`.
int fenster_verdeckungen(HWND h, RECT* aus, int max);

// Screen buffer (gdi.cpp): made at the game size when the backend is set,
// marked changed by every draw into a window DC; the loop shows it through
// the backend when it changed.
void bildschirm_anlegen(int breite, int hoehe);
bool bildschirm_nimm_aenderung();  // true once after each change
void gdi_zuruecksetzen();

// Output lines of the headless driver (msgbox, sound, music): written to
// standard output by the headless backend, ignored by SDL2.
void schreibe_ausgabezeile(const std::string& zeile_utf8);
void setze_ausgabe_aktiv(bool aktiv);

// Message queue and window table (fenster.cpp) as the loop (anwendung.cpp)
// uses them. An input message carries the buttons and modifiers of its
// moment; they become the key state when the message is taken.
constexpr uint8_t EINGABE_LINKS = 1;
constexpr uint8_t EINGABE_RECHTS = 2;
constexpr uint8_t EINGABE_UMSCHALT = 4;
constexpr uint8_t EINGABE_STRG = 8;
constexpr uint8_t EINGABE_ALT = 16;
struct MSG;
HWND fenster_an_punkt(int x, int y);  // the top visible window under a screen point
void reihe_eingabe_ein(HWND h, UINT nachricht, WPARAM w, LPARAM l, POINT bildschirm, uint8_t zustand);
void setze_mausposition(POINT p);
// The next message for the loop: posted and input messages in order, then
// WM_QUIT once the main window is gone, then WM_PAINT, then due timers.
bool nimm_nachricht(MSG* m);
// A new pass of the loop: each window may paint and each timer fire once more.
void beginne_durchgang();
bool fenster_ungueltiger_bereich(HWND h, RECT* r);  // false: nothing invalid
// Sends WM_PAINT; a window that did not validate counts as painted unless
// it invalidated itself again while painting.
void male_fenster(HWND h);
void fenster_zuruecksetzen();
// anwendung.cpp: turns the backend's waiting input into queued messages;
// verarbeite_eingabe does so for one event (mouse to the capture window or
// the window under the point, keys and text to the focus window or the
// main window, a close request to the main window).
void uebernimm_eingaben();
struct EINGABE;
void verarbeite_eingabe(const EINGABE& e);

// Cursors: the picture of a registered cursor (32 x 32: 0 transparent,
// 1 black, 2 white) for the backend; false for a standard cursor.
bool hole_mauszeiger_bild(int ressource, int* hot_x, int* hot_y, const uint8_t** pixel32x32);
// The rectangle the cursor is held in; false while it is free.
bool hole_cursor_klemme(RECT* r);
