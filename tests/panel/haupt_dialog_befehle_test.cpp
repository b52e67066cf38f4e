// The control panel's commands in a running game: each button's tool and
// sub-menu, the ways menu by date, the way kinds and modes, the news and
// building buttons, the game menu by mode, and the pop-ups and screens the
// commands reach.
#include "app/gegner.h"
#include "app/programm_fixture.h"
#include "landscape/landschaft.h"
#include "gfx/sound_system.h"
#include "mapview/spiel_feld.h"
#include "panel/datei_fenster.h"
#include "panel/frage_fenster.h"
#include "panel/name_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/bilanz_fenster.h"
#include "panel/news_fenster.h"
#include "panel/optionen_fenster.h"
#include "panel/suchen_fenster.h"
#include "panel/panel_befehle.h"
#include "screens/fs_gebaude_kauf.h"
#include "screens/fs_produkt_hilfe.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/lkw_terminal.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"

#include "gemeinsam/ausgabe.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class PanelBefehlTest : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        ASSERT_NE(haupt_dialog, nullptr);
    }
    void befehl(int32_t b) { haupt_dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(b), 0); }
    void knopf(int32_t k) {
        haupt_dialog->aktiver_knopf = k;
        befehl(BEFEHL_KNOPF_BASIS + k);
    }
    std::vector<int32_t> streifen() const {
        return std::vector<int32_t>(haupt_dialog->eintrag_befehl,
                                    haupt_dialog->eintrag_befehl + haupt_dialog->eintrag_anzahl);
    }
    std::vector<int32_t> markiert() const {
        return std::vector<int32_t>(haupt_dialog->eintrag_markiert,
                                    haupt_dialog->eintrag_markiert + haupt_dialog->eintrag_anzahl);
    }
};

TEST_F(PanelBefehlTest, JederKnopfErreichtSeinWerkzeugUndWasErOeffnet) {
    using OFFEN = std::function<CWnd*()>;  // what the button opened; empty: it opens nothing
    struct FALL {
        int32_t knopf;
        int32_t werkzeug;
        OFFEN offen;
    };
    d().gebaeude_auswahl = -1;
    const FALL faelle[] = {
        {KNOPF_SPIEL, WERKZEUG_MENUE_SPIEL, {}},
        {KNOPF_DATEI, WERKZEUG_MENUE_DATEI, {}},
        // The options pop-up opens; cancelled, the pointer is back.
        {KNOPF_OPTIONEN, WERKZEUG_ZEIGER, [] { return static_cast<CWnd*>(haupt_dialog->optionen_fenster.get()); }},
        {KNOPF_ANZEIGE, WERKZEUG_MENUE_ANZEIGE, {}},
        // The help opens; closed, the pointer is back.
        {KNOPF_PRODUKTHILFE, WERKZEUG_ZEIGER, [this] { return static_cast<CWnd*>(haupt().fs_produkt_hilfe.get()); }},
        {KNOPF_ROTATION, WERKZEUG_MENUE_ROTATION, {}},
        {KNOPF_BERICHTE, WERKZEUG_MENUE_BERICHTE, {}},
        // The balance opens; its OK gives the pointer back.
        {KNOPF_BILANZ, WERKZEUG_ZEIGER, [] { return static_cast<CWnd*>(haupt_dialog->bilanz_fenster.get()); }},
        {KNOPF_NEWS, WERKZEUG_MENUE_NEWS, {}},
        {KNOPF_INFO, WERKZEUG_INFO, {}},
        {KNOPF_ZOOM, WERKZEUG_ZOOM, {}},
        // The purchase screen opens; cancelled with no type chosen, the pointer is back.
        {KNOPF_GEBAEUDE, WERKZEUG_ZEIGER, [this] { return static_cast<CWnd*>(haupt().fs_gebaude_kauf.get()); }},
        {KNOPF_WEGE, WERKZEUG_SCHIENE, {}},
        {KNOPF_ABRISS, WERKZEUG_HEBEN_SENKEN, {}},
        {KNOPF_ZEIGER, WERKZEUG_ZEIGER, {}},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.knopf);
        bool geoeffnet = false;
        const std::string aus = ausgabe_von([&] {
            const int32_t vorher = d().vollbild_offen + d().dialog_offen;
            knopf(f.knopf);
            const bool etwas_offen = d().vollbild_offen + d().dialog_offen > vorher;
            geoeffnet = f.offen ? f.offen() != nullptr && f.offen()->GetSafeHwnd() != nullptr : etwas_offen;
            if (CWnd* optionen = haupt_dialog->optionen_fenster.get())
                optionen->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
            if (CWnd* bilanz = haupt_dialog->bilanz_fenster.get()) bilanz->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
            haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0);
        });
        EXPECT_EQ(spiel_feld->werkzeug, f.werkzeug);
        EXPECT_EQ(geoeffnet, static_cast<bool>(f.offen)) << "a button opens its own window, a menu button none";
        EXPECT_EQ(aus.find("msgbox"), std::string::npos) << aus;
        // Whatever it opened, the game is free again.
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_TRUE(tasten_an());
    }
}

