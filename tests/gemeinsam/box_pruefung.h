// What a box that names a file must hold to be read on the smallest screen:
// lines no longer than a box may be, and the file by its real path, without
// the game's backslashes and steps back. With a folder whose path alone
// would make a box too wide, reached the way the game writes its paths.
#pragma once
#include "platform/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

// `text` is the box's text as the backend gets it (UTF-8, line breaks as
// they are), `erwartet` the same box built from the file's real path
// (box_mit_pfad). The box must be that one, without the game's backslashes
// and steps back, in lines no longer than a box may be, counted in the
// game's text, one byte a character.
inline ::testing::AssertionResult box_schmal_mit_pfad(const std::string& text_utf8, const std::string& erwartet_utf8) {
    if (text_utf8 != erwartet_utf8)
        return ::testing::AssertionFailure()
               << "not the box of the real path: " << text_utf8 << "\nexpected " << erwartet_utf8;
    const std::string text = utf8_nach_cp1252(text_utf8);
    for (size_t anfang = 0; anfang <= text.size();) {
        const size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string zeile = text.substr(anfang, ende - anfang);
        if (zeile.size() > BOX_ZEILE_HOECHSTENS)
            return ::testing::AssertionFailure() << "a line of " << zeile.size() << " characters: " << zeile;
        anfang = ende + 1;
    }
    if (text.find('\\') != std::string::npos || text.find("..") != std::string::npos)
        return ::testing::AssertionFailure() << "the game's form of the path: " << text_utf8;
    return ::testing::AssertionSuccess();
}

// A folder below `basis` with a name of the font's umlaut in it, so long
// that its path alone is wider than a box may be: `echt` its real path,
// `spiel_pfad` the same folder as the game writes it, with backslashes and
// a step back.
struct LANGER_ORDNER {
    std::filesystem::path echt;
    std::string spiel_pfad;
};
inline LANGER_ORDNER lege_langen_ordner_an(const std::filesystem::path& basis) {
    const std::string name =
        "ein_recht_langer_ordnername_f\xC3\xBCr_die_spielst\xC3\xA4nde/und_noch_ein_ordner_darunter";
    std::filesystem::create_directories(basis / name);
    std::filesystem::create_directories(basis / "umweg");
    std::string im_spiel = name;
    std::replace(im_spiel.begin(), im_spiel.end(), '/', '\\');
    return {basis / name, basis.string() + "\\umweg\\..\\" + im_spiel};
}

// A box that names the file at the real path `pfad`, as the backend gets
// it: `vorher`, the path and `nachher` (the game's text) laid out by the
// game's own rule, so that its lines break where the game breaks them in
// any folder, one byte a character, and an umlaut in the path reads right.
inline std::string box_mit_pfad(const std::string& vorher, const std::string& pfad, const std::string& nachher = "") {
    return cp1252_nach_utf8(box_text_mit_pfad(vorher, pfad, nachher));
}

// The box that asks for a missing data file of the kind `art`
// ("Grafikdatei") at the real path `pfad`, as the backend gets it: the
// words as they stand, the lines broken to fit.
inline std::string fehlende_datei_box(const std::string& art, const std::string& pfad) {
    return box_mit_pfad("Folgende " + art + " konnte nicht gefunden werden:", pfad,
                        " \n Pr\xFC"
                        "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist");
}

// The box of a file that could not be written, at the real path `pfad`:
// the sentence `satz`, the path and the reason `grund` (the game's text).
inline std::string schreibfehler_box(const std::string& satz, const std::string& pfad, const std::string& grund) {
    return box_mit_pfad(satz + ":", pfad, "\n " + grund);
}

// A box as the headless driver prints it: one line, "msgbox <title>: " and
// the text with each line break written as \n.
inline std::string als_ausgabezeile(const std::string& text_utf8, const std::string& titel = "Der Montanor") {
    std::string zeile = "msgbox " + titel + ": ";
    for (char c : text_utf8) zeile += c == '\n' ? std::string("\\n") : std::string(1, c);
    return zeile;
}
