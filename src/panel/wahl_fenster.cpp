// The mission and scenario choices: set tabs, the list of titles, OK and
// cancel.
#include "panel/wahl_fenster.h"

#include "app/spiel_daten.h"
#include "gfx/bild_kopie.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "levels/level_namen.h"
#include "panel/haupt_dialog.h"
#include "platform/gdi.h"
#include "screens/fs_bildschirm.h"
#include "screens/fs_gebaude_kauf.h"

namespace {

// Offers levels by set and maps each list row to a level number. A press on a tab sets satz;
// fuelle_liste then asks the derived class for the title path of each level number in that set,
// lists the titles it can read and notes their numbers in slot_der_zeile. While the choice is open
// gewaehlt is a row; a successful OK replaces it with the level number before the panel is
// answered. satz must therefore be set before the list is filled, and the list filled before a row
// is looked up.
constexpr int32_t LISTE_X = 21, LISTE_Y = 63, LISTE_RECHTS = 349, LISTE_UNTEN = 250;
// Tabs start at x 20, 100, 180 and 260. The mark is 16 pixels wide, but the press field is 70.
constexpr int32_t KASTEN = 16, TAB_Y = 263, TAB_BREITE = 70, TAB_ABSTAND = 80, TAB_X = 20;
constexpr int32_t TAB_STREIFEN_BREITE = 340;
// Also the length of slot_der_zeile and the bound of the row checks on OK; the three must change
// together.
constexpr int32_t LEVEL_NUMMERN = 11;

std::string ordner(int art) { return spiel_daten != nullptr ? spiel_daten->pfad(art) : std::string("."); }

}  // namespace

WAHL_FENSTER::WAHL_FENSTER(int32_t tabs, int32_t bildnummer, UINT antwort)
    : tabs_(tabs), bildnummer_(bildnummer), antwort_(antwort) {
    for (int32_t& s : slot_der_zeile) s = -1;
    // wahl_felder has room for four tabs, so tabs_ must not be greater.
    for (int32_t i = 0; i < tabs_; ++i) {
        const int32_t x = TAB_X + TAB_ABSTAND * i;
        wahl_felder[i] = RECT{x, TAB_Y, x + TAB_BREITE, TAB_Y + KASTEN};
    }
}

bool WAHL_FENSTER::erzeuge(CWnd* eltern) {
    gewaehlt = 0;
    satz = 0;
    if (!lade_bilder(bildnummer_)) return false;
    // A 16 x 16 work area for one tab mark, created from the tile picture, or from the button
    // picture when the tiles are not loaded.
    if (spiel_daten != nullptr && spiel_daten->kacheln.geladen())
        kaestchen_puffer.erzeuge(spiel_daten->kacheln, KASTEN, KASTEN);
    else kaestchen_puffer.erzeuge(knopf_bild, KASTEN, KASTEN);
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::A)) return false;
    ok_und_abbruch(311, 32, 140);
    mache_liste(RECT{LISTE_X, LISTE_Y, LISTE_RECHTS, LISTE_UNTEN}, true);
    fuelle_liste();
    halte_maus();
    return true;
}

void WAHL_FENSTER::fuelle_liste() {
    // Cleared before the list is checked, so that no row keeps a level of the set shown before.
    for (int32_t& s : slot_der_zeile) s = -1;
    if (liste == nullptr) return;
    liste->loesche_alle();
    int32_t zeilen = 0;
    for (int32_t k = 0; k < LEVEL_NUMMERN; ++k) {
        std::string titel;
        // The title file is the catalogue: a level without one is not offered.
        if (!HAUPTDIALOG::lies_titel(titel_pfad(k), titel)) continue;
        liste->fuege_eintrag_hinzu(cp1252_nach_schriftcode(titel).c_str());
        // Missing levels leave no gap in the list: if only 0, 2 and 5 have titles, rows 0, 1 and 2
        // hold 0, 2 and 5.
        slot_der_zeile[zeilen++] = k;
    }
    // The count comes before the row choice, since the mission choice tests rows against it.
    gezaehlt(zeilen);
    // The chosen row is always the highlighted one: the first.
    waehle_erste_zeile();
    // Set directly because zeile_gewaehlt can refuse a row: in an empty mission set even row 0 is
    // refused, and the row of the former set would remain.
    gewaehlt = 0;
}

void WAHL_FENSTER::zeichne_tabs() {
    if (!kaestchen_puffer.geladen() || !hintergrund.geladen() || !knopf_bild.geladen()) return;
    for (int32_t i = 0; i < tabs_; ++i) {
        const RECT& r = wahl_felder[i];
        // The background under the mark is fetched, the mark laid over it and the result put back.
        // The mark lies at x 0 in the button picture for the shown set and at x 16 for the others:
        // with satz 1 of three tabs that gives 16, 0, 16.
        BitBlt(kaestchen_puffer.dc, 0, 0, KASTEN, KASTEN, hintergrund.dc, r.left, r.top, SRCCOPY);
        kaestchen_puffer.kopiere_aus_bild(knopf_bild, 0, 0, i == satz ? 0 : KASTEN, 0, KASTEN, KASTEN, 0, 1);
        BitBlt(hintergrund.dc, r.left, r.top, KASTEN, KASTEN, kaestchen_puffer.dc, 0, 0, SRCCOPY);
    }
}

