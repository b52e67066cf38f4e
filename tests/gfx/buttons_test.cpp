// The push button: its creation from a sheet, the images it shows while the
// mouse presses and moves, and the one command it posts on a release inside.
#include "gfx/buttons.h"

#include "steuerelement_hilfe.h"

#include <memory>

using namespace steuerelement_test;

namespace {

constexpr uint8_t NORMAL = 11;
constexpr uint8_t GEDRUECKT = 22;
constexpr int32_t BEFEHL = 4711;
// The button: 6 x 4 pixels at (100, 50) of the full-screen parent.
constexpr int KX = 100, KY = 50, KB = 6, KH = 4;

class ButtonsTest : public STEUERELEMENT_TEST {
protected:
    void SetUp() override {
        STEUERELEMENT_TEST::SetUp();
        // Normal image at (0, 0), pressed image at (0, 4) of an 8 x 8 sheet.
        baue_bild(bogen_, 8, 8);
        fuelle(bogen_.pixel, 8, 0, 0, 8, 4, NORMAL);
        fuelle(bogen_.pixel, 8, 0, 4, 8, 4, GEDRUECKT);
        knopf_ = std::make_unique<BUTTONS>();
        ASSERT_TRUE(knopf_->erzeuge(0x5000000B, RECT{KX, KY, 0, 0}, &eltern_, BEFEHL, KB, KH, 0, 0, 0, 4, bogen_));
        nachrichten();  // the first paint
    }
    void TearDown() override {
        knopf_.reset();
        bogen_.gib_frei();
        STEUERELEMENT_TEST::TearDown();
    }
    // The image the button shows, NORMAL or GEDRUECKT, when its whole area
    // shows one of them; 0 otherwise.
    static uint8_t bild() {
        const uint8_t f = bildschirm(KX, KY);
        for (int y = KY; y < KY + KH; ++y)
            for (int x = KX; x < KX + KB; ++x)
                if (bildschirm(x, y) != f) return 0;
        return f;
    }
    void sende(UINT nachricht, WPARAM flags, int x, int y) { knopf_->SendMessage(nachricht, flags, MAKELPARAM(x, y)); }

