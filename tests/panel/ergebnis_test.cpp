// The results of missions and career tasks: the rules that decide between
// the progress pop-up and the end of the game, the lines of the pop-ups,
// and the panel's pairs over a running game.
#include "gfx/listbox.h"
#include "levels/level_fixture.h"
#include "levels/level_namen.h"
#include "panel/datei_fenster.h"
#include "panel/ergebnis_fenster.h"
#include "panel/frage_fenster.h"
#include "panel/panel_befehle.h"
#include "panel/text_fenster.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

TEST(ErgebnisRegeln, GeloesteAufgabeZaehltIhrePunkteUndEntscheidet) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    struct FALL {
        int32_t punkte, stufen_punkte, stufe;
        int32_t danach;
        STUFEN_FOLGE folge;
    } faelle[] = {
        {44, 30, 0, 74, STUFEN_FOLGE::STAND_ZEIGEN},
        {45, 30, 0, 75, STUFEN_FOLGE::GEWONNEN},     // 75 wins at once, before the last task
        {0, 30, 8, 30, STUFEN_FOLGE::STAND_ZEIGEN},  // the progress pop-up up to task 8
        {0, 30, 9, 30, STUFEN_FOLGE::VORBEI},        // the last task ends the career
        {60, 30, 9, 90, STUFEN_FOLGE::GEWONNEN},
        {10, -20, 3, -10, STUFEN_FOLGE::STAND_ZEIGEN},
        {MAX - 1, 100, 0, MAX, STUFEN_FOLGE::GEWONNEN},  // a file's points never wrap the score
        {0, 0, 12, 0, STUFEN_FOLGE::VORBEI},             // a word beyond task 9 counts as the last
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(std::to_string(f.punkte) + " + " + std::to_string(f.stufen_punkte) + " at task " +
                     std::to_string(f.stufe));
        int32_t punkte = f.punkte;
        EXPECT_EQ(stufe_geloest(punkte, f.stufen_punkte, f.stufe), f.folge);
        EXPECT_EQ(punkte, f.danach);
    }
    EXPECT_EQ(ende_nach_punkten(74), SPIELENDE_VORBEI);
    EXPECT_EQ(ende_nach_punkten(75), SPIELENDE_GEWONNEN);
    EXPECT_FALSE(ist_letzte_stufe(8));
    EXPECT_TRUE(ist_letzte_stufe(9));
}

TEST(ErgebnisRegeln, KarrierezeilenNennenAufgabeSchwierigkeitUndStimmen) {
    const auto nicht_0 = ergebnis_zeilen(ERGEBNIS_ART::KARRIERE_LEVEL, 0, 50, 30);
    ASSERT_EQ(nicht_0.size(), 13u);
    EXPECT_EQ(nicht_0[8], "Aufgabe 1/10: Nicht gelöst");
    EXPECT_EQ(nicht_0[9], "Schwierigkeit: 50%");
    EXPECT_EQ(nicht_0[10], "Vorstandsstimmen: 30 von 100");
    EXPECT_EQ(nicht_0[12], "Nächste Aufgabe: 2/10");
    // The last task has no next one; the empty line before it stays.
    const auto nicht_9 = ergebnis_zeilen(ERGEBNIS_ART::KARRIERE_LEVEL, 9, 50, 30);
    ASSERT_EQ(nicht_9.size(), 12u);
    EXPECT_EQ(nicht_9[8], "Aufgabe 10/10: Nicht gelöst");
    EXPECT_EQ(nicht_9[11], "");
    const auto geloest = ergebnis_zeilen(ERGEBNIS_ART::KARRIERE_STAND, 3, 50, 60);
    ASSERT_EQ(geloest.size(), 14u);
    EXPECT_EQ(geloest[3], "haben Sie bereits 60 Vorstandsmitglieder von");
    EXPECT_EQ(geloest[9], "Aufgabe 4/10: gelöst");
    EXPECT_EQ(geloest[13], "Nächste Aufgabe: 5/10");
    EXPECT_EQ(ergebnis_zeilen(ERGEBNIS_ART::MISSION_GESCHEITERT, 0, 50, 0).size(), 13u);
    EXPECT_EQ(ergebnis_zeilen(ERGEBNIS_ART::MISSION_ERFOLG, 0, 50, 0).size(), 14u);
}

