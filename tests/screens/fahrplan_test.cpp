// The timetable screen on a small road world, without its window: the
// minimap's terminals and stops, selecting, terminal clicks, deleting,
// scrolling, cargo through the picker, full load, and OK against Cancel on
// the working copy.
#include "screens/fs_fahrplan_neu.h"
#include "vehicles/lkw_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

class Fahrplan : public LkwFixture {
protected:
    void SetUp() override {
        LkwFixture::SetUp();
        // One road with three terminals, and a second road out of reach.
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 100, 120, 100);
        strasse(WEGTYP_ASPHALTSTRASSE, 100, 130, 110, 130);
        a = kaufe(0, 100, 101);
        b = kaufe(0, 110, 101);
        c = kaufe(0, 120, 101);
        fern = kaufe(0, 104, 131);
        ASSERT_TRUE(a > 0 && b > 0 && c > 0 && fern > 0);
    }
    int32_t a = 0, b = 0, c = 0, fern = 0;

public:
    uint8_t farbe(const FS_FAHRPLAN_NEU& s, int32_t x, int32_t y) const {
        return s.minikarte.pixel[(2 * y + 1) * s.minikarte.breite + 2 * x + 1];
    }
    // The screen opened on the truck, its minimap drawn.
    std::unique_ptr<FS_FAHRPLAN_NEU> oeffne(LKW& l) {
        auto s = std::make_unique<FS_FAHRPLAN_NEU>();
        s->bereite_vor(&l);
        s->zeichne_haltepunkte();
        s->suche_und_zeichne_karte();
        return s;
    }
    // A click on the terminal at anchor (x, y), through its marker.
    void klicke_terminal(FS_FAHRPLAN_NEU& s, int32_t x, int32_t y) {
        s.waehle_terminal(2 * x + 4 - 128 * s.ansicht_x, 2 * y + 4 - 128 * s.ansicht_y);
    }
    // A press in the layout (the screen's origin is 0, 0 at 640 x 480).
    void namenszeile(FS_FAHRPLAN_NEU& s, int32_t r) { s.druecke(400, 30 + 66 * r); }
    void ladungsfeld(FS_FAHRPLAN_NEU& s, int32_t r, int32_t spalte) { s.druecke(344 + 36 * spalte, 52 + 66 * r); }
    void voll(FS_FAHRPLAN_NEU& s, int32_t r) { s.druecke(610, 60 + 66 * r); }
    // A pick in the product picker as it reports one: the product (-1 none),
    // the button that picked, then the message to the screen.
    static void waehle(FS_FAHRPLAN_NEU& s, int32_t p, bool rechts) {
        s.produktauswahl->gewaehlt = p;
        s.reihe_auffuellen = rechts ? 1 : 0;
        s.on_produkt_gewaehlt(0, 0);
    }
};

TEST_F(Fahrplan, MinikarteZeigtTerminalsUndHalte) {
    LKW& l = lkw(100, 101, {{100, 101}, {110, 101}});
    auto s = oeffne(l);
    EXPECT_EQ(s->bildnummer, 19);
    EXPECT_EQ(s->letzte_spalte, 0);
    EXPECT_EQ(s->ansicht_x, 1);
    EXPECT_EQ(s->ansicht_y, 1);
    EXPECT_EQ(s->anzahl_halte, 2);
    EXPECT_EQ(l.aktiv, 0);
    // Stops in their colour, the third terminal clickable, the far one not.
    EXPECT_EQ(farbe(*s, 100, 101), MINI_HALT);
    EXPECT_EQ(farbe(*s, 110, 101), MINI_HALT);
    EXPECT_EQ(farbe(*s, 120, 101), MINI_TERMINAL);
    EXPECT_EQ(farbe(*s, 104, 131), 139);
    EXPECT_EQ(farbe(*s, 105, 100), 10);  // reached road
    EXPECT_EQ(farbe(*s, 105, 130), 11);  // road out of reach
    ASSERT_EQ(s->letzter_marker, 2);
    for (int32_t i = 0; i <= s->letzter_marker; ++i) EXPECT_NE(s->marker[i].gebaeude, fern);
    // A stop on a cell that lost its building is counted but not drawn.
    spiel_daten->fahrplan_puffer[20] = 50;
    spiel_daten->fahrplan_puffer[25] = 50;
    s->zeichne_minikarte();
    EXPECT_EQ(s->anzahl_halte, 3);
}

