// The company statistics in a running game, opened through the main window
// as the panel's "Statistik" strip opens it: the series list by the
// industries of the year, each series and both spans picked by clicks, the
// value axis for large, small, negative and empty histories, the periods
// before the game's start, the curves of the companies taking part, the
// close by OK, Enter and the main window, and its picture.
#include "screens/fs_statistik.h"

#include "app/gegner.h"
#include "app/programm_fixture.h"
#include "app/statistik.h"
#include "gfx/listbox.h"
#include "mapview/golden_bild.h"
#include "screens/kauf_regeln.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Rows of the graph's value axis as the screen places its points: top 10, bottom 210.
constexpr int32_t OBEN = 46 + 10, UNTEN = 46 + 210;

std::vector<std::string> zeilen(const LISTBOX& l) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < l.hole_anzahl(); ++i) {
        char text[LISTE_TEXTBLOCK];
        l.hole_text(i, text);
        v.emplace_back(text);
    }
    return v;
}

class StatistikBildschirm : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        setze_statistik_zurueck();
        d().jahr = 1975;
        d().monat = 4;
    }
    FS_STATISTIK* oeffne() {
        haupt().SendMessage(WM_STATISTIK_AUF, 0, 0);
        nachrichten();
        return haupt().fs_statistik.get();
    }
    // A click on row `zeile` of a list, as the player picks it.
    static void klicke(LISTBOX& l, int32_t zeile) { l.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(20, zeile * 17 + 8)); }
    // The y of company c's point i, relative to the area.
    static int32_t y(const FS_STATISTIK& s, int32_t c, int32_t i) { return s.kurven[c][i].y - s.versatz_y; }
    // Pixels of the colour nearest to `farbe` inside the graph on the screen.
    static int32_t pixel_in_grafik(const FS_STATISTIK& s, COLORREF farbe) {
        const BILDSCHIRM& b = hole_bildschirm();
        const UINT index = GetNearestPaletteIndex(s.knopf_bild.fenster_palette, farbe);
        int32_t n = 0;
        for (int32_t yy = 46; yy < 286; ++yy)
            for (int32_t xx = 363; xx < 615; ++xx)
                n += b.pixel[(yy + s.versatz_y) * b.breite + xx + s.versatz_x] == index;
        return n;
    }
};

TEST(StatistikAchse, ObenUndUnten) {
    struct FALL {
        int64_t wert, oben;
    };
    const FALL oben[] = {{0, 100},
                         {50, 100},
                         {537, 537},
                         {999, 999},
                         {1000, 1000},
                         {1001, 2000},
                         {10000, 10000},
                         {12345, 20000},
                         {999999, 1000000},
                         {1000001, 2000000},
                         {2147483647, 3000000000}};
    for (const FALL& f : oben) EXPECT_EQ(statistik_achse_oben(f.wert), f.oben) << f.wert;
    const FALL unten[] = {{0, 0},         {-50, -50},     {-150, -150},         {-999, -999},
                          {-1000, -1000}, {-1001, -2000}, {-1234567, -2000000}, {-2147483648LL, -3000000000LL}};
    for (const FALL& f : unten) EXPECT_EQ(statistik_achse_unten(f.wert), f.oben) << f.wert;
}

// The axis labels mark every group: the rounded top of the largest
// amounts lies beyond a thousand millions.
TEST(StatistikAchse, ZahlenInGruppen) {
    char t[40];
    EXPECT_STREQ(geld_text(t, sizeof t, 3000000000LL, GELD_ENDE::KEINE), "3.000.000.000");
    EXPECT_STREQ(geld_text(t, sizeof t, -2000000, GELD_ENDE::KEINE), "-2.000.000");
    EXPECT_STREQ(geld_text(t, sizeof t, 20000, GELD_ENDE::KEINE), "20.000");
    EXPECT_STREQ(geld_text(t, sizeof t, -25, GELD_ENDE::KEINE), "-25");
    EXPECT_STREQ(geld_text(t, sizeof t, 3000000000LL), "3.000.000.000,-") << "money as the sales statistics write it";
}

