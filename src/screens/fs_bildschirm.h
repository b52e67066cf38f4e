// The frame every full-screen screen is built on: a 640 x 480 picture
// centred over the whole game window, its button sheet, the tile pattern
// around it on larger screens, Enter as the OK button, and the close
// sequence that hands the window back to the map in the game's colours.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "gfx/puffer_bild.h"
#include "gfx/wing_bild.h"
#include "platform/fenster.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BUTTONS;
class LISTBOX;

// While it lives, a picture's own palette is selected into a window's
// device context (none: nothing is selected); at its end the default
// palette comes back.
class EIGENE_PALETTE : NICHT_KOPIERBAR {
public:
    EIGENE_PALETTE(HDC dc, HPALETTE palette);
    ~EIGENE_PALETTE();

private:
    HDC dc_;
};

class FS_BILDSCHIRM : public CWnd {
public:
    // Out of line: the buttons and lists it owns are complete only there.
    FS_BILDSCHIRM();
    ~FS_BILDSCHIRM() override;

    // The offset of the 640 x 480 area in a screen of the given size:
    // half the surplus on each axis, nothing at 640 pixels or less.
    static void berechne_versatz(int32_t bildschirm_breite, int32_t bildschirm_hoehe, int32_t& versatz_x,
                                 int32_t& versatz_y);

    int32_t versatz_x = 0, versatz_y = 0;
    WING_BILD knopf_bild;
    PUFFER_BILD hintergrund;

protected:
    // Sets the offsets for the current screen size.
    void setze_versatz();
    // Makes the top-most window over the whole game window, child of the
    // given parent, then releases any cursor clip. 1 when the window came up.
    BOOL erzeuge_fenster(CWnd* eltern);
    // Makes the window; the tile pattern is laid at once when it came up.
    // 1 when it did.
    BOOL erzeuge_fenster_mit_muster(CWnd* eltern);
    // Loads the background "scr_NAME" and the button sheet "scb_NAME" of a folder.
    void lade_bilder(const std::string& ordner, const std::string& name);
    // Lays the tile pattern over the whole window (screens wider than 640).
    void zeichne_muster(HDC dc);
    // Fills the whole window black.
    void fuelle_schwarz();
    // Copies the background picture to its place in the window.
    void zeige_hintergrund(HDC dc);
    // Copies w x h from (qx, qy) of `quelle` to (x, y) of the screen's
    // 640 x 480 area through the screen's own palette: into `dc`, or into a
    // client DC of its own when none is given (nothing then without a window).
    // The buttons the picture went over draw themselves again after it
    // (gfx/buttons.h), so a screen that lays its background here keeps them.
    void zeige_ausschnitt(int32_t x, int32_t y, int32_t w, int32_t h, HDC quelle, int32_t qx, int32_t qy,
                          HDC dc = nullptr);
    // The close sequence: black window, the map's palettes back, then the
    // close message to the main window. The main window deletes the screen
    // inside that send, so a caller must return at once afterwards.
    void schliesse(UINT nachricht, WPARAM w, LPARAM l);
    // A button of the screen in the 640 x 480 area's coordinates; the screen
    // owns it. `aufruf` answers its command (none: the screen's OnCommand).
    BUTTONS* mache_knopf(int32_t befehl, int32_t x, int32_t y, int32_t w, int32_t h, int32_t normal_x, int32_t normal_y,
                         int32_t gedrueckt_x, int32_t gedrueckt_y, std::function<void()> aufruf = {});
    // The up and down arrows of a column at (x, y): 36 x 24 each, the down
    // one 25 pixels lower, their images side by side at the sheet's left.
    void mache_pfeile(int32_t x, int32_t y, int32_t befehl_hoch, std::function<void()> hoch, int32_t befehl_runter,
                      std::function<void()> runter);
    // A list of the screen in the 640 x 480 area's coordinates, drawn over
    // the background, its marking bar from row 80 of the button picture;
    // `waehlbar` 1 lets a click pick a row, which sends `meldung` (0: none),
    // answered by `aufruf` (none: the screen's OnUserMessage). The screen owns it.
    LISTBOX* mache_liste(int32_t x, int32_t y, int32_t w, int32_t h, int32_t waehlbar, UINT meldung,
                         std::function<void()> aufruf = {});
    // Takes a list made otherwise into the screen's keeping, as mache_liste.
    LISTBOX* behalte_liste(LISTBOX* liste, UINT meldung = 0, std::function<void()> aufruf = {});
    // Every list of the screen draws its rows into the window.
    void zeichne_listen();
    // The screen's 640 x 480 area as a paint draws it after the tile pattern.
    virtual void zeichne_alles() {}
    void OnPaint() override;
    // The commands and list notices answered where their button or list was made.
    BOOL OnCommand(WPARAM w, LPARAM l) override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;

    // Enter presses this button and sends its command; none: Enter does nothing.
    BUTTONS* ok_knopf = nullptr;
    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;

private:
    struct EIGENER_KNOPF {
        std::unique_ptr<BUTTONS> knopf;
        std::function<void()> aufruf;
    };
    struct EIGENE_LISTE {
        std::unique_ptr<LISTBOX> liste;
        UINT meldung;
        std::function<void()> aufruf;
    };
    std::vector<EIGENER_KNOPF> eigene_knoepfe_;
    std::vector<EIGENE_LISTE> eigene_listen_;
};

// The folder of a data kind in a given install mode, whatever mode is in force.
std::string pfad_im_modus(int art, int modus);
