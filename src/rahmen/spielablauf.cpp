// The game flow in the main window: the logo, the start menu, the starts of
// the prepared new game, of a saved game and of a free game on a generated
// world, the new-game settings, the rival choice, the end-of-game screen and
// the end of the running game.
#include "app/gegner.h"
#include "bau/weltgenerator.h"
#include "rahmen/hauptfenster.h"
#include "app/nachrichten.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "rahmen/tastenkuerzel.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/sound_system.h"
#include "landscape/landschaft.h"
#include "levels/level_laden.h"
#include "levels/leveldatei.h"
#include "mapview/gelaende_relief.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/gdi.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <memory>
#include <string>

namespace {

void setze_vollbild(int32_t wert) {
    spiel_daten->vollbild_offen = wert;
    // The panel keeps the state under both its names (the balance reads one).
    if (haupt_dialog != nullptr) haupt_dialog->vollbild_aktiv = haupt_dialog->vollbild_auf = wert;
}

// Every clock of the main loop starts from now.
void stelle_uhren() {
    const uint32_t jetzt = timeGetTime();
    spiel_daten->stelle_uhren(jetzt);
    musik_jetzt = musik_basis = jetzt;
    maus_zeit = maus_jetzt = jetzt;
}

// The map view beside the panel, over the whole game window.
void erzeuge_kartenansicht(HAUPTFENSTER& haupt) {
    const SPIEL_DATEN& d = *spiel_daten;
    haupt.setze_spiel_feld(std::make_unique<SPIEL_FELD>());
    spiel_feld->erzeuge(0,
                        RECT{d.bildschirm_links, d.bildschirm_oben, d.bildschirm_links + d.bildschirm_breite - 18,
                             d.bildschirm_oben + d.bildschirm_hoehe - 41},
                        &haupt);
}

void zeichne_karte_neu() {
    spiel_daten->gelaende_geaendert = 1;
    spiel_daten->objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
}

void schwarze_ebenen() {
    SPIEL_DATEN& d = *spiel_daten;
    for (PUFFER_BILD* p : {&d.objekt_puffer_b, &d.gelaende_puffer, &d.bild_puffer})
        if (p->geladen()) BitBlt(p->dc, 0, 0, d.puffer_breite, d.puffer_hoehe, nullptr, 0, 0, BLACKNESS);
}

}  // namespace

LRESULT HAUPTFENSTER::on_logo_auf(WPARAM, LPARAM) {
    fs_logo = std::make_unique<FS_LOGO>();
    fs_logo->erzeuge(0, RECT{0, 0, 0, 0}, this);
    return 0;
}

LRESULT HAUPTFENSTER::on_logo_zu(WPARAM, LPARAM) {
    fs_logo.reset();
    return 0;
}

// The senders end a running game themselves before they ask for the menu.
LRESULT HAUPTFENSTER::on_start_auf(WPARAM, LPARAM) {
    SPIEL_DATEN& d = *spiel_daten;
    d.jahr = 1960;
    d.punkte_prozent = 0;
    loesche_tastenkuerzel();
    if (sound_system != nullptr) {
        sound_system->pausiere_effekte();
        sound_system->pausiere_musik();
    }
    d.vollbild_offen = 1;
    d.spiel_beendet = 1;
    fs_start.reset();
    fs_start = std::make_unique<FS_START>();
    fs_start->erzeuge(0, RECT{0, 0, 0, 0}, this);
    return 0;
}

LRESULT HAUPTFENSTER::on_start_zu(WPARAM, LPARAM l) {
    fs_start.reset();
    spiel_daten->vollbild_offen = 0;
    switch (l) {
        case START_NEUES_SPIEL: starte_neues_spiel(); break;
        case START_SPIEL_LADEN: starte_gespeichertes_spiel(WM_LADEN_AUF); break;
        case START_NEUE_MISSION: starte_gespeichertes_spiel(WM_MISSION_WAHL_AUF); break;
        case START_NEUES_SZENARIO: starte_gespeichertes_spiel(WM_SZENARIO_WAHL_AUF); break;
        case START_NEUE_KARRIERE: starte_karriere_vom_start(); break;
        case START_BEENDEN: SendMessage(WM_CLOSE, 0, 0); break;
        default: break;
    }
    return 0;
}

