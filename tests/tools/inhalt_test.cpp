// The prepared levels of missions, scenarios and the career: the table is
// complete and its goals can be met, and every file the data build made is
// read by the game's own readers with the values of the table.
#include "inhalt.h"

#include "app/produkt.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "gfx/text.h"
#include "levels/level_fixture.h"
#include "levels/leveldatei.h"
#include "levels/textdatei.h"
#include "panel/bilanz_fenster.h"
#include "panel/haupt_dialog.h"
#include "panel/popup_rahmen.h"

#include "gemeinsam/temp_ordner.h"
#include "gemeinsam/welt_pruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path DATEN = MONTANOR_DATEN;

// The level's file with `endung` in the built data set.
std::filesystem::path im_datensatz(const INHALT_LEVEL& l, const char* endung) {
    return DATEN / ordner_des_levels(l) / datei_des_levels(l, endung);
}

std::string name_von(const INHALT_LEVEL& l) { return stamm_des_levels(l); }

// The factory type the game calls by the goal kind's name.
int32_t fabrik_typ(const SPIEL_DATEN& d, int32_t ziel) {
    for (int32_t t = 0; t < ANZAHL_GEBAEUDE_TYPEN; ++t)
        if (ist_fabrik(t) && std::strcmp(d.gebaeude_typen[t].name, ZIEL_FABRIK_NAMEN[ziel]) == 0) return t;
    return -1;
}

std::string geld(int64_t betrag) {
    char text[40];
    return formatiere_geld(text, sizeof text, betrag, GELD_ART::KASSE);
}

}  // namespace

TEST(Inhalt, DreiMissionssaetzeDreiSzenariosaetzeUndZehnKarrierestufen) {
    std::map<LEVEL_ART, std::map<int32_t, std::set<int32_t>>> gefunden;
    std::set<uint32_t> saaten;
    for (const INHALT_LEVEL& l : inhalt_levels()) {
        EXPECT_TRUE(gefunden[l.art][l.satz].insert(l.nummer).second) << name_von(l) << " twice";
        EXPECT_TRUE(saaten.insert(l.saat).second) << name_von(l) << " shares its seed";
    }
    const std::set<int32_t> drei = {0, 1, 2}, zwei = {0, 1}, zehn = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(gefunden[LEVEL_ART::MISSION], (std::map<int32_t, std::set<int32_t>>{{0, drei}, {1, drei}, {2, drei}}));
    EXPECT_EQ(gefunden[LEVEL_ART::SZENARIO], (std::map<int32_t, std::set<int32_t>>{{0, zwei}, {1, zwei}, {2, zwei}}));
    EXPECT_EQ(gefunden[LEVEL_ART::KARRIERE], (std::map<int32_t, std::set<int32_t>>{{0, zehn}}));

    // Solving all ten stages wins the career; a stage left out loses it.
    int32_t summe = 0, kleinste = 100;
    for (const INHALT_LEVEL& l : inhalt_levels())
        if (l.art == LEVEL_ART::KARRIERE) {
            summe += l.punkte;
            kleinste = std::min(kleinste, l.punkte);
        }
    EXPECT_GE(summe, 75);
    EXPECT_LT(summe - kleinste, 75);
}