TEST_F(Fahrplan, AuswahlTerminalklickLoeschenUndBlaettern) {
    LKW& l = lkw(100, 101, {{100, 101}, {110, 101}});
    auto s = oeffne(l);
    // A row below the last stop selects the first empty row; a click there
    // adds the stop.
    namenszeile(*s, 5);
    EXPECT_EQ(s->gewaehlter_halt, 2);
    klicke_terminal(*s, 120, 101);
    EXPECT_EQ(s->anzahl_halte, 3);
    EXPECT_TRUE(s->puffer_halt(2).beginnt_bei(120, 101));
    EXPECT_EQ(s->puffer_halt(2).x[3], 120);
    EXPECT_EQ(farbe(*s, 120, 101), MINI_HALT);
    // A click beside every marker changes nothing.
    s->waehle_terminal(2, 2);
    EXPECT_EQ(s->anzahl_halte, 3);

    // Delete the middle stop: the later ones move up with their flags and
    // cargo, the emptied last entry carries no cargo.
    s->voll_laden[2] = 1;
    s->halt_bleiben[2] = 1;
    s->ladeplan[2][0] = 6;
    namenszeile(*s, 1);
    s->on_knoten_loeschen();
    EXPECT_EQ(s->anzahl_halte, 2);
    EXPECT_EQ(s->gewaehlter_halt, 1);
    EXPECT_TRUE(s->puffer_halt(1).beginnt_bei(120, 101));
    EXPECT_EQ(s->voll_laden[1], 1);
    EXPECT_EQ(s->halt_bleiben[1], 1);
    EXPECT_EQ(s->ladeplan[1][0], 6);
    EXPECT_TRUE(s->puffer_halt(9).leer());
    EXPECT_EQ(s->ladeplan[9][0], 255);
    EXPECT_EQ(s->halt_bleiben[9], 0);
    // The last stop deleted moves the selection up; one stop stays always.
    s->on_knoten_loeschen();
    EXPECT_EQ(s->anzahl_halte, 1);
    EXPECT_EQ(s->gewaehlter_halt, 0);
    s->on_knoten_loeschen();
    EXPECT_EQ(s->anzahl_halte, 1);
    EXPECT_TRUE(s->puffer_halt(0).beginnt_bei(100, 101));

    // Scrolling stays inside 0..2 on both axes.
    struct Schritt {
        void (FS_FAHRPLAN_NEU::*befehl)();
        int32_t x, y;
    };
    const Schritt schritte[] = {{&FS_FAHRPLAN_NEU::on_right, 2, 1}, {&FS_FAHRPLAN_NEU::on_right, 2, 1},
                                {&FS_FAHRPLAN_NEU::on_up, 2, 0},    {&FS_FAHRPLAN_NEU::on_up, 2, 0},
                                {&FS_FAHRPLAN_NEU::on_left, 1, 0},  {&FS_FAHRPLAN_NEU::on_down, 1, 1},
                                {&FS_FAHRPLAN_NEU::on_down, 1, 2},  {&FS_FAHRPLAN_NEU::on_down, 1, 2}};
    for (const Schritt& k : schritte) {
        (s.get()->*k.befehl)();
        EXPECT_EQ(s->ansicht_x, k.x);
        EXPECT_EQ(s->ansicht_y, k.y);
    }
}