void HAUPTFENSTER::beginne_spielansicht(int32_t modus) {
    spiel_daten->vollbild_offen = 0;
    spiel_daten->spielmodus = modus;
    stamm_daten->lade_kartengrafik();
    erzeuge_kartenansicht(*this);
}

void HAUPTFENSTER::zurueck_zum_menue() {
    SendMessage(WM_SPIEL_BEENDEN, 0, 0);
    SendMessage(WM_START_AUF, 0, 0);
}

void HAUPTFENSTER::starte_neues_spiel() {
    beginne_spielansicht(MODUS_FREIES_SPIEL);
    stelle_uhren();
    spiel_daten->spiel_beendet = 0;
    // Without the prepared level (the player cancelled its missing-file box,
    // or it is damaged) there is no game to play: back to the menu.
    if (haupt_dialog == nullptr || haupt_dialog->lade_neues_spiel() != 1) {
        zurueck_zum_menue();
        return;
    }
    zeichne_karte_neu();
    lade_tastenkuerzel();
    if (sound_system != nullptr) sound_system->spiele_weiter();
    if (spiel_feld != nullptr && spiel_feld->zoom == 16) SendMessage(WM_COMMAND, TASTE_ZOOM_16, 0);
}

void HAUPTFENSTER::starte_gespeichertes_spiel(UINT wahl) {
    SPIEL_DATEN& d = *spiel_daten;
    beginne_spielansicht(MODUS_FREIES_SPIEL);
    landschaft->setze_alle_feldchange();
    ShowWindow(SW_SHOW);
    UpdateWindow();
    zeichne_karte_neu();
    stelle_uhren();
    d.spiel_beendet = 0;
    zeichne_karte_neu();
    lade_tastenkuerzel();
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    // The load pop-up offers the slots (the mission and scenario choices
    // their levels); its close loads the game, or goes back to the menu when
    // the player cancels or the level will not load.
    d.laden_vom_start = 1;
    if (haupt_dialog != nullptr) haupt_dialog->SendMessage(wahl, 0, 0);
}

// The career's first stage over a fresh game view; a stage that will not
// load leads back to the menu with the game mode it had there, so that no
// career is taken for running when none started.
void HAUPTFENSTER::starte_karriere_vom_start() {
    const int32_t modus = spiel_daten->spielmodus;
    beginne_spielansicht(MODUS_KARRIERE);
    stelle_uhren();
    spiel_daten->spiel_beendet = 0;
    lade_tastenkuerzel();
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    if (haupt_dialog == nullptr || haupt_dialog->starte_karriere(0) != 1) {
        spiel_daten->spielmodus = modus;
        zurueck_zum_menue();
        return;
    }
    zeichne_karte_neu();
}

LRESULT HAUPTFENSTER::on_spielstart_auf(WPARAM, LPARAM) {
    // The settings screen open already stays as it is.
    if (fs_spielstart != nullptr) return 0;
    loesche_tastenkuerzel();
    if (sound_system != nullptr) {
        sound_system->pausiere_effekte();
        sound_system->pausiere_musik();
    }
    for (const std::unique_ptr<GEGNER>& g : spiel_daten->gegner)
        if (g != nullptr) g->zustand = 0;
    setze_vollbild(1);
    fs_spielstart = std::make_unique<FS_SPIELSTART>();
    fs_spielstart->erzeuge(0, RECT{0, 0, 0, 0}, this);
    return 0;
}

LRESULT HAUPTFENSTER::on_spielstart_zu(WPARAM, LPARAM l) {
    if (l != 0) {
        fs_spielstart.reset();
        SendMessage(WM_START_AUF, 0, 0);
        return 0;
    }
    starte_freies_spiel();
    return 0;
}