TEST(Inhalt, ZieleSindVomStartDesLevelsErreichbar) {
    SPIEL_UMGEBUNG umgebung;
    const SPIEL_DATEN& d = umgebung.oeffne_spielstand();
    // Each goal kind names the factory whose goods the game counts for it.
    for (int32_t i = 0; i < ZIEL_ARTEN; ++i) {
        const int32_t t = fabrik_typ(d, i);
        ASSERT_GE(t, 0) << ZIEL_FABRIK_NAMEN[i];
        const PRODUKT_GRUPPE* g = gruppe_der_fabrik(t);
        ASSERT_NE(g, nullptr) << ZIEL_FABRIK_NAMEN[i];
        EXPECT_EQ(ziel_index_der_kategorie(d.produkte[g->erstes].kategorie), i) << ZIEL_FABRIK_NAMEN[i];
    }
    for (const INHALT_LEVEL& l : inhalt_levels()) {
        const std::string n = name_von(l);
        if (l.art == LEVEL_ART::SZENARIO) {
            EXPECT_GT(l.startkapital, 0) << n;
            continue;
        }
        EXPECT_GT(l.zieljahr, l.startjahr) << n;
        EXPECT_GT(l.geldziel, 0) << n;
        int32_t kosten = 0, teuerste = 0, ziele = 0;
        for (int32_t i = 0; i < ZIEL_ARTEN; ++i) {
            const int32_t t = fabrik_typ(d, i);
            if (l.ziele[i] < 0) {
                EXPECT_EQ(l.einfuehrung[i], JAHR_NIE) << n << " leaves out " << ZIEL_FABRIK_NAMEN[i];
                continue;
            }
            if (l.ziele[i] == 0) continue;
            ziele += l.ziele[i];
            // The factory can be bought from the first day, and it has
            // something to make that a shop sells.
            EXPECT_LT(l.einfuehrung[i], l.startjahr) << n << " " << ZIEL_FABRIK_NAMEN[i];
            const PRODUKT_GRUPPE* g = gruppe_der_fabrik(t);
            ASSERT_NE(g, nullptr) << n;
            bool ware = false;
            for (int32_t p = g->erstes; p < g->erstes + g->anzahl; ++p)
                ware = ware || (d.produkte[p].einfuehrung < l.startjahr && p != ELEKTRONIKTEILE);
            EXPECT_TRUE(ware) << n << ": " << ZIEL_FABRIK_NAMEN[i] << " has nothing to sell yet";
            kosten += l.ziele[i] * d.gebaeude_typen[t].preis;
            teuerste = std::max(teuerste, d.gebaeude_typen[t].preis);
        }
        EXPECT_GT(ziele, 0) << n << " asks for no factory";
        // The first factory is paid from the start capital, the whole goal
        // with the credit the bank gives as well.
        EXPECT_GE(l.startkapital, teuerste) << n;
        EXPECT_LE(kosten, l.startkapital + KREDIT_GRENZE) << n;
    }
}

// Every level file reads through the first pass of the game's level reader,
// with every check the load makes, and holds its mode, start and goal block.
TEST(Inhalt, LeveldateienTragenModusStartUndZielblock) {
    std::set<uint64_t> karten;
    for (const INHALT_LEVEL& l : inhalt_levels()) {
        const std::string n = name_von(l);
        const BYTES b = lies_datei(im_datensatz(l, ".lvl"));
        ASSERT_FALSE(b.empty()) << n << " is missing";
        LEVEL_PRUEFUNG pruefung;
        pruefung.scrollbereich = &SPIEL_FELD::hole_scrollbereich;
        pruefung.nur_bis_ereignisse = l.art == LEVEL_ART::KARRIERE;
        LEVEL_INHALT inhalt;
        std::string grund;
        ASSERT_TRUE(pruefe_leveldatei(b.data(), b.size(), pruefung, inhalt, grund)) << n << ": " << grund;
        EXPECT_EQ(inhalt.spielmodus, spielmodus_des_levels(l)) << n;
        EXPECT_EQ(inhalt.jahr, l.startjahr) << n;
        EXPECT_EQ(inhalt.monat, 0) << n;
        EXPECT_EQ(inhalt.jahreszeit, l.jahreszeit) << n;
        EXPECT_EQ(inhalt.kasse[0], l.startkapital) << n;
        ASSERT_TRUE(inhalt.hat_ziele) << n;
        const SPIELZIEL& z = inhalt.ziele;
        EXPECT_EQ(z.startkapital, l.startkapital) << n;
        for (int32_t i = 0; i < ZIEL_ARTEN; ++i) {
            EXPECT_EQ(z.ziele[i], l.ziele[i]) << n << " goal " << i;
            EXPECT_EQ(z.einfuehrung_fabriken[i], l.einfuehrung[i]) << n << " year " << i;
        }
        EXPECT_EQ(z.ziel_jahr, l.zieljahr) << n;
        EXPECT_EQ(z.geldziel, l.geldziel) << n;
        EXPECT_EQ(z.karriere, karriere_wort_des_levels(l)) << n;
        EXPECT_EQ(z.karriere_punkte, l.punkte) << n;
        EXPECT_EQ(z.level_ereignis, l.ereignis) << n;
        // Each level has a world of its own.
        uint64_t summe = 14695981039346656037ull;
        for (size_t i = inhalt.karte.anfang; i < inhalt.karte.anfang + inhalt.karte.laenge; ++i)
            summe = (summe ^ b[i]) * 1099511628211ull;
        EXPECT_TRUE(karten.insert(summe).second) << n << " has the map of another level";
    }
}