TEST_F(PanelBefehlTest, StreifenErreichenIhrePopups) {
    struct FALL {
        int32_t befehl;
        std::function<CWnd*()> offen;  // what the strip opened
    };
    const FALL faelle[] = {
        {BEFEHL_VORSTAND, [] { return static_cast<CWnd*>(haupt_dialog->vorstand_fenster.get()); }},
        {BEFEHL_GEGNERINFO, [] { return static_cast<CWnd*>(haupt_dialog->gegnerinfo_fenster.get()); }},
        {BEFEHL_STATISTIK, [this] { return static_cast<CWnd*>(haupt().fs_statistik.get()); }},
        {BEFEHL_NEUES_GEBAEUDE, [this] { return static_cast<CWnd*>(haupt().fs_gebaude_kauf.get()); }},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.befehl);
        befehl(f.befehl);
        nachrichten();  // the new building is posted
        CWnd* fenster = f.offen();
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(d().dialog_offen, 0) << "the clock runs on";
        EXPECT_EQ(d().vollbild_offen, 1);
        // The pop-ups close by their OK, the screens with everything else.
        if (f.befehl == BEFEHL_VORSTAND || f.befehl == BEFEHL_GEGNERINFO)
            fenster->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
        haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0);
        EXPECT_EQ(f.offen(), nullptr);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_TRUE(tasten_an());
    }
}

// The file pop-ups and the questions: each open stops the clock, blocks the
// panel and turns the keys off; a second open of the same kind changes
// nothing; cancel or no closes it and gives everything back.
TEST_F(PanelBefehlTest, DateiPopupsUndFragenOeffnenUndSchliessen) {
    struct FALL {
        int32_t befehl;
        std::function<CWnd*()> fenster;
        UINT nein;
    };
    const FALL faelle[] = {
        {BEFEHL_LADEN, [] { return static_cast<CWnd*>(haupt_dialog->lade_fenster.get()); }, POPUP_ABBRUCH},
        {BEFEHL_SPEICHERN, [] { return static_cast<CWnd*>(haupt_dialog->speicher_fenster.get()); }, POPUP_ABBRUCH},
        {BEFEHL_BEENDEN, [] { return static_cast<CWnd*>(haupt_dialog->beenden_fenster.get()); }, POPUP_ABBRUCH},
        {BEFEHL_NEUES_SPIEL, [] { return static_cast<CWnd*>(haupt_dialog->beenden_fenster.get()); }, POPUP_ABBRUCH},
        {BEFEHL_ZURUECKZIEHEN, [] { return static_cast<CWnd*>(haupt_dialog->zurueckziehen_fenster.get()); },
         POPUP_ABBRUCH},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.befehl);
        const int64_t kasse = d().kasse[0];
        befehl(f.befehl);
        nachrichten();  // the search is posted
        CWnd* fenster = f.fenster();
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(d().dialog_offen, f.befehl == BEFEHL_SUCHEN ? 0 : 1) << "the search leaves the clock running";
        EXPECT_EQ(d().vollbild_offen, 1);
        EXPECT_FALSE(tasten_an());
        if (f.befehl != BEFEHL_SUCHEN) befehl(f.befehl);
        ASSERT_EQ(f.fenster(), fenster) << "one of each kind";
        fenster->SendMessage(WM_COMMAND, f.nein, 0);
        EXPECT_EQ(f.fenster(), nullptr);
        EXPECT_EQ(d().dialog_offen, 0);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_TRUE(tasten_an());
        ASSERT_NE(spiel_feld, nullptr) << "no keeps the game";
        EXPECT_EQ(d().kasse[0], kasse);
        EXPECT_EQ(haupt_dialog->aktiver_knopf, KNOPF_ZEIGER);
    }
}

