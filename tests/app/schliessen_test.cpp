// Closing the window (close box or Alt+F4): during a game the leave question
// comes first, and its "no" puts back what was open under it; without a game
// the program ends at once.
#include "app/programm_fixture.h"
#include "panel/frage_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/news_fenster.h"
#include "panel/panel_befehle.h"
#include "panel/popup_rahmen.h"

namespace {

class Schliessen : public ProgrammTest {
protected:
    // The close box as the player clicks it; false once the program ended.
    bool schliessknopf() {
        EINGABE e;
        e.art = EINGABE::SCHLIESSEN;
        backend_.lege_eingabe_ab(e);
        return anwendung_nachrichten(app_, &code_);
    }
    static bool gehalten_in(CWnd* fenster) {
        RECT k, r;
        if (!hole_cursor_klemme(&k)) return false;
        fenster->GetWindowRect(&r);
        return k.left == r.left && k.top == r.top && k.right == r.right && k.bottom == r.bottom;
    }
    int code_ = -1;
};

TEST_F(Schliessen, AufDemStartmenueEndetDasProgrammSofort) {
    ASSERT_NE(haupt().fs_start, nullptr);
    EXPECT_FALSE(schliessknopf());
    EXPECT_EQ(code_, 0);
    EXPECT_EQ(app_.m_pMainWnd, nullptr);
}

// "No" leaves the game as it was: the news under the question keeps the
// mouse, the clock and the keys stay as the news had them. A second close
// while the question is open asks nothing more.
TEST_F(Schliessen, ImSpielFragtEsUndNeinStelltAllesWiederHer) {
    neues_spiel();
    ASSERT_NE(haupt_dialog, nullptr);
    haupt_dialog->SendMessage(WM_PRODUKTNEWS_AUF, 1, 0);
    PRODUKTNEWS_FENSTER* news = haupt_dialog->produktnews_fenster.get();
    ASSERT_NE(news, nullptr);
    nachrichten();
    const int32_t dialog = d().dialog_offen, vollbild = d().vollbild_offen;
    const int32_t art = haupt_dialog->bestaetigung_art;
    ASSERT_TRUE(gehalten_in(news));
    ASSERT_FALSE(tasten_an());

    ASSERT_TRUE(schliessknopf());
    BEENDEN_FENSTER* frage = haupt_dialog->beenden_fenster.get();
    ASSERT_NE(frage, nullptr);
    EXPECT_TRUE(frage->IsWindowVisible());
    EXPECT_EQ(d().dialog_offen, 1) << "the clock stands while it asks";
    EXPECT_TRUE(gehalten_in(frage));
    ASSERT_TRUE(schliessknopf());
    ASSERT_EQ(haupt_dialog->beenden_fenster.get(), frage);

    frage->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
    nachrichten();
    EXPECT_EQ(haupt_dialog->beenden_fenster, nullptr);
    ASSERT_EQ(haupt_dialog->produktnews_fenster.get(), news);
    EXPECT_EQ(d().dialog_offen, dialog);
    EXPECT_EQ(d().vollbild_offen, vollbild);
    EXPECT_EQ(haupt_dialog->bestaetigung_art, art);
    EXPECT_TRUE(gehalten_in(news));
    EXPECT_EQ(GetFocus(), news->GetSafeHwnd());
    EXPECT_FALSE(tasten_an());

    // With nothing in front the keys come back after a "no".
    news->SendMessage(WM_CHAR, 13, 0);
    ASSERT_TRUE(tasten_an());
    ASSERT_TRUE(schliessknopf());
    ASSERT_NE(haupt_dialog->beenden_fenster, nullptr);
    EXPECT_FALSE(tasten_an());
    haupt_dialog->beenden_fenster->SendMessage(WM_COMMAND, POPUP_ABBRUCH, 0);
    EXPECT_TRUE(tasten_an());
    EXPECT_FALSE(hole_cursor_klemme(nullptr));
    EXPECT_EQ(d().dialog_offen, 0);
}

// The system's end (a signal, the session closing) asks nothing.
TEST_F(Schliessen, ImSpielEndetDasSystemDasProgrammOhneFrage) {
    neues_spiel();
    EINGABE e;
    e.art = EINGABE::BEENDEN;
    backend_.lege_eingabe_ab(e);
    EXPECT_FALSE(anwendung_nachrichten(app_, &code_));
    EXPECT_EQ(code_, 0);
}

TEST_F(Schliessen, ImSpielEndetJaDasProgramm) {
    neues_spiel();
    ASSERT_TRUE(schliessknopf());
    ASSERT_NE(haupt_dialog->beenden_fenster, nullptr);
    haupt_dialog->beenden_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    EXPECT_FALSE(anwendung_nachrichten(app_, &code_));
    EXPECT_EQ(code_, 0);
    EXPECT_EQ(app_.m_pMainWnd, nullptr);
}

}  // namespace
