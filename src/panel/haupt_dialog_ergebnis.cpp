// The career's course and the results of missions and career tasks: the
// shared open of the four result pop-ups, their answers (back to the start
// menu, the same task again, the next task, the end of the game by the
// score), and the start of the next task.
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "gfx/sound_system.h"
#include "landscape/landschaft.h"
#include "levels/level_namen.h"
#include "mapview/spiel_feld.h"
#include "panel/ergebnis_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/popup_paar.h"

#include <string>

namespace {

void karte_neu() {
    spiel_daten->gelaende_geaendert = spiel_daten->objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
}

// A task's level that would not load leaves the running task as it was:
// its sound and keys come back.
void weiter_wie_bisher() {
    if (sound_system != nullptr) {
        sound_system->setze_effekte_fort();
        sound_system->setze_musik_fort();
    }
    if (spiel_daten->vollbild_offen == 0) an_hauptfenster(WM_TASTENKUERZEL_AN);
}

// Creates the result pop-up of its kind in place of an old one; false when
// it cannot be shown. While it is open the game waits for the answer: no
// tick runs, so no January autosave can keep a task counted but not yet
// left (its load would judge the task again), and no annual balance opens
// over it.
template <class T>
bool oeffne_ergebnis(std::unique_ptr<T>& fenster, HAUPTDIALOG* panel) {
    if (fenster != nullptr) loesche_popup(fenster);
    fenster = std::make_unique<T>();
    if (fenster->erzeuge(panel)) {
        spiel_daten->dialog_offen = 1;
        return true;
    }
    loesche_popup(fenster);
    return false;
}

// The result pop-up; one that cannot be shown is taken as its Enter button
// answers it.
template <class T>
void zeige_ergebnis(std::unique_ptr<T>& fenster, HAUPTDIALOG* panel, UINT antwort, LPARAM enter) {
    if (!oeffne_ergebnis(fenster, panel)) panel->SendMessage(antwort, 0, enter);
}

// A solved task whose next task could not be read is not played on: its
// votes are counted, and the load of any save made then would judge the
// task again, count its votes once more or, past its goal year, call it not
// solved. Its progress pop-up comes back and holds the game, and its
// "Weiter" tries the next task again. Where the pop-up cannot be shown, the
// career ends by its score, as after its last task.
void halte_geloeste_stufe(HAUPTDIALOG& panel) {
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 0;
    if (oeffne_ergebnis(panel.karriere_stand_fenster, &panel)) return;
    an_hauptfenster(WM_SPIELENDE_AUF, 0, ende_nach_punkten(spiel_daten->punkte_prozent));
}

}  // namespace

bool HAUPTDIALOG::ergebnis_haelt_spiel() const {
    return mission_gescheitert_fenster != nullptr || mission_erfolg_fenster != nullptr ||
           karriere_level_fenster != nullptr || karriere_stand_fenster != nullptr;
}

bool HAUPTDIALOG::starte_naechste_stufe() {
    SPIEL_DATEN& d = *spiel_daten;
    const uint16_t vorher = spielziel_daten.karriere;
    const int32_t karriere = vorher >> 8;
    const int32_t stufe = (vorher & 0xFF) + 1;
    const int32_t alte_startphase = d.startphase, alte_musik = d.musik_neustart;
    spielziel_daten.karriere = static_cast<uint16_t>((karriere << 8) | (stufe & 0xFF));
    d.startphase = d.musik_neustart = 1;
    if (lade_karriere_level(karriere_pfad(karriere, stufe, ".lvl").c_str()) != 1) {
        // Nothing of the next task was read: the career stays at this one.
        spielziel_daten.karriere = vorher;
        d.startphase = alte_startphase;
        d.musik_neustart = alte_musik;
        return false;
    }
    // The task's level may carry any career word: the career's course rules.
    spielziel_daten.karriere = static_cast<uint16_t>((karriere << 8) | (stufe & 0xFF));
    d.ziel_erreicht = 0;
    d.vollbild_offen = 0;
    SendMessage(WM_KARRIERE_TEXT_AUF, static_cast<WPARAM>(karriere), stufe);
    starte_level_ereignis();
    return true;
}