// A file pop-up, a question or a rename opened while the game is held
// already (the start year, the rival choice, a task's result hold it) leaves
// the hold as it was when it closes, by cancel, no, OK or a save: the clock
// stays stopped under what held it. Opened over a running game, each frees
// it again.
TEST_F(PanelBefehlTest, UeberEinemHaltBleibtDieUhrStehen) {
    ASSERT_NE(stadt_verwaltung, nullptr);
    int32_t stadt = -1;
    for (int32_t s = 0; s < STADT_PLAETZE && stadt < 0; ++s)
        if (stadt_verwaltung->staedte[s] != nullptr) stadt = s;
    ASSERT_GE(stadt, 0);
    const auto per_befehl = [this](int32_t b) { return [this, b] { befehl(b); }; };
    struct FALL {
        const char* was;
        std::function<void()> oeffne;
        std::function<CWnd*()> fenster;
        UINT antwort;
    };
    const FALL faelle[] = {
        {"load cancelled", per_befehl(BEFEHL_LADEN),
         [] { return static_cast<CWnd*>(haupt_dialog->lade_fenster.get()); }, POPUP_ABBRUCH},
        {"save cancelled", per_befehl(BEFEHL_SPEICHERN),
         [] { return static_cast<CWnd*>(haupt_dialog->speicher_fenster.get()); }, POPUP_ABBRUCH},
        {"save", per_befehl(BEFEHL_SPEICHERN), [] { return static_cast<CWnd*>(haupt_dialog->speicher_fenster.get()); },
         POPUP_OK},
        {"quit, no", per_befehl(BEFEHL_BEENDEN), [] { return static_cast<CWnd*>(haupt_dialog->beenden_fenster.get()); },
         POPUP_ABBRUCH},
        {"retire, no", per_befehl(BEFEHL_ZURUECKZIEHEN),
         [] { return static_cast<CWnd*>(haupt_dialog->zurueckziehen_fenster.get()); }, POPUP_ABBRUCH},
        {"town renamed", [stadt] { haupt_dialog->SendMessage(WM_STADT_NAME_AUF, 0, stadt); },
         [] { return static_cast<CWnd*>(haupt_dialog->stadt_name_fenster.get()); }, POPUP_OK},
    };
    for (const int32_t halt : {1, 0}) {
        for (const FALL& f : faelle) {
            SCOPED_TRACE(std::string(f.was) + ", held " + std::to_string(halt));
            d().dialog_offen = halt;
            f.oeffne();
            CWnd* fenster = f.fenster();
            ASSERT_NE(fenster, nullptr);
            EXPECT_EQ(d().dialog_offen, 1);
            fenster->SendMessage(WM_COMMAND, f.antwort, 0);
            // The overwrite question of the slot saved in the first round: yes.
            if (haupt_dialog->speicher_fenster != nullptr && haupt_dialog->speicher_fenster->ueberschreib_frage)
                haupt_dialog->speicher_fenster->ueberschreib_frage->SendMessage(WM_COMMAND, POPUP_OK, 0);
            ASSERT_EQ(f.fenster(), nullptr);
            EXPECT_EQ(d().dialog_offen, halt);
            EXPECT_EQ(d().vollbild_offen, 0);
            ASSERT_NE(spiel_feld, nullptr) << "no keeps the game";
        }
    }
}

