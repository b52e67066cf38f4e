// Saves that must not replace what they would replace: a game the load
// would refuse, a title that would read back as another, a name beside the
// slot that is no file of the save. The old slot stays, and the box says
// why in the game's German, in lines that fit the smallest screen.
#include "levels/level_fixture.h"
#include "levels/leveldatei.h"

#include "gemeinsam/box_pruefung.h"
#include "gemeinsam/hilfsdatei_belegt.h"

#include <functional>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class Speicherfehler : public LevelFixture {
protected:
    // The box of a failed save of the file at `datei` (its real path).
    static std::string box(const std::string& datei, const std::string& grund) {
        return "Der Montanor: " + schreibfehler_box("Der Spielstand konnte nicht gespeichert werden", datei, grund);
    }
    // Slot 3 and the autosave hold the game as it is now.
    void alte_staende() {
        ASSERT_EQ(panel().speichere_spielstand(3, "Alter Stand"), 1);
        panel().speichere_autosave();
        panel().melde_autosave(true);
        ASSERT_TRUE(boxen_.boxen.empty());
    }
    void slot_und_autosave_sind(const BYTES& alt, const std::string& titel) {
        EXPECT_EQ(lies_datei(pfad("3.lvl")), alt);
        EXPECT_EQ(lies_datei(pfad("autosave.lvl")), alt);
        std::string gelesen;
        ASSERT_TRUE(HAUPTDIALOG::lies_titel(pfad("3.dir"), gelesen));
        EXPECT_EQ(gelesen, titel);
    }
};

// A running game that the writer writes as it stands but the load refuses
// (here a value no game reaches, put into the state by hand) replaces no
// slot, no autosave and no level file: each save says why, and the game
// the player saved before stays loadable.
TEST_F(Speicherfehler, EinStandDenDasSpielNichtLaedtErsetztNichts) {
    struct Fall {
        const char* was;
        std::function<void(SPIEL_DATEN&)> verdirb;
        const char* grund;  // the load's reason
    };
    const Fall faelle[] = {
        {"a season outside the three", [](SPIEL_DATEN& d) { d.jahreszeit = 0; }, "Jahreszeit ausserhalb 1..3"},
        {"a company colour beyond the four", [](SPIEL_DATEN& d) { d.firmenfarbe[0] = 4; },
         "Firmenfarbe ausserhalb 0..3"},
        {"a bookmark off the map", [](SPIEL_DATEN& d) { d.lesezeichen[0].x = 300; },
         "Lesezeichen ausserhalb der Karte"},
        // The load's reasons are the game's German, umlauts and all.
        {"a building count beyond the table", [](SPIEL_DATEN& d) { d.gebaeude_zaehler[0] = GEBAEUDE_EINTRAEGE + 1; },
         "Geb\xE4udez\xE4hler ausserhalb der Tabelle"},
    };
    fuelle_spielstand();
    alte_staende();
    const BYTES alt = lies_datei(pfad("3.lvl"));
    ASSERT_EQ(panel().speichere_level(pfad("level.lvl").c_str()), 1);
    ASSERT_EQ(lies_datei(pfad("level.lvl")), alt);
    SPIEL_DATEN& d = *spiel_daten;
    const int32_t jahreszeit = d.jahreszeit;
    const uint8_t farbe = d.firmenfarbe[0];
    const LESEZEICHEN zeichen = d.lesezeichen[0];
    const int32_t zaehler = d.gebaeude_zaehler[0];
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.verdirb(d);
        boxen_.boxen.clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(panel().speichere_spielstand(3, "Neuer Stand"), 0);
        panel().speichere_autosave();
        panel().melde_autosave(true);
        EXPECT_EQ(panel().speichere_level(pfad("level.lvl").c_str()), 0);
        const std::string fehler = testing::internal::GetCapturedStderr();
        const std::string grund = std::string("der Spielstand w\xE4re nicht wieder ladbar (") + f.grund + ")";
        EXPECT_EQ(boxen_.boxen, (std::vector<std::string>{box(pfad("3.lvl"), grund), box(pfad("autosave.lvl"), grund),
                                                          box(pfad("level.lvl"), grund)}));
        EXPECT_NE(fehler.find("montanor: save failed: " + pfad("3.lvl") + ": " + cp1252_nach_utf8(grund) + "\n"),
                  std::string::npos)
            << fehler;
        slot_und_autosave_sind(alt, "Alter Stand");
        EXPECT_EQ(lies_datei(pfad("level.lvl")), alt);
        d.jahreszeit = jahreszeit;
        d.firmenfarbe[0] = farbe;
        d.lesezeichen[0] = zeichen;
        d.gebaeude_zaehler[0] = zaehler;
    }
    EXPECT_EQ(panel().lade_spielstand(3), 1);
    EXPECT_EQ(panel().lade_spielstand(10), 1);
}