class Ergebnis : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        std::filesystem::create_directories(ordner_ / "karriere");
        spiel_daten->pfade[3 * PFAD_KARRIERE] = (ordner_ / "karriere").string();
    }
};

TEST_F(Ergebnis, GeloesteAufgabeZeigtDenStandOderEndetDasSpiel) {
    SPIEL_DATEN& d = *spiel_daten;
    d.spielmodus = MODUS_KARRIERE;
    spielziel_daten.karriere_punkte = 30;
    // 44 + 30: the progress pop-up, its lines with the new score.
    spielziel_daten.karriere = 2;
    d.punkte_prozent = 44;
    panel().SendMessage(WM_KARRIERE_STAND_AUF, 0, 0);
    ASSERT_NE(panel().karriere_stand_fenster, nullptr);
    EXPECT_EQ(d.punkte_prozent, 74);
    char zeile[LISTE_TEXTBLOCK];
    panel().karriere_stand_fenster->text_liste->hole_text(9, zeile);
    EXPECT_STREQ(zeile, "Aufgabe 3/10: gel\x1Est");
    // 45 + 30 reaches 75: the game ends as won without the pop-up; so does
    // the last task, whatever the score. The pop-up open before goes.
    for (const auto& [punkte, stufe] : {std::pair{45, 2}, std::pair{0, 9}}) {
        spielziel_daten.karriere = static_cast<uint16_t>(stufe);
        d.punkte_prozent = punkte;
        panel().SendMessage(WM_KARRIERE_STAND_AUF, 0, 0);
        EXPECT_EQ(panel().karriere_stand_fenster, nullptr);
        EXPECT_EQ(d.punkte_prozent, punkte + 30);
    }
}

TEST_F(Ergebnis, NaechsteAufgabeOhneLevelLaesstDieKarriereBeiDerAlten) {
    SPIEL_DATEN& d = *spiel_daten;
    d.spielmodus = MODUS_KARRIERE;
    d.jahr = 1971;
    d.ziel_erreicht = 1;
    d.startphase = d.musik_neustart = 0;
    spielziel_daten.karriere = 0x0203;  // career 2, task 3; k2_4.lvl does not exist
    EXPECT_FALSE(panel().starte_naechste_stufe());
    EXPECT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(spielziel_daten.karriere, 0x0203);
    EXPECT_EQ(d.startphase, 0);
    EXPECT_EQ(d.musik_neustart, 0);
    EXPECT_EQ(d.jahr, 1971);
    // With the level there, the career moves on to it.
    spielstand();
    std::filesystem::copy_file(pfad("zustand.lvl"), wandle_pfad(karriere_pfad(2, 4, ".lvl")));
    EXPECT_TRUE(panel().starte_naechste_stufe());
    EXPECT_EQ(spielziel_daten.karriere, 0x0204);
    EXPECT_EQ(d.ziel_erreicht, 0);
}

// A solved task whose next task cannot be read keeps its progress pop-up and
// holds the game: played on with its votes counted, any save of it would
// have its load judge the task again. Once the level is there, "Weiter"
// goes on to it without counting the votes again.
TEST_F(Ergebnis, GeloesteAufgabeOhneNaechsteBleibtBeimStand) {
    SPIEL_DATEN& d = *spiel_daten;
    d.spielmodus = MODUS_KARRIERE;
    d.jahr = 1971;
    spielziel_daten.karriere = 0x0002;  // career 0, task 2; k0_3.lvl does not exist yet
    spielziel_daten.karriere_punkte = 30;
    d.punkte_prozent = 44;
    d.ziel_erreicht = 1;
    panel().SendMessage(WM_KARRIERE_STAND_AUF, 0, 0);
    ASSERT_NE(panel().karriere_stand_fenster, nullptr);
    panel().SendMessage(WM_KARRIERE_STAND_ZU, 0, 0);
    EXPECT_EQ(boxen_.boxen.size(), 1u);
    ASSERT_NE(panel().karriere_stand_fenster, nullptr);
    EXPECT_TRUE(panel().karriere_stand_fenster->IsWindowVisible());
    EXPECT_EQ(d.dialog_offen, 1);
    EXPECT_EQ(d.ziel_erreicht, 1);
    EXPECT_EQ(d.punkte_prozent, 74);
    EXPECT_EQ(spielziel_daten.karriere, 0x0002);

    spielstand();
    std::filesystem::copy_file(pfad("zustand.lvl"), wandle_pfad(karriere_pfad(0, 3, ".lvl")));
    std::ofstream(wandle_pfad(karriere_pfad(0, 3, ".txt"))) << "Aufgabe 4\r\n";
    panel().SendMessage(WM_KARRIERE_STAND_ZU, 0, 0);
    EXPECT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_EQ(panel().karriere_stand_fenster, nullptr);
    EXPECT_NE(panel().karriere_text_fenster, nullptr);
    EXPECT_EQ(spielziel_daten.karriere, 0x0003);
    EXPECT_EQ(d.ziel_erreicht, 0);
    EXPECT_EQ(d.punkte_prozent, 74);
}

