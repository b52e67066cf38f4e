// The main loop: the idle handler with its clocks, the town growth before
// play, the rivals' turns, the frame work, the quarter-month tick with the
// calendar, the monthly and yearly work and the news, and the ambient sounds.
#include "app/gegner.h"
#include "app/nachrichten.h"
#include "rahmen/spiel_app.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/sound_system.h"
#include "levels/leveldatei.h"
#include "mapview/spiel_feld.h"
#include "panel/bilanz_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/stadtwachstum_fenster.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

#include <algorithm>

uint32_t musik_jetzt = 0;
uint32_t musik_basis = 0;
uint32_t musik_abstand = 0;

namespace {

constexpr int32_t NACHRICHTEN_KLANG = 30;
constexpr int32_t NACHRICHTEN_KANAL = 5;
constexpr int32_t UMGEBUNGS_KANAL = 3;
constexpr int32_t LETZTES_EREIGNISJAHR = 2061;  // no balance, news or events from this year on
constexpr int32_t LETZTES_SPIELJAHR = 2031;     // a free game ends here
constexpr LPARAM SPIELENDE_GEWONNEN = 37;
constexpr LPARAM SPIELENDE_ZEIT_UM = 38;

// Each clock is due when more than this many milliseconds have passed since
// it last ran.
constexpr uint32_t GEGNER_TAKT_MS = 10;
constexpr uint32_t BILD_TAKT_MS = 25;
constexpr uint32_t ANIMATIONS_TAKT_MS = 125;
constexpr uint32_t MAUS_NACHZUG_MS = 250;

// The vehicle models whose arrival the July news announce, in this order.
constexpr int32_t NEWS_FAHRZEUGE[] = {3, 6, 9, 11, 12, 13, 14, 15, 16, 17, 18};
// The factory types whose arrival the July news announce, with their news number.
struct GEBAEUDE_NEWS {
    int32_t typ;
    WPARAM nummer;
};
constexpr GEBAEUDE_NEWS NEWS_GEBAEUDE[] = {{14, 9}, {16, 11}};

void spiele(int32_t effekt, int32_t kanal, int32_t balance) {
    // The sound system holds one buffer per id 2..39; any other id has no sound.
    if (sound_system == nullptr || effekt < 2 || effekt > 39) return;
    sound_system->spiele_effekt(effekt, kanal, balance);
}

void an_panel(UINT nachricht, WPARAM w) {
    if (haupt_dialog != nullptr) haupt_dialog->SendMessage(nachricht, w, 0);
}

void nachricht_mit_klang(UINT nachricht, WPARAM w) {
    an_panel(nachricht, w);
    spiele(NACHRICHTEN_KLANG, NACHRICHTEN_KANAL, 0);
}

int32_t balance_von(int32_t x, int32_t y) { return spiel_feld != nullptr ? spiel_feld->berechne_balance(x, y) : 0; }

// Products of the current date: an earlier year, or this year from March on.
void gib_produkte_frei(SPIEL_DATEN& d) {
    for (PRODUKT& p : d.produkte) {
        if (p.einfuehrung < d.jahr || (p.einfuehrung == d.jahr && d.monat >= 2)) p.verfuegbar = 1;
    }
}

// The goals of a mission or career stage: every factory count and the
// profit of the current year.
bool ziele_erfuellt(const SPIEL_DATEN& d) {
    for (int i = 0; i < 6; ++i) {
        if (d.gebaeude_zaehler[i] < spielziel_daten.ziele[i]) return false;
    }
    return spielziel_daten.geldziel <= statistik_daten.jahresgewinn[0][1];
}

// A game whose time is up: a free game in its last year, a mission or
// career task after its goal year. Its next frame ends it, and so does the
// first frame of any load of it.
bool zeit_um(const SPIEL_DATEN& d) {
    if (d.spielmodus == MODUS_FREIES_SPIEL) return d.jahr >= LETZTES_SPIELJAHR;
    if (d.spielmodus == MODUS_MISSION || d.spielmodus == MODUS_KARRIERE) return d.jahr > spielziel_daten.ziel_jahr;
    return false;
}

// The game this tick ends: its time is up and no result has come yet. A
// career task whose result has come runs on past its goal year when the
// next task would not load; its years end nothing.
bool tick_beendet_spiel(const SPIEL_DATEN& d) { return d.ziel_erreicht == 0 && zeit_um(d); }

bool laeuft(const SPIEL_DATEN& d) {
    return d.spielmodus != MODUS_EDITOR && d.spiel_beendet == 0 && d.dialog_offen == 0 && d.pausiert == 0;
}

// The vehicles drive on each frame unless the game is paused or a pop-up
// holds the clock.
bool fahrzeuge_fahren(const SPIEL_DATEN& d) { return d.dialog_offen == 0 && d.pausiert == 0; }

// The rival whose turn comes next: the one with the smallest countdown
// below 1, the lowest index on equal values; -1 for none.
int32_t naechster_gegner(const SPIEL_DATEN& d) {
    int32_t beste = 1;
    int32_t wahl = -1;
    for (int32_t k = 0; k < 3; ++k) {
        if (d.gegner[k] != nullptr && beste > d.gegner[k]->wartezeit) {
            beste = d.gegner[k]->wartezeit;
            wahl = k;
        }
    }
    return wahl;
}

}  // namespace