// More terminals than the search list shows: the arrows page by ten rows,
// never past either end and without moving the choice; a row picked on a
// later page brings that terminal into view. The search comes straight from
// its command, as a script sends it, with no zoom chosen in the zoom menu.
TEST_F(PanelBefehlTest, SuchenBlaettertInZehnerSeiten) {
    int32_t frei = 1;
    for (int32_t k = 0; k < 23; ++k) {
        while (gebaeude_tabelle->eintraege[frei] != nullptr) ++frei;
        auto* t = dynamic_cast<LKW_TERMINAL*>(
            GEBAEUDE_TABELLE::erzeuge_objekt(GEBAEUDETYP_LKW_TERMINAL, 20 + 3 * k, 200, -1));
        ASSERT_NE(t, nullptr);
        t->typ = GEBAEUDETYP_LKW_TERMINAL;
        t->firma = 0;
        std::snprintf(t->name, sizeof t->name, "Hafen %d", k);
        gebaeude_tabelle->eintraege[frei].reset(t);
    }
    ASSERT_EQ(d().zoom_ziel, 0);
    const int32_t zoom = spiel_feld->zoom;
    befehl(BEFEHL_SUCHEN);
    nachrichten();  // the search is posted
    SUCHEN_FENSTER* s = haupt_dialog->suchen_fenster.get();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->liste, nullptr);
    LISTBOX& l = *s->liste;
    const int32_t n = l.hole_anzahl();
    ASSERT_GE(n, 23);
    ASSERT_LE(n, 30) << "the rows below fit three pages";
    const auto seite = [&](UINT befehl, int32_t erste) {
        s->SendMessage(WM_COMMAND, befehl, 0);
        EXPECT_EQ(l.hole_erste_zeile(), erste) << befehl;
        EXPECT_EQ(l.hole_auswahl(), 0) << "paging never moves the choice";
    };
    seite(40130, 0);  // up at the top: nothing
    seite(40131, 10);
    seite(40131, 20);
    seite(40131, 20);  // a fourth page would be empty
    seite(40130, 10);
    // The fourth row of the second page.
    l.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(20, 3 * 17 + 8));
    nachrichten();
    ASSERT_EQ(s->gewaehlte_zeile, 13);
    const GEBAEUDE* ziel = gebaeude_tabelle->hole(s->zeilen_index[13]);
    ASSERT_NE(ziel, nullptr);
    s->SendMessage(WM_COMMAND, POPUP_OK, 0);
    nachrichten();
    EXPECT_EQ(haupt_dialog->suchen_fenster, nullptr);
    EXPECT_EQ(spiel_feld->feld_x, ziel->x);
    EXPECT_EQ(spiel_feld->feld_y, ziel->y);
    EXPECT_EQ(spiel_feld->zoom, zoom) << "the view keeps its zoom";
}

TEST_F(PanelBefehlTest, NeustartFragtUndOeffnetDieSpieleinstellungen) {
    befehl(BEFEHL_NEUES_SPIEL);
    ASSERT_NE(haupt_dialog->beenden_fenster, nullptr);
    EXPECT_EQ(haupt_dialog->bestaetigung_art, BEENDEN_NEUES_SPIEL);
    haupt_dialog->beenden_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_EQ(haupt_dialog, nullptr);
    EXPECT_NE(haupt().fs_spielstart, nullptr);
    EXPECT_EQ(d().laden_vom_start, 1);
    EXPECT_EQ(d().spiel_beendet, 1);
}

TEST_F(PanelBefehlTest, BeendenFuehrtInsStartmenue) {
    befehl(BEFEHL_BEENDEN);
    ASSERT_NE(haupt_dialog->beenden_fenster, nullptr);
    // Enter is yes, wherever the mouse is; Escape answers nothing.
    haupt_dialog->beenden_fenster->SendMessage(WM_CHAR, 27, 0);
    ASSERT_NE(haupt_dialog, nullptr);
    ASSERT_NE(haupt_dialog->beenden_fenster, nullptr);
    haupt_dialog->beenden_fenster->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(spiel_feld, nullptr);
    EXPECT_NE(haupt().fs_start, nullptr);
}

