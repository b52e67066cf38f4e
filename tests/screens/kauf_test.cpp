// The purchase and sales screens: offers and prices at their limits, the
// sales figures by price level and advertising, the picker's groups, and
// the screens opened through the main window in a running game.
#include "screens/fs_fahrplan_neu.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "screens/fs_fahrzeug_kauf_lkw.h"
#include "screens/fs_gebaude_kauf.h"
#include "screens/kauf_regeln.h"
#include "screens/produkt_auswahl.h"

#include "app/programm_fixture.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "gfx/listbox.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "app/feld.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/panel_befehle.h"
#include "platform/zufall.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(KaufRegeln, AngebotUndBezahlbarkeitAnDenGrenzen) {
    struct FALL {
        int32_t einfuehrung, jahr, monat;
        bool angeboten;
    };
    for (const FALL f : {FALL{1965, 1965, 5, false}, FALL{1965, 1965, 6, true}, FALL{1965, 1964, 11, false},
                         FALL{1965, 1966, 0, true}, FALL{1960, 1960, 0, false}})
        EXPECT_EQ(ist_angeboten(f.einfuehrung, f.jahr, f.monat), f.angeboten) << f.einfuehrung << " " << f.monat;
    struct GELD {
        int32_t preis;
        int64_t kasse;
        bool bezahlbar;
    };
    for (const GELD g : {GELD{25000, 25000, true}, GELD{25000, 24999, false}, GELD{0, -1, false},
                         GELD{-1, 3000000000LL, false}, GELD{-1, 4294967295LL, true}})
        EXPECT_EQ(ist_bezahlbar(g.preis, g.kasse), g.bezahlbar) << g.preis << " " << g.kasse;
}

TEST(KaufRegeln, PreisUndGeldTexte) {
    char t[64];
    EXPECT_STREQ(kaufpreis_text(t, sizeof t, 4000), "Kaufpreis : 4.000.-");
    EXPECT_STREQ(kaufpreis_text(t, sizeof t, 25000), "Kaufpreis : 25.000.-");
    EXPECT_STREQ(kaufpreis_text(t, sizeof t, 1130000), "Kaufpreis : 1.130.000.-");
    EXPECT_STREQ(fahrzeugpreis_text(t, sizeof t, 45000), "Preis: 45.000.-");
    EXPECT_STREQ(geld_text(t, sizeof t, 3032), "3.032,-");
    EXPECT_STREQ(geld_text(t, sizeof t, -1250), "-1.250,-");
    EXPECT_STREQ(geld_text(t, sizeof t, 1250000, GELD_ENDE::KEINE), "1.250.000");
    EXPECT_STREQ(geld_text(t, sizeof t, 7, GELD_ENDE::KEINE), "7");
    EXPECT_STREQ(stufen_text(t, sizeof t, 0), "Richtpreis");
    EXPECT_STREQ(stufen_text(t, sizeof t, -5), "Richtpreis - 25%");
    EXPECT_STREQ(stufen_text(t, sizeof t, 5), "Richtpreis + 25%");
    struct TEMPO {
        uint8_t stufe;
        int32_t km_h;
    };
    for (const TEMPO f : {TEMPO{1, 50}, TEMPO{2, 80}, TEMPO{4, 160}}) EXPECT_EQ(km_h(f.stufe), f.km_h);
}

TEST(KaufRegeln, VerkaufspreisJeStufe) {
    struct FALL {
        int32_t richtpreis, stufe, preis;
    };
    for (const FALL f : {FALL{3032, 0, 3032}, FALL{3032, 1, 3183}, FALL{3032, -5, 3032 - 758},
                         FALL{3032, 5, 3032 + 758}, FALL{99, -1, 95}})
        EXPECT_EQ(verkaufspreis(f.richtpreis, f.stufe), f.preis) << f.stufe;
}

class KaufBildschirme : public ProgrammTest {
protected:
    void SetUp() override {
        ProgrammTest::SetUp();
        neues_spiel();
    }
};

