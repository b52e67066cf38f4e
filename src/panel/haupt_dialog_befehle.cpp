// The control panel's commands: the 24 buttons, which select a button, set
// the map view's tool and fill the sub-menu, and the sub-menu strips, which
// set options, switches and tool details or open pop-ups and screens. The
// panel's clicks, the main window's shortcuts and the options pop-up all
// arrive here as the same command ids.
#include "panel/haupt_dialog.h"

#include "app/gegner.h"
#include "app/hauptfenster.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "gfx/sound_system.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "mapview/spiel_feld.h"
#include "panel/panel_befehle.h"
#include "platform/gdi.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"

#include <initializer_list>

namespace {

struct STREIFEN {
    int32_t text;
    int32_t befehl;
};

SPIEL_DATEN& sd() { return *spiel_daten; }

void an_hauptfenster(UINT nachricht, WPARAM w = 0, LPARAM l = 0) {
    if (CWnd* h = AfxGetMainWnd()) h->SendMessage(nachricht, w, l);
}

void poste_hauptfenster(UINT nachricht) {
    if (CWnd* h = AfxGetMainWnd()) h->PostMessage(nachricht, 0, 0);
}

void setze_werkzeug(int32_t werkzeug) {
    if (spiel_feld != nullptr) spiel_feld->werkzeug = werkzeug;
}

int32_t karten_zoom() { return spiel_feld != nullptr ? spiel_feld->zoom : 1; }

// From July of the given year on.
bool ab_juli(int32_t jahr) { return sd().jahr > jahr || (sd().jahr == jahr && sd().monat >= 6); }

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

void fuelle_neu_karte() {
    sd().gelaende_geaendert = 1;
    sd().objekte_geaendert = 1;
    if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
}

}  // namespace

