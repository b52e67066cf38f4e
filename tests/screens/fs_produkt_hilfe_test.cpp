// The product help in a running game, opened through the main window as the
// panel's button opens it: its pages and the rows a press picks, the
// figures of a chosen product (also while an event changes its price), the
// colours of the list, how OK, Enter and closing everything end it, and
// its picture.
#include "screens/fs_produkt_hilfe.h"

#include "app/programm_fixture.h"
#include "gfx/sound_system.h"
#include "mapview/golden_bild.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/panel_befehle.h"

#include <string>
#include <vector>

namespace {

class ProdukthilfeBildschirm : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
    }
    FS_PRODUKT_HILFE* oeffne() {
        haupt().SendMessage(WM_PRODUKT_HILFE_AUF, 0, 0);
        return haupt().fs_produkt_hilfe.get();
    }
    // A press at (x, y) of the 640 x 480 area.
    static void druecke(FS_PRODUKT_HILFE& s, int32_t x, int32_t y) {
        s.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x + s.versatz_x, y + s.versatz_y));
    }
    // The figures block as the screen writes it.
    static std::vector<std::string> zahlen(const FS_PRODUKT_HILFE& s) {
        char t[160];
        std::vector<std::string> v;
        s.kosten_text(t, sizeof t);
        v.emplace_back(t);
        s.gewinn_text(t, sizeof t);
        v.emplace_back(t);
        s.bedarf_text(t, sizeof t);
        v.emplace_back(t);
        s.verkauf_text(t, sizeof t);
        v.emplace_back(t);
        return v;
    }
    // Pixels of colour c in a rectangle of the screen's composed picture.
    static int32_t zaehle(const FS_PRODUKT_HILFE& s, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c) {
        int32_t n = 0;
        for (int32_t yy = y; yy < y + h; ++yy)
            for (int32_t xx = x; xx < x + w; ++xx) n += s.bildschirm.pixel[yy * s.bildschirm.breite + xx] == c;
        return n;
    }
    // Pixels of a rectangle where the composed picture is not the background.
    static int32_t anders(const FS_PRODUKT_HILFE& s, int32_t x, int32_t y, int32_t w, int32_t h) {
        int32_t n = 0;
        for (int32_t yy = y; yy < y + h; ++yy)
            for (int32_t xx = x; xx < x + w; ++xx) {
                const int32_t i = yy * s.bildschirm.breite + xx;
                n += s.bildschirm.pixel[i] != s.hintergrund.pixel[i];
            }
        return n;
    }
};

TEST_F(ProdukthilfeBildschirm, OeffnenUndMitOkSchliessen) {
    haupt_dialog->aktiver_knopf = KNOPF_PRODUKTHILFE;
    spiel_feld->werkzeug = WERKZEUG_MENUE_PRODUKTHILFE;
    FS_PRODUKT_HILFE* s = oeffne();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->GetSafeHwnd(), nullptr);
    EXPECT_EQ(s->produkt, 8);
    EXPECT_EQ(s->erste_zeile, 8);
    EXPECT_TRUE(s->produktbilder.geladen());
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_FALSE(tasten_an());
    EXPECT_EQ(sound_system->effekte_pausiert, 1);

    s->SendMessage(WM_COMMAND, ID_LAGER_OK, 0);
    EXPECT_EQ(haupt().fs_produkt_hilfe, nullptr);
    EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_ZEIGER) << "the map is back in pointer mode";
    EXPECT_EQ(haupt_dialog->aktiver_knopf, KNOPF_ZEIGER);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
    EXPECT_EQ(sound_system->effekte_pausiert, 0);
}

TEST_F(ProdukthilfeBildschirm, EnterUndAllesSchliessenBeendenIhn) {
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "everything closed");
        spiel_feld->werkzeug = WERKZEUG_MENUE_PRODUKTHILFE;
        FS_PRODUKT_HILFE* s = oeffne();
        ASSERT_NE(s, nullptr);
        if (enter) druecke_taste(VK_RETURN);
        else haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0);
        nachrichten();
        EXPECT_EQ(haupt().fs_produkt_hilfe, nullptr);
        EXPECT_EQ(spiel_feld->werkzeug, WERKZEUG_ZEIGER);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_TRUE(tasten_an());
    }
}

