// The goods chain end to end on a small fixture level: a gold mine, a truck
// that carries its gold to a jewellery works, a second truck that takes the
// jewellery to a jeweller in a town, which sells it. Cash moves by each
// booking (raw material, production, running costs, sales, advertising), and
// the level saved and read back runs on the same way.
#include "buildings/gebaeude_felder.h"
#include "platform/format/datei_schreiber.h"
#include "app/statistik.h"
#include "app/test_datei.h"
#include "buildings/fabrik.h"
#include "buildings/laden.h"
#include "buildings/mine.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "levels/leveldatei.h"
#include "levels/level_laden.h"
#include "vehicles/lkw_fixture.h"

#include "gemeinsam/temp_ordner.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int32_t GOLD = 5, GOLDSCHMUCK = 29;

class Warenkette : public LkwFixture {
protected:
    void SetUp() override {
        LkwFixture::SetUp();
        // Road along y = 61 with four terminals: A by the mine, B and D by
        // the works (one to unload gold, one to wait for jewellery), C by the
        // jeweller in the town.
        strasse(WEGTYP_ASPHALTSTRASSE, 64, 61, 96, 61);
        ASSERT_GT(kaufe(0, 64, 62), 0);
        ASSERT_GT(kaufe(0, 80, 62), 0);
        ASSERT_GT(kaufe(0, 96, 62), 0);
        ASSERT_GT(kaufe(0, 86, 62), 0);
        d().gebaeude_auswahl = GEBAEUDETYP_MINE;
        d().minen_art = 0;  // gold
        const int32_t m = gebaeude_tabelle->baue_gebaeude(60, 60);
        ASSERT_GT(m, 0);
        setze_gebaeudefelder(60, 60, m, 2, 2);
        d().gebaeude_auswahl = -1;
        mine = static_cast<MINE*>(gebaeude_tabelle->eintraege[m].get());
        werk = static_cast<FABRIK*>(gebaeude_tabelle->eintraege[baue(GEBAEUDETYP_SCHMUCKINDUSTRIE, 82, 63)].get());
        werk->setze_produkt(GOLDSCHMUCK);
        // The town: two villas of class 5 (640 each) beside the jeweller.
        gruende(1, 85, 55);
        juwelier = static_cast<LADEN*>(gebaeude_tabelle->eintraege[baue(GEBAEUDETYP_JUWELIER, 97, 64)].get());
        for (int32_t x = 97; x <= 98; ++x)
            for (int32_t y = 64; y <= 65; ++y) f(x, y).setze(feld_bits::stadtnum, 1);
        stadtfeld(99, 66, 1, 39);
        stadtfeld(100, 66, 1, 39);
        juwelier->setze_werbung(1);
        LKW& gold = lkw(64, 62, {{64, 62}, {80, 62}}, {GOLD, 255});
        LKW& schmuck = lkw(86, 62, {{86, 62}, {96, 62}}, {GOLDSCHMUCK, 255});
        schmuck.voll_laden[0] = 1;
        d().jahreszeit = 1;
        (void)gold;
        setze_statistik_zurueck();
        for (int64_t& k : d().kasse) k = 10'000'000;
    }

