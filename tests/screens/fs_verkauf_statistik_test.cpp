// The sales statistics in a running game: a shop placed on the prepared
// level, its sales screen opened as a pointer click opens it and the
// statistics reached through its button; the product picker, the chart's
// scale and bars for empty, negative and too large months, the two views,
// the turns with the sales screen, what OK, Enter, cancel and closing all
// hand back to the sales screen, and its picture.
#include "screens/fs_verkauf_statistik.h"

#include "screens/fs_verkauf.h"
#include "screens/produkt_auswahl.h"

#include "app/programm_fixture.h"
#include "buildings/laden.h"
#include "gfx/listbox.h"
#include "mapview/golden_bild.h"
#include "mapview/spiel_feld.h"

#include "gemeinsam/firmenfarben_pruefung.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class VerkaufsStatistik : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        d().kasse[0] = 100'000'000;  // enough for every shop a test places
    }
    // A shop of the type placed on the level, the map view's cursor on it.
    LADEN* baue(int32_t typ) {
        int32_t x = 0, y = 0;
        const int32_t index = baue_irgendwo(typ, x, y);
        if (index == 0) return nullptr;
        spiel_feld->feld_x = x;
        spiel_feld->feld_y = y;
        return dynamic_cast<LADEN*>(gebaeude_tabelle->hole(index));
    }
    // The sales screen, then its statistics button.
    FS_VERKAUF_STATISTIK* oeffne() {
        haupt().SendMessage(WM_VERKAUF_AUF, 0, 0);
        if (fs_verkauf == nullptr) return nullptr;
        fs_verkauf->SendMessage(WM_COMMAND, ID_STATISTIK, 0);
        nachrichten();
        return haupt().fs_verkauf_statistik.get();
    }
    // A click on the product row, then one in the picker's grid cell; the
    // pick arrives posted.
    void waehle(FS_VERKAUF_STATISTIK& s, int32_t zelle) {
        s.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(40 + s.versatz_x, 340 + s.versatz_y));
        ASSERT_TRUE(s.produkt_auswahl->IsWindowVisible());
        s.produkt_auswahl->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(120 + 64 * (zelle % 3), 60 + 90 * (zelle / 3)));
        nachrichten();
        EXPECT_FALSE(s.produkt_auswahl->IsWindowVisible());
    }
    // A click on row `zeile` of the view list.
    void ansicht(FS_VERKAUF_STATISTIK& s, int32_t zeile) {
        s.ansicht_liste->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(20, 17 * zeile + 8));
        nachrichten();
    }
    static std::vector<int32_t> angebot(const PRODUKT_AUSWAHL& a) {
        std::vector<int32_t> v;
        for (int32_t g = 0; g < a.anzahl_gruppen; ++g)
            for (int32_t i = 0; i < a.anzahl_in_gruppe[g]; ++i) v.push_back(a.produkte[g][i]);
        return v;
    }
    // The pixel of the chart at (x, y) of its own surface.
    static uint8_t grafik_pixel(const FS_VERKAUF_STATISTIK& s, int32_t x, int32_t y) {
        return s.grafik.pixel[static_cast<size_t>(y) * static_cast<size_t>(s.grafik.breite) + static_cast<size_t>(x)];
    }
};

