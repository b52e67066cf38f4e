// The production screen in a running game: a factory placed on the prepared
// level and opened through the main window as a pointer click opens it; its
// cost, input and stock rows, the stock list's scrolling, what OK, Enter and
// cancel store for the player's and a rival's factory, and its picture.
#include "screens/fs_produktion.h"

#include "screens/produkt_auswahl.h"

#include "app/programm_fixture.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude.h"
#include "gfx/listbox.h"
#include "gfx/sound_system.h"
#include "mapview/golden_bild.h"
#include "mapview/spiel_feld.h"

#include <string>
#include <vector>

namespace {

constexpr char SYMBOL = static_cast<char>(123);

// One row of a list: its text without the icons, the icon count and step.
struct ZEILE {
    std::string text;
    int32_t symbole = 0;
    int32_t schritt = 0;
    bool operator==(const ZEILE&) const = default;
};

std::ostream& operator<<(std::ostream& o, const ZEILE& z) {
    return o << "\"" << z.text << "\" " << z.symbole << " x " << z.schritt;
}

std::vector<ZEILE> zeilen(const LISTBOX& l) {
    std::vector<ZEILE> v;
    for (int32_t i = 0; i < l.hole_anzahl(); ++i) {
        char text[LISTE_TEXTBLOCK];
        l.hole_text(i, text);
        ZEILE z;
        for (const char* c = text; *c != 0; ++c) {
            if (*c == SYMBOL) ++z.symbole;
            else z.text += *c;
        }
        z.schritt = z.symbole > 0 ? l.werte[i] : 0;
        v.push_back(z);
    }
    return v;
}

class ProduktionsBildschirm : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
        d().kasse[0] = 100'000'000;  // enough for every factory a test places
    }
    // A factory of the type placed on the level, the map view's cursor on it.
    FABRIK* baue(int32_t typ) {
        int32_t x = 0, y = 0;
        const int32_t index = baue_irgendwo(typ, x, y);
        if (index == 0) return nullptr;
        spiel_feld->feld_x = x;
        spiel_feld->feld_y = y;
        return dynamic_cast<FABRIK*>(gebaeude_tabelle->hole(index));
    }
    FS_PRODUKTION* oeffne() {
        haupt().SendMessage(WM_PRODUKTION_AUF, 0, 0);
        return haupt().fs_produktion.get();
    }
    // A click on the screen's product row, then one in the picker at (x, y)
    // of its own window; the pick arrives posted.
    void waehle(FS_PRODUKTION& s, int32_t x, int32_t y) {
        s.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(40 + s.versatz_x, 100 + s.versatz_y));
        ASSERT_TRUE(s.produkt_auswahl->IsWindowVisible());
        s.produkt_auswahl->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y));
        nachrichten();
        EXPECT_FALSE(s.produkt_auswahl->IsWindowVisible());
    }
};

// Picker places: the "none" field and the first two cells of the grid.
constexpr POINT KEINE{50, 60}, ZELLE_0{120, 60}, ZELLE_1{184, 60};