TEST_F(StatistikBildschirm, ReihenNachDenIndustrienDesJahres) {
    const std::vector<std::string> immer_vorn = {"Jahresgewinn", "Gesamtgewinn", "Gesamteinnahmen"};
    const std::vector<std::string> immer_hinten = {"Anzahl Fahrzeuge", "L\x1dnge Streckennetz", "Gesamtkosten",
                                                   "Firmenwert", "Punkte"};
    struct FALL {
        int32_t jahr, monat;
        std::vector<std::string> industrien;
        std::vector<int8_t> codes;
    };
    const FALL faelle[] = {
        {1960,
         0,
         {"Einnahmen Holz", "Einnahmen Schmuck", "Einnahmen Spiel", "Einnahmen Sport"},
         {0, 1, 2, 3, 4, 5, 6, 9}},
        {1970,
         5,
         {"Einnahmen Holz", "Einnahmen Schmuck", "Einnahmen Spiel", "Einnahmen Sport"},
         {0, 1, 2, 3, 4, 5, 6, 9}},
        {1970,
         6,
         {"Einnahmen Holz", "Einnahmen Schmuck", "Einnahmen Spiel", "Einnahmen Sport", "Einnahmen Elektro"},
         {0, 1, 2, 3, 4, 5, 6, 7, 9}},
        {1980,
         0,
         {"Einnahmen Holz", "Einnahmen Schmuck", "Einnahmen Spiel", "Einnahmen Sport", "Einnahmen Elektro",
          "Einnahmen Auto"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.jahr << "/" << f.monat);
        d().jahr = f.jahr;
        d().monat = f.monat;
        FS_STATISTIK* s = oeffne();
        ASSERT_NE(s, nullptr);
        std::vector<std::string> erwartet = immer_vorn;
        erwartet.insert(erwartet.end(), f.industrien.begin(), f.industrien.end());
        erwartet.insert(erwartet.end(), immer_hinten.begin(), immer_hinten.end());
        EXPECT_EQ(zeilen(*s->reihen_liste), erwartet);
        for (size_t i = 0; i < f.codes.size(); ++i) EXPECT_EQ(s->reihen_code[i], f.codes[i]) << i;
        EXPECT_EQ(s->reihen_liste->hole_auswahl(), 0);
        EXPECT_EQ(s->reihen_liste->hole_markierung(0), 1);
        EXPECT_EQ(zeilen(*s->zeitraum_liste), (std::vector<std::string>{"12 Jahre", "12 Monate"}));
        EXPECT_EQ(s->reihe, 0);
        EXPECT_EQ(s->zeitraum, 0);
        s->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    }
    // Without any industry of the year the list still holds its eight rows.
    for (int32_t t = GEBAEUDETYP_AUTOINDUSTRIE; t <= GEBAEUDETYP_SCHMUCKINDUSTRIE; ++t)
        d().gebaeude_typen[t].einfuehrung = 1990;
    d().jahr = 1960;
    FS_STATISTIK* s = oeffne();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->reihen_liste->hole_anzahl(), 8);
    const int8_t codes[8] = {0, 1, 2, 9, 10, 11, 12, 13};
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(s->reihen_code[i], codes[i]) << i;
}

