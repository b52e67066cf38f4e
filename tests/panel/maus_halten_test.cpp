// The mouse held by a pop-up, the raw-material site window and the product
// picker, in a running game on each backend: the player's input comes through the backend (on SDL2 as
// events in its queue, the window as large as the game), so a press beside
// a pop-up reaches nothing but the pop-up's edge.
#include "app/programm_fixture.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/rohstoff_fenster.h"
#include "mapview/spiel_feld.h"
#include "panel/bilanz_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/news_fenster.h"
#include "platform/sdl/sdl_backend.h"
#include "screens/fs_produktion.h"
#include "screens/produkt_auswahl.h"
#include "tracks/wege_netz.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class MausHalten : public ProgrammTest, public ::testing::WithParamInterface<bool> {
protected:
    BACKEND* plattform() override {
        if (!GetParam()) return ProgrammTest::plattform();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string fehler;
        sdl_ = erzeuge_sdl_backend(breite_, hoehe_, nullptr, nullptr, &fehler);
        EXPECT_NE(sdl_, nullptr) << fehler;
        return sdl_ != nullptr ? sdl_.get() : ProgrammTest::plattform();
    }
    void TearDown() override {
        ProgrammTest::TearDown();
        sdl_.reset();
    }

    // A mouse event as the player's hand makes it, then the messages it brings.
    void maus(EINGABE::Art art, int x, int y) {
        if (sdl_ != nullptr) {
            SDL_Event e{};
            if (art == EINGABE::MAUS_BEWEGT) {
                e.type = SDL_MOUSEMOTION;
                e.motion.x = x;
                e.motion.y = y;
            } else {
                e.type = art == EINGABE::KNOPF_GEDRUECKT ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = x;
                e.button.y = y;
            }
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        } else {
            EINGABE e;
            e.art = art;
            e.x = x;
            e.y = y;
            backend_.lege_eingabe_ab(e);
        }
        nachrichten();
    }
    void klicke(int x, int y) {
        maus(EINGABE::KNOPF_GEDRUECKT, x, y);
        maus(EINGABE::KNOPF_LOSGELASSEN, x, y);
    }
    static POINT zeiger() {
        POINT p;
        GetCursorPos(&p);
        return p;
    }

    std::unique_ptr<BACKEND> sdl_;
};

// The March news of a new product is of mouse variant B: shown, it holds the
// pointer and puts it in its middle. A road dragged on the map beside it
// then starts and ends on the news's edge: nothing is laid or paid.
TEST_P(MausHalten, ProduktnewsHaeltDieMausUndDieKarteBleibtUnberuehrt) {
    neues_spiel();
    ASSERT_NE(haupt_dialog, nullptr);
    spiel_feld->werkzeug = WERKZEUG_STRASSE;
    wege_netz->setze_wegtyp(2);
    maus(EINGABE::MAUS_BEWEGT, 600, 60);
    haupt_dialog->SendMessage(WM_PRODUKTNEWS_AUF, 1, 0);
    PRODUKTNEWS_FENSTER* news = haupt_dialog->produktnews_fenster.get();
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(news->IsWindowVisible());
    nachrichten();
    EXPECT_EQ(zeiger().x, news->fenster_x + news->bild_breite / 2);
    EXPECT_EQ(zeiger().y, news->fenster_y + news->bild_hoehe / 2);

    RECT r;
    news->GetWindowRect(&r);
    const int64_t kasse = d().kasse[0];
    // The road tool would lay a way from the press to the release.
    maus(EINGABE::MAUS_BEWEGT, 560, 100);
    maus(EINGABE::KNOPF_GEDRUECKT, 560, 100);
    EXPECT_EQ(spiel_feld->ziehstart_x, -1) << "the press reached the map";
    EXPECT_EQ(zeiger().x, r.right - 1);
    maus(EINGABE::MAUS_BEWEGT, 620, 140);
    maus(EINGABE::KNOPF_LOSGELASSEN, 620, 140);
    EXPECT_EQ(d().kasse[0], kasse);
    ASSERT_EQ(haupt_dialog->produktnews_fenster.get(), news) << "the edge is no button";

    // OK frees the pointer: the map can be reached again.
    news->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->produktnews_fenster, nullptr);
    maus(EINGABE::MAUS_BEWEGT, 600, 60);
    EXPECT_EQ(zeiger().x, 600);
    EXPECT_EQ(zeiger().y, 60);
}