TEST_F(ProdukthilfeBildschirm, BlaetternBehaeltDieWahl) {
    FS_PRODUKT_HILFE* s = oeffne();
    ASSERT_NE(s, nullptr);
    druecke(*s, 400, 74 + 34 * 2);
    ASSERT_EQ(s->produkt, 10);
    struct SCHRITT {
        UINT befehl;
        int32_t erste;
    };
    // Up on the first page and down on the last do nothing.
    for (const SCHRITT& t :
         {SCHRITT{ID_LISTE_UP, 8}, SCHRITT{ID_LISTE_DOWN, 16}, SCHRITT{ID_LISTE_DOWN, 24}, SCHRITT{ID_LISTE_DOWN, 32},
          SCHRITT{ID_LISTE_DOWN, 40}, SCHRITT{ID_LISTE_DOWN, 40}, SCHRITT{ID_LISTE_UP, 32}, SCHRITT{ID_LISTE_UP, 24},
          SCHRITT{ID_LISTE_UP, 16}, SCHRITT{ID_LISTE_UP, 8}, SCHRITT{ID_LISTE_UP, 8}}) {
        s->SendMessage(WM_COMMAND, t.befehl, 0);
        EXPECT_EQ(s->erste_zeile, t.erste) << t.befehl;
        EXPECT_EQ(s->produkt, 10) << "paging keeps the product chosen";
    }
    // Back on its page, its row is the highlighted one.
    EXPECT_EQ(zaehle(*s, 388, 74 + 34 * 2, 200, 17, 10) + zaehle(*s, 388, 74 + 34 * 2, 200, 17, 24), 200 * 17);
    EXPECT_GT(zaehle(*s, 388, 74 + 34 * 2, 200, 17, 24), 20) << "the name in the light colour on the bar";
    EXPECT_LT(zaehle(*s, 388, 74 + 34 * 3, 200, 17, 10), 200 * 17 / 2);
}

TEST_F(ProdukthilfeBildschirm, DruckWaehltDieZeile) {
    FS_PRODUKT_HILFE* s = oeffne();
    ASSERT_NE(s, nullptr);
    struct FALL {
        int32_t seite;  // first product of the page
        int32_t x, y;
        int32_t produkt;  // afterwards
    };
    const FALL faelle[] = {
        {8, 352, 74, 8},
        {8, 588, 74 + 34, 9},
        {8, 351, 74 + 34 * 2, 9},
        {8, 589, 74 + 34 * 2, 9},
        {8, 400, 73, 9},
        {8, 400, 345, 15},
        {8, 400, 346, 15},
        {16, 500, 74 + 34 * 2 + 33, 18},
        {40, 400, 74, 40},
        {40, 400, 74 + 34 * 3 + 20, 43},
        // Below the last product of the last page nothing is picked.
        {40, 400, 74 + 34 * 4, 43},
        {40, 400, 74 + 34 * 7, 43},
        // The page buttons lie outside the column.
        {40, 600, 200, 43},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        s->erste_zeile = f.seite;
        druecke(*s, f.x, f.y);
        EXPECT_EQ(s->produkt, f.produkt);
        EXPECT_NE(haupt().fs_produkt_hilfe, nullptr);
    }
    // The answer of the column itself, also for places no press reaches.
    s->erste_zeile = 8;
    EXPECT_EQ(s->produkt_an(352, 0), -1);
    EXPECT_EQ(s->produkt_an(0, 100), -1);
}

TEST_F(ProdukthilfeBildschirm, ZahlenEinesProdukts) {
    FS_PRODUKT_HILFE* s = oeffne();
    ASSERT_NE(s, nullptr);
    struct FALL {
        int32_t produkt;
        const char* hersteller;
        std::vector<std::string> zahlen;
    };
    const FALL faelle[] = {
        {8,
         "Spielwarenindustrie",
         {"Herstellungskosten: 640,-", "Erw. Gewinn / Verkaufseinheit: 1.572,-", "Bedarf / 1000 Einwohner: 20",
          "Verkauf in Spielwarenladen"}},
        {26,
         "Holzfabrik",
         {"Herstellungskosten: 4.900,-", "Erw. Gewinn / Verkaufseinheit: 2.997,-", "Bedarf / 1000 Einwohner: 14",
          std::string("Verkauf in ") + d().gebaeude_typen[23].name}},
        {32,
         "Autoindustrie",
         {"Herstellungskosten: 26.700,-", "Erw. Gewinn / Verkaufseinheit: 13.067,-", "Bedarf / 1000 Einwohner: 5",
          "Verkauf in Autohaus"}},
        // The electronic parts go into cars: no shop, and 1000 / 500000 is 0.
        {38,
         "Elektronikindustrie",
         {"Herstellungskosten: 3.200,-", "Erw. Gewinn / Verkaufseinheit: 0,-", "Bedarf / 1000 Einwohner: 0",
          "Verkauf nicht m\x1eglich"}},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.produkt);
        s->produkt = f.produkt;
        EXPECT_STREQ(s->industrie(f.produkt), f.hersteller);
        EXPECT_EQ(zahlen(*s), f.zahlen);
    }
    // The makers of the inputs: raw-material sites and the rest.
    EXPECT_STREQ(s->industrie(0), "S\x1dgewerk");
    EXPECT_STREQ(s->industrie(1), "Chemiewerk");
    EXPECT_STREQ(s->industrie(4), "Stahlwerk");
    EXPECT_STREQ(s->industrie(5), "Mine");
}