// Every row and both spans reach their own history: company 0's last
// period holds the code of the series (times 1000, the months' history one
// more), so each pick shows a different top.
TEST_F(StatistikBildschirm, JedeReiheUndBeideZeitraeume) {
    d().jahr = 1990;
    for (int32_t code = 0; code < STATISTIK_REIHEN; ++code) {
        const STATISTIK_REIHE& r = STATISTIK_REIHEN_TABELLE[code];
        (statistik_daten.*r.jahre)[0][11] = (code + 1) * 1000;
        (statistik_daten.*r.monate)[0][11] = (code + 1) * 1000 + 1;
    }
    FS_STATISTIK* s = oeffne();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->reihen_liste->hole_anzahl(), STATISTIK_REIHEN);
    for (int32_t zeitraum : {1, 0}) {
        klicke(*s->zeitraum_liste, zeitraum);
        EXPECT_EQ(s->zeitraum, zeitraum);
        for (int32_t zeile = 0; zeile < STATISTIK_REIHEN; ++zeile) {
            SCOPED_TRACE(testing::Message() << "span " << zeitraum << " row " << zeile);
            klicke(*s->reihen_liste, zeile);
            EXPECT_EQ(s->reihe, zeile) << "every series is listed in 1990, in code order";
            EXPECT_EQ(s->reihen_liste->hole_markierung(zeile), 1);
            const int64_t wert = (zeile + 1) * 1000 + zeitraum;
            EXPECT_EQ(s->achse_oben, statistik_achse_oben(wert));
            EXPECT_EQ(s->achse_unten, 0);
            EXPECT_EQ(y(*s, 0, 11), UNTEN - static_cast<int32_t>(wert * 200 / s->achse_oben));
            EXPECT_EQ(y(*s, 0, 10), UNTEN);
            EXPECT_EQ(s->kurven[0][3].x - s->versatz_x, 255 + 121 + 60);
        }
    }
}

// The edge cases of the axis, through the series they belong to: points
// and label values follow the top and the bottom.
TEST_F(StatistikBildschirm, AchseUndPunkteNachDenWerten) {
    struct FALL {
        const char* was;
        int32_t reihe;               // the row, which is also the code in 1975 up to Sport
        std::vector<int32_t> werte;  // company 0, entries 0.. of the yearly history
        int64_t oben, unten;
        std::vector<int32_t> punkte_y;  // of the same entries
        std::vector<std::string> beschriftung;
    };
    const std::vector<std::string> bis_100 = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"};
    const FALL faelle[] = {
        {"all zero", 2, {}, 100, 0, {UNTEN, UNTEN}, bis_100},
        {"537 unrounded",
         2,
         {537, 0},
         537,
         0,
         {OBEN, UNTEN},
         {"537", "484", "430", "376", "323", "269", "215", "162", "108", "54", "0"}},
        {"10,000 exactly",
         2,
         {10000, 5000},
         10000,
         0,
         {OBEN, UNTEN - 100},
         {"10.000", "9.000", "8.000", "7.000", "6.000", "5.000", "4.000", "3.000", "2.000", "1.000", "0"}},
        {"12,345 rounds up",
         2,
         {12345},
         20000,
         0,
         {UNTEN - 123},
         {"20.000", "18.000", "16.000", "14.000", "12.000", "10.000", "8.000", "6.000", "4.000", "2.000", "0"}},
        {"signed -150..80",
         0,
         {-150, 80, 0},
         100,
         -150,
         {UNTEN, UNTEN - 184, UNTEN - 120},
         {"100", "75", "50", "25", "0", "-25", "-50", "-75", "-100", "-125", "-150"}},
        {"a small loss keeps its own bottom",
         0,
         {-50, 0},
         100,
         -50,
         {UNTEN, UNTEN - 66},
         {"100", "85", "70", "55", "40", "25", "10", "-5", "-20", "-35", "-50"}},
        {"millions both ways",
         1,
         {-1234567, 2000000, 0},
         2000000,
         -2000000,
         {UNTEN - 38, OBEN, UNTEN - 100},
         {"2.000.000", "1.600.000", "1.200.000", "800.000", "400.000", "0", "-400.000", "-800.000", "-1.200.000",
          "-1.600.000", "-2.000.000"}},
        // A span that tenths do not divide: the tenth is cut to whole units
        // first and then taken j times, so the fifth label reads 0 and the
        // last stops short of the bottom.
        {"signed -153..100",
         0,
         {-153, 100, 0},
         100,
         -153,
         {UNTEN, OBEN, UNTEN - 120},
         {"100", "75", "50", "25", "0", "-25", "-50", "-75", "-100", "-125", "-150"}},
        {"signed -1,500..537",
         1,
         {-1500, 537},
         537,
         -2000,
         {UNTEN - 39, OBEN},
         {"537", "284", "31", "-222", "-475", "-728", "-981", "-1.234", "-1.487", "-1.740", "-1.993"}},
        {"a non-negative series ignores losses", 2, {-100, 200}, 200, 0, {UNTEN + 100, OBEN}, {}},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.was);
        setze_statistik_zurueck();
        const STATISTIK_REIHE& r = STATISTIK_REIHEN_TABELLE[f.reihe];
        for (size_t i = 0; i < f.werte.size(); ++i) (statistik_daten.*r.jahre)[0][i] = f.werte[i];
        FS_STATISTIK* s = oeffne();
        ASSERT_NE(s, nullptr);
        klicke(*s->reihen_liste, f.reihe);
        ASSERT_EQ(s->reihe, f.reihe);
        EXPECT_EQ(s->achse_oben, f.oben);
        EXPECT_EQ(s->achse_unten, f.unten);
        for (size_t i = 0; i < f.punkte_y.size(); ++i) EXPECT_EQ(y(*s, 0, static_cast<int32_t>(i)), f.punkte_y[i]) << i;
        for (size_t j = 0; j < f.beschriftung.size(); ++j) {
            char text[40];
            EXPECT_EQ(geld_text(text, sizeof text, s->achsen_wert(static_cast<int32_t>(j)), GELD_ENDE::KEINE),
                      f.beschriftung[j])
                << j;
        }
        s->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    }
}

