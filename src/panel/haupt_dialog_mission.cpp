// The panel's pairs of missions and scenarios: their choice pop-ups and the
// level loads that follow, the goal and briefing texts, and a level's start
// event. A level the reader refuses starts nothing: what the handler set for
// it is put back, and the player is where he was before the choice.
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"
#include "landscape/landschaft.h"
#include "levels/level_namen.h"
#include "mapview/spiel_feld.h"
#include "panel/bilanz_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/news_fenster.h"
#include "panel/panel_befehle.h"
#include "panel/popup_paar.h"
#include "panel/text_fenster.h"
#include "panel/wahl_fenster.h"

#include <array>
#include <string>

namespace {

// The start of a level holds the music until its first pop-up closes.
void setze_startphase(SPIEL_DATEN& d, int32_t wert) { d.startphase = d.musik_neustart = wert; }
bool in_startphase(const SPIEL_DATEN& d) { return d.startphase == 1 || d.musik_neustart == 1; }

void sound_setzt_ein() {
    if (sound_system == nullptr) return;
    sound_system->setze_effekte_fort();
    sound_system->cd_spielt = 1;
    sound_system->spiele_naechsten_titel();
}

// The values of the six display switches, in the level file's order.
using SCHALTER = std::array<int32_t, 6>;

SCHALTER lies_schalter(SPIEL_DATEN& d) {
    SCHALTER s{};
    const auto schalter = d.anzeige_schalter();
    for (size_t i = 0; i < s.size(); ++i) s[i] = *schalter[i];
    return s;
}

void setze_schalter(SPIEL_DATEN& d, const SCHALTER& s) {
    const auto schalter = d.anzeige_schalter();
    for (size_t i = 0; i < s.size(); ++i) *schalter[i] = s[i];
}

// The set and the entry a mission or scenario choice closed on (set 0 and
// entry -1 without the pop-up); the pop-up goes, the map's mark comes back.
struct WAHL {
    int32_t satz, gewaehlt;
};

template <class T>
WAHL schliesse_wahl(SPIEL_DATEN& d, std::unique_ptr<T>& fenster) {
    d.dialog_offen = 0;
    zeige_markierung(1);
    const WAHL w = fenster != nullptr ? WAHL{fenster->satz, fenster->gewaehlt} : WAHL{0, -1};
    loesche_popup(fenster);
    return w;
}

// What a mission or scenario load sets before the read, kept so that a
// refused file can put it back.
struct VOR_DEM_LADEN {
    int32_t startphase, musik_neustart, laden_vom_start, spielmodus, gegner_am_zug;
    SCHALTER schalter;

    explicit VOR_DEM_LADEN(SPIEL_DATEN& d)
        : startphase(d.startphase),
          musik_neustart(d.musik_neustart),
          laden_vom_start(d.laden_vom_start),
          spielmodus(d.spielmodus),
          gegner_am_zug(d.gegner_am_zug),
          schalter(lies_schalter(d)) {}

    void stelle_her(SPIEL_DATEN& d) const {
        d.startphase = startphase;
        d.musik_neustart = musik_neustart;
        d.laden_vom_start = laden_vom_start;
        d.spielmodus = spielmodus;
        d.gegner_am_zug = gegner_am_zug;
        setze_schalter(d, schalter);
    }
};

// Back to the start menu: the map and the game view go. The choice no
// longer stands for the menu's, so that a later load's cancel in a game
// stays in that game.
void zum_startmenue() {
    spiel_daten->laden_vom_start = 0;
    if (landschaft != nullptr) landschaft->loesche_karte();
    an_hauptfenster(WM_SPIEL_BEENDEN);  // deletes the panel: nothing of it is touched after this
    an_hauptfenster(WM_START_AUF);
}

}  // namespace

void HAUPTDIALOG::starte_level_ereignis() {
    if (spiel_daten == nullptr || spielziel_daten.level_ereignis <= 0) return;
    spiel_daten->ereignis = static_cast<int8_t>(spielziel_daten.level_ereignis);
    welt_meldungen().ereignis_starten();
    SendMessage(WM_WIRTSCHAFTSNEWS_AUF, static_cast<WPARAM>(spielziel_daten.level_ereignis + 1), 0);
}

// The choices -------------------------------------------------------------------------