TEST_F(KaufBildschirme, NachfrageJePreisstufeUndWerbung) {
    struct FALL {
        int32_t stufe, werbung, nachfrage;
    };
    // 10,000 customers, 50 customers per unit: weights from the level and advertising tables.
    for (const FALL f : {FALL{0, 0, 200}, FALL{5, 0, 133}, FALL{0, 3, 400}, FALL{5, 3, 200}, FALL{-5, 0, 285}})
        EXPECT_EQ(erwartete_nachfrage(10000, f.stufe, f.werbung, 50), f.nachfrage) << f.stufe << " " << f.werbung;
    EXPECT_EQ(erwartete_nachfrage(10000, 0, 0, 0), 0) << "a product nobody buys has no demand";
}

TEST_F(KaufBildschirme, GebaeudelisteNachJahrUndAuswahl) {
    d().jahr = 1960;
    d().monat = 0;
    d().gebaeude_auswahl = 17;
    haupt().SendMessage(WM_GEBAUDE_KAUF_AUF, 0, 0);
    FS_GEBAUDE_KAUF* s = haupt().fs_gebaude_kauf.get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kategorie, 1);
    EXPECT_EQ(s->gebaeude_liste->hole_anzahl(), 5) << "Produktion in January 1960";
    EXPECT_EQ(s->gewaehlter_typ(), 17);
    EXPECT_EQ(s->position, 1) << "Sportindustrie is the second row before July 1970";
    EXPECT_EQ(d().gebaeude_auswahl, -1) << "no type is chosen while the screen is open";
    // Cash exactly the price: not greyed, and OK stores the type.
    d().kasse[0] = d().gebaeude_typen[17].preis;
    s->pruefe_kaufbarkeit();
    EXPECT_EQ(s->gebaeude_liste->farbe[1], 10);
    d().kasse[0] -= 1;
    s->pruefe_kaufbarkeit();
    EXPECT_EQ(s->gebaeude_liste->farbe[1], 28);
    s->SendMessage(WM_COMMAND, ID_GEBAUDE_OK, 0);
    ASSERT_NE(haupt().fs_gebaude_kauf, nullptr) << "an unaffordable type is refused";
    d().kasse[0] += 1;
    s->SendMessage(WM_COMMAND, ID_GEBAUDE_OK, 0);
    EXPECT_EQ(haupt().fs_gebaude_kauf, nullptr);
    EXPECT_EQ(d().gebaeude_auswahl, 17);
}

// The largest game: its view holds a level site for a factory.
using KaufImGrossenBild = IM_GROSSEN_BILD<KaufBildschirme>;