TEST_F(PanelBefehlTest, WegemenueWaechstMitDemDatum) {
    struct FALL {
        int32_t jahr, monat;
        std::vector<int32_t> streifen;
    };
    const FALL faelle[] = {
        {1990, 5, {40272, 40273, 40277, 40276, 40278}},
        {1990, 6, {40272, 40273, 40274, 40277, 40276, 40278}},
        {2010, 5, {40272, 40273, 40274, 40277, 40276, 40278}},
        {2010, 6, {40272, 40273, 40274, 40275, 40277, 40276, 40278}},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.jahr << "/" << f.monat);
        d().jahr = f.jahr;
        d().monat = f.monat;
        d().weg_auswahl = 2;
        knopf(KNOPF_WEGE);
        EXPECT_EQ(streifen(), f.streifen);
        EXPECT_EQ(haupt_dialog->eintrag_markiert[1], 1) << "rails chosen";
    }
}

TEST_F(PanelBefehlTest, WegeartenUndModi) {
    d().jahr = 1960;
    d().weg_auswahl = 1;
    knopf(KNOPF_WEGE);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_STRASSE);
    // Bridge on, then rails: the bridge stays on and highlighted.
    befehl(BEFEHL_BRUECKE);
    EXPECT_EQ(spiel_feld->brueckenmodus, 1);
    befehl(BEFEHL_SCHIENE);
    EXPECT_EQ(d().weg_auswahl, 2);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_SCHIENE);
    EXPECT_EQ(spiel_feld->brueckenmodus, 1);
    EXPECT_EQ(markiert(), (std::vector<int32_t>{0, 1, 1, 0, 0}));
    // Tunnel replaces the bridge.
    befehl(BEFEHL_TUNNEL);
    EXPECT_EQ(spiel_feld->tunnelmodus, 1);
    EXPECT_EQ(spiel_feld->brueckenmodus, 0);
    EXPECT_EQ(markiert(), (std::vector<int32_t>{0, 1, 0, 1, 0}));
    // A new platform twice returns to the rail tool.
    befehl(BEFEHL_NEUER_BAHNSTEIG);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_BAHNSTEIG);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[4], 1);
    befehl(BEFEHL_NEUER_BAHNSTEIG);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_SCHIENE);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[4], 0);
    // The road again: strip 0, the platform strip off.
    befehl(BEFEHL_ASPHALTSTRASSE);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_STRASSE);
    EXPECT_EQ(markiert(), (std::vector<int32_t>{1, 0, 0, 1, 0}));
}

TEST_F(PanelBefehlTest, NewsOhneMeldungOeffnenNichts) {
    using KLASSEN = std::vector<std::string>;
    knopf(KNOPF_NEWS);
    EXPECT_EQ(haupt_dialog->eintrag_anzahl, 5) << "the free game has rival news";
    d().letzte_fahrzeugnews = -1;
    haupt_dialog->eintrag_markiert[1] = 1;
    befehl(BEFEHL_PRODUKTNEWS + 1);
    EXPECT_EQ(offene_fenster(), KLASSEN{}) << "no vehicle news yet, nothing to show";
    EXPECT_EQ(haupt_dialog->eintrag_markiert[1], 0);
    d().letzte_fahrzeugnews = 11;
    befehl(BEFEHL_PRODUKTNEWS + 1);
    EXPECT_EQ(offene_fenster(), KLASSEN{"FAHRZEUGNEWS_FENSTER"}) << "the last vehicle news again";
}

TEST_F(PanelBefehlTest, GebaeudeknopfMitTypUndInDerPause) {
    using KLASSEN = std::vector<std::string>;
    // A type chosen: its strip to place it, and no purchase screen.
    d().gebaeude_auswahl = 14;
    knopf(KNOPF_GEBAEUDE);
    EXPECT_EQ(offene_fenster(), KLASSEN{});
    EXPECT_EQ(streifen(), std::vector<int32_t>{BEFEHL_NEUES_GEBAEUDE});
    // Paused: tool and sub-menu stay, nothing opens.
    d().gebaeude_auswahl = -1;
    d().pausiert = 1;
    spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    knopf(KNOPF_GEBAEUDE);
    EXPECT_EQ(offene_fenster(), KLASSEN{});
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_ZEIGER);
    // Running again, the button opens the purchase screen.
    d().pausiert = 0;
    knopf(KNOPF_GEBAEUDE);
    EXPECT_EQ(offene_fenster(), KLASSEN{"FS_GEBAUDE_KAUF"});
}

