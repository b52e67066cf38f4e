// The warehouse stock screen in a running game: a warehouse placed on the
// prepared level and opened through the main window as a pointer click
// opens it; which products fill which cells, the amount texts and icon
// rows, an empty warehouse, what is not a warehouse, how OK, Enter and
// closing everything end it, and its picture.
#include "screens/fs_lagerhalle.h"

#include "app/programm_fixture.h"
#include "app/stamm_daten.h"
#include "buildings/lagerhalle.h"
#include "mapview/golden_bild.h"
#include "mapview/spiel_feld.h"

#include <string>
#include <vector>

namespace {

class LagerhallenBildschirm : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        d().kasse[0] = 100'000'000;
    }
    // A building of the type placed on the level, the map view's cursor on it.
    GEBAEUDE* baue(int32_t typ) {
        int32_t x = 0, y = 0;
        const int32_t index = baue_irgendwo(typ, x, y);
        if (index == 0) return nullptr;
        spiel_feld->feld_x = x;
        spiel_feld->feld_y = y;
        return gebaeude_tabelle->hole(index);
    }
    LAGERHALLE* baue_lagerhalle() { return dynamic_cast<LAGERHALLE*>(baue(GEBAEUDETYP_LAGERHALLE)); }
    FS_LAGERHALLE* oeffne() {
        haupt().SendMessage(WM_LAGERHALLE_AUF, 0, 0);
        return haupt().fs_lagerhalle.get();
    }
    // Pixels of colour c in a rectangle of the table.
    static int32_t zaehle(const FS_LAGERHALLE& s, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t c) {
        int32_t n = 0;
        for (int32_t yy = y; yy < y + h; ++yy)
            for (int32_t xx = x; xx < x + w; ++xx) n += s.lager_tabelle.pixel[yy * s.lager_tabelle.breite + xx] == c;
        return n;
    }
    // Pixels of a rectangle of the table that differ from the background under it.
    static int32_t anders(const FS_LAGERHALLE& s, int32_t x, int32_t y, int32_t w, int32_t h) {
        int32_t n = 0;
        for (int32_t yy = y; yy < y + h; ++yy)
            for (int32_t xx = x; xx < x + w; ++xx)
                n += s.lager_tabelle.pixel[yy * s.lager_tabelle.breite + xx] !=
                     s.hintergrund.pixel[(yy + LAGER_TABELLE_Y) * s.hintergrund.breite + xx + LAGER_TABELLE_X];
        return n;
    }
};

TEST_F(LagerhallenBildschirm, OeffnenUndSchliessen) {
    enum class ENDE { OK, ENTER, ALLE };
    for (ENDE ende : {ENDE::OK, ENDE::ENTER, ENDE::ALLE}) {
        SCOPED_TRACE(static_cast<int>(ende));
        LAGERHALLE* l = baue_lagerhalle();
        ASSERT_NE(l, nullptr);
        l->lagere_ware_ein(0, 7, 1);
        FS_LAGERHALLE* s = oeffne();
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->GetSafeHwnd(), nullptr);
        EXPECT_EQ(s->bildnummer, 13);
        EXPECT_EQ(d().vollbild_offen, 1);
        EXPECT_FALSE(tasten_an());
        switch (ende) {
            case ENDE::OK: s->SendMessage(WM_COMMAND, ID_LAGER_OK, 0); break;
            case ENDE::ENTER: druecke_taste(VK_RETURN); break;
            case ENDE::ALLE: haupt().SendMessage(WM_ALLE_SCHLIESSEN, 0, 0); break;
        }
        nachrichten();
        EXPECT_EQ(haupt().fs_lagerhalle, nullptr);
        EXPECT_EQ(d().vollbild_offen, 0);
        EXPECT_TRUE(tasten_an());
        int32_t z = 0, n = 1;
        EXPECT_EQ(l->hole_bestand(0, z, n), 7) << "the screen changes nothing";
    }
}

// Fifteen products fill the columns top to bottom in product order; parts
// of a unit are no stock to list.
TEST_F(LagerhallenBildschirm, ZellenInProduktfolge) {
    LAGERHALLE* l = baue_lagerhalle();
    ASSERT_NE(l, nullptr);
    const int32_t produkte[14] = {43, 0, 5, 8, 9, 12, 17, 20, 26, 29, 32, 35, 38, 40};
    for (int32_t p : produkte) l->lagere_ware_ein(p, 3 + p, 1);
    l->lagere_ware_ein(2, 1, 2);  // half a unit
    FS_LAGERHALLE* s = oeffne();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->anzahl, 14);
    EXPECT_EQ(std::vector<int32_t>(s->produkte, s->produkte + s->anzahl),
              (std::vector<int32_t>{0, 5, 8, 9, 12, 17, 20, 26, 29, 32, 35, 38, 40, 43}));
    EXPECT_FALSE(s->produktbilder.geladen()) << "the pictures go once the table holds them";
    // Each filled cell has its name and amount in the text colour, the
    // empty fifteenth shows the shelf of the background.
    for (int32_t n = 0; n < 15; ++n) {
        SCOPED_TRACE(n);
        const int32_t x0 = LAGER_SPALTEN_X[n / 5], y0 = 65 * (n % 5);
        if (n < 14) {
            EXPECT_GT(zaehle(*s, x0 + 66, y0, 100, 16, 10), 20);
            EXPECT_GT(zaehle(*s, x0 + 66, y0 + 17, 40, 16, 10), 10);
            EXPECT_GT(anders(*s, x0, y0, 64, 64), 64 * 64 / 4) << "the product's picture";
            EXPECT_GT(anders(*s, x0 + 64, y0 + 34, 16, 16), 16) << "at least one icon";
        } else {
            EXPECT_EQ(anders(*s, x0, y0, 150, 64), 0);
        }
    }
}