    WING_BILD bogen_;
    std::unique_ptr<BUTTONS> knopf_;
};

TEST_F(ButtonsTest, ErzeugungMachtKindfensterUndZeigtDasNormaleBild) {
    EXPECT_EQ(knopf_->klassen_name(), "BUTTONS");
    EXPECT_STREQ(knopf_->GetWindowText(), "BUTTON");
    EXPECT_EQ(knopf_->GetParent(), &eltern_);
    EXPECT_EQ(knopf_->GetStyle() & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    RECT r;
    knopf_->GetWindowRect(&r);
    EXPECT_EQ(r.left, KX);
    EXPECT_EQ(r.top, KY);
    EXPECT_EQ(rect_breite(r), KB);  // the rectangle's right and bottom are not read
    EXPECT_EQ(rect_hoehe(r), KH);
    EXPECT_EQ(knopf_->gedrueckt, 0);
    EXPECT_EQ(knopf_->bogen_dc, bogen_.dc);
    EXPECT_EQ(knopf_->bogen_palette, bogen_.fenster_palette);
    EXPECT_EQ(bild(), NORMAL);
    EXPECT_EQ(bildschirm(KX + KB, KY), 0);  // nothing drawn beside the button
    // The screen shows the sheet's palette: entry i of the test palette is (7i, 255 - i, i).
    EXPECT_EQ(hole_bildschirm().farben[GEDRUECKT].rgbRed, 7 * GEDRUECKT);
    EXPECT_EQ(hole_bildschirm().farben[GEDRUECKT].rgbGreen, 255 - GEDRUECKT);

    // From a surface's device context and a palette of the owner's choice.
    PUFFER_BILD puffer;
    puffer.erzeuge(bogen_, 8, 8);
    fuelle(puffer.pixel, puffer.breite, 0, 0, 8, 4, 33);
    fuelle(puffer.pixel, puffer.breite, 0, 4, 8, 4, 44);
    BUTTONS zweiter;
    ASSERT_TRUE(zweiter.erzeuge_mit_dc(0x5000000B, RECT{200, 60, 999, 999}, &eltern_, 5, 8, 2, 0, 2, 0, 4, &puffer.dc,
                                       bogen_.dc_palette));
    EXPECT_EQ(zweiter.bogen_dc, puffer.dc);
    EXPECT_EQ(zweiter.bogen_palette, bogen_.dc_palette);
    nachrichten();
    EXPECT_EQ(bildschirm(200, 60), 33);  // rows 2 and 3 of the sheet
    EXPECT_EQ(bildschirm(207, 61), 33);
    EXPECT_EQ(bildschirm(200, 62), 0);  // two rows high
    zweiter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    EXPECT_EQ(bildschirm(200, 60), 44);
    ReleaseCapture();
    puffer.gib_frei();
}

TEST_F(ButtonsTest, KlickInnenPostetDenBefehlNachDemHandler) {
    eingabe(EINGABE::KNOPF_GEDRUECKT, KX + 2, KY + 1);
    EXPECT_EQ(GetCapture(), knopf_->m_hWnd);
    EXPECT_EQ(bild(), GEDRUECKT);
    EXPECT_EQ(knopf_->gedrueckt, 0);  // the press shows, the field stays

    // The release inside: the command is queued, not handled yet.
    sende(WM_LBUTTONUP, 0, 3, 2);
    EXPECT_EQ(bild(), NORMAL);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(eltern_.befehle(), 0);
    nachrichten();
    ASSERT_EQ(eltern_.eingaenge.size(), 1u);
    EXPECT_EQ(eltern_.eingaenge[0].nachricht, WM_COMMAND);
    EXPECT_EQ(LOWORD(eltern_.eingaenge[0].w), BEFEHL);
    EXPECT_EQ(HIWORD(eltern_.eingaenge[0].w), 0);
    EXPECT_EQ(eltern_.eingaenge[0].l, 0);

    // The same through the input path: a whole click is one command.
    eingabe(EINGABE::KNOPF_GEDRUECKT, KX, KY);
    eingabe(EINGABE::KNOPF_LOSGELASSEN, KX + KB - 1, KY + KH - 1);
    EXPECT_EQ(eltern_.befehle(), 2);
}

TEST_F(ButtonsTest, BildFolgtDemZeigerUndNurEinLoslassenInnenGibtDenBefehl) {
    // Press, out, back in, release: pressed, normal, pressed, one command.
    eingabe(EINGABE::KNOPF_GEDRUECKT, KX + 1, KY + 1);
    EXPECT_EQ(bild(), GEDRUECKT);
    eingabe(EINGABE::MAUS_BEWEGT, KX + 40, KY + 1);  // the captured button still hears it
    EXPECT_EQ(bild(), NORMAL);
    eingabe(EINGABE::MAUS_BEWEGT, KX + 2, KY + 2);
    EXPECT_EQ(bild(), GEDRUECKT);
    eingabe(EINGABE::KNOPF_LOSGELASSEN, KX + 2, KY + 2);
    EXPECT_EQ(bild(), NORMAL);
    EXPECT_EQ(eltern_.befehle(), 1);

    // Press and release outside: no command, normal image, no capture left.
    eingabe(EINGABE::KNOPF_GEDRUECKT, KX + 1, KY + 1);
    eingabe(EINGABE::MAUS_BEWEGT, KX - 20, KY + 1);
    eingabe(EINGABE::KNOPF_LOSGELASSEN, KX - 20, KY + 1);
    EXPECT_EQ(bild(), NORMAL);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(eltern_.befehle(), 1);
}

TEST_F(ButtonsTest, DieFerneKanteZaehltNochAlsInnen) {
    struct Fall {
        int x, y;
        bool befehl;
    };
    const Fall faelle[] = {
        {0, 0, true},       {KB, KH, true},      // one pixel past the last column and row
        {KB + 1, 0, false}, {0, KH + 1, false},  // beyond it
        {-1, 0, false},     {0, -1, false},
    };
    for (const Fall& f : faelle) {
        const int vorher = eltern_.befehle();
        sende(WM_LBUTTONDOWN, MK_LBUTTON, 1, 1);
        sende(WM_LBUTTONUP, 0, f.x, f.y);
        nachrichten();
        EXPECT_EQ(eltern_.befehle() - vorher, f.befehl ? 1 : 0) << f.x << "," << f.y;
        // A move to the point with the left button held agrees with the release.
        sende(WM_MOUSEMOVE, MK_LBUTTON, f.x, f.y);
        EXPECT_EQ(bild(), f.befehl ? GEDRUECKT : NORMAL) << f.x << "," << f.y;
        sende(WM_MOUSEMOVE, MK_LBUTTON, 100, 100);
    }
}

TEST_F(ButtonsTest, NurDieLinkeTasteAlleinBewegtDasBild) {
    // Left button with Shift, the right button, or no button: nothing changes.
    for (WPARAM flags : {MK_LBUTTON | MK_SHIFT, MK_LBUTTON | MK_CONTROL, MK_RBUTTON, WPARAM{0}}) {
        sende(WM_MOUSEMOVE, flags, 2, 2);
        EXPECT_EQ(bild(), NORMAL) << flags;
    }
    sende(WM_LBUTTONDOWN, MK_LBUTTON, 2, 2);
    sende(WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, 50, 50);
    EXPECT_EQ(bild(), GEDRUECKT);
    sende(WM_LBUTTONUP, 0, 2, 2);
    nachrichten();
    EXPECT_EQ(eltern_.befehle(), 1);

    // A press that began on the parent: moving over the button shows it
    // pressed, but the release finds no capture and gives no command.
    eingabe(EINGABE::KNOPF_GEDRUECKT, 300, 300);
    eingabe(EINGABE::MAUS_BEWEGT, KX + 1, KY + 1);
    EXPECT_EQ(bild(), GEDRUECKT);
    eingabe(EINGABE::KNOPF_LOSGELASSEN, KX + 1, KY + 1);
    EXPECT_EQ(eltern_.befehle(), 1);
    EXPECT_EQ(bild(), GEDRUECKT);  // nothing redraws it until the next move or paint
}

TEST_F(ButtonsTest, DoppelklickGibtEinenBefehl) {
    sende(WM_LBUTTONDOWN, MK_LBUTTON, 1, 1);
    sende(WM_LBUTTONUP, 0, 1, 1);
    sende(WM_LBUTTONDBLCLK, MK_LBUTTON, 1, 1);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(bild(), NORMAL);
    sende(WM_LBUTTONUP, 0, 1, 1);
    nachrichten();
    EXPECT_EQ(eltern_.befehle(), 1);
}

TEST_F(ButtonsTest, TasteDesBesitzersZeigtGedruecktBisZurNaechstenBewegungNachAussen) {
    knopf_->gedrueckt = 1;
    knopf_->zeichne();
    EXPECT_EQ(bild(), GEDRUECKT);
    // A repaint keeps showing what the field says.
    knopf_->Invalidate();
    nachrichten();
    EXPECT_EQ(bild(), GEDRUECKT);
    sende(WM_MOUSEMOVE, MK_LBUTTON, 2, 2);  // inside: still pressed
    EXPECT_EQ(knopf_->gedrueckt, 1);
    sende(WM_MOUSEMOVE, MK_LBUTTON, 20, 2);
    EXPECT_EQ(knopf_->gedrueckt, 0);
    EXPECT_EQ(bild(), NORMAL);

    knopf_->gedrueckt = 1;
    knopf_->zeichne_neu(0);
    EXPECT_EQ(bild(), GEDRUECKT);
    sende(WM_LBUTTONDOWN, MK_LBUTTON, 1, 1);
    sende(WM_LBUTTONUP, 0, 1, 1);  // a release resets the field too
    EXPECT_EQ(knopf_->gedrueckt, 0);
    EXPECT_EQ(bild(), NORMAL);
}

TEST_F(ButtonsTest, LoeschenGibtDieMausFreiUndZerstoertDasFenster) {
    eingabe(EINGABE::KNOPF_GEDRUECKT, KX + 1, KY + 1);
    const HWND h = knopf_->m_hWnd;
    ASSERT_EQ(GetCapture(), h);
    knopf_.reset();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(IsWindow(h));
    // The release after it reaches the parent and gives no command.
    eingabe(EINGABE::KNOPF_LOSGELASSEN, KX + 1, KY + 1);
    EXPECT_EQ(eltern_.befehle(), 0);
}

}  // namespace
