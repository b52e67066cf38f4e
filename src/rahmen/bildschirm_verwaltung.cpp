// The screen manager: the main window opens and closes every full-screen
// screen through its message pair, with the common steps that switch the
// keys, the sound and the screen-open flags off and on again.
#include "rahmen/hauptfenster.h"

#include "app/nachrichten.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "gfx/sound_system.h"
#include "app/feld.h"
#include "mapview/spiel_feld.h"
#include "panel/bilanz_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/news_fenster.h"
#include "panel/panel_befehle.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// How a closing screen gives the music back: kind A leaves it paused for a
// random 15 to 30 seconds before the next track (the screens with a tune of
// their own), kind B resumes the paused track at once.
enum class KLANG_ART { A, B };

void setze_vollbild(int32_t wert) {
    spiel_daten->vollbild_offen = wert;
    // The panel keeps the state under both its names (the balance reads one).
    if (haupt_dialog != nullptr) haupt_dialog->vollbild_aktiv = haupt_dialog->vollbild_auf = wert;
}

// The occupant of the map view's cursor cell; 0 outside the map.
int32_t belegung_am_cursor() {
    if (spiel_feld == nullptr) return 0;
    const int32_t n = belegungsnummer(spiel_daten->karte, spiel_feld->feld_x, spiel_feld->feld_y);
    return n == KEIN_FELD ? 0 : n;
}

// The way kind of the map view's cursor cell; -2 outside the map.
int32_t wegtyp_am_cursor() {
    if (spiel_feld == nullptr) return KEIN_FELD;
    return lies_feld(spiel_daten->karte, spiel_feld->feld_x, spiel_feld->feld_y, feld_bits::wegtyp);
}

// What the opening steps changed, so that a screen whose window could not
// be made leaves the game as it found it.
struct VORHER {
    bool tasten;
    int32_t vollbild_offen;
    int32_t vollbild_aktiv;
    int32_t effekte_pausiert;
    int32_t cd_spielt;
};

VORHER merke(const HAUPTFENSTER& h) {
    return VORHER{h.tastenkuerzel != nullptr, spiel_daten->vollbild_offen,
                  haupt_dialog != nullptr ? haupt_dialog->vollbild_aktiv : 0,
                  sound_system != nullptr ? sound_system->effekte_pausiert : 0,
                  sound_system != nullptr ? sound_system->cd_spielt : 0};
}

void stelle_wieder_her(HAUPTFENSTER& h, const VORHER& v) {
    spiel_daten->vollbild_offen = v.vollbild_offen;
    if (haupt_dialog != nullptr) haupt_dialog->vollbild_aktiv = haupt_dialog->vollbild_auf = v.vollbild_aktiv;
    if (sound_system != nullptr) {
        if (v.effekte_pausiert == 0) sound_system->setze_effekte_fort();
        if (v.cd_spielt != 0) sound_system->setze_musik_fort();
    }
    if (v.tasten && h.tastenkuerzel == nullptr) h.lade_tastenkuerzel();
}

// The last two opening steps: makes the screen object in its field of the
// main window and calls its creation, which loads its pictures and makes
// its window. A screen that closed itself while it was made has emptied its
// field again by the time this returns; one that is still there without a
// window failed, and the game is put back as it was before the opening steps.
// `vorbereite` tells the new screen object what its creation needs besides
// the argument.
template <typename F, typename V>
void erzeuge_bildschirm(HAUPTFENSTER& h, F& feld, CWnd* eltern, int32_t argument, const VORHER& vorher, V vorbereite) {
    h.mache_bildschirm(feld);
    vorbereite(*feld);
    feld->erzeuge(0, RECT{0, 0, 0, 0}, eltern, argument);
    if (feld != nullptr && feld->GetSafeHwnd() == nullptr) {
        h.loesche_bildschirm(feld);
        stelle_wieder_her(h, vorher);
    }
}

