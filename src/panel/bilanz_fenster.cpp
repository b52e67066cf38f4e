// The annual balance with its credit buttons, and the rival info.
#include "panel/bilanz_fenster.h"

#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/sound_system.h"
#include "gfx/text.h"
#include "panel/haupt_dialog.h"
#include "platform/format/geld_text.h"
#include "platform/gdi.h"
#include "screens/fs_bildschirm.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr UINT KREDIT_AUFNEHMEN = 40174, KREDIT_ZURUECKZAHLEN = 40175;
// Right edges, not left ones: schreibe_rechts lets the text end there. The strip below runs from
// 152 to 344 and so ends exactly at the newer column.
constexpr int32_t SPALTE_ALT = 249, SPALTE_NEU = 344;
constexpr int32_t STREIFEN_X = 152, STREIFEN_W = 192, STREIFEN_H = 16;
constexpr int32_t KREDIT_X = 124, KREDIT_Y = 228, KREDIT_W = 196;

// Leaves the music alone while a full screen is open and a title from 5 upwards is playing;
// otherwise it is continued. Runs on creation and again after every paint.
void musik_regel() {
    if (spiel_daten == nullptr || sound_system == nullptr) return;
    if (spiel_daten->vollbild_offen == 1 && sound_system->titel >= 5) return;
    sound_system->setze_musik_fort();
}

// Copies w x h from (x, sy) of the source to (x, y) of the target, plainly.
void stelle_her(PUFFER_BILD& ziel, const PUFFER_BILD& quelle, int32_t x, int32_t y, int32_t sy, int32_t w, int32_t h) {
    for (int32_t j = 0; j < h; ++j) {
        // Rows outside either picture are skipped, and the width is cut at the right edge of the
        // narrower one: x = 152 and w = 192 in a picture 300 wide copies 148 pixels. The left edge
        // is not cut, so x must not be negative.
        if (y + j < 0 || y + j >= ziel.hoehe() || sy + j < 0 || sy + j >= quelle.hoehe()) continue;
        const int32_t n = std::min({w, ziel.breite - x, quelle.breite - x});
        if (n > 0) std::memcpy(ziel.pixel + (y + j) * ziel.breite + x, quelle.pixel + (sy + j) * quelle.breite + x, n);
    }
}

void schreibe_rechts(PUFFER_BILD& b, const std::string& text, int32_t rechts, int32_t y) {
    const int32_t w = berechne_textbreite(text.c_str(), stamm_daten->zeichenbreiten_1);
    // A text 40 wide with its right edge at 249 starts at 209. Both spiel_daten and stamm_daten
    // must exist here; the callers test them.
    b.zeichne_text(text.c_str(), stamm_daten->zeichenbreiten_1, rechts - w, y, spiel_daten->schrift_1, 16, 16, 10);
}

}  // namespace

bool BILANZ_FENSTER::erzeuge(CWnd* eltern) {
    // Holds zeichne_bilanz back until the first OnPaint has run.
    gemalt = 0;
    if (!lade_bilder("jahr.rwm", "scb_jahr.rwm")) return false;
    mache_arbeitsbild(knopf_bild, bild_breite, bild_hoehe);
    // The work picture starts as a full copy of the background. Later only strips are restored
    // from it before new figures are written.
    stelle_her(arbeitsbild, hintergrund, 0, 0, 0, bild_breite, bild_hoehe);
    if (!erzeuge_rahmen(eltern, spiel_daten->vollbild_offen == 0, MAUS_ART::B)) return false;
    SetWindowText("BILANZ");
    kredit_knopf = knopf(KREDIT_AUFNEHMEN, 16, 265, 192, 20, 108, 0, 108, 20);
    tilgung_knopf = knopf(KREDIT_ZURUECKZAHLEN, 16, 286, 192, 20, 108, 40, 108, 60);
    ok_knopf = knopf(POPUP_PROD_OK, 240, 267, 108, 40, 0, 0, 0, 40);
    musik_regel();
    return true;
}

std::string BILANZ_FENSTER::betrag_text(int64_t v) {
    char text[GELD_TEXT_PLATZ];
    return geld_text(text, sizeof text, v, GELD_ENDE::KEINE);
}

