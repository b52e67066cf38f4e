// The SDL2 backend: a window that shows the game-size screen buffer scaled
// to its size, mouse and keyboard input, real time and message boxes.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/backend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Opens the window; null (with the reason in *fehler) when no display can
// be opened. breite/hoehe 0: the largest game size that fits the desktop.
std::unique_ptr<BACKEND> erzeuge_sdl_backend(int breite, int hoehe, int* gewaehlt_breite, int* gewaehlt_hoehe,
                                             std::string* fehler);

// The pure arithmetic of the backend, kept apart from SDL so that it can be
// checked without a display.

// The frame the window manager draws around the game's window, in pixels
// on each side (the title bar most often on top).
struct FENSTERRAHMEN {
    int oben = 0;
    int links = 0;
    int unten = 0;
    int rechts = 0;
};
// The frame taken while the window manager has not named its own: a title
// bar and borders as large as common desktops draw them.
inline constexpr FENSTERRAHMEN vermuteter_rahmen{40, 8, 8, 8};

// The largest of the game sizes 1024 x 768, 800 x 600 and 640 x 480 whose
// window with its frame fits the usable desktop; 640 x 480 when none does
// (or the desktop is unknown).
void waehle_spielgroesse(int desktop_breite, int desktop_hoehe, const FENSTERRAHMEN& rahmen, int* breite, int* hoehe);
// The factor of the window size at start: 2 when a window of twice the
// game size fits the usable desktop with its frame, else 1.
int startfaktor(int spiel_breite, int spiel_hoehe, int desktop_breite, int desktop_hoehe, const FENSTERRAHMEN& rahmen);
// Where a window of the given inner size goes so that it lies with its
// frame in the middle of the usable desktop; a window too large for it
// keeps its frame's top left corner on the desktop, title bar and all.
// The point is the inner area's top left, as SDL places a window.
POINT fensterlage(const RECT& desktop, const FENSTERRAHMEN& rahmen, int breite, int hoehe);

struct SDL_Window;

// What the window system tells of where the window may go: the usable
// desktop (false: unknown) and, once the window shows, the frame its
// manager draws around it (false while it names none). An answer left
// empty is SDL's; a test gives a desktop and a frame of its own.
struct FENSTER_UMGEBUNG {
    std::function<bool(RECT* frei)> nutzbarer_desktop;
    std::function<bool(SDL_Window* fenster, FENSTERRAHMEN* rahmen)> rahmen;
};
// erzeuge_sdl_backend with the window system's answers given.
std::unique_ptr<BACKEND> erzeuge_sdl_backend(int breite, int hoehe, int* gewaehlt_breite, int* gewaehlt_hoehe,
                                             std::string* fehler, FENSTER_UMGEBUNG umgebung);

// Where the game picture lies in a window (or output) of the given size:
// the largest whole multiple of the game size that fits, centred; a window
// smaller than the game gets the largest picture with the game's aspect
// that fits. What is left around it stays black.
RECT zielrechteck(int fenster_breite, int fenster_hoehe, int spiel_breite, int spiel_hoehe);
// A window point in game pixels through that rectangle, clamped inside the
// game picture (a point on a black bar goes to the nearest edge).
POINT fenster_zu_spiel(const RECT& ziel, int spiel_breite, int spiel_hoehe, int x, int y);

// The other way: the window rectangle whose points all map into the game
// rectangle r (right and bottom exclusive), never empty; and the window
// point in the middle of game pixel p.
RECT spiel_zu_fenster(const RECT& ziel, int spiel_breite, int spiel_hoehe, const RECT& r);
POINT spiel_zu_fenster(const RECT& ziel, int spiel_breite, int spiel_hoehe, POINT p);

// The colour table as 32-bit ARGB (alpha opaque).
void farbtabelle_argb(const RGBQUAD farben[256], uint32_t argb[256]);
// Converts 8-bit rows (stride = breite) through the ARGB table into 32-bit
// rows of ziel_abstand bytes.
void wandle_zeilen(const uint8_t* pixel, int breite, int hoehe, const uint32_t argb[256], void* ziel, int ziel_abstand);

