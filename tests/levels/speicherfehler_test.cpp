// Saves that cannot replace what they would replace: the old slot stays,
// and the box says why in the game's German, in lines that fit the
// smallest screen.
#include "levels/level_fixture.h"
#include "levels/leveldatei.h"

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
};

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
