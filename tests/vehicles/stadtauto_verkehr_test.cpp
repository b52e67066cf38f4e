// Town traffic as a whole: how many cars a town keeps for its population,
// a town without a free street, the removal of every town car, the record
// of a car and its checks, a level saved and read back with its cars, and a
// junction made under cars.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "levels/pruefsumme.h"
#include "app/test_datei.h"
#include "levels/leveldatei.h"
#include "levels/level_laden.h"
#include "vehicles/stadtauto_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class StadtVerkehr : public StadtautoFixture {
protected:
    // Town 1 with a long straight street of its own: room for many cars.
    STADT& stadt_mit_strasse(int32_t p) {
        STADT& s = stadt(1, 100, 90, p);
        stadtstrasse(1, 100, 100, 126, 100);
        return s;
    }
};

TEST_F(StadtVerkehr, AutosNachEinwohnern) {
    struct Fall {
        const char* was;
        int32_t einwohner_vorher, einwohner, autos;
    };
    const Fall faelle[] = {
        {"400: none", 0, 400, 0},
        {"401: one", 0, 401, 1},
        {"999: one", 0, 999, 1},
        {"1,000: one", 0, 1000, 1},
        {"2,500: two", 0, 2500, 2},
        {"5,200 at the first call: five at once", 0, 5200, 5},
        {"6,100 with five: one more", 5200, 6100, 6},
        {"a town that shrank keeps its cars", 5200, 300, 5},
    };
    for (const Fall& c : faelle) {
        leere_welt();
        netz().loesche_alle_knoten();
        STADT& s = stadt_mit_strasse(c.einwohner_vorher);
        s.aktualisiere_stadtverkehr();
        s.stadt_einw = c.einwohner;
        s.aktualisiere_stadtverkehr();
        EXPECT_EQ(stadtautos(), c.autos) << c.was;
        EXPECT_EQ(s.anzahl_autos, c.autos) << c.was;
        loesche_alle_fahrzeuge();
    }
}

TEST_F(StadtVerkehr, WachstumsschrittErgaenztHoechstensEinAuto) {
    STADT& s = stadt_mit_strasse(5200);
    s.ergaenze_stadtauto();
    EXPECT_EQ(stadtautos(), 1);
    for (int32_t i = 0; i < 10; ++i) s.ergaenze_stadtauto();
    EXPECT_EQ(stadtautos(), 5);
    EXPECT_EQ(s.anzahl_autos, 5);
    // Not in the editor, not with the option off.
    s.stadt_einw = 9000;
    d().spielmodus = MODUS_EDITOR;
    s.ergaenze_stadtauto();
    d().spielmodus = MODUS_FREIES_SPIEL;
    d().Stadtverkehr = 0;
    s.ergaenze_stadtauto();
    EXPECT_EQ(stadtautos(), 5);
}

TEST_F(StadtVerkehr, OhneFreieStrasseKeinAutoUndKeineSchleife) {
    // A town of 5,000 whose streets are all curves or taken: no car is made,
    // the count stays 0, and every call returns.
    STADT& s = stadt(1, 100, 90, 5000);
    s.aktualisiere_stadtverkehr();
    s.ergaenze_stadtauto();
    EXPECT_EQ(stadtautos(), 0);
    EXPECT_EQ(s.anzahl_autos, 0);
    stadtstrasse(1, 100, 100, 104, 100);
    for (int32_t x = 100; x <= 104; ++x) f(x, 100).setze(feld_bits::belegt, 3);
    s.aktualisiere_stadtverkehr();
    EXPECT_EQ(stadtautos(), 0);
    EXPECT_EQ(s.anzahl_autos, 0);
    // A straight street whose stored exits do not carry the way: the car
    // finds no heading there and is not made either.
    for (int32_t x = 100; x <= 104; ++x) {
        f(x, 100).setze(feld_bits::belegt, 0);
        f(x, 100).setze(feld_bits::richtung, 0);
    }
    s.aktualisiere_stadtverkehr();
    EXPECT_EQ(stadtautos(), 0);
    EXPECT_EQ(s.anzahl_autos, 0);
    EXPECT_EQ(alle_marken(), 0);
}