// The title file is written only as the slot list reads it back: a title
// with a line end in it would list as its first line alone.
TEST_F(Speicherfehler, EinTitelDenDieListeAndersLiestErsetztKeinenSlot) {
    fuelle_spielstand();
    alte_staende();
    const BYTES alt = lies_datei(pfad("3.lvl"));
    spiel_daten->kasse[0] += 1;
    for (const char* titel : {"Zwei\nZeilen", "Zeilenende\r"}) {
        SCOPED_TRACE(titel);
        boxen_.boxen.clear();
        EXPECT_EQ(panel().speichere_spielstand(3, titel), 0);
        EXPECT_EQ(boxen_.boxen, std::vector<std::string>{box(pfad("3.dir"),
                                                             "der Titel w\xE4re nicht wieder lesbar "
                                                             "(Zeilenende im Titel)")});
        slot_und_autosave_sind(alt, "Alter Stand");
    }
}

// Nothing under the name of a file a save puts beside its slot (the game,
// its title, the autosave) holds the game or leads the save anywhere but
// into a regular file in the slot's place: what can be cleared from the
// name is, and the save is made; a folder cannot be, and the save fails
// with the reason, the slot as it was.
TEST_F(Speicherfehler, KeinNameNebenDemSlotHaeltDasSpeichernAuf) {
    fuelle_spielstand();
    struct Datei {
        const char* name;
        bool autosave;
    };
    for (const Datei& datei : {Datei{"3.lvl", false}, Datei{"3.dir", false}, Datei{"autosave.lvl", true}})
        for (const HILFSDATEI_BELEGT& b : HILFSDATEI_BELEGUNGEN) {
            SCOPED_TRACE(std::string(datei.name) + ": " + b.was);
            spiel_daten->kasse[0] = 1000;
            alte_staende();
            const BYTES alt = lies_datei(pfad("3.lvl"));
            spiel_daten->kasse[0] = 2000;
            const BYTES neu = spielstand();
            belege_hilfsdatei(pfad(datei.name), b, ordner_ / "woanders");
            {
                PIPE_WAECHTER waechter(hilfsdatei(pfad(datei.name)));
                if (datei.autosave) {
                    panel().speichere_autosave();
                    panel().melde_autosave(true);
                } else {
                    EXPECT_EQ(panel().speichere_spielstand(3, "Neuer Stand"), b.schreibt() ? 1 : 0);
                }
                EXPECT_FALSE(waechter.musste_helfen()) << "the save waited on the pipe";
            }
            const std::string ziel = datei.autosave ? "autosave.lvl" : "3.lvl";
            for (const char* name : {"3.lvl", "3.dir", "autosave.lvl"})
                EXPECT_FALSE(fs::is_symlink(pfad(name))) << name;
            EXPECT_EQ(lies_datei(pfad(ziel)), b.schreibt() ? neu : alt);
            EXPECT_TRUE(hilfsdatei_ziele_unberuehrt(ordner_ / "woanders"));
            if (b.schreibt()) {
                EXPECT_TRUE(boxen_.boxen.empty());
                EXPECT_FALSE(fs::exists(fs::symlink_status(hilfsdatei(pfad(datei.name)))));
            } else {
                EXPECT_EQ(boxen_.boxen, std::vector<std::string>{
                                            box(pfad(datei.name), "der Name der Hilfsdatei " +
                                                                      hilfsdatei(pfad(datei.name)).filename().string() +
                                                                      " ist belegt (ein Ordner)")});
                fs::remove(hilfsdatei(pfad(datei.name)));
            }
            boxen_.boxen.clear();
        }
}

// A failed save's box names the file by its real path, without the mixed
// separators and the steps of the game's own form of it, and breaks its
// lines so that none is longer than a box may be: a long path no longer
// makes the box wider than the smallest screen. A folder named with an
// umlaut shows it as the font draws it.
TEST_F(Speicherfehler, DieBoxZeigtDenPfadKlarUndSchmal) {
    fuelle_spielstand();
    // The folder as the game forms its paths: backslashes, and a step back.
    const LANGER_ORDNER ordner = lege_langen_ordner_an(ordner_);
    spiel_daten->pfade[3 * PFAD_BEWERB] = ordner.spiel_pfad;
    fs::create_directory(ordner.echt / "3.dir");
    EXPECT_EQ(panel().speichere_spielstand(3, "Stand"), 0);
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    EXPECT_TRUE(box_schmal_mit_pfad(
        boxen_.boxen[0].substr(std::string("Der Montanor: ").size()),
        schreibfehler_box("Der Spielstand konnte nicht gespeichert werden", (ordner.echt / "3.dir").string(),
                          "Ziel ist keine gew\xF6hnliche Datei, sondern ein Ordner")));
}

}  // namespace
