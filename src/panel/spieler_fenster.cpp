// The player pop-up: name entry, four colour boxes and OK.
#include "panel/spieler_fenster.h"

#include "app/spiel_daten.h"
#include "gfx/bild_kopie.h"
#include "panel/haupt_dialog.h"
#include "platform/gdi.h"
#include "screens/fs_bildschirm.h"

#include <cstring>

namespace {

// Places in the background picture. They serve as window places too, since the paint copies the
// picture to (0, 0).
constexpr int32_t NAME_X = 32, NAME_Y = 90, NAME_W = 192;
// The width 208 is 3 x 64 + 16, from the left edge of the first box to the right edge of the
// fourth.
constexpr int32_t KASTEN = 16, KAESTCHEN_X = 20, KAESTCHEN_Y = 150, KAESTCHEN_W = 208;

}  // namespace

SPIELER_FENSTER::SPIELER_FENSTER() {
    // The left edges come out at 20, 84, 148 and 212.
    for (int32_t i = 0; i < 4; ++i)
        wahl_felder[i] = RECT{KAESTCHEN_X + 64 * i, KAESTCHEN_Y, KAESTCHEN_X + 64 * i + KASTEN, KAESTCHEN_Y + KASTEN};
}

bool SPIELER_FENSTER::erzeuge(CWnd* eltern) {
    const SPIEL_DATEN& d = *spiel_daten;
    // The mask keeps the colour within the four boxes: a stored 5 becomes 1.
    farbwahl = d.firmenfarbe[0] & 3;
    // A name longer than the field (a loaded game may carry one) is cut.
    const std::string firma(d.firmenname[0], strnlen(d.firmenname[0], sizeof d.firmenname[0]));
    if (!lade_bilder(39)) return false;
    name.setze(firma.c_str(), NAME_W, hintergrund, NAME_X, NAME_Y);
    kaestchen_puffer.erzeuge(d.kacheln, KASTEN, KASTEN);
    // The boxes are put into the background before the window appears, so the first paint already
    // has them.
    zeichne_kaestchen();
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::B)) return false;
    ok_knopf = knopf(POPUP_OK, 128, 211, 108, 40, 32, 0, 32, 40);
    return true;
}

void SPIELER_FENSTER::zeichne_kaestchen() {
    if (!kaestchen_puffer.geladen() || !hintergrund.geladen() || !knopf_bild.geladen()) return;
    for (int32_t i = 0; i < 4; ++i) {
        const RECT& r = wahl_felder[i];
        BitBlt(kaestchen_puffer.dc, 0, 0, KASTEN, KASTEN, hintergrund.dc, r.left, r.top, SRCCOPY);
        // The chosen box takes the image at x 0 of the sheet, the others the one at x 16.
        kaestchen_puffer.kopiere_aus_bild(knopf_bild, 0, 0, i == farbwahl ? 0 : KASTEN, 0, KASTEN, KASTEN, 0, 1);
        BitBlt(hintergrund.dc, r.left, r.top, KASTEN, KASTEN, kaestchen_puffer.dc, 0, 0, SRCCOPY);
    }
}

void SPIELER_FENSTER::zeichne_zusaetze(HDC dc) {
    zeichne_kaestchen();
    kopiere_rechteck(dc, KAESTCHEN_X, KAESTCHEN_Y, KAESTCHEN_W, KASTEN, hintergrund.dc, KAESTCHEN_X, KAESTCHEN_Y);
    name.zeichne(dc, NAME_X, NAME_Y, NAME_W);
}

void SPIELER_FENSTER::waehle(int32_t x, int32_t y) {
    for (int32_t i = 0; i < 4; ++i) {
        const RECT& r = wahl_felder[i];
        // A press beside the boxes matches none and keeps the colour.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) farbwahl = i;
    }
    zeichne_kaestchen();
    // Without a window the choice and the background are still up to date; only the copy to the
    // screen is left out.
    if (m_hWnd == nullptr) return;
    CClientDC dc(this);
    const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
    kopiere_rechteck(dc, KAESTCHEN_X, KAESTCHEN_Y, KAESTCHEN_W, KASTEN, hintergrund.dc, KAESTCHEN_X, KAESTCHEN_Y);
}

void SPIELER_FENSTER::OnLButtonDown(UINT flags, POINT p) {
    waehle(p.x, p.y);
    CWnd::OnLButtonDown(flags, p);
}

void SPIELER_FENSTER::OnChar(UINT zeichen, UINT, UINT) { tippe(name, zeichen, ok_knopf.get(), NAME_X, NAME_Y, NAME_W); }

BOOL SPIELER_FENSTER::OnCommand(WPARAM w, LPARAM) {
    // The low word holds the command, the high word a notification code that does not matter here.
    if ((w & 0xFFFF) != POPUP_OK) return FALSE;
    // Name and colour are not written to spiel_daten here; they are still in `name` and `farbwahl`
    // when the message arrives.
    antworte(haupt_dialog, WM_SPIELER_ZU, 0, true);
    return TRUE;
}
