// The interface between the platform core and its two backends (SDL2 and
// headless): showing the screen buffer, delivering input, time, message
// boxes and the cursor.
#pragma once
#include "platform/gdi.h"
#include "platform/typen.h"

#include <functional>
#include <string>

// One input event in screen-buffer pixels; the core turns it into window
// messages (mouse to the window under the point or to the capture window,
// keys to the focus window).
struct EINGABE {
    enum Art {
        NICHTS,
        MAUS_BEWEGT,
        TASTE_GEDRUECKT,
        TASTE_LOSGELASSEN,
        KNOPF_GEDRUECKT,
        KNOPF_LOSGELASSEN,
        TEXT,
        MAUS_WEG,    // the pointer left the window: nothing under it takes a message
        SCHLIESSEN,  // the window's close box: the program may ask first
        BEENDEN      // the system ends the program (a signal, the session's end)
    } art = NICHTS;
    int x = 0, y = 0;
    int knopf = 0;   // 0 left, 1 right
    UINT taste = 0;  // virtual key
    bool umschalt = false;
    bool strg = false;
    std::string text{};  // UTF-8 text input
    bool alt = false;
    // A mouse event on a bar beside the game picture (a window of another
    // shape) comes at the nearest picture point, with this false.
    bool im_bild = true;
};

class BACKEND {
public:
    virtual ~BACKEND() = default;
    virtual DWORD zeit() = 0;
    // Next waiting input event; false when none waits.
    virtual bool hole_eingabe(EINGABE& e) = 0;
    // Shows the screen buffer (called after it changed).
    virtual void zeige(const BILDSCHIRM& b) = 0;
    virtual int nachrichtenbox(const std::string& text_utf8, const std::string& titel_utf8, UINT stil) = 0;
    virtual void setze_mauszeiger(int ressource) = 0;
    // The system's hold on a real pointer, in screen-buffer pixels: the
    // rectangle it cannot leave (right and bottom exclusive; null frees it)
    // and a point to put it at. The core keeps every position the game sees
    // inside the rectangle itself, so a backend without a real pointer needs
    // neither.
    virtual void halte_maus(const RECT* r) { (void)r; }
    virtual void setze_maus(POINT p) { (void)p; }
    // Called when the loop has nothing to do for a moment: returns when input
    // arrives or after at most `hoechstens_ms` milliseconds (0: at once,
    // INFINITE: only when input arrives).
    virtual void ruhe(DWORD hoechstens_ms) = 0;
};

// The game size chosen for this run (640 x 480, 800 x 600 or 1024 x 768)
// and the backend that serves it; set once before the application starts.
void setze_backend(BACKEND* b, int breite, int hoehe);
BACKEND* hole_backend();

// Runs the application: InitInstance, then the message loop with idle
// passes until the process ends. Answers the exit code.
class CWinApp;
int starte_anwendung(CWinApp& app);

// One pass of the loop, for drivers that step the program themselves:
// takes waiting input, handles every queued message, then one idle pass.
// Answers false once the process has ended (exit code in *code).
bool anwendung_schritt(CWinApp& app, int* code);
// Handles every queued message without an idle pass.
bool anwendung_nachrichten(CWinApp& app, int* code);
// Initialises the application for stepping; false when it ended already.
bool anwendung_beginnt(CWinApp& app, int* code);
// Runs a piece of the program from outside the loop (a command the game
// adds to the driver), so that an end it asks for on the way (Cancel in a
// missing-file box) ends the run as it would inside the loop. False once
// the process has ended (exit code in *code).
bool anwendung_aufruf(CWinApp& app, const std::function<void()>& was, int* code);
// Empties every table of the platform (windows, queue, timers, capture,
// cursor, screen), for tests that start the program more than once.
void plattform_zuruecksetzen();
// Makes the tables of the platform that come into being at their first use
// (windows, drawing, the loop), and changes nothing in them. What is made
// after this call is taken down at the program's end before them: a test
// environment kept in a static until then still finds them when it closes.
void plattform_anlegen();
