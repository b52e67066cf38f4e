// The full-screen screen frame: the offset of the 640 x 480 area, Enter as
// the OK button, and the close sequence that blacks the window and sends the
// close message to the main window.
#include "screens/fs_bildschirm.h"

#include "app/programm_fixture.h"
#include "gfx/buttons.h"
#include "gemeinsam/knopf_punkt.h"

namespace {

TEST(FsBildschirm, VersatzJeBildschirmgroesse) {
    struct FALL {
        int32_t breite, hoehe, x, y;
    };
    for (const FALL f : {FALL{640, 480, 0, 0}, FALL{800, 600, 80, 60}, FALL{1024, 768, 192, 144}}) {
        int32_t x = -1, y = -1;
        FS_BILDSCHIRM::berechne_versatz(f.breite, f.hoehe, x, y);
        EXPECT_EQ(x, f.x) << f.breite;
        EXPECT_EQ(y, f.y) << f.breite;
    }
}

// A screen with one OK button that counts the commands it gets.
class PROBE_BILDSCHIRM : public FS_BILDSCHIRM {
public:
    void erzeuge(CWnd* eltern) {
        lade_bilder(pfad_im_modus(PFAD_DATEN, 2) + "\\bewerb", "0w");
        setze_versatz();
        erzeuge_fenster(eltern);
    }
    using FS_BILDSCHIRM::schliesse;
    BUTTONS* ok = nullptr;
    int befehle = 0;
    WPARAM letzter = 0;

protected:
    int OnCreate(CREATESTRUCT* cs) override {
        if (CWnd::OnCreate(cs) == -1) return -1;
        ok = mache_knopf(ID_PROD_OK, 480, 338, 160, 32, 0, 0, 0, 32);
        ok_knopf = ok;
        return 0;
    }
    BOOL OnCommand(WPARAM w, LPARAM) override {
        ++befehle;
        letzter = w;
        return TRUE;
    }
    void zeichne_alles() override { zeige_hintergrund(nullptr); }
};

class FsBildschirmFenster : public ProgrammTest {};

TEST_F(FsBildschirmFenster, EnterDruecktOk) {
    PROBE_BILDSCHIRM s;
    s.erzeuge(&haupt());
    ASSERT_NE(s.GetSafeHwnd(), nullptr);
    ASSERT_NE(s.ok, nullptr);
    RECT r;
    s.ok->GetWindowRect(&r);
    EXPECT_EQ(r.left, 480);
    EXPECT_EQ(r.top, 338);
    s.SendMessage(WM_CHAR, 'a', 0);
    EXPECT_EQ(s.befehle, 0);
    s.SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(s.befehle, 1);
    EXPECT_EQ(s.letzter & 0xFFFF, ID_PROD_OK);
    EXPECT_EQ(s.ok->gedrueckt, 1) << "the OK button is drawn pressed";
}

// The paint of a screen lays its whole picture, also when the platform
// found only a small part of it invalid (a picker that hid there): the
// button far from that part must still show its image afterwards.
TEST_F(FsBildschirmFenster, TeilweiseUngueltigGemaltBehaeltDieKnoepfe) {
    haupt().SendMessage(WM_START_ZU, 0, START_ABBRUCH);
    PROBE_BILDSCHIRM s;
    s.erzeuge(&haupt());
    nachrichten();
    ASSERT_TRUE(s.hintergrund.geladen() && s.knopf_bild.geladen());
    const KNOPF_PUNKT p = knopf_punkt(*s.ok, s.knopf_bild.pixel, s.knopf_bild.breite, s.hintergrund.pixel,
                                      s.hintergrund.breite, 480, 338);
    ASSERT_TRUE(p.gefunden());
    ASSERT_TRUE(p.gezeigt());
    const RECT teil{10, 10, 110, 110};
    s.InvalidateRect(&teil);
    nachrichten();
    EXPECT_TRUE(p.gezeigt());
}

TEST_F(FsBildschirmFenster, SchliessenMachtSchwarzUndMeldetSich) {
    haupt().SendMessage(WM_START_ZU, 0, START_ABBRUCH);
    PROBE_BILDSCHIRM s;
    s.erzeuge(&haupt());
    haupt().loesche_tastenkuerzel();
    {
        CClientDC dc(&s);
        BitBlt(dc, 0, 0, 640, 480, nullptr, 0, 0, WHITENESS);
    }
    const BILDSCHIRM& vorher = hole_bildschirm();
    ASSERT_NE(vorher.pixel, nullptr);
    ASSERT_EQ(vorher.pixel[240 * vorher.breite + 100], 255);
    // Any close message will do: the main window's shortcut switch shows it arrived.
    s.schliesse(WM_TASTENKUERZEL_AN, 0, 0);
    EXPECT_TRUE(tasten_an());
    const BILDSCHIRM& b = hole_bildschirm();
    ASSERT_NE(b.pixel, nullptr);
    EXPECT_EQ(b.pixel[240 * b.breite + 100], 0);
    EXPECT_EQ(b.pixel[10 * b.breite + 600], 0);
}

}  // namespace
