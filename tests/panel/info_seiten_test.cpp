// The info pages of the panel: what each page shows of its object or cell,
// the refresh that redraws only the values and leaves the same picture as a
// full draw, the rename item, and a shown object deleted under its page.
#include "app/schrifttext.h"
#include "app/stamm_daten.h"
#include "buildings/laden.h"
#include "landscape/landschaft_fixture.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/info_seite.h"
#include "panel/panel_befehle.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/waggon.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A building whose figures the test sets.
class PROBE : public GEBAEUDE {
public:
    using GEBAEUDE::GEBAEUDE;
    const char* hole_name() const override { return name; }
    int32_t hole_produkt() const override { return produkt; }
    int32_t hole_bestand(int32_t p, int32_t& zaehler, int32_t& nenner) override {
        zaehler = bestand[p & 7] * 4 + 3;  // a fraction that the page does not show
        nenner = 4;
        return bestand[p & 7];
    }
    int32_t hole_kapazitaet(int32_t i) override { return kapazitaet[i & 7]; }
    int32_t hole_gesamt() override { return gesamt; }
    int32_t hole_monatsgewinn() override { return monat; }
    int32_t berechne_nachfrage() override {
        ++nachfragen;
        return kunden;
    }
    int32_t hole_bedarf_monat(int32_t, int32_t p) override { return bedarf[p]; }
    int32_t hole_geliefert_monat(int32_t, int32_t p) override { return geliefert[p]; }

    const char* name = "Nordhafen";
    int32_t produkt = -1;
    int32_t bestand[8] = {}, kapazitaet[8] = {};
    int32_t gesamt = 0, monat = 0, kunden = 0, nachfragen = 0;
    int32_t bedarf[ANZAHL_PRODUKTE] = {}, geliefert[ANZAHL_PRODUKTE] = {};
};

class InfoSeiten : public LandschaftFixture {
protected:
    void SetUp() override {
        LandschaftFixture::SetUp();
        leere_welt();
        umgebung_.oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::NUR_OBJEKT);
        // The panel's pictures and the font from the built data.
        umgebung_.oeffne_plattform();
        d().Installation = 0;
        d().pfade[3 * PFAD_DATEN] = "D:\\korvat";
        umgebung_.oeffne_panel();
        spiel_daten->schrift_1.lade("D:\\korvat\\font_1.rwm", nullptr, 1);
        spiel_feld->werkzeug = WERKZEUG_INFO;
        std::snprintf(d().firmenname[0], sizeof d().firmenname[0], "Eigen AG");
        std::snprintf(d().firmenname[2], sizeof d().firmenname[2], "Rivale GmbH");
        d().jahr = 1980;
        d().monat = 5;
    }
    HAUPTDIALOG& panel() { return *haupt_dialog; }
    // A probe building of the type on the table at (x, y), shown by the page.
    PROBE& probe(int32_t typ, int32_t x = 100, int32_t y = 100) {
        const int32_t i = baue(typ, x, y);
        gebaeude_tabelle->eintraege[i].reset();
        auto* p = new PROBE(x, y);
        p->typ = typ;
        p->firma = 0;
        gebaeude_tabelle->eintraege[i].reset(p);
        panel().info_gebaeude = p;
        return *p;
    }
    INFO_SEITE seite(int32_t modus) {
        INFO_SEITE s;
        panel().baue_info_seite(modus, s);
        return s;
    }
    static std::string wert(const INFO_SEITE& s, int32_t x, int32_t y) {
        const char* t = s.wert_bei(x, y);
        return t != nullptr ? t : "<keiner>";
    }
    static std::string schrift(const char* utf8) {
        char t[64];
        return kopiere_schrifttext(t, sizeof t, utf8);
    }
    // The info area of the panel picture.
    std::vector<uint8_t> info_bereich(const PUFFER_BILD& b) const {
        std::vector<uint8_t> v;
        for (int32_t y = 136; y < b.hoehe(); ++y)
            v.insert(v.end(), b.pixel + y * b.breite, b.pixel + y * b.breite + 160);
        return v;
    }
    // Shows the page of the mode as the info click does.
    void zeige(int32_t modus) {
        d().info_anzeige = modus;
        panel().SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
    }
};