void HAUPTFENSTER::starte_freies_spiel() {
    SPIEL_DATEN& d = *spiel_daten;
    setze_statistik_zurueck();
    stamm_daten->fuelle_produkte();
    stamm_daten->fuelle_gebaeudetypen();
    stamm_daten->fuelle_ereignisse();

    const int32_t wahl = fs_spielstart != nullptr ? fs_spielstart->wahl_startkapital : 0;
    d.kasse[0] = static_cast<int64_t>(wahl + 1) * 100000;
    statistik_daten.kredit[0] = 0;
    d.kasse_angezeigt[0] = d.kasse[0];

    d.ereignis_pause = 11;
    d.gegner_am_zug = -1;
    d.letzte_produktnews = d.letzte_fahrzeugnews = d.letzte_gebaeudenews = -1;
    d.letzte_wirtschaftsnews = d.letzte_gegnernews = -1;
    // The game before may have ended paused, or with its load pop-up's
    // way back to the menu still set.
    d.beginne_spielablauf();
    d.punkte_prozent = 0;

    fs_spielstart.reset();
    spiel_srand_zeit();
    d.musik_neustart = 1;
    if (haupt_dialog != nullptr) haupt_dialog->vollbild_aktiv = haupt_dialog->vollbild_auf = 0;

    d.spielmodus = MODUS_FREIES_SPIEL;
    stamm_daten->lade_kartengrafik();
    d.vollbild_offen = 0;
    erzeuge_kartenansicht(*this);

    d.jahr = 1960;
    d.ausrichtung = 0;
    stelle_uhren();

    if (stadt_verwaltung != nullptr) stadt_verwaltung->lade_stadtnamen();
    landschaft->setze_alle_feldchange();

    SendMessage(WM_GEN_FORTSCHRITT_AUF, 0, 0);
    if (gen_fortschritt != nullptr) {
        gen_fortschritt->gesamt = 1;
        gen_fortschritt->erreicht = 0;
        gen_fortschritt->phase = 0;
        gen_fortschritt->berge_fertig = gen_fortschritt->staedte_fertig = 0;
        gen_fortschritt->waelder_fertig = gen_fortschritt->industrie_fertig = 0;
    }
    // The new map view brings an empty building table, but the network
    // lives as long as the program: the world is emptied whole.
    leere_welt();
    erzeuge_welt();
    SendMessage(WM_GEN_FORTSCHRITT_ZU, 0, 0);

    if (stadt_verwaltung != nullptr) stadt_verwaltung->aktualisiere_stadtverkehr();

    d.monat = 0;
    d.woche = 0;

    for (int k = 0; k < 3; ++k) {
        d.gegner[k] = std::make_unique<GEGNER>(k, k);
    }
    for (const std::unique_ptr<GEGNER>& g : d.gegner) g->zustand = 0;

    d.gelaende_geaendert = d.objekte_geaendert = 1;
    d.leere_lesezeichen();

    if (spiel_feld != nullptr) {
        spiel_feld->ursprung_u = 0.0;
        spiel_feld->ursprung_v = 107.0;
        spiel_feld->setze_scrollbereiche();
    }
    landschaft->setze_alle_feldchange();

    schwarze_ebenen();
    if (spiel_feld != nullptr) spiel_feld->neuaufbau = 0;
    d.gelaende_geaendert = d.objekte_geaendert = 1;
    landschaft->setze_alle_feldchange();

    if (sound_system != nullptr) sound_system->setze_effekte_fort();
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    ShowWindow(SW_SHOW);
    UpdateWindow();
    lade_tastenkuerzel();

    if (haupt_dialog != nullptr) haupt_dialog->SendMessage(WM_SPIELER_AUF, 0, 0);
    d.spiel_beendet = 0;
    // No file was loaded for this game: the first autosave's memory is
    // readied here, outside any tick.
    halte_spielstand_platz_bereit();
}