// The virtual key for an SDL key symbol (SDL_Keycode); 0 for a key the game
// does not know.
UINT sdl_taste_zu_vk(int32_t sdl_taste);

// Whether an SDL video driver shows the player anything: the drivers that
// draw into memory only count when SDL_VIDEODRIVER (verlangt) names them.
bool treiber_zeigt_etwas(const char* treiber, const char* verlangt);

// The buttons of a message box of the given style, in the order shown, with
// the answer each gives; the one that Return and the one that Escape picks.
struct BOX_KNOPF {
    const char* text = nullptr;
    int antwort = 0;
    bool eingabe = false;  // Return picks it
    bool abbruch = false;  // Escape picks it
};
int nachrichtenbox_knoepfe(UINT stil, BOX_KNOPF knoepfe[3]);
// The answer when the box is closed without a button.
int nachrichtenbox_abbruch(UINT stil);

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

// The backend itself. Made only through erzeuge_sdl_backend.
class SDL_BACKEND : public BACKEND, NICHT_KOPIERBAR {
public:
    ~SDL_BACKEND() override;

    DWORD zeit() override;
    bool hole_eingabe(EINGABE& e) override;
    void zeige(const BILDSCHIRM& b) override;
    int nachrichtenbox(const std::string& text_utf8, const std::string& titel_utf8, UINT stil) override;
    void setze_mauszeiger(int ressource) override;
    void halte_maus(const RECT* r) override;
    void setze_maus(POINT p) override;
    void ruhe(DWORD hoechstens_ms) override;

    SDL_Window* fenster() const { return fenster_; }
    int spiel_breite() const { return spiel_breite_; }
    int spiel_hoehe() const { return spiel_hoehe_; }
    // The window rectangle the pointer is held in (window points); false
    // while it is free. SDL's dummy driver keeps no rectangle of its own.
    bool mausrahmen_im_fenster(RECT* r) const;

private:
    friend std::unique_ptr<BACKEND> erzeuge_sdl_backend(int, int, int*, int*, std::string*, FENSTER_UMGEBUNG);
    SDL_BACKEND(int breite, int hoehe, FENSTER_UMGEBUNG umgebung);
    bool oeffne(std::string* fehler);
    // The usable desktop; false while unknown.
    bool lies_desktop(RECT* frei);
    void berechne_abbildung();
    void praesentiere();
    bool lege_textur_an(int breite, int hoehe);
    // The window manager's frame once the window shows; false while unknown.
    bool lies_rahmen(FENSTERRAHMEN* rahmen);
    // The game size (when it was not given) and the window size and place
    // chosen again with the real frame, so that the framed window fits.
    void passe_an_rahmen_an(const RECT& frei, bool groesse_frei);
    RECT fenster_abbildung();
    void wende_mausrahmen_an();
    // The event a rest was woken by, else the next one queued.
    bool naechstes_ereignis(SDL_Event& ereignis);

    int spiel_breite_ = 640;
    int spiel_hoehe_ = 480;
    FENSTER_UMGEBUNG umgebung_;
    bool sdl_laeuft_ = false;
    SDL_Window* fenster_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* textur_ = nullptr;
    int textur_breite_ = 0;
    int textur_hoehe_ = 0;
    bool textur_gefuellt_ = false;
    std::vector<uint8_t> gezeigt_;  // the picture the texture holds, with its colours
    RGBQUAD gezeigte_farben_[256] = {};
    RECT ziel_ausgabe_;  // the picture in renderer pixels
    RECT ziel_fenster_;  // the picture in window points (mouse)
    bool ganzzahlig_ = true;
    uint32_t argb_[256] = {};
    SDL_Cursor* zeiger_[3] = {};  // arrow, wait, cross: made on first use
    bool maus_gehalten_ = false;
    RECT mausrahmen_;                       // in game pixels while the pointer is held
    RECT mausrahmen_fenster_;               // the same in window points, as given to SDL
    std::unique_ptr<SDL_Event> weckendes_;  // what woke the last rest
    bool geweckt_ = false;                  // and it is still to be handled
};