TEST(VerkaufsStatistikSkala, ObergrenzeUndBalken) {
    struct FALL {
        int64_t hoechster, oben;
    };
    const FALL faelle[] = {
        {0, 100},
        {57, 100},
        {100, 100},
        {150, 150},
        {999, 999},
        {1'000, 1'000},
        {1'001, 2'000},
        {4'321, 5'000},
        {99'999, 100'000},
        {100'001, 200'000},
        {12'000'000, 20'000'000},
        {999'999'999, 1'000'000'000},
    };
    for (const FALL& f : faelle)
        EXPECT_EQ(FS_VERKAUF_STATISTIK::berechne_obergrenze(f.hoechster), f.oben) << f.hoechster;
    EXPECT_EQ(FS_VERKAUF_STATISTIK::balkenhoehe(12'000'000, 20'000'000), 120);
    EXPECT_EQ(FS_VERKAUF_STATISTIK::balkenhoehe(999'999'999, 1'000'000'000), 199) << "no overflow on the way";
    EXPECT_EQ(FS_VERKAUF_STATISTIK::balkenhoehe(4'321, 5'000), 172);
    EXPECT_EQ(FS_VERKAUF_STATISTIK::balkenhoehe(-300, 1'000), -60);
}

TEST(VerkaufsStatistikSkala, UeberschriftDerZwoelfMonate) {
    struct FALL {
        int32_t monat, jahr;
        const char* text;
    };
    const FALL faelle[] = {
        {4, 1965, "Jun 1964 - Mai 1965"},
        {11, 1965, "Jan 1965 - Dez 1965"},
        {0, 1960, "Feb 1959 - Jan 1960"},
    };
    for (const FALL& f : faelle) {
        char text[40];
        EXPECT_STREQ(FS_VERKAUF_STATISTIK::ueberschrift(text, sizeof text, f.monat, f.jahr), f.text);
    }
}

TEST_F(VerkaufsStatistik, OeffnenWechselnUndZurueck) {
    LADEN* l = baue(GEBAEUDETYP_SPIELWARENLADEN);
    ASSERT_NE(l, nullptr);
    haupt().SendMessage(WM_VERKAUF_AUF, 0, 0);
    ASSERT_NE(fs_verkauf, nullptr);
    fs_verkauf->produkt = 9;
    fs_verkauf->SendMessage(WM_COMMAND, ID_STATISTIK, 0);
    nachrichten();
    FS_VERKAUF_STATISTIK* s = haupt().fs_verkauf_statistik.get();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(fs_verkauf->IsWindowVisible()) << "the sales screen steps aside";
    EXPECT_TRUE(s->IsWindowVisible());
    EXPECT_EQ(s->gebaeude_typ, GEBAEUDETYP_SPIELWARENLADEN);
    EXPECT_EQ(s->produkt, 9) << "it starts with the sales screen's product";
    EXPECT_EQ(s->ansicht, 0);
    EXPECT_TRUE(s->hintergrund.geladen());
    EXPECT_TRUE(s->knopf_bild.geladen());
    EXPECT_EQ(s->grafik.breite, GRAFIK_BREITE);
    EXPECT_EQ(s->grafik.hoehe(), GRAFIK_HOEHE);
    EXPECT_STREQ(s->monatsnamen[4], "Mai");
    char text[LISTE_TEXTBLOCK];
    ASSERT_EQ(s->ansicht_liste->hole_anzahl(), 2);
    s->ansicht_liste->hole_text(1, text);
    EXPECT_STREQ(text, "Bedarf/Gelieferte Einh.");
    EXPECT_EQ(s->ansicht_liste->hole_auswahl(), 0);
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_FALSE(tasten_an());

    // Another product and the other view, then to the sales screen and back:
    // the same screen comes back as it was left.
    waehle(*s, 2);
    EXPECT_EQ(s->produkt, 10);
    ansicht(*s, 1);
    EXPECT_EQ(s->ansicht, 1);
    s->SendMessage(WM_COMMAND, ID_STATISTIK, 0);
    nachrichten();
    ASSERT_EQ(haupt().fs_verkauf_statistik.get(), s);
    EXPECT_FALSE(s->IsWindowVisible());
    ASSERT_NE(fs_verkauf, nullptr);
    EXPECT_TRUE(fs_verkauf->IsWindowVisible());
    EXPECT_EQ(fs_verkauf->produkt, 9) << "the statistics' choice is their own";
    fs_verkauf->SendMessage(WM_COMMAND, ID_STATISTIK, 0);
    nachrichten();
    ASSERT_EQ(haupt().fs_verkauf_statistik.get(), s);
    EXPECT_TRUE(s->IsWindowVisible());
    EXPECT_FALSE(fs_verkauf->IsWindowVisible());
    EXPECT_EQ(s->produkt, 10);
    EXPECT_EQ(s->ansicht, 1);
    s->SendMessage(WM_COMMAND, ID_PROD1_ABBRUCH, 0);
    nachrichten();
    EXPECT_EQ(haupt().fs_verkauf_statistik, nullptr);
    EXPECT_EQ(fs_verkauf, nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
}

// The statistics close the sales screen with their own choice: OK and Enter
// store its edits, cancel and closing everything store nothing.
TEST_F(VerkaufsStatistik, OkUndAbbruchGehenAnDenVerkauf) {
    enum class ENDE { OK, ENTER, ABBRUCH, ALLE };
    struct FALL {
        const char* name;
        ENDE ende;
        int32_t stufe;
    };
    const FALL faelle[] = {
        {"OK", ENDE::OK, 2},
        {"Enter", ENDE::ENTER, 2},
        {"cancel", ENDE::ABBRUCH, 0},
        {"everything closed", ENDE::ALLE, 0},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.name);
        LADEN* l = baue(GEBAEUDETYP_SPORTGESCHAEFT);
        ASSERT_NE(l, nullptr);
        haupt().SendMessage(WM_VERKAUF_AUF, 0, 0);
        ASSERT_NE(fs_verkauf, nullptr);
        fs_verkauf->SendMessage(WM_COMMAND, ID_PREIS_UP, 0);
        fs_verkauf->SendMessage(WM_COMMAND, ID_PREIS_UP, 0);
        fs_verkauf->SendMessage(WM_COMMAND, ID_STATISTIK, 0);
        FS_VERKAUF_STATISTIK* s = haupt().fs_verkauf_statistik.get();
        ASSERT_NE(s, nullptr);
        switch (f.ende) {
            case ENDE::OK: s->SendMessage(WM_COMMAND, ID_PROD_OK, 0); break;
            case ENDE::ENTER: druecke_taste(VK_RETURN); break;
            case ENDE::ABBRUCH: s->SendMessage(WM_COMMAND, ID_PROD1_ABBRUCH, 0); break;
            case ENDE::ALLE: haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0); break;
        }
        nachrichten();
        EXPECT_EQ(haupt().fs_verkauf_statistik, nullptr);
        EXPECT_EQ(fs_verkauf, nullptr);
        EXPECT_EQ(l->hole_preis(17), f.stufe);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_TRUE(tasten_an());
    }
}

// Opened on its own, without a sales screen: its close has nobody to hand
// the game back to and must do it itself.
TEST_F(VerkaufsStatistik, OhneVerkaufGibtDasSchliessenDasSpielZurueck) {
    LADEN* l = baue(GEBAEUDETYP_SPORTGESCHAEFT);
    ASSERT_NE(l, nullptr);
    haupt().SendMessage(WM_VERKAUF_STATISTIK_AUF, 0, 0);
    FS_VERKAUF_STATISTIK* s = haupt().fs_verkauf_statistik.get();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(fs_verkauf, nullptr);
    EXPECT_FALSE(tasten_an());
    s->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
    nachrichten();
    EXPECT_EQ(haupt().fs_verkauf_statistik, nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
}

TEST_F(VerkaufsStatistik, AngebotDesPickers) {
    // Electronics: never the electronic parts, and only products on the market.
    LADEN* l = baue(GEBAEUDETYP_ELEKTROHANDEL);
    ASSERT_NE(l, nullptr);
    d().jahr = 2020;
    for (int32_t p = 35; p <= 43; ++p) d().produkte[p].verfuegbar = 1;
    d().produkte[41].verfuegbar = 0;
    FS_VERKAUF_STATISTIK* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(40 + s->versatz_x, 340 + s->versatz_y));
    EXPECT_STREQ(s->produkt_auswahl->gruppennamen[0], "Elektronik");
    EXPECT_EQ(angebot(*s->produkt_auswahl), (std::vector<int32_t>{35, 36, 37, 39, 40, 42, 43}));
    EXPECT_EQ(s->produkt_auswahl->keine_erlaubt, 0);
    // "none" does not answer; the picker stays open.
    s->produkt_auswahl->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(50, 60));
    nachrichten();
    EXPECT_TRUE(s->produkt_auswahl->IsWindowVisible());
    // A product on the market since the last show is offered at the next.
    s->produkt_auswahl->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(120, 60));
    nachrichten();
    EXPECT_EQ(s->produkt, 35);
    d().produkte[41].verfuegbar = 1;
    s->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(40 + s->versatz_x, 340 + s->versatz_y));
    EXPECT_EQ(angebot(*s->produkt_auswahl), (std::vector<int32_t>{35, 36, 37, 39, 40, 41, 42, 43}));
    s->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(s->produkt_auswahl->IsWindowVisible());
    s->SendMessage(WM_COMMAND, ID_PROD1_ABBRUCH, 0);
    nachrichten();

    // A toy shop before its industry comes: the sales screen's product, and
    // a picker with nothing in it never opens.
    l = baue(GEBAEUDETYP_SPIELWARENLADEN);
    ASSERT_NE(l, nullptr);
    for (const auto& [einfuehrung, monat, gruppen] :
         {std::tuple{2021, 11, 0}, std::tuple{2020, 5, 0}, std::tuple{2020, 6, 1}, std::tuple{2019, 0, 1}}) {
        SCOPED_TRACE(einfuehrung * 100 + monat);
        d().gebaeude_typen[GEBAEUDETYP_SPIELWARENFABRIK].einfuehrung = static_cast<uint16_t>(einfuehrung);
        d().monat = monat;
        s = oeffne();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->produkt, 8);
        s->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(40 + s->versatz_x, 340 + s->versatz_y));
        EXPECT_EQ(s->produkt_auswahl->anzahl_gruppen, gruppen);
        EXPECT_EQ(s->produkt_auswahl->IsWindowVisible(), gruppen == 1);
        if (gruppen == 1) s->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        s->SendMessage(WM_COMMAND, ID_PROD1_ABBRUCH, 0);
        nachrichten();
        ASSERT_EQ(fs_verkauf, nullptr);
    }
}