TEST_F(PanelBefehlTest, SpielmenueNachModus) {
    struct FALL {
        int32_t modus;
        std::vector<int32_t> befehle;
        std::vector<int32_t> texte;
    };
    const FALL faelle[] = {
        {MODUS_FREIES_SPIEL, {40318, 40319, 40366}, {0, 1, 2}},
        {MODUS_KARRIERE, {40318, 40319, 40320, 40321, 40371, 40366}, {0, 1, 3, 4, 5, 2}},
        {MODUS_MISSION, {40318, 40319, 40320, 40321, 40366}, {0, 1, 3, 4, 2}},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.modus);
        d().spielmodus = f.modus;
        d().pausiert = 1;
        knopf(KNOPF_SPIEL);
        EXPECT_EQ(streifen(), f.befehle);
        std::vector<int32_t> texte(haupt_dialog->eintrag_text,
                                   haupt_dialog->eintrag_text + haupt_dialog->eintrag_anzahl);
        EXPECT_EQ(texte, f.texte) << "every strip its own label";
        for (int32_t t : texte) EXPECT_NE(haupt_dialog->beschriftungen[KNOPF_SPIEL][t][0], '\0') << t;
        EXPECT_EQ(haupt_dialog->eintrag_markiert[haupt_dialog->eintrag_anzahl - 1], 1) << "the pause strip";
        EXPECT_EQ(haupt_dialog->bestaetigung_art, -1);
    }
    d().pausiert = 0;
}

TEST_F(PanelBefehlTest, BerichteZeigenGegnerinfoNurMitGegnern) {
    for (const std::unique_ptr<GEGNER>& g : d().gegner) g->zustand = 0;
    knopf(KNOPF_BERICHTE);
    EXPECT_EQ(streifen(), (std::vector<int32_t>{40255, 40256}));
    d().gegner[1]->zustand = 5;
    knopf(KNOPF_BERICHTE);
    EXPECT_EQ(streifen(), (std::vector<int32_t>{40255, 40256, 40259}));
}

TEST_F(PanelBefehlTest, OptionenDrehungUndPause) {
    struct FALL {
        int32_t befehl;
        int32_t SPIEL_DATEN::*feld;
    };
    const FALL schalter[] = {{BEFEHL_FAHRZEUG_FX, &SPIEL_DATEN::Fahrzeug},
                             {BEFEHL_UMGEBUNGS_FX, &SPIEL_DATEN::Umgebung},
                             {BEFEHL_AUTOSAVE, &SPIEL_DATEN::Autosave},
                             {BEFEHL_MUSIK, &SPIEL_DATEN::Audio},
                             {BEFEHL_PAUSE, &SPIEL_DATEN::pausiert}};
    for (const FALL& f : schalter) {
        SCOPED_TRACE(f.befehl);
        const int32_t vorher = d().*f.feld;
        befehl(f.befehl);
        EXPECT_EQ(d().*f.feld, vorher ? 0 : 1);
        befehl(f.befehl);
        EXPECT_EQ(d().*f.feld, vorher);
    }
    knopf(KNOPF_ROTATION);
    befehl(BEFEHL_ROTATION_NORD + 2);
    EXPECT_EQ(d().rotation, 2);
    EXPECT_EQ(markiert(), (std::vector<int32_t>{0, 0, 1, 0}));
    befehl(BEFEHL_ROTATION_NORD);
    EXPECT_EQ(d().rotation, 0);
}

