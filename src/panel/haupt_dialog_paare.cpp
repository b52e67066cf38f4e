// The panel's message pairs: the common steps that open and close a pop-up
// (keys, the map's mark, a half-dragged way, the game-blocking flags, the
// pop-ups waiting behind it), the dispatch of the panel's own messages, and
// the pairs of the file pop-ups and the three questions.
#include "app/nachrichten.h"
#include "app/statistik.h"
#include "app/spiel_daten.h"
#include "app/tasten_befehle.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"
#include "landscape/landschaft.h"
#include "buildings/rohstoff_fenster.h"
#include "mapview/spiel_feld.h"
#include "panel/datei_fenster.h"
#include "panel/frage_fenster.h"
#include "panel/bilanz_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/news_fenster.h"
#include "panel/name_fenster.h"
#include "panel/optionen_fenster.h"
#include "panel/ergebnis_fenster.h"
#include "panel/popup_paar.h"
#include "panel/suchen_fenster.h"
#include "panel/text_fenster.h"
#include "panel/panel_befehle.h"
#include "tracks/wege_netz.h"

#include <cstdio>
#include <string>

namespace {

// Dereferences the pointer unchecked, so a handler that can run without game data has to test
// spiel_daten itself first, as im_editor does.
SPIEL_DATEN& sd() { return *spiel_daten; }

// Without game data the answer is no, so callers fall into their game branch.
bool im_editor() { return spiel_daten != nullptr && spiel_daten->spielmodus == MODUS_EDITOR; }

// Changes only the map view's tool, not the panel's button; zeiger_knopf sets both, so that
// picture and tool agree. Without a map view it does nothing.
void setze_werkzeug(int32_t w) {
    if (spiel_feld != nullptr) spiel_feld->werkzeug = w;
}

// A pop-up of the same kind goes before the new one; when it was in front,
// nothing is in front any more.
template <class T>
void ersetze_popup(std::unique_ptr<T>& fenster) {
    // Only a visible pop-up lowers vollbild_offen. A hidden one is waiting behind another, and the
    // flag then belongs to the one in front and has to stay.
    if (fenster == nullptr) return;
    if (fenster->IsWindowVisible()) spiel_daten->vollbild_offen = 0;
    loesche_popup(fenster);
}

}  // namespace

// n is the message's distance from WM_USER, so adding WM_USER gives back the full number the cases
// are written in. Each handler's result goes back to the sender unchanged, and a number without a
// case answers 0.
LRESULT HAUPTDIALOG::OnUserMessage(UINT n, WPARAM w, LPARAM l) {
    switch (WM_USER + n) {
        case WM_ROHSTOFF_AUF: return on_rohstoff_auf(w, l);
        case WM_ROHSTOFF_ZU: return on_rohstoff_zu(w, l);
        case WM_INFO_AKTUALISIEREN: return on_info_aktualisieren(w, l);
        case WM_SPIELER_AUF: return on_spieler_auf(w, l);
        case WM_SPIELER_ZU: return on_spieler_zu(w, l);
        case WM_STADTWACHSTUM_START_AUF: return on_stadtwachstum_start_auf(w, l);
        case WM_STADTWACHSTUM_START_ZU: return on_stadtwachstum_start_zu(w, l);
        case WM_LADEN_AUF: return on_laden_auf(w, l);
        case WM_LADEN_ZU: return on_laden_zu(w, l);
        case WM_SPEICHERN_AUF: return on_speichern_auf(w, l);
        case WM_SPEICHERN_ZU: return on_speichern_zu(w, l);
        case WM_BEENDEN_AUF: return on_beenden_auf(w, l);
        case WM_BEENDEN_ZU: return on_beenden_zu(w, l);
        case WM_ZURUECKZIEHEN_AUF: return on_zurueckziehen_auf(w, l);
        case WM_ZURUECKZIEHEN_ZU: return on_zurueckziehen_zu(w, l);
        case WM_NAECHSTER_LEVEL_AUF: return on_naechster_level_auf(w, l);
        case WM_NAECHSTER_LEVEL_ZU: return on_naechster_level_zu(w, l);
        case WM_OPTIONEN_AUF: return on_optionen_auf(w, l);
        case WM_OPTIONEN_ZU: return on_optionen_zu(w, l);
        case WM_SUCHEN_AUF: return on_suchen_auf(w, l);
        case WM_SUCHEN_ZU: return on_suchen_zu(w, l);
        case WM_TERMINAL_NAME_AUF: return on_terminal_name_auf(w, l);
        case WM_TERMINAL_NAME_ZU: return on_terminal_name_zu(w, l);
        case WM_STADT_NAME_AUF: return on_stadt_name_auf(w, l);
        case WM_STADT_NAME_ZU: return on_stadt_name_zu(w, l);
        // The five news kinds share one opening and one closing handler, which need the full
        // message number to pick the right window.
        case WM_PRODUKTNEWS_AUF:
        case WM_FAHRZEUGNEWS_AUF:
        case WM_GEBAEUDENEWS_AUF:
        case WM_WIRTSCHAFTSNEWS_AUF:
        case WM_GEGNERNEWS_AUF: return on_news_auf(WM_USER + n, w, l);
        case WM_PRODUKTNEWS_ZU:
        case WM_FAHRZEUGNEWS_ZU:
        case WM_GEBAEUDENEWS_ZU:
        case WM_WIRTSCHAFTSNEWS_ZU:
        case WM_GEGNERNEWS_ZU: return on_news_zu(WM_USER + n, w, l);
        case WM_VORSTAND_AUF: return on_vorstand_auf(w, l);
        case WM_VORSTAND_ZU: return on_vorstand_zu(w, l);
        case WM_BILANZ_AUF: return on_bilanz_auf(w, l);
        case WM_BILANZ_ZU: return on_bilanz_zu(w, l);
        case WM_GEGNERINFO_AUF: return on_gegnerinfo_auf(w, l);
        case WM_GEGNERINFO_ZU: return on_gegnerinfo_zu(w, l);
        case WM_MISSION_WAHL_AUF: return on_mission_wahl_auf(w, l);
        case WM_MISSION_WAHL_ZU: return on_mission_wahl_zu(w, l);
        case WM_SZENARIO_WAHL_AUF: return on_szenario_wahl_auf(w, l);
        case WM_SZENARIO_WAHL_ZU: return on_szenario_wahl_zu(w, l);
        case WM_SPIELZIEL_AUF: return on_spielziel_auf(w, l);
        case WM_SPIELZIEL_ZU: return on_spielziel_zu(w, l);
        case WM_KARRIERE_TEXT_AUF: return on_karriere_text_auf(w, l);
        case WM_KARRIERE_TEXT_ZU: return on_karriere_text_zu(w, l);
        // The four results open through one handler, but their closes part: both mission results
        // share one, while the career level and the career standing each have their own.
        case WM_MISSION_GESCHEITERT_AUF:
        case WM_MISSION_ERFOLG_AUF:
        case WM_KARRIERE_LEVEL_AUF:
        case WM_KARRIERE_STAND_AUF: return on_ergebnis_auf(WM_USER + n, w, l);
        case WM_MISSION_GESCHEITERT_ZU:
        case WM_MISSION_ERFOLG_ZU: return on_mission_ergebnis_zu(WM_USER + n, w, l);
        case WM_KARRIERE_LEVEL_ZU: return on_karriere_level_zu(w, l);
        case WM_KARRIERE_STAND_ZU: return on_karriere_stand_zu(w, l);
        default: return 0;
    }
}