TEST_F(VerkaufsStatistik, BalkenDerBeidenAnsichten) {
    LADEN* l = baue(GEBAEUDETYP_MOEBELHAUS);
    ASSERT_NE(l, nullptr);
    d().firmenfarbe[0] = 2;
    // Product 27 (slot 1): a loss in month 0, nothing in month 1, then rising
    // to 12,000,000; the demand chart's figures are small.
    for (int32_t m = 0; m < 12; ++m) {
        l->verlauf_gewinn[m][1] = m == 0 ? -5'000 : m == 1 ? 0 : m * 1'000'000 + (m == 11 ? 1'000'000 : 0);
        l->verlauf_geliefert[m][1] = m;
        l->verlauf_bedarf[m][1] = 2 * m;
    }
    haupt().SendMessage(WM_VERKAUF_AUF, 0, 0);
    ASSERT_NE(fs_verkauf, nullptr);
    fs_verkauf->produkt = 27;
    fs_verkauf->SendMessage(WM_COMMAND, ID_STATISTIK, 0);
    FS_VERKAUF_STATISTIK* s = haupt().fs_verkauf_statistik.get();
    ASSERT_NE(s, nullptr);
    nachrichten();

    // Profit: top 20,000,000; the loss and the empty month have no bar.
    ASSERT_EQ(s->zeichne_grafik(), 1);
    EXPECT_EQ(s->balken[0].x, -1);
    EXPECT_EQ(s->balken[1].x, -1);
    EXPECT_EQ(s->balken[2].x, 136 + 24);
    EXPECT_EQ(s->balken[2].y, 212 - 20) << "2,000,000 of 20,000,000";
    EXPECT_EQ(s->balken[11].y, 212 - 120);
    EXPECT_EQ(grafik_pixel(*s, 136 + 132 + 3, 150), 234) << "the owner's colour variant 2";
    // In every variant the owner's bar shows the company's colour.
    for (uint8_t variante = 0; variante < 4; ++variante) {
        d().firmenfarbe[0] = variante;
        ASSERT_EQ(s->zeichne_grafik(), 1);
        const RGBQUAD& f = d().kacheln.farben[grafik_pixel(*s, 136 + 132 + 3, 150)];
        EXPECT_EQ(naechste_firmenfarbe(f), variante) << int(variante);
        // Green's entry is the darker green the panel also writes text in.
        if (variante != 1) {
            EXPECT_TRUE(ist_firmenfarbe(f, variante)) << int(variante);
        }
    }
    d().firmenfarbe[0] = 2;
    ASSERT_EQ(s->zeichne_grafik(), 1);
    EXPECT_EQ(grafik_pixel(*s, 136 + 132 + 9, 150), 0) << "its shadow";
    const uint8_t leer = grafik_pixel(*s, 138, 200);
    EXPECT_NE(leer, 234) << "no bar for a loss";

    // Demand and deliveries: top 100 (the largest value is 22).
    ansicht(*s, 1);
    ASSERT_EQ(s->ansicht, 1);
    EXPECT_EQ(s->balken[0].x, -1);
    EXPECT_EQ(s->balken[5].x, 140 + 60);
    EXPECT_EQ(s->balken[5].y, 212 - 10);
    EXPECT_EQ(grafik_pixel(*s, 136 + 132 + 1, 212 - 40), 195) << "demand 22 is 44 pixels high";
    EXPECT_EQ(grafik_pixel(*s, 140 + 132 + 1, 212 - 20), 28) << "11 delivered are 22 pixels high";

    // Nothing at all: no bar in either view.
    std::memset(l->verlauf_gewinn, 0, sizeof l->verlauf_gewinn);
    std::memset(l->verlauf_geliefert, 0, sizeof l->verlauf_geliefert);
    std::memset(l->verlauf_bedarf, 0, sizeof l->verlauf_bedarf);
    for (int32_t v : {1, 0}) {
        ansicht(*s, v);
        ASSERT_EQ(s->zeichne_grafik(), 1);
        for (const POINT& b : s->balken) EXPECT_EQ(b.x, -1);
    }

    // Beyond what the labels show: the previous chart stays as it was.
    l->verlauf_gewinn[5][1] = 7'000;
    ASSERT_EQ(s->zeichne_grafik(), 1);
    const std::vector<uint8_t> vorher(s->grafik.pixel, s->grafik.pixel + GRAFIK_BREITE * GRAFIK_HOEHE);
    l->verlauf_gewinn[6][1] = 1'000'000'000;
    EXPECT_EQ(s->zeichne_grafik(), 0);
    EXPECT_EQ(std::vector<uint8_t>(s->grafik.pixel, s->grafik.pixel + GRAFIK_BREITE * GRAFIK_HOEHE), vorher);
    s->SendMessage(WM_COMMAND, ID_PROD1_ABBRUCH, 0);
}

