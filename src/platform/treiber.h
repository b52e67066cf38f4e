// What drives the platform from outside the game: the program's entry, the
// headless script driver, tests and benchmarks. They feed input, switch the
// output lines on and look at the window table and the screen; the game
// itself never includes this.
#pragma once
#include "platform/gdi.h"
#include "platform/skriptbefehl.h"
#include "platform/typen.h"

#include <vector>

// Output lines of the headless driver (msgbox, sound, music, commands):
// written to standard output while on (headless), dropped while off (SDL2).
void setze_ausgabe_aktiv(bool aktiv);

// Turns one input event into queued messages: mouse to the capture window or
// the window under the point (the point held where the pointer is held),
// keys and text to the focus window or the main window, the close box and
// Alt+F4 as SC_CLOSE and the system's end as WM_CLOSE to the main window.
struct EINGABE;
void verarbeite_eingabe(const EINGABE& e);
// Where the mouse is on the screen, as a driver puts it without a move message.
void setze_mausposition(POINT p);
// Whether the pointer stands over the game picture, as a driver puts it.
void setze_maus_im_bild(bool im_bild);

// Window table: where a window's client area lies on the screen and the
// part of the screen it may draw into (its rectangle cut by every parent;
// empty while it or a parent is hidden). False for a destroyed or unknown
// handle.
bool fenster_zeichenbereich(HWND h, POINT* ursprung, RECT* clip);
HWND fenster_an_punkt(int x, int y);  // the top visible window under a screen point, frame included
// Every window in paint order (bottom first; a parent before its children).
std::vector<HWND> fenster_in_malreihenfolge();
// The game's open pop-ups and full-screen screens (its window classes named
// ..._FENSTER or FS_...), in paint order.
class CWnd;
std::vector<CWnd*> offene_spielfenster();
bool fenster_ungueltiger_bereich(HWND h, RECT* r);  // false: nothing invalid

// Screen buffer: true once after each change.
bool bildschirm_nimm_aenderung();

// Cursors: the picture of a registered cursor (32 x 32: 0 transparent,
// 1 black, 2 white) for the backend; false for a standard cursor.
bool hole_mauszeiger_bild(int ressource, int* hot_x, int* hot_y, const uint8_t** pixel32x32);
// The rectangle the cursor is held in; false while it is free.
bool hole_cursor_klemme(RECT* r);
