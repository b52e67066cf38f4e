// The keyboard shortcuts of a running game: the accelerator table, the
// building orientation, the view bookmarks, the display keys, the keys that
// stay quiet in a pause, and the panel side.
#include "app/programm_fixture.h"
#include "rahmen/tastenkuerzel.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/panel_befehle.h"

namespace {

class TastenkuerzelTest : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        ASSERT_NE(spiel_feld, nullptr);
    }
    void befehl(int32_t b) { haupt().SendMessage(WM_COMMAND, static_cast<WPARAM>(b), 0); }
    void taste(UINT code, bool umschalt = false) { druecke_taste(code, umschalt); }
};

TEST_F(TastenkuerzelTest, NurTerminalsDrehenSich) {
    struct FALL {
        int32_t auswahl, vorher, befehl, nachher;
    };
    const FALL faelle[] = {
        {6, 3, TASTE_DREHEN, 0}, {0, 1, TASTE_DREHEN, 2}, {14, 2, TASTE_DREHEN, 0}, {-1, 3, TASTE_DREHEN, 0},
        {0, 2, TASTE_OBEN, 0},   {6, 3, TASTE_OBEN, 0},   {-1, 0, TASTE_RECHTS, 0}, {6, 0, TASTE_RECHTS, 1},
        {0, 0, TASTE_UNTEN, 2},  {6, 0, TASTE_LINKS, 3},  {20, 1, TASTE_LINKS, 0},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.auswahl << " " << f.vorher << " " << f.befehl);
        d().gebaeude_auswahl = f.auswahl;
        d().ausrichtung = f.vorher;
        spiel_feld->feld_x = spiel_feld->feld_y = 5;
        befehl(f.befehl);
        EXPECT_EQ(d().ausrichtung, f.nachher);
        // The view picks its cursor cell anew.
        EXPECT_EQ(spiel_feld->altes_feld_x, -1);
    }
}

// The largest game: its view holds sites where every terminal orientation fits.
using TastenImGrossenBild = IM_GROSSEN_BILD<TastenkuerzelTest>;

TEST_F(TastenImGrossenBild, UmrissZeigtDieRichtungDerTasteGleichNachDerMaus) {
    // The map view takes a mouse move at most every 250 ms, and the main
    // loop hands it the last held-back move 250 ms after the one it took.
    // A turn key shortly after a move (the player aims, then turns), before
    // or after that hand-on, must turn the outline's entrance all the same,
    // to the way the click will build; so must a key after a still pointer,
    // Up among them.
    struct SCHRITT {
        UINT taste;
        uint32_t nach_der_maus_ms;
        int32_t richtung;
    };
    const SCHRITT schritte[] = {
        {VK_RIGHT, 300, 1}, {VK_SPACE, 100, 2},  {VK_LEFT, 400, 3}, {VK_UP, 300, 0},
        {VK_DOWN, 300, 2},  {VK_SPACE, 1000, 3}, {VK_UP, 1000, 0},
    };
    for (const int32_t typ : {0, 6}) {
        POINT punkt{};
        ASSERT_TRUE(bauplatz_im_bild(typ, punkt)) << typ;
        spiel_feld->werkzeug = WERKZEUG_GEBAEUDE;
        d().gebaeude_auswahl = typ;
        d().ausrichtung = 0;
        for (const SCHRITT& s : schritte) {
            SCOPED_TRACE(testing::Message() << "type " << typ << " key " << s.taste << " " << s.nach_der_maus_ms);
            laufe(1000);
            bewege_maus(punkt);
            ASSERT_NE(spiel_feld->einblendungs_summe().pfeil, -1);
            laufe(s.nach_der_maus_ms);
            taste(s.taste);
            EXPECT_EQ(d().ausrichtung, s.richtung);
            const EINBLENDUNGS_SUMME gezeigt = spiel_feld->einblendungs_summe();
            EXPECT_EQ(gezeigt.pfeil, s.richtung);
            // The whole footprint of the turned type, and nothing in red.
            const GEBAEUDE_TYP& t = d().gebaeude_typen[typ + s.richtung];
            EXPECT_EQ(gezeigt.umrisse[0], t.breite * t.tiefe);
            EXPECT_EQ(gezeigt.umrisse[2], 0);
            laufe(1000);
            EXPECT_EQ(spiel_feld->einblendungs_summe().pfeil, s.richtung) << "and so it stays";
        }
    }
}