// Common steps ----------------------------------------------------------------------

int32_t HAUPTDIALOG::oeffne_schritte(bool zug_abbrechen, bool dialog) {
    // Read before the dialog branch below sets the flag to 1. The caller keeps this older value in
    // the pop-up's halt_davor, or writes it back when the pop-up cannot open.
    const int32_t halt = sd().dialog_offen;
    an_hauptfenster(WM_TASTENKUERZEL_AUS);
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 0;
    // A half-dragged way is dropped: the pop-up takes the mouse.
    if (zug_abbrechen && spiel_feld != nullptr &&
        (spiel_feld->werkzeug == WERKZEUG_SCHIENE || spiel_feld->werkzeug == WERKZEUG_STRASSE)) {
        // The start is set to -1 and the way deleted before the button-up goes out. SendMessage
        // returns only after the view has handled it, so the view meets a drag that is already
        // cancelled.
        spiel_feld->ziehstart_x = spiel_feld->ziehstart_y = -1;
        if (wege_netz != nullptr) wege_netz->loesche_weg();
        if (spiel_feld->GetSafeHwnd() != nullptr) spiel_feld->SendMessage(WM_LBUTTONUP, 0, 0);
    }
    // Load, save, the choices and the questions pass true and stop the game and its music. News,
    // balance, board and options pass false, so the game keeps its present state behind them.
    if (dialog) {
        sd().dialog_offen = 1;
        if (sound_system != nullptr) sound_system->pausiere_musik();
    }
    return halt;
}

// The order of the list is the priority: the first pointer that isn't null is shown and the rest
// are left as they are. With {null, balance, news} the balance comes up and the news goes on
// waiting. If all are null, vollbild_offen stays 0, which is what tasten_an_wenn_frei tests
// afterwards.
void HAUPTDIALOG::zeige_naechstes(std::initializer_list<CWnd*> reihe) {
    sd().vollbild_offen = 0;
    for (CWnd* f : reihe) {
        if (f == nullptr) continue;
        // A pop-up built on POPUP_RAHMEN has its own way of coming back; any other window is
        // simply made visible.
        if (auto* p = dynamic_cast<POPUP_RAHMEN*>(f)) p->zeige_wieder();
        else f->ShowWindow(SW_SHOW);
        sd().vollbild_offen = 1;
        return;
    }
}

// Has to run after the step that settles vollbild_offen, such as zeige_naechstes. Called earlier
// it would judge by the pop-up that is just closing and leave the keys off.
void HAUPTDIALOG::tasten_an_wenn_frei() {
    if (sd().vollbild_offen == 0) an_hauptfenster(WM_TASTENKUERZEL_AN);
}

template <class T, class... A>
void HAUPTDIALOG::mache_popup(std::unique_ptr<T>& fenster, A... argumente) {
    // The assignment destroys any window the pointer still holds. Callers therefore replace the
    // old one first, as the search does, or open only when the pointer is null, as the options do.
    fenster = std::make_unique<T>();
    // One that cannot open goes again, and the keys come back when nothing
    // else is in front.
    if (!fenster->erzeuge(this, argumente...)) {
        // vollbild_offen has not been raised for this pop-up yet, so if it is 1 here it belongs to
        // another one in front, and the keys rightly stay off.
        loesche_popup(fenster);
        tasten_an_wenn_frei();
        return;
    }
    sd().vollbild_offen = 1;
}

template <class T>
void HAUPTDIALOG::schliesse_popup(std::unique_ptr<T>& fenster, std::initializer_list<CWnd*> reihe) {
    // The list holds raw pointers fetched before this call, and the closing window is deleted
    // before they are used. The window being closed must therefore not be in its own list, or
    // zeige_naechstes would touch a deleted object.
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
    loesche_popup(fenster);
    zeige_naechstes(reihe);
}

// Button and tool are set together here, but the sub-menu is left alone; stelle_panel_nach_laden
// closes it first for that reason.
void HAUPTDIALOG::zeiger_knopf() {
    aktiver_knopf = KNOPF_ZEIGER;
    zeichne_knopfauswahl();
    setze_werkzeug(WERKZEUG_ZEIGER);
}

// The pointer button again, the sub-menu closed.
void HAUPTDIALOG::zurueck_zum_zeiger() {
    // Unlike zeiger_knopf this does not set the map view's tool itself. The closes of the
    // questions do that with setze_werkzeug.
    schliesse_untermenue();
    aktiver_knopf = KNOPF_ZEIGER;
    vorheriger_knopf = 0;
    zeichne_knopfauswahl();
    aktualisiere_anzeige();
}