TEST_F(InfoSeiten, FabrikUndTerminalNennenProduktBesitzerUndAbriss) {
    PROBE& fabrik = probe(GEBAEUDETYP_SPIELWARENFABRIK);
    d().gebaeude_typen[GEBAEUDETYP_SPIELWARENFABRIK].preis = 125000;
    INFO_SEITE s = seite(11);
    EXPECT_EQ(wert(s, 8, 143), d().gebaeude_typen[GEBAEUDETYP_SPIELWARENFABRIK].name);
    EXPECT_EQ(wert(s, 8, 180), "Nichts");
    EXPECT_EQ(wert(s, 8, 217), "Eigen AG");
    EXPECT_EQ(wert(s, 8, 237), "Abriss: 12.500,-");
    EXPECT_EQ(s.eintrag, INFO_OHNE_EINTRAG);
    EXPECT_FALSE(s.einzugsgebiet);
    fabrik.produkt = 9;
    fabrik.firma = 2;
    s = seite(11);
    EXPECT_EQ(wert(s, 8, 180), d().produkte[9].name);
    EXPECT_EQ(wert(s, 8, 217), "Rivale GmbH");
    EXPECT_EQ(wert(s, 8, 237), "Abriss: " + schrift("Nicht möglich"));
    // A product number out of the table (a damaged save) names nothing.
    fabrik.produkt = ANZAHL_PRODUKTE;
    EXPECT_EQ(wert(seite(11), 8, 180), "Nichts");
    // An owner number out of range names no company.
    fabrik.firma = FIRMA_NEUTRAL;
    EXPECT_EQ(wert(seite(11), 8, 217), "");

    PROBE& terminal = probe(GEBAEUDETYP_LKW_TERMINAL, 110, 110);
    s = seite(16);
    EXPECT_EQ(wert(s, 8, 183), d().gebaeude_typen[0].name);
    EXPECT_EQ(wert(s, 8, 203), "Nordhafen");
    EXPECT_EQ(wert(s, 8, 240), "Eigen AG");
    EXPECT_EQ(s.eintrag, INFO_EINTRAG_TERMINAL);
    EXPECT_TRUE(s.einzugsgebiet);
    EXPECT_EQ(s.gebiet_x, 110);
    terminal.name = nullptr;
    EXPECT_EQ(wert(seite(16), 8, 203), "");
}

TEST_F(InfoSeiten, RohstoffseitenZeigenBestandGegenKapazitaet) {
    struct Fall {
        int32_t typ, modus;
        int32_t wert_x, wert_y;
        std::string text;
    };
    const Fall faelle[] = {
        {GEBAEUDETYP_MINE, 1, 48, 180, "14/24"},     {GEBAEUDETYP_MINE, 2, 56, 180, "0/6"},
        {GEBAEUDETYP_MINE, 3, 80, 180, "0/7"},       {GEBAEUDETYP_CHEMIEWERK, 4, 60, 180, "0/1"},
        {GEBAEUDETYP_STAHLWERK, 5, 84, 180, "0/30"}, {GEBAEUDETYP_STAHLWERK, 5, 60, 197, "0/1"},
        {GEBAEUDETYP_STAHLWERK, 5, 84, 214, "3/2"},  {GEBAEUDETYP_SAEGEWERK, 6, 44, 180, "0/30"},
        {GEBAEUDETYP_SAEGEWERK, 6, 8, 217, "4711"},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        PROBE& p = probe(c.typ);
        for (int32_t i = 0; i < 8; ++i) p.kapazitaet[i] = i;
        p.kapazitaet[0] = 30;
        p.kapazitaet[5] = 24;
        p.bestand[5] = 14;
        p.bestand[4] = 3;
        p.gesamt = 4711;
        const INFO_SEITE s = seite(c.modus);
        EXPECT_EQ(wert(s, c.wert_x, c.wert_y), c.text) << c.modus;
        // The demolition line is fixed text, and the refresh rectangle of a
        // stock value runs to the panel's right edge.
        bool abriss = false;
        for (int32_t i = 0; i < s.beschriftung_anzahl; ++i)
            abriss = abriss || s.beschriftungen[i].text == "Abriss: " + schrift("Nicht möglich");
        EXPECT_TRUE(abriss) << c.modus;
        bool feld = false;
        for (int32_t i = 0; i < s.feld_anzahl; ++i)
            feld = feld ||
                   (s.felder[i].x == c.wert_x && s.felder[i].y == c.wert_y && s.felder[i].x + s.felder[i].w == 160);
        EXPECT_TRUE(feld) << c.modus;
    }
}