LRESULT HAUPTDIALOG::on_ergebnis_auf(UINT nachricht, WPARAM, LPARAM) {
    SPIEL_DATEN& d = *spiel_daten;
    // The key that gives a mission up tells only a mission it failed: in a
    // free game or a career it would end the game with a mission's words.
    if (nachricht == WM_MISSION_GESCHEITERT_AUF && d.spielmodus != MODUS_MISSION) return 0;
    const bool karriere = nachricht == WM_KARRIERE_LEVEL_AUF || nachricht == WM_KARRIERE_STAND_AUF;
    oeffne_schritte(nachricht == WM_KARRIERE_LEVEL_AUF, false);
    if (karriere && sound_system != nullptr) {
        sound_system->pausiere_effekte();
        sound_system->pausiere_musik();
    }
    schliesse_alle_fenster();
    schliesse_untermenue();
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    aktiver_knopf = KNOPF_ZEIGER;
    zeichne_knopfauswahl();
    vorheriger_knopf = 0;
    aktualisiere_anzeige();
    an_hauptfenster(WM_ALLE_SCHLIESSEN);
    switch (nachricht) {
        case WM_MISSION_GESCHEITERT_AUF:
            zeige_ergebnis(mission_gescheitert_fenster, this, WM_MISSION_GESCHEITERT_ZU, 0);
            break;
        case WM_MISSION_ERFOLG_AUF:
            if (mission_erfolg_fenster != nullptr && mission_erfolg_fenster->IsWindowVisible()) d.vollbild_offen = 0;
            zeige_ergebnis(mission_erfolg_fenster, this, WM_MISSION_ERFOLG_ZU, 0);
            break;
        case WM_KARRIERE_LEVEL_AUF: zeige_ergebnis(karriere_level_fenster, this, WM_KARRIERE_LEVEL_ZU, 1); break;
        default: {
            // The solved task's points count first; a score that wins, or
            // the last task, ends the career without the progress pop-up.
            loesche_popup(karriere_stand_fenster);
            switch (stufe_geloest(d.punkte_prozent, spielziel_daten.karriere_punkte, spielziel_daten.karriere & 0xFF)) {
                case STUFEN_FOLGE::GEWONNEN: an_hauptfenster(WM_SPIELENDE_AUF, 0, SPIELENDE_GEWONNEN); break;
                case STUFEN_FOLGE::VORBEI: an_hauptfenster(WM_SPIELENDE_AUF, 0, SPIELENDE_VORBEI); break;
                case STUFEN_FOLGE::STAND_ZEIGEN:
                    zeige_ergebnis(karriere_stand_fenster, this, WM_KARRIERE_STAND_ZU, 0);
                    break;
            }
            break;
        }
    }
    return 0;
}

// After either mission result the game ends and the start menu opens.
LRESULT HAUPTDIALOG::on_mission_ergebnis_zu(UINT nachricht, WPARAM, LPARAM) {
    spiel_daten->dialog_offen = 0;
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
    if (nachricht == WM_MISSION_GESCHEITERT_ZU) loesche_popup(mission_gescheitert_fenster);
    else loesche_popup(mission_erfolg_fenster);
    if (landschaft != nullptr) landschaft->loesche_karte();
    // The map view and with it this panel go with the game.
    an_hauptfenster(WM_SPIEL_BEENDEN);
    an_hauptfenster(WM_START_AUF);
    return 0;
}

// LPARAM 0 "nochmal": the task again; 1 "weiter": the next one, or after
// the last the end of the game by the score.
LRESULT HAUPTDIALOG::on_karriere_level_zu(WPARAM, LPARAM l) {
    SPIEL_DATEN& d = *spiel_daten;
    d.dialog_offen = 0;
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    const int32_t karriere = spielziel_daten.karriere >> 8;
    const int32_t stufe = spielziel_daten.karriere & 0xFF;
    if (l == 0) {
        const uint16_t wort = spielziel_daten.karriere;
        const int32_t alte_startphase = d.startphase, alte_musik = d.musik_neustart;
        // The task starts anew: its briefing's close brings the sound back.
        d.startphase = d.musik_neustart = 1;
        const bool geladen = lade_karriere_level(karriere_pfad(karriere, stufe, ".lvl").c_str()) == 1;
        loesche_popup(karriere_level_fenster);
        if (geladen) {
            spielziel_daten.karriere = wort;
            // Nothing is in front any more (the result's open closed the rest):
            // the task's briefing opens shown, as at the start of every task.
            d.vollbild_offen = 0;
            SendMessage(WM_KARRIERE_TEXT_AUF, static_cast<WPARAM>(karriere), stufe);
            d.karriere_text_erneut = 0;
            d.ziel_erreicht = 0;
        } else {
            d.startphase = alte_startphase;
            d.musik_neustart = alte_musik;
            weiter_wie_bisher();
        }
    } else {
        loesche_popup(karriere_level_fenster);
        if (ist_letzte_stufe(stufe)) an_hauptfenster(WM_SPIELENDE_AUF, 0, ende_nach_punkten(d.punkte_prozent));
        else if (!starte_naechste_stufe()) weiter_wie_bisher();
    }
    if (haupt_dialog != this) return 0;  // the end screen ended the game
    karte_neu();
    tasten_an_wenn_frei();
    return 0;
}

LRESULT HAUPTDIALOG::on_karriere_stand_zu(WPARAM, LPARAM) {
    SPIEL_DATEN& d = *spiel_daten;
    d.dialog_offen = 0;
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
    d.karriere_text_erneut = 0;
    d.vollbild_offen = 0;
    loesche_popup(karriere_stand_fenster);
    const bool weiter = starte_naechste_stufe();
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    karte_neu();
    if (weiter) tasten_an_wenn_frei();
    else halte_geloeste_stufe(*this);
    return 0;
}