    // The month changes as the main loop changes it.
    void monatswechsel() {
        d().woche = 0;
        rolle_statistik_monat();
        stadt_verwaltung->aktualisiere_verkaeufe();
        gebaeude_tabelle->aktualisiere_rohstoffproduzenten();
        d().woche = 1;
    }
    // Goldschmuck anywhere: sold, in the jeweller, in the works, on a truck.
    int32_t schmuck_gemacht() {
        int32_t z = 0, n = 1, summe = juwelier->hole_verkauft(GOLDSCHMUCK) + verkauft_frueher;
        summe += juwelier->hole_bestand(GOLDSCHMUCK, z, n);
        z = 0, n = 1;
        summe += werk->hole_bestand(GOLDSCHMUCK, z, n);
        for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster)
            if (k->fahrzeug->ladung_produkt == GOLDSCHMUCK) summe += k->fahrzeug->ladung_menge;
        return summe;
    }
    // Every booking of the year so far adds up to the cash's change.
    void pruefe_buchungen(int64_t kasse_vorher, const char* wann) {
        const STATISTIK& s = statistik_daten;
        const int32_t gold_genommen = gold_frueher + mine->kapazitaet - mine->lager.ganze();
        EXPECT_EQ(s.rohstoff_kosten[0][1], gold_genommen * mine->preis + schmuck_gemacht() * 10267) << wann;
        EXPECT_EQ(s.sonstige_kosten[0][1], 15000 * monate) << wann;
        EXPECT_GT(s.fahrtkosten[0][1], 0) << wann;
        EXPECT_EQ(s.einnahmen[0][1], (juwelier->hole_verkauft(GOLDSCHMUCK) + verkauft_frueher) * 18060) << wann;
        EXPECT_EQ(s.einnahmen_schmuck_monate[0][12], juwelier->hole_verkauft(GOLDSCHMUCK) * 18060) << wann;
        EXPECT_EQ(d().kasse[0], kasse_vorher + s.einnahmen[0][1] - s.rohstoff_kosten[0][1] - s.fahrtkosten[0][1] -
                                    s.sonstige_kosten[0][1])
            << wann;
    }

    MINE* mine = nullptr;
    FABRIK* werk = nullptr;
    LADEN* juwelier = nullptr;
    int32_t monate = 0, verkauft_frueher = 0, gold_frueher = 0;
};

TEST_F(Warenkette, VonDerMineUeberDasWerkInDenLadenUndGespeichertWeiter) {
    const int64_t kasse = d().kasse[0];
    monatswechsel();
    monate = 1;
    ASSERT_EQ(mine->lager.ganze(), mine->kapazitaet);
    // 1,280 customers and 160 per unit: a demand of 8 a month.
    EXPECT_EQ(juwelier->kundenstock, 1280);
    EXPECT_EQ(juwelier->hole_bedarf_monat(11, GOLDSCHMUCK), 8);
    ASSERT_GE(fahre_bis([&] { return juwelier->hole_verkauft(GOLDSCHMUCK) >= 2; }, 40000), 0)
        << "gold left " << mine->lager.ganze() << ", made " << schmuck_gemacht();
    pruefe_buchungen(kasse, "first sales");

    // Saved as a level file and read back as a load reads it: the trucks
    // drive on, the works and the jeweller keep their stocks and figures.
    TEST_DATEI datei("warenkette");
    {
        HFILE h = datei.oeffne(OF_CREATE | OF_WRITE);
        DATEI_SCHREIBER s(h);
        ASSERT_TRUE(schreibe_leveldatei(s, d().spielmodus));
        _lclose(h);
    }
    const std::vector<uint8_t> bytes = datei.lies_bytes();
    const int32_t verkauft = juwelier->hole_verkauft(GOLDSCHMUCK);
    const STATISTIK vorher = statistik_daten;
    const int64_t kasse_gespeichert = d().kasse[0];
    LEVEL_INHALT inhalt;
    std::string grund;
    ASSERT_TRUE(pruefe_leveldatei(bytes.data(), bytes.size(), LEVEL_PRUEFUNG{}, inhalt, grund)) << grund;
    uebernimm_level(inhalt, bytes.data(), false);
    ASSERT_NE(fahrzeug_liste, nullptr);
    ASSERT_NE(fahrzeug_liste->naechster, nullptr);
    EXPECT_EQ(d().kasse[0], kasse_gespeichert);
    EXPECT_EQ(0, std::memcmp(&statistik_daten, &vorher, sizeof vorher));
    mine = static_cast<MINE*>(gebaeude_tabelle->hole(lies_belegung(d().karte, 60, 60) & 0x3FF));
    werk = static_cast<FABRIK*>(gebaeude_tabelle->hole(lies_belegung(d().karte, 82, 63) & 0x3FF));
    juwelier = static_cast<LADEN*>(gebaeude_tabelle->hole(lies_belegung(d().karte, 97, 64) & 0x3FF));
    ASSERT_NE(juwelier, nullptr);
    EXPECT_EQ(juwelier->hole_verkauft(GOLDSCHMUCK), verkauft);
    EXPECT_EQ(werk->hole_produkt(), GOLDSCHMUCK);

    // The next month: the mine refills whatever it had left, advertising is
    // paid again, and the sales go on.
    gold_frueher = mine->kapazitaet - mine->lager.ganze();
    monatswechsel();
    monate = 2;
    verkauft_frueher = verkauft;
    const int32_t ziel = juwelier->hole_verkauft(GOLDSCHMUCK) + 2;
    ASSERT_GE(fahre_bis([&] { return juwelier->hole_verkauft(GOLDSCHMUCK) >= ziel; }, 40000), 0)
        << "gold left " << mine->lager.ganze() << ", made " << schmuck_gemacht();
    pruefe_buchungen(kasse, "after loading");
}