TEST_F(InfoSeiten, FahrzeugseiteZeigtZielKostenUndLadung) {
    FAHRZEUG lkw;
    lkw.typ = FAHRZEUGTYP_LKW;
    lkw.modell = 2;
    lkw.fahrtkosten = 1500;
    lkw.halt = 1;
    for (FAHRPLAN_HALT& h : lkw.halte) h.leere();
    lkw.halte[1].x[0] = 110;
    lkw.halte[1].y[0] = 110;
    probe(GEBAEUDETYP_LKW_TERMINAL, 110, 110);
    panel().info_fahrzeug = &lkw;
    INFO_SEITE s = seite(20);
    EXPECT_EQ(wert(s, 8, 143), d().fahrzeug_typen[2].name);
    EXPECT_EQ(wert(s, 8, 180), "Nordhafen");
    EXPECT_EQ(wert(s, 92, 197), "1.500.-");
    ASSERT_EQ(s.symbol_anzahl, 1);
    EXPECT_EQ(s.symbole[0].produkt, INFO_LEERES_SYMBOL);
    ASSERT_EQ(s.kasten_anzahl, 1);
    EXPECT_FALSE(s.kaesten[0].voll);
    // A truck as it is bought: product 0, nothing on board, shows the empty
    // icon; so does one waiting at a stop for goods that are not there.
    for (const int32_t produkt : {0, 12}) {
        lkw.ladung_produkt = produkt;
        lkw.ladung_menge = 0;
        s = seite(20);
        EXPECT_EQ(s.symbole[0].produkt, INFO_LEERES_SYMBOL) << produkt;
        EXPECT_FALSE(s.kaesten[0].voll) << produkt;
    }
    lkw.ladung_produkt = 12;
    lkw.ladung_menge = 1;
    lkw.fahrtkosten = 999;
    s = seite(20);
    EXPECT_EQ(s.symbole[0].produkt, 12);
    EXPECT_TRUE(s.kaesten[0].voll);
    EXPECT_EQ(wert(s, 92, 197), "999.-");
    // A cargo number out of the table is no product.
    lkw.ladung_produkt = 200;
    s = seite(20);
    EXPECT_EQ(s.symbole[0].produkt, INFO_LEERES_SYMBOL);
    EXPECT_FALSE(s.kaesten[0].voll);
    // The stop's cell has become part of a town: its house is no building,
    // even where its id matches a table entry.
    f(110, 110).setze(feld_bits::gebaeude, 0);
    f(110, 110).setze(feld_bits::stadtnum, 1);
    EXPECT_EQ(wert(seite(20), 8, 180), "");
    panel().info_fahrzeug = nullptr;
}

TEST_F(InfoSeiten, ZugZeigtSechsKaestenUndSeineWagen) {
    FAHRZEUG zug;
    zug.typ = FAHRZEUGTYP_SCHIENE;
    zug.waggons[0] = std::make_unique<WAGGON>(0, 0, "", 3, 0);
    zug.waggons[1] = std::make_unique<WAGGON>(0, 0, "", 5, 1);
    zug.waggons[2] = std::make_unique<WAGGON>(0, 0, "", -1, 2);
    zug.waggons[0]->beladen = 1;
    panel().info_fahrzeug = &zug;
    const INFO_SEITE s = seite(20);
    ASSERT_EQ(s.kasten_anzahl, 6);
    EXPECT_TRUE(s.kaesten[0].voll);
    EXPECT_FALSE(s.kaesten[1].voll);
    EXPECT_FALSE(s.kaesten[2].voll);
    EXPECT_EQ(s.kaesten[5].y, 229 + 160);
    // Icons: the two products, none for the wagon without one, the empty
    // icon in the three places without a wagon.
    ASSERT_EQ(s.symbol_anzahl, 5);
    EXPECT_EQ(s.symbole[0].produkt, 3);
    EXPECT_EQ(s.symbole[1].produkt, 5);
    EXPECT_EQ(s.symbole[2].y, 217 + 96);
    EXPECT_EQ(s.symbole[2].produkt, INFO_LEERES_SYMBOL);
    EXPECT_EQ(wert(s, 92, 197), "0.-");
    panel().info_fahrzeug = nullptr;
}

