// The panel's pair of messages that opens and closes the raw-material site
// window.
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "buildings/rohstoff_fenster.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/popup_paar.h"

namespace {

// The building index on the map cell under the cursor, 0 for none.
int32_t index_unter_zeiger() {
    if (spiel_feld == nullptr || spiel_daten == nullptr) return 0;
    const FELD* f = feld_bei(spiel_daten->karte, spiel_feld->feld_x, spiel_feld->feld_y);
    if (f == nullptr || !f->lies(feld_bits::gebaeude)) return 0;
    return static_cast<int32_t>(f->geb_num());
}

}  // namespace

LRESULT HAUPTDIALOG::on_rohstoff_auf(WPARAM, LPARAM) {
    // The window belongs to a raw-material site: on any other cell the
    // message opens nothing and changes nothing.
    const int32_t index = index_unter_zeiger();
    if (rohstoff_fenster == nullptr && ROHSTOFF_FENSTER::bild_nummer_fuer(index) == 0) return 0;
    zeige_markierung(0);
    if (spiel_daten != nullptr) spiel_daten->vollbild_offen = 1;
    an_hauptfenster(WM_TASTENKUERZEL_AUS);
    if (rohstoff_fenster != nullptr) return 0;
    rohstoff_fenster = std::make_unique<ROHSTOFF_FENSTER>();
    ROHSTOFF_FENSTER* fenster = rohstoff_fenster.get();
    if (!fenster->erzeuge(0, RECT{0, 0, 0, 0}, this, index)) on_rohstoff_zu(0, 0);
    return 0;
}

LRESULT HAUPTDIALOG::on_rohstoff_zu(WPARAM, LPARAM) {
    zeige_markierung(1);
    // The part of the map the window covered is drawn again.
    loesche_popup(rohstoff_fenster);
    if (spiel_daten != nullptr) spiel_daten->vollbild_offen = 0;
    an_hauptfenster(WM_TASTENKUERZEL_AN);
    return 0;
}
