// The rival choice screen: portraits, choice and release, and the rival
// companies built at OK.
#include "screens/fs_select_gegner.h"

#include "app/gegner.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "platform/gdi.h"
#include "screens/firmenfarben.h"

FS_SELECT_GEGNER::~FS_SELECT_GEGNER() {
    fuelle_schwarz();
    portraits.gib_frei();
}

void FS_SELECT_GEGNER::erzeuge(DWORD, const RECT&, CWnd* eltern, int32_t) {
    const std::string daten = spiel_daten->pfad(PFAD_DATEN);
    lade_bilder(daten, "45");
    portraits.lade(daten + "\\gegner.rwm");
    setze_versatz();
    if (!erzeuge_fenster_mit_muster(eltern)) return;
    for (int32_t i = 0; i < GEGNER_PORTRAITS; ++i) {
        // These rectangles are in window coordinates, for the mouse test and for drawing straight
        // to the window; OnPaint uses the same positions without the offset, as it draws into the
        // background picture. Portrait 2 starts at y 60 + 160 = 220 plus the offset. A step of 80
        // with a height of 70 leaves 10 pixels between portraits that hit nothing.
        const int32_t x = PORTRAIT_X + versatz_x, y = PORTRAIT_Y + PORTRAIT_ABSTAND * i + versatz_y;
        portrait_rechtecke[i] = RECT{x, y, x + PORTRAIT_BREITE, y + PORTRAIT_HOEHE};
    }
    ClipCursor(nullptr);
}

int FS_SELECT_GEGNER::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    ok_knopf = mache_knopf(ID_PROD1_OK, 516, 424, 108, 40, 0, 0, 0, 40, [this] { on_prod1_ok(); });
    return 0;
}

void FS_SELECT_GEGNER::OnPaint() {
    CPaintDC dc(this);
    zeichne_muster(dc);
    if (hintergrund.geladen() && portraits.geladen())
        for (int32_t i = 0; i < GEGNER_PORTRAITS; ++i)
            BitBlt(hintergrund.dc, PORTRAIT_X, PORTRAIT_Y + PORTRAIT_ABSTAND * i, PORTRAIT_BREITE, PORTRAIT_HOEHE,
                   portraits.dc, 0, 140 * i + (profil_gewaehlt[i] == 1 ? 0 : PORTRAIT_HOEHE), SRCCOPY);
    zeige_hintergrund(dc);
}

void FS_SELECT_GEGNER::zeige_portrait(int32_t i, bool gewaehlt, int32_t firma) {
    // Without a window or pictures only the drawing is skipped; waehle still updates the choice.
    if (m_hWnd == nullptr || !portraits.geladen()) return;
    CClientDC dc(this);
    const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
    const RECT& r = portrait_rechtecke[i];
    kopiere_rechteck(dc, r.left, r.top, PORTRAIT_BREITE, PORTRAIT_HOEHE, portraits.dc, 0,
                     140 * i + (gewaehlt ? 0 : PORTRAIT_HOEHE));
    if (firma < 0 || firma > 2) return;
    // Colour entry 0 belongs to the player, hence the + 1; the mask keeps the index within 0..3.
    HPEN stift = CreatePen(PS_SOLID, 2, FIRMENFARBEN[spiel_daten->firmenfarbe[firma + 1] & 3]);
    const HGDIOBJ alt = SelectObject(dc, stift);
    // The fifth point repeats the first to close the frame, and the inset of one pixel keeps the
    // 2-pixel line inside the portrait.
    const POINT ecken[5] = {{r.left + 1, r.top + 1},
                            {r.right - 1, r.top + 1},
                            {r.right - 1, r.bottom - 1},
                            {r.left + 1, r.bottom - 1},
                            {r.left + 1, r.top + 1}};
    Polyline(dc, ecken, 5);
    // The old pen goes back first, because a pen still selected into a device context must not be
    // deleted.
    SelectObject(dc, alt);
    DeleteObject(stift);
}

void FS_SELECT_GEGNER::waehle(int32_t x, int32_t y) {
    for (int32_t i = 0; i < GEGNER_PORTRAITS; ++i) {
        const RECT& r = portrait_rechtecke[i];
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
        if (profil_gewaehlt[i] == 1) {
            zeige_portrait(i, false, -1);
            for (GEGNER_WAHL& w : wahl) {
                if (w.profil != i + 1) continue;
                // The company slot is freed before the entry is reset, since the reset wipes the
                // slot number.
                if (w.firma >= 0 && w.firma < 3) firma_belegt[w.firma] = 0;
                w = GEGNER_WAHL{};
                break;
            }
            profil_gewaehlt[i] = 0;
            --anzahl_gewaehlt;
        } else if (anzahl_gewaehlt < 3) {
            for (GEGNER_WAHL& w : wahl) {
                if (w.profil != 0) continue;
                w.profil = i + 1;
                int32_t s = 0;
                while (s < 3 && firma_belegt[s] != 0) ++s;
                firma_belegt[s] = 1;
                w.firma = s;
                zeige_portrait(i, true, s);
                break;
            }
            profil_gewaehlt[i] = 1;
            ++anzahl_gewaehlt;
        }
    }
}

void FS_SELECT_GEGNER::OnLButtonDown(UINT flags, POINT p) {
    CWnd::OnLButtonDown(flags, p);
    waehle(p.x, p.y);
}

void FS_SELECT_GEGNER::on_prod1_ok() {
    SPIEL_DATEN& d = *spiel_daten;
    // All slots are emptied first, so that the null test below finds exactly those without a
    // choice.
    for (std::unique_ptr<GEGNER>& g : d.gegner) g.reset();
    // `profil` is stored one higher than the profile index, so 1 is taken off again.
    for (const GEGNER_WAHL& w : wahl)
        if (w.firma >= 0 && w.firma < 3) d.gegner[w.firma] = std::make_unique<GEGNER>(w.firma, w.profil - 1);
    // A slot nobody chose still holds a company, out of play.
    for (int32_t s = 0; s < 3; ++s)
        if (d.gegner[s] == nullptr) {
            d.gegner[s] = std::make_unique<GEGNER>(s, 1);
            d.gegner[s]->zustand = 0;
        }
    // The rivals beaten in the last game count for nothing in this one.
    for (int32_t k = 1; k < FIRMEN; ++k) statistik_daten.kredit[k] = 0;
    if (stamm_daten != nullptr) stamm_daten->lade_gegner_grafik();
    schliesse(WM_SELECT_GEGNER_ZU, 0, 0);
}