TEST_F(InfoSeiten, LadenZeigtGewinnKundenUndBedarf) {
    PROBE& laden = probe(GEBAEUDETYP_SPIELWARENLADEN);
    laden.gesamt = 1234567;
    laden.monat = -2500;
    laden.kunden = 40;
    for (int32_t p = 0; p < ANZAHL_PRODUKTE; ++p) {
        d().produkte[p].laden_typ = p < 5 ? GEBAEUDETYP_SPIELWARENLADEN : 0;
        d().produkte[p].einfuehrung = 1970;
        laden.bedarf[p] = 1200 + p;
        laden.geliefert[p] = 1201;
    }
    d().produkte[4].einfuehrung = 1980;
    // On cells of no town: no customers and no demand, and no town asked.
    INFO_SEITE s = seite(24);
    EXPECT_EQ(s.beschriftungen[0].text, std::string(d().gebaeude_typen[21].name));
    EXPECT_EQ(wert(s, 64, 158), "1.234.567,-");
    EXPECT_EQ(wert(s, 64, 175), "-2.500,-");
    EXPECT_EQ(wert(s, 104, 192), "0");
    EXPECT_EQ(laden.nachfragen, 0);
    EXPECT_EQ(wert(s, 16, 252), "0");
    EXPECT_TRUE(s.einzugsgebiet);
    // In a town: the town's shops are gathered and the demand counted.
    const int32_t stadt = stadt_verwaltung->gruende_stadt(90, 90);
    ASSERT_GE(stadt, 0);
    for (int32_t x = 100; x < 102; ++x)
        for (int32_t y = 100; y < 102; ++y) f(x, y).setze(feld_bits::stadtnum, static_cast<uint32_t>(stadt + 1));
    s = seite(24);
    EXPECT_EQ(laden.nachfragen, 1);
    EXPECT_EQ(wert(s, 104, 192), "40");
    // Products 0..4 in a row of four and one below; product 4 came this year,
    // in June: listed.
    ASSERT_EQ(s.symbol_anzahl, 5);
    EXPECT_EQ(s.symbole[4].x, 16);
    EXPECT_EQ(s.symbole[4].y, 288);
    EXPECT_EQ(wert(s, 16, 252), "1.200");
    // Demand below the deliveries shows them in the warning colour.
    const char* g0 = s.wert_bei(16, 269);
    ASSERT_NE(g0, nullptr);
    for (int32_t i = 0; i < s.wert_anzahl; ++i) {
        if (s.werte[i].x == 16 && s.werte[i].y == 269) {
            EXPECT_EQ(s.werte[i].farbe, 28);
        }
        if (s.werte[i].x == 48 && s.werte[i].y == 269) {
            EXPECT_EQ(s.werte[i].farbe, 195);
        }
    }
    // In February a product of this year is not listed yet.
    d().monat = 1;
    EXPECT_EQ(seite(24).symbol_anzahl, 4);
}

TEST_F(InfoSeiten, WegseiteNachArtUndBesitzer) {
    struct Fall {
        uint32_t wegtyp, spieler;
        const char *art, *besitzer, *abriss;
    };
    const Fall faelle[] = {
        {2, 2, "Bundesstrasse", "", "440,-"},
        {3, 0, "Asphaltstrasse", "Eigen AG", "220,-"},
        {3, 2, "Asphaltstrasse", "Rivale GmbH", "Nicht möglich"},
        {4, 0, "Schiene", "Eigen AG", "290,-"},
        {5, 0, "Monorail", "Eigen AG", "360,-"},
        {6, 2, "Supraleiter", "Rivale GmbH", "Nicht möglich"},
        {0, 0, "", "", ""},
    };
    panel().info_x = 120;
    panel().info_y = 120;
    for (const Fall& c : faelle) {
        f(120, 120).setze(feld_bits::wegtyp, c.wegtyp);
        f(120, 120).setze(feld_bits::spieler, c.spieler);
        const INFO_SEITE s = seite(23);
        EXPECT_EQ(wert(s, 8, 143), c.art);
        EXPECT_EQ(wert(s, 8, 180), c.besitzer) << c.wegtyp;
        EXPECT_EQ(wert(s, 60, 200), schrift(c.abriss)) << c.wegtyp;
    }
}