TEST_F(TastenkuerzelTest, LesezeichenSetzenUndSpringen) {
    spiel_feld->mitte_versatz = 18;
    spiel_feld->ursprung_u = 10.0;
    spiel_feld->ursprung_v = 30.0;
    befehl(TASTE_LESEZEICHEN_SETZEN_1 + 2);
    EXPECT_EQ(d().lesezeichen[2].x, 58);
    EXPECT_EQ(d().lesezeichen[2].y, 38);

    // An empty bookmark does nothing.
    spiel_feld->ursprung_u = 50.0;
    spiel_feld->ursprung_v = 60.0;
    befehl(TASTE_LESEZEICHEN_1 + 5);
    EXPECT_DOUBLE_EQ(spiel_feld->ursprung_u, 50.0);
    EXPECT_DOUBLE_EQ(spiel_feld->ursprung_v, 60.0);

    // Jumping from the overview returns to zoom 1 first, to the stored origin.
    spiel_feld->zoom = 16;
    befehl(TASTE_LESEZEICHEN_1 + 2);
    EXPECT_EQ(spiel_feld->zoom, 1);
    EXPECT_DOUBLE_EQ(spiel_feld->ursprung_u, 10.0);
    EXPECT_DOUBLE_EQ(spiel_feld->ursprung_v, 30.0);

    // In the overview nothing is stored.
    spiel_feld->zoom = 16;
    befehl(TASTE_LESEZEICHEN_SETZEN_1 + 7);
    EXPECT_EQ(d().lesezeichen[7].x, -1);
}

// The bookmark keys at one game size (the parameter: its width).
class LesezeichenTest : public TastenkuerzelTest, public testing::WithParamInterface<int> {
protected:
    LesezeichenTest() {
        breite_ = GetParam();
        hoehe_ = GetParam() * 3 / 4;
    }
};

TEST_P(LesezeichenTest, SprungBringtDieGespeicherteMitteZurueck) {
    for (int32_t rotation = 0; rotation < 4; ++rotation)
        for (int32_t zoom : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " zoom " << zoom);
            haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_ROTATION_NORD + static_cast<UINT>(rotation), 0);
            spiel_feld->zoom = zoom;
            // An odd difference of the cell's coordinates puts the origin
            // between two whole values.
            spiel_feld->setze_ursprung_auf(121 + rotation, 130 + zoom);
            spiel_feld->setze_scrollbereiche();
            int32_t x = 0, y = 0;
            spiel_feld->hole_anker(x, y);
            taste(VK_F1 + 1, true);
            ASSERT_EQ(d().lesezeichen[1].x, x);
            ASSERT_EQ(d().lesezeichen[1].y, y);
            for (int i = 0; i < 3; ++i) {
                spiel_feld->SendMessage(WM_HSCROLL_KARTE, (4u << 16) | 1u, 0);
                spiel_feld->SendMessage(WM_VSCROLL_KARTE, (4u << 16) | 1u, 0);
            }
            int32_t weg_x = 0, weg_y = 0;
            spiel_feld->hole_anker(weg_x, weg_y);
            ASSERT_TRUE(weg_x != x || weg_y != y) << "the scroll moved the view";
            taste(VK_F1 + 1);
            int32_t zurueck_x = 0, zurueck_y = 0;
            spiel_feld->hole_anker(zurueck_x, zurueck_y);
            EXPECT_EQ(zurueck_x, x);
            EXPECT_EQ(zurueck_y, y);
            // Stored again, the same cell.
            taste(VK_F1 + 2, true);
            EXPECT_EQ(d().lesezeichen[2].x, x);
            EXPECT_EQ(d().lesezeichen[2].y, y);
        }
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, LesezeichenTest, testing::Values(640, 800, 1024));

TEST_F(TastenkuerzelTest, TastenLaufenDurchDieTabelle) {
    // Shift+F4 stores bookmark 3, F4 jumps to it; P pauses.
    spiel_feld->ursprung_u = 20.0;
    spiel_feld->ursprung_v = 40.0;
    taste(VK_F1 + 3, true);
    EXPECT_NE(d().lesezeichen[3].x, -1);
    EXPECT_EQ(d().pausiert, 0);
    taste('P');
    EXPECT_EQ(d().pausiert, 1);
    EXPECT_EQ(haupt_dialog->aktiver_knopf, KNOPF_SPIEL);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[2], 1) << "the pause strip shows the pause";
    taste('P');
    EXPECT_EQ(d().pausiert, 0);
    // While a screen is open the keys are off.
    haupt().oeffne_schritte();
    taste('P');
    EXPECT_EQ(d().pausiert, 0);
}

