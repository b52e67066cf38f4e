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
#include "panel/haupt_dialog.h"
#include "panel/bilanz_fenster.h"
#include "panel/news_fenster.h"
#include "panel/optionen_fenster.h"
#include "panel/suchen_fenster.h"
#include "panel/panel_befehle.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include <functional>
#include <vector>

namespace {

std::string ausgabe_von(const std::function<void()>& tun) {
    ::testing::internal::CaptureStdout();
    setze_ausgabe_aktiv(true);
    tun();
    setze_ausgabe_aktiv(false);
    return ::testing::internal::GetCapturedStdout();
}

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

TEST_F(PanelBefehlTest, JederKnopfErreichtSeinWerkzeugOderSeinenPlatzhalter) {
    struct FALL {
        int32_t knopf;
        int32_t werkzeug;
        const char* platzhalter;  // null: nothing is opened
    };
    d().gebaeude_auswahl = -1;
    const FALL faelle[] = {
        {KNOPF_SPIEL, WERKZEUG_MENUE_SPIEL, nullptr},
        {KNOPF_DATEI, WERKZEUG_MENUE_DATEI, nullptr},
        // The options pop-up opens; cancelled, the pointer is back.
        {KNOPF_OPTIONEN, WERKZEUG_ZEIGER, nullptr},
        {KNOPF_ANZEIGE, WERKZEUG_MENUE_ANZEIGE, nullptr},
        // The help opens; closed, the pointer is back.
        {KNOPF_PRODUKTHILFE, WERKZEUG_ZEIGER, nullptr},
        {KNOPF_ROTATION, WERKZEUG_MENUE_ROTATION, nullptr},
        {KNOPF_BERICHTE, WERKZEUG_MENUE_BERICHTE, nullptr},
        // The balance opens; its OK gives the pointer back.
        {KNOPF_BILANZ, WERKZEUG_ZEIGER, nullptr},
        {KNOPF_NEWS, WERKZEUG_MENUE_NEWS, nullptr},
        {KNOPF_INFO, WERKZEUG_INFO, nullptr},
        {KNOPF_ZOOM, WERKZEUG_ZOOM, nullptr},
        // The purchase screen opens; cancelled with no type chosen, the pointer is back.
        {KNOPF_GEBAEUDE, WERKZEUG_ZEIGER, nullptr},
        {KNOPF_WEGE, WERKZEUG_SCHIENE, nullptr},
        {KNOPF_ABRISS, WERKZEUG_HEBEN_SENKEN, nullptr},
        {KNOPF_ZEIGER, WERKZEUG_ZEIGER, nullptr},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.knopf);
        const std::string aus = ausgabe_von([&] {
            knopf(f.knopf);
            if (CWnd* optionen = haupt_dialog->optionen_fenster) optionen->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
            if (CWnd* bilanz = haupt_dialog->bilanz_fenster) bilanz->SendMessage(WM_COMMAND, POPUP_PROD_OK, 0);
            haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0);
        });
        EXPECT_EQ(spiel_feld->werkzeug, f.werkzeug);
        if (f.platzhalter != nullptr) EXPECT_NE(aus.find(f.platzhalter), std::string::npos) << aus;
        else EXPECT_EQ(aus.find("stand-in"), std::string::npos) << aus;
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
        {BEFEHL_VORSTAND, [] { return static_cast<CWnd*>(haupt_dialog->vorstand_fenster); }},
        {BEFEHL_GEGNERINFO, [] { return static_cast<CWnd*>(haupt_dialog->gegnerinfo_fenster); }},
        {BEFEHL_STATISTIK, [this] { return static_cast<CWnd*>(haupt().fs_statistik); }},
        {BEFEHL_NEUES_GEBAEUDE, [this] { return static_cast<CWnd*>(haupt().fs_gebaude_kauf); }},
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
        {BEFEHL_LADEN, [] { return static_cast<CWnd*>(haupt_dialog->lade_fenster); }, POPUP_ABBRUCH},
        {BEFEHL_SPEICHERN, [] { return static_cast<CWnd*>(haupt_dialog->speicher_fenster); }, POPUP_ABBRUCH},
        {BEFEHL_BEENDEN, [] { return static_cast<CWnd*>(haupt_dialog->beenden_fenster); }, POPUP_ABBRUCH},
        {BEFEHL_NEUES_SPIEL, [] { return static_cast<CWnd*>(haupt_dialog->beenden_fenster); }, POPUP_ABBRUCH},
        {BEFEHL_ZURUECKZIEHEN, [] { return static_cast<CWnd*>(haupt_dialog->zurueckziehen_fenster); }, POPUP_ABBRUCH},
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
        EXPECT_EQ(f.fenster(), fenster) << "one of each kind";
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
    knopf(KNOPF_NEWS);
    EXPECT_EQ(haupt_dialog->eintrag_anzahl, 5) << "the free game has rival news";
    d().letzte_fahrzeugnews = -1;
    haupt_dialog->eintrag_markiert[1] = 1;
    std::string aus = ausgabe_von([&] { befehl(BEFEHL_PRODUKTNEWS + 1); });
    EXPECT_EQ(aus.find("stand-in"), std::string::npos);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[1], 0);
    EXPECT_EQ(haupt_dialog->fahrzeugnews_fenster, nullptr);
    d().letzte_fahrzeugnews = 11;
    befehl(BEFEHL_PRODUKTNEWS + 1);
    EXPECT_NE(haupt_dialog->fahrzeugnews_fenster, nullptr) << "the last vehicle news again";
}

TEST_F(PanelBefehlTest, GebaeudeknopfMitTypUndInDerPause) {
    d().gebaeude_auswahl = 14;
    std::string aus = ausgabe_von([&] { knopf(KNOPF_GEBAEUDE); });
    EXPECT_EQ(aus.find("stand-in"), std::string::npos);
    EXPECT_EQ(streifen(), std::vector<int32_t>{BEFEHL_NEUES_GEBAEUDE});
    // Paused: tool and sub-menu stay, nothing opens.
    d().gebaeude_auswahl = -1;
    d().pausiert = 1;
    spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    aus = ausgabe_von([&] { knopf(KNOPF_GEBAEUDE); });
    EXPECT_EQ(aus.find("stand-in"), std::string::npos);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_ZEIGER);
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
    for (GEGNER* g : d().gegner) g->zustand = 0;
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