TEST_F(KaufImGrossenBild, NachOkZeigenPanelUndUmrissDieNeueWahl) {
    // The truck terminal is placed at the pointer; "Neues Gebäude" opens the
    // screen over it and the Holzindustrie is chosen. As the screen closes,
    // the panel names the new type wherever the pointer stands, and with the
    // pointer on the map the outline stands there, without the pointer
    // moving to another cell first. With the pointer over the panel no cell
    // is picked, and only the panel's own read-out shows the new type.
    RECT panel_rand{};
    haupt_dialog->GetWindowRect(&panel_rand);
    const POINT ueber_dem_panel{(panel_rand.left + panel_rand.right) / 2, (panel_rand.top + panel_rand.bottom) / 2};
    struct Fall {
        const char* was;
        bool auf_der_karte;      // or over the panel as the screen closes
        int32_t weisse_umrisse;  // at the pointer after OK
    };
    const Fall faelle[] = {
        {"the pointer on the map", true, 16},  // the 4 x 4 footprint, white where it fits
        {"the pointer over the panel", false, 0},
    };
    d().jahr = 1960;
    d().monat = 0;
    POINT punkt{};
    ASSERT_TRUE(bauplatz_im_bild(GEBAEUDETYP_HOLZINDUSTRIE, punkt));
    for (const Fall& f : faelle) {
        spiel_feld->werkzeug = WERKZEUG_GEBAEUDE;
        d().gebaeude_auswahl = GEBAEUDETYP_LKW_TERMINAL;
        d().ausrichtung = 0;
        // The pointer comes onto the site from off the map, so that it marks
        // the cell afresh for the terminal.
        laufe(1000);
        bewege_maus(ueber_dem_panel);
        laufe(1000);
        bewege_maus(punkt);
        ASSERT_EQ(haupt_dialog->neubau_gezeigt, GEBAEUDETYP_LKW_TERMINAL) << f.was;
        ASSERT_EQ(spiel_feld->einblendungs_summe().pfeil, 0) << f.was;
        const POINT beim_ok = f.auf_der_karte ? punkt : ueber_dem_panel;
        haupt_dialog->SendMessage(WM_COMMAND, BEFEHL_NEUES_GEBAEUDE, 0);
        nachrichten();
        FS_GEBAUDE_KAUF* s = haupt().fs_gebaude_kauf.get();
        ASSERT_NE(s, nullptr) << f.was;
        // The pointer over the screen takes the outline away.
        laufe(1000);
        bewege_maus(beim_ok);
        EXPECT_EQ(spiel_feld->einblendungs_summe().umrisse[0], 0) << f.was;
        s->kategorie_liste->auswahl = 1;
        s->SendMessage(WM_LISTE_AUSWAHL, 0, 0);
        ASSERT_EQ(s->gewaehlter_typ(), GEBAEUDETYP_HOLZINDUSTRIE) << f.was;
        s->SendMessage(WM_COMMAND, ID_GEBAUDE_OK, 0);
        ASSERT_EQ(haupt().fs_gebaude_kauf, nullptr) << f.was;

        const EINBLENDUNGS_SUMME gezeigt = spiel_feld->einblendungs_summe();
        EXPECT_EQ(gezeigt.pfeil, -1) << f.was;
        EXPECT_EQ(gezeigt.umrisse[0], f.weisse_umrisse) << f.was;
        EXPECT_EQ(gezeigt.umrisse[2], 0) << f.was;
        // The panel's read-out is the one the place tool draws for the type.
        EXPECT_EQ(haupt_dialog->neubau_gezeigt, GEBAEUDETYP_HOLZINDUSTRIE) << f.was;
        const PUFFER_BILD& panel = haupt_dialog->flaeche;
        const std::vector<uint8_t> nach_ok(panel.pixel, panel.pixel + panel.breite * panel.hoehe());
        haupt_dialog->zeichne_info_neubau();
        EXPECT_TRUE(std::equal(nach_ok.begin(), nach_ok.end(), panel.pixel)) << f.was;
    }
}

TEST_F(KaufBildschirme, GebaeudeKategoriewechselUndAbbruch) {
    d().jahr = 1980;
    d().monat = 6;
    d().gebaeude_auswahl = -1;
    haupt().SendMessage(WM_GEBAUDE_KAUF_AUF, 0, 0);
    FS_GEBAUDE_KAUF* s = haupt().fs_gebaude_kauf.get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gewaehlter_typ(), 0);
    s->kategorie_liste->auswahl = 2;
    s->SendMessage(WM_LISTE_AUSWAHL, 0, 0);
    EXPECT_EQ(s->gebaeude_liste->hole_anzahl(), 6) << "Verkauf with Elektrohandel and Autohaus";
    EXPECT_EQ(s->gewaehlter_typ(), 21);
    char zeile[LISTE_TEXTBLOCK];
    s->info_liste->hole_text(4, zeile);
    EXPECT_STREQ(zeile,
                 "Attraktivit\x1d"
                 "t: +100");
    s->SendMessage(WM_COMMAND, ID_GEBAUDE_ABBRIUCH, 0);
    EXPECT_EQ(haupt().fs_gebaude_kauf, nullptr);
    EXPECT_EQ(d().gebaeude_auswahl, -1);
}