TEST_F(TastenkuerzelTest, ImPausierenBleibenKartenwerkzeugeStill) {
    const int32_t befehle[] = {TASTE_GEBAEUDE, TASTE_NEUES_GEBAEUDE, TASTE_WEGE,
                               TASTE_ZEIGER,   TASTE_HEBEN_SENKEN,   TASTE_ABREISSEN};
    for (int32_t b : befehle) {
        SCOPED_TRACE(b);
        d().pausiert = 1;
        haupt_dialog->aktiver_knopf = KNOPF_BILANZ;
        spiel_feld->werkzeug = WERKZEUG_MENUE_BILANZ;
        befehl(b);
        EXPECT_EQ(haupt_dialog->aktiver_knopf, KNOPF_BILANZ);
        EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_MENUE_BILANZ);
    }
    // Unpaused the ways key presses the ways button.
    d().pausiert = 0;
    befehl(TASTE_WEGE);
    EXPECT_EQ(haupt_dialog->aktiver_knopf, KNOPF_WEGE);
    // R and H choose the demolish and the terrain tool.
    befehl(TASTE_ABREISSEN);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_ABREISSEN);
    befehl(TASTE_HEBEN_SENKEN);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_HEBEN_SENKEN);
}

TEST_F(TastenkuerzelTest, AnzeigetasteFolgtImUntermenue) {
    d().Gitternetz = 0;
    haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_KNOPF_BASIS + KNOPF_ANZEIGE, 0);
    ASSERT_EQ(spiel_feld->werkzeug, WERKZEUG_MENUE_ANZEIGE);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[0], 0);
    befehl(TASTE_GITTERNETZ);
    EXPECT_EQ(d().Gitternetz, 1);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[0], 1);
    // Without the sub-menu the switch still flips.
    spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    befehl(TASTE_GITTERNETZ);
    EXPECT_EQ(d().Gitternetz, 0);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[0], 1);
}

TEST_F(TastenkuerzelTest, ZoomtasteWaehltDenStreifen) {
    befehl(TASTE_ZOOM_2);
    EXPECT_EQ(haupt_dialog->aktiver_knopf, KNOPF_ZOOM);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_ZOOM);
    EXPECT_EQ(d().zoom_ziel, 2);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[1], 1);
    EXPECT_EQ(haupt_dialog->eintrag_markiert[0], 0);
}

TEST_F(TastenkuerzelTest, AnimationenAusUndWiederAn) {
    d().Animationen = 1;
    spiel_feld->erzeuge_animation(20, 20, 2);
    ASSERT_NE(spiel_feld->hat_animationen(), 0);
    befehl(BEFEHL_ANIMATIONEN);
    EXPECT_EQ(d().Animationen, 0);
    EXPECT_EQ(spiel_feld->hat_animationen(), 0) << "every animated cell goes";
    for (const PUFFER_BILD& blatt : d().animationen_blatt) EXPECT_FALSE(blatt.geladen());
    befehl(BEFEHL_ANIMATIONEN);
    EXPECT_EQ(d().Animationen, 1);
}

TEST_F(TastenkuerzelTest, PanelseiteZweimalStelltAllesZurueck) {
    RECT karte_vorher, panel_vorher, karte, panel;
    spiel_feld->GetWindowRect(&karte_vorher);
    haupt_dialog->GetWindowRect(&panel_vorher);
    const int32_t seite = d().panel_links;
    ASSERT_EQ(seite, 1) << "a game starts with the panel at the left";
    // M: the panel goes to the right edge, the map to the left.
    befehl(TASTE_PANEL_SEITE);
    EXPECT_EQ(d().panel_links, 0);
    spiel_feld->GetWindowRect(&karte);
    haupt_dialog->GetWindowRect(&panel);
    EXPECT_EQ(karte.left, 0);
    EXPECT_EQ(panel.left, d().puffer_breite + 2);
    // M again: every window where it was.
    befehl(TASTE_PANEL_SEITE);
    EXPECT_EQ(d().panel_links, seite);
    spiel_feld->GetWindowRect(&karte);
    haupt_dialog->GetWindowRect(&panel);
    EXPECT_EQ(karte.left, karte_vorher.left);
    EXPECT_EQ(karte.top, karte_vorher.top);
    EXPECT_EQ(panel.left, panel_vorher.left);
    EXPECT_EQ(panel.top, panel_vorher.top);
}

}  // namespace