TEST_F(Fahrplan, LadungUndVollLadenOhneGewaehlteZeile) {
    for (int32_t p = 8; p < ANZAHL_PRODUKTE; ++p) d().produkte[p].verfuegbar = 0;
    d().produkte[8].verfuegbar = 1;
    d().produkte[35].verfuegbar = 1;
    LKW& l = lkw(100, 101, {{100, 101}, {110, 101}}, {5, 255});
    auto s = oeffne(l);
    // The picker: raw materials, then only the groups whose first product is there.
    ASSERT_EQ(s->produktauswahl->anzahl_gruppen, 3);
    EXPECT_STREQ(s->produktauswahl->gruppennamen[1], "Spielwaren");
    EXPECT_STREQ(s->produktauswahl->gruppennamen[2], "Elektronik");
    EXPECT_EQ(s->produktauswahl->anzahl_in_gruppe[0], 8);
    EXPECT_EQ(s->produktauswahl->anzahl_in_gruppe[2], 1);
    EXPECT_EQ(PRODUKT_AUSWAHL::rechte_taste_ziel, &s->reihe_auffuellen);

    // A truck reacts only in its first cargo column, and a row only when its stop exists.
    ladungsfeld(*s, 0, 1);
    EXPECT_EQ(s->gewaehlter_halt, 0);
    ladungsfeld(*s, 3, 0);
    EXPECT_EQ(s->gewaehlter_halt, 0);
    ladungsfeld(*s, 1, 0);
    EXPECT_EQ(s->gewaehlter_halt, 10);
    EXPECT_TRUE(s->auswahl_sichtbar);
    waehle(*s, 6, false);
    EXPECT_EQ(s->ladeplan[1][0], 6);
    // With no row selected, Delete and terminal clicks do nothing.
    s->on_knoten_loeschen();
    klicke_terminal(*s, 120, 101);
    EXPECT_EQ(s->anzahl_halte, 2);
    EXPECT_TRUE(s->puffer_halt(1).beginnt_bei(110, 101));
    EXPECT_TRUE(s->puffer_halt(2).leer());
    // No product is 255.
    waehle(*s, -1, false);
    EXPECT_EQ(s->ladeplan[1][0], 255);
    // A name row ends the cargo editing.
    namenszeile(*s, 1);
    EXPECT_EQ(s->gewaehlter_halt, 1);
    EXPECT_FALSE(s->auswahl_sichtbar);

    // Full load: row 0 always, others only for an existing stop.
    voll(*s, 0);
    voll(*s, 1);
    voll(*s, 4);
    EXPECT_EQ(s->voll_laden[0], 1);
    EXPECT_EQ(s->voll_laden[1], 1);
    EXPECT_EQ(s->voll_laden[4], 0);
    voll(*s, 1);
    EXPECT_EQ(s->voll_laden[1], 0);
}

TEST_F(Fahrplan, ZugReiheMitRechterTasteAuffuellen) {
    struct Fall {
        bool rechts;
        uint8_t erwartet[6];
    };
    for (const Fall fall : {Fall{true, {3, 3, 20, 20, 20, 20}}, Fall{false, {3, 3, 20, 9, 255, 255}}}) {
        d().produkte[17].verfuegbar = 1;
        d().produkte[20].verfuegbar = 1;
        FAHRZEUG zug(100, 101, "Zug", 0, 2);
        const uint8_t reihe[6] = {3, 3, 9, 9, 255, 255};
        for (int32_t c = 0; c < 6; ++c) zug.ladeplan[0][c][0] = reihe[c];
        FS_FAHRPLAN_NEU s;
        s.bereite_vor(&zug);
        s.zeichne_haltepunkte_zug();
        EXPECT_EQ(s.bildnummer, 20);
        EXPECT_EQ(s.letzte_spalte, 5);
        ladungsfeld(s, 0, 2);
        ASSERT_EQ(s.gewaehlter_halt, 10);
        waehle(s, 20, fall.rechts);
        for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(s.ladeplan[0][c], fall.erwartet[c]) << c;
    }
}

// A stop number out of the timetable's range (a damaged save) is read as
// stop 0 by OK, never past the stops.
TEST_F(Fahrplan, HaltAusserhalbDesFahrplansGiltAlsHaltNull) {
    for (int32_t halt : {-3, FAHRPLAN_HALTE, 99}) {
        SCOPED_TRACE(halt);
        loesche_alle_fahrzeuge();
        LKW& l = lkw(100, 101, {{100, 101}, {110, 101}}, {5, 255});
        l.halt = halt;
        l.fahrplan_geaendert = 0;
        auto s = oeffne(l);
        s->uebernimm_arbeitskopie();
        EXPECT_EQ(l.fahrplan_geaendert, 0) << "stop 0 is as it was";
        l.halt = 0;
    }
}