// A button: the common steps, with the sub-menu the button offers.
void HAUPTDIALOG::on_knopf(int32_t knopf) {
    SPIEL_DATEN& d = sd();
    auto fuelle = [this](std::initializer_list<STREIFEN> streifen) {
        eintrag_anzahl = 0;
        for (const STREIFEN& s : streifen) {
            eintrag_text[eintrag_anzahl] = s.text;
            eintrag_befehl[eintrag_anzahl] = s.befehl;
            eintrag_markiert[eintrag_anzahl] = 0;
            ++eintrag_anzahl;
        }
    };
    auto zeige = [this]() {
        zeichne_untermenue();
        aktualisiere_anzeige();
    };

    switch (knopf) {
        case KNOPF_SPIEL: {
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_SPIEL);
            // The career and mission menus name each strip; the pause strip
            // sits where the mode puts it.
            if (d.spielmodus == MODUS_KARRIERE) {
                fuelle({{0, BEFEHL_BEENDEN},
                        {1, BEFEHL_NEUES_SPIEL},
                        {3, BEFEHL_NEUE_MISSION},
                        {4, BEFEHL_NEUES_SZENARIO},
                        {5, BEFEHL_NAECHSTER_LEVEL},
                        {2, BEFEHL_PAUSE}});
                eintrag_markiert[5] = d.pausiert ? 1 : 0;
            } else if (d.spielmodus == MODUS_MISSION) {
                fuelle({{0, BEFEHL_BEENDEN},
                        {1, BEFEHL_NEUES_SPIEL},
                        {3, BEFEHL_NEUE_MISSION},
                        {4, BEFEHL_NEUES_SZENARIO},
                        {2, BEFEHL_PAUSE}});
                eintrag_markiert[4] = d.pausiert ? 1 : 0;
            } else {
                fuelle({{0, BEFEHL_BEENDEN}, {1, BEFEHL_NEUES_SPIEL}, {2, BEFEHL_PAUSE}});
                eintrag_markiert[2] = d.pausiert ? 1 : 0;
            }
            bestaetigung_art = -1;
            zeige();
            return;
        }
        case KNOPF_DATEI:
        case KNOPF_E_DATEI:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_DATEI);
            if (knopf == KNOPF_DATEI) fuelle({{0, BEFEHL_LADEN}, {1, BEFEHL_SPEICHERN}});
            else fuelle({{0, BEFEHL_E_LADEN}, {1, BEFEHL_E_SPEICHERN}});
            zeige();
            return;
        case KNOPF_OPTIONEN:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_OPTIONEN);
            zeige();
            SendMessage(WM_OPTIONEN_AUF, 0, 0);
            return;
        case KNOPF_ANZEIGE:
        case KNOPF_E_ANZEIGE: {
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_ANZEIGE);
            const int32_t* schalter[6] = {&d.Gitternetz, &d.Baeume,        &d.Stadtgebaeude,
                                          &d.Stadtname,  &d.Gebaeudenamen, &d.Produktion};
            if (knopf == KNOPF_ANZEIGE)
                fuelle({{0, BEFEHL_GITTERNETZ},
                        {1, BEFEHL_BAEUME},
                        {2, BEFEHL_STADTGEBAEUDE},
                        {3, BEFEHL_STADTNAME},
                        {4, BEFEHL_GEBAEUDENAMEN},
                        {5, BEFEHL_PRODUKTION}});
            else
                fuelle({{0, BEFEHL_E_GITTERNETZ},
                        {1, BEFEHL_E_BAEUME},
                        {2, BEFEHL_E_STADTGEBAEUDE},
                        {3, BEFEHL_E_STADTNAME}});
            for (int32_t i = 0; i < eintrag_anzahl; ++i) eintrag_markiert[i] = *schalter[i] == 1 ? 1 : 0;
            zeige();
            return;
        }
        case KNOPF_PRODUKTHILFE:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_PRODUKTHILFE);
            zeige();
            an_hauptfenster(WM_PRODUKT_HILFE_AUF);
            return;
        case KNOPF_ROTATION:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_ROTATION);
            fuelle({{0, BEFEHL_ROTATION_NORD},
                    {1, BEFEHL_ROTATION_NORD + 1},
                    {2, BEFEHL_ROTATION_NORD + 2},
                    {3, BEFEHL_ROTATION_NORD + 3}});
            if (d.rotation >= 0 && d.rotation < 4) eintrag_markiert[d.rotation] = 1;
            zeige();
            return;
        case KNOPF_BERICHTE: {
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_BERICHTE);
            if (d.spielmodus == MODUS_KARRIERE) {
                fuelle({{0, BEFEHL_STATISTIK}, {1, BEFEHL_VORSTAND}, {2, BEFEHL_SPIELZIEL}});
            } else if (d.spielmodus == MODUS_MISSION) {
                fuelle({{0, BEFEHL_STATISTIK}, {2, BEFEHL_SPIELZIEL}});
            } else {
                bool gegner_dabei = false;
                for (const GEGNER* g : d.gegner)
                    if (g != nullptr && g->zustand != 0) gegner_dabei = true;
                if (gegner_dabei) fuelle({{0, BEFEHL_STATISTIK}, {1, BEFEHL_VORSTAND}, {3, BEFEHL_GEGNERINFO}});
                else fuelle({{0, BEFEHL_STATISTIK}, {1, BEFEHL_VORSTAND}});
            }
            zeige();
            return;
        }
        case KNOPF_BILANZ:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_BILANZ);
            zeige();
            SendMessage(WM_BILANZ_AUF, 0, 0);
            return;
        case KNOPF_NEWS:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_NEWS);
            if (d.spielmodus == MODUS_FREIES_SPIEL)
                fuelle({{0, BEFEHL_PRODUKTNEWS},
                        {1, BEFEHL_PRODUKTNEWS + 1},
                        {2, BEFEHL_PRODUKTNEWS + 2},
                        {3, BEFEHL_PRODUKTNEWS + 3},
                        {4, BEFEHL_PRODUKTNEWS + 4}});
            else
                fuelle({{0, BEFEHL_PRODUKTNEWS},
                        {1, BEFEHL_PRODUKTNEWS + 1},
                        {2, BEFEHL_PRODUKTNEWS + 2},
                        {3, BEFEHL_PRODUKTNEWS + 3}});
            zeige();
            return;
        case KNOPF_INFO:
        case KNOPF_E_INFO:
            info_fahrzeug = nullptr;
            info_gebaeude = nullptr;
            info_modus = 0;
            d.info_anzeige = 0;
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_INFO);
            zeige();
            return;
        case KNOPF_ZOOM:
        case KNOPF_E_ZOOM:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_ZOOM);
            if (knopf == KNOPF_ZOOM)
                fuelle({{0, BEFEHL_ZOOM_1},
                        {1, BEFEHL_ZOOM_2},
                        {2, BEFEHL_ZOOM_4},
                        {3, BEFEHL_ZOOM_16},
                        {4, BEFEHL_SUCHEN}});
            else fuelle({{0, BEFEHL_E_ZOOM_1}, {1, BEFEHL_E_ZOOM_2}, {2, BEFEHL_E_ZOOM_4}, {3, BEFEHL_E_ZOOM_16}});
            if (zoom_streifen(karten_zoom()) >= 0) eintrag_markiert[zoom_streifen(karten_zoom())] = 1;
            d.zoom_ziel = karten_zoom();
            zeige();
            return;
        case KNOPF_GEBAEUDE:
            // A pop-up or the pause keeps the tool and the sub-menu as they are.
            if (d.dialog_offen != 0 || d.pausiert != 0) {
                aktualisiere_anzeige();
                return;
            }
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_GEBAEUDE);
            if (d.gebaeude_auswahl >= 0) {
                fuelle({{0, BEFEHL_NEUES_GEBAEUDE}});
                zeichne_untermenue();
                zeichne_info_neubau();
                aktualisiere_anzeige();
            } else {
                aktualisiere_anzeige();
                an_hauptfenster(WM_GEBAUDE_KAUF_AUF);
            }
            return;
        case KNOPF_WEGE: {
            schliesse_untermenue();
            if (markierung != nullptr) markierung->kosten = 0;
            if (wege_netz != nullptr) {
                if (d.weg_auswahl >= 2) wege_netz->setze_schienentyp(d.weg_auswahl + 1);
                else wege_netz->setze_wegtyp(d.weg_auswahl + 1);
            }
            if (ab_juli(2010))
                fuelle({{0, BEFEHL_ASPHALTSTRASSE},
                        {1, BEFEHL_SCHIENE},
                        {2, BEFEHL_MONORAIL},
                        {3, BEFEHL_SUPRALEITER},
                        {4, BEFEHL_BRUECKE},
                        {5, BEFEHL_TUNNEL},
                        {6, BEFEHL_NEUER_BAHNSTEIG}});
            else if (ab_juli(1990))
                fuelle({{0, BEFEHL_ASPHALTSTRASSE},
                        {1, BEFEHL_SCHIENE},
                        {2, BEFEHL_MONORAIL},
                        {4, BEFEHL_BRUECKE},
                        {5, BEFEHL_TUNNEL},
                        {6, BEFEHL_NEUER_BAHNSTEIG}});
            else
                fuelle({{0, BEFEHL_ASPHALTSTRASSE},
                        {1, BEFEHL_SCHIENE},
                        {4, BEFEHL_BRUECKE},
                        {5, BEFEHL_TUNNEL},
                        {6, BEFEHL_NEUER_BAHNSTEIG}});
            const int32_t arten = eintrag_anzahl - 3;
            if (d.weg_auswahl >= 1 && d.weg_auswahl - 1 < arten) eintrag_markiert[d.weg_auswahl - 1] = 1;
            const bool bahnsteig = spiel_feld != nullptr && spiel_feld->bahnsteigmodus == 1;
            if (spiel_feld != nullptr) {
                eintrag_markiert[arten] = spiel_feld->brueckenmodus == 1 ? 1 : 0;
                eintrag_markiert[arten + 1] = spiel_feld->tunnelmodus == 1 ? 1 : 0;
                eintrag_markiert[arten + 2] = bahnsteig ? 1 : 0;
            }
            setze_werkzeug(bahnsteig ? WERKZEUG_BAHNSTEIG : wege_werkzeug());
            zeige();
            return;
        }
        case KNOPF_ABRISS:
        case KNOPF_E_ABRISS:
            schliesse_untermenue();
            setze_werkzeug(d.letztes_werkzeug == 1 ? WERKZEUG_ABREISSEN : WERKZEUG_HEBEN_SENKEN);
            if (knopf == KNOPF_ABRISS) fuelle({{0, BEFEHL_ABREISSEN}, {1, BEFEHL_HEBEN_SENKEN}});
            else fuelle({{0, BEFEHL_E_ABREISSEN}, {1, BEFEHL_E_HEBEN_SENKEN}});
            eintrag_markiert[d.letztes_werkzeug == 1 ? 0 : 1] = 1;
            zeige();
            return;
        case KNOPF_ZEIGER:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_ZEIGER);
            zeige();
            return;
        case KNOPF_E_BEENDEN:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_SPIEL);
            zeige();
            bestaetigung_art = BEENDEN_SPIEL;
            SendMessage(WM_BEENDEN_AUF, 0, 0);
            return;
        case KNOPF_E_WELT:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_MENUE_WELT);
            fuelle({{0, BEFEHL_EINSTELLUNG}, {1, BEFEHL_NEU_GENERIEREN}});
            zeige();
            return;
        case KNOPF_E_STADT:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_STADT);
            fuelle({{0, BEFEHL_DORF},
                    {1, BEFEHL_DORF + 1},
                    {2, BEFEHL_DORF + 2},
                    {3, BEFEHL_DORF + 3},
                    {4, BEFEHL_DORF + 4}});
            if (d.stadtgroesse >= 0 && d.stadtgroesse < 5) eintrag_markiert[d.stadtgroesse] = 1;
            zeige();
            return;
        case KNOPF_E_WEGE:
            schliesse_untermenue();
            setze_werkzeug(WERKZEUG_STRASSE);
            fuelle({{0, BEFEHL_BUNDESSTRASSE}, {1, BEFEHL_E_BRUECKE}, {2, BEFEHL_E_TUNNEL}});
            eintrag_markiert[0] = 1;
            if (spiel_feld != nullptr) {
                eintrag_markiert[1] = spiel_feld->brueckenmodus == 1 ? 1 : 0;
                eintrag_markiert[2] = spiel_feld->tunnelmodus == 1 ? 1 : 0;
            }
            if (wege_netz != nullptr) wege_netz->setze_wegtyp(1);
            zeige();
            return;
        default: return;
    }
}