template <typename F>
void erzeuge_bildschirm(HAUPTFENSTER& h, F& feld, CWnd* eltern, int32_t argument, const VORHER& vorher) {
    erzeuge_bildschirm(h, feld, eltern, argument, vorher, [](auto&) {});
}

// What every opening message does: the opening steps, then the screen. A
// screen that is open already stays as it is: a second one in its field
// would leave the first without an owner.
template <typename F, typename V>
void oeffne_bildschirm(HAUPTFENSTER& h, F& feld, CWnd* eltern, int32_t argument, V vorbereite) {
    if (feld != nullptr) return;
    const VORHER v = merke(h);
    h.oeffne_schritte();
    erzeuge_bildschirm(h, feld, eltern, argument, v, vorbereite);
}

template <typename F>
void oeffne_bildschirm(HAUPTFENSTER& h, F& feld, CWnd* eltern, int32_t argument) {
    oeffne_bildschirm(h, feld, eltern, argument, [](auto&) {});
}

// What every closing message does first: the screen goes, then the closing
// steps of its kind.
template <typename F>
void schliesse_bildschirm(HAUPTFENSTER& h, F& feld, int art) {
    h.loesche_bildschirm(feld);
    h.schliesse_schritte(art);
}

CWnd* karten_eltern(HAUPTFENSTER& h) { return spiel_feld != nullptr ? static_cast<CWnd*>(spiel_feld) : &h; }

// The vehicle that a timetable is asked for: the id in WPARAM, or the
// player's newest vehicle for 0. Only the player's own vehicles have a
// timetable; a town car, a rival's vehicle or one that is gone has none.
FAHRZEUG* fahrplan_fahrzeug(WPARAM w) {
    if (fahrzeug_liste == nullptr) return nullptr;
    FAHRZEUG* f = nullptr;
    if (w == 0) {
        f = fahrzeug_liste->fahrzeug;
    } else {
        for (FAHRZEUG* v : alle_fahrzeuge())
            if (v->id == static_cast<int32_t>(w)) {
                f = v;
                break;
            }
    }
    if (f == nullptr || f->typ == TYP_STADTAUTO || f->firma != 0) return nullptr;
    return f;
}

// A purchase screen's request: one from the map always; a model change
// only while the timetable that asked for it is open with its vehicle.
bool kauf_anfrage_gilt(WPARAM w) {
    if (w == KAUF_AUF_DER_KARTE) return true;
    return w == KAUF_MODELLWECHSEL && fs_fahrplan_neu != nullptr && fs_fahrplan_neu->fahrzeug != nullptr;
}

}  // namespace

void HAUPTFENSTER::oeffne_schritte() {
    loesche_tastenkuerzel();
    if (sound_system != nullptr) {
        sound_system->pausiere_effekte();
        sound_system->pausiere_musik();
    }
    setze_vollbild(1);
}

void HAUPTFENSTER::schliesse_schritte(int art) {
    setze_vollbild(0);
    if (haupt_dialog != nullptr) zeige_wartendes_fenster();
    if (sound_system != nullptr) {
        sound_system->setze_effekte_fort();
        if (art == 0) {
            sound_system->titelpause = ((spiel_rand() & 15) * 5 + 75) * 200;
            musik_jetzt = musik_basis = timeGetTime();
        } else {
            sound_system->setze_musik_fort();
        }
    }
    // A pop-up that waited behind the screen keeps the keys off until it closes.
    if (spiel_daten->vollbild_offen == 0) lade_tastenkuerzel();
}

void HAUPTFENSTER::zeige_wartendes_fenster() {
    if (haupt_dialog == nullptr) return;
    HAUPTDIALOG& p = *haupt_dialog;
    POPUP_RAHMEN* reihe[] = {p.fahrzeugnews_fenster.get(),    p.produktnews_fenster.get(),
                             p.wirtschaftsnews_fenster.get(), p.bilanz_fenster.get(),
                             p.gebaeudenews_fenster.get(),    p.gegnernews_fenster.get()};
    for (POPUP_RAHMEN* f : reihe) {
        if (f == nullptr || spiel_daten->vollbild_offen != 0) continue;
        f->zeige_wieder();
        spiel_daten->vollbild_offen = 1;
    }
}