// The titles the choice lists show and the rows of the goal and briefing
// texts, read by the game's title and text readers and measured in the
// game's font.
TEST(Inhalt, TitelUndTexteHaltenIhreGrenzenUndNennenDieZiele) {
    SPIEL_UMGEBUNG umgebung;
    umgebung.oeffne_spielstand();
    const ZEICHENBREITEN breiten = stamm_daten->zeichenbreiten_1;
    for (const INHALT_LEVEL& l : inhalt_levels()) {
        const std::string n = name_von(l);
        std::string titel;
        EXPECT_EQ(HAUPTDIALOG::lies_titel(im_datensatz(l, ".dir").string(), titel), hat_titeldatei(l)) << n;
        if (hat_titeldatei(l)) {
            EXPECT_EQ(titel, nach_cp1252(l.titel)) << n;
            EXPECT_LE(titel.size(), 24u) << n;
            // The choice lists are 328 pixels wide.
            EXPECT_LE(berechne_textbreite(cp1252_nach_schriftcode(titel).c_str(), breiten), 328) << n;
        }
        EXPECT_EQ(std::filesystem::exists(im_datensatz(l, ".txt")), hat_textdatei(l)) << n;
        if (!hat_textdatei(l)) continue;
        std::vector<std::string> zeilen;
        ASSERT_TRUE(lies_textdatei(im_datensatz(l, ".txt").string(), zeilen)) << n;
        ASSERT_FALSE(zeilen.empty()) << n;
        EXPECT_LE(zeilen.size(), 14u) << n;
        std::string ganz;
        for (const std::string& zeile : zeilen) {
            EXPECT_LE(zeile.size(), 36u) << n << ": " << zeile;
            EXPECT_LE(berechne_textbreite(zeile.c_str(), breiten), 344) << n << ": " << zeile;
            for (char c : zeile) {
                const auto u = static_cast<uint8_t>(c);
                EXPECT_TRUE(breiten.vorschub(u) > 0 || c == ' ') << n << ": code " << int(u) << " in " << zeile;
            }
            ganz += zeile + "|";
        }
        // The goal in figures: the ones of the level's goal block.
        EXPECT_NE(ganz.find("Start " + std::to_string(l.startjahr) + " mit " + geld(l.startkapital)), std::string::npos)
            << n << ": " << ganz;
        EXPECT_NE(ganz.find("bis Ende " + std::to_string(l.zieljahr) + ":"), std::string::npos) << n;
        EXPECT_NE(ganz.find("- Jahresgewinn: " + geld(l.geldziel) + "|"), std::string::npos) << n;
        for (int32_t i = 0; i < ZIEL_ARTEN; ++i) {
            const std::string ziel = "- " + std::string(ZIEL_FABRIK_NAMEN[i]) + ": ";
            const size_t p = ganz.find(ziel);
            if (l.ziele[i] > 0) {
                EXPECT_EQ(ganz.substr(p + ziel.size(), ganz.find('|', p) - p - ziel.size()), std::to_string(l.ziele[i]))
                    << n << " " << ziel;
            } else {
                EXPECT_EQ(p, std::string::npos) << n << " " << ziel;
            }
        }
        if (l.art == LEVEL_ART::KARRIERE) {
            EXPECT_NE(ganz.find("bringt " + std::to_string(l.punkte) + " Stimmen"), std::string::npos) << n;
        }
    }
}

// A mission and a career stage loaded by the panel's readers: the mode and
// goal block come from the file, and the goal block decides the industries.
class InhaltLaden : public LevelFixture {};

TEST_F(InhaltLaden, MissionUndKarrierestufeSetzenIhreIndustrien) {
    for (const INHALT_LEVEL& l : inhalt_levels()) {
        if (l.art == LEVEL_ART::SZENARIO || (l.nummer != 2 && l.nummer != 5)) continue;
        const std::string n = name_von(l);
        const std::string pfad = im_datensatz(l, ".lvl").string();
        if (l.art == LEVEL_ART::KARRIERE) {
            ASSERT_EQ(panel().lade_karriere_level(pfad.c_str()), 1) << n;
        } else {
            ASSERT_EQ(panel().lade_level(pfad.c_str()), 1) << n;
        }
        SPIEL_DATEN& d = *spiel_daten;
        EXPECT_EQ(d.spielmodus, spielmodus_des_levels(l)) << n;
        EXPECT_EQ(d.jahr, l.startjahr) << n;
        EXPECT_EQ(d.kasse[0], l.startkapital) << n;
        EXPECT_EQ(spielziel_daten.ziel_jahr, l.zieljahr) << n;
        for (int32_t i = 0; i < ZIEL_ARTEN; ++i) {
            const int32_t t = fabrik_typ(d, i);
            EXPECT_EQ(d.gebaeude_typen[t].einfuehrung, l.einfuehrung[i]) << n << " " << ZIEL_FABRIK_NAMEN[i];
            const PRODUKT_GRUPPE* g = gruppe_der_fabrik(t);
            if (l.ziele[i] < 0) {
                EXPECT_EQ(d.gebaeude_typen[g->laden_typ].einfuehrung, 2079) << n;
            }
        }
        for (const std::unique_ptr<GEGNER>& g : d.gegner) {
            if (g != nullptr) {
                EXPECT_EQ(g->zustand, 0) << n << ": no rival plays a mission or a career";
            }
        }
    }
    EXPECT_TRUE(boxen_.boxen.empty());
}