BOOL SPIEL_APP::OnIdle(LONG zaehler) {
    CWinApp::OnIdle(zaehler);
    if (spiel_daten == nullptr) return TRUE;
    SPIEL_DATEN& d = *spiel_daten;

    if (haupt_dialog != nullptr) haupt_dialog->melde_autosave(false);
    musik_jetzt = timeGetTime();
    musik_abstand = musik_jetzt - musik_basis;

    // The towns grow before play: one step per pass and nothing else.
    if (haupt_dialog != nullptr && haupt_dialog->stadtwachstum_fenster != nullptr) {
        STADTWACHSTUM_FENSTER* w = haupt_dialog->stadtwachstum_fenster.get();
        if (stadt_verwaltung != nullptr) stadt_verwaltung->aktualisiere_staedte();
        idle_gleich_wieder();
        w->schritt += 1;
        w->zeichne_fortschritt();
        if (w->phase != 1) return TRUE;
        haupt_dialog->stadtwachstum_fenster.reset();
        gib_produkte_frei(d);
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
        d.musik_neustart = 0;
        d.startphase = 0;
        if (sound_system != nullptr) sound_system->spiele_weiter();
        d.dialog_offen = 0;
        d.vollbild_offen = 0;
        if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_TASTENKUERZEL_AN, 0, 0);
        return TRUE;
    }

    if (d.vollbild_offen == 0 && sound_system != nullptr) {
        if (musik_abstand > static_cast<uint32_t>(sound_system->titelpause) && sound_system->titelpause > 0)
            sound_system->spiele_naechsten_titel();
        sound_system->aktualisiere();
    }

    // A mouse move that was held back reaches the map view late, but it does.
    if (maus_wartet == 1) {
        maus_jetzt = timeGetTime();
        maus_abstand = maus_jetzt - maus_zeit;
        if (maus_abstand > MAUS_NACHZUG_MS) {
            if (spiel_feld != nullptr)
                spiel_feld->SendMessage(WM_MOUSEMOVE, spiel_feld->ziehstart_x != -1 ? MK_LBUTTON : 0, 0);
            maus_wartet = 0;
        }
    }

    d.tick_uhr.jetzt = timeGetTime();
    d.tick_uhr.abstand = d.tick_uhr.jetzt - d.tick_uhr.zuletzt;
    d.gegner_uhr.jetzt = d.tick_uhr.jetzt;
    d.gegner_uhr.abstand = d.gegner_uhr.jetzt - d.gegner_uhr.zuletzt;

    if (d.gegner_uhr.abstand > GEGNER_TAKT_MS && laeuft(d)) {
        if (d.gegner_am_zug == -1) d.gegner_am_zug = naechster_gegner(d);
        // A slot read from a file that names no rival hands the turn back.
        const int32_t zug = d.gegner_am_zug;
        if (zug < -1 || zug > 2 || (zug >= 0 && d.gegner[zug] == nullptr)) d.gegner_am_zug = -1;
        if (d.gegner_am_zug != -1) d.gegner[d.gegner_am_zug]->fuehre_zug_aus();
        d.gegner_uhr.zuletzt = d.gegner_uhr.jetzt;
    }

    aktualisiere_bild();

    if (d.tick_uhr.abstand > static_cast<uint32_t>(tick_laenge) && laeuft(d)) fuehre_tick_aus();
    // A way preview shows only what the release will lay: vehicles that
    // moved onto its route in this pass take its price away.
    if (spiel_feld != nullptr) spiel_feld->pruefe_wegvorschau();
    // Between the clocks nothing happens but input, which wakes the loop:
    // a pass before the next one is due would only find nothing to do.
    idle_ruhe_hoechstens(ruhezeit());
    return TRUE;
}

