// The control panel's commands: the 24 buttons, which select a button, set
// the map view's tool and fill the sub-menu, and the sub-menu strips, which
// set options, switches and tool details or open pop-ups and screens. The
// panel's clicks, the main window's shortcuts and the options pop-up all
// arrive here as the same command ids.
#include "panel/haupt_dialog.h"

#include "app/gegner.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "bau/bahnsteig_bau.h"
#include "bau/weltgenerator.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/sound_system.h"
#include "landscape/bau_regeln.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "levels/fs_leere_bildschirme.h"
#include "levels/level_laden.h"
#include "mapview/spiel_feld.h"
#include "panel/panel_befehle.h"
#include "panel/popup_paar.h"
#include "platform/gdi.h"
#include "platform/system.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

#include <initializer_list>

namespace {

// One sub-menu strip: which text it shows and which command it sends. The text number is
// independent of the position; the pause strip has text 2 but stands last in its menus.
struct STREIFEN {
    int32_t text;
    int32_t befehl;
};

// Dereferences without a test, so these helpers may run only while spiel_daten exists.
SPIEL_DATEN& sd() { return *spiel_daten; }

// Posting lets the running command finish before the main window acts on the message; without a
// main window nothing happens.
void poste_hauptfenster(UINT nachricht) {
    if (CWnd* h = AfxGetMainWnd()) h->PostMessage(nachricht, 0, 0);
}

void setze_werkzeug(int32_t werkzeug) {
    if (spiel_feld != nullptr) spiel_feld->werkzeug = werkzeug;
}

// Without a map view the zoom counts as 1, so the zoom menu still has a strip to mark.
int32_t karten_zoom() { return spiel_feld != nullptr ? spiel_feld->zoom : 1; }

// From July of the given year on.
bool ab_juli(int32_t jahr) { return sd().jahr > jahr || (sd().jahr == jahr && sd().monat >= 6); }

// An unknown zoom gives -1, which markiere ignores, so no strip is marked.
int32_t zoom_streifen(int32_t zoom) {
    switch (zoom) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 16: return 3;
        default: return -1;
    }
}

// The way tool of the chosen way kind: rails from kind 2 on.
int32_t wege_werkzeug() { return sd().weg_auswahl >= 2 ? WERKZEUG_SCHIENE : WERKZEUG_STRASSE; }

// Both change flags are raised before the refresh, so the view finds terrain and objects marked as
// changed when it updates.
void fuelle_neu_karte() {
    sd().gelaende_geaendert = 1;
    sd().objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
}

}  // namespace

// ---------------------------------------------------------------------------
// Buttons: each closes the open sub-menu, sets the map view's tool and fills
// the strips it offers, with the current choice marked.