int64_t BILANZ_FENSTER::zeilenwert(int32_t r, int32_t spalte) {
    const STATISTIK& s = statistik_daten;
    // Takes company 0; column 0 is the previous year and column 1 the current one, as the headings
    // show. The values are widened to 64 bits before row 4 adds two of them.
    const auto paar = [spalte](const STATISTIK_PAAR& p) { return static_cast<int64_t>(p[0][spalte & 1]); };
    switch (r) {
        case 0: return paar(s.fahrzeugkauf_kosten);
        case 1: return paar(s.gebaeudekauf_kosten);
        case 2: return paar(s.wegebau_kosten);
        case 3: return paar(s.fahrtkosten);
        // Demolition and the other costs share a row, added column by column.
        case 4: return paar(s.abriss_kosten) + paar(s.sonstige_kosten);
        case 5: return paar(s.rohstoff_kosten);
        case 6: return paar(s.zins_kosten);
        case 7: return paar(s.einnahmen);
        case 8: return paar(s.jahresgewinn);
        // Row 9, and any number outside the table, gives the total profit.
        default: return paar(s.gesamtgewinn);
    }
}

// Restores each strip from the background, writes the figures into the work picture and then
// copies just the changed areas to the window. Without the restoring, new figures would lie over
// the old ones.
void BILANZ_FENSTER::zeichne_bilanz() {
    if (gemalt == 0 || m_hWnd == nullptr || spiel_daten == nullptr || stamm_daten == nullptr) return;
    // The headings' strip is taken from one row higher, as the picture lies.
    stelle_her(arbeitsbild, hintergrund, STREIFEN_X, 41, 40, STREIFEN_W, STREIFEN_H);
    schreibe_rechts(arbeitsbild, std::to_string(spiel_daten->jahr - 1), SPALTE_ALT, 41);
    schreibe_rechts(arbeitsbild, std::to_string(spiel_daten->jahr), SPALTE_NEU, 41);
    for (int32_t r = 0; r < 10; ++r) {
        // Rows lie 17 apart with strips 16 high: row 0 starts at 58, row 9 at 211 and ends at 227,
        // right above the credit line at 228.
        const int32_t y = 58 + 17 * r;
        stelle_her(arbeitsbild, hintergrund, STREIFEN_X, y, y, STREIFEN_W, STREIFEN_H);
        schreibe_rechts(arbeitsbild, betrag_text(zeilenwert(r, 0)), SPALTE_ALT, y);
        schreibe_rechts(arbeitsbild, betrag_text(zeilenwert(r, 1)), SPALTE_NEU, y);
    }
    stelle_her(arbeitsbild, hintergrund, KREDIT_X, KREDIT_Y, KREDIT_Y, KREDIT_W, STREIFEN_H);
    const std::string kredit = betrag_text(statistik_daten.kredit[0]);
    arbeitsbild.zeichne_text(kredit.c_str(), stamm_daten->zeichenbreiten_1, KREDIT_X, KREDIT_Y, spiel_daten->schrift_1,
                             16, 16, 10);
    CClientDC dc(this);
    // Lives to the end of the method, so both copies below run under it, and it is gone before dc
    // is.
    const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
    // The height comes to 186, from the headings at 41 to the end of row 9.
    kopiere_rechteck(dc, STREIFEN_X, 41, STREIFEN_W, 58 + 17 * 9 + STREIFEN_H - 41, arbeitsbild.dc, STREIFEN_X, 41);
    kopiere_rechteck(dc, KREDIT_X, KREDIT_Y, KREDIT_W, STREIFEN_H, arbeitsbild.dc, KREDIT_X, KREDIT_Y);
}

void BILANZ_FENSTER::zeige_wieder() {
    // Reset before the base class shows the window, so that figures are not drawn ahead of the
    // next paint.
    gemalt = 0;
    POPUP_RAHMEN::zeige_wieder();
}

void BILANZ_FENSTER::OnPaint() {
    POPUP_RAHMEN::OnPaint();
    // Must be set before zeichne_bilanz, which otherwise returns at once. The base class paints
    // first, so the figures come out on top.
    gemalt = 1;
    zeichne_bilanz();
    musik_regel();
}

bool BILANZ_FENSTER::nimm_kredit() {
    if (spiel_daten == nullptr) return false;
    int32_t& kredit = statistik_daten.kredit[0];
    int64_t& kasse = spiel_daten->kasse[0];
    // Never above the limit, and never past what the cash can hold.
    if (kredit < 0 || kredit > KREDIT_GRENZE - KREDIT_SCHRITT) return false;
    if (kasse > KASSE_HOECHSTENS - KREDIT_SCHRITT) return false;
    kredit += KREDIT_SCHRITT;
    kasse += KREDIT_SCHRITT;
    return true;
}