// In-game screens -------------------------------------------------------------

LRESULT HAUPTFENSTER::on_produktion_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_produktion, this, belegung_am_cursor());
    return 0;
}

LRESULT HAUPTFENSTER::on_produktion_zu(WPARAM, LPARAM) {
    schliesse_bildschirm(*this, fs_produktion, 0);
    return 0;
}

LRESULT HAUPTFENSTER::on_verkauf_auf(WPARAM, LPARAM) {
    const VORHER v = merke(*this);
    loesche_tastenkuerzel();
    if (sound_system != nullptr) sound_system->pausiere_effekte();
    if (fs_verkauf_statistik != nullptr) fs_verkauf_statistik->ShowWindow(SW_HIDE);
    if (fs_verkauf != nullptr) {
        fs_verkauf->ShowWindow(SW_SHOW);
        return 0;
    }
    if (sound_system != nullptr) sound_system->pausiere_musik();
    setze_vollbild(1);
    erzeuge_bildschirm(*this, fs_verkauf, this, belegung_am_cursor(), v);
    return 0;
}

LRESULT HAUPTFENSTER::on_verkauf_zu(WPARAM, LPARAM) {
    fs_verkauf_statistik.reset();
    schliesse_bildschirm(*this, fs_verkauf, 0);
    return 0;
}

LRESULT HAUPTFENSTER::on_verkauf_statistik_auf(WPARAM, LPARAM) {
    const VORHER v = merke(*this);
    loesche_tastenkuerzel();
    if (fs_verkauf != nullptr) fs_verkauf->ShowWindow(SW_HIDE);
    if (fs_verkauf_statistik != nullptr) {
        fs_verkauf_statistik->ShowWindow(SW_SHOW);
        return 0;
    }
    if (spiel_daten->Installation == 0 && sound_system != nullptr) sound_system->pausiere_titel_4();
    fs_verkauf_statistik = std::make_unique<FS_VERKAUF_STATISTIK>();
    // The statistics serve the shop the sales screen shows, wherever the
    // map's cursor cell has gone meanwhile.
    fs_verkauf_statistik->erzeuge(0, RECT{0, 0, 0, 0}, this,
                                  fs_verkauf != nullptr ? fs_verkauf->gebaeude_index : belegung_am_cursor(),
                                  fs_verkauf != nullptr ? fs_verkauf->produkt : 0);
    if (fs_verkauf_statistik != nullptr && fs_verkauf_statistik->GetSafeHwnd() == nullptr) {
        fs_verkauf_statistik.reset();
        if (fs_verkauf != nullptr) fs_verkauf->ShowWindow(SW_SHOW);
        stelle_wieder_her(*this, v);
    }
    return 0;
}

// The statistics hand OK or cancel to the sales screen, whose close ends both.
LRESULT HAUPTFENSTER::on_verkauf_statistik_zu(WPARAM, LPARAM l) {
    if (fs_verkauf != nullptr) {
        fs_verkauf->SendMessage(WM_COMMAND, l == 0 ? ID_PROD_OK : ID_PROD_ABBRUCH, 0);
    } else if (fs_verkauf_statistik != nullptr) {
        // Without a sales screen nobody else restores the game.
        fs_verkauf_statistik.reset();
        schliesse_schritte(0);
    }
    fs_verkauf_statistik.reset();
    return 0;
}

LRESULT HAUPTFENSTER::on_statistik_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_statistik, karten_eltern(*this), 0);
    return 0;
}

LRESULT HAUPTFENSTER::on_statistik_zu(WPARAM, LPARAM) {
    schliesse_bildschirm(*this, fs_statistik, 1);
    return 0;
}