// Under each result pop-up the game is held with the result counted: the
// save and load commands (the editor's too), however they reach the panel,
// open nothing, and a question opened over it leaves the game held when its
// "no" closes it or when it cannot be shown. Saved there and played on, the
// game's load would have the result judged again: a career task's votes
// counted twice.
TEST_F(Ergebnis, UnterDemErgebnisKeinSpeichernUndDerHaltBleibt) {
    SPIEL_DATEN& d = *spiel_daten;
    // The quit question asked with its picture and its button sheet missing:
    // a box tells each and is cancelled, and no question shows.
    const auto frage_ohne_bilder = [&] {
        std::string& daten = const_cast<std::string&>(d.pfad(PFAD_DATEN));
        const std::string daten_da = daten;
        daten += "_fehlt";
        panel().SendMessage(WM_COMMAND, BEFEHL_BEENDEN, 0);
        daten = daten_da;
        EXPECT_EQ(panel().beenden_fenster, nullptr);
        EXPECT_EQ(boxen_.boxen.size(), 2u);
        boxen_.boxen.clear();
    };
    struct FALL {
        const char* was;
        int32_t modus;
        UINT nachricht;
        std::function<bool()> offen;
    };
    const FALL faelle[] = {
        {"mission failed", MODUS_MISSION, WM_MISSION_GESCHEITERT_AUF,
         [this] { return panel().mission_gescheitert_fenster != nullptr; }},
        {"mission accomplished", MODUS_MISSION, WM_MISSION_ERFOLG_AUF,
         [this] { return panel().mission_erfolg_fenster != nullptr; }},
        {"career task not solved", MODUS_KARRIERE, WM_KARRIERE_LEVEL_AUF,
         [this] { return panel().karriere_level_fenster != nullptr; }},
        {"career task solved", MODUS_KARRIERE, WM_KARRIERE_STAND_AUF,
         [this] { return panel().karriere_stand_fenster != nullptr; }},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.was);
        d.spielmodus = f.modus;
        spielziel_daten.karriere = 0x0002;
        spielziel_daten.karriere_punkte = 30;
        d.punkte_prozent = 14;
        d.ziel_erreicht = 1;
        panel().SendMessage(f.nachricht, 0, 0);
        ASSERT_TRUE(f.offen());
        ASSERT_EQ(d.dialog_offen, 1);
        for (const int32_t befehl : {BEFEHL_SPEICHERN, BEFEHL_LADEN, BEFEHL_E_SPEICHERN, BEFEHL_E_LADEN}) {
            panel().SendMessage(WM_COMMAND, static_cast<WPARAM>(befehl), 0);
            EXPECT_EQ(panel().speicher_fenster.get(), nullptr) << befehl;
            EXPECT_EQ(panel().lade_fenster.get(), nullptr) << befehl;
        }
        panel().SendMessage(WM_COMMAND, BEFEHL_BEENDEN, 0);
        ASSERT_NE(panel().beenden_fenster, nullptr);
        panel().beenden_fenster->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
        EXPECT_EQ(panel().beenden_fenster, nullptr);
        EXPECT_TRUE(f.offen());
        EXPECT_EQ(d.dialog_offen, 1) << "the clock stands under the result";
        EXPECT_EQ(d.punkte_prozent, f.nachricht == WM_KARRIERE_STAND_AUF ? 44 : 14);
        EXPECT_TRUE(boxen_.boxen.empty());
        frage_ohne_bilder();
        EXPECT_TRUE(f.offen());
        EXPECT_EQ(d.dialog_offen, 1) << "the clock stands under the result";
        // The next result starts from a game without one.
        panel().mission_gescheitert_fenster.reset();
        panel().mission_erfolg_fenster.reset();
        panel().karriere_level_fenster.reset();
        panel().karriere_stand_fenster.reset();
        d.dialog_offen = 0;
    }
    // Over a running game the clock runs on.
    frage_ohne_bilder();
    EXPECT_EQ(d.dialog_offen, 0);
}