TEST_F(ProduktionsBildschirm, OhneProduktionOeffnenUndAbbrechen) {
    FABRIK* f = baue(GEBAEUDETYP_HOLZINDUSTRIE);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->hole_produkt(), -1) << "a new factory makes nothing";
    FS_PRODUKTION* s = oeffne();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bildnummer, 8);
    EXPECT_EQ(s->produkt, -1);
    EXPECT_TRUE(s->produktbild.geladen()) << "the first picture is loaded, though not drawn";
    EXPECT_EQ(
        zeilen(*s->kosten_liste),
        (std::vector<ZEILE>{
            {"Kosten / Einheit: 0,-"}, {"Erw.Gewinn / Einheit: 0,-"}, {""}, {"Ben\x1etigte Produkte / Einheit:"}}));
    EXPECT_EQ(s->lager_liste->hole_anzahl(), 0);
    // The picker: the industry's products of the year, and "none".
    const PRODUKT_AUSWAHL& a = *s->produkt_auswahl;
    EXPECT_STREQ(a.gruppennamen[0], "Holzindustrie");
    ASSERT_EQ(a.anzahl_in_gruppe[0], 2) << "Gartenh\x1d"
                                           "user only from 1970";
    EXPECT_EQ(a.produkte[0][0], 26);
    EXPECT_EQ(a.produkte[0][1], 27);
    EXPECT_EQ(a.keine_erlaubt, 1);
    // Escape closes the picker without a pick, and the mouse is free again.
    s->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(40, 100));
    ASSERT_TRUE(s->produkt_auswahl->IsWindowVisible());
    s->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    nachrichten();
    EXPECT_FALSE(s->produkt_auswahl->IsWindowVisible());
    EXPECT_EQ(s->produkt, -1);
    EXPECT_EQ(sound_system->titel, 3);
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_FALSE(tasten_an());

    s->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);
    EXPECT_EQ(haupt().fs_produktion, nullptr);
    EXPECT_EQ(f->hole_produkt(), -1);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
    EXPECT_GE(sound_system->titelpause, 15000) << "after its own tune the music waits";
}

TEST_F(ProduktionsBildschirm, KostenUndBenoetigteProdukte) {
    FABRIK* f = baue(GEBAEUDETYP_AUTOINDUSTRIE);
    ASSERT_NE(f, nullptr);
    FS_PRODUKTION* s = oeffne();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bildnummer, 7);
    const std::string kopf = "Ben\x1etigte Produkte / Einheit:";
    struct FALL {
        int32_t produkt, jahr;
        std::vector<ZEILE> zeilen;
    };
    const FALL faelle[] = {
        {32,
         1960,
         {{"Kosten / Einheit: 26.700,-"},
          {"Erw.Gewinn / Einheit: 13.067,-"},
          {""},
          {kopf},
          {"2 (2) Stahlblech", 2, 16},
          {"2 (2) Plastik", 2, 16},
          {"1 (1) Kupferblech", 1, 16}}},
        // From 1996 on the car keeps 30 % of its value: a loss per unit.
        {32,
         1996,
         {{"Kosten / Einheit: 26.700,-"},
          {"Erw.Gewinn / Einheit: -16.765,-"},
          {""},
          {kopf},
          {"2 (2) Stahlblech", 2, 16},
          {"2 (2) Plastik", 2, 16},
          {"1 (1) Kupferblech", 1, 16}}},
        {34,
         2010,
         {{"Kosten / Einheit: 29.600,-"},
          {"Erw.Gewinn / Einheit: 18.750,-"},
          {""},
          {kopf},
          {"2 (2) Aluminium", 2, 16},
          {"2 (2) Plastik", 2, 16},
          {"2 (2) Elektron.Bauteile", 2, 16}}},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.produkt);
        d().jahr = fall.jahr;
        s->produkt = fall.produkt;
        s->fuelle_kosten_liste();
        EXPECT_EQ(zeilen(*s->kosten_liste), fall.zeilen);
        EXPECT_EQ(s->kosten_liste->hole_erste_zeile(), 0);
        EXPECT_EQ(s->kosten_liste->hole_auswahl(), -1);
    }
    // Larger amounts: the icons come closer together and stop at 24.
    PRODUKT& p = d().produkte[32];
    p.menge[0] = 7;
    p.menge[1] = 13;
    p.menge[2] = 200;
    s->produkt = 32;
    s->fuelle_kosten_liste();
    const std::vector<ZEILE> z = zeilen(*s->kosten_liste);
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[4], (ZEILE{"7 (7) Stahlblech", 7, 8}));
    EXPECT_EQ(z[5], (ZEILE{"13 (13) Plastik", 13, 4}));
    EXPECT_EQ(z[6], (ZEILE{"200 (200) Kupferblech", 24, 4}));
}