TEST_F(LagerhallenBildschirm, LeereLagerhalleZeigtDenHintergrund) {
    ASSERT_NE(baue_lagerhalle(), nullptr);
    FS_LAGERHALLE* s = oeffne();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->anzahl, 0);
    EXPECT_EQ(anders(*s, 0, 0, LAGER_TABELLE_B, LAGER_TABELLE_H), 0);
    EXPECT_TRUE(s->produktbilder.geladen()) << "nothing drawn, nothing released";
}

TEST_F(LagerhallenBildschirm, MengenUndSymbole) {
    struct FALL {
        int32_t menge;
        const char* text;
        int32_t symbole, schritt;
    };
    const FALL faelle[] = {
        {1, "1 (1)", 1, 16},
        {7, "7 (7)", 7, 16},
        {8, "8 (8)", 8, 16},
        {9, "9 (9)", 9, 8},
        {15, "15 (15)", 15, 8},
        {16, "16 (16)", 16, 4},
        {29, "29 (29)", 29, 4},
        {30, "30 (30)", 29, 4},
        {1500, "1.500 (1500)", 29, 4},
        {1000, "1.000 (1000)", 29, 4},
        {1234567, "1.234.567 (1234567)", 29, 4},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.menge);
        char t[80];
        FS_LAGERHALLE::mengen_text(t, sizeof t, f.menge);
        EXPECT_STREQ(t, f.text);
        EXPECT_EQ(FS_LAGERHALLE::symbol_anzahl(f.menge), f.symbole);
        EXPECT_EQ(FS_LAGERHALLE::symbol_schritt(f.menge), f.schritt);
    }
    // The rows as drawn: 200 units show the same 29 icons as 29 units.
    LAGERHALLE* l = baue_lagerhalle();
    ASSERT_NE(l, nullptr);
    l->lagere_ware_ein(8, 29, 1);
    l->lagere_ware_ein(9, 200, 1);
    FS_LAGERHALLE* s = oeffne();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->anzahl, 2);
    int32_t ungleich = 0, gezeichnet = 0;
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 64; x < 224; ++x) {
            const uint8_t a = s->lager_tabelle.pixel[(34 + y) * s->lager_tabelle.breite + x];
            const uint8_t b = s->lager_tabelle.pixel[(65 + 34 + y) * s->lager_tabelle.breite + x];
            ungleich += a != b;
        }
    gezeichnet = anders(*s, 64, 34, 160, 16);
    EXPECT_EQ(ungleich, 0);
    EXPECT_GT(gezeichnet, 29 * 4);
    EXPECT_EQ(anders(*s, 64 + 16 + 28 * 4, 34, 40, 16), 0) << "nothing after the 29th icon";
    EXPECT_EQ(stamm_daten->zeichenbreiten_1[97], 4);
}

// Only a warehouse opens the screen; the game stays as it was otherwise.
TEST_F(LagerhallenBildschirm, KeineLagerhalleKeinFenster) {
    ASSERT_NE(baue(GEBAEUDETYP_HOLZINDUSTRIE), nullptr);
    EXPECT_EQ(oeffne(), nullptr);
    spiel_feld->feld_x = spiel_feld->feld_y = 0;
    EXPECT_EQ(oeffne(), nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
}

// The screen at 640 x 480 with a few products in stock, compared with its
// golden picture (MONTANOR_GOLDEN_NEU=1 writes it anew): the first two
// columns of the table, where the seven products stand.
TEST_F(LagerhallenBildschirm, GoldenesBild) {
    LAGERHALLE* l = baue_lagerhalle();
    ASSERT_NE(l, nullptr);
    const int32_t mengen[7][2] = {{0, 7}, {4, 12}, {8, 1500}, {17, 3}, {26, 20}, {29, 9}, {35, 40}};
    for (const auto& m : mengen) l->lagere_ware_ein(m[0], m[1], 1);
    FS_LAGERHALLE* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->Invalidate();
    nachrichten();
    EXPECT_EQ(vergleiche_bildschirm_mit_golden("lagerhalle", {16, 57, 448, 381}), 0u);
}

}  // namespace
