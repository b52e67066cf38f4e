// The search pop-up: the list of the player's terminals, paging and OK.
#include "panel/suchen_fenster.h"

#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/buttons.h"
#include "gfx/listbox.h"
#include "gfx/sound_system.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "screens/fs_gebaude_kauf.h"

namespace {

// Turns a list row back into a building. fuelle_liste walks the building table and writes each
// listed building's table index into zeilen_index at the same row as its name; a click on the list
// stores its row in gewaehlte_zeile. OK looks the building up through that index and puts its cell
// into spiel_feld before the panel gets WM_SUCHEN_ZU, with 0 for a building found and 1 otherwise.
constexpr UINT LISTE_HOCH = 40130, LISTE_RUNTER = 40131;
constexpr int32_t SEITE = 10;

}  // namespace

SUCHEN_FENSTER::SUCHEN_FENSTER() {
    // -1 marks a row that stands for no building.
    for (int32_t& i : zeilen_index) i = -1;
}

bool SUCHEN_FENSTER::erzeuge(CWnd* eltern) {
    gewaehlte_zeile = 0;
    if (!lade_bilder(44)) return false;
    if (!erzeuge_rahmen(eltern, true, MAUS_ART::A)) return false;
    hoch_knopf = knopf(LISTE_HOCH, 260, 122, 36, 24, 0, 0, 0, 40);
    runter_knopf = knopf(LISTE_RUNTER, 260, 147, 36, 24, 36, 0, 36, 40);
    ok_und_abbruch(271, 72, 180);
    mache_liste(RECT{20, 59, 252, 229}, true);
    fuelle_liste();
    if (sound_system != nullptr) sound_system->setze_musik_fort();
    return true;
}

void SUCHEN_FENSTER::fuelle_liste() {
    if (liste == nullptr) return;
    liste->loesche_alle();
    for (int32_t& i : zeilen_index) i = -1;
    int32_t zeile = 0;
    // Without a building table the loop ends at once and the list stays empty.
    for (int32_t i = 0; gebaeude_tabelle != nullptr && i < GEBAEUDE_EINTRAEGE; ++i) {
        GEBAEUDE* g = gebaeude_tabelle->hole(i);
        if (g == nullptr || !ist_terminal(g->typ) || g->firma != 0) continue;
        // Row and index advance together: if entries 5 and 9 are the first to qualify, rows 0 and
        // 1 hold 5 and 9. A building without a name still gets an empty row, or all later rows
        // would point to the wrong building.
        zeilen_index[zeile++] = i;
        const char* name = g->hole_name();
        liste->fuege_eintrag_hinzu(name != nullptr ? name : "");
    }
    waehle_erste_zeile();
}

BOOL SUCHEN_FENSTER::OnCommand(WPARAM w, LPARAM) {
    const UINT befehl = static_cast<UINT>(w & 0xFFFF);
    switch (befehl) {
        case LISTE_HOCH:
            // Only a full page up is taken: from first row 10 to 0, while from 7 the list would
            // stay where it is.
            if (liste != nullptr && liste->hole_erste_zeile() - SEITE >= 0) {
                liste->setze_erste_zeile(liste->hole_erste_zeile() - SEITE);
                liste->zeichne_eintraege(1);
            }
            return TRUE;
        case LISTE_RUNTER:
            // With 25 entries the first row goes 0, 10, 20 and stops there, as 30 is past the end.
            if (liste != nullptr && liste->hole_erste_zeile() + SEITE < liste->hole_anzahl()) {
                liste->setze_erste_zeile(liste->hole_erste_zeile() + SEITE);
                liste->zeichne_eintraege(1);
            }
            return TRUE;
        case POPUP_OK:
        case POPUP_ABBRUCH: {
            ClipCursor(nullptr);
            bool gefunden = false;
            if (befehl == POPUP_OK && liste != nullptr && liste->hole_anzahl() > 0 && gewaehlte_zeile >= 0 &&
                gewaehlte_zeile < 1024 && gebaeude_tabelle != nullptr) {
                if (GEBAEUDE* g = gebaeude_tabelle->hole(zeilen_index[gewaehlte_zeile]); g != nullptr && spiel_feld) {
                    spiel_feld->feld_x = g->x;
                    spiel_feld->feld_y = g->y;
                    gefunden = true;
                }
            }
            // The zoom tool is set after cancel too, not just when a terminal was found.
            if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZOOM;
            antworte(haupt_dialog, WM_SUCHEN_ZU, gefunden ? 0 : 1, false);
            return TRUE;
        }
        default: return FALSE;
    }
}