uint32_t SPIEL_APP::ruhezeit() const {
    if (spiel_daten == nullptr) return UINT32_MAX;
    const SPIEL_DATEN& d = *spiel_daten;
    const uint32_t jetzt = timeGetTime();
    uint32_t ruhe = UINT32_MAX;
    // A clock that last ran at `zuletzt` is due once more than `takt` has passed.
    const auto bis = [&](uint32_t zuletzt, uint32_t takt) {
        const uint32_t vergangen = jetzt - zuletzt;
        ruhe = std::min(ruhe, vergangen > takt ? 0 : takt + 1 - vergangen);
    };
    if (d.spiel_beendet == 0) {
        // While nothing drives, a frame only shows again what the last one
        // showed: one follows a pass that drew none (input, a timer, a clock
        // that changed something), and the next comes with the next
        // animation step, which is drawn in the same pass.
        if (fahrzeuge_fahren(d) || !bild_im_letzten_durchgang_) bis(d.bild_uhr.zuletzt, BILD_TAKT_MS);
        bis(d.animations_uhr.zuletzt, ANIMATIONS_TAKT_MS);
    }
    if (maus_wartet == 1) bis(maus_zeit, MAUS_NACHZUG_MS);
    if (laeuft(d)) {
        // A turn with no rival on it or due does nothing.
        if (d.gegner_am_zug != -1 || naechster_gegner(d) != -1) bis(d.gegner_uhr.zuletzt, GEGNER_TAKT_MS);
        bis(d.tick_uhr.zuletzt, static_cast<uint32_t>(tick_laenge));
    }
    if (d.vollbild_offen == 0 && sound_system != nullptr) {
        // The next track follows the pause only while the music plays: a
        // pop-up that paused it would otherwise be woken on every pass once
        // the pause ran out, to start nothing.
        if (sound_system->titelpause > 0 && sound_system->musik_im_spiel())
            bis(musik_basis, static_cast<uint32_t>(sound_system->titelpause));
        ruhe = std::min(ruhe, sound_system->bis_zum_titelende());
    }
    // The panel asks the autosave's worker on every pass whether it failed.
    if (haupt_dialog != nullptr && speicherung_im_hintergrund_offen()) ruhe = std::min(ruhe, BILD_TAKT_MS + 1);
    return ruhe;
}

