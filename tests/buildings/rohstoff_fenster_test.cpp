// The raw-material site window on the headless screen: opened by the
// panel's message for the site under the map cursor, its number boxes drawn
// from the building and redrawn at once by a take-out from that building
// only, closed by Enter as by its button.
#include "buildings/rohstoff_fenster.h"
#include "buildings/rohstoff_fixture.h"
#include "gfx/steuerelement_hilfe.h"
#include "gemeinsam/knopf_punkt.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"

#include <memory>
#include <string>

namespace {

using steuerelement_test::bildschirm;

class RohstoffFenster : public RohstoffFixture {
protected:
    void SetUp() override {
        RohstoffFixture::SetUp();
        setze_backend(&backend_, 640, 480);
        d().bildschirm_breite = 640;
        d().bildschirm_hoehe = 480;
        d().pfade[3 * PFAD_DATEN + d().Installation] = std::string(MONTANOR_DATEN) + "/korvat";
        d().schrift_1.lade(std::string(MONTANOR_DATEN) + "/korvat/font_1.rwm");
        ASSERT_TRUE(panel_.CreateEx(0, nullptr, "panel", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr));
        haupt_dialog = &panel_;
        // Made after the game objects, so it keeps theirs.
        feld_ = std::make_unique<SPIEL_FELD>();
        spiel_feld = feld_.get();
    }
    void TearDown() override {
        panel_.on_rohstoff_zu(0, 0);
        spiel_feld = nullptr;
        feld_.reset();
        haupt_dialog = nullptr;
        panel_.DestroyWindow();
        d().schrift_1.gib_frei();
        plattform_zuruecksetzen();
        setze_backend(nullptr, 640, 480);
        RohstoffFixture::TearDown();
    }
    void nachrichten() {
        int code = 0;
        anwendung_nachrichten(app_, &code);
    }
    // The pixels of a number box on the screen (window at its centred place).
    std::vector<uint8_t> kasten(int32_t x, int32_t y, int32_t w, int32_t h) {
        const ROHSTOFF_FENSTER& f = *panel_.rohstoff_fenster;
        std::vector<uint8_t> p;
        for (int32_t j = 0; j < h; ++j)
            for (int32_t i = 0; i < w; ++i) p.push_back(bildschirm(f.fenster_x + 1 + x + i, f.fenster_y + 1 + y + j));
        return p;
    }
    static int32_t tinte(const std::vector<uint8_t>& p) {
        int32_t n = 0;
        for (uint8_t v : p) n += v == FARBE_TEXT_IM_SPIEL ? 1 : 0;
        return n;
    }
    static constexpr uint8_t FARBE_TEXT_IM_SPIEL = 10;

    HEADLESS_BACKEND backend_;
    CWinApp app_;
    HAUPTDIALOG panel_;
    std::unique_ptr<SPIEL_FELD> feld_;
};

TEST_F(RohstoffFenster, ZeigtUndAktualisiertNurSeinenBau) {
    MINE& gold = mine(100, 100, 5);
    MINE& andere = mine(120, 120, 5);
    LKW_TERMINAL& t = terminal(103, 103);
    feld_->feld_x = 101;
    feld_->feld_y = 100;
    panel_.on_rohstoff_auf(0, 0);
    ASSERT_NE(panel_.rohstoff_fenster, nullptr);
    EXPECT_EQ(panel_.rohstoff_fenster->bild_nummer, 1);
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_EQ(feld_->markierung_sichtbar, 0);
    // A second open message opens no second window.
    ROHSTOFF_FENSTER* erstes = panel_.rohstoff_fenster.get();
    panel_.on_rohstoff_auf(0, 0);
    EXPECT_EQ(panel_.rohstoff_fenster.get(), erstes);
    nachrichten();

    const std::vector<uint8_t> kapazitaet = kasten(224, 97, 32, 16);
    const std::vector<uint8_t> bestand = kasten(232, 114, 24, 16);
    EXPECT_GT(tinte(kapazitaet), 10);
    EXPECT_GT(tinte(bestand), 10);

    // A take-out from another mine leaves the box; one from the shown mine
    // redraws it at once ("24" becomes "19").
    andere.entnimm_ware(5, 5, 1, 0);
    EXPECT_EQ(kasten(232, 114, 24, 16), bestand);
    t.berechne_einzugsbereich();
    EXPECT_EQ(t.entnimm_ware(5, 5, 1, 0), 5);
    EXPECT_EQ(gold.lager.zaehler, 19);
    EXPECT_NE(kasten(232, 114, 24, 16), bestand);
    EXPECT_EQ(kasten(224, 97, 32, 16), kapazitaet);

    // Enter closes the window as its button does.
    panel_.rohstoff_fenster->SendMessage(WM_CHAR, 13, 0);
    nachrichten();
    EXPECT_EQ(panel_.rohstoff_fenster, nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_EQ(feld_->markierung_sichtbar, 1);
}

// The paint lays the whole picture, also when only a small part of the
// window was found invalid: the button must still show its image.
TEST_F(RohstoffFenster, TeilweiseUngueltigGemaltBehaeltDenKnopf) {
    mine(100, 100, 5);
    feld_->feld_x = 101;
    feld_->feld_y = 100;
    panel_.on_rohstoff_auf(0, 0);
    ASSERT_NE(panel_.rohstoff_fenster, nullptr);
    nachrichten();
    ROHSTOFF_FENSTER& f = *panel_.rohstoff_fenster;
    ASSERT_NE(f.knopf, nullptr);
    RECT r;
    f.knopf->GetWindowRect(&r);
    POINT ecke{r.left, r.top};
    f.ScreenToClient(&ecke);
    const KNOPF_PUNKT p = knopf_punkt(*f.knopf, f.knopfbild.pixel, f.knopfbild.breite, f.hintergrund.pixel,
                                      f.hintergrund.breite, ecke.x, ecke.y);
    ASSERT_TRUE(p.gefunden());
    ASSERT_TRUE(p.gezeigt());
    const RECT teil{10, 10, 60, 60};
    f.InvalidateRect(&teil);
    nachrichten();
    EXPECT_TRUE(p.gezeigt());
}

TEST_F(RohstoffFenster, AndereTastenTunNichts) {
    stelle(new STAHLWERK(100, 100), GEBAEUDETYP_STAHLWERK, 100, 100, 4, 4, FIRMA_NEUTRAL);
    feld_->feld_x = 103;
    feld_->feld_y = 102;
    panel_.on_rohstoff_auf(0, 0);
    ASSERT_NE(panel_.rohstoff_fenster, nullptr);
    EXPECT_EQ(panel_.rohstoff_fenster->bild_nummer, 6);
    EXPECT_EQ(panel_.rohstoff_fenster->bild_hoehe, 366);
    nachrichten();
    // The three capacities, one below the other.
    for (int32_t i = 0; i < 3; ++i) EXPECT_GT(tinte(kasten(224, 97 + 104 * i, 32, 16)), 10) << i;
    panel_.rohstoff_fenster->SendMessage(WM_CHAR, 'x', 0);
    nachrichten();
    EXPECT_NE(panel_.rohstoff_fenster, nullptr);
}

}  // namespace