BOOL HAUPTDIALOG::panel_befehl(UINT befehl_nr) {
    SPIEL_DATEN& d = sd();
    const int32_t befehl = static_cast<int32_t>(befehl_nr & 0xFFFF);
    if (befehl >= BEFEHL_KNOPF_BASIS && befehl <= BEFEHL_KNOPF_BASIS + KNOPF_E_WEGE) {
        on_knopf(befehl - BEFEHL_KNOPF_BASIS);
        return TRUE;
    }
    // Only the strip of `nummer` among the first `anzahl` highlighted.
    auto nur = [this](int32_t nummer, int32_t anzahl) {
        for (int32_t i = 0; i < anzahl; ++i) eintrag_markiert[i] = i == nummer ? 1 : 0;
    };
    auto loesche = [this](int32_t anzahl) {
        for (int32_t i = 0; i < anzahl; ++i) eintrag_markiert[i] = 0;
    };
    const int32_t wegearten = eintrag_anzahl - 3;  // strips of the way kinds in the ways menu

    switch (befehl) {
        case BEFEHL_LADEN:
        case BEFEHL_E_LADEN: SendMessage(WM_LADEN_AUF, 0, 0); return TRUE;
        case BEFEHL_SPEICHERN:
        case BEFEHL_E_SPEICHERN: SendMessage(WM_SPEICHERN_AUF, 0, 0); return TRUE;
        case BEFEHL_MUSIK:
            d.Audio = d.Audio ? 0 : 1;
            if (sound_system != nullptr) {
                if (d.Audio == 1) {
                    sound_system->cd_spielt = 1;
                    sound_system->spiele_naechsten_titel();
                } else {
                    sound_system->pausiere_musik();
                }
            }
            return TRUE;
        case BEFEHL_FAHRZEUG_FX: d.Fahrzeug = d.Fahrzeug ? 0 : 1; return TRUE;
        case BEFEHL_UMGEBUNGS_FX: d.Umgebung = d.Umgebung ? 0 : 1; return TRUE;
        case BEFEHL_STADTVERKEHR:
            d.Stadtverkehr = d.Stadtverkehr ? 0 : 1;
            if (d.Stadtverkehr == 1) {
                for (int32_t s = 0; stadt_verwaltung != nullptr && s < STADT_PLAETZE; ++s)
                    if (stadt_verwaltung->staedte[s] != nullptr)
                        stadt_verwaltung->staedte[s]->aktualisiere_stadtverkehr();
            } else {
                STADTAUTO::entferne_alle();
                if (landschaft != nullptr) landschaft->setze_alle_feldchange();
                d.gelaende_geaendert = 1;
                if (spiel_feld != nullptr) spiel_feld->aktualisiere_ansicht();
            }
            return TRUE;
        case BEFEHL_AUTOSAVE: d.Autosave = d.Autosave ? 0 : 1; return TRUE;
        case BEFEHL_GITTERNETZ:
        case BEFEHL_E_GITTERNETZ:
            if (spiel_feld != nullptr) spiel_feld->schalte_gitternetz();
            return TRUE;
        case BEFEHL_BAEUME:
        case BEFEHL_E_BAEUME:
            if (spiel_feld != nullptr) spiel_feld->schalte_baeume();
            return TRUE;
        case BEFEHL_STADTGEBAEUDE:
        case BEFEHL_E_STADTGEBAEUDE:
            if (spiel_feld != nullptr) spiel_feld->schalte_stadtgebaeude();
            return TRUE;
        case BEFEHL_STADTNAME:
        case BEFEHL_E_STADTNAME:
            if (spiel_feld != nullptr) spiel_feld->schalte_stadtname();
            return TRUE;
        case BEFEHL_GEBAEUDENAMEN:
            if (spiel_feld != nullptr) spiel_feld->schalte_gebaeudenamen();
            return TRUE;
        case BEFEHL_PRODUKTION:
            if (spiel_feld != nullptr) spiel_feld->schalte_produktion();
            return TRUE;
        case BEFEHL_ROTATION_NORD:
        case BEFEHL_ROTATION_NORD + 1:
        case BEFEHL_ROTATION_NORD + 2:
        case BEFEHL_ROTATION_NORD + 3: {
            d.rotation = befehl - BEFEHL_ROTATION_NORD;
            nur(d.rotation, 4);
            zeichne_untermenue();
            if (stamm_daten != nullptr) stamm_daten->lade_jahreszeit_grafik();
            if (spiel_feld == nullptr) return TRUE;
            spiel_feld->setze_scrollbereiche();
            d.gelaende_geaendert = d.objekte_geaendert = 1;
            landschaft->setze_alle_feldchange();
            for (PUFFER_BILD* p : {&d.gelaende_puffer, &d.objekt_puffer_b})
                if (p->geladen()) BitBlt(p->dc, 0, 0, d.puffer_breite, d.puffer_hoehe, nullptr, 0, 0, BLACKNESS);
            if (spiel_feld->zoom == 16) spiel_feld->schalte_uebersicht_ein();
            else spiel_feld->aktualisiere_ansicht();
            return TRUE;
        }
        case BEFEHL_STATISTIK:
            an_hauptfenster(WM_STATISTIK_AUF);
            loesche(4);
            zeichne_untermenue();
            return TRUE;
        case BEFEHL_VORSTAND: SendMessage(WM_VORSTAND_AUF, 0, 0); return TRUE;
        case BEFEHL_WOHNSITZ: return TRUE;
        case BEFEHL_SPIELZIEL: {
            const WPARAM hoch = (spielziel_daten.karriere >> 8) & 0xFF;
            const LPARAM tief = spielziel_daten.karriere & 0xFF;
            if (d.spielmodus == MODUS_MISSION) {
                SendMessage(WM_SPIELZIEL_AUF, hoch, tief);
            } else if (d.spielmodus == MODUS_KARRIERE) {
                d.karriere_text_erneut = 1;
                SendMessage(WM_KARRIERE_TEXT_AUF, hoch, tief);
            }
            return TRUE;
        }
        case BEFEHL_GEGNERINFO: SendMessage(WM_GEGNERINFO_AUF, 0, 0); return TRUE;
        case BEFEHL_PRODUKTNEWS:
        case BEFEHL_PRODUKTNEWS + 1:
        case BEFEHL_PRODUKTNEWS + 2:
        case BEFEHL_PRODUKTNEWS + 3:
        case BEFEHL_PRODUKTNEWS + 4: {
            const int32_t n = befehl - BEFEHL_PRODUKTNEWS;
            const int32_t gemerkt[5] = {d.letzte_produktnews, d.letzte_fahrzeugnews, d.letzte_gebaeudenews,
                                        d.letzte_wirtschaftsnews, d.letzte_gegnernews};
            const UINT nachricht[5] = {WM_PRODUKTNEWS_AUF, WM_FAHRZEUGNEWS_AUF, WM_GEBAEUDENEWS_AUF,
                                       WM_WIRTSCHAFTSNEWS_AUF, WM_GEGNERNEWS_AUF};
            if (gemerkt[n] == -1) {
                loesche(5);
                zeichne_untermenue();
            } else {
                SendMessage(nachricht[n], static_cast<WPARAM>(gemerkt[n]), 0);
            }
            return TRUE;
        }
        case BEFEHL_ZOOM_1:
        case BEFEHL_ZOOM_2:
        case BEFEHL_ZOOM_4:
        case BEFEHL_E_ZOOM_1:
        case BEFEHL_E_ZOOM_2:
        case BEFEHL_E_ZOOM_4: {
            const int32_t n = befehl >= BEFEHL_E_ZOOM_1 ? befehl - BEFEHL_E_ZOOM_1 : befehl - BEFEHL_ZOOM_1;
            constexpr int32_t ZIELE[3] = {1, 2, 4};
            d.zoom_ziel = ZIELE[n];
            nur(n, 4);
            zeichne_untermenue();
            aktualisiere_anzeige();
            return TRUE;
        }
        case BEFEHL_ZOOM_16:
        case BEFEHL_E_ZOOM_16:
            if (sound_system != nullptr) {
                sound_system->pausiere_effekte();
                if (befehl == BEFEHL_E_ZOOM_16) sound_system->pausiere_musik();
            }
            d.zoom_ziel = 16;
            nur(3, 4);
            zeichne_untermenue();
            if (spiel_feld != nullptr) spiel_feld->schalte_uebersicht_ein();
            aktualisiere_anzeige();
            return TRUE;
        case BEFEHL_SUCHEN: PostMessage(WM_SUCHEN_AUF, 0, 0); return TRUE;
        case BEFEHL_NEUES_GEBAEUDE: poste_hauptfenster(WM_GEBAUDE_KAUF_AUF); return TRUE;
        case BEFEHL_SCHOTTERSTRASSE:
            d.weg_auswahl = 0;
            if (wege_netz != nullptr) wege_netz->setze_wegtyp(1);
            if (spiel_feld != nullptr) spiel_feld->bahnsteigmodus = 0;
            setze_werkzeug(WERKZEUG_STRASSE);
            eintrag_markiert[0] = 1;
            return TRUE;
        case BEFEHL_ASPHALTSTRASSE:
        case BEFEHL_SCHIENE:
        case BEFEHL_MONORAIL:
        case BEFEHL_SUPRALEITER: {
            d.weg_auswahl = befehl - BEFEHL_ASPHALTSTRASSE + 1;
            if (wege_netz != nullptr) wege_netz->setze_wegtyp(d.weg_auswahl + 1);
            if (spiel_feld != nullptr) spiel_feld->bahnsteigmodus = 0;
            setze_werkzeug(befehl == BEFEHL_ASPHALTSTRASSE ? WERKZEUG_STRASSE : WERKZEUG_SCHIENE);
            for (int32_t i = 0; i < wegearten; ++i) eintrag_markiert[i] = i == d.weg_auswahl - 1 ? 1 : 0;
            if (wegearten >= 0) eintrag_markiert[wegearten + 2] = 0;
            zeichne_untermenue();
            return TRUE;
        }
        case BEFEHL_TUNNEL:
        case BEFEHL_BRUECKE: {
            if (spiel_feld == nullptr) return TRUE;
            if (befehl == BEFEHL_TUNNEL) {
                spiel_feld->tunnelmodus = spiel_feld->tunnelmodus ? 0 : 1;
                spiel_feld->brueckenmodus = 0;
            } else {
                spiel_feld->brueckenmodus = spiel_feld->brueckenmodus ? 0 : 1;
                spiel_feld->tunnelmodus = 0;
            }
            spiel_feld->bahnsteigmodus = 0;
            setze_werkzeug(wege_werkzeug());
            if (wegearten >= 0) {
                eintrag_markiert[wegearten] = spiel_feld->brueckenmodus;
                eintrag_markiert[wegearten + 1] = spiel_feld->tunnelmodus;
                eintrag_markiert[wegearten + 2] = 0;
            }
            zeichne_untermenue();
            return TRUE;
        }
        case BEFEHL_NEUER_BAHNSTEIG:
            if (spiel_feld == nullptr) return TRUE;
            if (spiel_feld->bahnsteigmodus == 1) {
                spiel_feld->bahnsteigmodus = 0;
                setze_werkzeug(wege_werkzeug());
            } else {
                setze_werkzeug(WERKZEUG_BAHNSTEIG);
                spiel_feld->bahnsteigmodus = 1;
            }
            baustatus = BAUSTATUS_OK;
            zeichne_baufehler();
            if (wegearten >= 0) eintrag_markiert[wegearten + 2] = spiel_feld->bahnsteigmodus;
            zeichne_untermenue();
            return TRUE;
        case BEFEHL_ABREISSEN:
        case BEFEHL_E_ABREISSEN:
            d.letztes_werkzeug = 1;
            setze_werkzeug(WERKZEUG_ABREISSEN);
            eintrag_markiert[0] = 1;
            eintrag_markiert[1] = 0;
            zeichne_untermenue();
            return TRUE;
        case BEFEHL_HEBEN_SENKEN:
        case BEFEHL_E_HEBEN_SENKEN:
            d.letztes_werkzeug = 0;
            setze_werkzeug(WERKZEUG_HEBEN_SENKEN);
            eintrag_markiert[0] = 0;
            eintrag_markiert[1] = 1;
            zeichne_untermenue();
            return TRUE;
        case BEFEHL_UMBENENNEN: on_rename(); return TRUE;
        case BEFEHL_EINSTELLUNG:
            an_hauptfenster(WM_NEUE_WELT_AUF);
            loesche(2);
            return TRUE;
        case BEFEHL_NEU_GENERIEREN: on_regeneration(); return TRUE;
        case BEFEHL_DORF:
        case BEFEHL_DORF + 1:
        case BEFEHL_DORF + 2:
        case BEFEHL_DORF + 3:
        case BEFEHL_DORF + 4:
            d.stadtgroesse = befehl - BEFEHL_DORF;
            nur(d.stadtgroesse, 5);
            zeichne_untermenue();
            return TRUE;
        case BEFEHL_BEENDEN:
            bestaetigung_art = BEENDEN_SPIEL;
            SendMessage(WM_BEENDEN_AUF, 0, 0);
            return TRUE;
        case BEFEHL_NEUES_SPIEL:
            // The running game is left only after the question: a new game
            // starts from the new-game settings.
            bestaetigung_art = BEENDEN_NEUES_SPIEL;
            SendMessage(WM_BEENDEN_AUF, 0, 0);
            return TRUE;
        case BEFEHL_NEUE_MISSION:
            bestaetigung_art = BEENDEN_NEUE_MISSION;
            SendMessage(WM_BEENDEN_AUF, 0, 0);
            return TRUE;
        case BEFEHL_NEUES_SZENARIO:
            bestaetigung_art = BEENDEN_NEUES_SZENARIO;
            SendMessage(WM_BEENDEN_AUF, 0, 0);
            return TRUE;
        case BEFEHL_ZURUECKZIEHEN:
            bestaetigung_art = BEENDEN_ANDERE_FRAGE;
            SendMessage(WM_ZURUECKZIEHEN_AUF, 0, 0);
            return TRUE;
        case BEFEHL_PAUSE: d.pausiert = d.pausiert ? 0 : 1; return TRUE;
        case BEFEHL_E_TUNNEL:
        case BEFEHL_E_BRUECKE:
            if (spiel_feld == nullptr) return TRUE;
            if (befehl == BEFEHL_E_TUNNEL) {
                spiel_feld->tunnelmodus = spiel_feld->tunnelmodus ? 0 : 1;
                spiel_feld->brueckenmodus = 0;
            } else {
                spiel_feld->brueckenmodus = spiel_feld->brueckenmodus ? 0 : 1;
                spiel_feld->tunnelmodus = 0;
            }
            spiel_feld->bahnsteigmodus = 0;
            setze_werkzeug(WERKZEUG_STRASSE);
            eintrag_markiert[1] = spiel_feld->brueckenmodus;
            eintrag_markiert[2] = spiel_feld->tunnelmodus;
            zeichne_untermenue();
            return TRUE;
        case BEFEHL_BUNDESSTRASSE:
            eintrag_markiert[0] = 1;
            zeichne_untermenue();
            aktualisiere_anzeige();
            return TRUE;
        case BEFEHL_NAECHSTER_LEVEL:
            bestaetigung_art = BEENDEN_ANDERE_FRAGE;
            SendMessage(WM_NAECHSTER_LEVEL_AUF, 0, 0);
            return TRUE;
        default: return FALSE;
    }
}