namespace {

// Refills the strips from position 0 and clears their marks, so marks have to be set after this
// call. The list must fit the panel's entry arrays.
void fuelle(HAUPTDIALOG& p, std::initializer_list<STREIFEN> streifen) {
    p.eintrag_anzahl = 0;
    for (const STREIFEN& s : streifen) {
        p.eintrag_text[p.eintrag_anzahl] = s.text;
        p.eintrag_befehl[p.eintrag_anzahl] = s.befehl;
        p.eintrag_markiert[p.eintrag_anzahl] = 0;
        ++p.eintrag_anzahl;
    }
}

// Closes the old sub-menu before the new tool and strips are set. Nothing is drawn yet: callers
// set their marks next and then call zeige_menue.
void oeffne_menue(HAUPTDIALOG& p, int32_t werkzeug, std::initializer_list<STREIFEN> streifen = {}) {
    p.schliesse_untermenue();
    setze_werkzeug(werkzeug);
    if (streifen.size() > 0) fuelle(p, streifen);
}

// Last step of opening a menu, once strips and marks are final; marks changed later need another
// zeichne_untermenue to become visible.
void zeige_menue(HAUPTDIALOG& p) {
    p.zeichne_untermenue();
    p.aktualisiere_anzeige();
}

// Marks strip `nummer` when the menu has it.
void markiere(HAUPTDIALOG& p, int32_t nummer) {
    // Values outside the menu are skipped, which lets callers pass -1 or a stored setting without
    // checking it.
    if (nummer >= 0 && nummer < p.eintrag_anzahl) p.eintrag_markiert[nummer] = 1;
}

// Only the strip of `nummer` among the first `anzahl` highlighted.
void nur(HAUPTDIALOG& p, int32_t nummer, int32_t anzahl) {
    // A number outside the first `anzahl` strips matches none of them and so clears them all;
    // strips beyond `anzahl` keep their marks.
    for (int32_t i = 0; i < anzahl; ++i) p.eintrag_markiert[i] = i == nummer ? 1 : 0;
}

void loesche(HAUPTDIALOG& p, int32_t anzahl) {
    for (int32_t i = 0; i < anzahl; ++i) p.eintrag_markiert[i] = 0;
}

// A button without strips that opens its pop-up or screen.
void oeffne_leeres_menue(HAUPTDIALOG& p, int32_t werkzeug) {
    // With no list given, oeffne_menue only closes the old menu and sets the tool.
    oeffne_menue(p, werkzeug);
    zeige_menue(p);
}

// The career and mission menus name each strip; the pause strip sits where
// the mode puts it, marked while the game is paused.
void knopf_spiel(HAUPTDIALOG& p) {
    const SPIEL_DATEN& d = sd();
    if (d.spielmodus == MODUS_KARRIERE) {
        oeffne_menue(p, WERKZEUG_MENUE_SPIEL,
                     {{0, BEFEHL_BEENDEN},
                      {1, BEFEHL_NEUES_SPIEL},
                      {3, BEFEHL_NEUE_MISSION},
                      {4, BEFEHL_NEUES_SZENARIO},
                      {5, BEFEHL_NAECHSTER_LEVEL},
                      {2, BEFEHL_PAUSE}});
    } else if (d.spielmodus == MODUS_MISSION) {
        oeffne_menue(p, WERKZEUG_MENUE_SPIEL,
                     {{0, BEFEHL_BEENDEN},
                      {1, BEFEHL_NEUES_SPIEL},
                      {3, BEFEHL_NEUE_MISSION},
                      {4, BEFEHL_NEUES_SZENARIO},
                      {2, BEFEHL_PAUSE}});
    } else {
        oeffne_menue(p, WERKZEUG_MENUE_SPIEL, {{0, BEFEHL_BEENDEN}, {1, BEFEHL_NEUES_SPIEL}, {2, BEFEHL_PAUSE}});
    }
    // Pause is the last strip in all three lists, so its index follows from the count: 5 in a
    // career, 4 in a mission, 2 otherwise.
    if (d.pausiert) markiere(p, p.eintrag_anzahl - 1);
    // Drops the kind of any earlier confirmation question; frage sets a new one when a strip asks
    // again.
    p.bestaetigung_art = -1;
    zeige_menue(p);
}

// Game and editor offer the same two strips under different ids, which panel_befehl sends to the
// same messages.
void knopf_datei(HAUPTDIALOG& p, bool editor) {
    if (editor) oeffne_menue(p, WERKZEUG_MENUE_DATEI, {{0, BEFEHL_E_LADEN}, {1, BEFEHL_E_SPEICHERN}});
    else oeffne_menue(p, WERKZEUG_MENUE_DATEI, {{0, BEFEHL_LADEN}, {1, BEFEHL_SPEICHERN}});
    zeige_menue(p);
}

void knopf_anzeige(HAUPTDIALOG& p, bool editor) {
    SPIEL_DATEN& d = sd();
    if (editor)
        oeffne_menue(
            p, WERKZEUG_MENUE_ANZEIGE,
            {{0, BEFEHL_E_GITTERNETZ}, {1, BEFEHL_E_BAEUME}, {2, BEFEHL_E_STADTGEBAEUDE}, {3, BEFEHL_E_STADTNAME}});
    else
        oeffne_menue(p, WERKZEUG_MENUE_ANZEIGE,
                     {{0, BEFEHL_GITTERNETZ},
                      {1, BEFEHL_BAEUME},
                      {2, BEFEHL_STADTGEBAEUDE},
                      {3, BEFEHL_STADTNAME},
                      {4, BEFEHL_GEBAEUDENAMEN},
                      {5, BEFEHL_PRODUKTION}});
    // The switches are matched to the strips by position, so both lists above must keep the order
    // of anzeige_schalter; the editor's four strips are simply the first four.
    const auto schalter = d.anzeige_schalter();
    for (int32_t i = 0; i < p.eintrag_anzahl; ++i) p.eintrag_markiert[i] = *schalter[i] == 1 ? 1 : 0;
    zeige_menue(p);
}

void knopf_rotation(HAUPTDIALOG& p) {
    oeffne_menue(p, WERKZEUG_MENUE_ROTATION,
                 {{0, BEFEHL_ROTATION_NORD},
                  {1, BEFEHL_ROTATION_NORD + 1},
                  {2, BEFEHL_ROTATION_NORD + 2},
                  {3, BEFEHL_ROTATION_NORD + 3}});
    // Rotation value, strip position and offset from BEFEHL_ROTATION_NORD are the same number
    // 0..3, so the stored value marks its strip directly.
    markiere(p, sd().rotation);
    zeige_menue(p);
}

// The rivals' page is offered only while a rival plays.
void knopf_berichte(HAUPTDIALOG& p) {
    const SPIEL_DATEN& d = sd();
    if (d.spielmodus == MODUS_KARRIERE) {
        oeffne_menue(p, WERKZEUG_MENUE_BERICHTE, {{0, BEFEHL_STATISTIK}, {1, BEFEHL_VORSTAND}, {2, BEFEHL_SPIELZIEL}});
    } else if (d.spielmodus == MODUS_MISSION) {
        oeffne_menue(p, WERKZEUG_MENUE_BERICHTE, {{0, BEFEHL_STATISTIK}, {2, BEFEHL_SPIELZIEL}});
    } else {
        // A rival counts only if his slot is filled and his state is not 0. The legend uses the
        // same test.
        bool gegner_dabei = false;
        for (const std::unique_ptr<GEGNER>& g : d.gegner)
            if (g != nullptr && g->zustand != 0) gegner_dabei = true;
        if (gegner_dabei)
            oeffne_menue(p, WERKZEUG_MENUE_BERICHTE,
                         {{0, BEFEHL_STATISTIK}, {1, BEFEHL_VORSTAND}, {3, BEFEHL_GEGNERINFO}});
        else oeffne_menue(p, WERKZEUG_MENUE_BERICHTE, {{0, BEFEHL_STATISTIK}, {1, BEFEHL_VORSTAND}});
    }
    zeige_menue(p);
}

// The rivals' news only in a free game.
void knopf_news(HAUPTDIALOG& p) {
    // The offset from BEFEHL_PRODUKTNEWS is the index befehl_news uses, so the order here must
    // match its arrays; the fifth kind is the rivals'.
    if (sd().spielmodus == MODUS_FREIES_SPIEL)
        oeffne_menue(p, WERKZEUG_MENUE_NEWS,
                     {{0, BEFEHL_PRODUKTNEWS},
                      {1, BEFEHL_PRODUKTNEWS + 1},
                      {2, BEFEHL_PRODUKTNEWS + 2},
                      {3, BEFEHL_PRODUKTNEWS + 3},
                      {4, BEFEHL_PRODUKTNEWS + 4}});
    else
        oeffne_menue(p, WERKZEUG_MENUE_NEWS,
                     {{0, BEFEHL_PRODUKTNEWS},
                      {1, BEFEHL_PRODUKTNEWS + 1},
                      {2, BEFEHL_PRODUKTNEWS + 2},
                      {3, BEFEHL_PRODUKTNEWS + 3}});
    zeige_menue(p);
}

// Forgets the vehicle, building and page shown before, so that the info tool starts without a
// target from an earlier use.
void knopf_info(HAUPTDIALOG& p) {
    p.info_fahrzeug = nullptr;
    p.info_gebaeude = nullptr;
    p.info_modus = 0;
    sd().info_anzeige = 0;
    oeffne_leeres_menue(p, WERKZEUG_INFO);
}

// The game's zoom menu ends with the search.
void knopf_zoom(HAUPTDIALOG& p, bool editor) {
    if (editor)
        oeffne_menue(p, WERKZEUG_ZOOM,
                     {{0, BEFEHL_E_ZOOM_1}, {1, BEFEHL_E_ZOOM_2}, {2, BEFEHL_E_ZOOM_4}, {3, BEFEHL_E_ZOOM_16}});
    else
        oeffne_menue(
            p, WERKZEUG_ZOOM,
            {{0, BEFEHL_ZOOM_1}, {1, BEFEHL_ZOOM_2}, {2, BEFEHL_ZOOM_4}, {3, BEFEHL_ZOOM_16}, {4, BEFEHL_SUCHEN}});
    markiere(p, zoom_streifen(karten_zoom()));
    // Resets the target to the current zoom, which drops a zoom that was chosen earlier but not
    // yet applied by a click on the map.
    sd().zoom_ziel = karten_zoom();
    zeige_menue(p);
}

// A chosen building waits for its cell; without one the purchase screen opens.
void knopf_gebaeude(HAUPTDIALOG& p) {
    const SPIEL_DATEN& d = sd();
    // A pop-up or the pause keeps the tool and the sub-menu as they are.
    if (d.dialog_offen != 0 || d.pausiert != 0) {
        p.aktualisiere_anzeige();
        return;
    }
    // Opened without strips at first, because both cases need the old menu closed and the tool
    // set, but only a chosen building gets the strip for picking another.
    oeffne_menue(p, WERKZEUG_GEBAEUDE);
    if (d.gebaeude_auswahl >= 0) {
        fuelle(p, {{0, BEFEHL_NEUES_GEBAEUDE}});
        p.zeichne_untermenue();
        p.zeichne_info_neubau();
        p.aktualisiere_anzeige();
    } else {
        // The emptied menu is brought to the display before the purchase screen is requested.
        p.aktualisiere_anzeige();
        an_hauptfenster(WM_GEBAUDE_KAUF_AUF);
    }
}

// The way kinds the year offers (monorail from July 1990, superconductor
// from July 2010), then bridge, tunnel and platform with their modes.
void knopf_wege(HAUPTDIALOG& p) {
    const SPIEL_DATEN& d = sd();
    // The steps of oeffne_menue are done one by one here, since the tool depends on the platform
    // mode read further down.
    p.schliesse_untermenue();
    // Clears the cost of an earlier route so that it does not carry over into the newly opened
    // tool.
    if (markierung != nullptr) markierung->kosten = 0;
    if (wege_netz != nullptr) {
        // The network's way types are one above weg_auswahl: choice 1, asphalt, is type 2 and
        // choice 2, rail, is type 3. Rails go through setze_schienentyp, roads through
        // setze_wegtyp.
        if (d.weg_auswahl >= 2) wege_netz->setze_schienentyp(d.weg_auswahl + 1);
        else wege_netz->setze_wegtyp(d.weg_auswahl + 1);
    }
    // The later date has to be tested first, because from July 2010 on the test for 1990 holds as
    // well. Months count from 0, so month 6 is July.
    if (ab_juli(2010))
        fuelle(p, {{0, BEFEHL_ASPHALTSTRASSE},
                   {1, BEFEHL_SCHIENE},
                   {2, BEFEHL_MONORAIL},
                   {3, BEFEHL_SUPRALEITER},
                   {4, BEFEHL_BRUECKE},
                   {5, BEFEHL_TUNNEL},
                   {6, BEFEHL_NEUER_BAHNSTEIG}});
    else if (ab_juli(1990))
        fuelle(p, {{0, BEFEHL_ASPHALTSTRASSE},
                   {1, BEFEHL_SCHIENE},
                   {2, BEFEHL_MONORAIL},
                   {4, BEFEHL_BRUECKE},
                   {5, BEFEHL_TUNNEL},
                   {6, BEFEHL_NEUER_BAHNSTEIG}});
    else
        fuelle(p, {{0, BEFEHL_ASPHALTSTRASSE},
                   {1, BEFEHL_SCHIENE},
                   {4, BEFEHL_BRUECKE},
                   {5, BEFEHL_TUNNEL},
                   {6, BEFEHL_NEUER_BAHNSTEIG}});
    // Bridge, tunnel and platform are the last three strips in every list, so the rest are way
    // kinds: 2, 3 or 4 depending on the date.
    const int32_t arten = p.eintrag_anzahl - 3;
    // Choice 0 has no strip of its own, and a kind the date does not offer fails the bound:
    // monorail, choice 3, needs strip 2, but with two kinds only strips 0 and 1 are way kinds.
    if (d.weg_auswahl >= 1 && d.weg_auswahl - 1 < arten) p.eintrag_markiert[d.weg_auswahl - 1] = 1;
    const bool bahnsteig = spiel_feld != nullptr && spiel_feld->bahnsteigmodus == 1;
    if (spiel_feld != nullptr) {
        p.eintrag_markiert[arten] = spiel_feld->brueckenmodus == 1 ? 1 : 0;
        p.eintrag_markiert[arten + 1] = spiel_feld->tunnelmodus == 1 ? 1 : 0;
        p.eintrag_markiert[arten + 2] = bahnsteig ? 1 : 0;
    }
    // An active platform mode outlasts closing the menu, so its tool is restored instead of the
    // way tool.
    setze_werkzeug(bahnsteig ? WERKZEUG_BAHNSTEIG : wege_werkzeug());
    zeige_menue(p);
}

// Demolition or raising and lowering land, whichever was used last.
void knopf_abriss(HAUPTDIALOG& p, bool editor) {
    // The value 1 stands for demolition and anything else for the land tool; befehl_abriss stores
    // it whenever one of the two strips is used.
    const bool abriss = sd().letztes_werkzeug == 1;
    oeffne_menue(p, abriss ? WERKZEUG_ABREISSEN : WERKZEUG_HEBEN_SENKEN);
    if (editor) fuelle(p, {{0, BEFEHL_E_ABREISSEN}, {1, BEFEHL_E_HEBEN_SENKEN}});
    else fuelle(p, {{0, BEFEHL_ABREISSEN}, {1, BEFEHL_HEBEN_SENKEN}});
    markiere(p, abriss ? 0 : 1);
    zeige_menue(p);
}

void knopf_e_beenden(HAUPTDIALOG& p) {
    oeffne_leeres_menue(p, WERKZEUG_MENUE_SPIEL);
    // The kind of question must be set before SendMessage, which returns only after the message
    // has been handled.
    p.bestaetigung_art = BEENDEN_SPIEL;
    p.SendMessage(WM_BEENDEN_AUF, 0, 0);
}

void knopf_e_stadt(HAUPTDIALOG& p) {
    oeffne_menue(
        p, WERKZEUG_STADT,
        {{0, BEFEHL_DORF}, {1, BEFEHL_DORF + 1}, {2, BEFEHL_DORF + 2}, {3, BEFEHL_DORF + 3}, {4, BEFEHL_DORF + 4}});
    // The stored size is also the strip index, 0..4, as befehl_stadtgroesse saves it.
    markiere(p, sd().stadtgroesse);
    zeige_menue(p);
}

// The editor lays only main roads, with bridges and tunnels.
void knopf_e_wege(HAUPTDIALOG& p) {
    oeffne_menue(p, WERKZEUG_STRASSE, {{0, BEFEHL_BUNDESSTRASSE}, {1, BEFEHL_E_BRUECKE}, {2, BEFEHL_E_TUNNEL}});
    // There is only one road kind here, so its strip is marked at all times; the other two show
    // the view's modes.
    p.eintrag_markiert[0] = 1;
    if (spiel_feld != nullptr) {
        p.eintrag_markiert[1] = spiel_feld->brueckenmodus == 1 ? 1 : 0;
        p.eintrag_markiert[2] = spiel_feld->tunnelmodus == 1 ? 1 : 0;
    }
    // Sets type 1 in the network directly and leaves weg_auswahl, the choice made in the game's
    // menu, as it was.
    if (wege_netz != nullptr) wege_netz->setze_wegtyp(1);
    zeige_menue(p);
}

}  // namespace