TEST_F(KaufBildschirme, LkwModellwechselFuerDenFahrplan) {
    d().jahr = 1960;
    d().monat = 0;
    FAHRZEUG* lkw = erzeuge_lkw(10, 10, 1);
    fs_fahrplan_neu = new FS_FAHRPLAN_NEU();
    fs_fahrplan_neu->fahrzeug = lkw;
    fs_fahrplan_neu->ladeplan[3][0] = 12;
    // As the timetable's "Neuer LKW" asks.
    haupt().SendMessage(WM_FAHRZEUG_KAUF_LKW_AUF, KAUF_MODELLWECHSEL, 0);
    FS_FAHRZEUG_KAUF_LKW* s = haupt().fs_fahrzeug_kauf_lkw.get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->modell_liste->hole_anzahl(), 1) << "only model 0 in 1960";
    const int64_t kasse = d().kasse[0] = 1000000;
    s->SendMessage(WM_COMMAND, ID_FAHRZEUG_OK, 0);
    EXPECT_EQ(haupt().fs_fahrzeug_kauf_lkw, nullptr);
    EXPECT_EQ(d().kasse[0], kasse - d().fahrzeug_typen[0].preis) << "the full price of the new model";
    EXPECT_EQ(lkw->modell, 0);
    EXPECT_EQ(fs_fahrplan_neu->ladeplan[3][0], 255) << "another body: the stops' cargo goes";
    EXPECT_EQ(statistik_daten.anzahl_fahrzeuge_monate[0][12], 0) << "a model change adds no vehicle";
    delete fs_fahrplan_neu;
    fs_fahrplan_neu = nullptr;
}

// The player's vehicles, the towns' cars left out.
int32_t fahrzeuge_des_spielers() {
    int32_t n = 0;
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
        if (k->fahrzeug->typ != FAHRZEUGTYP_STADTAUTO) ++n;
    return n;
}

// "LKW-Kauf" opened on a free bay clicked on the map, while another truck's
// timetable waits hidden behind it (as a click that found both left it):
// the bay is held, Cancel gives it back for nothing, OK buys a truck there
// and charges its price once, and the waiting truck keeps its model. The
// same screen asked for by that timetable's "Neuer LKW" changes the model of
// that truck instead and buys none.
TEST_F(KaufBildschirme, LkwKaufVonDerKarteNebenWartendemFahrplan) {
    d().jahr = 1960;
    d().monat = 0;
    d().kasse[0] = 1000000;
    int32_t tx = 0, ty = 0;
    const int32_t terminal = baue_irgendwo(GEBAEUDETYP_LKW_TERMINAL, tx, ty);
    ASSERT_GT(terminal, 0);
    GEBAEUDE& bucht = *gebaeude_tabelle->hole(terminal);
    FAHRZEUG* anderer = erzeuge_lkw(10, 10, 1);
    haupt().SendMessage(WM_FAHRPLAN_AUF, static_cast<WPARAM>(anderer->id), 0);
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    spiel_feld->feld_x = tx;
    spiel_feld->feld_y = ty;
    const int32_t preis = d().fahrzeug_typen[0].preis;
    const int64_t kasse = d().kasse[0];
    const int32_t vorher = fahrzeuge_des_spielers();

    haupt().SendMessage(WM_FAHRZEUG_KAUF_LKW_AUF, KAUF_AUF_DER_KARTE, 0);
    ASSERT_NE(haupt().fs_fahrzeug_kauf_lkw, nullptr);
    EXPECT_NE(bucht.hole_belegung(static_cast<uint8_t>(tx), static_cast<uint8_t>(ty)), 0) << "the bay is held";
    haupt().fs_fahrzeug_kauf_lkw->SendMessage(WM_COMMAND, ID_FAHRZEUG_ABBRUCH, 0);
    nachrichten();
    EXPECT_EQ(bucht.hole_belegung(static_cast<uint8_t>(tx), static_cast<uint8_t>(ty)), 0) << "Cancel frees it";
    EXPECT_EQ(d().kasse[0], kasse);
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    EXPECT_TRUE(fs_fahrplan_neu->IsWindowVisible()) << "the waiting timetable comes back";

    haupt().SendMessage(WM_FAHRZEUG_KAUF_LKW_AUF, KAUF_AUF_DER_KARTE, 0);
    ASSERT_NE(haupt().fs_fahrzeug_kauf_lkw, nullptr);
    haupt().fs_fahrzeug_kauf_lkw->SendMessage(WM_COMMAND, ID_FAHRZEUG_OK, 0);
    EXPECT_EQ(haupt().fs_fahrzeug_kauf_lkw, nullptr);
    EXPECT_EQ(d().kasse[0], kasse - preis) << "one truck's price, once";
    ASSERT_EQ(fahrzeuge_des_spielers(), vorher + 1) << "a truck was bought";
    const FAHRZEUG& neu = *fahrzeug_liste->fahrzeug;
    EXPECT_EQ(std::make_pair(int32_t{neu.x}, int32_t{neu.y}), std::make_pair(tx, ty));
    EXPECT_EQ(neu.modell, 0);
    EXPECT_EQ(anderer->modell, 1) << "the waiting truck keeps its model";
    nachrichten();
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    ASSERT_EQ(fs_fahrplan_neu->fahrzeug, anderer);
    EXPECT_TRUE(fs_fahrplan_neu->IsWindowVisible());

    fs_fahrplan_neu->SendMessage(WM_COMMAND, FAHRPLAN_NEUES_FAHRZEUG, 0);
    nachrichten();
    ASSERT_NE(haupt().fs_fahrzeug_kauf_lkw, nullptr);
    EXPECT_FALSE(fs_fahrplan_neu->IsWindowVisible());
    haupt().fs_fahrzeug_kauf_lkw->SendMessage(WM_COMMAND, ID_FAHRZEUG_OK, 0);
    EXPECT_EQ(anderer->modell, 0) << "the timetable's truck has the model chosen";
    EXPECT_EQ(d().kasse[0], kasse - 2 * preis);
    EXPECT_EQ(fahrzeuge_des_spielers(), vorher + 1) << "a model change buys no truck";
    nachrichten();
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    EXPECT_TRUE(fs_fahrplan_neu->IsWindowVisible());
}