void SPIEL_APP::fuehre_tick_aus() {
    SPIEL_DATEN& d = *spiel_daten;
    d.woche = (d.woche + 1) % 4;
    for (const std::unique_ptr<GEGNER>& g : d.gegner) {
        // A countdown read from a file may stand at the bottom of its range,
        // below 1 and due: it stays there until the rival's turn reloads it.
        if (g != nullptr && g->zustand != 0) addiere_gehalten(g->wartezeit, -1);
    }

    if (d.woche == 0) {
        for (const std::unique_ptr<GEGNER>& g : d.gegner) {
            if (g != nullptr && g->zustand != 0 && g->restwert > 0) g->restwert -= 2;
        }
        for (FAHRZEUG* f : alle_fahrzeuge())
            if (f->monatsmarke == 1) f->monatsmarke = f->monatszaehler = f->haltezaehler = 0;
        d.monat = (d.monat + 1) % 12;
        if (statistik_daten.kredit[0] > 0) buche_zinsen(0, statistik_daten.kredit[0] / 100);
        rolle_statistik_monat();
        if (d.monat == 0) {
            rolle_statistik_jahr();
            d.jahr += 1;
        }
        if (d.ereignis_pause > 0) d.ereignis_pause -= 1;
        if (haupt_dialog != nullptr) haupt_dialog->zeichne_datum();
        if (stadt_verwaltung != nullptr) stadt_verwaltung->aktualisiere_verkaeufe();
        if (gebaeude_tabelle != nullptr) gebaeude_tabelle->aktualisiere_rohstoffproduzenten();
    }

    d.gelaende_geaendert = 0;
    d.objekte_geaendert = 0;
    if (stadt_verwaltung != nullptr) stadt_verwaltung->aktualisiere_staedte();
    // Trees change with the month when seasons are shown.
    if (d.woche == 0 && d.Baeume == 1 && d.Jahreszeiten == 1) d.objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
    // Time beyond the tick is not carried over: after a stall the game goes
    // on from now instead of catching up.
    d.tick_uhr.zuletzt = d.tick_uhr.jetzt;
    if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_INFO) an_panel(WM_INFO_AKTUALISIEREN, 0);

    if (d.woche != 0) return;

    if (d.monat == 0) {
        if (d.jahr < LETZTES_EREIGNISJAHR) nachricht_mit_klang(WM_BILANZ_AUF, 0);
        // The new year may end the game: its autosave would hold a game that
        // ends the moment it is loaded, in place of the last one the player
        // could go on with, which stays.
        if (d.Autosave == 1 && haupt_dialog != nullptr && !tick_beendet_spiel(d)) haupt_dialog->speichere_autosave();
    }

    if (d.monat == 2 && d.jahr != 1960 && d.jahr < LETZTES_EREIGNISJAHR) {
        for (int32_t p = 0; p < ANZAHL_PRODUKTE; ++p) {
            PRODUKT& pr = d.produkte[p];
            const int32_t ziel = ziel_index_der_kategorie(pr.kategorie);
            if (pr.einfuehrung != d.jahr || ziel < 0) continue;
            // A kind the level leaves out keeps its products out of the game.
            if (spielziel_daten.ziele[ziel] < 0) continue;
            pr.verfuegbar = 1;
            nachricht_mit_klang(WM_PRODUKTNEWS_AUF, static_cast<WPARAM>(p));
        }
    }

    if (d.monat == 6) {
        for (int32_t m : NEWS_FAHRZEUGE) {
            if (d.fahrzeug_typen[m].einfuehrung == d.jahr)
                nachricht_mit_klang(WM_FAHRZEUGNEWS_AUF, static_cast<WPARAM>(m));
        }
        for (const GEBAEUDE_NEWS& g : NEWS_GEBAEUDE) {
            if (d.gebaeude_typen[g.typ].einfuehrung == static_cast<uint16_t>(d.jahr))
                nachricht_mit_klang(WM_GEBAEUDENEWS_AUF, g.nummer);
        }
    }

    if (d.ereignis >= 0 && d.ereignis < EREIGNIS_PLAETZE) {
        EREIGNIS& e = d.ereignisse[d.ereignis];
        if (e.restdauer == 0) {
            beende_ereignis();
            nachricht_mit_klang(WM_WIRTSCHAFTSNEWS_AUF, 0);
        } else {
            e.restdauer -= 1;
        }
    }

    if (d.spielmodus == MODUS_FREIES_SPIEL && d.monat != 2 && d.monat != 6 && d.ereignis == -1 &&
        d.ereignis_pause == 0 && d.jahr < LETZTES_EREIGNISJAHR) {
        if (spiel_rand() % 2 == 1) {
            const int32_t e = spiel_rand() % 25;
            const EREIGNIS& ev = d.ereignisse[e];
            if (ev.starts < 2 && d.jahr >= ev.erstes_jahr) {
                d.ereignis = static_cast<int8_t>(e);
                starte_ereignis();
                nachricht_mit_klang(WM_WIRTSCHAFTSNEWS_AUF, static_cast<WPARAM>(e + 1));
            }
        }
    }
}