TEST_F(Ergebnis, AufgabeNochmalLiestSieNeuUndPrueftWieder) {
    SPIEL_DATEN& d = *spiel_daten;
    d.spielmodus = MODUS_KARRIERE;
    d.jahr = 1962;
    spielziel_daten.karriere = 0x0001;
    spielstand();
    std::filesystem::copy_file(pfad("zustand.lvl"), wandle_pfad(karriere_pfad(0, 1, ".lvl")));
    std::ofstream(wandle_pfad(karriere_pfad(0, 1, ".txt"))) << "Aufgabe 2\r\n";
    d.jahr = 1999;
    d.ziel_erreicht = 1;
    d.startphase = d.musik_neustart = 0;
    // A pop-up was in front when the task failed; the result closed it.
    d.vollbild_offen = 1;
    panel().SendMessage(WM_KARRIERE_LEVEL_AUF, 0, 0);
    ASSERT_NE(panel().karriere_level_fenster, nullptr);
    panel().SendMessage(WM_KARRIERE_LEVEL_ZU, 0, 0);  // "nochmal"
    EXPECT_EQ(panel().karriere_level_fenster, nullptr);
    // The task's briefing is shown, not left hidden behind nothing.
    ASSERT_NE(panel().karriere_text_fenster, nullptr);
    EXPECT_TRUE(panel().karriere_text_fenster->IsWindowVisible());
    EXPECT_EQ(d.jahr, 1962);
    EXPECT_EQ(d.ziel_erreicht, 0);
    EXPECT_EQ(spielziel_daten.karriere, 0x0001);
    // It starts anew: the sound waits for its briefing's close.
    EXPECT_EQ(d.startphase, 1);
    EXPECT_EQ(d.musik_neustart, 1);
    EXPECT_TRUE(boxen_.boxen.empty());
}

TEST_F(Ergebnis, AufgebenNurInEinerMission) {
    SPIEL_DATEN& d = *spiel_daten;
    // The give-up key of a mission tells a free game or a career nothing.
    for (int32_t modus : {MODUS_FREIES_SPIEL, MODUS_KARRIERE}) {
        d.spielmodus = modus;
        panel().SendMessage(WM_MISSION_GESCHEITERT_AUF, 0, 0);
        EXPECT_EQ(panel().mission_gescheitert_fenster, nullptr);
    }
    d.spielmodus = MODUS_MISSION;
    panel().SendMessage(WM_MISSION_GESCHEITERT_AUF, 0, 0);
    EXPECT_NE(panel().mission_gescheitert_fenster, nullptr);
}

TEST_F(Ergebnis, WeiterNachDerLetztenAufgabeLiestKeineMehr) {
    SPIEL_DATEN& d = *spiel_daten;
    d.spielmodus = MODUS_KARRIERE;
    spielziel_daten.karriere = 0x0009;
    panel().SendMessage(WM_KARRIERE_LEVEL_AUF, 0, 0);
    ASSERT_NE(panel().karriere_level_fenster, nullptr);
    panel().SendMessage(WM_KARRIERE_LEVEL_ZU, 0, 1);  // "weiter": the end screen, no task 10
    EXPECT_EQ(panel().karriere_level_fenster, nullptr);
    EXPECT_TRUE(boxen_.boxen.empty());
    EXPECT_EQ(spielziel_daten.karriere, 0x0009);
}