TEST_F(StadtVerkehr, AusImEditorOderPerOptionEntferntAlleStadtautos) {
    stadt_mit_strasse(3000).aktualisiere_stadtverkehr();
    STADT& zwei = stadt(2, 140, 90, 2000);
    stadtstrasse(2, 140, 100, 160, 100);
    zwei.aktualisiere_stadtverkehr();
    ASSERT_GT(kaufe(0, 100, 101), 0);
    lkw(100, 101, {{100, 101}});
    ASSERT_EQ(stadtautos(), 5);
    bilder(50);
    struct Fall {
        const char* was;
        int32_t modus, option;
    };
    const Fall faelle[] = {{"in the editor", MODUS_EDITOR, 1}, {"with the option off", MODUS_FREIES_SPIEL, 0}};
    for (const Fall& c : faelle) {
        d().spielmodus = MODUS_FREIES_SPIEL;
        d().Stadtverkehr = 1;
        stadt_verwaltung->staedte[0]->aktualisiere_stadtverkehr();
        zwei.aktualisiere_stadtverkehr();
        ASSERT_EQ(stadtautos(), 5) << c.was;
        d().spielmodus = c.modus;
        d().Stadtverkehr = c.option;
        // Any one town removes the cars of all towns.
        zwei.aktualisiere_stadtverkehr();
        EXPECT_EQ(stadtautos(), 0) << c.was;
        EXPECT_EQ(stadt_verwaltung->staedte[0]->anzahl_autos, 0) << c.was;
        EXPECT_EQ(zwei.anzahl_autos, 0) << c.was;
        ASSERT_NE(fahrzeug_liste, nullptr);
        EXPECT_EQ(fahrzeug_liste->fahrzeug->typ, FAHRZEUGTYP_LKW) << "the truck stays";
        EXPECT_EQ(fahrzeug_liste->naechster, nullptr);
    }
}

// ---------------------------------------------------------------------------
// The record

Bytes satz_von(FAHRZEUG& f) {
    Bytes b;
    DATEI_SCHREIBER s(b);
    EXPECT_TRUE(f.speichere(s));
    return b;
}

void setze_i32(Bytes& b, size_t o, int32_t w) {
    for (int i = 0; i < 4; ++i)
        b[o + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i));
}

