// The frame every pop-up panel of the control panel is built on: its two
// pictures, the window centred over the map view, its buttons and its list
// of rows, the mouse held inside it, the paint of its background, Enter as
// OK, the answer sent as the closing message of its pair, and the one line
// of name entry that four pop-ups offer.
#pragma once
#include "app/schrifttext.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "gfx/puffer_bild.h"
#include "gfx/wing_bild.h"
#include "platform/fenster.h"

#include <cstdint>
#include <memory>
#include <string>

// Button commands the pop-ups share.
constexpr UINT POPUP_OK = 40186;       // "load_ok": OK or yes
constexpr UINT POPUP_ABBRUCH = 40187;  // "load_abbruch": cancel or no
constexpr UINT POPUP_PROD_OK = 40112;  // "prod_ok": the OK of the news, board and balance

// How the mouse is held: A from creation on, B each time the pop-up is shown
// (and then put in its middle).
enum class MAUS_ART { A, B };

class NAMENSEINGABE;

class POPUP_RAHMEN : public CWnd {
public:
    ~POPUP_RAHMEN() override;

    // Shows a pop-up that was created hidden or hidden since: the mouse is
    // held (variant B) and it paints at once.
    virtual void zeige_wieder();

    int32_t fenster_y = 0, fenster_x = 0;
    int32_t bild_breite = 0, bild_hoehe = 0;
    PUFFER_BILD hintergrund;
    WING_BILD knopf_bild;
    // The copy of the background that pop-ups with changing contents draw
    // on; once it is made, the paint shows it instead of the background.
    PUFFER_BILD arbeitsbild;
    std::unique_ptr<BUTTONS> ok_knopf;
    std::unique_ptr<BUTTONS> abbruch_knopf;
    // The list of rows of the pop-ups that have one; null in the others.
    std::unique_ptr<LISTBOX> liste;
    // The game's hold (`dialog_offen`) as the open of a pop-up that stops
    // the clock found it. One that opened over another's hold (a question
    // over a task's result, a file pop-up under the start year) leaves that
    // hold as it was when it goes (loesche_popup); 0 in all others.
    int32_t halt_davor = 0;

protected:
    // Loads the background and the button sheet from the data folder (names
    // without folder and with their extension); false when either is missing.
    bool lade_bilder(const std::string& bild, const std::string& bogen);
    // The numbered pop-up's pictures: "scr_N.rwm" and its sheet "scb_N.rwm".
    bool lade_bilder(int32_t nummer);
    // Makes the work picture, w x h in the colours of `farben`.
    void mache_arbeitsbild(const WING_BILD& farben, int32_t w, int32_t h);
    // Centres the pop-up over the map view and makes its bordered window,
    // visible or hidden, owned by `eltern`. A visible one holds the mouse at once.
    bool erzeuge_rahmen(CWnd* eltern, bool sichtbar, MAUS_ART maus);
    // A button of the pop-up: command, place in the pop-up, size, normal and
    // pressed image in the sheet.
    std::unique_ptr<BUTTONS> knopf(UINT befehl, int32_t x, int32_t y, int32_t w, int32_t h, int32_t normal_x,
                                   int32_t normal_y, int32_t gedrueckt_x, int32_t gedrueckt_y);
    // OK at (212, y) and cancel at (44, y), 108 x 40 each, with their images
    // at (ok_bild_x, 0) and (abbruch_bild_x, 0) of the sheet, pressed 40 lower.
    void ok_und_abbruch(int32_t y, int32_t ok_bild_x, int32_t abbruch_bild_x, UINT ok = POPUP_OK,
                        UINT abbruch = POPUP_ABBRUCH);
    // The pressed OK drawn up again when the pop-up stays open.
    void ok_wieder_hoch();
    // The list in `r` over the background. A list the player picks rows in
    // (`waehlbar`) tells the pop-up of each pick through zeile_gewaehlt.
    void mache_liste(const RECT& r, bool waehlbar);
    // The first row alone chosen (none in an empty list), shown from the top.
    void waehle_erste_zeile();
    // A pick of row `zeile` in the list; the list draws its rows again after it.
    virtual void zeile_gewaehlt(int32_t) {}
    // The pointer held in the pop-up's window.
    void halte_maus();
    // The pop-up is shown: the pointer held, and put in its middle in variant B.
    void nimm_maus();
    // The answer: mouse free, the map tool to the pointer where `zeiger`,
    // then the closing message (WPARAM 0) to the receiver. The receiver
    // deletes the pop-up in that send: the caller returns at once.
    void antworte(CWnd* empfaenger, UINT nachricht, LPARAM l, bool zeiger);
    // Enter: the button drawn pressed and its command sent to the pop-up.
    void druecke(BUTTONS* knopf);
    // A typed character for the pop-up's name field at (x, y), w wide: Enter
    // presses `ok`, anything else goes to the field, drawn again when it changed.
    void tippe(NAMENSEINGABE& feld, UINT zeichen, BUTTONS* ok, int32_t x, int32_t y, int32_t w);

    // What the paint copies to the window first: the work picture once it
    // is made, the background otherwise.
    const PUFFER_BILD& bild() const { return mit_arbeitsbild_ ? arbeitsbild : hintergrund; }
    // The pop-up's own drawing after the list's rows, in a device context
    // with the palette set.
    virtual void zeichne_zusaetze(HDC) {}
    void OnPaint() override;
    void OnChar(UINT zeichen, UINT wiederholung, UINT flags) override;
    LRESULT OnUserMessage(UINT n, WPARAM w, LPARAM l) override;

    MAUS_ART maus = MAUS_ART::A;

private:
    bool mit_arbeitsbild_ = false;
};

// One line of typed name: the characters, then the caret mark '_'. Typing
// appends, Backspace removes from the end; at most 30 characters and no
// wider than the limit in the 16-pixel font. Letters, digits and the space
// are taken, the umlauts as the font's codes 26..31 and the sharp s as "ss".
class NAMENSEINGABE {
public:
    static constexpr int32_t HOECHSTENS = 30;

    // The text is in the font's code; a longer or wider one is cut to what fits.
    // The field lies at (x, y) of the pop-up's background `grund`, which
    // shows under the text.
    void setze(const char* text, int32_t breitengrenze, const PUFFER_BILD& grund, int32_t x, int32_t y);
    // A typed character (Windows-1252); true when the text changed.
    bool taste(UINT zeichen);
    // The typed characters without the caret mark.
    std::string text() const { return std::string(eingabe, static_cast<size_t>(eingabe_laenge)); }
    // Draws the field: the strip with the background's field, the text in
    // colour 10, w x 17 pixels copied to (x, y) of the device context.
    void zeichne(HDC dc, int32_t x, int32_t y, int32_t w);

    char eingabe[HOECHSTENS + 2] = {'_', 0};
    int32_t eingabe_laenge = 0;
    int32_t breitengrenze = 0;

private:
    PUFFER_BILD streifen;  // the scratch strip the field is drawn in
    const PUFFER_BILD* grund_ = nullptr;
    int32_t grund_x_ = 0, grund_y_ = 0;
    void schliesse_ab();
    int32_t breite() const;
};

// What a typed Windows-1252 character adds to a name, in the font's code:
// letters, digits and the space as they are, an umlaut as its code, the
// sharp s as "ss" (the one rule of app/schrifttext.h); nothing for any
// other character. Answers how many characters went into `aus`.
int namenszeichen(UINT zeichen, char (&aus)[2]);
