// The goal and briefing text pop-ups.
#include "panel/text_fenster.h"

#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "gfx/grafikdatei.h"
#include "gfx/listbox.h"
#include "gfx/sound_system.h"
#include "levels/level_namen.h"
#include "levels/textdatei.h"
#include "panel/haupt_dialog.h"
#include "platform/system.h"

#include <vector>

namespace {

// Opens a text pop-up along one shared path: the derived class stores its numbers and builds the
// file path from them, then erzeuge_mit_text loads the pictures, creates the window, lets the
// derived class place its buttons and fills the list from the file. The music pauses while the
// text is read. Both buttons answer the panel with the message given to the constructor, 0 for OK
// and 1 for cancel.
constexpr int32_t LISTE_Y = 60, LISTE_BREITE = 356, LISTE_UNTEN = 298;

// Either flag alone counts as the start phase; without game data the answer is false, so the music
// goes on after the text is read.
bool in_startphase() {
    return spiel_daten != nullptr && (spiel_daten->startphase == 1 || spiel_daten->musik_neustart == 1);
}

}  // namespace

TEXT_FENSTER::TEXT_FENSTER(int32_t bildnummer, UINT antwort) : bildnummer_(bildnummer), antwort_(antwort) {}

bool TEXT_FENSTER::erzeuge_mit_text(CWnd* eltern, const std::string& pfad) {
    if (!lade_bilder(bildnummer_)) return false;
    // Behind a screen, or while a level start holds the game, the text
    // waits hidden until the panel shows it.
    if (!erzeuge_rahmen(eltern, spiel_daten->vollbild_offen == 0, MAUS_ART::B)) return false;
    // Virtual: each pop-up places its own buttons, so this must run from here and not from the
    // base constructor, where the derived version is not yet reachable.
    erzeuge_knoepfe();
    mache_liste(RECT{0, LISTE_Y, LISTE_BREITE, LISTE_UNTEN}, false);
    // Paused before the read because lies_text may wait in a message box for as long as the player
    // leaves it open.
    if (sound_system != nullptr) sound_system->pausiere_musik();
    lies_text(pfad);
    if (sound_system != nullptr && !in_startphase()) sound_system->setze_musik_fort();
    // True even when the text could not be read: lies_text reports nothing back.
    return true;
}

void TEXT_FENSTER::lies_text(const std::string& pfad) {
    if (liste == nullptr) return;
    liste->loesche_alle();
    std::vector<std::string> zeilen;
    // Each failed read is reported and the player asked; Retry reads the same path again, so a
    // file put back in the meantime is still shown.
    while (!lies_textdatei(pfad, zeilen)) {
        melde_datendatei_fehler(pfad);
        const int antwort = MessageBoxA(GetSafeHwnd(), fehlende_datei_text("Textdatei", pfad).c_str(), "Der Montanor",
                                        MB_SYSTEMMODAL | MB_ICONHAND | MB_RETRYCANCEL);
        // Without its text the pop-up shows an empty page; the game goes on.
        if (antwort != IDRETRY) return;
    }
    for (const std::string& z : zeilen) liste->fuege_eintrag_hinzu(z.c_str());
}

BOOL TEXT_FENSTER::OnCommand(WPARAM w, LPARAM) {
    switch (static_cast<UINT>(w & 0xFFFF)) {
        case POPUP_PROD_OK: antworte(haupt_dialog, antwort_, 0, false); return TRUE;
        case ID_PROD_ABBRUCH:
            // The command counts only while a cancel button exists; otherwise it is left
            // unhandled.
            if (abbruch_knopf == nullptr) return FALSE;
            antworte(haupt_dialog, antwort_, 1, false);
            return TRUE;
        default: return FALSE;
    }
}

// Goal -----------------------------------------------------------------------------

SPIELZIEL_FENSTER::SPIELZIEL_FENSTER() : TEXT_FENSTER(31, WM_SPIELZIEL_ZU) {}

bool SPIELZIEL_FENSTER::erzeuge(CWnd* eltern, int32_t s, int32_t m) {
    satz = s;
    mission = m;
    return erzeuge_mit_text(eltern, missions_pfad(satz, mission, ".txt"));
}

void SPIELZIEL_FENSTER::erzeuge_knoepfe() { ok_knopf = knopf(POPUP_PROD_OK, 128, 311, 108, 40, 0, 0, 0, 40); }

// Briefing -------------------------------------------------------------------------

KARRIERE_TEXT_FENSTER::KARRIERE_TEXT_FENSTER() : TEXT_FENSTER(26, WM_KARRIERE_TEXT_ZU) {}

bool KARRIERE_TEXT_FENSTER::erzeuge(CWnd* eltern, int32_t k, int32_t s) {
    karriere = k;
    stufe = s;
    return erzeuge_mit_text(eltern, karriere_pfad(karriere, stufe, ".txt"));
}

void KARRIERE_TEXT_FENSTER::erzeuge_knoepfe() {
    ok_knopf = knopf(POPUP_PROD_OK, 212, 311, 108, 40, 0, 0, 0, 40);
    // OK keeps its place at x 212 to 320 in both cases; the cancel button fills the free space on
    // its left, x 44 to 152.
    if (spiel_daten != nullptr && spiel_daten->karriere_text_erneut == 1)
        abbruch_knopf = knopf(ID_PROD_ABBRUCH, 44, 311, 108, 40, 108, 0, 108, 40);
}

void KARRIERE_TEXT_FENSTER::OnPaint() {
    // Done at each paint and not at creation, since the window may be created hidden and paints
    // only once it is shown.
    halte_maus();
    POPUP_RAHMEN::OnPaint();
}