// Load ------------------------------------------------------------------------------

// The load or save pop-up; one that cannot open is closed as cancelled.
// Under the result of a mission or a career task, however the command came,
// neither opens: that result is counted already and is left only by its
// answer, and a game saved or loaded there would have it judged again.
template <class T>
LRESULT HAUPTDIALOG::oeffne_datei(std::unique_ptr<T>& fenster, LRESULT (HAUPTDIALOG::*schliesse)(WPARAM, LPARAM)) {
    // Tested before any other step, so a refused command leaves the keys, the mark and the music
    // as they were.
    if (ergebnis_haelt_spiel()) return 0;
    const int32_t halt = oeffne_schritte(false, true);
    // A second command while the window is open runs the common steps again, which changes nothing
    // lasting, and then keeps the open window with its choices.
    if (fenster != nullptr) return 0;
    sd().vollbild_offen = 1;
    fenster = std::make_unique<T>();
    // Stored before erzeuge, so the value is in place by the time the window is built.
    fenster->halt_davor = halt;
    // The close handler is called directly with l = 1, the cancel answer, and undoes the flags,
    // the mark and the keys in one place. For a load from the start menu that handler deletes the
    // panel, so no member may be touched between this call and the return.
    if (!fenster->erzeuge(this)) (this->*schliesse)(0, 1);
    return 0;
}

LRESULT HAUPTDIALOG::on_laden_auf(WPARAM, LPARAM) { return oeffne_datei(lade_fenster, &HAUPTDIALOG::on_laden_zu); }

// Brings buttons and sub-menu into line with the map view's tool and zoom. on_laden_zu calls it
// once after the pop-up closes and again after a successful load, since the view may then stand
// differently.
void HAUPTDIALOG::stelle_panel_nach_laden() {
    // With the file menu still the tool, the menu stays open and only the marks of its first two
    // entries go out.
    if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_MENUE_DATEI) {
        eintrag_markiert[0] = eintrag_markiert[1] = 0;
        aktiver_knopf = KNOPF_DATEI;
        zeichne_untermenue();
        zeichne_knopfauswahl();
        aktualisiere_anzeige();
    } else if (spiel_feld == nullptr || spiel_feld->zoom < 16) {
        schliesse_untermenue();
        zeiger_knopf();
    } else {
        // At zoom 16, the overview, the panel isn't set by hand: the main window gets the same
        // command as for the zoom key.
        an_hauptfenster(WM_COMMAND, TASTE_ZOOM_16);
    }
}

LRESULT HAUPTDIALOG::on_laden_zu(WPARAM, LPARAM l) {
    SPIEL_DATEN& d = sd();
    d.dialog_offen = 0;
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
    // The chosen slot has to be copied out before loesche_popup destroys the window that holds it;
    // -1 stands for no window.
    const int32_t slot = lade_fenster != nullptr ? lade_fenster->gewaehlt : -1;
    loesche_popup(lade_fenster);
    d.ziel_erreicht = 0;
    d.vollbild_offen = 0;
    stelle_panel_nach_laden();
    // A cancel (l other than 0) stops at the first test, so no file is read. A load that fails
    // falls through to the same way back as a cancel.
    if (l == 0 && lade_spielstand(slot) == 1) {
        an_hauptfenster(WM_TASTENKUERZEL_AN);
        // The player is in a game now. If the flag stayed 1, cancelling a later load would throw
        // him out to the start menu.
        d.laden_vom_start = 0;
        d.gelaende_geaendert = d.objekte_geaendert = 1;
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
        if (!im_editor() && sound_system != nullptr) sound_system->spiele_weiter();
        stelle_panel_nach_laden();
        return 0;
    }
    // Cancelled, or the slot would not load (its box has been shown): from
    // the start menu there is no game to go back to, so the menu returns;
    // otherwise the running game goes on as it was.
    if (d.laden_vom_start == 1) {
        // Cleared before the messages, because the start menu opened below begins a fresh choice
        // that sets the flag anew if it needs it.
        d.laden_vom_start = 0;
        an_hauptfenster(WM_SPIEL_BEENDEN);  // deletes the panel: nothing of it is touched after this
        an_hauptfenster(WM_START_AUF);
        return 0;
    }
    an_hauptfenster(WM_TASTENKUERZEL_AN);
    return 0;
}

// Save ------------------------------------------------------------------------------

LRESULT HAUPTDIALOG::on_speichern_auf(WPARAM, LPARAM) {
    return oeffne_datei(speicher_fenster, &HAUPTDIALOG::on_speichern_zu);
}

LRESULT HAUPTDIALOG::on_speichern_zu(WPARAM, LPARAM l) {
    SPIEL_DATEN& d = sd();
    d.dialog_offen = 0;
    an_hauptfenster(WM_TASTENKUERZEL_AN);
    // Slot and title are copied while the window still exists; schliesse_popup deletes it before
    // the save uses them.
    const int32_t slot = speicher_fenster != nullptr ? speicher_fenster->slot : -1;
    const std::string titel = speicher_fenster != nullptr ? schriftcode_nach_cp1252(speicher_fenster->name.text())
                                                          : std::string();
    // The pop-up goes and the next waiting one appears before the file is written, so the box of a
    // failed save does not stand over the save window.
    schliesse_popup(speicher_fenster,
                    {fahrzeugnews_fenster.get(), produktnews_fenster.get(), wirtschaftsnews_fenster.get(),
                     bilanz_fenster.get(), gebaeudenews_fenster.get(), gegnernews_fenster.get()});
    // The slot save writes both files beside the old ones and shows the box
    // of a failure itself; the slot keeps its old game then.
    if (l == 0) speichere_spielstand(slot, titel.c_str());
    else an_hauptfenster(WM_TASTENKUERZEL_AN);
    eintrag_markiert[1] = 0;
    zeichne_untermenue();
    // oeffne_schritte paused the music when the pop-up opened, so it resumes after a save, a
    // failed save and a cancel alike. The editor is left without it.
    if (!im_editor() && sound_system != nullptr) sound_system->setze_musik_fort();
    return 0;
}