TEST_F(InfoSeiten, StadtseiteNachFeldartMitDerStadt) {
    const int32_t stadt = stadt_verwaltung->gruende_stadt(90, 90);
    ASSERT_GE(stadt, 0);
    STADT& s = *stadt_verwaltung->staedte[stadt];
    std::snprintf(s.name, sizeof s.name, "Neustadt");
    const auto stadtfeld = [&](int32_t x, int32_t y, uint32_t id) {
        f(x, y).setze(feld_bits::stadtnum, static_cast<uint32_t>(stadt + 1));
        f(x, y).setze_belegung(static_cast<uint16_t>(id));
    };
    // A house id of each class, found in the static tables.
    int32_t id_klasse[8] = {};
    for (int32_t id = 63; id > 0; --id) {
        const int32_t k = stamm_daten->hole_klasse(id);
        if (k >= 0 && k < 8) id_klasse[k] = id;
    }
    struct Fall {
        uint32_t id;
        const char *art, *bewohner, *abriss;
    };
    const Fall faelle[] = {
        {static_cast<uint32_t>(id_klasse[0]), "Wohnhaus", "9", "9.000,-"},
        {static_cast<uint32_t>(id_klasse[6]), "Stadtfläche", "0", "20.000,-"},
        {48, "Baustelle", "0", "9.000,-"},
        // A building site of an id beyond the class table costs nothing.
        {55, "Baustelle", "0", "0,-"},
        {63, "Baustelle", "0", "0,-"},
    };
    panel().info_x = 95;
    panel().info_y = 95;
    for (const Fall& c : faelle) {
        stadtfeld(95, 95, c.id);
        const INFO_SEITE p = seite(21);
        EXPECT_EQ(wert(p, 8, 183), schrift(c.art)) << c.id;
        EXPECT_EQ(wert(p, 80, 203), c.bewohner) << c.id;
        EXPECT_EQ(wert(p, 60, 220), c.abriss) << c.id;
        EXPECT_EQ(wert(p, 8, 257), "Neustadt");
        EXPECT_EQ(p.eintrag, INFO_EINTRAG_STADT);
    }
    char einwohner[32];
    formatiere_geld(einwohner, sizeof einwohner, s.stadt_einw, GELD_ART::ZAHL);
    EXPECT_EQ(wert(seite(21), 84, 274), einwohner);
    // A town street; and a street of no town: the town lines stay empty.
    f(96, 95).setze(feld_bits::wegtyp, 1);
    panel().info_x = 96;
    INFO_SEITE p = seite(22);
    EXPECT_EQ(wert(p, 8, 183), "Stadtstrasse");
    EXPECT_EQ(wert(p, 60, 220), "440,-");
    f(96, 95).setze(feld_bits::stadtnum, 0);
    p = seite(22);
    EXPECT_EQ(wert(p, 8, 257), "");
    EXPECT_EQ(wert(p, 84, 274), "");
    EXPECT_EQ(wert(p, 96, 291), "");
}

