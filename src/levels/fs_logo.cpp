// The logo screen.
#include "levels/fs_logo.h"

#include "app/spiel_daten.h"
#include "platform/gdi.h"
#include "platform/zufall.h"
#include "gfx/bild_kopie.h"

#include <string>

namespace {
// The logos always come from the CD, whatever the install mode.
constexpr int MODUS_CD = 0;
}  // namespace

FS_LOGO::~FS_LOGO() { logo.gib_frei(); }

void FS_LOGO::erzeuge(DWORD, const RECT&, CWnd* eltern) {
    // The remainder is 0..9, so the file read is one of logo0.rwm to logo9.rwm.
    nummer = spiel_rand() % ANZAHL_LOGOS;
    logo.lade(pfad_im_modus(PFAD_DATEN, MODUS_CD) + "\\logo" + std::to_string(nummer) + ".rwm");
    setze_versatz();
    erzeuge_fenster(eltern);
    // Sent, not posted: OnPaint runs before erzeuge returns, so the logo shows without waiting for
    // the message loop.
    SendMessage(WM_PAINT, 0, 0);
}

void FS_LOGO::OnPaint() {
    CPaintDC dc(this);
    const SPIEL_DATEN& d = *spiel_daten;
    const EIGENE_PALETTE palette(dc, logo.fenster_palette);
    // Black goes down first because the logo covers only 640 x 480; if it failed to load, the
    // screen stays black.
    BitBlt(dc, 0, 0, d.bildschirm_breite, d.bildschirm_hoehe, nullptr, 0, 0, BLACKNESS);
    if (logo.geladen()) kopiere_rechteck(dc, versatz_x, versatz_y, 640, 480, logo.dc, 0, 0);
}
