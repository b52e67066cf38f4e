// The full-screen screen frame: offsets, the window over the game window,
// the tile pattern, Enter as OK and the close sequence.
#include "screens/fs_bildschirm.h"

#include "app/spiel_daten.h"
#include "gfx/listbox.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "platform/gdi.h"

// Provides the frame for full-screen screens: a topmost window over the game window, a 640 by 480
// layout centred by versatz_x and versatz_y, and buttons and lists that answer through stored
// callbacks. A screen loads its pictures and sets the offset first, then creates the window, then
// its controls, which refer to those pictures. Commands and list messages are matched against the
// tables of owned controls. Closing paints the window black, puts the game's palette back and
// tells the main window, which may delete the screen during that call.
EIGENE_PALETTE::EIGENE_PALETTE(HDC dc, HPALETTE palette) : dc_(dc) {
    if (palette == nullptr) return;
    SelectPalette(dc_, palette, FALSE);
    RealizePalette(dc_);
}

EIGENE_PALETTE::~EIGENE_PALETTE() {
    // Runs even if the constructor was given no palette. The DC must therefore outlive this
    // object, and drawing that needs the palette has to stay within its scope.
    SelectPalette(dc_, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
    RealizePalette(dc_);
}

FS_BILDSCHIRM::FS_BILDSCHIRM() = default;

FS_BILDSCHIRM::~FS_BILDSCHIRM() {
    // ok_knopf only points into the button table, so it is cleared before the table goes. Buttons
    // and lists are released before the pictures they were given.
    ok_knopf = nullptr;
    eigene_knoepfe_.clear();
    eigene_listen_.clear();
    knopf_bild.gib_frei();
    hintergrund.gib_frei();
    if (m_hWnd != nullptr) DestroyWindow();
}

void FS_BILDSCHIRM::berechne_versatz(int32_t breite, int32_t hoehe, int32_t& versatz_x, int32_t& versatz_y) {
    versatz_x = 0;
    versatz_y = 0;
    // A width of 1024 and a height of 768 give 192 and 144. Up to a width of 640 both offsets stay
    // 0, whatever the height.
    if (breite > 640) {
        versatz_x = (breite - 640) / 2;
        versatz_y = (hoehe - 480) / 2;
    }
}

void FS_BILDSCHIRM::setze_versatz() {
    berechne_versatz(spiel_daten->bildschirm_breite, spiel_daten->bildschirm_hoehe, versatz_x, versatz_y);
}

BOOL FS_BILDSCHIRM::erzeuge_fenster(CWnd* eltern) {
    const SPIEL_DATEN& d = *spiel_daten;
    const BOOL ok = CreateEx(WS_EX_TOPMOST, nullptr, nullptr, 0xD0000000u, d.bildschirm_links, d.bildschirm_oben,
                             d.bildschirm_breite, d.bildschirm_hoehe,
                             eltern != nullptr ? eltern->GetSafeHwnd() : nullptr);
    // Lifts any limit on the mouse pointer, which could otherwise not reach the whole screen.
    ClipCursor(nullptr);
    // The new screen is the active window: the keys come to it (Enter is its OK).
    if (ok) SetFocus();
    return ok;
}

BOOL FS_BILDSCHIRM::erzeuge_fenster_mit_muster(CWnd* eltern) {
    if (!erzeuge_fenster(eltern)) return FALSE;
    // The pattern is drawn right after creation and does not wait for the first paint message.
    CClientDC dc(this);
    zeichne_muster(dc);
    return TRUE;
}

void FS_BILDSCHIRM::lade_bilder(const std::string& ordner, const std::string& name) {
    // The name "lkwk" loads scr_lkwk.rwm as the background and scb_lkwk.rwm as the button sheet.
    hintergrund.lade(ordner + "\\scr_" + name + ".rwm");
    knopf_bild.lade(ordner + "\\scb_" + name + ".rwm", nullptr, 1);
}

void FS_BILDSCHIRM::zeichne_muster(HDC dc) {
    const SPIEL_DATEN& d = *spiel_daten;
    // At a width of 640 the background fills the screen and leaves no border to tile.
    if (d.bildschirm_breite <= 640 || !d.tile.geladen()) return;
    zeichne_kachelmuster(dc, 0, 0, d.bildschirm_breite, d.bildschirm_hoehe, d.tile.dc);
}

void FS_BILDSCHIRM::fuelle_schwarz() {
    if (m_hWnd == nullptr) return;
    CClientDC dc(this);
    BitBlt(dc, 0, 0, spiel_daten->bildschirm_breite, spiel_daten->bildschirm_hoehe, nullptr, 0, 0, BLACKNESS);
}

void FS_BILDSCHIRM::zeige_hintergrund(HDC dc) {
    if (hintergrund.geladen()) zeige_ausschnitt(0, 0, 640, 480, hintergrund.dc, 0, 0, dc);
}

void FS_BILDSCHIRM::zeige_ausschnitt(int32_t x, int32_t y, int32_t w, int32_t h, HDC quelle, int32_t qx, int32_t qy,
                                     HDC dc) {
    // Without a DC the method calls itself once with the window's own; without a window there is
    // nothing to draw on.
    if (dc == nullptr) {
        if (m_hWnd == nullptr) return;
        CClientDC eigener(this);
        zeige_ausschnitt(x, y, w, h, quelle, qx, qy, eigener);
        return;
    }
    {
        // The inner block ends the palette's life before the buttons are redrawn on the window.
        const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
        kopiere_rechteck(dc, x + versatz_x, y + versatz_y, w, h, quelle, qx, qy);
    }
    // The copied rectangle may have covered buttons, so those in it are drawn again, in shifted
    // window coordinates.
    zeichne_knoepfe_wieder(*this, RECT{x + versatz_x, y + versatz_y, x + versatz_x + w, y + versatz_y + h});
}

void FS_BILDSCHIRM::schliesse(UINT nachricht, WPARAM w, LPARAM l) {
    // Without a window only the painting is left out; the message is still sent.
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        const SPIEL_DATEN& d = *spiel_daten;
        BitBlt(dc, 0, 0, d.bildschirm_breite, d.bildschirm_hoehe, nullptr, 0, 0, BLACKNESS);
        // The map is drawn in the game's colours once the screen is gone.
        if (d.kacheln.fenster_palette != nullptr) {
            SelectPalette(dc, d.kacheln.fenster_palette, FALSE);
            RealizePalette(dc);
        }
        SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE);
        RealizePalette(dc);
    }
    CWnd* haupt = AfxGetMainWnd();
    // Must stay the last step, since the receiver may delete this screen.
    if (haupt != nullptr) haupt->SendMessage(nachricht, w, l);
}