TEST_F(InfoSeiten, UmgebungsklangNachStadtgroesse) {
    const int32_t stadt = stadt_verwaltung->gruende_stadt(90, 90);
    ASSERT_GE(stadt, 0);
    f(95, 95).setze(feld_bits::stadtnum, static_cast<uint32_t>(stadt + 1));
    f(95, 95).setze(feld_bits::wegtyp, 1);
    panel().info_x = panel().info_y = 95;
    d().Umgebung = 0;
    EXPECT_EQ(seite(22).klang, 0);
    d().Umgebung = 1;
    // The page recounts the town, so the thresholds move around its count.
    const int32_t n = stadt_verwaltung->staedte[stadt]->stadt_einw;
    d().stadt_schwellen[1] = n + 1;
    EXPECT_EQ(seite(22).klang, 17);
    d().stadt_schwellen[1] = n;
    d().stadt_schwellen[2] = n + 1;
    EXPECT_EQ(seite(22).klang, 18);
    d().stadt_schwellen[2] = n;
    // A large town's sound is one of three, drawn from the sequence of what
    // is only heard: a page refreshed every tick moves none of the game's draws.
    const uint32_t zufall = spiel_rand_zustand();
    bool gehoert[3] = {};
    for (int32_t i = 0; i < 30; ++i) {
        const int32_t k = seite(22).klang;
        ASSERT_GE(k, 19);
        ASSERT_LE(k, 21);
        gehoert[k - 19] = true;
    }
    EXPECT_TRUE(gehoert[0] && gehoert[1] && gehoert[2]);
    EXPECT_EQ(spiel_rand_zustand(), zufall);
}

// Each page drawn in full and then refreshed with changed values leaves the
// picture a full draw of the changed values leaves; only the values' rows
// change.
TEST_F(InfoSeiten, AuffrischungGleichtDerVollenZeichnung) {
    ASSERT_TRUE(panel().flaeche.geladen());
    PROBE& laden = probe(GEBAEUDETYP_SPIELWARENLADEN);
    for (int32_t p = 0; p < 3; ++p) {
        d().produkte[p].laden_typ = GEBAEUDETYP_SPIELWARENLADEN;
        d().produkte[p].einfuehrung = 1970;
    }
    FAHRZEUG lkw;
    lkw.typ = FAHRZEUGTYP_LKW;
    for (FAHRPLAN_HALT& h : lkw.halte) h.leere();
    PROBE& mine = probe(GEBAEUDETYP_MINE, 120, 120);
    PROBE& fabrik = probe(GEBAEUDETYP_AUTOINDUSTRIE, 130, 130);
    struct Fall {
        int32_t modus;
        GEBAEUDE* gebaeude;
        std::function<void()> aendere;
    };
    const Fall faelle[] = {
        {24, &laden,
         [&] {
             laden.gesamt = 987654;
             laden.monat = 3000;
             laden.geliefert[1] = 5;
         }},
        {20, nullptr,
         [&] {
             lkw.ladung_produkt = 4;
             lkw.ladung_menge = 1;
             lkw.fahrtkosten = 70000;
         }},
        {1, &mine,
         [&] {
             mine.bestand[5] = 99;
             mine.kapazitaet[5] = 100;
         }},
        {7, &fabrik,
         [&] {
             fabrik.produkt = 2;
             fabrik.firma = 2;
         }},
    };
    for (const Fall& c : faelle) {
        panel().info_gebaeude = c.gebaeude;
        panel().info_fahrzeug = &lkw;
        panel().info_modus = 0;
        zeige(c.modus);
        EXPECT_EQ(panel().info_modus, c.modus);
        const std::vector<uint8_t> vorher = info_bereich(panel().flaeche);
        c.aendere();
        zeige(c.modus);
        const std::vector<uint8_t> aufgefrischt = info_bereich(panel().flaeche);
        EXPECT_NE(aufgefrischt, vorher) << c.modus;
        panel().info_modus = 0;
        zeige(c.modus);
        EXPECT_EQ(info_bereich(panel().flaeche), aufgefrischt) << c.modus;
    }
    panel().info_fahrzeug = nullptr;
}

TEST_F(InfoSeiten, TerminalseiteBietetDasUmbenennenAn) {
    probe(GEBAEUDETYP_LKW_TERMINAL, 110, 110);
    panel().aktiver_knopf = KNOPF_INFO;
    panel().info_x = panel().info_y = 110;
    zeige(16);
    EXPECT_EQ(panel().eintrag_anzahl, 1);
    EXPECT_EQ(panel().eintrag_text[0], 1);
    EXPECT_EQ(panel().eintrag_befehl[0], BEFEHL_UMBENENNEN);
    // A factory next: the item leaves the sub-menu.
    probe(GEBAEUDETYP_AUTOINDUSTRIE, 130, 130);
    zeige(7);
    EXPECT_EQ(panel().eintrag_anzahl, 0);
    EXPECT_EQ(panel().eintrag_befehl[0], 0);
}

