// The load and save pop-ups with their slot lists, the name field and the
// overwrite question.
#include "panel/datei_fenster.h"

#include "app/spiel_daten.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "panel/frage_fenster.h"
#include "panel/haupt_dialog.h"
#include "platform/system.h"
#include "screens/fs_gebaude_kauf.h"

#include <string>

namespace {

// Builds the load and save pop-ups and turns a chosen row into an answer for the panel. The shared
// erzeuge makes frame, buttons and list and then lets the derived class fill the list; OK goes to
// the derived bei_ok, while cancel answers 1 at once. Loading translates rows to slots through
// slot_der_zeile, because its rows need not match the slot numbers. Saving lists each slot, so
// there the row is the slot, and a taken slot leads through the overwrite question before the
// answer is sent.
constexpr int32_t NAME_X = 32, NAME_Y = 281, NAME_W = 316, NAME_GRENZE = 289;

// The title of a slot in the font's code; false for an empty slot.
bool slot_titel(int32_t slot, std::string& titel) {
    // The slot paths come from the panel, so without one a slot counts as empty.
    if (haupt_dialog == nullptr) return false;
    if (!HAUPTDIALOG::lies_titel(haupt_dialog->slot_pfad(slot, ".dir"), titel)) return false;
    titel = cp1252_nach_schriftcode(titel);
    return true;
}

}  // namespace

bool datei_lesbar(const std::string& pfad) {
    OFSTRUCT info;
    // Opening is the whole test: the handle is closed again at once and nothing is read.
    const HFILE h = OpenFile(pfad.c_str(), &info, OF_READ);
    if (h == HFILE_ERROR) return false;
    _lclose(h);
    return true;
}

bool DATEI_FENSTER::erzeuge(CWnd* eltern) {
    if (!lade_bilder(bildnummer_)) return false;
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::A)) return false;
    ok_und_abbruch(311, 0, 108);
    // The list must exist before fuelle_liste runs, which returns without doing anything when
    // there is none.
    mache_liste(RECT{21, 63, 349, liste_unten_}, true);
    fuelle_liste();
    return true;
}

BOOL DATEI_FENSTER::OnCommand(WPARAM w, LPARAM) {
    switch (static_cast<UINT>(w & 0xFFFF)) {
        case POPUP_OK: bei_ok(); return TRUE;
        case POPUP_ABBRUCH: antworte(haupt_dialog, antwort_, 1, false); return TRUE;
        default: return FALSE;
    }
}

// Load ---------------------------------------------------------------------------

LADE_FENSTER::LADE_FENSTER() : DATEI_FENSTER(28, 250, WM_LADEN_ZU) {
    for (int32_t& s : slot_der_zeile) s = -1;
}

void LADE_FENSTER::fuelle_liste() {
    if (liste == nullptr) return;
    liste->loesche_alle();
    const bool editor = spiel_daten != nullptr && spiel_daten->spielmodus == MODUS_EDITOR;
    // Rows of an earlier filling are forgotten first; -1 marks a row without a game, which bei_ok
    // refuses.
    for (int32_t& s : slot_der_zeile) s = -1;
    for (int32_t slot = 0; slot < SPIELSTAND_SLOTS; ++slot) {
        std::string titel;
        // The count before adding is the index of the row about to be added. The editor skips
        // empty slots, so with games in slots 0 and 3 alone, row 0 stands for slot 0 and row 1 for
        // slot 3.
        const int32_t zeile = liste->hole_anzahl();
        if (slot_titel(slot, titel)) {
            liste->fuege_eintrag_hinzu(titel.c_str());
            slot_der_zeile[zeile] = slot;
        } else if (!editor) {
            liste->fuege_eintrag_hinzu("Leer");
        }
    }
    // An autosave on its way to disk is listed once it is there.
    if (haupt_dialog != nullptr) haupt_dialog->melde_autosave(true);
    if (!editor && haupt_dialog != nullptr && datei_lesbar(haupt_dialog->autosave_pfad())) {
        // The row number is read before the entry is added. Outside the editor each slot has a
        // row, so this is row SPIELSTAND_SLOTS, the last element of slot_der_zeile.
        slot_der_zeile[liste->hole_anzahl()] = AUTOSAVE_SLOT;
        liste->fuege_eintrag_hinzu("AUTOSAVE");
    }
    waehle_erste_zeile();
}