// The same level saved into slot 7 of a fresh game folder and run by the
// headless program: `load 7`, the game's own clock and main loop, `save 3`
// and `load 3`; the bookings it prints add up to the cash.
TEST_F(Warenkette, ImSpielGeladenMitSaveUndLoad) {
    if (!std::filesystem::exists(MONTANOR_PROGRAMM) || !std::filesystem::exists(MONTANOR_DATEN))
        GTEST_SKIP() << "the program or its data set is not built";
    const TEMP_ORDNER ordner("warenkette");
    std::filesystem::create_directories(ordner / "bewerb");
    // The game folder as a player's: the data set's prepared folder, then the slot.
    std::filesystem::copy(std::filesystem::path(MONTANOR_DATEN) / "bewerb", ordner / "bewerb",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    {
        TEST_DATEI datei("warenkette_slot");
        HFILE h = datei.oeffne(OF_CREATE | OF_WRITE);
        DATEI_SCHREIBER s(h);
        ASSERT_TRUE(schreibe_leveldatei(s, d().spielmodus));
        _lclose(h);
        const std::vector<uint8_t> bytes = datei.lies_bytes();
        std::ofstream((ordner / "bewerb" / "7.lvl").string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::ofstream((ordner / "lauf.script").string())
        << "welt 1\nload 7\nbuchungen\nwait 150000\nbuchungen\nsave 3\nload 3\nwait 70000\nbuchungen\nquit\n";
    const std::string befehl = "cd '" + ordner.string() + "' && '" + MONTANOR_PROGRAMM + "' --headless --data '" +
                               MONTANOR_DATEN + "' --seed 1 --script lauf.script > ausgabe.txt 2>&1";
    const int code = std::system(befehl.c_str());
    std::ifstream ausgabe((ordner / "ausgabe.txt").string());
    std::vector<std::vector<long long>> zeilen;
    std::string zeile, alles;
    while (std::getline(ausgabe, zeile)) {
        alles += zeile + "\n";
        if (zeile.rfind("buchungen ", 0) != 0) continue;
        long long k = 0, r = 0, f = 0, v = 0, w = 0;
        if (std::sscanf(zeile.c_str(), "buchungen kasse %lld rohstoffe %lld fahrtkosten %lld verkauf %lld werbung %lld",
                        &k, &r, &f, &v, &w) == 5)
            zeilen.push_back({k, r, f, v, w});
    }
    ASSERT_EQ(code, 0) << alles;
    EXPECT_NE(alles.find("loaded 7"), std::string::npos) << alles;
    EXPECT_NE(alles.find("saved 3"), std::string::npos) << alles;
    EXPECT_NE(alles.find("loaded 3"), std::string::npos) << alles;
    ASSERT_EQ(zeilen.size(), 3u) << alles;
    const long long start = zeilen[0][0];
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const auto& b = zeilen[i];
        EXPECT_GT(b[1], 0) << "raw material and production, line " << i;
        EXPECT_GT(b[2], 0) << "running costs, line " << i;
        EXPECT_GT(b[3], 0) << "sales, line " << i;
        EXPECT_GE(b[4], 15000) << "advertising, line " << i;
        EXPECT_EQ(b[0], start + b[3] - b[1] - b[2] - b[4]) << "line " << i;
    }
    // After the reload the chain goes on: more of everything.
    EXPECT_GT(zeilen[2][3], zeilen[1][3]);
    EXPECT_GT(zeilen[2][2], zeilen[1][2]);
}

}  // namespace