TEST_F(Fahrplan, OkSchreibtZurueckAbbruchNicht) {
    struct Fall {
        const char* was;
        bool ok;
        bool vorlage;  // a template of the same class waits at the terminal
    };
    for (const Fall fall : {Fall{"ok", true, false}, Fall{"cancel", false, false},
                            Fall{"cancel with template", false, true}, Fall{"ok with template", true, true}}) {
        SCOPED_TRACE(fall.was);
        loesche_alle_fahrzeuge();
        LKW& l = lkw(100, 101, {{100, 101}, {110, 101}}, {5, 255});
        l.aktiv = 1;
        l.halt_bleiben[1] = 1;
        l.ladeplan[7][0][0] = 9;  // beyond the stops: OK leaves it
        struct {
            FAHRPLAN_HALT halte[FAHRPLAN_HALTE];
            uint8_t ladeplan[FAHRPLAN_HALTE][LADEPLAN_PAARE][2];
            int32_t voll_laden[FAHRPLAN_HALTE], halt_bleiben[FAHRPLAN_HALTE];
            int32_t anzahl_halte, fahrplan_geaendert;
        } vorher;
        std::memcpy(vorher.halte, l.halte, sizeof l.halte);
        std::memcpy(vorher.ladeplan, l.ladeplan, sizeof l.ladeplan);
        std::memcpy(vorher.voll_laden, l.voll_laden, sizeof l.voll_laden);
        std::memcpy(vorher.halt_bleiben, l.halt_bleiben, sizeof l.halt_bleiben);
        vorher.anzahl_halte = l.anzahl_halte;
        vorher.fahrplan_geaendert = l.fahrplan_geaendert;
        d().halt_gewaehlt = 0;
        d().halt_x = d().halt_y = -1;
        if (fall.vorlage) {
            FAHRPLAN_VORLAGE& v = d().fahrplan_ablage;
            std::memset(&v, 255, sizeof v);
            v.klasse = l.modell % 3;
            // Template: one stop at the far-right terminal, loading product 2.
            v.halte[0].x[0] = 120;
            v.halte[0].y[0] = 101;
            v.ladeplan[0][0][0] = 2;
            for (int32_t r = 0; r < FAHRPLAN_HALTE; ++r) v.voll_laden[r] = v.halt_bleiben[r] = 0;
            d().halt_gewaehlt = 1;
            d().halt_x = spiel_feld->feld_x = 100;
            d().halt_y = spiel_feld->feld_y = 101;
        }
        auto s = oeffne(l);
        if (fall.vorlage) {
            EXPECT_TRUE(s->puffer_halt(0).beginnt_bei(120, 101));
            EXPECT_EQ(s->ladeplan[0][0], 2);
            EXPECT_EQ(s->anzahl_halte, 1);
        }
        // Edit: stop 1 moves to the third terminal, cargo and full load change.
        namenszeile(*s, 1);
        klicke_terminal(*s, 120, 101);
        ladungsfeld(*s, 0, 0);
        waehle(*s, 7, false);
        namenszeile(*s, 0);
        voll(*s, 0);
        const int32_t n = s->anzahl_halte;
        if (fall.ok) s->uebernimm_arbeitskopie();
        s.reset();
        EXPECT_EQ(l.aktiv, 1);
        if (!fall.ok) {
            EXPECT_EQ(std::memcmp(l.halte, vorher.halte, sizeof l.halte), 0);
            EXPECT_EQ(std::memcmp(l.ladeplan, vorher.ladeplan, sizeof l.ladeplan), 0);
            EXPECT_EQ(std::memcmp(l.voll_laden, vorher.voll_laden, sizeof l.voll_laden), 0);
            EXPECT_EQ(std::memcmp(l.halt_bleiben, vorher.halt_bleiben, sizeof l.halt_bleiben), 0);
            EXPECT_EQ(l.anzahl_halte, vorher.anzahl_halte);
            EXPECT_EQ(l.fahrplan_geaendert, vorher.fahrplan_geaendert);
            continue;
        }
        EXPECT_EQ(l.anzahl_halte, n);
        EXPECT_TRUE(l.halte[1].beginnt_bei(120, 101));
        EXPECT_EQ(l.ladeplan[0][0][0], 7);
        EXPECT_EQ(l.voll_laden[0], 1);
        EXPECT_EQ(l.ladeplan[7][0][0], 9);
        // The stop the truck heads for (stop 0) changed only with the template.
        EXPECT_EQ(l.fahrplan_geaendert, fall.vorlage ? 1 : vorher.fahrplan_geaendert);
    }
    // The search's marks are cleared when the screen goes.
    int32_t marken = 0;
    for (int32_t x = 0; x < 255; ++x)
        for (int32_t y = 0; y < 255; ++y) marken += spiel_daten->wegsuche_feld[feld_index(x, y)];
    EXPECT_EQ(marken, 0);
}

}  // namespace