// A scenario is played as a free game: its start year and the growth of its
// towns up to it are the player's choice after the load. Its level holds the
// free game's first year and towns as founded, and the data build refuses a
// scenario that promises another year.
TEST(Inhalt, SzenarienBeginnenWieEinFreiesSpiel) {
    for (const INHALT_LEVEL& l : inhalt_levels()) {
        const std::string n = name_von(l);
        const std::string skript = inhalt_skript_des_levels(l);
        EXPECT_NE(skript.find("setze jahr " + std::to_string(l.startjahr) + "\n"), std::string::npos) << n;
        EXPECT_NE(skript.find("wachse " + std::to_string(jahrzehnte_des_wachstums(l)) + "\n"), std::string::npos) << n;
        if (l.art != LEVEL_ART::SZENARIO) {
            EXPECT_EQ(jahrzehnte_des_wachstums(l), (l.startjahr - FREIES_SPIEL_JAHR) / 10) << n;
            continue;
        }
        EXPECT_EQ(l.startjahr, FREIES_SPIEL_JAHR) << n;
        EXPECT_EQ(jahrzehnte_des_wachstums(l), 0) << n << ": its towns would grow twice";
        INHALT_LEVEL spaeter = l;
        spaeter.startjahr = FREIES_SPIEL_JAHR + 10;
        EXPECT_THROW(inhalt_skript_des_levels(spaeter), std::runtime_error) << n;
    }
}

namespace {

// Makes every level alone, each in a fresh program in a game folder of its
// own, with the level's own lines of the data build's script; the files land
// in `ordner`/STEM/bewerb. Answers the programs' output when one failed.
std::string mache_levels_einzeln(const TEMP_ORDNER& ordner) {
    const std::filesystem::path daten = MONTANOR_DATEN;
    std::string staemme;
    for (const INHALT_LEVEL& l : inhalt_levels()) {
        const std::filesystem::path spielordner = ordner / stamm_des_levels(l);
        std::filesystem::create_directories(spielordner / "bewerb");
        for (const auto& e : std::filesystem::directory_iterator(daten / "bewerb"))
            std::filesystem::create_symlink(e.path(), spielordner / "bewerb" / e.path().filename());
        std::ofstream(spielordner / "lauf.script") << inhalt_skript_des_levels(l) << "quit\n";
        staemme += stamm_des_levels(l) + "\n";
    }
    std::ofstream(ordner / "staemme.txt") << staemme;
    // Four at a time, as the machine's other tests run beside.
    const std::string befehl = "cd '" + ordner.string() + "' && xargs -P 4 -I{} sh -c \"cd {} && '" +
                               MONTANOR_PROGRAMM + "' --headless --data '" + daten.string() +
                               "' --size 1024x768 --seed 1960 --script lauf.script > ausgabe.txt 2>&1\" < staemme.txt";
    if (std::system(befehl.c_str()) == 0) return {};
    std::string aus;
    for (const INHALT_LEVEL& l : inhalt_levels()) {
        std::ifstream f(ordner / stamm_des_levels(l) / "ausgabe.txt");
        aus += stamm_des_levels(l) + ": " + std::string(std::istreambuf_iterator<char>(f), {}) + "\n";
    }
    return aus;
}

// The file with every map cell's redraw mark cleared: it says only whether
// the view has drawn the cell since, and a load marks every cell anew.
BYTES ohne_neuzeichenmarken(BYTES b) {
    LEVEL_INHALT n;
    std::string grund;
    LEVEL_PRUEFUNG p;
    if (!pruefe_leveldatei(b.data(), b.size(), p, n, grund)) return b;
    for (size_t i = n.karte.anfang; i + sizeof(FELD) <= n.karte.anfang + n.karte.laenge; i += sizeof(FELD)) {
        FELD z;
        std::memcpy(z.bytes, &b[i], sizeof z.bytes);
        z.setze(feld_bits::feldchange, 0);
        std::memcpy(&b[i], z.bytes, sizeof z.bytes);
    }
    return b;
}

// The block of the level file that holds byte `stelle`, for a message.
std::string block_bei(const BYTES& b, size_t stelle) {
    LEVEL_INHALT n;
    std::string grund;
    LEVEL_PRUEFUNG p;
    if (!pruefe_leveldatei(b.data(), b.size(), p, n, grund)) return "a file the reader refuses: " + grund;
    const std::pair<const char*, LEVEL_BLOCK> bloecke[] = {{"map", n.karte},
                                                           {"network", n.netz},
                                                           {"buildings", n.gebaeude},
                                                           {"vehicles", n.fahrzeuge},
                                                           {"towns", n.staedte}};
    for (const auto& [name, block] : bloecke)
        if (stelle >= block.anfang && stelle < block.anfang + block.laenge) return name;
    return stelle < n.karte.anfang ? "the header" : "the words after the blocks";
}

}  // namespace