// The locomotive screen alike: opened from the map on a cell with rail but
// no platform of the player while a train's timetable waits, OK buys
// nothing and charges nothing; opened by that timetable's "Neue Lok", OK
// gives that train the locomotive chosen.
TEST_F(KaufBildschirme, LokKaufVonDerKarteNebenWartendemFahrplan) {
    d().jahr = 1970;
    d().monat = 0;
    d().kasse[0] = 10000000;
    FAHRZEUG* zug = erzeuge_zug(100, 100, 10, WEGTYP_SCHIENE);
    ASSERT_NE(zug, nullptr);
    haupt().SendMessage(WM_FAHRPLAN_AUF, static_cast<WPARAM>(zug->id), 0);
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    ASSERT_FALSE(d().karte[feld_index(120, 120)].lies(feld_bits::gebaeude));
    d().karte[feld_index(120, 120)].setze(feld_bits::wegtyp, WEGTYP_SCHIENE);
    spiel_feld->feld_x = 120;
    spiel_feld->feld_y = 120;
    const int64_t kasse = d().kasse[0];

    haupt().SendMessage(WM_FAHRZEUG_KAUF_AUF, KAUF_AUF_DER_KARTE, 0);
    ASSERT_NE(haupt().fs_fahrzeug_kauf, nullptr);
    haupt().fs_fahrzeug_kauf->SendMessage(WM_COMMAND, ID_FAHRZEUG_OK, 0);
    EXPECT_EQ(d().kasse[0], kasse) << "no platform, no train, no charge";
    EXPECT_EQ(zug->modell, 10) << "the waiting train keeps its locomotive";
    ASSERT_NE(haupt().fs_fahrzeug_kauf, nullptr) << "nothing was bought";
    haupt().fs_fahrzeug_kauf->SendMessage(WM_COMMAND, ID_FAHRZEUG_ABBRUCH, 0);
    nachrichten();
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    EXPECT_TRUE(fs_fahrplan_neu->IsWindowVisible());

    fs_fahrplan_neu->SendMessage(WM_COMMAND, FAHRPLAN_NEUES_FAHRZEUG, 0);
    nachrichten();
    FS_FAHRZEUG_KAUF* s = haupt().fs_fahrzeug_kauf.get();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->modell_liste->hole_anzahl(), 2) << "Schiene 10 and 11 by 1970";
    s->modell_liste->auswahl = 1;
    s->SendMessage(WM_FAHRZEUG_KAUF_LISTE, 0, 0);
    s->SendMessage(WM_COMMAND, ID_FAHRZEUG_OK, 0);
    EXPECT_EQ(haupt().fs_fahrzeug_kauf, nullptr);
    EXPECT_EQ(zug->modell, 11);
    EXPECT_EQ(d().kasse[0], kasse - d().fahrzeug_typen[11].preis);
    nachrichten();
    ASSERT_NE(fs_fahrplan_neu, nullptr);
    EXPECT_TRUE(fs_fahrplan_neu->IsWindowVisible());
}