BUTTONS* FS_BILDSCHIRM::mache_knopf(int32_t befehl, int32_t x, int32_t y, int32_t w, int32_t h, int32_t normal_x,
                                    int32_t normal_y, int32_t gedrueckt_x, int32_t gedrueckt_y,
                                    std::function<void()> aufruf) {
    BUTTONS* knopf = new BUTTONS();
    // The table owns the button from here on, and the returned pointer is only borrowed. It is
    // stored before erzeuge(), so it is released with the screen whatever that call does.
    eigene_knoepfe_.push_back({std::unique_ptr<BUTTONS>(knopf), std::move(aufruf)});
    // Positions are given for the 640 by 480 layout: x 148 and width 108 with an offset of 192
    // become 340 to 448.
    const RECT r{x + versatz_x, y + versatz_y, x + versatz_x + w, y + versatz_y + h};
    knopf->erzeuge(0x5000000B, r, this, befehl, w, h, normal_x, normal_y, gedrueckt_x, gedrueckt_y, knopf_bild);
    return knopf;
}

void FS_BILDSCHIRM::mache_pfeile(int32_t x, int32_t y, int32_t befehl_hoch, std::function<void()> hoch,
                                 int32_t befehl_runter, std::function<void()> runter) {
    mache_knopf(befehl_hoch, x, y, 36, 24, 0, 0, 0, 40, std::move(hoch));
    // The lower arrow sits 25 down, the height of 24 plus a gap of one.
    mache_knopf(befehl_runter, x, y + 25, 36, 24, 36, 0, 36, 40, std::move(runter));
}