// The questions ------------------------------------------------------------------------

template <class T>
LRESULT HAUPTDIALOG::oeffne_frage(std::unique_ptr<T>& fenster) {
    // Holds the value dialog_offen had before the question, for the window and for the failure
    // branch below.
    const int32_t halt = oeffne_schritte(false, true);
    if (fenster != nullptr) return 0;
    sd().vollbild_offen = 1;
    fenster = std::make_unique<T>();
    fenster->halt_davor = halt;
    if (!fenster->erzeuge(this, this)) {
        // No question was put, so no answer handler runs. The handlers would set dialog_offen to 0
        // through schliesse_frage, whereas here it returns to halt: if the game already stood
        // still, it goes on standing still.
        fenster.reset();
        sd().dialog_offen = halt;
        sd().vollbild_offen = 0;
        an_hauptfenster(WM_TASTENKUERZEL_AN);
    }
    return 0;
}

// The three questions open alike and differ only in the window type, which the template takes from
// the pointer. Their meaning lies in the matching close handlers.
LRESULT HAUPTDIALOG::on_beenden_auf(WPARAM, LPARAM) { return oeffne_frage(beenden_fenster); }
LRESULT HAUPTDIALOG::on_zurueckziehen_auf(WPARAM, LPARAM) { return oeffne_frage(zurueckziehen_fenster); }
LRESULT HAUPTDIALOG::on_naechster_level_auf(WPARAM, LPARAM) { return oeffne_frage(naechster_level_fenster); }

// "No" to a question: back to where the player was.
void HAUPTDIALOG::frage_verneint(bool musik) {
    // The editor has no pointer button to return to. Its world button is marked and then sent as a
    // command, so that the panel reacts as if it had been pressed; musik plays no part here.
    if (im_editor()) {
        aktiver_knopf = KNOPF_E_WELT;
        zeichne_knopfauswahl();
        zeichne_untermenue();
        SendMessage(WM_COMMAND, BEFEHL_KNOPF_BASIS + KNOPF_E_WELT, 0);
        an_hauptfenster(WM_TASTENKUERZEL_AN);
        return;
    }
    zurueck_zum_zeiger();
    an_hauptfenster(WM_TASTENKUERZEL_AN);
    if (sound_system == nullptr) return;
    // The caller decides what resumes: quitting passes true for the music, giving up passes false
    // for the effects.
    if (musik) sound_system->setze_musik_fort();
    else sound_system->setze_effekte_fort();
}

// The close of a question: the clock and the mark back, the pop-up gone,
// the pointer tool.
template <class T>
void HAUPTDIALOG::schliesse_frage(std::unique_ptr<T>& fenster) {
    // Runs for either answer and before the answer is looked at, so that whatever follows, be it
    // the game, another pop-up or the start menu, begins with both flags at 0 and the pointer
    // tool.
    SPIEL_DATEN& d = sd();
    d.dialog_offen = 0;
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
    loesche_popup(fenster);
    d.vollbild_offen = 0;
    setze_werkzeug(WERKZEUG_ZEIGER);
}

// An answer of 0 is yes and any other value is no. When it returns false the way back has already
// been taken by frage_verneint, and the caller only has to return.
bool HAUPTDIALOG::frage_bejaht(LPARAM antwort, bool musik) {
    if (antwort != 0) {
        frage_verneint(musik);
        return false;
    }
    schliesse_untermenue();
    if (!im_editor()) zurueck_zum_zeiger();
    return true;
}