namespace {

// Opens a choice pop-up; without its pictures it answers as cancel.
template <class T>
void oeffne_wahl(HAUPTDIALOG& panel, std::unique_ptr<T>& fenster, UINT antwort) {
    auto neu = std::make_unique<T>();
    if (!neu->erzeuge(&panel)) {
        neu.reset();
        panel.SendMessage(antwort, 0, 1);
        return;
    }
    fenster = std::move(neu);
    spiel_daten->vollbild_offen = 1;
}

}  // namespace

LRESULT HAUPTDIALOG::on_mission_wahl_auf(WPARAM, LPARAM) {
    if (spiel_daten == nullptr) return 0;
    oeffne_schritte(false, true);
    // A choice already open gives way to the new one.
    loesche_popup(mission_wahl_fenster);
    oeffne_wahl(*this, mission_wahl_fenster, WM_MISSION_WAHL_ZU);
    return 0;
}

LRESULT HAUPTDIALOG::on_szenario_wahl_auf(WPARAM, LPARAM) {
    if (spiel_daten == nullptr) return 0;
    oeffne_schritte(false, true);
    if (szenario_wahl_fenster != nullptr) return 0;
    oeffne_wahl(*this, szenario_wahl_fenster, WM_SZENARIO_WAHL_ZU);
    return 0;
}

// A level the reader refused: the player goes on where he was, in the
// running game, or at the start menu when he came from there.
static void nach_verweigertem_level(HAUPTDIALOG& panel, const VOR_DEM_LADEN& vorher) {
    SPIEL_DATEN& d = *spiel_daten;
    vorher.stelle_her(d);
    if (vorher.laden_vom_start == 1) {
        zum_startmenue();
        return;
    }
    d.vollbild_offen = 0;
    d.dialog_offen = 0;
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    panel.zurueck_zum_zeiger();
    an_hauptfenster(WM_TASTENKUERZEL_AN);
    if (sound_system != nullptr) {
        sound_system->setze_effekte_fort();
        sound_system->setze_musik_fort();
    }
    d.gelaende_geaendert = d.objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
}

LRESULT HAUPTDIALOG::on_mission_wahl_zu(WPARAM, LPARAM l) {
    if (spiel_daten == nullptr) return 0;
    SPIEL_DATEN& d = *spiel_daten;
    const auto [satz, mission] = schliesse_wahl(d, mission_wahl_fenster);
    d.ziel_erreicht = 0;
    if (l == 1 || (l == 0 && mission < 0)) {
        zum_startmenue();
        return 0;
    }
    if (l != 0) return 0;
    const VOR_DEM_LADEN vorher(d);
    setze_startphase(d, 1);
    d.laden_vom_start = 0;
    d.spielmodus = MODUS_MISSION;
    d.vollbild_offen = 1;
    d.setze_anzeige_schalter(1);
    if (lade_level(missions_pfad(satz, mission, ".lvl").c_str()) != 1) {
        nach_verweigertem_level(*this, vorher);
        return 0;
    }
    d.vollbild_offen = 1;
    d.leere_lesezeichen();
    // The goal and the start event's news wait hidden behind the player
    // pop-up and show when it closes.
    SendMessage(WM_SPIELZIEL_AUF, static_cast<WPARAM>(satz), mission);
    starte_level_ereignis();
    d.vollbild_offen = 0;
    SendMessage(WM_SPIELER_AUF, 0, 0);
    d.ziel_erreicht = 0;
    d.gelaende_geaendert = d.objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    return 0;
}