bool BILANZ_FENSTER::zahle_kredit_zurueck() {
    if (spiel_daten == nullptr) return false;
    int32_t& kredit = statistik_daten.kredit[0];
    int64_t& kasse = spiel_daten->kasse[0];
    // The cash must exceed a whole step, even if the remaining loan is smaller, so something is
    // always left after repaying.
    if (kredit <= 0 || kasse <= KREDIT_SCHRITT) return false;
    // A loan that is no whole step (from a file) is repaid to 0, not below.
    const int32_t schritt = std::min(kredit, KREDIT_SCHRITT);
    kredit -= schritt;
    kasse -= schritt;
    return true;
}

BOOL BILANZ_FENSTER::OnCommand(WPARAM w, LPARAM) {
    switch (static_cast<UINT>(w & 0xFFFF)) {
        case KREDIT_AUFNEHMEN:
        case KREDIT_ZURUECKZAHLEN: {
            // Only the low word holds the button's id. A refused loan or repayment changes
            // nothing, so nothing is redrawn, but the command still counts as handled.
            const bool genommen = (w & 0xFFFF) == KREDIT_AUFNEHMEN ? nimm_kredit() : zahle_kredit_zurueck();
            if (genommen) {
                zeichne_bilanz();
                if (haupt_dialog != nullptr) haupt_dialog->zeichne_kontostand();
            }
            return TRUE;
        }
        case POPUP_PROD_OK: antworte(haupt_dialog, WM_BILANZ_ZU, 0, false); return TRUE;
        default: return FALSE;
    }
}

// Rival info ----------------------------------------------------------------------

bool GEGNERINFO_FENSTER::erzeuge(CWnd* eltern) {
    if (!lade_bilder("gegnerinfo.rwm", "scb_gegner.rwm")) return false;
    mache_arbeitsbild(knopf_bild, bild_breite, bild_hoehe);
    if (!erzeuge_rahmen(eltern, spiel_daten->vollbild_offen == 0, MAUS_ART::A)) return false;
    // Centred: a picture 308 wide puts the button at 100. It is 40 high and starts 56 above the
    // lower edge, which leaves 16 below it.
    ok_knopf = knopf(POPUP_PROD_OK, (bild_breite - 108) / 2, bild_hoehe - 56, 108, 40, 0, 0, 0, 40);
    aktualisiere();
    return true;
}

// Builds the whole picture anew in the work picture and leaves the display to the next paint. Does
// nothing before erzeuge has created that picture.
void GEGNERINFO_FENSTER::aktualisiere() {
    if (!arbeitsbild.geladen() || spiel_daten == nullptr || stamm_daten == nullptr) return;
    const SPIEL_DATEN& d = *spiel_daten;
    stelle_her(arbeitsbild, hintergrund, 0, 0, 0, bild_breite, bild_hoehe);
    int32_t y = 64;
    for (int32_t k = 0; k < 3; ++k) {
        const GEGNER* g = d.gegner[k].get();
        // A missing or inactive rival takes no space, since y moves on only after an entry is
        // drawn. Three active ones stand at 64, 108 and 152; if the first is out, the second moves
        // up to 64.
        if (g == nullptr || g->zustand == 0) continue;
        char name[36];
        // Rival k is company k + 1, because index 0 is the player's own. The name is cut to 34
        // characters, which fits the buffer with its end mark.
        std::snprintf(name, sizeof name, "%.34s", d.firmenname[k + 1]);
        char geld[48];
        formatiere_geld(geld, sizeof geld, d.kasse[k + 1], GELD_ART::KASSE);
        arbeitsbild.zeichne_text(name, stamm_daten->zeichenbreiten_1, 24, y, d.schrift_1, 16, 16, 10);
        schreibe_rechts(arbeitsbild, geld, bild_breite - 24, y + 18);
        y += 44;
    }
    // FALSE leaves out erasing the background, which would flicker.
    if (m_hWnd != nullptr) Invalidate(FALSE);
}

BOOL GEGNERINFO_FENSTER::OnCommand(WPARAM w, LPARAM) {
    if ((w & 0xFFFF) != POPUP_PROD_OK) return FALSE;
    // Answered as "nothing chosen": the panel only closes it.
    antworte(haupt_dialog, WM_GEGNERINFO_ZU, 1, false);
    return TRUE;
}
