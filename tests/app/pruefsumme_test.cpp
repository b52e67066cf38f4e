// The checksum of the game state: the hash itself, and which part moves when
// which piece of state changes, and that what a save does not keep (the
// view, the clocks, the redraw marks, the screen) moves nothing.
#include "levels/pruefsumme.h"

#include "app/gegner.h"
#include "bau/welt.h"
#include "buildings/stadt_verwaltung.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"
#include "tracks/wege_netz.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"
#include "landscape/landschaft.h"
#include "levels/leveldatei.h"
#include "spiel_fixture.h"
#include "tracks/wege_netz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

namespace {

TEST(Pruefsumme, Fnv1aUndHex) {
    struct Fall {
        const char* text;
        uint64_t wert;
    };
    // The published test values of 64-bit FNV-1a.
    const Fall faelle[] = {
        {"", 0xcbf29ce484222325ull},
        {"a", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(fnv1a_64(reinterpret_cast<const uint8_t*>(f.text), std::strlen(f.text)), f.wert) << f.text;
        // Hashing in two pieces continues the same sum.
        const size_t h = std::strlen(f.text) / 2;
        const auto* b = reinterpret_cast<const uint8_t*>(f.text);
        EXPECT_EQ(fnv1a_64(b + h, std::strlen(f.text) - h, fnv1a_64(b, h)), f.wert) << f.text;
    }
    EXPECT_EQ(pruefsumme_hex(0), "0000000000000000");
    EXPECT_EQ(pruefsumme_hex(0x0123456789abcdefull), "0123456789abcdef");
    EXPECT_EQ(pruefsumme_hex(~0ull), "ffffffffffffffff");
}

class PruefsummeTest : public SpielFixture {
protected:
    void SetUp() override {
        SpielFixture::SetUp();
        umgebung_.oeffne_landschaft();
        umgebung_.oeffne_gebaeude_und_staedte();
        for (int k = 0; k < 3; ++k) d().gegner[k] = std::make_unique<GEGNER>(k, k);
    }
};

// A vehicle with this id at the head of the list, as a purchase puts it.
FAHRZEUG* neues_fahrzeug(int32_t id) {
    auto* f = new FAHRZEUG();
    f->id = id;
    f->typ = 1;
    fahrzeug_liste = new FAHRZEUG_LISTE{f, fahrzeug_liste};
    return f;
}

TEST_F(PruefsummeTest, FahrzeugeZaehlenInIdFolge) {
    neues_fahrzeug(1);
    neues_fahrzeug(2);
    const uint64_t vorher = gesamte_pruefsumme(berechne_pruefsummen());
    // The reversal a save and load cause changes nothing.
    FAHRZEUG_LISTE* a = fahrzeug_liste;
    FAHRZEUG_LISTE* b = a->naechster;
    std::swap(a->fahrzeug, b->fahrzeug);
    EXPECT_EQ(gesamte_pruefsumme(berechne_pruefsummen()), vorher);
    // Two vehicles trading ids do.
    std::swap(a->fahrzeug->id, b->fahrzeug->id);
    a->fahrzeug->x = 9;
    EXPECT_NE(gesamte_pruefsumme(berechne_pruefsummen()), vorher);
}

TEST_F(PruefsummeTest, JedeAenderungBewegtIhrenTeil) {
    struct Fall {
        const char* was;
        std::function<void(SPIEL_DATEN&)> aendere;
        std::set<std::string> teile;  // the parts that must move, and only they
    };
    const Fall faelle[] = {
        {"cash", [](SPIEL_DATEN& d) { d.kasse[2] += 1; }, {"spiel"}},
        {"week", [](SPIEL_DATEN& d) { d.woche = 2; }, {"spiel"}},
        {"company name after its NUL stays", [](SPIEL_DATEN& d) { d.firmenname[1][30] ^= 1; }, {}},
        {"company name", [](SPIEL_DATEN& d) { d.firmenname[1][0] ^= 1; }, {"spiel"}},
        {"an event record", [](SPIEL_DATEN& d) { d.ereignisse[5].restdauer += 1; }, {"spiel"}},
        {"a bookmark", [](SPIEL_DATEN& d) { d.lesezeichen[9].x = 17; }, {"spiel"}},
        {"a cell's height", [](SPIEL_DATEN& d) { d.karte[feld_index(200, 3)].setze(feld_bits::hoehe, 5); }, {"karte"}},
        // A node marks its cell too.
        {"a way node", [](SPIEL_DATEN&) { wege_netz->erzeuge_knoten(10, 10); }, {"netz", "karte"}},
        {"a statistic", [](SPIEL_DATEN&) { statistik_daten.kredit[0] = 5000; }, {"statistik"}},
        {"a goal", [](SPIEL_DATEN&) { spielziel_daten.geldziel = 7; }, {"statistik"}},
        {"a rival", [](SPIEL_DATEN& d) { d.gegner[1]->zustand = 3; }, {"gegner"}},
        {"a rival gone", [](SPIEL_DATEN& d) { d.gegner[2].reset(); }, {"gegner"}},
        {"a building", [](SPIEL_DATEN&) { gebaeude_tabelle->eintraege[7].reset(new GEBAEUDE(30, 40)); }, {"gebaeude"}},
        {"a vehicle", [](SPIEL_DATEN&) { neues_fahrzeug(3); }, {"fahrzeuge"}},
        {"a vehicle moved", [](SPIEL_DATEN&) { fahrzeug_liste->fahrzeug->x += 1; }, {"fahrzeuge"}},
        {"a train with a wagon",
         [](SPIEL_DATEN&) {
             auto* z = new ZUG(WEGTYP_SCHIENE);
             z->id = 4;
             z->modell = 10;
             z->waggons[0] = std::make_unique<WAGGON>(5, 5, nullptr, 3, 0);
             z->waggons[0]->haelt_marken = false;
             z->anzahl_waggons = 1;
         },
         {"fahrzeuge"}},
        {"a wagon loaded", [](SPIEL_DATEN&) { fahrzeug_liste->fahrzeug->waggons[0]->beladen = 1; }, {"fahrzeuge"}},
        {"where a wagon was drawn",
         [](SPIEL_DATEN&) {
             WAGGON* w = fahrzeug_liste->fahrzeug->waggons[0].get();
             w->bild_links = 300;
             w->bild_unten = 77;
         },
         {}},
        {"a town name taken", [](SPIEL_DATEN&) { stadt_verwaltung->name_belegt[4] = 1; }, {"staedte"}},
        // What a save does not keep.
        {"redraw marks",
         [](SPIEL_DATEN& d) {
             for (FELD& f : d.karte) f.setze(feld_bits::feldchange, 1);
         },
         {}},
        {"marker preview",
         [](SPIEL_DATEN& d) {
             d.karte[7].setze(feld_bits::cursor, 3);
             d.karte[7].setze(feld_bits::cursorricht, 1);
         },
         {}},
        {"view rotation", [](SPIEL_DATEN& d) { d.rotation = 3; }, {}},
        {"clocks",
         [](SPIEL_DATEN& d) {
             d.tick_uhr = UHR{5, 6, 1};
             d.bild_uhr.jetzt = 99;
         },
         {}},
        {"screen size",
         [](SPIEL_DATEN& d) {
             d.bildschirm_breite = 1024;
             d.puffer_breite = 862;
         },
         {}},
        {"options and folders",
         [](SPIEL_DATEN& d) {
             d.Audio = 0;
             d.pfade[3] = "/anderswo";
         },
         {}},
        {"the cash shown", [](SPIEL_DATEN& d) { d.kasse_angezeigt[0] = 123; }, {}},
    };
    for (const Fall& f : faelle) {
        const std::vector<PRUEFSUMMEN_TEIL> vorher = berechne_pruefsummen();
        f.aendere(d());
        const std::vector<PRUEFSUMMEN_TEIL> nachher = berechne_pruefsummen();
        ASSERT_EQ(vorher.size(), nachher.size());
        for (size_t i = 0; i < vorher.size(); ++i)
            EXPECT_EQ(nachher[i].wert != vorher[i].wert, f.teile.count(vorher[i].name) == 1)
                << f.was << ": part " << vorher[i].name;
        EXPECT_EQ(gesamte_pruefsumme(nachher) != gesamte_pruefsumme(vorher), !f.teile.empty()) << f.was;
    }
}

// The game part walks the level file's rows: a row the file gains is summed
// unless it is filed as view, or as a block with a part of its own, which
// must then exist; only the view, the rivals' words and the quarter month's
// run, a clock reading, stay out.
TEST_F(PruefsummeTest, JedeZeileDerLeveldateiIstGezaehlt) {
    std::set<std::string> teile;
    for (const PRUEFSUMMEN_TEIL& t : berechne_pruefsummen()) teile.insert(t.name);
    std::set<std::string> ohne;
    size_t spiel = 0;
    for (const LEVEL_FELD& f : level_felder()) {
        switch (f.art) {
            case LEVEL_FELD_ART::SPIEL: ++spiel; break;
            case LEVEL_FELD_ART::TEIL:
                EXPECT_EQ(teile.count(f.name), 1u) << f.name << " names no part of the checksum";
                break;
            case LEVEL_FELD_ART::ANSICHT:
            case LEVEL_FELD_ART::OHNE_PRUEFSUMME:
            case LEVEL_FELD_ART::UHRSTAND: ohne.insert(f.name); break;
        }
    }
    EXPECT_EQ(ohne, (std::set<std::string>{"ursprung_und_zoom", "rotation", "gegnerworte", "viertelmonat"}));
    EXPECT_GE(spiel, 10u);
}

TEST_F(PruefsummeTest, ZeilenInFesterFolge) {
    const std::vector<std::string> z = pruefsummen_zeilen();
    const char* const teile[] = {"spiel", "karte", "netz", "statistik", "gegner", "gebaeude", "fahrzeuge", "staedte"};
    ASSERT_EQ(z.size(), 1 + std::size(teile));
    EXPECT_EQ(z[0], "pruefsumme " + pruefsumme_hex(gesamte_pruefsumme(berechne_pruefsummen())));
    for (size_t i = 0; i < std::size(teile); ++i)
        EXPECT_EQ(z[1 + i].substr(0, 11 + std::strlen(teile[i]) + 1), std::string("pruefsumme ") + teile[i] + " ") << i;
    // Without a game every part still has its sum, and differs from a game's.
    const std::string mit_spiel = z[0];
    loesche_landschaft();
    delete stamm_daten;
    stamm_daten = nullptr;
    delete spiel_daten;
    spiel_daten = nullptr;
    const std::vector<std::string> ohne = pruefsummen_zeilen();
    ASSERT_EQ(ohne.size(), z.size());
    EXPECT_NE(ohne[0], mit_spiel);
}

}  // namespace
