// Saves that must not replace what they would replace: a name beside the
// slot that is no file of the save. The old slot stays, and the box says
// why in the game's German, in lines that fit the smallest screen.
#include "levels/level_fixture.h"
#include "levels/leveldatei.h"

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
        return "Der Montanor: " + cp1252_nach_utf8(umbrochen("Der Spielstand konnte nicht gespeichert werden:\n " +
                                                             datei + "\n " + grund));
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
// makes the box wider than the smallest screen.
TEST_F(Speicherfehler, DieBoxZeigtDenPfadKlarUndSchmal) {
    fuelle_spielstand();
    const std::string lang = "ein_recht_langer_ordnername_fuer_den_spielstand/und_noch_ein_ordner_darunter";
    fs::create_directories(ordner_ / lang);
    fs::create_directories(ordner_ / "umweg");
    // The folder as the game forms its paths: backslashes, and a step back.
    spiel_daten->pfade[3 * PFAD_BEWERB] = ordner_.string() + "\\umweg\\..\\" + lang;
    const fs::path slot = ordner_ / lang / "3.dir";
    fs::create_directory(slot);
    EXPECT_EQ(panel().speichere_spielstand(3, "Stand"), 0);
    ASSERT_EQ(boxen_.boxen.size(), 1u);
    // Measured in the game's own text, one byte a character.
    const std::string text = utf8_nach_cp1252(boxen_.boxen[0].substr(std::string("Der Montanor: ").size()));
    std::string zeile, zusammen;
    for (size_t anfang = 0; anfang <= text.size();) {
        const size_t ende = std::min(text.find('\n', anfang), text.size());
        zeile = text.substr(anfang, ende - anfang);
        EXPECT_LE(zeile.size(), BOX_ZEILE_HOECHSTENS) << zeile;
        zusammen += zeile.substr(zeile.find_first_not_of(' '));
        anfang = ende + 1;
    }
    EXPECT_NE(zusammen.find(slot.string()), std::string::npos) << text;
    EXPECT_EQ(text.find('\\'), std::string::npos) << text;
    EXPECT_EQ(text.find(".."), std::string::npos) << text;
}

}  // namespace