// Periods before January 1960 lie on the bottom of the axis, but the
// statistics themselves stay as they were: looking changes no saved game.
TEST_F(StatistikBildschirm, VorDemStartAufDerAchseOhneDieStatistikZuAendern) {
    d().jahr = 1960;
    d().monat = 2;
    for (int32_t c = 0; c < FIRMEN; ++c)
        for (int32_t i = 0; i < HISTORIE_EINTRAEGE; ++i) {
            statistik_daten.jahresgewinn_monate[c][i] = 40 * i - 300;
            statistik_daten.jahresgewinn_jahre[c][i] = 1000 * i;
        }
    STATISTIK vorher;
    std::memcpy(&vorher, &statistik_daten, sizeof vorher);
    FS_STATISTIK* s = oeffne();
    ASSERT_NE(s, nullptr);
    // Twelve years up to 1959: every one lies before the start.
    for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) EXPECT_EQ(y(*s, 0, i), UNTEN) << i;
    klicke(*s->zeitraum_liste, 1);
    // March 1960: entries 0..9 are the months before January 1960.
    EXPECT_EQ(s->achse_unten, -300);
    EXPECT_EQ(s->achse_oben, 140);
    for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) {
        const int64_t wert = i < 10 ? -300 : 40 * i - 300;
        EXPECT_EQ(s->werte_gezeigt[0][i], wert) << i;
        EXPECT_EQ(y(*s, 0, i), UNTEN - static_cast<int32_t>((wert + 300) * 200 / 440)) << i;
    }
    s->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    EXPECT_EQ(std::memcmp(&vorher, &statistik_daten, sizeof vorher), 0);
}