LRESULT HAUPTFENSTER::on_produkt_hilfe_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_produkt_hilfe, karten_eltern(*this), 0);
    return 0;
}

LRESULT HAUPTFENSTER::on_produkt_hilfe_zu(WPARAM, LPARAM) {
    if (haupt_dialog != nullptr) {
        haupt_dialog->aktiver_knopf = KNOPF_ZEIGER;
        haupt_dialog->zeichne_knopfauswahl();
    }
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    schliesse_bildschirm(*this, fs_produkt_hilfe, 1);
    return 0;
}

LRESULT HAUPTFENSTER::on_gebaude_kauf_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_gebaude_kauf, karten_eltern(*this), belegung_am_cursor());
    return 0;
}

LRESULT HAUPTFENSTER::on_gebaude_kauf_zu(WPARAM, LPARAM) {
    fs_gebaude_kauf.reset();
    setze_vollbild(0);
    if (haupt_dialog != nullptr) {
        zeige_wartendes_fenster();
        // A chosen type: the panel offers to place it, and its name and
        // price and its outline at the pointer show it at once, not the type
        // chosen before, which they showed until the pointer found a new cell.
        if (spiel_daten->gebaeude_auswahl >= 0) {
            HAUPTDIALOG& p = *haupt_dialog;
            p.eintrag_anzahl = 1;
            p.eintrag_text[0] = 0;
            p.eintrag_befehl[0] = BEFEHL_NEUES_GEBAEUDE;
            p.eintrag_markiert[0] = 0;
            p.zeichne_knopfauswahl();
            p.zeichne_info_neubau();
            p.aktualisiere_anzeige();
            p.zeichne_untermenue();
            // Not while a pop-up that waited behind the screen stands in front.
            if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_GEBAEUDE && spiel_daten->vollbild_offen == 0)
                spiel_feld->waehle_neu();
        }
    }
    if (sound_system != nullptr) {
        sound_system->setze_effekte_fort();
        sound_system->setze_musik_fort();
    }
    lade_tastenkuerzel();
    return 0;
}

LRESULT HAUPTFENSTER::on_lagerhalle_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_lagerhalle, this, belegung_am_cursor());
    return 0;
}

LRESULT HAUPTFENSTER::on_lagerhalle_zu(WPARAM, LPARAM) {
    schliesse_bildschirm(*this, fs_lagerhalle, 1);
    return 0;
}

// WPARAM: the vehicle's id, 0 for the player's newest vehicle.
LRESULT HAUPTFENSTER::on_fahrplan_auf(WPARAM w, LPARAM) {
    if (fs_fahrplan_neu != nullptr) {
        loesche_tastenkuerzel();
        if (sound_system != nullptr) {
            sound_system->pausiere_effekte();
            sound_system->pausiere_musik();
        }
        fs_fahrplan_neu->ShowWindow(SW_SHOW);
        // The keys come back to it with its picture: the purchase screen
        // that had them is gone, and Enter is its OK again.
        fs_fahrplan_neu->SetFocus();
        return 0;
    }
    FAHRZEUG* f = fahrplan_fahrzeug(w);
    if (f == nullptr) return 0;
    const VORHER v = merke(*this);
    oeffne_schritte();
    mache_bildschirm(fs_fahrplan_neu);
    fs_fahrplan_neu->erzeuge(0, RECT{0, 0, 0, 0}, this, f);
    if (fs_fahrplan_neu != nullptr && fs_fahrplan_neu->GetSafeHwnd() == nullptr) {
        loesche_bildschirm(fs_fahrplan_neu);
        stelle_wieder_her(*this, v);
    }
    return 0;
}

LRESULT HAUPTFENSTER::on_fahrplan_zu(WPARAM, LPARAM) {
    schliesse_bildschirm(*this, fs_fahrplan_neu, 1);
    return 0;
}

