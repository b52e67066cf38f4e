// The start-year choice and the town growth before a free game.
#include "panel/stadtwachstum_fenster.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "panel/haupt_dialog.h"
#include "platform/gdi.h"
#include "screens/fs_bildschirm.h"

namespace {

// The start choices: 1960 + 10 x choice; the last would start past the
// game's final year and is not offered.
constexpr int32_t STARTWAHL_FELDER = 9;
constexpr int32_t STARTWAHL_GESPERRT = 8;
constexpr int32_t ARBEIT_B = 320, ARBEIT_H = 200, MARKE = 16;
constexpr int32_t BALKEN_X = 52, BALKEN_Y = 77, BALKEN_LAENGE = 200, BALKEN_H = 17;
constexpr int32_t TEXT_X = 56, TEXT_Y = 52;
constexpr uint8_t FARBE_TEXT = 10, FARBE_BALKEN = 195;

// A work picture of the game's colours holding the background's top-left part.
void kopiere_grund(PUFFER_BILD& ziel, const PUFFER_BILD& grund) {
    ziel.erzeuge(spiel_daten->kacheln, ARBEIT_B, ARBEIT_H);
    if (ziel.geladen() && grund.geladen()) BitBlt(ziel.dc, 0, 0, ARBEIT_B, ARBEIT_H, grund.dc, 0, 0, SRCCOPY);
}

// Start choice i, numbered down the columns; right and bottom edges outside.
RECT startfeld(int32_t i) {
    // Choice 5 lies in column 5 / 3 = 1 and row 5 % 3 = 2, so at (128, 106). Fields are 71 x 16 in
    // steps of 72 x 24, and a click in the gaps between them hits none.
    const int32_t x = 56 + 72 * (i / 3), y = 58 + 24 * (i % 3);
    return RECT{x, y, x + 71, y + 16};
}

}  // namespace

// Start choice ---------------------------------------------------------------------

bool STADTWACHSTUM_START_FENSTER::erzeuge(CWnd* eltern) {
    startwahl = 0;
    if (!lade_bilder(62)) return false;
    mache_arbeitsbild(spiel_daten->kacheln, ARBEIT_B, ARBEIT_H);
    // The work picture gets its ground and mark before the window is shown, because OnPaint copies
    // it from then on.
    setze_marke();
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::B)) return false;
    ok_knopf = knopf(POPUP_OK, 108, 151, 108, 40, 16, 0, 16, 40);
    return true;
}

void STADTWACHSTUM_START_FENSTER::setze_marke() {
    if (!arbeitsbild.geladen() || !hintergrund.geladen()) return;
    // The whole ground is copied first to wipe out the mark at the previous choice.
    BitBlt(arbeitsbild.dc, 0, 0, ARBEIT_B, ARBEIT_H, hintergrund.dc, 0, 0, SRCCOPY);
    const RECT f = startfeld(startwahl);
    arbeitsbild.kopiere_aus_bild(knopf_bild, f.left, f.top, 0, 0, MARKE, MARKE, 0, 1);
}

// The last field is not offered: a click on it keeps the choice.
void STADTWACHSTUM_START_FENSTER::waehle(int32_t x, int32_t y) {
    for (int32_t i = 0; i < STARTWAHL_FELDER; ++i) {
        const RECT f = startfeld(i);
        if (i != STARTWAHL_GESPERRT && x >= f.left && x < f.right && y >= f.top && y < f.bottom) startwahl = i;
    }
    setze_marke();
    // The choice is already stored and marked at this point, so a pop-up without a window misses
    // only the drawing.
    if (m_hWnd == nullptr || !arbeitsbild.geladen()) return;
    CClientDC dc(this);
    const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
    kopiere_rechteck(dc, 0, 0, ARBEIT_B, ARBEIT_H, arbeitsbild.dc, 0, 0);
    // The copy has just covered the OK button, which is therefore drawn again.
    zeichne_knoepfe_wieder(*this, RECT{0, 0, ARBEIT_B, ARBEIT_H});
}

void STADTWACHSTUM_START_FENSTER::OnLButtonDown(UINT flags, POINT p) {
    waehle(p.x, p.y);
    CWnd::OnLButtonDown(flags, p);
}

