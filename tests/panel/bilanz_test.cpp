// The annual balance and credit, the board's chart and the economy news'
// date line: amounts as the balance writes them, the credit steps with
// their limits, the rows against the statistics they read.
#include "app/programm_fixture.h"
#include "app/statistik.h"
#include "gfx/sound_system.h"
#include "panel/bilanz_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/news_fenster.h"

#include <climits>

namespace {

class BilanzTest : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        ASSERT_NE(haupt_dialog, nullptr);
        setze_statistik_zurueck();
    }
    int32_t& kredit() { return statistik_daten.kredit[0]; }
    int64_t& kasse() { return d().kasse[0]; }
};

TEST_F(BilanzTest, BetraegeInDreiergruppenOhneWaehrung) {
    struct FALL {
        int64_t betrag;
        const char* text;
    };
    const FALL faelle[] = {
        {0, "0"},
        {999, "999"},
        {1005, "1.005"},
        {1000000, "1.000.000"},
        {-1500, "-1.500"},
        {-7, "-7"},
        {2000000000, "2.000.000.000"},
        {-2147483648LL, "-2.147.483.648"},
    };
    for (const FALL& f : faelle) EXPECT_EQ(BILANZ_FENSTER::betrag_text(f.betrag), f.text) << f.betrag;
}

TEST_F(BilanzTest, KreditInSchrittenBisZurGrenze) {
    kasse() = -10000;
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(BILANZ_FENSTER::nimm_kredit()) << i;
    EXPECT_EQ(kredit(), 1000000);
    EXPECT_EQ(kasse(), 990000) << "cash rises by each step, also from below 0";
    EXPECT_FALSE(BILANZ_FENSTER::nimm_kredit()) << "the 21st step";
    EXPECT_EQ(kredit(), 1000000);
    EXPECT_EQ(kasse(), 990000);
    // The statistics stay as they are: the loan shows only as interest.
    EXPECT_EQ(statistik_daten.einnahmen[0][1], 0);
    EXPECT_EQ(statistik_daten.jahresgewinn[0][1], 0);
}

TEST_F(BilanzTest, TilgungNurMitGenugKasse) {
    struct FALL {
        int32_t kredit;
        int64_t kasse;
        bool getilgt;
        int32_t kredit_danach;
        int64_t kasse_danach;
        const char* was;
    };
    const FALL faelle[] = {
        {0, 1000000, false, 0, 1000000, "no loan"},
        {100000, 50000, false, 100000, 50000, "exactly 50.000 is not enough"},
        {100000, 50001, true, 50000, 1, "50.001 leaves 1"},
        // A loan read from a file that is no whole step is repaid to 0, never below.
        {30000, 200000, true, 0, 170000, "part of a step"},
    };
    for (const FALL& f : faelle) {
        kredit() = f.kredit;
        kasse() = f.kasse;
        EXPECT_EQ(BILANZ_FENSTER::zahle_kredit_zurueck(), f.getilgt) << f.was;
        EXPECT_EQ(kredit(), f.kredit_danach) << f.was;
        EXPECT_EQ(kasse(), f.kasse_danach) << f.was;
    }
    // A loan near the limit that one more step would carry past it stays.
    kredit() = 990000;
    kasse() = 0;
    EXPECT_FALSE(BILANZ_FENSTER::nimm_kredit());
    EXPECT_EQ(kredit(), 990000);
    EXPECT_EQ(kasse(), 0);
    // Cash that would overflow takes nothing either.
    kredit() = 0;
    kasse() = INT64_MAX - 10;
    EXPECT_FALSE(BILANZ_FENSTER::nimm_kredit());
    EXPECT_EQ(kredit(), 0);
    // Nor does cash that one step would carry past what a game can hold
    // (a save of it would not load again).
    kasse() = KASSE_HOECHSTENS - KREDIT_SCHRITT + 1;
    EXPECT_FALSE(BILANZ_FENSTER::nimm_kredit());
    kasse() = KASSE_HOECHSTENS - KREDIT_SCHRITT;
    EXPECT_TRUE(BILANZ_FENSTER::nimm_kredit());
    EXPECT_EQ(kasse(), KASSE_HOECHSTENS);
}

