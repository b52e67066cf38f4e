// What the modules of the platform core tell each other; not for the game,
// nor for drivers and tests (they have platform/treiber.h).
#pragma once
#include "platform/gdi.h"
#include "platform/treiber.h"
#include "platform/typen.h"

#include <string>

// Window table (fenster.cpp): the screen rectangles of the visible top-level
// windows that lie above the top-level window of h (h itself when it is
// one): a window's drawing never reaches them. Answers how many were
// written, at most `max`.
int fenster_verdeckungen(HWND h, RECT* aus, int max);
// Window table: whether h belongs to the foreground window (h itself or one
// of its child windows): the top visible top-level window that is not
// transparent, or one that owns it. Only its palette decides the screen's
// colours; a window lying under another realises its palette in the
// background and changes nothing.
bool fenster_im_vordergrund(HWND h);

// Screen buffer (gdi.cpp): made at the game size when the backend is set,
// marked changed by every draw into a window DC; the loop shows it through
// the backend when it changed.
void bildschirm_anlegen(int breite, int hoehe);
void gdi_zuruecksetzen();

// Message queue and window table (fenster.cpp) as the loop (anwendung.cpp)
// uses them. An input message carries the buttons and modifiers of its
// moment; they become the key state when the message is taken.
constexpr uint8_t EINGABE_LINKS = 1;
constexpr uint8_t EINGABE_RECHTS = 2;
constexpr uint8_t EINGABE_UMSCHALT = 4;
constexpr uint8_t EINGABE_STRG = 8;
constexpr uint8_t EINGABE_ALT = 16;
struct MSG;
void reihe_eingabe_ein(HWND h, UINT nachricht, WPARAM w, LPARAM l, POINT bildschirm, uint8_t zustand);
// The next message for the loop: posted and input messages in order, then
// WM_QUIT once the main window is gone, then WM_PAINT, then due timers.
bool nimm_nachricht(MSG* m);
// A new pass of the loop: each window may paint and each timer fire once more.
void beginne_durchgang();
// How long the loop may rest before a message is due: 0 while one waits
// (queued, a window to paint, a due timer), else the time to the next
// timer, at most `hoechstens` milliseconds.
DWORD ruhezeit_bis_zur_naechsten_nachricht(DWORD hoechstens);
// Sends WM_PAINT; a window that did not validate counts as painted unless
// it invalidated itself again while painting.
void male_fenster(HWND h);
void fenster_zuruecksetzen();
// Cursors (fenster_mauszeiger.cpp): the nearest point to p that the pointer
// may stand on, inside the held rectangle and the screen.
POINT im_mausrahmen(POINT p);
// anwendung.cpp: turns the backend's waiting input into queued messages
// (each event as verarbeite_eingabe does).
void uebernimm_eingaben();