// The heading of the twelve months stays whole inside the chart in every
// month of the year: its last digit is drawn, with the chart's background
// still beside it at the right edge.
TEST_F(VerkaufsStatistik, UeberschriftBleibtImBild) {
    LADEN* l = baue(GEBAEUDETYP_SPIELWARENLADEN);
    ASSERT_NE(l, nullptr);
    d().jahr = 1965;
    for (int32_t monat = 0; monat < 12; ++monat) {
        SCOPED_TRACE(monat);
        d().monat = monat;
        FS_VERKAUF_STATISTIK* s = oeffne();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->hintergrund.geladen());
        // The rightmost column in the heading's rows where the chart differs from its background.
        int32_t rechts = -1;
        for (int32_t y = 223; y < 223 + 16; ++y)
            for (int32_t x = 0; x < GRAFIK_BREITE; ++x) {
                const uint8_t grund = s->hintergrund.pixel[static_cast<size_t>(y + GRAFIK_Y) * 640 + x + GRAFIK_X];
                if (grafik_pixel(*s, x, y) != grund) rechts = std::max(rechts, x);
            }
        EXPECT_GT(rechts, GRAFIK_BREITE - 40) << "the heading ends near the right edge";
        EXPECT_LT(rechts, GRAFIK_BREITE - 2) << "and is not cut there";
        s->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
        nachrichten();
        if (fs_verkauf != nullptr) fs_verkauf->SendMessage(WM_COMMAND, ID_PROD_OK, 0);
        nachrichten();
    }
}