LRESULT HAUPTFENSTER::on_select_gegner_auf(WPARAM, LPARAM) {
    if (fs_select_gegner != nullptr) return 0;
    oeffne_schritte();
    // The game has not begun: its clock stands here as under the player
    // pop-up before and the start year after, so that no tick and no town
    // car runs behind the choice (and nothing wakes the loop for them).
    spiel_daten->dialog_offen = 1;
    fs_select_gegner = std::make_unique<FS_SELECT_GEGNER>();
    fs_select_gegner->erzeuge(0, RECT{0, 0, 0, 0}, spiel_feld != nullptr ? static_cast<CWnd*>(spiel_feld) : this, 0);
    return 0;
}

// The town growth that follows turns keys and sound back on.
LRESULT HAUPTFENSTER::on_select_gegner_zu(WPARAM, LPARAM) {
    fs_select_gegner.reset();
    setze_vollbild(0);
    if (haupt_dialog == nullptr) return 0;
    zeige_wartendes_fenster();
    haupt_dialog->zeichne_kontostand();
    haupt_dialog->zeichne_datum();
    spiel_daten->dialog_offen = 1;
    haupt_dialog->SendMessage(WM_STADTWACHSTUM_START_AUF, 0, 0);
    return 0;
}

LRESULT HAUPTFENSTER::on_spielende_auf(WPARAM, LPARAM l) {
    // One end is enough: a second end message (the score and the retire
    // question in one frame) leaves the screen that shows.
    if (fs_spielende != nullptr) return 0;
    loesche_tastenkuerzel();
    if (sound_system != nullptr) {
        sound_system->pausiere_effekte();
        sound_system->pausiere_musik();
    }
    SPIEL_DATEN& d = *spiel_daten;
    d.spiel_beendet = 1;
    setze_vollbild(1);
    if (haupt_dialog != nullptr) haupt_dialog->schliesse_alle_fenster();
    fs_spielende = std::make_unique<FS_SPIELENDE>();
    fs_spielende->erzeuge(0, RECT{0, 0, 0, 0}, this, static_cast<int32_t>(l));
    return 0;
}

LRESULT HAUPTFENSTER::on_spielende_zu(WPARAM, LPARAM) {
    fs_spielende.reset();
    // Every game that reaches the end screen ends with it, a mission given
    // up by retiring too: the start menu never lies over a game that runs on.
    if (spiel_daten->spielmodus != MODUS_EDITOR) SendMessage(WM_SPIEL_BEENDEN, 0, 0);
    spiel_daten->vollbild_offen = 0;
    SendMessage(WM_START_AUF, 0, 0);
    return 0;
}

LRESULT HAUPTFENSTER::on_spiel_beenden(WPARAM, LPARAM) {
    ClipCursor(nullptr);
    stamm_daten->gib_kartengrafik_frei();
    gelaende_relief().gib_frei();
    loesche_spiel_feld();
    // The map view took the vehicles, buildings and towns with it; the
    // network's nodes go with the map, so no later world finds them.
    leere_welt();
    loesche_bildschirm(gen_fortschritt);
    SPIEL_DATEN& d = *spiel_daten;
    d.setze_werkzeugwahl_zurueck();
    return 0;
}

LRESULT HAUPTFENSTER::on_gen_fortschritt_auf(WPARAM, LPARAM) {
    if (gen_fortschritt != nullptr) return 0;
    mache_bildschirm(gen_fortschritt);
    gen_fortschritt->erzeuge(0, RECT{0, 0, 0, 0}, this);
    gen_fortschritt->ShowWindow(SW_SHOW);
    gen_fortschritt->SendMessage(WM_PAINT, 0, 0);
    return 0;
}

LRESULT HAUPTFENSTER::on_gen_fortschritt_zu(WPARAM, LPARAM) {
    if (gen_fortschritt == nullptr) return 0;
    gen_fortschritt->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    loesche_bildschirm(gen_fortschritt);
    return 0;
}