TEST_F(BilanzTest, ZeilenLesenDieStatistikDesSpielers) {
    STATISTIK& s = statistik_daten;
    STATISTIK_PAAR* felder[] = {&s.fahrzeugkauf_kosten, &s.gebaeudekauf_kosten, &s.wegebau_kosten,  &s.fahrtkosten,
                                &s.abriss_kosten,       &s.sonstige_kosten,     &s.rohstoff_kosten, &s.zins_kosten,
                                &s.einnahmen,           &s.jahresgewinn,        &s.gesamtgewinn};
    for (int32_t i = 0; i < 11; ++i) {
        (*felder[i])[0][0] = 100 * (i + 1);
        (*felder[i])[0][1] = 100 * (i + 1) + 1;
        (*felder[i])[1][0] = -999;  // a rival's figures are not the player's
    }
    const int64_t erwartet_alt[10] = {100, 200, 300, 400, 500 + 600, 700, 800, 900, 1000, 1100};
    for (int32_t r = 0; r < 10; ++r) {
        EXPECT_EQ(BILANZ_FENSTER::zeilenwert(r, 0), erwartet_alt[r]) << r;
        EXPECT_EQ(BILANZ_FENSTER::zeilenwert(r, 1), erwartet_alt[r] + (r == 4 ? 2 : 1)) << r;
    }
}

TEST_F(BilanzTest, BilanzOeffnetUndKreditKnoepfe) {
    haupt_dialog->SendMessage(WM_BILANZ_AUF, 0, 0);
    BILANZ_FENSTER* b = haupt_dialog->bilanz_fenster.get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_EQ(d().dialog_offen, 0) << "the clock runs on";
    const int64_t vorher = kasse();
    b->SendMessage(WM_COMMAND, 40174, 0);
    EXPECT_EQ(kredit(), 50000);
    EXPECT_EQ(kasse(), vorher + 50000);
    b->SendMessage(WM_COMMAND, 40175, 0);
    EXPECT_EQ(kredit(), 0);
    EXPECT_EQ(kasse(), vorher);
    b->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->bilanz_fenster, nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
}

TEST_F(BilanzTest, VorstandsbalkenAusFrischemHintergrund) {
    haupt_dialog->SendMessage(WM_VORSTAND_AUF, 0, 0);
    VORSTAND_FENSTER* v = haupt_dialog->vorstand_fenster.get();
    ASSERT_NE(v, nullptr);
    const auto punkt = [v](int32_t x, int32_t y) { return v->diagramm.pixel[y * v->diagramm.breite + x]; };
    v->zeichne_diagramm(40);
    EXPECT_EQ(punkt(100, 150), 28) << "the votes not won from y 150";
    EXPECT_NE(punkt(100, 149), 28);
    EXPECT_EQ(punkt(200, 190), 195) << "the player's votes from y 190";
    EXPECT_NE(punkt(200, 189), 195);
    // A later paint with fewer votes leaves nothing of the earlier bar.
    v->zeichne_diagramm(10);
    EXPECT_NE(punkt(200, 200), 195);
    EXPECT_EQ(punkt(200, 250), 195);
    // Outside 0..100 the chart shows the nearest end.
    v->zeichne_diagramm(250);
    EXPECT_EQ(punkt(200, 70), 195);
    EXPECT_NE(punkt(200, 69), 195);
    EXPECT_NE(punkt(100, 269), 28);
    v->zeichne_diagramm(-30);
    EXPECT_EQ(punkt(100, 70), 28);
    EXPECT_NE(punkt(200, 269), 195);
    v->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->vorstand_fenster, nullptr);
}

TEST_F(BilanzTest, WirtschaftsnewsDatumszeile) {
    d().monat = 10;  // November
    d().jahr = 1975;
    d().ereignis = 2;
    d().ereignisse[2].restdauer = 3;
    EXPECT_EQ(WIRTSCHAFTSNEWS_FENSTER::datumszeile(3), "Februar 1976");
    EXPECT_EQ(WIRTSCHAFTSNEWS_FENSTER::datumszeile(0), "") << "the end of an event has no date";
    // With no event running the line names the current month.
    d().ereignis = -1;
    EXPECT_EQ(WIRTSCHAFTSNEWS_FENSTER::datumszeile(3), "November 1975");
    d().ereignis = -2;
    EXPECT_EQ(WIRTSCHAFTSNEWS_FENSTER::datumszeile(3), "November 1975");
}

TEST_F(BilanzTest, WirtschaftsnewsBringtDenKlangAmLevelstart) {
    ASSERT_NE(sound_system, nullptr);
    d().musik_neustart = 1;
    sound_system->cd_spielt = 0;
    haupt_dialog->SendMessage(WM_WIRTSCHAFTSNEWS_AUF, 0, 0);
    WIRTSCHAFTSNEWS_FENSTER* w = haupt_dialog->wirtschaftsnews_fenster.get();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(d().letzte_wirtschaftsnews, 0);
    EXPECT_EQ(sound_system->cd_spielt, 0) << "the start's music waits for the close";
    w->SendMessage(WM_CHAR, 13, 0);
    EXPECT_EQ(haupt_dialog->wirtschaftsnews_fenster, nullptr);
    EXPECT_EQ(d().musik_neustart, 0);
    EXPECT_EQ(sound_system->cd_spielt, 1);
    EXPECT_TRUE(tasten_an());
}

}  // namespace