// The body a truck model is pictured with changes at random as the screen
// opens and with each row picked, from the sequence of what is only shown:
// looking at the screen and leaving it moves none of the game's draws.
TEST_F(KaufBildschirme, LkwBilderZiehenNichtAusDemSpiel) {
    d().jahr = 1980;
    d().monat = 6;
    const uint32_t zufall = spiel_rand_zustand();
    haupt().SendMessage(WM_FAHRZEUG_KAUF_LKW_AUF, 0, 0);
    FS_FAHRZEUG_KAUF_LKW* s = haupt().fs_fahrzeug_kauf_lkw.get();
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->modell_liste->hole_anzahl(), 3);
    for (int32_t zeile : {1, 2, 0, 2}) {
        s->modell_liste->auswahl = zeile;
        s->SendMessage(WM_FAHRZEUG_KAUF_LKW_LISTE, 0, 0);
    }
    s->on_fahrzeug_abbruch();
    EXPECT_EQ(haupt().fs_fahrzeug_kauf_lkw, nullptr);
    EXPECT_EQ(spiel_rand_zustand(), zufall);
}

TEST_F(KaufBildschirme, LokomotiveMerktPositionAuchOhneKauf) {
    d().jahr = 1996;
    d().monat = 0;
    d().kasse[0] = 100000000;
    struct FALL {
        int32_t art, zeilen, erstes;
    };
    // Monorail has models 15 and 16 by 1996; Supraleiter none before 2010.
    for (const FALL f : {FALL{4, 5, 10}, FALL{5, 2, 15}, FALL{6, 0, 18}}) {
        FS_FAHRZEUG_KAUF s;
        s.erzeuge(0, RECT{0, 0, 0, 0}, &haupt(), f.art);
        ASSERT_NE(s.GetSafeHwnd(), nullptr);
        EXPECT_EQ(s.modell_liste->hole_anzahl(), f.zeilen) << f.art;
        EXPECT_EQ(s.erstes_modell(), f.erstes);
        EXPECT_EQ(s.kann_kaufen(), f.zeilen > 0) << "a model on offer that the cash pays for";
        if (f.art == 5) {
            s.modell_liste->auswahl = 1;
            s.SendMessage(WM_FAHRZEUG_KAUF_LISTE, 0, 0);
            const int64_t kasse = d().kasse[0];
            s.SendMessage(WM_COMMAND, ID_FAHRZEUG_OK, 0);
            EXPECT_EQ(d().kauf_auswahl[2], 1) << "an OK without a platform buys nothing and is remembered";
            EXPECT_EQ(d().kasse[0], kasse);
        }
    }
    // The remembered Monorail position is the preselection next time.
    FS_FAHRZEUG_KAUF s;
    s.erzeuge(0, RECT{0, 0, 0, 0}, &haupt(), 5);
    EXPECT_EQ(s.position, 1);
    EXPECT_EQ(s.gewaehltes_modell(), 16);
    char zeile[LISTE_TEXTBLOCK];
    s.info_liste->hole_text(2, zeile);
    const FAHRZEUG_TYP& t = d().fahrzeug_typen[16];
    EXPECT_EQ(std::string(zeile),
              "Geschwindigkeit:" + std::to_string(t.tempo[0] * 40) + "/" + std::to_string(km_h(t.tempo[1])) + " km/h");
}