TEST_F(StadtVerkehr, SatzFeldFuerFeldUndSeinePruefung) {
    stadt_mit_strasse(2000);
    STADTAUTO& a = stadtauto(110, 100, 8);
    bilder(20);
    const Bytes gut = satz_von(a);
    ASSERT_EQ(gut.size(), static_cast<size_t>(STADTAUTO_SATZ_GROESSE));
    {
        // Read into a blank car: every field back, the cell marked again.
        loesche_alle_fahrzeuge();
        ASSERT_EQ(alle_marken(), 0);
        // A straight street on (0, 0), where the level reader makes its blank car.
        weg(0, 0, WEGTYP_STADTSTRASSE, 2);
        f(0, 0).setze(feld_bits::richtung, 10);
        auto* b = new STADTAUTO(0, 0, "a", 0, -1, 1);
        EXPECT_EQ(alle_marken(), 0) << "the blank car takes no mark";
        DATEI_LESER l(gut.data(), gut.size());
        ASSERT_TRUE(b->lade(l));
        EXPECT_EQ(satz_von(*b), gut);
        EXPECT_EQ(belegt(b->x, b->y), 2) << "westwards in lane 2";
        EXPECT_EQ(alle_marken(), 2);
        loesche_alle_fahrzeuge();
    }
    struct Fall {
        const char* was;
        size_t versatz;
        int32_t wert;
    };
    const Fall faelle[] = {
        {"model 24", 20, 24},
        {"model 30", 20, 30},
        {"a truck's type", 12, FAHRZEUGTYP_LKW},
        {"way kind 4", 124, 4},
        {"home town 0", 128, 0},
        {"home town 64", 128, 64},
        {"lane 0", 44 + 60, 0},
        {"lane 3", 44 + 60, 3},
        {"step 32", 44 + 4, 32},
        {"a wagon", 0, 1},
        {"speed model 25", 44 + 52, 25},
        {"node 4096", 44 + 32, 4096},
        // A car counts its cells down to 0 and is put down anew there.
        {"cells to go -1", 108, -1},
        {"cells to go -2^31", 108, INT32_MIN},
        {"cells to go 21", 108, 21},
    };
    for (const Fall& c : faelle) {
        Bytes b = gut;
        if (c.versatz == 44 + 60) b[c.versatz] = static_cast<uint8_t>(c.wert);
        else setze_i32(b, c.versatz, c.wert);
        int32_t heimat = 0;
        DATEI_LESER p(b.data(), b.size());
        EXPECT_FALSE(STADTAUTO::pruefe_satz(p, heimat)) << c.was;
        auto* neu = new STADTAUTO(0, 0, "a", 0, -1, 1);
        DATEI_LESER l(b.data(), b.size());
        EXPECT_FALSE(neu->lade(l)) << c.was;
        loesche_alle_fahrzeuge();
        EXPECT_EQ(alle_marken(), 0) << c.was;
    }
    Bytes kurz(gut.begin(), gut.end() - 1);
    int32_t heimat = 0;
    DATEI_LESER p(kurz.data(), kurz.size());
    EXPECT_FALSE(STADTAUTO::pruefe_satz(p, heimat));
    DATEI_LESER q(gut.data(), gut.size());
    EXPECT_TRUE(STADTAUTO::pruefe_satz(q, heimat));
    EXPECT_EQ(heimat, 1);
    // The ends of the count: saved the frame it ran out, or just put down.
    for (int32_t rest : {0, STADTAUTO_STRECKE}) {
        Bytes b = gut;
        setze_i32(b, 108, rest);
        DATEI_LESER r(b.data(), b.size());
        EXPECT_TRUE(STADTAUTO::pruefe_satz(r, heimat)) << rest;
    }
}

// ---------------------------------------------------------------------------
// A level saved and read back

class StadtVerkehrLevel : public StadtVerkehr {
protected:
    // Two towns with a junction each, their cars under way.
    void welt() {
        d().jahreszeit = 1;
        stadt(1, 100, 90, 4500);
        stadtstrasse(1, 100, 100, 120, 100);
        stadtstrasse(1, 110, 92, 110, 110);
        stadt(2, 140, 90, 2100);
        stadtstrasse(2, 140, 100, 160, 100);
        stadtstrasse(2, 150, 95, 150, 100);
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte)
            if (s != nullptr) s->aktualisiere_stadtverkehr();
        bilder(333);
    }
    Bytes speichere() {
        TEST_DATEI datei("stadtverkehr_level");
        HFILE h = datei.oeffne(OF_CREATE | OF_WRITE);
        DATEI_SCHREIBER s(h);
        EXPECT_TRUE(schreibe_leveldatei(s, d().spielmodus));
        _lclose(h);
        return datei.lies_bytes();
    }
    // Every cell's vehicle marks and every port reservation.
    Bytes marken() {
        Bytes m;
        for (const FELD& z : d().karte) {
            m.push_back(static_cast<uint8_t>(z.lies(feld_bits::belegt)));
            m.push_back(static_cast<uint8_t>(z.lies(feld_bits::tunnel_belegt) | (z.lies(FELD_BITS{5, 7, 1}) << 1)));
            m.push_back(static_cast<uint8_t>(z.belegung() >> 8));
        }
        for (int32_t id = 1; id <= KNOTEN_MAX; ++id)
            if (const NETZ_KNOTEN* k = wege_netz->hole_knoten(id))
                for (uint8_t b : k->anschluss_belegt) m.push_back(b);
        return m;
    }
    static std::string teil(const char* name) {
        for (const PRUEFSUMMEN_TEIL& t : berechne_pruefsummen())
            if (std::string(t.name) == name) return pruefsumme_hex(t.wert);
        return {};
    }
};

