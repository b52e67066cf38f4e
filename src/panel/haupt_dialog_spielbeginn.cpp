// The panel's part of a new game's start: the player pop-up's pair and the
// start-year pair that ends the chain (or hands it to the town growth).
#include "app/gegner.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "gfx/sound_system.h"
#include "mapview/spiel_feld.h"
#include "panel/bilanz_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/news_fenster.h"
#include "panel/popup_paar.h"
#include "panel/spieler_fenster.h"
#include "panel/stadtwachstum_fenster.h"
#include "panel/text_fenster.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// Makes a start pop-up in `fenster`; false when it cannot be shown, and then
// nothing of it is left.
template <class T>
bool mache_startfenster(std::unique_ptr<T>& fenster, CWnd* panel) {
    auto neu = std::make_unique<T>();
    if (!neu->erzeuge(panel)) return false;
    fenster = std::move(neu);
    return true;
}

}  // namespace

LRESULT HAUPTDIALOG::on_spieler_auf(WPARAM, LPARAM) {
    if (spiel_daten == nullptr) return 0;
    SPIEL_DATEN& d = *spiel_daten;
    an_hauptfenster(WM_TASTENKUERZEL_AUS);
    zeige_markierung(0);
    d.dialog_offen = 1;
    if (spieler_fenster != nullptr || mache_startfenster(spieler_fenster, this)) return 0;
    // Without its pictures the pop-up cannot be shown: the game goes on with
    // the name and colour it has.
    char name[sizeof d.firmenname[0]];
    std::memcpy(name, d.firmenname[0], sizeof name);
    name[sizeof name - 1] = '\0';
    beende_spielerwahl(d.firmenfarbe[0], name);
    return 0;
}

LRESULT HAUPTDIALOG::on_spieler_zu(WPARAM, LPARAM) {
    if (spieler_fenster == nullptr || spiel_daten == nullptr) return 0;
    const int32_t farbe = spieler_fenster->farbwahl;
    const std::string name = spieler_fenster->name.text();
    spieler_fenster.reset();
    beende_spielerwahl(farbe, name.c_str());
    return 0;
}

void HAUPTDIALOG::beende_spielerwahl(int32_t farbe, const char* name) {
    SPIEL_DATEN& d = *spiel_daten;
    d.dialog_offen = 0;
    an_hauptfenster(WM_TASTENKUERZEL_AN);
    zeige_markierung(1);
    const auto c = static_cast<uint8_t>(farbe & 3);
    if (c != d.firmenfarbe[0]) {
        // The rivals' colours follow the player's.
        for (int32_t k = 0; k < 4; ++k) d.firmenfarbe[k] = static_cast<uint8_t>((c + (k == 3 ? -1 : k)) & 3);
        if (stamm_daten != nullptr) stamm_daten->lade_jahreszeit_grafik();
    }
    d.firmenfarbe[0] = c;
    std::memset(d.firmenname[0], 0, sizeof d.firmenname[0]);
    std::strncpy(d.firmenname[0], name != nullptr ? name : "", sizeof d.firmenname[0] - 1);
    d.gelaende_geaendert = d.objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    if (d.spielmodus == MODUS_FREIES_SPIEL) {
        an_hauptfenster(WM_SELECT_GEGNER_AUF);
    } else {
        zeige_naechstes({spielziel_fenster.get(), karriere_text_fenster.get(), fahrzeugnews_fenster.get(),
                         produktnews_fenster.get(), wirtschaftsnews_fenster.get(), bilanz_fenster.get(),
                         gebaeudenews_fenster.get()});
        for (const std::unique_ptr<GEGNER>& g : d.gegner)
            if (g != nullptr) g->zustand = 0;
        if (d.vollbild_offen == 0) an_hauptfenster(WM_TASTENKUERZEL_AN);
    }
    if (d.spielmodus != MODUS_EDITOR && spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
}

LRESULT HAUPTDIALOG::on_stadtwachstum_start_auf(WPARAM, LPARAM) {
    if (spiel_daten == nullptr) return 0;
    an_hauptfenster(WM_TASTENKUERZEL_AUS);
    zeige_markierung(0);
    if (stadtwachstum_start_fenster != nullptr || mache_startfenster(stadtwachstum_start_fenster, this)) return 0;
    // Without its pictures the choice cannot be shown: the game starts in 1960.
    spiel_daten->vollbild_offen = 1;
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    beende_startwahl(0);
    return 0;
}

LRESULT HAUPTDIALOG::on_stadtwachstum_start_zu(WPARAM, LPARAM) {
    if (stadtwachstum_start_fenster == nullptr || spiel_daten == nullptr) return 0;
    const int32_t wahl = stadtwachstum_start_fenster->startwahl;
    stadtwachstum_start_fenster.reset();
    beende_startwahl(wahl);
    return 0;
}

void HAUPTDIALOG::beende_startwahl(int32_t jahrzehnte) {
    SPIEL_DATEN& d = *spiel_daten;
    zeige_markierung(1);
    d.jahr = 1960 + 10 * jahrzehnte;
    // Drawn in slot order, one number each.
    for (const std::unique_ptr<GEGNER>& g : d.gegner)
        if (g != nullptr) g->stichjahr = d.jahr + 10 + spiel_rand() % 11;
    d.monat = 0;
    d.woche = 0;
    zeichne_datum();
    d.vollbild_offen = 0;
    d.gelaende_geaendert = d.objekte_geaendert = 0;
    if (jahrzehnte * WACHSTUM_SCHRITTE_JE_JAHRZEHNT < 1) {
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
        d.startphase = 0;
        if (sound_system != nullptr) sound_system->spiele_weiter();
        d.dialog_offen = 0;
        if (d.vollbild_offen == 0) an_hauptfenster(WM_TASTENKUERZEL_AN);
        return;
    }
    // The main loop runs the growth, one step per idle pass, and ends the start.
    if (stadtwachstum_fenster == nullptr) {
        stadtwachstum_fenster = std::make_unique<STADTWACHSTUM_FENSTER>();
        stadtwachstum_fenster->erzeuge(this);
    }
    stadtwachstum_fenster->schritte_gesamt = jahrzehnte * WACHSTUM_SCHRITTE_JE_JAHRZEHNT;
    stadtwachstum_fenster->schritt = 0;
}