TEST_F(KaufBildschirme, AuswahlGruppen) {
    PRODUKT_AUSWAHL a;
    a.erzeuge(0, POINT{0, 0}, &haupt(), 3, nullptr);
    a.leere();
    a.fuege_gruppe_hinzu(0, "Rohstoffe");
    a.fuege_gruppe_hinzu(1, "Spielwaren");
    a.fuege_produkt_hinzu(0, 5);
    a.fuege_produkt_hinzu(1, 5);
    a.fuege_produkt_hinzu(1, 9);
    EXPECT_EQ(a.gruppen_feld.bottom, 133 + 34);
    a.waehle_gruppe_zu_produkt(5);
    EXPECT_EQ(a.offene_gruppe, 1) << "the later group that holds the product";
    // The open group's row lies on the lists' light gold band, the other
    // group's on the picture as drawn; the names are in black on the band.
    const auto pixel = [&](int32_t x, int32_t y) { return a.arbeitsbild.pixel[y * a.arbeitsbild.breite + x]; };
    EXPECT_EQ(pixel(9, 133 + 17 + 1), 27);
    EXPECT_NE(pixel(9, 133 + 1), 27);
    int32_t schwarz = 0;
    for (int32_t x = 12; x < 104; ++x)
        for (int32_t y = 133 + 17; y < 133 + 34; ++y) schwarz += pixel(x, y) == 0;
    EXPECT_GT(schwarz, 20);
    a.keine_erlaubt = 0;
    a.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(50, 60));
    EXPECT_EQ(a.gewaehlt, -2) << "no 'none' field";
    a.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(50, 133 + 40));
    EXPECT_EQ(a.offene_gruppe, 1) << "below the last group";
    a.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(108 + 64 + 5, 50));
    EXPECT_EQ(a.gewaehlt, 9);
    a.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(108 + 128 + 5, 50));
    EXPECT_EQ(a.gewaehlt, 9) << "an empty cell picks nothing";
    a.leere();
    EXPECT_FALSE(a.hat_auswahl()) << "an empty picker is never shown";
    a.zeige_mittig();
    EXPECT_FALSE(a.IsWindowVisible());
}

}  // namespace

namespace {

// The locomotive screen opened by the main window for the way kind under the
// cursor: Monorail models with their prices and greying, then cancelled
// back to the map with keys, sound and flags as before.
TEST_F(KaufBildschirme, LokomotiveAufDemBahnsteigUndAbbruch) {
    d().jahr = 2001;
    d().monat = 0;
    d().kasse[0] = d().fahrzeug_typen[16].preis;  // 15 and 16 affordable, 17 not when it costs more
    FELD& z = d().karte[feld_index(100, 100)];
    z.setze(feld_bits::wegtyp, 5);
    spiel_feld->feld_x = 100;
    spiel_feld->feld_y = 100;
    haupt().SendMessage(WM_FAHRZEUG_KAUF_AUF, 0, 0);
    FS_FAHRZEUG_KAUF* s = haupt().fs_fahrzeug_kauf.get();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->schienen_index, 3);
    ASSERT_EQ(s->modell_liste->hole_anzahl(), 3) << "Monorail 15, 16 and 17 by 2001";
    for (int32_t i = 0; i < 3; ++i) {
        const bool kann = ist_bezahlbar(d().fahrzeug_typen[15 + i].preis, d().kasse[0]);
        EXPECT_EQ(s->modell_liste->farbe[i], kann ? 10 : 28) << 15 + i;
    }
    char zeile[LISTE_TEXTBLOCK];
    s->info_liste->hole_text(4, zeile);
    char preis[40];
    EXPECT_STREQ(zeile, fahrzeugpreis_text(preis, sizeof preis, d().fahrzeug_typen[15].preis));
    EXPECT_EQ(d().vollbild_offen, 1);
    EXPECT_FALSE(tasten_an());
    s->SendMessage(WM_COMMAND, ID_FAHRZEUG_ABBRUCH, 0);
    nachrichten();
    EXPECT_EQ(haupt().fs_fahrzeug_kauf, nullptr);
    EXPECT_EQ(d().vollbild_offen, 0);
    EXPECT_TRUE(tasten_an());
    int32_t gekauft = 0;
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
        if (k->fahrzeug->typ != FAHRZEUGTYP_STADTAUTO) ++gekauft;
    EXPECT_EQ(gekauft, 0) << "nothing was bought (the towns' own cars drive on)";
}

}  // namespace