TEST_F(StadtVerkehrLevel, SpeichernLadenUndWiederSpeichern) {
    welt();
    ASSERT_EQ(stadtautos(), 6);
    const Bytes vorher = marken();
    const std::string fahrzeuge = teil("fahrzeuge"), karte = teil("karte");
    const Bytes datei = speichere();
    LEVEL_INHALT inhalt;
    std::string grund;
    ASSERT_TRUE(pruefe_leveldatei(datei.data(), datei.size(), LEVEL_PRUEFUNG{}, inhalt, grund)) << grund;
    uebernimm_level(inhalt, datei.data(), false);
    // The same cars, each town's count of them, the same marks and no more.
    EXPECT_EQ(stadtautos(), 6) << "a load adds no second set of cars";
    EXPECT_EQ(stadt_verwaltung->staedte[0]->anzahl_autos, 4);
    EXPECT_EQ(stadt_verwaltung->staedte[1]->anzahl_autos, 2);
    EXPECT_EQ(marken(), vorher) << "no lane mark that no car holds, none missing";
    EXPECT_EQ(teil("fahrzeuge"), fahrzeuge);
    EXPECT_EQ(teil("karte"), karte);
    // Saved again, read again: a loaded game saves as it was loaded but for
    // the vehicles' order, which each load turns round; read twice, it saves
    // byte for byte. (The first file may differ in the towns' ratings, which
    // a load counts afresh.)
    const Bytes zweite = speichere();
    EXPECT_EQ(zweite.size(), datei.size());
    const auto lade = [&](const Bytes& b) {
        ASSERT_TRUE(pruefe_leveldatei(b.data(), b.size(), LEVEL_PRUEFUNG{}, inhalt, grund)) << grund;
        uebernimm_level(inhalt, b.data(), false);
    };
    lade(zweite);
    const Bytes dritte = speichere();
    EXPECT_EQ(dritte.size(), zweite.size());
    lade(dritte);
    EXPECT_EQ(speichere(), zweite);
    EXPECT_EQ(stadtautos(), 6);
    EXPECT_EQ(marken(), vorher);
    // And they drive on from where they stood.
    bilder(200);
    EXPECT_EQ(stadtautos(), 6);
}

TEST_F(StadtVerkehrLevel, StadtautoOhneHeimatstadtIstBeschaedigt) {
    welt();
    // Town 2 gone from the block while its cars stay in the vehicle list.
    std::unique_ptr<STADT> zwei = std::move(stadt_verwaltung->staedte[1]);
    const Bytes datei = speichere();
    stadt_verwaltung->staedte[1] = std::move(zwei);
    LEVEL_INHALT inhalt;
    std::string grund;
    EXPECT_FALSE(pruefe_leveldatei(datei.data(), datei.size(), LEVEL_PRUEFUNG{}, inhalt, grund));
    EXPECT_EQ(grund, "Stadtauto ohne Heimatstadt");
}

TEST_F(StadtVerkehrLevel, PruefsummeUnabhaengigVonDerListenfolge) {
    welt();
    const std::string vorher = teil("fahrzeuge");
    // The list turned round, as a load turns it.
    FAHRZEUG_LISTE* neu = nullptr;
    while (fahrzeug_liste != nullptr) {
        FAHRZEUG_LISTE* k = fahrzeug_liste;
        fahrzeug_liste = k->naechster;
        k->naechster = neu;
        neu = k;
    }
    fahrzeug_liste = neu;
    EXPECT_EQ(teil("fahrzeuge"), vorher);
    // One car a step further: the part moves.
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
        if (k->fahrzeug->typ == FAHRZEUGTYP_STADTAUTO) {
            k->fahrzeug->schritt = (k->fahrzeug->schritt + 1) % 32;
            break;
        }
    EXPECT_NE(teil("fahrzeuge"), vorher);
}