// WPARAM: who asks, KAUF_AUF_DER_KARTE or KAUF_MODELLWECHSEL. A model change
// serves the open timetable's vehicle and its rail kind; one asked for when
// that timetable has gone meanwhile opens nothing, rather than a purchase on
// whatever cell the map's cursor shows. A purchase from the map buys on the
// clicked platform even when a timetable waits behind it.
LRESULT HAUPTFENSTER::on_fahrzeug_kauf_auf(WPARAM w, LPARAM) {
    const bool wechsel = w == KAUF_MODELLWECHSEL;
    if (!kauf_anfrage_gilt(w)) return 0;
    int32_t wegtyp = wegtyp_am_cursor();
    if (fs_fahrplan_neu != nullptr) {
        fs_fahrplan_neu->ShowWindow(SW_HIDE);
        if (wechsel) wegtyp = fs_fahrplan_neu->fahrzeug->wegart;
    }
    oeffne_bildschirm(*this, fs_fahrzeug_kauf, this, wegtyp,
                      [wechsel](FS_FAHRZEUG_KAUF& s) { s.modellwechsel = wechsel; });
    return 0;
}

// WPARAM: as for the locomotives.
LRESULT HAUPTFENSTER::on_fahrzeug_kauf_lkw_auf(WPARAM w, LPARAM) {
    const bool wechsel = w == KAUF_MODELLWECHSEL;
    if (!kauf_anfrage_gilt(w)) return 0;
    if (fs_fahrplan_neu != nullptr) fs_fahrplan_neu->ShowWindow(SW_HIDE);
    oeffne_bildschirm(*this, fs_fahrzeug_kauf_lkw, this, wegtyp_am_cursor(),
                      [wechsel](FS_FAHRZEUG_KAUF_LKW& s) { s.modellwechsel = wechsel; });
    return 0;
}

// A purchase leads on to a timetable: the hidden one, or the new vehicle's.
// When there is neither (nothing bought, or the bought vehicle is not one
// with a timetable), the game gets its keys and sound back here, since no
// timetable screen would ever close.
void HAUPTFENSTER::beende_fahrzeug_kauf(WPARAM w) {
    const bool weiter = fs_fahrplan_neu != nullptr || (w == 0 && fahrplan_fahrzeug(0) != nullptr);
    if (weiter) PostMessage(WM_FAHRPLAN_AUF, 0, 0);
    else schliesse_schritte(1);
}

LRESULT HAUPTFENSTER::on_fahrzeug_kauf_zu(WPARAM w, LPARAM) {
    fs_fahrzeug_kauf.reset();
    beende_fahrzeug_kauf(w);
    return 0;
}

LRESULT HAUPTFENSTER::on_fahrzeug_kauf_lkw_zu(WPARAM w, LPARAM) {
    fs_fahrzeug_kauf_lkw.reset();
    beende_fahrzeug_kauf(w);
    return 0;
}

// Screens with no sender: the common steps and nothing more.
LRESULT HAUPTFENSTER::on_editorstart_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_editorstart, this, 0);
    return 0;
}
LRESULT HAUPTFENSTER::on_editorstart_zu(WPARAM, LPARAM) {
    schliesse_bildschirm(*this, fs_editorstart, 1);
    return 0;
}
LRESULT HAUPTFENSTER::on_karriere_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_karriere, this, 0);
    return 0;
}
// LPARAM: the career chosen, whose first stage starts.
LRESULT HAUPTFENSTER::on_karriere_zu(WPARAM, LPARAM l) {
    schliesse_bildschirm(*this, fs_karriere, 1);
    if (haupt_dialog != nullptr) haupt_dialog->starte_karriere(static_cast<int32_t>(l));
    return 0;
}
LRESULT HAUPTFENSTER::on_bestenliste_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_bestenliste, this, 0);
    return 0;
}
LRESULT HAUPTFENSTER::on_bestenliste_zu(WPARAM, LPARAM) {
    schliesse_bildschirm(*this, fs_bestenliste, 1);
    return 0;
}
LRESULT HAUPTFENSTER::on_tutorial_auf(WPARAM, LPARAM) {
    oeffne_bildschirm(*this, fs_tutorial, this, 0);
    return 0;
}
LRESULT HAUPTFENSTER::on_tutorial_zu(WPARAM, LPARAM) {
    schliesse_bildschirm(*this, fs_tutorial, 1);
    return 0;
}
// The editor's settings command: keys off and the screen flags, no sound
// change. The screen makes no window, so the game gets its keys back at once.
LRESULT HAUPTFENSTER::on_neue_welt_auf(WPARAM, LPARAM) {
    if (fs_neue_welt != nullptr) return 0;
    const VORHER v = merke(*this);
    loesche_tastenkuerzel();
    setze_vollbild(1);
    erzeuge_bildschirm(*this, fs_neue_welt, karten_eltern(*this), 0, v);
    return 0;
}
LRESULT HAUPTFENSTER::on_neue_welt_zu(WPARAM, LPARAM) {
    schliesse_bildschirm(*this, fs_neue_welt, 1);
    return 0;
}