// The info area names the town or terminal it shows.
void HAUPTDIALOG::on_rename() {
    const FELD* karte = sd().karte;
    if (info_modus == 15 || info_modus == 21 || info_modus == 22) {
        SendMessage(WM_STADT_NAME_AUF, 0, lies_feld(karte, info_x, info_y, feld_bits::stadtnum) - 1);
    } else if (info_modus >= 16 && info_modus <= 19) {
        const FELD* z = feld_bei(karte, info_x, info_y);
        SendMessage(WM_TERMINAL_NAME_AUF, 0, z != nullptr ? static_cast<LPARAM>(z->geb_num()) : 0);
    }
}

// The editor's regeneration, whole or by part, with the progress window's
// phase and done marks set before each part.
void HAUPTDIALOG::on_regeneration() {
    SPIEL_DATEN& d = sd();
    d.ausrichtung = 0;
    // Opens the progress window (again) and sets the marks that are given;
    // -1 leaves a mark as it is.
    auto fortschritt = [](int32_t phase, int32_t berge, int32_t staedte, int32_t waelder, int32_t industrie) {
        an_hauptfenster(WM_GEN_FORTSCHRITT_AUF);
        FS_GEN_FORTSCHRITT* g = gen_fortschritt;
        if (g == nullptr) return;
        if (phase >= 0) g->phase = phase;
        if (berge >= 0) g->berge_fertig = berge;
        if (staedte >= 0) g->staedte_fertig = staedte;
        if (waelder >= 0) g->waelder_fertig = waelder;
        if (industrie >= 0) g->industrie_fertig = industrie;
    };
    auto reisse_alles_ab = []() {
        for (int32_t i = 1; gebaeude_tabelle != nullptr && i < GEBAEUDE_EINTRAEGE; ++i)
            if (gebaeude_tabelle->eintraege[i] != nullptr) gebaeude_tabelle->reisse_ab_gebaeude(i);
        // Demolition leaves the leisure buildings standing; a new world takes them too.
        if (gebaeude_tabelle != nullptr) gebaeude_tabelle->loesche_alle();
    };
    const int32_t neu_welt = d.welt_schalter[0], neu_staedte = d.welt_schalter[1];
    const int32_t neu_waelder = d.welt_schalter[2], neu_industrien = d.welt_schalter[3];
    if (neu_welt == 1) {
        fortschritt(0, 0, 0, 0, 0);
        reisse_alles_ab();
        landschaft->loesche_baeume();
        if (stadt_verwaltung != nullptr) stadt_verwaltung->loesche_alle();
        landschaft->loesche_karte();
        landschaft->erzeuge_welt();
    } else {
        if (neu_waelder == 1) fortschritt(-1, -1, -1, 0, -1);
        if (neu_industrien == 1) fortschritt(-1, -1, -1, -1, 0);
        if (neu_staedte == 1) {
            fortschritt(1, 1, 0, -1, -1);
            if (stadt_verwaltung != nullptr) stadt_verwaltung->loesche_alle();
            landschaft->erzeuge_staedte();
        }
        if (neu_waelder == 1) {
            fortschritt(2, 1, 1, -1, -1);
            landschaft->loesche_baeume();
            landschaft->pflanze_waelder();
        }
        if (neu_industrien == 1) {
            fortschritt(3, 1, 1, 1, 0);
            reisse_alles_ab();
            landschaft->erzeuge_industrien();
        }
    }
    an_hauptfenster(WM_GEN_FORTSCHRITT_ZU);
    eintrag_markiert[0] = eintrag_markiert[1] = 0;
    zeichne_untermenue();
    if (spiel_feld != nullptr && spiel_feld->zoom == 16) spiel_feld->schalte_uebersicht_ein();
    else fuelle_neu_karte();
}