// Every known button ends in a knopf_ function or in an empty menu followed by a message that
// opens its window; unknown numbers are ignored. The menu comes before the message because
// SendMessage runs its handler at once, which should find the old sub-menu closed and the new tool
// set.
void HAUPTDIALOG::on_knopf(int32_t knopf) {
    switch (knopf) {
        case KNOPF_SPIEL: knopf_spiel(*this); return;
        case KNOPF_DATEI: knopf_datei(*this, false); return;
        case KNOPF_E_DATEI: knopf_datei(*this, true); return;
        case KNOPF_OPTIONEN:
            oeffne_leeres_menue(*this, WERKZEUG_MENUE_OPTIONEN);
            SendMessage(WM_OPTIONEN_AUF, 0, 0);
            return;
        case KNOPF_ANZEIGE: knopf_anzeige(*this, false); return;
        case KNOPF_E_ANZEIGE: knopf_anzeige(*this, true); return;
        case KNOPF_PRODUKTHILFE:
            oeffne_leeres_menue(*this, WERKZEUG_MENUE_PRODUKTHILFE);
            an_hauptfenster(WM_PRODUKT_HILFE_AUF);
            return;
        case KNOPF_ROTATION: knopf_rotation(*this); return;
        case KNOPF_BERICHTE: knopf_berichte(*this); return;
        case KNOPF_BILANZ:
            oeffne_leeres_menue(*this, WERKZEUG_MENUE_BILANZ);
            SendMessage(WM_BILANZ_AUF, 0, 0);
            return;
        case KNOPF_NEWS: knopf_news(*this); return;
        case KNOPF_INFO:
        case KNOPF_E_INFO: knopf_info(*this); return;
        case KNOPF_ZOOM: knopf_zoom(*this, false); return;
        case KNOPF_E_ZOOM: knopf_zoom(*this, true); return;
        case KNOPF_GEBAEUDE: knopf_gebaeude(*this); return;
        case KNOPF_WEGE: knopf_wege(*this); return;
        case KNOPF_ABRISS: knopf_abriss(*this, false); return;
        case KNOPF_E_ABRISS: knopf_abriss(*this, true); return;
        case KNOPF_ZEIGER: oeffne_leeres_menue(*this, WERKZEUG_ZEIGER); return;
        case KNOPF_E_BEENDEN: knopf_e_beenden(*this); return;
        case KNOPF_E_WELT:
            oeffne_menue(*this, WERKZEUG_MENUE_WELT, {{0, BEFEHL_EINSTELLUNG}, {1, BEFEHL_NEU_GENERIEREN}});
            zeige_menue(*this);
            return;
        case KNOPF_E_STADT: knopf_e_stadt(*this); return;
        case KNOPF_E_WEGE: knopf_e_wege(*this); return;
        default: return;
    }
}