TEST_F(ProduktionsBildschirm, LagerlisteUndBlaettern) {
    FABRIK* f = baue(GEBAEUDETYP_SPIELWARENFABRIK);
    ASSERT_NE(f, nullptr);
    // Seven products in stock, each amount at one edge of the icon steps.
    const int32_t mengen[7][2] = {{0, 1}, {1, 10}, {4, 11}, {9, 19}, {10, 20}, {12, 45}, {38, 1500}};
    for (const auto& m : mengen) f->lagere_ware_ein(m[0], m[1], 1);
    f->lagere_ware_ein(3, 1, 2);  // half a unit is no unit
    FS_PRODUKTION* s = oeffne();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(zeilen(*s->lager_liste), (std::vector<ZEILE>{{"1 Holz", 1, 16},
                                                           {"10 Plastik", 10, 16},
                                                           {"11 Stahlblech", 11, 8},
                                                           {"19 Dreir\x1d"
                                                            "der",
                                                            19, 8},
                                                           {"20 Puppen", 20, 4},
                                                           {"45 Metallautos", 39, 4},
                                                           {"1.500 Elektron.Bauteile", 39, 4}}));
    LISTBOX& l = *s->lager_liste;
    struct SCHRITT {
        UINT befehl;
        int32_t erste;
    };
    for (const SCHRITT& t : {SCHRITT{ID_LAGER_UP, 0}, SCHRITT{ID_LAGER_DOWN, 1}, SCHRITT{ID_LAGER_DOWN, 1},
                             SCHRITT{ID_LAGER_UP, 0}, SCHRITT{ID_LAGER_UP, 0}}) {
        s->SendMessage(WM_COMMAND, t.befehl, 0);
        EXPECT_EQ(l.hole_erste_zeile(), t.erste) << t.befehl;
    }
    s->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);

    // Six entries fit: neither button moves the list.
    f->entnimm_ware(38, 1500, 1, 0);
    s = oeffne();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->lager_liste->hole_anzahl(), 6);
    for (UINT befehl : {ID_LAGER_DOWN, ID_LAGER_UP, ID_LAGER_DOWN}) {
        s->SendMessage(WM_COMMAND, befehl, 0);
        EXPECT_EQ(s->lager_liste->hole_erste_zeile(), 0) << befehl;
    }
}

TEST_F(ProduktionsBildschirm, WasOkEnterUndAbbruchSpeichern) {
    enum class ENDE { OK, ENTER, ABBRUCH };
    struct FALL {
        const char* name;
        int32_t vorher;
        uint8_t firma;
        POINT wahl;  // {0, 0}: no pick
        ENDE ende;
        int32_t nachher;
        bool karte_neu;
    };
    const FALL faelle[] = {
        {"a product for a new factory", -1, 0, ZELLE_1, ENDE::OK, 27, true},
        {"none stops production", 27, 0, KEINE, ENDE::OK, -1, true},
        {"the same product again", 27, 0, ZELLE_1, ENDE::OK, 27, false},
        {"Enter without a pick", 27, 0, {0, 0}, ENDE::ENTER, 27, false},
        {"Enter after a pick", -1, 0, ZELLE_0, ENDE::ENTER, 26, true},
        {"cancel after a pick", -1, 0, ZELLE_1, ENDE::ABBRUCH, -1, false},
        {"a rival's factory", 27, 1, {0, 0}, ENDE::OK, 27, false},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FABRIK* f = baue(GEBAEUDETYP_HOLZINDUSTRIE);
        ASSERT_NE(f, nullptr);
        f->setze_produkt(fall.vorher);
        f->firma = fall.firma;
        FS_PRODUKTION* s = oeffne();
        ASSERT_NE(s, nullptr);
        if (fall.wahl.x != 0) waehle(*s, fall.wahl.x, fall.wahl.y);
        if (fall.firma != 0) {
            // The product row does not answer; a choice that got in all the
            // same is not stored.
            s->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(40 + s->versatz_x, 100 + s->versatz_y));
            EXPECT_FALSE(s->produkt_auswahl->IsWindowVisible());
            s->produkt = -1;
        }
        d().gelaende_geaendert = 1;
        switch (fall.ende) {
            case ENDE::OK: s->SendMessage(WM_COMMAND, ID_PROD_OK, 0); break;
            case ENDE::ENTER: druecke_taste(VK_RETURN); break;
            case ENDE::ABBRUCH: s->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0); break;
        }
        nachrichten();
        EXPECT_EQ(haupt().fs_produktion, nullptr);
        EXPECT_EQ(f->hole_produkt(), fall.nachher);
        EXPECT_EQ(d().gelaende_geaendert == 0, fall.karte_neu) << "the map is drawn again only after a change";
    }
}

