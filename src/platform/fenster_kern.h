// What the files of the window table (fenster*.cpp) share among
// themselves: the window records, the message queue, the timers and the
// state they live in. Not for the rest of the platform, nor for the game.
#pragma once
#include "platform/fenster.h"
#include "platform/typen.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct TASTEN_TABELLE {
    std::vector<ACCEL> eintraege;
};

struct CURSOR_KERN {
    int ressource = 0;
    int hot_x = 0;
    int hot_y = 0;
    std::vector<uint8_t> pixel;  // 32 x 32, empty for a standard cursor
};

namespace fenster_kern {

// One window. Child windows (WS_CHILD without WS_POPUP, with a parent) keep
// their rectangle in the parent's client coordinates and live in the
// parent's child list; every other window is top-level: screen
// coordinates, in the one top-level list, owned by its parent if it has one.
struct FENSTER {
    HWND h = nullptr;
    CWnd* objekt = nullptr;     // null once the object let go of it
    FENSTER* eltern = nullptr;  // parent of a child, owner of a top-level window
    bool kind = false;
    bool oben_fest = false;        // topmost (top-level windows only)
    std::vector<FENSTER*> kinder;  // child windows, bottom to top
    DWORD stil = 0;
    DWORD ex_stil = 0;
    RECT rect;
    UINT id = 0;
    std::string text;
    RECT ungueltig;  // bounding rectangle, client coordinates
    bool ist_ungueltig = false;
    uint32_t invalidierungen = 0;  // counts every invalidation
    uint32_t gemalt_durchgang = 0;
    bool wird_zerstoert = false;
};

struct EINTRAG {
    MSG m;
    bool eingabe = false;
    uint8_t zustand = 0;  // buttons and modifiers at the moment of the input
};

struct ZEITGEBER {
    HWND h = nullptr;
    uintptr_t id = 0;
    UINT ms = 0;
    DWORD faellig = 0;
    uint32_t durchgang = 0;
};

struct ZUSTAND {
    std::unordered_map<HWND, std::unique_ptr<FENSTER>> tabelle;
    std::vector<FENSTER*> oberste;  // top-level windows, bottom to top
    std::deque<EINTRAG> schlange;
    std::vector<ZEITGEBER> zeitgeber;
    uint32_t durchgang = 1;
    HWND capture = nullptr;
    HWND fokus = nullptr;
    uint8_t zustand = 0;
    uint8_t tasten[256] = {};
    POINT maus;
    bool maus_im_bild = true;  // false once the pointer left the game picture
    bool quit = false;
    std::vector<std::unique_ptr<TASTEN_TABELLE>> tabellen;
    HCURSOR cursor = nullptr;
    bool cursor_geklemmt = false;
    RECT cursor_klemme;
    int cursor_zaehler = 0;
};

ZUSTAND& z();
// Resource tables registered by the program; they outlive a reset.
std::map<int, std::vector<ACCEL>>& registrierte_tabellen();
std::map<int, std::unique_ptr<CURSOR_KERN>>& mauszeiger_tabelle();
extern CWinApp* die_app;

FENSTER* finde(HWND h);  // null for a destroyed or unknown handle
DWORD jetzt();
bool leer(const RECT& r);
RECT verschiebe(const RECT& r, LONG dx, LONG dy);
int32_t rand_breite(const FENSTER* f);
// Where the client area lies on the screen, the part of the screen the
// window covers, and whether it and every parent are visible.
struct LAGE {
    POINT ursprung;
    RECT clip;
    bool sichtbar = false;
};
LAGE lage(const FENSTER* f);
void invalidiere_bildschirm(const RECT& s);
void invalidiere_fenster(FENSTER* f, const RECT* r);
void validiere(FENSTER* f, const RECT* r);
std::vector<FENSTER*>& geschwister(FENSTER* f);
void ordne_oben_ein(FENSTER* f, bool ganz_unten);
void setze_oben_fest(FENSTER* f, bool fest);
void zerstoere(FENSTER* f);
bool hole(MSG* msg, HWND h, UINT von, UINT bis, bool entfernen, bool fuer_schleife);

}  // namespace fenster_kern