// ---------------------------------------------------------------------------
// Strips: each command sets its option, switch or tool detail, or opens its
// pop-up, and marks its strip.

namespace {

// Any value other than 0 counts as on, so the result is always exactly 0 or 1, which the tests for
// 1 elsewhere rely on.
void schalte_um(int32_t& schalter) { schalter = schalter ? 0 : 1; }

// The setting flips even without a sound system, so the choice is kept although nothing can be
// played.
void befehl_musik() {
    SPIEL_DATEN& d = sd();
    schalte_um(d.Audio);
    if (sound_system == nullptr) return;
    if (d.Audio == 1) {
        // Marked as playing before the next title is requested.
        sound_system->cd_spielt = 1;
        sound_system->spiele_naechsten_titel();
    } else {
        sound_system->pausiere_musik();
    }
}

// The towns put their cars on the streets again, or every car leaves them.
void befehl_stadtverkehr() {
    SPIEL_DATEN& d = sd();
    schalte_um(d.Stadtverkehr);
    if (d.Stadtverkehr == 1) {
        if (stadt_verwaltung != nullptr) stadt_verwaltung->aktualisiere_stadtverkehr();
        return;
    }
    // Removing the cars does not repaint the cells they stood on, so all cells are flagged as
    // changed and the view is refreshed. Switching on needs none of this here and returns earlier.
    STADTAUTO::entferne_alle();
    if (landschaft != nullptr) landschaft->setze_alle_feldchange();
    d.gelaende_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
}

// The display switches, the game's and the editor's strip alike.
struct ANZEIGE_SCHALTER {
    int32_t befehl;
    // A pointer to the map view's own toggle method, which lets a single loop serve every display
    // switch.
    void (SPIEL_FELD::*schalte)();
};
// Game and editor ids share a method where both have the strip; building names and production
// exist only in the game. A new display switch needs its row here, or panel_befehl will not find
// it in this table.
constexpr ANZEIGE_SCHALTER ANZEIGE_SCHALTER_TABELLE[] = {
    {BEFEHL_GITTERNETZ, &SPIEL_FELD::schalte_gitternetz},
    {BEFEHL_E_GITTERNETZ, &SPIEL_FELD::schalte_gitternetz},
    {BEFEHL_BAEUME, &SPIEL_FELD::schalte_baeume},
    {BEFEHL_E_BAEUME, &SPIEL_FELD::schalte_baeume},
    {BEFEHL_STADTGEBAEUDE, &SPIEL_FELD::schalte_stadtgebaeude},
    {BEFEHL_E_STADTGEBAEUDE, &SPIEL_FELD::schalte_stadtgebaeude},
    {BEFEHL_STADTNAME, &SPIEL_FELD::schalte_stadtname},
    {BEFEHL_E_STADTNAME, &SPIEL_FELD::schalte_stadtname},
    {BEFEHL_GEBAEUDENAMEN, &SPIEL_FELD::schalte_gebaeudenamen},
    {BEFEHL_PRODUKTION, &SPIEL_FELD::schalte_produktion},
};

// True when `befehl` is a display switch.
bool befehl_anzeige(int32_t befehl) {
    for (const ANZEIGE_SCHALTER& s : ANZEIGE_SCHALTER_TABELLE) {
        if (s.befehl != befehl) continue;
        // Without a map view nothing is switched, but the command still counts as handled, so
        // panel_befehl does not go on looking for it.
        if (spiel_feld != nullptr) (spiel_feld->*s.schalte)();
        return true;
    }
    return false;
}

void befehl_rotation(HAUPTDIALOG& p, int32_t rotation) {
    nur(p, rotation, 4);
    p.zeichne_untermenue();
    if (spiel_feld != nullptr) {
        // With a view the turn is left to drehe_ansicht; the setting is written directly only when
        // no view exists to do it.
        spiel_feld->drehe_ansicht(rotation);
    } else {
        sd().rotation = rotation;
    }
}

void befehl_statistik(HAUPTDIALOG& p) {
    an_hauptfenster(WM_STATISTIK_AUF);
    // The reports menu has at most three strips, so clearing four marks covers each of its forms.
    loesche(p, 4);
    p.zeichne_untermenue();
}

// The mission's goal, or the career stage's briefing read again.
void befehl_spielziel(HAUPTDIALOG& p) {
    // The low 16 bits of the career value travel as two bytes: 0x0203 is sent as 2 in the first
    // parameter and 3 in the second.
    const WPARAM hoch = (spielziel_daten.karriere >> 8) & 0xFF;
    const LPARAM tief = spielziel_daten.karriere & 0xFF;
    if (sd().spielmodus == MODUS_MISSION) {
        p.SendMessage(WM_SPIELZIEL_AUF, hoch, tief);
    } else if (sd().spielmodus == MODUS_KARRIERE) {
        // Set before the message, because the handler runs inside SendMessage and has to see that
        // this is a repeat reading.
        sd().karriere_text_erneut = 1;
        p.SendMessage(WM_KARRIERE_TEXT_AUF, hoch, tief);
    }
}

// The last news of kind `n` again; a kind without news yet only clears its mark.
void befehl_news(HAUPTDIALOG& p, int32_t n) {
    const SPIEL_DATEN& d = sd();
    // Both arrays follow the order of the news strips, and n must be 0..4, which panel_befehl
    // ensures with its range test. A stored -1 means that no news of that kind has appeared.
    const int32_t gemerkt[5] = {d.letzte_produktnews, d.letzte_fahrzeugnews, d.letzte_gebaeudenews,
                                d.letzte_wirtschaftsnews, d.letzte_gegnernews};
    const UINT nachricht[5] = {WM_PRODUKTNEWS_AUF, WM_FAHRZEUGNEWS_AUF, WM_GEBAEUDENEWS_AUF, WM_WIRTSCHAFTSNEWS_AUF,
                               WM_GEGNERNEWS_AUF};
    if (gemerkt[n] == -1) {
        loesche(p, 5);
        p.zeichne_untermenue();
    } else {
        p.SendMessage(nachricht[n], static_cast<WPARAM>(gemerkt[n]), 0);
    }
}

// Zoom 1, 2 or 4 takes effect with the next click on the map.
void befehl_zoom(HAUPTDIALOG& p, int32_t n) {
    constexpr int32_t ZIELE[3] = {1, 2, 4};
    // Only the target is stored; the map keeps its zoom for now. Strip 1, for example, stores 2.
    sd().zoom_ziel = ZIELE[n];
    // Four strips are zooms; the search strip behind them in the game's menu is left alone.
    nur(p, n, 4);
    zeige_menue(p);
}

// The overview at once; the editor's silences its music as well.
void befehl_uebersicht(HAUPTDIALOG& p, bool editor) {
    if (sound_system != nullptr) {
        // Effects are paused before the view changes to the overview, which, unlike the other
        // zooms, does not wait for a click.
        sound_system->pausiere_effekte();
        if (editor) sound_system->pausiere_musik();
    }
    sd().zoom_ziel = 16;
    nur(p, 3, 4);
    p.zeichne_untermenue();
    if (spiel_feld != nullptr) spiel_feld->schalte_uebersicht_ein();
    p.aktualisiere_anzeige();
}

void befehl_schotterstrasse(HAUPTDIALOG& p) {
    // Choice 0 goes with network type 1, the same shift by one as in befehl_wegart, and the
    // platform mode ends because a way is to be built.
    sd().weg_auswahl = 0;
    if (wege_netz != nullptr) wege_netz->setze_wegtyp(1);
    if (spiel_feld != nullptr) spiel_feld->bahnsteigmodus = 0;
    setze_werkzeug(WERKZEUG_STRASSE);
    p.eintrag_markiert[0] = 1;
}

// Way kind 1..4: asphalt, rail, monorail, superconductor.
void befehl_wegart(HAUPTDIALOG& p, int32_t art) {
    // Counts the way kinds in front of the three mode strips. Shortcuts can send this command
    // while another menu or none is open; with fewer than three strips the number is negative and
    // no mark is touched.
    const int32_t wegearten = p.eintrag_anzahl - 3;
    sd().weg_auswahl = art;
    // Monorail, for example, is kind 3: it becomes network type 4 and marks strip 2.
    if (wege_netz != nullptr) wege_netz->setze_wegtyp(art + 1);
    if (spiel_feld != nullptr) spiel_feld->bahnsteigmodus = 0;
    setze_werkzeug(art == 1 ? WERKZEUG_STRASSE : WERKZEUG_SCHIENE);
    for (int32_t i = 0; i < wegearten; ++i) p.eintrag_markiert[i] = i == art - 1 ? 1 : 0;
    // Only the platform mark is cleared, as that mode has just ended; bridge and tunnel mode carry
    // over to the new way kind.
    if (wegearten >= 0) p.eintrag_markiert[wegearten + 2] = 0;
    p.zeichne_untermenue();
}

// Bridge and tunnel mode exclude each other and the platform tool.
void schalte_bruecke_oder_tunnel(bool tunnel) {
    // Choosing the active mode again switches it off, while the other mode is cleared either way.
    // spiel_feld must exist, which the caller has checked.
    if (tunnel) {
        spiel_feld->tunnelmodus = spiel_feld->tunnelmodus ? 0 : 1;
        spiel_feld->brueckenmodus = 0;
    } else {
        spiel_feld->brueckenmodus = spiel_feld->brueckenmodus ? 0 : 1;
        spiel_feld->tunnelmodus = 0;
    }
    spiel_feld->bahnsteigmodus = 0;
}

// The bridge or tunnel strip of the game's or the editor's ways menu.
void befehl_bruecke_oder_tunnel(HAUPTDIALOG& p, bool tunnel, bool editor) {
    if (spiel_feld == nullptr) return;
    schalte_bruecke_oder_tunnel(tunnel);
    // The way tool is set again because the platform tool may have been active until now.
    setze_werkzeug(editor ? WERKZEUG_STRASSE : wege_werkzeug());
    // In the editor bridge and tunnel follow the single road strip; in the game they begin three
    // from the end, strip 2 of 5 in the shortest list.
    const int32_t erster = editor ? 1 : p.eintrag_anzahl - 3;
    if (erster >= 0) {
        p.eintrag_markiert[erster] = spiel_feld->brueckenmodus;
        p.eintrag_markiert[erster + 1] = spiel_feld->tunnelmodus;
        // The editor's menu has no platform strip, so there is no third mark to clear.
        if (!editor) p.eintrag_markiert[erster + 2] = 0;
    }
    p.zeichne_untermenue();
}

void befehl_neuer_bahnsteig(HAUPTDIALOG& p) {
    if (spiel_feld == nullptr) return;
    // A second press leaves the platform mode and returns to the road or rail tool of the chosen
    // way kind.
    if (spiel_feld->bahnsteigmodus == 1) {
        spiel_feld->bahnsteigmodus = 0;
        setze_werkzeug(wege_werkzeug());
    } else {
        setze_werkzeug(WERKZEUG_BAHNSTEIG);
        spiel_feld->bahnsteigmodus = 1;
    }
    // Resetting the status and redrawing the error area removes the message of an earlier failed
    // attempt.
    p.baustatus = BAUSTATUS_OK;
    p.zeichne_baufehler();
    const int32_t wegearten = p.eintrag_anzahl - 3;
    if (wegearten >= 0) p.eintrag_markiert[wegearten + 2] = spiel_feld->bahnsteigmodus;
    p.zeichne_untermenue();
}

void befehl_abriss(HAUPTDIALOG& p, bool abreissen) {
    // Remembered so that knopf_abriss opens next time with the same tool.
    sd().letztes_werkzeug = abreissen ? 1 : 0;
    setze_werkzeug(abreissen ? WERKZEUG_ABREISSEN : WERKZEUG_HEBEN_SENKEN);
    nur(p, abreissen ? 0 : 1, 2);
    p.zeichne_untermenue();
}

void befehl_stadtgroesse(HAUPTDIALOG& p, int32_t groesse) {
    sd().stadtgroesse = groesse;
    nur(p, groesse, 5);
    p.zeichne_untermenue();
}

// A command that leaves the game asks first; its yes does what `art` says.
void frage(HAUPTDIALOG& p, int32_t art, UINT nachricht) {
    // Stored before the message is sent, because the question is handled inside SendMessage and
    // its answer depends on this value.
    p.bestaetigung_art = art;
    p.SendMessage(nachricht, 0, 0);
}

// Commands numbered in a row from their first id.
bool in_reihe(int32_t befehl, int32_t erster, int32_t anzahl) { return befehl >= erster && befehl < erster + anzahl; }

}  // namespace