void HAUPTDIALOG::frage_vor_dem_schliessen() {
    // While a quit question is open, a further request is dropped. Going on would overwrite the
    // saved state with the question's own flags, and a "no" could then not bring the game back.
    if (beenden_fenster != nullptr) return;
    SPIEL_DATEN& d = sd();
    // Everything the question is about to change is noted here first, because it can appear over
    // any state of the game, even over another pop-up. The closes of the panel's own questions
    // simply reset to fixed values, which would be wrong in that case.
    VOR_DEM_SCHLIESSEN& v = vor_dem_schliessen;
    v.dialog_offen = d.dialog_offen;
    v.vollbild_offen = d.vollbild_offen;
    v.bestaetigung_art = bestaetigung_art;
    v.tasten = welt_meldungen().tastenkuerzel_an();
    // Windows reports the whole screen when the mouse is not confined. On a screen of 1920 by
    // 1080, a frame of 0, 0, 1920, 1080 therefore counts as free, while 0, 0, 1920, 900 counts as
    // held and is put back after a "no".
    GetClipCursor(&v.maus_rahmen);
    const RECT schirm{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    v.maus_gehalten = v.maus_rahmen.left != schirm.left || v.maus_rahmen.top != schirm.top ||
                      v.maus_rahmen.right != schirm.right || v.maus_rahmen.bottom != schirm.bottom;
    // The focus is taken down before the question's window is created, since that window may draw
    // it to itself.
    v.fokus = GetFocus();
    // The clock stands while the question is open, as under the panel's own.
    an_hauptfenster(WM_TASTENKUERZEL_AUS);
    // Both flags are set directly instead of through oeffne_schritte, which would also pause the
    // music and hide the mark; neither of those is in the saved state.
    d.dialog_offen = 1;
    d.vollbild_offen = 1;
    // This value is how on_beenden_zu later recognises the program's close question and sends its
    // answer to beantworte_schliessfrage.
    bestaetigung_art = BEENDEN_PROGRAMM;
    beenden_fenster = std::make_unique<BEENDEN_FENSTER>();
    // A question that cannot be shown counts as answered "no": everything saved above is put back
    // and the program stays open.
    if (!beenden_fenster->erzeuge(this, this)) beantworte_schliessfrage(1);
}

void HAUPTDIALOG::beantworte_schliessfrage(LPARAM antwort) {
    // The window goes first for both answers, which also lets frage_vor_dem_schliessen ask again
    // after a "no".
    loesche_popup(beenden_fenster);
    if (antwort == 0) {
        // Closed as the start menu's "Beenden" closes: once this answer has
        // returned, so that nothing of the panel is touched after it.
        if (CWnd* haupt = AfxGetMainWnd()) haupt->PostMessage(WM_CLOSE, 0, 0);
        return;
    }
    SPIEL_DATEN& d = sd();
    const VOR_DEM_SCHLIESSEN& v = vor_dem_schliessen;
    // From here on each value returns to what was noted, not to a default, so a pop-up that was
    // open under the question still blocks the game as before.
    d.dialog_offen = v.dialog_offen;
    d.vollbild_offen = v.vollbild_offen;
    bestaetigung_art = v.bestaetigung_art;
    // A null frame releases the mouse; otherwise it gets the old frame back.
    ClipCursor(v.maus_gehalten ? &v.maus_rahmen : nullptr);
    // The noted window may have been destroyed while the question stood, so its handle is tested
    // before it gets the focus.
    if (v.fokus != nullptr && IsWindow(v.fokus)) ::SetFocus(v.fokus);
    an_hauptfenster(v.tasten ? WM_TASTENKUERZEL_AN : WM_TASTENKUERZEL_AUS);
}

LRESULT HAUPTDIALOG::on_beenden_zu(WPARAM, LPARAM l) {
    // Has to come before schliesse_frage, which would zero both flags and choose the pointer tool.
    // The program's close question can stand over a pop-up, whose state must survive a "no".
    if (bestaetigung_art == BEENDEN_PROGRAMM) {
        beantworte_schliessfrage(l);
        return 0;
    }
    SPIEL_DATEN& d = sd();
    schliesse_frage(beenden_fenster);
    // A "no" is finished inside frage_bejaht; only a "yes" reaches the switch.
    if (!frage_bejaht(l, true)) return 0;
    switch (bestaetigung_art) {
        case BEENDEN_SPIEL:
            // The map view and with it this panel go with the game.
            an_hauptfenster(WM_SPIEL_BEENDEN);
            // The panel is gone after the message above, so the rest of this case uses only
            // globals and no member.
            if (landschaft != nullptr) landschaft->loesche_karte();
            an_hauptfenster(WM_START_AUF);
            return 0;
        case BEENDEN_NEUES_SPIEL:
            d.vollbild_offen = 1;
            // This too deletes the panel. What follows works with the game data through d and with
            // global objects, and must not read a member again.
            an_hauptfenster(WM_SPIEL_BEENDEN);
            if (sound_system != nullptr) {
                sound_system->pausiere_effekte();
                sound_system->pausiere_musik();
            }
            // Marks the coming choice as made without a game behind it: on_laden_zu and the
            // refused level both read this flag and lead back to the start menu. It has to be set
            // before the start pop-up opens.
            d.laden_vom_start = 1;
            d.spiel_beendet = 1;
            d.vollbild_offen = 0;
            an_hauptfenster(WM_SPIELSTART_AUF);
            return 0;
        // A new mission or scenario leaves the present game standing. The choice pop-up opens over
        // it and sets the game-blocking flags again itself.
        case BEENDEN_NEUE_MISSION: SendMessage(WM_MISSION_WAHL_AUF, 0, 0); return 0;
        case BEENDEN_NEUES_SZENARIO: SendMessage(WM_SZENARIO_WAHL_AUF, 0, 0); return 0;
        default: return 0;
    }
}

LRESULT HAUPTDIALOG::on_zurueckziehen_zu(WPARAM, LPARAM l) {
    schliesse_frage(zurueckziehen_fenster);
    // With false, a "no" resumes the effects and not the music.
    if (!frage_bejaht(l, false)) return 0;
    // The other windows are closed before the end screen is asked for. Which end is shown follows
    // from the points in percent at this moment, so giving up is judged by what was reached so
    // far.
    an_hauptfenster(WM_ALLE_SCHLIESSEN);
    an_hauptfenster(WM_SPIELENDE_AUF, 0, ende_nach_punkten(spiel_daten->punkte_prozent));
    return 0;
}

LRESULT HAUPTDIALOG::on_naechster_level_zu(WPARAM, LPARAM l) {
    schliesse_frage(naechster_level_fenster);
    // This question handles its "no" itself instead of through frage_bejaht: the pointer, the keys
    // and the effects come back and the finished stage stays open.
    if (l != 0) {
        zurueck_zum_zeiger();
        an_hauptfenster(WM_TASTENKUERZEL_AN);
        if (sound_system != nullptr) sound_system->setze_effekte_fort();
        return 0;
    }
    // Only the low byte of karriere holds the stage: a value of 0x0103 is tested as stage 3. After
    // the last stage there is no next level to load, so the end screen is chosen by points
    // instead.
    if (!ist_letzte_stufe(spielziel_daten.karriere & 0xFF)) {
        // A next task that would not load leaves this one running, music and all.
        if (!starte_naechste_stufe() && sound_system != nullptr) sound_system->setze_musik_fort();
    } else an_hauptfenster(WM_SPIELENDE_AUF, 0, ende_nach_punkten(spiel_daten->punkte_prozent));
    // Reached after a started stage, a stage that would not load and the end screen alike, so
    // panel and keys end in the same state each time.
    setze_werkzeug(WERKZEUG_ZEIGER);
    zurueck_zum_zeiger();
    an_hauptfenster(WM_TASTENKUERZEL_AN);
    return 0;
}

// Options --------------------------------------------------------------------------

LRESULT HAUPTDIALOG::on_optionen_auf(WPARAM, LPARAM) {
    // The game isn't halted for the options, so dialog_offen keeps its value.
    oeffne_schritte(false, false);
    // An open options window is kept; making a new one would discard the changes the player has
    // not confirmed yet.
    if (optionen_fenster == nullptr) mache_popup(optionen_fenster);
    return 0;
}

// The pop-up has already sent the commands of the switches that changed.
LRESULT HAUPTDIALOG::on_optionen_zu(WPARAM, LPARAM) {
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
    loesche_popup(optionen_fenster);
    sd().vollbild_offen = 0;
    // Sets button and tool together but leaves vollbild_offen at 0, so the call after it turns the
    // keys back on.
    zeiger_knopf();
    tasten_an_wenn_frei();
    return 0;
}

// Search ---------------------------------------------------------------------------

LRESULT HAUPTDIALOG::on_suchen_auf(WPARAM, LPARAM) {
    // The search takes only the keys and skips the other common steps: the game, the music and the
    // mark on the map stay as they are.
    an_hauptfenster(WM_TASTENKUERZEL_AUS);
    ersetze_popup(suchen_fenster);
    mache_popup(suchen_fenster);
    return 0;
}

LRESULT HAUPTDIALOG::on_suchen_zu(WPARAM, LPARAM l) {
    SPIEL_DATEN& d = sd();
    // The waiting pop-up comes forward before the map moves, so vollbild_offen is already settled
    // when the keys are decided at the end.
    schliesse_popup(suchen_fenster, {wirtschaftsnews_fenster.get(), bilanz_fenster.get(), produktnews_fenster.get(),
                                     fahrzeugnews_fenster.get(), gegnernews_fenster.get()});
    eintrag_markiert[4] = 0;
    if (l == 0 && spiel_feld != nullptr) {
        // The view comes to the chosen terminal at the last chosen zoom (the
        // nearest when the overview was chosen). A search reached without the
        // zoom menu (a script's command) finds none chosen yet: the view keeps
        // its own, for a zoom of 0 would divide every drawing by nothing.
        if (d.zoom_ziel != 1 && d.zoom_ziel != 2 && d.zoom_ziel != 4 && d.zoom_ziel != 16)
            d.zoom_ziel = spiel_feld->zoom;
        // The overview is no use for looking at one terminal. A zoom_ziel of 16 becomes 1, and the
        // first entry of the zoom menu is marked in place of the overview's.
        if (d.zoom_ziel == 16) {
            d.zoom_ziel = 1;
            for (int32_t i = 0; i < 4; ++i) eintrag_markiert[i] = i == 0 ? 1 : 0;
        }
        if (d.zoom_ziel < 16) {
            // Zoom 1, 2 and 4 belong to the entries 0, 1 and 2. For a zoom_ziel of 4 streifen is
            // 2, and the loop leaves the marks at 0, 0, 1, 0.
            const int32_t streifen = d.zoom_ziel == 1 ? 0 : d.zoom_ziel == 2 ? 1 : 2;
            for (int32_t i = 0; i < 4; ++i) eintrag_markiert[i] = i == streifen ? 1 : 0;
            zeichne_untermenue();
        }
        // The zoom is set before the origin and the scroll ranges, so that both are worked out for
        // the new scale.
        spiel_feld->zoom = d.zoom_ziel;
        if (sound_system != nullptr) {
            sound_system->setze_effekte_fort();
            sound_system->setze_musik_fort();
        }
        spiel_feld->setze_ursprung_auf(spiel_feld->feld_x, spiel_feld->feld_y);
        spiel_feld->setze_scrollbereiche();
        if (landschaft != nullptr) landschaft->setze_alle_feldchange();
        // Both buffers still hold pictures drawn at the old zoom and are wiped to 0. One without
        // memory is passed over.
        for (PUFFER_BILD* p : {&d.objekt_puffer_b, &d.gelaende_puffer})
            if (p->geladen()) p->fuelle_rechteck(0, 0, p->breite, p->hoehe(), 0);
        spiel_feld->neuaufbau = 0;
        // The changed flags have to be up before aktualisiere_ansicht, which is called last so
        // that it finds zoom, origin and cleared buffers ready.
        d.gelaende_geaendert = d.objekte_geaendert = 1;
        if (landschaft != nullptr) landschaft->setze_alle_feldchange();
        spiel_feld->aktualisiere_ansicht();
    } else {
        // After a cancel the map stays where it was; only the mark taken from the fifth entry has
        // to be redrawn.
        zeichne_untermenue();
    }
    tasten_an_wenn_frei();
    return 0;
}

// Rename ---------------------------------------------------------------------------

template <class T>
LRESULT HAUPTDIALOG::oeffne_namensfenster(std::unique_ptr<T>& fenster, LPARAM index) {
    an_hauptfenster(WM_TASTENKUERZEL_AUS);
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 0;
    if (fenster != nullptr) return 0;
    // The new window stays in a local pointer until it has opened. A failure therefore leaves the
    // member null, and the next rename is not turned away as already open.
    auto neu = std::make_unique<T>();
    // Only a terminal or a town has a name to change: any other index opens nothing.
    if (!neu->erzeuge(this, static_cast<int32_t>(index))) {
        neu.reset();
        if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
        tasten_an_wenn_frei();
        return 0;
    }
    fenster = std::move(neu);
    // The old value has to be stored before the next line overwrites it with 1. The flag is set
    // here rather than in oeffne_schritte, so the music plays on during a rename.
    fenster->halt_davor = sd().dialog_offen;
    sd().dialog_offen = 1;
    sd().vollbild_offen = 1;
    return 0;
}

// The number of the terminal or town arrives in the second message value.
LRESULT HAUPTDIALOG::on_terminal_name_auf(WPARAM, LPARAM l) { return oeffne_namensfenster(terminal_name_fenster, l); }
LRESULT HAUPTDIALOG::on_stadt_name_auf(WPARAM, LPARAM l) { return oeffne_namensfenster(stadt_name_fenster, l); }

template <class T>
LRESULT HAUPTDIALOG::nach_umbenennen(std::unique_ptr<T>& fenster, std::initializer_list<CWnd*> reihe,
                                     bool namen_gezeigt) {
    SPIEL_DATEN& d = sd();
    d.dialog_offen = 0;
    an_hauptfenster(WM_TASTENKUERZEL_AN);
    // Closes the window and shows the first one waiting from the caller's list.
    schliesse_popup(fenster, reihe);
    eintrag_markiert[0] = 0;
    zeichne_untermenue();
    // Renaming starts from the info tool, so the player gets it back instead of the pointer, and
    // the info display is refreshed at once to show the new name.
    setze_werkzeug(WERKZEUG_INFO);
    SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
    // The map has to be drawn again only if names are written on it. With the switch off, the new
    // name appears nowhere on the land and the costly redraw is saved.
    if (namen_gezeigt) {
        d.gelaende_geaendert = d.objekte_geaendert = 1;
        if (landschaft != nullptr) landschaft->setze_alle_feldchange();
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    }
    tasten_an_wenn_frei();
    return 0;
}

LRESULT HAUPTDIALOG::on_terminal_name_zu(WPARAM, LPARAM) {
    // The queue here also holds the goal and the briefing, behind the six news and balance
    // windows. The last argument tells whether building names are switched on.
    return nach_umbenennen(
        terminal_name_fenster,
        {fahrzeugnews_fenster.get(), produktnews_fenster.get(), wirtschaftsnews_fenster.get(), bilanz_fenster.get(),
         gebaeudenews_fenster.get(), gegnernews_fenster.get(), spielziel_fenster.get(), karriere_text_fenster.get()},
        sd().Gebaeudenamen == 1);
}

LRESULT HAUPTDIALOG::on_stadt_name_zu(WPARAM, LPARAM) {
    // As for a terminal, but with the switch for town names and without goal and briefing in the
    // queue.
    return nach_umbenennen(stadt_name_fenster,
                           {fahrzeugnews_fenster.get(), produktnews_fenster.get(), wirtschaftsnews_fenster.get(),
                            bilanz_fenster.get(), gebaeudenews_fenster.get(), gegnernews_fenster.get()},
                           sd().Stadtname == 1);
}

// News ----------------------------------------------------------------------------

namespace {

// A news of the same kind replaces the one open.
template <class T>
void oeffne_news(std::unique_ptr<T>& fenster, CWnd* panel, int32_t nummer) {
    // Clears vollbild_offen if the old news was in front; on_news_auf raises it again once it
    // knows whether something opened.
    ersetze_popup(fenster);
    fenster = std::make_unique<T>();
    // A news that cannot open leaves a null pointer, which is how on_news_auf notices that there
    // is nothing to show.
    if (!fenster->erzeuge(panel, nummer)) loesche_popup(fenster);
}

}  // namespace

LRESULT HAUPTDIALOG::on_news_auf(UINT nachricht, WPARAM w, LPARAM) {
    SPIEL_DATEN& d = sd();
    const int32_t nummer = static_cast<int32_t>(w);
    // Answered before the common steps, so the keys stay on and a way being dragged is not dropped
    // for a window that does not come.
    if (nachricht == WM_GEGNERNEWS_AUF) {
        // Nothing in the game reports a rival's news: the open only notes it.
        d.letzte_gegnernews = nummer;
        return 0;
    }
    // News can arrive at any moment of play, so a way being dragged is given up first. The game
    // itself is not halted.
    oeffne_schritte(true, false);
    switch (nachricht) {
        case WM_PRODUKTNEWS_AUF:
            // A product number outside 0 to ANZAHL_PRODUKTE - 1 opens nothing and is not noted as
            // the last one. The break still leads to the check below, which gives mark and keys
            // back if nothing else is open.
            if (nummer < 0 || nummer >= ANZAHL_PRODUKTE) break;
            oeffne_news(produktnews_fenster, this, nummer);
            d.letzte_produktnews = nummer;
            break;
        case WM_FAHRZEUGNEWS_AUF:
            oeffne_news(fahrzeugnews_fenster, this, nummer);
            d.letzte_fahrzeugnews = nummer;
            break;
        case WM_GEBAEUDENEWS_AUF:
            oeffne_news(gebaeudenews_fenster, this, nummer);
            d.letzte_gebaeudenews = nummer;
            break;
        default:
            oeffne_news(wirtschaftsnews_fenster, this, nummer);
            d.letzte_wirtschaftsnews = nummer;
            break;
    }
    // Without a picture for the number nothing opened: the game goes on.
    const bool offen = produktnews_fenster != nullptr || fahrzeugnews_fenster != nullptr ||
                       gebaeudenews_fenster != nullptr || wirtschaftsnews_fenster != nullptr || d.vollbild_offen != 0;
    // An older news of another kind, or any pop-up in front, counts as open too. The keys
    // therefore stay off even when this particular news could not be shown.
    if (offen) d.vollbild_offen = 1;
    else {
        if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
        an_hauptfenster(WM_TASTENKUERZEL_AN);
    }
    return 0;
}

// The news menu's highlight goes when its news is closed.
bool HAUPTDIALOG::panel_nach_news() {
    // The result tells the caller whether the panel was already brought up to date here.
    // on_gegnerinfo_zu uses it to avoid refreshing the display twice.
    if (spiel_feld == nullptr || spiel_feld->werkzeug != WERKZEUG_MENUE_NEWS) return false;
    setze_werkzeug(WERKZEUG_ZEIGER);
    schliesse_untermenue();
    aktiver_knopf = KNOPF_ZEIGER;
    zeichne_knopfauswahl();
    aktualisiere_anzeige();
    return true;
}

LRESULT HAUPTDIALOG::on_news_zu(UINT nachricht, WPARAM, LPARAM) {
    if (spiel_feld != nullptr) spiel_feld->markierung_sichtbar = 1;
    // The closed window has to go before the queues below are built, since they fetch their
    // pointers anew and must find this one empty.
    switch (nachricht) {
        case WM_PRODUKTNEWS_ZU: loesche_popup(produktnews_fenster); break;
        case WM_FAHRZEUGNEWS_ZU: loesche_popup(fahrzeugnews_fenster); break;
        case WM_GEBAEUDENEWS_ZU: loesche_popup(gebaeudenews_fenster); break;
        case WM_GEGNERNEWS_ZU: loesche_popup(gegnernews_fenster); break;
        default:
            loesche_popup(wirtschaftsnews_fenster);
            // The first news of a level's start brings the sound in.
            if (sd().musik_neustart == 1 && sound_system != nullptr) sound_system->spiele_weiter();
            // Cleared after the first economy news, so that closing a later one does not start the
            // sound again.
            sd().musik_neustart = 0;
            zeige_naechstes({fahrzeugnews_fenster.get(), gebaeudenews_fenster.get(), produktnews_fenster.get(),
                             gegnernews_fenster.get(), bilanz_fenster.get()});
            break;
    }
    // The closed news is gone from the queue: the economy news and the
    // balance come first, then the other news; after a rival's news the
    // building news comes before the vehicle news.
    if (nachricht == WM_GEGNERNEWS_ZU)
        zeige_naechstes({wirtschaftsnews_fenster.get(), bilanz_fenster.get(), produktnews_fenster.get(),
                         gebaeudenews_fenster.get(), fahrzeugnews_fenster.get()});
    else if (nachricht != WM_WIRTSCHAFTSNEWS_ZU)
        zeige_naechstes({wirtschaftsnews_fenster.get(), bilanz_fenster.get(), produktnews_fenster.get(),
                         fahrzeugnews_fenster.get(), gebaeudenews_fenster.get(), gegnernews_fenster.get()});
    // Takes effect only when the news was opened from the news menu; any other tool the player
    // holds is left in his hand.
    panel_nach_news();
    tasten_an_wenn_frei();
    return 0;
}

// Board ---------------------------------------------------------------------------

LRESULT HAUPTDIALOG::on_vorstand_auf(WPARAM w, LPARAM) {
    oeffne_schritte(false, false);
    // A board window already open is kept, and the new number in w is then ignored.
    if (vorstand_fenster == nullptr) mache_popup(vorstand_fenster, static_cast<int32_t>(w));
    return 0;
}

LRESULT HAUPTDIALOG::on_vorstand_zu(WPARAM, LPARAM) {
    schliesse_popup(vorstand_fenster,
                    {fahrzeugnews_fenster.get(), gebaeudenews_fenster.get(), produktnews_fenster.get(),
                     wirtschaftsnews_fenster.get(), bilanz_fenster.get(), gegnernews_fenster.get()});
    // The four marks are cleared before the sub-menu is drawn, or the entry that opened the board
    // would stay lit.
    for (int32_t i = 0; i < 4; ++i) eintrag_markiert[i] = 0;
    zeichne_untermenue();
    tasten_an_wenn_frei();
    return 0;
}

// Balance --------------------------------------------------------------------------

LRESULT HAUPTDIALOG::on_bilanz_auf(WPARAM, LPARAM) {
    SPIEL_DATEN& d = sd();
    oeffne_schritte(true, false);
    // The balance takes the place of the reports and news in front.
    fuer_berichte([](auto& fenster) { fenster.reset(); });
    // News windows are closed for good rather than hidden, so they do not come back when the
    // balance closes.
    fuer_nachrichten([](auto& fenster) { loesche_popup(fenster); });
    // An open balance is kept and not built anew; if it is visible it is only brought back to the
    // front.
    if (bilanz_fenster != nullptr) {
        if (bilanz_fenster->IsWindowVisible()) bilanz_fenster->zeige_wieder();
        return 0;
    }
    // The news just closed may have left vollbild_offen at 1. Lowering it first matters if the
    // balance cannot open: mache_popup then finds nothing in front and gives the keys back.
    if (vollbild_auf == 0) d.vollbild_offen = 0;
    mache_popup(bilanz_fenster);
    return 0;
}

LRESULT HAUPTDIALOG::on_bilanz_zu(WPARAM, LPARAM) {
    schliesse_popup(bilanz_fenster,
                    {fahrzeugnews_fenster.get(), produktnews_fenster.get(), wirtschaftsnews_fenster.get(),
                     gebaeudenews_fenster.get(), gegnernews_fenster.get()});
    // The pointer returns only if the balance menu was the tool in use. A balance that came up on
    // its own does not take the player's tool away.
    if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_MENUE_BILANZ) zeiger_knopf();
    tasten_an_wenn_frei();
    return 0;
}