// The screen at 640 x 480 for a toy shop with a year of figures and a loss
// overall, compared with its golden picture (MONTANOR_GOLDEN_NEU=1 writes it
// anew): the product, the shop's and the product's profit, and the chart.
TEST_F(VerkaufsStatistik, GoldenesBild) {
    LADEN* l = baue(GEBAEUDETYP_SPIELWARENLADEN);
    ASSERT_NE(l, nullptr);
    d().jahr = 1965;
    d().monat = 4;
    const int32_t gewinne[12] = {0, 1'200, 2'500, -800, 4'321, 3'900, 0, 2'750, 3'100, 3'600, 4'000, 1'950};
    for (int32_t m = 0; m < 12; ++m) l->verlauf_gewinn[m][1] = gewinne[m];
    l->gewinn_gesamt = -1'250;
    l->produktgewinn[1] = 26'521;
    haupt().SendMessage(WM_VERKAUF_AUF, 0, 0);
    ASSERT_NE(fs_verkauf, nullptr);
    fs_verkauf->produkt = 9;
    fs_verkauf->SendMessage(WM_COMMAND, ID_STATISTIK, 0);
    FS_VERKAUF_STATISTIK* s = haupt().fs_verkauf_statistik.get();
    ASSERT_NE(s, nullptr);
    s->Invalidate();
    nachrichten();
    EXPECT_EQ(vergleiche_bildschirm_mit_golden("verkauf_statistik", {20, 44, 456, 284}), 0u);
}

}  // namespace