TEST_F(PanelBefehlTest, StadtverkehrAusEntferntAlleStadtautos) {
    auto neu = [](int32_t id, int32_t typ) {
        auto* f = new FAHRZEUG();
        f->id = id;
        f->typ = typ;
        fahrzeug_liste = new FAHRZEUG_LISTE{f, fahrzeug_liste};
    };
    neu(1, TYP_STADTAUTO);
    neu(2, 1);
    neu(3, TYP_STADTAUTO);
    neu(4, TYP_STADTAUTO);
    neu(5, 2);
    d().Stadtverkehr = 1;
    befehl(BEFEHL_STADTVERKEHR);
    EXPECT_EQ(d().Stadtverkehr, 0);
    std::vector<int32_t> ids;
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) ids.push_back(k->fahrzeug->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 2})) << "only town cars go, in order";
    loesche_alle_fahrzeuge();
}

TEST_F(PanelBefehlTest, StadtverkehrAusUndWiederAnInDenStaedtenDesSpiels) {
    // The prepared level's towns run their cars; a truck stands beside them.
    auto* lkw = new FAHRZEUG();
    lkw->id = 77;
    lkw->typ = 1;
    fahrzeug_liste = new FAHRZEUG_LISTE{lkw, fahrzeug_liste};
    // Per town: its cars in the list, and whether each town's count matches them.
    auto zaehle = [](int32_t(&autos)[STADT_PLAETZE + 1]) {
        for (int32_t& a : autos) a = 0;
        int32_t gesamt = 0;
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
            if (k->fahrzeug->typ == TYP_STADTAUTO) {
                ++gesamt;
                if (k->fahrzeug->firma >= 1 && k->fahrzeug->firma <= STADT_PLAETZE) ++autos[k->fahrzeug->firma];
            }
        for (int32_t n = 1; n <= STADT_PLAETZE; ++n)
            if (const STADT* s = stadt_verwaltung->staedte[n - 1].get()) {
                EXPECT_EQ(s->anzahl_autos, autos[n]) << n;
            }
        return gesamt;
    };
    int32_t vorher[STADT_PLAETZE + 1], danach[STADT_PLAETZE + 1];
    ASSERT_EQ(d().Stadtverkehr, 1);
    const int32_t anzahl = zaehle(vorher);
    ASSERT_GT(anzahl, 0);
    befehl(BEFEHL_STADTVERKEHR);
    EXPECT_EQ(d().Stadtverkehr, 0);
    EXPECT_EQ(zaehle(danach), 0) << "no town car is left";
    ASSERT_NE(fahrzeug_liste, nullptr);
    EXPECT_EQ(fahrzeug_liste->fahrzeug, lkw) << "the truck stays";
    befehl(BEFEHL_STADTVERKEHR);
    EXPECT_EQ(d().Stadtverkehr, 1);
    EXPECT_EQ(zaehle(danach), anzahl) << "every town has its cars back";
    for (int32_t n = 1; n <= STADT_PLAETZE; ++n) EXPECT_EQ(danach[n], vorher[n]) << n;
}

TEST_F(PanelBefehlTest, ZoomStreifenUndUebersicht) {
    knopf(KNOPF_ZOOM);
    EXPECT_EQ(markiert(), (std::vector<int32_t>{1, 0, 0, 0, 0}));
    befehl(BEFEHL_ZOOM_4);
    EXPECT_EQ(d().zoom_ziel, 4);
    EXPECT_EQ(spiel_feld->zoom, 1) << "the zoom changes on the next map click";
    EXPECT_EQ(markiert(), (std::vector<int32_t>{0, 0, 1, 0, 0}));
    befehl(BEFEHL_ZOOM_16);
    EXPECT_EQ(d().zoom_ziel, 16);
    EXPECT_EQ(spiel_feld->zoom, 16) << "the overview comes at once";
    EXPECT_EQ(markiert(), (std::vector<int32_t>{0, 0, 0, 1, 0}));
}