TEST_F(ProduktionsBildschirm, DieselbeWahlZeichntNurNeu) {
    FABRIK* f = baue(GEBAEUDETYP_HOLZINDUSTRIE);
    ASSERT_NE(f, nullptr);
    f->setze_produkt(26);
    f->lagere_ware_ein(0, 5, 1);
    FS_PRODUKTION* s = oeffne();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->lager_liste->hole_anzahl(), 1);
    f->lagere_ware_ein(4, 5, 1);
    waehle(*s, ZELLE_0.x, ZELLE_0.y);
    EXPECT_EQ(s->produkt, 26);
    EXPECT_EQ(s->lager_liste->hole_anzahl(), 1) << "the lists keep what they showed";
    waehle(*s, ZELLE_1.x, ZELLE_1.y);
    EXPECT_EQ(s->produkt, 27);
    EXPECT_EQ(s->lager_liste->hole_anzahl(), 2) << "another product fills both lists again";
    EXPECT_EQ(zeilen(*s->kosten_liste).back(), (ZEILE{"1 (1) Holz", 1, 16}));
}

// A full redraw outside a paint (a product chosen in the picker) covers
// the whole area, the four buttons too: they must come back at once.
TEST_F(ProduktionsBildschirm, VolleNeuzeichnungZeigtAlleVierKnoepfe) {
    FABRIK* f = baue(GEBAEUDETYP_HOLZINDUSTRIE);
    ASSERT_NE(f, nullptr);
    f->setze_produkt(26);
    FS_PRODUKTION* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->Invalidate();
    nachrichten();
    const BILDSCHIRM& b = hole_bildschirm();
    const std::vector<uint8_t> gemalt(b.pixel, b.pixel + static_cast<size_t>(b.breite) * b.hoehe);
    s->zeichne_alles();
    // The screen as the paint left it, the four buttons' faces included.
    size_t anders = 0;
    for (size_t i = 0; i < gemalt.size(); ++i) anders += b.pixel[i] != gemalt[i];
    EXPECT_EQ(anders, 0u);
}

// A product number from a damaged file names no product: the screen shows
// no production instead of reading past the product table.
TEST_F(ProduktionsBildschirm, FremdeProduktnummerIstKeineProduktion) {
    FABRIK* f = baue(GEBAEUDETYP_SCHMUCKINDUSTRIE);
    ASSERT_NE(f, nullptr);
    for (int32_t falsch : {44, 255, -7}) {
        f->setze_produkt(falsch);
        FS_PRODUKTION* s = oeffne();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->produkt, -1) << falsch;
        EXPECT_EQ(s->bildnummer, 12);
        s->SendMessage(WM_COMMAND, ID_PROD_ABBRUCH, 0);
    }
}

// The screen at 640 x 480 for a furniture works with stock, compared with
// its golden picture (MONTANOR_GOLDEN_NEU=1 writes it anew): the product
// with its picture and costs, down to the stock list.
TEST_F(ProduktionsBildschirm, GoldenesBild) {
    FABRIK* f = baue(GEBAEUDETYP_HOLZINDUSTRIE);
    ASSERT_NE(f, nullptr);
    f->setze_produkt(26);
    f->lagere_ware_ein(0, 7, 1);
    f->lagere_ware_ein(4, 3, 1);
    f->lagere_ware_ein(26, 12, 1);
    FS_PRODUKTION* s = oeffne();
    ASSERT_NE(s, nullptr);
    s->Invalidate();
    nachrichten();
    EXPECT_EQ(vergleiche_bildschirm_mit_golden("produktion_moebel", {8, 84, 476, 434}), 0u);
}

}  // namespace