LRESULT HAUPTFENSTER::on_tastenkuerzel_an(WPARAM, LPARAM) {
    lade_tastenkuerzel();
    return 0;
}

LRESULT HAUPTFENSTER::on_tastenkuerzel_aus(WPARAM, LPARAM) {
    loesche_tastenkuerzel();
    return 0;
}

// Each open in-game screen is cancelled through its own command.
LRESULT HAUPTFENSTER::on_alle_schliessen(WPARAM, LPARAM) {
    if (fs_fahrplan_neu != nullptr) fs_fahrplan_neu->SendMessage(WM_COMMAND, ID_FAHR_ABBRUCH, 0);
    if (fs_produkt_hilfe != nullptr) fs_produkt_hilfe->SendMessage(WM_COMMAND, ID_LAGER_OK, 0);
    if (fs_fahrzeug_kauf != nullptr) fs_fahrzeug_kauf->SendMessage(WM_COMMAND, ID_FAHRZEUG_ABBRUCH, 0);
    if (fs_fahrzeug_kauf_lkw != nullptr) fs_fahrzeug_kauf_lkw->SendMessage(WM_COMMAND, ID_FAHRZEUG_ABBRUCH, 0);
    if (fs_gebaude_kauf != nullptr) fs_gebaude_kauf->SendMessage(WM_COMMAND, ID_GEBAUDE_ABBRIUCH, 0);
    if (fs_lagerhalle != nullptr) fs_lagerhalle->SendMessage(WM_COMMAND, ID_LAGER_OK, 0);
    if (fs_produktion != nullptr) fs_produktion->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);
    if (fs_statistik != nullptr) fs_statistik->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    if (fs_verkauf_statistik != nullptr) fs_verkauf_statistik->SendMessage(WM_COMMAND, ID_PROD1_ABBRUCH, 0);
    else if (fs_verkauf != nullptr) fs_verkauf->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);
    if (haupt_dialog != nullptr) haupt_dialog->vollbild_aktiv = haupt_dialog->vollbild_auf = 0;
    return 0;
}

LRESULT HAUPTFENSTER::on_kontostand_geaendert(WPARAM, LPARAM) {
    if (fs_fahrzeug_kauf != nullptr && IsWindow(fs_fahrzeug_kauf->GetSafeHwnd()))
        fs_fahrzeug_kauf->pruefe_kaufbarkeit();
    if (fs_fahrzeug_kauf_lkw != nullptr && IsWindow(fs_fahrzeug_kauf_lkw->GetSafeHwnd()))
        fs_fahrzeug_kauf_lkw->pruefe_kaufbarkeit();
    if (fs_gebaude_kauf != nullptr && IsWindow(fs_gebaude_kauf->GetSafeHwnd())) fs_gebaude_kauf->pruefe_kaufbarkeit();
    return 0;
}