// The raw-material site window holds the pointer from its first paint: a
// road dragged on the map below it starts and ends on its edge, so nothing
// is laid or paid, while its own OK button is in reach and frees the
// pointer.
TEST_P(MausHalten, RohstofffensterHaeltDieMausBisZuSeinemOk) {
    neues_spiel();
    ASSERT_NE(haupt_dialog, nullptr);
    int32_t rohstoff = 0;
    for (int32_t i = 1; i < GEBAEUDE_EINTRAEGE && rohstoff == 0; ++i)
        if (ROHSTOFF_FENSTER::bild_nummer_fuer(i) != 0) rohstoff = i;
    ASSERT_GT(rohstoff, 0) << "the prepared level has raw-material sites";
    spiel_feld->werkzeug = WERKZEUG_STRASSE;
    wege_netz->setze_wegtyp(2);
    spiel_feld->feld_x = gebaeude_tabelle->hole(rohstoff)->x;
    spiel_feld->feld_y = gebaeude_tabelle->hole(rohstoff)->y;
    haupt_dialog->SendMessage(WM_ROHSTOFF_AUF, 0, 0);
    ROHSTOFF_FENSTER* fenster = haupt_dialog->rohstoff_fenster.get();
    ASSERT_NE(fenster, nullptr);
    nachrichten();
    RECT r, k;
    fenster->GetWindowRect(&r);
    ASSERT_TRUE(hole_cursor_klemme(&k));
    EXPECT_EQ(k.left, r.left);
    EXPECT_EQ(k.top, r.top);
    EXPECT_EQ(k.right, r.right);
    EXPECT_EQ(k.bottom, r.bottom);

    // The map below the window, where the road tool would lay a way.
    const int64_t kasse = d().kasse[0];
    const int x = r.left + 20, y = (r.bottom + hoehe_) / 2;
    ASSERT_GT(y, r.bottom);
    maus(EINGABE::MAUS_BEWEGT, x, y);
    maus(EINGABE::KNOPF_GEDRUECKT, x, y);
    EXPECT_EQ(spiel_feld->ziehstart_x, -1) << "the press reached the map";
    EXPECT_EQ(zeiger().y, r.bottom - 1);
    maus(EINGABE::MAUS_BEWEGT, x + 60, y + 20);
    maus(EINGABE::KNOPF_LOSGELASSEN, x + 60, y + 20);
    EXPECT_EQ(d().kasse[0], kasse);
    ASSERT_EQ(haupt_dialog->rohstoff_fenster.get(), fenster) << "the edge is no button";

    // Its OK button, inside the frame, closes it and frees the pointer.
    klicke(r.left + 1 + 312 + 54, r.top + 1 + (fenster->bild_nummer == 6 ? 316 : 111) + 20);
    EXPECT_EQ(haupt_dialog->rohstoff_fenster, nullptr);
    EXPECT_FALSE(hole_cursor_klemme(nullptr));
    maus(EINGABE::MAUS_BEWEGT, 600, 60);
    EXPECT_EQ(zeiger().x, 600);
    EXPECT_EQ(zeiger().y, 60);
}

// With the production screen's product picker open, the pointer stays in the
// picker: a click on the screen's OK lands on the picker's edge and the
// screen stays open until a product is picked.
TEST_P(MausHalten, ProduktauswahlHaeltDieMausVorDemOkDesBildschirms) {
    neues_spiel();
    d().kasse[0] = 100'000'000;
    int32_t x = 0, y = 0;
    const int32_t index = baue_irgendwo(14, x, y);
    ASSERT_GT(index, 0);
    spiel_feld->feld_x = x;
    spiel_feld->feld_y = y;
    haupt().SendMessage(WM_PRODUKTION_AUF, 0, 0);
    FS_PRODUKTION* s = haupt().fs_produktion.get();
    ASSERT_NE(s, nullptr);
    nachrichten();
    klicke(40 + s->versatz_x, 100 + s->versatz_y);  // the product row
    ASSERT_TRUE(s->produkt_auswahl->IsWindowVisible());
    nachrichten();
    RECT r;
    s->produkt_auswahl->GetWindowRect(&r);
    ASSERT_GT(r.top, 0) << "the picker lies in the middle of the screen";

    klicke(568 + s->versatz_x, 392 + s->versatz_y);  // the screen's OK
    ASSERT_EQ(haupt().fs_produktion.get(), s);
    EXPECT_TRUE(s->produkt_auswahl->IsWindowVisible());
    EXPECT_LT(zeiger().y, r.bottom);
}

// A pop-up that waits hidden behind a screen holds nothing: the screen's
// buttons stay in reach. Shown, it holds the mouse.
TEST_P(MausHalten, VerdecktesPopupHaeltDieMausErstWennEsErscheint) {
    neues_spiel();
    haupt().SendMessage(WM_STATISTIK_AUF, 0, 0);
    nachrichten();
    ASSERT_EQ(d().vollbild_offen, 1);
    haupt_dialog->SendMessage(WM_GEGNERINFO_AUF, 0, 0);
    GEGNERINFO_FENSTER* info = haupt_dialog->gegnerinfo_fenster.get();
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->IsWindowVisible());
    EXPECT_FALSE(hole_cursor_klemme(nullptr));
    info->zeige_wieder();
    RECT k, r;
    ASSERT_TRUE(hole_cursor_klemme(&k));
    info->GetWindowRect(&r);
    EXPECT_EQ(k.left, r.left);
    EXPECT_EQ(k.bottom, r.bottom);
}

INSTANTIATE_TEST_SUITE_P(Backends, MausHalten, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Sdl" : "Headless"; });

}  // namespace