LISTBOX* FS_BILDSCHIRM::mache_liste(int32_t x, int32_t y, int32_t w, int32_t h, int32_t waehlbar, UINT meldung,
                                    std::function<void()> aufruf) {
    LISTBOX* l = behalte_liste(new LISTBOX(), meldung, std::move(aufruf));
    const RECT r{x + versatz_x, y + versatz_y, x + versatz_x + w, y + versatz_y + h};
    // The rectangle is in window coordinates, but x and y are passed again without the offset, as
    // positions in the background picture. The list keeps pointers to the pictures, which must
    // outlive it.
    l->erzeuge(0x50000060, r, this, 0, &hintergrund.dc, &knopf_bild, x, y, waehlbar, 0, static_cast<int32_t>(meldung),
               0);
    l->markierung_y = 80;
    return l;
}

LISTBOX* FS_BILDSCHIRM::behalte_liste(LISTBOX* liste, UINT meldung, std::function<void()> aufruf) {
    // Takes ownership, so the caller must not delete the list. A message of 0 or an empty callback
    // means that it never answers.
    eigene_listen_.push_back({std::unique_ptr<LISTBOX>(liste), meldung, std::move(aufruf)});
    return liste;
}

void FS_BILDSCHIRM::zeichne_listen() {
    for (const EIGENE_LISTE& e : eigene_listen_) e.liste->zeichne_eintraege(1);
}

void FS_BILDSCHIRM::OnPaint() {
    CPaintDC dc(this);
    // The tiles come first because they cover the whole window, and the screen's own content goes
    // on top.
    zeichne_muster(dc);
    zeichne_alles();
}

BOOL FS_BILDSCHIRM::OnCommand(WPARAM w, LPARAM) {
    for (const EIGENER_KNOPF& k : eigene_knoepfe_)
        if (k.aufruf && k.knopf->befehl == static_cast<int32_t>(w & 0xFFFF)) {
            // The answer may close the screen and so delete the table it stands in.
            const std::function<void()> aufruf = k.aufruf;
            aufruf();
            return TRUE;
        }
    // Reached when no button with a callback has this id, so a derived class can tell that the
    // command is still open.
    return FALSE;
}

LRESULT FS_BILDSCHIRM::OnUserMessage(UINT n, WPARAM w, LPARAM l) {
    // n counts from WM_USER while meldung holds the full number, so n = 5 fits a list registered
    // with WM_USER + 5.
    for (const EIGENE_LISTE& e : eigene_listen_)
        if (e.aufruf && e.meldung != 0 && WM_USER + n == e.meldung) {
            const std::function<void()> aufruf = e.aufruf;
            aufruf();
            return 0;
        }
    return CWnd::OnUserMessage(n, w, l);
}

void FS_BILDSCHIRM::OnChar(UINT zeichen, UINT, UINT) {
    // 13 is the Enter key; a screen without an OK button ignores it.
    if (zeichen != 13 || ok_knopf == nullptr) return;
    ok_knopf->gedrueckt = 1;
    ok_knopf->zeichne();
    // Takes the same way as a click, through OnCommand. It comes last because the OK action may
    // close and delete the screen.
    SendMessage(WM_COMMAND, static_cast<WPARAM>(ok_knopf->befehl), 0);
}

// Each kind of path has three entries in a row, one per mode: kind 2 in mode 1 reads index 7. A
// mode outside 0 to 2 would land in another kind's entries.
std::string pfad_im_modus(int art, int modus) { return spiel_daten->pfade[3 * art + modus]; }