void LADE_FENSTER::bei_ok() {
    // A row without a game (or no row at all) keeps the pop-up open.
    if (gewaehlt < 0 || gewaehlt > SPIELSTAND_SLOTS || slot_der_zeile[gewaehlt] < 0) {
        ok_wieder_hoch();
        return;
    }
    // From here on gewaehlt holds a slot and no longer a row, so the translation may run just once
    // per answer.
    gewaehlt = slot_der_zeile[gewaehlt];
    antworte(haupt_dialog, antwort_, 0, false);
}

// Save ---------------------------------------------------------------------------

SPEICHER_FENSTER::SPEICHER_FENSTER() : DATEI_FENSTER(27, 233, WM_SPEICHERN_ZU) {}

void SPEICHER_FENSTER::fuelle_liste() {
    if (liste == nullptr) return;
    liste->loesche_alle();
    for (int32_t s = 0; s < SPIELSTAND_SLOTS; ++s) {
        std::string titel;
        liste->fuege_eintrag_hinzu(slot_titel(s, titel) ? titel.c_str() : "Leer");
    }
    waehle_erste_zeile();
    // Sets slot and name to match the first row without drawing the field, which zeile_gewaehlt
    // would do as well.
    nimm_zeile(0);
}

void SPEICHER_FENSTER::nimm_zeile(int32_t zeile) {
    // A row outside the list leaves slot and name as they were.
    if (liste == nullptr || zeile < 0 || zeile >= liste->hole_anzahl()) return;
    slot = zeile;
    char text[LISTE_TEXTBLOCK];
    liste->hole_text(zeile, text);
    name.setze(text, NAME_GRENZE, hintergrund, NAME_X, NAME_Y);
}

void SPEICHER_FENSTER::zeichne_zusaetze(HDC dc) { name.zeichne(dc, NAME_X, NAME_Y, NAME_W); }

void SPEICHER_FENSTER::zeile_gewaehlt(int32_t zeile) {
    nimm_zeile(zeile);
    zeichne_feld();
}

void SPEICHER_FENSTER::zeichne_feld() {
    if (m_hWnd == nullptr) return;
    CClientDC dc(this);
    name.zeichne(dc, NAME_X, NAME_Y, NAME_W);
}

void SPEICHER_FENSTER::OnChar(UINT zeichen, UINT, UINT) {
    // Enter (13) presses OK and is not passed on to the name field.
    if (zeichen == 13) {
        druecke(ok_knopf.get());
        return;
    }
    if (name.taste(zeichen)) zeichne_feld();
}

LRESULT SPEICHER_FENSTER::OnUserMessage(UINT n, WPARAM w, LPARAM l) {
    // n counts from WM_USER, so the base is added back before comparing with the full message
    // numbers.
    switch (WM_USER + n) {
        case WM_UEBERSCHREIBEN_AUF:
            if (ueberschreib_frage != nullptr) return 0;
            // Only the question is seen while it is open.
            SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER);
            ueberschreib_frage = std::make_unique<UEBERSCHREIBEN_FENSTER>();
            // If the question cannot be built, the save is answered as cancelled, so the existing
            // game is not overwritten unasked.
            if (!ueberschreib_frage->erzeuge(this, this)) {
                ueberschreib_frage.reset();
                antworte(haupt_dialog, WM_SPEICHERN_ZU, 1, false);
            }
            return 0;
        case WM_UEBERSCHREIBEN_ZU:
            ueberschreib_frage.reset();
            // Yes (0) becomes the save pop-up's OK; a no gives the same answer as its cancel
            // button.
            antworte(haupt_dialog, WM_SPEICHERN_ZU, l == 0 ? 0 : 1, false);
            return 0;
        default: return POPUP_RAHMEN::OnUserMessage(n, w, l);
    }
}

void SPEICHER_FENSTER::bei_ok() {
    // The .lvl file decides whether a slot is taken, while the title in the list comes from the
    // .dir file.
    if (haupt_dialog != nullptr && datei_lesbar(haupt_dialog->slot_pfad(slot, ".lvl"))) {
        SendMessage(WM_UEBERSCHREIBEN_AUF, 0, 0);
        return;
    }
    antworte(haupt_dialog, antwort_, 0, false);
}