BOOL STADTWACHSTUM_START_FENSTER::OnCommand(WPARAM w, LPARAM) {
    if ((w & 0xFFFF) != POPUP_OK) return FALSE;
    // The choice stays in `startwahl`; the message itself carries no value.
    antworte(haupt_dialog, WM_STADTWACHSTUM_START_ZU, 0, true);
    return TRUE;
}

// Growth --------------------------------------------------------------------------

STADTWACHSTUM_FENSTER::~STADTWACHSTUM_FENSTER() { ClipCursor(nullptr); }

bool STADTWACHSTUM_FENSTER::erzeuge(CWnd* eltern) {
    phase = 0;
    if (!lade_bilder(63)) return false;
    // zeichne puts text and bar straight into the background, so an untouched copy is needed to
    // start each drawing from.
    kopiere_grund(hintergrund_kopie, hintergrund);
    // The mouse is held from here on. This pop-up does not end through antworte, so its destructor
    // is what frees the mouse.
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::B)) return false;
    abbruch_knopf = knopf(BEFEHL_STADTWACHS_ABBRUCH, 102, 178, 108, 40, 0, 0, 0, 40);
    return true;
}

void STADTWACHSTUM_FENSTER::zeichne(bool mit_text) {
    if (!hintergrund.geladen() || !hintergrund_kopie.geladen()) return;
    // Text and bar of the last drawing are removed by restoring the ground.
    BitBlt(hintergrund.dc, 0, 0, ARBEIT_B, ARBEIT_H, hintergrund_kopie.dc, 0, 0, SRCCOPY);
    if (mit_text && stamm_daten != nullptr)
        hintergrund.zeichne_text(phasen_text[phase == 1 ? 1 : 0], stamm_daten->zeichenbreiten_1, TEXT_X, TEXT_Y,
                                 spiel_daten->schrift_1, 16, 16, FARBE_TEXT);
    // A total of 0 has no bar (and no division by it).
    const int64_t breite = schritte_gesamt > 0 ? static_cast<int64_t>(schritt) * BALKEN_LAENGE / schritte_gesamt : 0;
    // Step 30 of 120 gives 30 x 200 / 120 = 50 pixels. A step past the total is cut to the full
    // 200, and the 64-bit product cannot overflow before the division.
    hintergrund.fuelle_rechteck(BALKEN_X, BALKEN_Y, static_cast<int32_t>(std::min<int64_t>(breite, BALKEN_LAENGE)),
                                BALKEN_H, FARBE_BALKEN);
}

void STADTWACHSTUM_FENSTER::zeichne_fortschritt() {
    zeichne(true);
    // The phase changes after the drawing, so the last step still shows the first text and the
    // second one appears with the next call. With a total of 0 this happens on the first call.
    if (schritt >= schritte_gesamt) phase = 1;
    if (m_hWnd == nullptr || !hintergrund.geladen()) return;
    CClientDC dc(this);
    const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
    kopiere_rechteck(dc, 0, 0, bild_breite, bild_hoehe, hintergrund.dc, 0, 0);
    zeichne_knoepfe_wieder(*this, RECT{0, 0, bild_breite, bild_hoehe});
}

void STADTWACHSTUM_FENSTER::OnPaint() {
    // This comes before the frame's paint, which copies the background to the window. A paint
    // brings back ground and bar only; the text returns with the next zeichne_fortschritt.
    zeichne(false);
    POPUP_RAHMEN::OnPaint();
}

void STADTWACHSTUM_FENSTER::on_stadtwachs_abbruch() {
    // Set before the drawing, so that the second text is shown at once.
    phase = 1;
    zeichne_fortschritt();
    // Set only after the drawing, so the bar stays where the growth was stopped. From now on the
    // step has reached the total, the same state as after a regular end.
    schritt = schritte_gesamt;
}

BOOL STADTWACHSTUM_FENSTER::OnCommand(WPARAM w, LPARAM) {
    if ((w & 0xFFFF) != BEFEHL_STADTWACHS_ABBRUCH) return FALSE;
    // The window stays open after this: no closing message is sent from here.
    on_stadtwachs_abbruch();
    return TRUE;
}