// A rival that left the game has no curve: only the player's and the
// taking-part rivals' colours appear in the graph.
TEST_F(StatistikBildschirm, NurDieTeilnehmerHabenKurven) {
    for (int32_t c = 0; c < FIRMEN; ++c) {
        d().firmenfarbe[c] = static_cast<uint8_t>(c);
        for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) statistik_daten.gesamteinnahmen_jahre[c][i] = 1000 * (c + 1) * i;
    }
    ASSERT_NE(d().gegner[1], nullptr);
    d().gegner[1]->zustand = 0;
    FS_STATISTIK* s = oeffne();
    ASSERT_NE(s, nullptr);
    klicke(*s->reihen_liste, 2);
    EXPECT_TRUE(FS_STATISTIK::nimmt_teil(0));
    EXPECT_TRUE(FS_STATISTIK::nimmt_teil(1));
    EXPECT_FALSE(FS_STATISTIK::nimmt_teil(2));
    EXPECT_TRUE(FS_STATISTIK::nimmt_teil(3));
    const COLORREF farben[4] = {RGB(255, 0, 0), RGB(90, 198, 90), RGB(0, 90, 231), RGB(255, 255, 8)};
    EXPECT_GT(pixel_in_grafik(*s, farben[0]), 100);
    EXPECT_GT(pixel_in_grafik(*s, farben[1]), 100);
    EXPECT_EQ(pixel_in_grafik(*s, farben[2]), 0) << "rival 2 takes no part";
    EXPECT_GT(pixel_in_grafik(*s, farben[3]), 100);
    // Switching to an empty series clears the old curves from the graph.
    klicke(*s->reihen_liste, 9);
    for (int32_t c = 0; c < FIRMEN; ++c)
        for (int32_t i = 0; i < STATISTIK_PUNKTE; ++i) EXPECT_EQ(y(*s, c, i), UNTEN);
    EXPECT_EQ(pixel_in_grafik(*s, farben[1]), 0) << "the player's curve covers the others on the zero line";
}

TEST_F(StatistikBildschirm, OkEnterUndAllesSchliessen) {
    enum WEG { OK, ENTER_TASTE, ENTER_ZEICHEN, ALLE_SCHLIESSEN };
    for (WEG weg : {OK, ENTER_TASTE, ENTER_ZEICHEN, ALLE_SCHLIESSEN}) {
        SCOPED_TRACE(weg);
        FS_STATISTIK* s = oeffne();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(d().vollbild_offen, 1);
        EXPECT_FALSE(tasten_an());
        s->SendMessage(WM_CHAR, 'x', 0);
        ASSERT_EQ(haupt().fs_statistik.get(), s) << "other characters do nothing";
        switch (weg) {
            case OK: s->SendMessage(WM_COMMAND, ID_PROD_OK, 0); break;
            case ENTER_TASTE: druecke_taste(VK_RETURN); break;
            case ENTER_ZEICHEN: s->SendMessage(WM_CHAR, 13, 0); break;
            case ALLE_SCHLIESSEN: haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0); break;
        }
        EXPECT_EQ(haupt().fs_statistik, nullptr);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_TRUE(tasten_an());
    }
}

// The screen at 640 x 480: a profit history of three companies with losses,
// compared with its golden picture (MONTANOR_GOLDEN_NEU=1 writes it anew):
// the chart and below it the legend, whose fourth row stays empty.
TEST_F(StatistikBildschirm, GoldenesBild) {
    std::strcpy(d().firmenname[0], "Montan AG");
    d().gegner[2]->zustand = 0;
    const int32_t werte[3][12] = {
        {-120000, -80000, 15000, 60000, 45000, 130000, 210000, 190000, 260000, 340000, 300000, 420000},
        {20000, 35000, 50000, 40000, 90000, 70000, 60000, 110000, 150000, 120000, 180000, 200000},
        {-30000, 10000, -60000, -20000, 30000, 80000, 40000, 20000, -10000, 60000, 90000, 70000},
    };
    for (int32_t c = 0; c < 3; ++c)
        for (int32_t i = 0; i < 12; ++i) statistik_daten.jahresgewinn_jahre[c][i] = werte[c][i];
    FS_STATISTIK* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->Invalidate();
    nachrichten();
    EXPECT_EQ(vergleiche_bildschirm_mit_golden("statistik_jahresgewinn", {255, 46, 615, 381}), 0u);
}

}  // namespace