TEST_F(PanelBefehlTest, LegendenklickZeichnetDieUebersichtNeu) {
    knopf(KNOPF_ZOOM);
    befehl(BEFEHL_ZOOM_16);
    ASSERT_EQ(spiel_feld->zoom, 16);
    // The overview copies every 16th pixel of every 16th row of a symbol;
    // the saw mill's are the colours it shows and no other fixed symbol does
    // (their dark top corner is common to all).
    const PIXEL_BLOCK& ueber = d().ueber_blatt;
    const auto farben_von = [&](int32_t spalte) {
        std::set<uint8_t> farben;
        for (int32_t y = 0; y < 40; y += 16)
            for (int32_t x = 0; x < 64; x += 16)
                if (const uint8_t p = ueber.pixel[(160 + y) * ueber.breite + 64 * spalte + x]; p != 0) farben.insert(p);
        return farben;
    };
    std::set<uint8_t> saegewerk = farben_von(2);
    for (int32_t spalte : {0, 1, 3, 4})
        for (uint8_t p : farben_von(spalte)) saegewerk.erase(p);
    ASSERT_FALSE(saegewerk.empty());
    const auto saegewerk_pixel = [&] {
        const PUFFER_BILD& b = d().bild_puffer;
        const uint8_t* anfang = b.pixel;
        const uint8_t* ende = anfang + static_cast<size_t>(b.breite) * static_cast<size_t>(b.hoehe());
        return std::count_if(anfang, ende, [&](uint8_t p) { return saegewerk.count(p) != 0; });
    };
    ASSERT_GT(saegewerk_pixel(), 0) << "the prepared level's saw mills show";
    // The saw mills' line of the legend, clicked off and on again.
    haupt_dialog->klick(80, 270 + 10 * 6);
    ASSERT_EQ(haupt_dialog->legende[6], 0);
    EXPECT_EQ(saegewerk_pixel(), 0);
    haupt_dialog->klick(80, 270 + 10 * 6);
    ASSERT_EQ(haupt_dialog->legende[6], 1);
    EXPECT_GT(saegewerk_pixel(), 0);
}

TEST_F(PanelBefehlTest, LegendeZeigtDieFarbenDerSymbole) {
    // A legend square's colours are those the overview shows for its line:
    // the fixed symbol of a raw-material site, the company colours of what is
    // drawn in its owner's colour (the overview's sample in the symbol's middle).
    const PIXEL_BLOCK& ueber = d().ueber_blatt;
    const PUFFER_BILD& legende = haupt_dialog->legenden_bild;
    ASSERT_TRUE(legende.geladen());
    const auto symbol = [&](int32_t spalte, int32_t zeile) {
        return ueber.pixel[(40 * zeile + 16) * ueber.breite + 64 * spalte + 32];
    };
    std::set<uint8_t> firmen;
    for (int32_t zeile = 0; zeile < 4; ++zeile)
        for (int32_t x : {16, 32, 48}) firmen.insert(ueber.pixel[(40 * zeile + 16) * ueber.breite + x]);
    for (int32_t eintrag = 4; eintrag < 20; ++eintrag) {
        const int32_t y = 18 + 10 * eintrag + 1;
        for (int32_t dy : {1, 6})
            for (int32_t dx : {1, 6}) {
                const uint8_t p = legende.pixel[(y + dy) * legende.breite + 16 + dx];
                if (eintrag <= 7) EXPECT_EQ(p, symbol(8 - eintrag, 4)) << eintrag;
                else EXPECT_EQ(firmen.count(p), 1u) << eintrag << " " << int(p);
            }
    }
}

}  // namespace

namespace {

TEST_F(PanelBefehlTest, NeuGenerierenBautDieWeltNeu) {
    // An empty map: everything flat.
    landschaft->loesche_karte();
    auto hoehen = [this]() {
        int32_t summe = 0;
        for (const FELD& f : d().karte) summe += static_cast<int32_t>(f.lies(feld_bits::hoehe));
        return summe;
    };
    ASSERT_EQ(hoehen(), 0);
    for (int32_t& s : d().welt_schalter) s = 1;
    d().ausrichtung = 2;
    befehl(BEFEHL_NEU_GENERIEREN);
    EXPECT_GT(hoehen(), 0) << "a new world with its mountains";
    EXPECT_EQ(d().ausrichtung, 0);
    EXPECT_EQ(gen_fortschritt, nullptr) << "the progress window closed again";
}

}  // namespace
