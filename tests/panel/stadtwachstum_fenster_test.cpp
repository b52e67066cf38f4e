// The pop-ups before a free game: the start-year choice and the town
// growth lay their pictures over their whole area while they are open (a
// pick, a step of the bar), and their buttons must still show then.
#include "app/programm_fixture.h"
#include "gemeinsam/knopf_punkt.h"
#include "panel/haupt_dialog.h"
#include "panel/stadtwachstum_fenster.h"

namespace {

class StadtwachstumFenster : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        ASSERT_NE(haupt_dialog, nullptr);
    }
    // The point of button `k` of pop-up `f` whose picture under it is `grund`.
    static KNOPF_PUNKT punkt(POPUP_RAHMEN& f, BUTTONS& k, const PUFFER_BILD& grund) {
        RECT r;
        k.GetWindowRect(&r);
        POINT ecke{r.left, r.top};
        f.ScreenToClient(&ecke);
        return knopf_punkt(k, f.knopf_bild.pixel, f.knopf_bild.breite, grund.pixel, grund.breite, ecke.x, ecke.y);
    }
};

TEST_F(StadtwachstumFenster, StartwahlUndWachstumZeigenIhreKnoepfe) {
    haupt_dialog->SendMessage(WM_STADTWACHSTUM_START_AUF, 0, 0);
    STADTWACHSTUM_START_FENSTER* start = haupt_dialog->stadtwachstum_start_fenster.get();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->ok_knopf, nullptr);
    nachrichten();
    const KNOPF_PUNKT ok = punkt(*start, *start->ok_knopf, start->arbeitsbild);
    ASSERT_TRUE(ok.gefunden());
    ASSERT_TRUE(ok.gezeigt());
    // A pick lays the work picture with its mark over the pop-up.
    start->waehle(60, 82);
    ASSERT_EQ(start->startwahl, 1);
    EXPECT_TRUE(ok.gezeigt()) << "the OK button after a pick";
    // A paint lays the whole picture, also for a small part found invalid.
    const RECT teil{10, 10, 60, 60};
    start->InvalidateRect(&teil);
    nachrichten();
    EXPECT_TRUE(ok.gezeigt()) << "the OK button after a paint";

    // OK: the towns grow for a decade; each step lays the picture with its bar.
    start->SendMessage(WM_CHAR, 13, 0);
    STADTWACHSTUM_FENSTER* wachstum = haupt_dialog->stadtwachstum_fenster.get();
    ASSERT_NE(wachstum, nullptr);
    ASSERT_NE(wachstum->abbruch_knopf, nullptr);
    nachrichten();
    const KNOPF_PUNKT abbruch = punkt(*wachstum, *wachstum->abbruch_knopf, wachstum->hintergrund);
    ASSERT_TRUE(abbruch.gefunden());
    ASSERT_TRUE(abbruch.gezeigt());
    wachstum->schritt = wachstum->schritte_gesamt / 2;
    wachstum->zeichne_fortschritt();
    EXPECT_TRUE(abbruch.gezeigt()) << "the stop button after a step";
}

}  // namespace