LRESULT HAUPTDIALOG::on_szenario_wahl_zu(WPARAM, LPARAM l) {
    if (spiel_daten == nullptr) return 0;
    SPIEL_DATEN& d = *spiel_daten;
    const auto [satz, nummer] = schliesse_wahl(d, szenario_wahl_fenster);
    const VOR_DEM_LADEN vorher(d);
    d.gegner_am_zug = -1;
    d.vollbild_offen = 1;
    if (l == 1 || (l == 0 && nummer < 0)) {
        zum_startmenue();
        return 0;
    }
    if (l != 0) return 0;
    d.laden_vom_start = 0;
    int32_t geladen = 0;
    if (satz >= 3) {
        // The fourth set: a level the player made in the editor.
        geladen = lade_level(slot_pfad_in(d.pfad(PFAD_BEWERB), nummer, ".lvl", true).c_str());
    } else {
        d.setze_anzeige_schalter(1);
        geladen = lade_level(szenario_pfad(satz, nummer, ".lvl").c_str());
        if (geladen == 1) d.leere_lesezeichen();
    }
    if (geladen != 1) {
        nach_verweigertem_level(*this, vorher);
        return 0;
    }
    // A scenario is played as a free game, whatever mode its file holds.
    d.vollbild_offen = 0;
    d.spielmodus = MODUS_FREIES_SPIEL;
    d.vollbild_offen = 1;
    SendMessage(WM_SPIELER_AUF, 0, 0);
    d.gelaende_geaendert = d.objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    return 0;
}

// Goal and briefing --------------------------------------------------------------------

namespace {

// Opens a text pop-up with its two numbers; without its pictures nothing is
// open, and the mark and the keys come back.
template <class T>
void oeffne_text(HAUPTDIALOG& panel, std::unique_ptr<T>& fenster, WPARAM a, LPARAM b) {
    SPIEL_DATEN& d = *spiel_daten;
    panel.oeffne_schritte(false, false);
    if (fenster != nullptr) {
        // The new text takes the place of the one open; when that one was
        // in front, nothing is in front any more.
        if (fenster->IsWindowVisible()) d.vollbild_offen = 0;
        loesche_popup(fenster);
    }
    auto neu = std::make_unique<T>();
    if (!neu->erzeuge(&panel, static_cast<int32_t>(a), static_cast<int32_t>(b))) {
        neu.reset();
        zeige_markierung(1);
        panel.tasten_an_wenn_frei();
        return;
    }
    fenster = std::move(neu);
    d.vollbild_offen = 1;
}

}  // namespace

LRESULT HAUPTDIALOG::on_spielziel_auf(WPARAM w, LPARAM l) {
    if (spiel_daten != nullptr) oeffne_text(*this, spielziel_fenster, w, l);
    return 0;
}

LRESULT HAUPTDIALOG::on_karriere_text_auf(WPARAM w, LPARAM l) {
    if (spiel_daten != nullptr) oeffne_text(*this, karriere_text_fenster, w, l);
    return 0;
}

// What the goal's and the briefing's closes share once the pop-up is gone:
// the next waiting pop-up, the reports menu or the pointer, the keys.
static void nach_text(HAUPTDIALOG& panel) {
    panel.zeige_naechstes({panel.fahrzeugnews_fenster.get(), panel.produktnews_fenster.get(),
                           panel.wirtschaftsnews_fenster.get(), panel.bilanz_fenster.get(),
                           panel.gebaeudenews_fenster.get(), panel.gegnernews_fenster.get()});
    if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_MENUE_BERICHTE) {
        for (int32_t i = 0; i < 4; ++i) panel.eintrag_markiert[i] = 0;
        panel.zeichne_untermenue();
    } else {
        if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
        panel.aktiver_knopf = panel.vorheriger_knopf = KNOPF_ZEIGER;
        panel.zeichne_knopfauswahl();
    }
    panel.tasten_an_wenn_frei();
}

LRESULT HAUPTDIALOG::on_spielziel_zu(WPARAM, LPARAM) {
    if (spiel_daten == nullptr) return 0;
    SPIEL_DATEN& d = *spiel_daten;
    zeige_markierung(1);
    loesche_popup(spielziel_fenster);
    if (in_startphase(d)) sound_setzt_ein();
    setze_startphase(d, 0);
    nach_text(*this);
    return 0;
}

// OK (0), or cancel (1) of a briefing the player reopened: either only
// closes it. Nothing reads the stage again here; its level was read before
// the briefing opened.
LRESULT HAUPTDIALOG::on_karriere_text_zu(WPARAM, LPARAM l) {
    if (spiel_daten == nullptr) return 0;
    SPIEL_DATEN& d = *spiel_daten;
    zeige_markierung(1);
    loesche_popup(karriere_text_fenster);
    if (in_startphase(d) && l == 0) sound_setzt_ein();
    setze_startphase(d, 0);
    d.karriere_text_erneut = 0;
    nach_text(*this);
    return 0;
}