TEST_F(InfoSeiten, GeloeschtesObjektUnterOffenerSeiteLeertSie) {
    ASSERT_TRUE(panel().flaeche.geladen());
    const std::vector<uint8_t> leer = info_bereich(panel().vorlage);
    PROBE& laden = probe(GEBAEUDETYP_SPIELWARENLADEN);
    laden.gesamt = 5;
    zeige(24);
    EXPECT_NE(info_bereich(panel().flaeche), leer);
    // Demolished: the mode goes to 0, and the next ask draws the empty area
    // without reading the shop.
    gebaeude_tabelle->loesche_alle();
    EXPECT_EQ(d().info_anzeige, 0);
    panel().SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
    EXPECT_EQ(info_bereich(panel().flaeche), leer);
    EXPECT_EQ(panel().info_modus, 0);
    // A vehicle scrapped under its page.
    auto* lkw = new FAHRZEUG();
    lkw->typ = FAHRZEUGTYP_LKW;
    panel().info_fahrzeug = lkw;
    zeige(20);
    delete lkw;
    EXPECT_EQ(d().info_anzeige, 0);
    EXPECT_EQ(panel().info_fahrzeug, nullptr);
    panel().SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
    EXPECT_EQ(info_bereich(panel().flaeche), leer);
    // A page whose object is missing draws nothing at all.
    d().info_anzeige = 24;
    panel().SendMessage(WM_INFO_AKTUALISIEREN, 0, 0);
    EXPECT_EQ(panel().info_modus, 0);
}

}  // namespace

namespace {

// Which modes draw a page: the shop page for both 28 and 29, nothing for the
// unused values, nothing for a building mode without its building.
TEST_F(InfoSeiten, VerteilerRuftDieSeiteDesModus) {
    struct Fall {
        int32_t modus;
        bool mit_gebaeude;
        int32_t gezeichnet;  // info_modus afterwards
    };
    const Fall faelle[] = {
        {28, true, 28}, {29, true, 29}, {7, true, 7},   {12, true, 12}, {13, true, 0},  {14, true, 0},  {18, true, 0},
        {19, true, 0},  {30, true, 0},  {24, false, 0}, {1, false, 0},  {16, false, 0}, {20, false, 0}, {23, false, 23},
    };
    PROBE& laden = probe(GEBAEUDETYP_AUTOHAUS);
    for (const Fall& c : faelle) {
        panel().info_modus = 0;
        panel().info_gebaeude = c.mit_gebaeude ? &laden : nullptr;
        zeige(c.modus);
        EXPECT_EQ(panel().info_modus, c.gezeichnet) << c.modus;
    }
}

}  // namespace

namespace {

TEST_F(InfoSeiten, FreizeitbauNenntSeineArtUndKlingt) {
    const int32_t stadt = stadt_verwaltung->gruende_stadt(90, 90);
    ASSERT_GE(stadt, 0);
    PROBE& platz = probe(GEBAEUDETYP_TENNISPLATZ, 96, 96);
    for (int32_t x = 96; x < 98; ++x)
        for (int32_t y = 96; y < 98; ++y) f(x, y).setze(feld_bits::stadtnum, static_cast<uint32_t>(stadt + 1));
    panel().info_x = panel().info_y = 97;
    d().Umgebung = 1;
    const INFO_SEITE s = seite(15);
    EXPECT_EQ(wert(s, 8, 183), d().gebaeude_typen[GEBAEUDETYP_TENNISPLATZ].name);
    EXPECT_EQ(wert(s, 80, 203), "0");
    EXPECT_EQ(wert(s, 60, 220), schrift("Nicht möglich"));
    EXPECT_EQ(wert(s, 8, 257), std::string(stadt_verwaltung->staedte[stadt]->name));
    EXPECT_EQ(s.eintrag, INFO_EINTRAG_STADT);
    // The court's own sound, panned at its origin.
    EXPECT_EQ(s.klang, 27);
    EXPECT_EQ(s.klang_x, platz.x);
    EXPECT_EQ(s.klang_y, platz.y);
}

}  // namespace