void SPIEL_APP::aktualisiere_bild() {
    SPIEL_DATEN& d = *spiel_daten;
    d.bild_uhr.jetzt = timeGetTime();
    d.bild_uhr.abstand = d.bild_uhr.jetzt - d.bild_uhr.zuletzt;
    bild_im_letzten_durchgang_ = false;
    d.animations_uhr.jetzt = d.bild_uhr.jetzt;
    d.animations_uhr.abstand = d.animations_uhr.jetzt - d.animations_uhr.zuletzt;

    if (d.animations_uhr.abstand > ANIMATIONS_TAKT_MS && d.spiel_beendet == 0) {
        if (spiel_feld != nullptr) spiel_feld->aktualisiere_animationen();
        d.animations_uhr.zuletzt = d.animations_uhr.jetzt;
    }

    if (d.bild_uhr.abstand > BILD_TAKT_MS && d.spiel_beendet == 0) {
        if (d.kasse[0] != d.kasse_angezeigt[0] || d.kasse[1] != d.kasse_angezeigt[1] ||
            d.kasse[2] != d.kasse_angezeigt[2] || d.kasse[3] != d.kasse_angezeigt[3]) {
            // The rival info shows every rival's cash: any change redraws it.
            GEGNERINFO_FENSTER* info = haupt_dialog != nullptr ? haupt_dialog->gegnerinfo_fenster.get() : nullptr;
            if (info != nullptr && (d.kasse[1] != d.kasse_angezeigt[1] || d.kasse[2] != d.kasse_angezeigt[2] ||
                                    d.kasse[3] != d.kasse_angezeigt[3]))
                info->aktualisiere();
            for (int k = 1; k < 4; ++k) d.kasse_angezeigt[k] = d.kasse[k];
            if (d.kasse[0] != d.kasse_angezeigt[0]) {
                d.kasse_angezeigt[0] = d.kasse[0];
                if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_KONTOSTAND_GEAENDERT, 0, 0);
                if (haupt_dialog != nullptr) {
                    haupt_dialog->zeichne_kontostand();
                    if (haupt_dialog->bilanz_fenster != nullptr) haupt_dialog->bilanz_fenster->zeichne_bilanz();
                }
            }
        }

        if (fahrzeuge_fahren(d)) {
            aktualisiere_alle_fahrzeuge();
        } else {
            for (FAHRZEUG* f : alle_fahrzeuge()) f->sichtbar = d.pruefe_sichtbar(f->x, f->y);
        }

        if (spiel_feld != nullptr && (fahrzeug_liste != nullptr || spiel_feld->hat_animationen()))
            spiel_feld->zeichne_bewegte_objekte(1);
        // A town car that found no street has been drawn away; now it goes.
        STADTAUTO::entferne_ausgesonderte();
        d.bild_uhr.zuletzt = d.bild_uhr.jetzt;
        bild_im_letzten_durchgang_ = true;
    }

    if (d.spielmodus == MODUS_FREIES_SPIEL && d.ziel_erreicht == 0 && d.dialog_offen == 0 && d.pausiert == 0) {
        // In 64 bits and held to the word: a large cash amount must not turn
        // the score negative.
        const int64_t bonus = 10 * (static_cast<int64_t>(statistik_daten.kredit[1]) + statistik_daten.kredit[2] +
                                    statistik_daten.kredit[3]);
        d.punkte_prozent = halte_32(firmenwert_spieler() / 20000000 + bonus);
        bool gewonnen = false;
        if (d.punkte_prozent >= 100) {
            d.dialog_offen = 1;
            if (m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_SPIELENDE_AUF, 0, SPIELENDE_GEWONNEN);
            d.ziel_erreicht = 1;
            gewonnen = true;
        }
        if (zeit_um(d)) {
            d.dialog_offen = 1;
            // The result is kept even when the game was won in the same frame;
            // the end screen then shows the win alone, as one end is enough.
            // A result file that could not be written is told to the player;
            // the game then ends the same way.
            std::string grund;
            if (schreibe_punkte_datei(&grund) == 0)
                melde_schreibfehler(m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr, "Der Montanor",
                                    "Die Ergebnisdatei konnte nicht geschrieben werden", "result file not written",
                                    punkte_datei_pfad(), grund);
            if (!gewonnen && m_pMainWnd != nullptr) m_pMainWnd->SendMessage(WM_SPIELENDE_AUF, 0, SPIELENDE_ZEIT_UM);
            d.ziel_erreicht = 1;
        }
    }

    if ((d.spielmodus == MODUS_MISSION || d.spielmodus == MODUS_KARRIERE) && d.ziel_erreicht == 0 &&
        d.dialog_offen == 0 && d.pausiert == 0) {
        const bool mission = d.spielmodus == MODUS_MISSION;
        if (zeit_um(d)) {
            d.ziel_erreicht = 1;
            an_panel(mission ? WM_MISSION_GESCHEITERT_AUF : WM_KARRIERE_LEVEL_AUF, 0);
        } else if (ziele_erfuellt(d)) {
            d.ziel_erreicht = 1;
            an_panel(mission ? WM_MISSION_ERFOLG_AUF : WM_KARRIERE_STAND_AUF, 0);
        }
    }

    if (d.spielmodus != MODUS_EDITOR && d.spiel_beendet == 0 && d.dialog_offen == 0 && d.Umgebung == 1)
        spiele_umgebungsklang();
}