// Returns TRUE for each command it knows, even when nothing could be done for lack of a map view,
// and FALSE for the rest so that the caller can tell them apart. Button ids are tried first, then
// display switches and numbered rows, and the single commands last.
BOOL HAUPTDIALOG::panel_befehl(UINT befehl_nr) {
    SPIEL_DATEN& d = sd();
    // Only the low word is the command id; Windows command messages carry other data in the high
    // word.
    const int32_t befehl = static_cast<int32_t>(befehl_nr & 0xFFFF);
    // KNOPF_E_WEGE closes the range, so a button numbered above it would not be reached through
    // here.
    if (befehl >= BEFEHL_KNOPF_BASIS && befehl <= BEFEHL_KNOPF_BASIS + KNOPF_E_WEGE) {
        on_knopf(befehl - BEFEHL_KNOPF_BASIS);
        return TRUE;
    }
    if (befehl_anzeige(befehl)) return TRUE;
    if (in_reihe(befehl, BEFEHL_ROTATION_NORD, 4)) {
        befehl_rotation(*this, befehl - BEFEHL_ROTATION_NORD);
        return TRUE;
    }
    if (in_reihe(befehl, BEFEHL_PRODUKTNEWS, 5)) {
        befehl_news(*this, befehl - BEFEHL_PRODUKTNEWS);
        return TRUE;
    }
    if (in_reihe(befehl, BEFEHL_DORF, 5)) {
        befehl_stadtgroesse(*this, befehl - BEFEHL_DORF);
        return TRUE;
    }
    switch (befehl) {
        case BEFEHL_LADEN:
        case BEFEHL_E_LADEN: SendMessage(WM_LADEN_AUF, 0, 0); break;
        case BEFEHL_SPEICHERN:
        case BEFEHL_E_SPEICHERN: SendMessage(WM_SPEICHERN_AUF, 0, 0); break;
        case BEFEHL_MUSIK: befehl_musik(); break;
        case BEFEHL_FAHRZEUG_FX: schalte_um(d.Fahrzeug); break;
        case BEFEHL_UMGEBUNGS_FX: schalte_um(d.Umgebung); break;
        case BEFEHL_STADTVERKEHR: befehl_stadtverkehr(); break;
        case BEFEHL_AUTOSAVE: schalte_um(d.Autosave); break;
        case BEFEHL_STATISTIK: befehl_statistik(*this); break;
        case BEFEHL_VORSTAND: SendMessage(WM_VORSTAND_AUF, 0, 0); break;
        case BEFEHL_WOHNSITZ: break;
        case BEFEHL_SPIELZIEL: befehl_spielziel(*this); break;
        case BEFEHL_GEGNERINFO: SendMessage(WM_GEGNERINFO_AUF, 0, 0); break;
        case BEFEHL_ZOOM_1:
        case BEFEHL_ZOOM_2:
        // The strip index is the distance from the first id, so the three zoom ids must stay
        // consecutive; the editor's row works the same way.
        case BEFEHL_ZOOM_4: befehl_zoom(*this, befehl - BEFEHL_ZOOM_1); break;
        case BEFEHL_E_ZOOM_1:
        case BEFEHL_E_ZOOM_2:
        case BEFEHL_E_ZOOM_4: befehl_zoom(*this, befehl - BEFEHL_E_ZOOM_1); break;
        case BEFEHL_ZOOM_16: befehl_uebersicht(*this, false); break;
        case BEFEHL_E_ZOOM_16: befehl_uebersicht(*this, true); break;
        // Posted and not sent, so the search opens only after this command has returned.
        case BEFEHL_SUCHEN: PostMessage(WM_SUCHEN_AUF, 0, 0); break;
        case BEFEHL_NEUES_GEBAEUDE: poste_hauptfenster(WM_GEBAUDE_KAUF_AUF); break;
        case BEFEHL_SCHOTTERSTRASSE: befehl_schotterstrasse(*this); break;
        case BEFEHL_ASPHALTSTRASSE:
        case BEFEHL_SCHIENE:
        case BEFEHL_MONORAIL:
        // Turns the four consecutive ids into way kinds 1..4, so BEFEHL_SCHIENE becomes kind 2.
        case BEFEHL_SUPRALEITER: befehl_wegart(*this, befehl - BEFEHL_ASPHALTSTRASSE + 1); break;
        case BEFEHL_TUNNEL: befehl_bruecke_oder_tunnel(*this, true, false); break;
        case BEFEHL_BRUECKE: befehl_bruecke_oder_tunnel(*this, false, false); break;
        case BEFEHL_E_TUNNEL: befehl_bruecke_oder_tunnel(*this, true, true); break;
        case BEFEHL_E_BRUECKE: befehl_bruecke_oder_tunnel(*this, false, true); break;
        case BEFEHL_NEUER_BAHNSTEIG: befehl_neuer_bahnsteig(*this); break;
        case BEFEHL_ABREISSEN:
        case BEFEHL_E_ABREISSEN: befehl_abriss(*this, true); break;
        case BEFEHL_HEBEN_SENKEN:
        case BEFEHL_E_HEBEN_SENKEN: befehl_abriss(*this, false); break;
        case BEFEHL_UMBENENNEN: on_rename(); break;
        case BEFEHL_EINSTELLUNG:
            an_hauptfenster(WM_NEUE_WELT_AUF);
            // The world menu has two strips; their marks are cleared once the settings window has
            // been requested.
            loesche(*this, 2);
            break;
        case BEFEHL_NEU_GENERIEREN: on_regeneration(); break;
        case BEFEHL_BEENDEN: frage(*this, BEENDEN_SPIEL, WM_BEENDEN_AUF); break;
        // The running game is left only after the question: a new game
        // starts from the new-game settings.
        case BEFEHL_NEUES_SPIEL: frage(*this, BEENDEN_NEUES_SPIEL, WM_BEENDEN_AUF); break;
        case BEFEHL_NEUE_MISSION: frage(*this, BEENDEN_NEUE_MISSION, WM_BEENDEN_AUF); break;
        case BEFEHL_NEUES_SZENARIO: frage(*this, BEENDEN_NEUES_SZENARIO, WM_BEENDEN_AUF); break;
        case BEFEHL_ZURUECKZIEHEN: frage(*this, BEENDEN_ANDERE_FRAGE, WM_ZURUECKZIEHEN_AUF); break;
        case BEFEHL_NAECHSTER_LEVEL: frage(*this, BEENDEN_ANDERE_FRAGE, WM_NAECHSTER_LEVEL_AUF); break;
        // The current time in milliseconds goes along with the switch to and from the pause.
        case BEFEHL_PAUSE: d.schalte_pause(timeGetTime()); break;
        case BEFEHL_BUNDESSTRASSE:
            // Main road is the only way kind in the editor, so choosing it just keeps its strip
            // marked.
            eintrag_markiert[0] = 1;
            zeige_menue(*this);
            break;
        default: return FALSE;
    }
    return TRUE;
}