// The data build makes every level in one program run. Each level file must
// be the level its table row makes in a fresh program, byte for byte: a
// world that inherits buildings, nodes or towns of the levels made before
// leaves the player no free table entry and no raw-material site. And each
// holds only buildings that stand on their own anchor cell and nodes that a
// map cell names.
TEST_F(InhaltLaden, JedeLeveldateiIstIhreEigeneFrischeWelt) {
    if (!std::filesystem::exists(MONTANOR_PROGRAMM) || !std::filesystem::exists(MONTANOR_DATEN))
        GTEST_SKIP() << "the program or its data set is not built";
    const TEMP_ORDNER einzeln("inhalt_einzeln");
    const std::string fehler = mache_levels_einzeln(einzeln);
    ASSERT_TRUE(fehler.empty()) << fehler;

    // Loads a level file as the panel does and counts its buildings, each
    // checked against its anchor cell, and its nodes, each against the map.
    const auto lade_und_zaehle = [this](const INHALT_LEVEL& l, const std::filesystem::path& datei) {
        const std::string n = name_von(l) + " (" + datei.string() + ")";
        const std::string pfad = datei.string();
        const int32_t geladen = l.art == LEVEL_ART::KARRIERE ? panel().lade_karriere_level(pfad.c_str())
                                                             : panel().lade_level(pfad.c_str());
        EXPECT_EQ(geladen, 1) << n;
        const WELT_BEFUND w = pruefe_welt();
        EXPECT_EQ(w.ohne_anker, 0) << n << ": of " << w.gebaeude << " buildings, " << w.ohne_anker
                                   << " do not stand on their anchor cell";
        EXPECT_EQ(w.ohne_feld, 0) << n << ": of " << w.knoten << " nodes, " << w.ohne_feld << " are on no map cell";
        return w.gebaeude;
    };

    for (const INHALT_LEVEL& l : inhalt_levels()) {
        const std::string n = name_von(l);
        const std::filesystem::path gebaut = im_datensatz(l, ".lvl");
        const std::filesystem::path frisch = einzeln / stamm_des_levels(l) / "bewerb" / datei_des_levels(l, ".lvl");
        ASSERT_TRUE(std::filesystem::exists(frisch)) << n;
        const int32_t gebaeude = lade_und_zaehle(l, gebaut);
        EXPECT_GT(gebaeude, 0) << n << ": a world without raw-material sites";
        EXPECT_EQ(gebaeude, lade_und_zaehle(l, frisch)) << n << ": buildings of the built level and of a fresh one";
        const BYTES a = ohne_neuzeichenmarken(lies_datei(gebaut)), b = ohne_neuzeichenmarken(lies_datei(frisch));
        const auto [ende_a, ende_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        EXPECT_TRUE(ende_a == a.end() && ende_b == b.end())
            << n << ": differs from the level made alone from byte " << (ende_a - a.begin()) << " on, in "
            << block_bei(a, static_cast<size_t>(ende_a - a.begin()));
    }
    EXPECT_TRUE(boxen_.boxen.empty());
}