// A table from a level that no game's table is: a product with no customers
// per unit, a loss per unit and no shop; the screen shows them without a
// division by zero and with the loss's sign.
TEST_F(ProdukthilfeBildschirm, UngewoehnlicheTabelleStuerztNicht) {
    PRODUKT& p = d().produkte[20];
    p.kunden_je_einheit = 0;
    p.ereignis_wert = p.selbstkosten - 1500;
    p.laden_typ = 0;
    p.kategorie = 200;
    FS_PRODUKT_HILFE* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->produkt = 20;
    EXPECT_EQ(zahlen(*s)[1], "Erw. Gewinn / Verkaufseinheit: -1.500,-");
    EXPECT_EQ(zahlen(*s)[2], "Bedarf / 1000 Einwohner: 0");
    EXPECT_EQ(zahlen(*s)[3], "Verkauf nicht m\x1eglich");
    EXPECT_STREQ(s->industrie(20), "");
    s->zeichne_alles();
}

// While an event raises a product's price the help shows its value outside
// the event; a slot of the event naming no product is passed over.
TEST_F(ProdukthilfeBildschirm, WertOhneEreignis) {
    EREIGNIS& e = d().ereignisse[3];
    for (int32_t i = 0; i < 9; ++i) e.produkt[i] = -1;
    e.produkt[0] = 26;
    e.wert_alt[0] = 10077;
    e.wert_neu[0] = 15000;
    e.produkt[1] = 99;
    e.wert_alt[1] = 1;
    d().produkte[26].ereignis_wert = 15000;
    d().ereignis = 3;
    FS_PRODUKT_HILFE* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->produkt = 26;
    EXPECT_EQ(s->marktwerte[26], 10077);
    EXPECT_EQ(zahlen(*s)[1], "Erw. Gewinn / Verkaufseinheit: 2.997,-");
    s->SendMessage(WM_COMMAND, ID_LAGER_OK, 0);

    d().ereignis = -1;
    s = oeffne();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->marktwerte[26], 15000) << "without a running event the value stands as it is";
}

// The list's colours: the chosen row light on a dark bar, a product of a later
// year in the warning colour, whether chosen or not, and selectable.
TEST_F(ProdukthilfeBildschirm, FarbenDerListe) {
    FS_PRODUKT_HILFE* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->SendMessage(WM_COMMAND, ID_LISTE_DOWN, 0);
    s->SendMessage(WM_COMMAND, ID_LISTE_DOWN, 0);
    s->SendMessage(WM_COMMAND, ID_LISTE_DOWN, 0);
    ASSERT_EQ(s->erste_zeile, 32);
    ASSERT_NE(d().produkte[32].verfuegbar, 1) << "cars come in 1980";
    const int32_t y32 = 74;
    EXPECT_GT(zaehle(*s, 388, y32, 200, 17, 28), 20);
    EXPECT_LT(zaehle(*s, 388, y32, 200, 17, 10), 200 * 17 / 2) << "no bar before it is chosen";
    druecke(*s, 400, y32 + 5);
    EXPECT_EQ(s->produkt, 32);
    EXPECT_GT(zaehle(*s, 388, y32, 200, 17, 28), 20) << "a later product keeps its colour when chosen";
    EXPECT_GT(zaehle(*s, 388, y32, 200, 17, 10), 200 * 17 / 2);
    // Its inputs are shown: three pictures and their names.
    EXPECT_GT(anders(*s, 40, 230, 64, 64), 64 * 64 / 4) << "the third input's picture is drawn";
    EXPECT_GT(zaehle(*s, 108, 85 + 160, 120, 16, 10), 20);
    EXPECT_GT(zaehle(*s, 108, 102 + 160, 120, 16, 243), 20);
}

// The screen at 640 x 480 with a car chosen on the page of cars and
// electronics, most of them still to come in the first year, compared with
// its golden picture (MONTANOR_GOLDEN_NEU=1 writes it anew): the part the
// screen draws, from the car's inputs and figures to the list of products.
TEST_F(ProdukthilfeBildschirm, GoldenesBild) {
    FS_PRODUKT_HILFE* s = oeffne();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 3; ++i) s->SendMessage(WM_COMMAND, ID_LISTE_DOWN, 0);
    druecke(*s, 400, 74 + 5);
    ASSERT_EQ(s->produkt, 32);
    s->Invalidate();
    nachrichten();
    EXPECT_EQ(vergleiche_bildschirm_mit_golden("produkt_hilfe_pkw", {40, 70, 592, 400}), 0u);
}

}  // namespace