// A road cell turns into a junction while cars stand on it: the town takes
// over the player's road its street ends at and makes it a crossing, or the
// player drags a road off it. The lane bits the cars hold become their
// number, so the cell is free once they have left, and a save read back
// holds the marks the running game holds, on the new junction and after.
TEST_F(StadtVerkehrLevel, KreuzungUnterStadtautosZaehltSie) {
    constexpr int32_t X = 121, Y = 100;
    struct Fall {
        const char* was;
        std::vector<int32_t> richtungen;  // one car per heading, each in its lane
        void (*zur_kreuzung)(StadtVerkehrLevel&, STADT&);
        uint32_t wegteil;
    };
    const auto wachstum = [](StadtVerkehrLevel&, STADT& s) {
        s.sammle_strassenplaetze();
        ASSERT_EQ(s.strassen_ende, 0);
        s.baue_strasse();
    };
    const auto abzweig = [](StadtVerkehrLevel& t, STADT&) { t.strasse(WEGTYP_ASPHALTSTRASSE, X, Y, X, Y + 3); };
    const Fall faelle[] = {
        {"the town's crossing under a car heading west, in lane 2", {8}, wachstum, 11},
        {"the town's crossing under a car heading east, in lane 1", {2}, wachstum, 11},
        {"the town's crossing under one car in each lane", {8, 2}, wachstum, 11},
        {"the player's branch under a car in lane 2", {8}, abzweig, 3},
    };
    const auto auf_dem_feld = [] {
        int32_t n = 0;
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
            if (k->fahrzeug->x == X && k->fahrzeug->y == Y) ++n;
        return n;
    };
    const auto lade = [](const Bytes& datei) {
        LEVEL_INHALT inhalt;
        std::string grund;
        ASSERT_TRUE(pruefe_leveldatei(datei.data(), datei.size(), LEVEL_PRUEFUNG{}, inhalt, grund)) << grund;
        uebernimm_level(inhalt, datei.data(), false);
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        loesche_alle_fahrzeuge();
        leere_welt();
        netz().loesche_alle_knoten();
        d().jahreszeit = 1;
        // Too small a town to add cars of its own, on a load either.
        STADT& s = stadt(1, 100, 90, 300);
        strasse(WEGTYP_ASPHALTSTRASSE, 100, Y, X + 2, Y);
        zur_stadt(1, 100, Y, X - 1, Y);
        s.strassenplan[X - 100][Y - 90] = 1;  // a north-south street planned across
        uint32_t spuren = 0;
        for (int32_t r : c.richtungen) spuren |= static_cast<uint32_t>(stadtauto(X, Y, r).spur);
        f(X, Y).setze(feld_bits::belegt, spuren);

        c.zur_kreuzung(*this, s);
        if (HasFatalFailure()) return;
        ASSERT_EQ(f(X, Y).lies(feld_bits::wegteil), c.wegteil);
        ASSERT_NE(knoten_von(X, Y), 0);
        EXPECT_EQ(f(X, Y).lies(feld_bits::belegt), c.richtungen.size());
        ASSERT_EQ(auf_dem_feld(), static_cast<int32_t>(c.richtungen.size()));
        const Bytes auf_der_kreuzung = marken();
        const Bytes datei = speichere();

        ASSERT_GE(bilder_bis([&] { return auf_dem_feld() == 0; }, 100), 0);
        EXPECT_EQ(f(X, Y).lies(feld_bits::belegt), 0u) << "no count stays behind the cars";
        const Bytes danach = marken();
        lade(speichere());
        EXPECT_EQ(marken(), danach) << "the cars gone from it";
        // Read back, the save made while they stood on the junction.
        lade(datei);
        EXPECT_EQ(marken(), auf_der_kreuzung) << "the cars on the new junction";
    }
}

}  // namespace