// The info area names the town or terminal it shows.
void HAUPTDIALOG::on_rename() {
    const FELD* karte = sd().karte;
    if (info_modus == 15 || info_modus == 21 || info_modus == 22) {
        // Town numbers on the map start at 1 while the message expects them from 0, so number 3 is
        // sent as 2.
        SendMessage(WM_STADT_NAME_AUF, 0, lies_feld(karte, info_x, info_y, feld_bits::stadtnum) - 1);
    } else if (info_modus >= 16 && info_modus <= 19) {
        // For terminals the building number of the cell is sent, or 0 when the position has no
        // cell.
        const FELD* z = feld_bei(karte, info_x, info_y);
        SendMessage(WM_TERMINAL_NAME_AUF, 0, z != nullptr ? static_cast<LPARAM>(z->geb_num()) : 0);
    }
}

// The editor's regeneration, whole or by part, with the progress window's
// phase and done marks set before each part.
void HAUPTDIALOG::on_regeneration() {
    // A new world replaces everything and the other switches are then not looked at. Otherwise
    // towns, woods and industries are renewed one after another, each only if its switch is 1, and
    // each removes its old things before creating new ones.
    SPIEL_DATEN& d = sd();
    d.ausrichtung = 0;
    // Opens the progress window (again) and sets the marks that are given;
    // -1 leaves a mark as it is.
    auto fortschritt = [](int32_t phase, int32_t berge, int32_t staedte, int32_t waelder, int32_t industrie) {
        an_hauptfenster(WM_GEN_FORTSCHRITT_AUF);
        // Read only after the window was requested, since that may have just created it; when it
        // is still null the marks are skipped and generation goes on without them.
        FS_GEN_FORTSCHRITT* g = gen_fortschritt;
        if (g == nullptr) return;
        if (phase >= 0) g->phase = phase;
        if (berge >= 0) g->berge_fertig = berge;
        if (staedte >= 0) g->staedte_fertig = staedte;
        if (waelder >= 0) g->waelder_fertig = waelder;
        if (industrie >= 0) g->industrie_fertig = industrie;
    };
    auto reisse_alles_ab = []() {
        // Entry 0 is passed over, empty entries are skipped, and without a table the loop ends at
        // once.
        for (int32_t i = 1; gebaeude_tabelle != nullptr && i < GEBAEUDE_EINTRAEGE; ++i)
            if (gebaeude_tabelle->eintraege[i] != nullptr) gebaeude_tabelle->reisse_ab_gebaeude(i);
        // Demolition leaves the leisure buildings standing; a new world takes them too.
        if (gebaeude_tabelle != nullptr) gebaeude_tabelle->loesche_alle();
    };
    // The four switches stand for world, towns, woods and industries, in this order.
    const int32_t neu_welt = d.welt_schalter[0], neu_staedte = d.welt_schalter[1];
    const int32_t neu_waelder = d.welt_schalter[2], neu_industrien = d.welt_schalter[3];
    if (neu_welt == 1) {
        // Phase 0 with all four marks cleared, since every part is about to be made anew.
        fortschritt(0, 0, 0, 0, 0);
        reisse_alles_ab();
        landschaft->loesche_baeume();
        // Towns, the rest of the buildings, the network's nodes and the map
        // go whole, so the new world inherits nothing of the old one.
        leere_welt();
        erzeuge_welt();
    } else {
        // Woods and industries lose their done marks before the towns begin, so the window shows
        // them as still to come while the earlier part runs. Parts not chosen keep their mark.
        if (neu_waelder == 1) fortschritt(-1, -1, -1, 0, -1);
        if (neu_industrien == 1) fortschritt(-1, -1, -1, -1, 0);
        if (neu_staedte == 1) {
            // Phase 1 with mountains done and towns open; the -1 values leave the two marks
            // prepared above untouched.
            fortschritt(1, 1, 0, -1, -1);
            if (stadt_verwaltung != nullptr) stadt_verwaltung->loesche_alle();
            erzeuge_staedte();
        }
        if (neu_waelder == 1) {
            fortschritt(2, 1, 1, -1, -1);
            // The old trees go first, otherwise the new woods would be planted among them.
            landschaft->loesche_baeume();
            landschaft->pflanze_waelder();
        }
        if (neu_industrien == 1) {
            fortschritt(3, 1, 1, 1, 0);
            // Renewing the industries demolishes every building in the table, not just industrial
            // ones, before new ones are placed.
            reisse_alles_ab();
            erzeuge_industrien();
        }
    }
    an_hauptfenster(WM_GEN_FORTSCHRITT_ZU);
    // Both strips of the world menu are unmarked once the work is finished and the progress window
    // has been told to close.
    eintrag_markiert[0] = eintrag_markiert[1] = 0;
    zeichne_untermenue();
    // In the overview, switching it on again rebuilds its picture; at other zooms both change
    // flags are raised and the view refreshed.
    if (spiel_feld != nullptr && spiel_feld->zoom == 16) spiel_feld->schalte_uebersicht_ein();
    else fuelle_neu_karte();
}