void WAHL_FENSTER::zeige_tabs_und_liste() {
    zeichne_tabs();
    // Without a window the marks are still in the background, ready for the next paint.
    if (m_hWnd == nullptr) return;
    {
        // The block ends the palette and the device context before the list draws itself.
        CClientDC dc(this);
        const EIGENE_PALETTE palette(dc, knopf_bild.fenster_palette);
        kopiere_rechteck(dc, TAB_X, TAB_Y, TAB_STREIFEN_BREITE, KASTEN, hintergrund.dc, TAB_X, TAB_Y);
    }
    if (liste != nullptr) liste->zeichne_eintraege(1);
}

void WAHL_FENSTER::waehle_satz(int32_t x, int32_t y) {
    for (int32_t i = 0; i < tabs_; ++i) {
        const RECT& r = wahl_felder[i];
        // Right and bottom edges lie outside the field: tab 0 takes x 20 to 89, tab 1 x 100 to
        // 169, and a press at 95 hits neither.
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
        satz = i;
        fuelle_liste();
        zeige_tabs_und_liste();
    }
}

void WAHL_FENSTER::OnLButtonDown(UINT flags, POINT p) {
    waehle_satz(p.x, p.y);
    CWnd::OnLButtonDown(flags, p);
}

void WAHL_FENSTER::OnPaint() {
    zeichne_tabs();
    POPUP_RAHMEN::OnPaint();
}

void WAHL_FENSTER::zeile_gewaehlt(int32_t zeile) {
    // A refused row leaves the former choice in place.
    if (nimmt_zeile(zeile)) gewaehlt = zeile;
}

BOOL WAHL_FENSTER::OnCommand(WPARAM w, LPARAM) {
    switch (static_cast<UINT>(w & 0xFFFF)) {
        case POPUP_OK: bei_ok(); return TRUE;
        case POPUP_ABBRUCH:
            // Cancel leaves the sub-menu and the tool as they are.
            antworte(haupt_dialog, antwort_, 1, false);
            return TRUE;
        default: return FALSE;
    }
}

// Missions -----------------------------------------------------------------------

MISSION_WAHL_FENSTER::MISSION_WAHL_FENSTER() : WAHL_FENSTER(3, 29, WM_MISSION_WAHL_ZU) {}

std::string MISSION_WAHL_FENSTER::titel_pfad(int32_t k) const { return missions_pfad(satz, k, ".dir"); }

bool MISSION_WAHL_FENSTER::nimmt_zeile(int32_t zeile) const { return anzahl > 0 && zeile >= 0 && zeile < anzahl; }

void MISSION_WAHL_FENSTER::bei_ok() {
    const int32_t zeile = gewaehlt;
    // Row becomes level number here; -1 stands for a row without a level and turns the answer
    // below into a cancel.
    gewaehlt = zeile >= 0 && zeile < LEVEL_NUMMERN ? slot_der_zeile[zeile] : -1;
    if (haupt_dialog != nullptr) haupt_dialog->schliesse_untermenue();
    // With an empty set OK answers as cancel.
    antworte(haupt_dialog, antwort_, anzahl > 0 && gewaehlt >= 0 ? 0 : 1, true);
}

// Scenarios ----------------------------------------------------------------------

SZENARIO_WAHL_FENSTER::SZENARIO_WAHL_FENSTER() : WAHL_FENSTER(4, 30, WM_SZENARIO_WAHL_ZU) {}

std::string SZENARIO_WAHL_FENSTER::titel_pfad(int32_t k) const {
    // The fourth set: the levels the player saved in the editor.
    if (satz >= 3) return HAUPTDIALOG::slot_pfad_in(ordner(PFAD_BEWERB), k, ".dir", true);
    return szenario_pfad(satz, k, ".dir");
}

void SZENARIO_WAHL_FENSTER::bei_ok() {
    const int32_t zeile = gewaehlt;
    // nimmt_zeile takes any row in this choice, so a row out of range or without a level is first
    // caught here.
    const int32_t level = zeile >= 0 && zeile < LEVEL_NUMMERN ? slot_der_zeile[zeile] : -1;
    if (level < 0) {
        // A set without a level: the choice stays open and keeps the mouse,
        // so that the player can pick another set or cancel.
        ok_wieder_hoch();
        halte_maus();
        return;
    }
    // Overwritten only once the level is valid: while the choice stays open, gewaehlt must remain
    // a row.
    gewaehlt = level;
    if (haupt_dialog != nullptr) haupt_dialog->schliesse_untermenue();
    antworte(haupt_dialog, antwort_, 0, true);
}