void SPIEL_APP::setze_schleife_zurueck(uint32_t viertelmonat_gelaufen) {
    // The game draws from the one generator the load seeded, and the loop
    // decides when: a frame, a tick or an ambient sound's chance whose phase
    // came from the game before would draw at another moment of the loaded
    // game, and every draw after it would differ. The tick's phase is the
    // saved game's own: its next tick comes when the quarter month the save
    // kept has run out, as it would have come after the save.
    if (spiel_daten != nullptr) {
        const uint32_t jetzt = timeGetTime();
        spiel_daten->stelle_uhren(jetzt);
        spiel_daten->setze_viertelmonat(viertelmonat_gelaufen, jetzt);
    }
    umgebung_zaehler = 0;
}

void SPIEL_APP::spiele_umgebungsklang() {
    SPIEL_DATEN& d = *spiel_daten;
    if (spiel_rand() >= 50) return;
    umgebung_zaehler += 1;
    if (umgebung_zaehler != 100) return;
    umgebung_zaehler = 0;

    const int32_t v = spiel_rand() % 101;
    if (v < 40) {
        // A seasonal sound; a season outside 0..3 has none.
        spiele(d.jahreszeit * 3 + spiel_rand() % 3 + 28, UMGEBUNGS_KANAL, 0);
    } else if (v > 40 && v < 70) {
        const bool saegewerk = spiel_rand() % 2 == 0;
        const int32_t typ = saegewerk ? 11 : 13;
        if (gebaeude_tabelle == nullptr) return;
        for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE; ++i) {
            const GEBAEUDE* g = gebaeude_tabelle->eintraege[i].get();
            if (g == nullptr || g->typ != typ || d.pruefe_sichtbar(g->x, g->y) == 0) continue;
            spiele(saegewerk ? 22 : 24, UMGEBUNGS_KANAL, balance_von(g->x, g->y));
            return;
        }
    } else if (v > 70) {
        if (stadt_verwaltung == nullptr) return;
        int32_t arten[5];
        const STADT* orte[5];
        bool gesehen[5] = {};
        int32_t anzahl = 0;
        const int32_t* t = d.stadt_schwellen;
        for (int32_t s = 0; s < STADT_PLAETZE && anzahl < 5; ++s) {
            const STADT* st = stadt_verwaltung->staedte[s].get();
            if (st == nullptr) continue;
            if (d.pruefe_sichtbar(st->ursprung_x + 13, st->ursprung_y + 13) == 0) continue;
            const int32_t n = st->stadt_einw;
            const bool passt[5] = {n<t[0], n> t[0], n > t[1], n > t[2], n > t[3]};
            for (int32_t a = 0; a < 5 && anzahl < 5; ++a) {
                if (!passt[a] || gesehen[a]) continue;
                gesehen[a] = true;
                arten[anzahl] = a;
                orte[anzahl] = st;
                ++anzahl;
            }
        }
        if (anzahl == 0) return;
        const int32_t w = spiel_rand() % anzahl;
        const int32_t effekt = arten[w] <= 1 ? 17 : (arten[w] == 2 ? 18 : 19 + spiel_rand() % 3);
        spiele(effekt, UMGEBUNGS_KANAL, balance_von(orte[w]->ursprung_x + 13, orte[w]->ursprung_y + 13));
    }
}