// Rival info -----------------------------------------------------------------------

LRESULT HAUPTDIALOG::on_gegnerinfo_auf(WPARAM, LPARAM) {
    oeffne_schritte(false, false);
    // An open rival window is replaced, not kept, so the new one is built from the present
    // figures.
    ersetze_popup(gegnerinfo_fenster);
    mache_popup(gegnerinfo_fenster);
    return 0;
}

LRESULT HAUPTDIALOG::on_gegnerinfo_zu(WPARAM, LPARAM l) {
    SPIEL_DATEN& d = sd();
    schliesse_popup(gegnerinfo_fenster,
                    {wirtschaftsnews_fenster.get(), bilanz_fenster.get(), produktnews_fenster.get(),
                     gebaeudenews_fenster.get(), fahrzeugnews_fenster.get(), gegnernews_fenster.get()});
    // This menu has five entries to clear, one more than the board's.
    for (int32_t i = 0; i < 5; ++i) eintrag_markiert[i] = 0;
    zeichne_untermenue();
    // An answer of 1 asks for the map to be drawn again; any other answer leaves it as it is.
    if (l == 1) {
        d.gelaende_geaendert = d.objekte_geaendert = 1;
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    }
    // panel_nach_news refreshes the display itself when it closes the news menu, so the refresh is
    // made here only if it did nothing.
    if (!panel_nach_news()) aktualisiere_anzeige();
    tasten_an_wenn_frei();
    return 0;
}
