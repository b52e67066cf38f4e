// The prepared levels' table, and the script, title and text files made from it.
#include "inhalt.h"

#include "schrift.h"

#include "app/schrifttext.h"
#include "levels/level_namen.h"
#include "platform/format/geld_text.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace {

// The letter O, not a zero, marks a kind the level shuts out; textzeilen tells such a kind by its
// negative goal. A plain 0 only means that no factory of the kind is asked for. A row with O pairs
// it with the introduction table that holds JAHR_NIE at the same index.
constexpr int32_t O = ZIEL_OHNE;
// The years the six factory kinds come in a free game; a level changes them
// where it wants a kind earlier, later or never.
constexpr int32_t UEBLICH[ZIEL_ARTEN] = {1959, 1959, 1959, 1959, 1970, 1979};
// Goes with an O in the sixth goal column; the other kinds keep the years of UEBLICH.
constexpr int32_t OHNE_AUTO[ZIEL_ARTEN] = {1959, 1959, 1959, 1959, 1970, JAHR_NIE};
// Goes with an O in the fourth goal column, as in the mission "Sport und Möbel".
constexpr int32_t OHNE_SCHMUCK[ZIEL_ARTEN] = {1959, 1959, 1959, JAHR_NIE, 1970, 1979};
// A scenario is played as a free game: it ends with the free game's last
// year, and it starts where a free game starts, in January 1960 with its
// towns as founded. The player's start year then moves the calendar and
// grows the towns once, as in every free game.
constexpr int32_t ENDE = 2030;
// The start year of the scenario rows. inhalt_skript_des_levels throws for a scenario that holds
// another one.
constexpr int32_t FREI = FREIES_SPIEL_JAHR;

using enum LEVEL_ART;

// Per level: kind, set, number, seed, season, world settings, start year,
// start capital, factories (Holz, Sport, Spielwaren, Schmuck, Elektronik,
// Auto), introduction years, goal year, money goal, board votes, start event;
// then the title and the introduction.
constexpr INHALT_LEVEL LEVELS[] = {
    // Missions, set 0: the first years, one or two kinds.
    {{MISSION, 0, 0, 101, 1, {2, 2, 2, 2, 2}, 1960, 400000, {1, 0, 0, 0, 0, 0}, UEBLICH, 1964, 10000, 0, -1},
     "Erste Schritte",
     "Die Stadt braucht Möbel. Bauen Sie\neine Holzindustrie und verkaufen\nSie die Möbel mit Gewinn."},
    {{MISSION, 0, 1, 202, 2, {1, 2, 3, 2, 2}, 1960, 450000, {0, 0, 2, 0, 0, 0}, UEBLICH, 1966, 25000, 0, -1},
     "Spielzeug für alle",
     "Kinder wünschen sich Holzzüge und\nPuppen. Zwei Spielwarenfabriken\nsollen die Läden beliefern."},
    {{MISSION, 0, 2, 303, 3, {2, 2, 1, 3, 2}, 1961, 500000, {1, 1, 0, O, 0, 0}, OHNE_SCHMUCK, 1967, 40000, 0, -1},
     "Sport und Möbel",
     "Skier und Fahrräder gehen gut, und\ndie Möbelhäuser sind leer."},
    // Missions, set 1: the sixties and seventies.
    {{MISSION, 1, 0, 1101, 1, {3, 1, 2, 2, 1}, 1966, 700000, {0, 0, 0, 2, 0, 0}, UEBLICH, 1973, 60000, 0, -1},
     "Glanz und Gold",
     "Die Minen liefern Gold, Silber und\nBrillanten. Machen Sie daraus\nSchmuck für die Juweliere."},
    {{MISSION, 1, 1, 1202, 2, {2, 3, 2, 3, 2}, 1972, 1000000, {0, 0, 1, 0, 1, O}, OHNE_AUTO, 1979, 80000, 0, -1},
     "Fernsehzeit",
     "Jede Familie will einen Fernseher.\nBauen Sie Elektronik und Spielzeug\nfür die wachsenden Städte."},
    {{MISSION, 1, 2, 1303, 3, {2, 2, 3, 2, 3}, 1974, 800000, {1, 2, 0, 0, 0, 0}, UEBLICH, 1981, 100000, 0, 2},
     "Freizeitwelle",
     "Die Leute haben Zeit für Sport, und\ndie Preise für Sportartikel sind\nhoch: nutzen Sie die Gunst."},
    // Missions, set 2: the big industries.
    {{MISSION, 2, 0, 2101, 2, {1, 1, 2, 4, 2}, 1981, 1800000, {0, 0, 0, 0, 0, 1}, UEBLICH, 1989, 150000, 0, 17},
     "Autostadt",
     "Ein Autowerk braucht Blech, Plastik\nund Kupfer. Bauen Sie es und\nbeliefern Sie die Autohäuser."},
    {{MISSION, 2, 1, 2202, 1, {2, 2, 2, 3, 1}, 1986, 1500000, {0, 0, 0, 0, 2, 0}, UEBLICH, 1993, 200000, 0, -1},
     "Computerzeitalter",
     "Hifi, Satellit und Computer: die\nElektronik boomt. Zwei Werke sollen\nden Markt beherrschen."},
    {{MISSION, 2, 2, 2303, 3, {3, 3, 2, 2, 2}, 1976, 1200000, {1, 1, 1, 1, 0, 0}, UEBLICH, 1986, 250000, 0, 3},
     "Der Konzern",
     "Möbel, Sport, Spielzeug, Schmuck:\nje ein Werk, und alle mit Gewinn."},

    // Scenarios: free games on worlds of their own, without goals.
    {{SZENARIO, 0, 0, 3001, 1, {1, 1, 4, 2, 2}, FREI, 500000, {0, 0, 0, 0, 0, 0}, UEBLICH, ENDE, 0, 0, -1},
     "Grüne Täler",
     ""},
    {{SZENARIO, 0, 1, 3002, 3, {4, 4, 1, 1, 2}, FREI, 600000, {0, 0, 0, 0, 0, 0}, UEBLICH, ENDE, 0, 0, -1},
     "Hohe Berge",
     ""},
    {{SZENARIO, 1, 0, 3101, 2, {2, 2, 2, 4, 3}, FREI, 800000, {0, 0, 0, 0, 0, 0}, UEBLICH, ENDE, 0, 0, -1},
     "Viele Städte",
     ""},
    {{SZENARIO, 1, 1, 3102, 1, {0, 0, 2, 0, 0}, FREI, 400000, {0, 0, 0, 0, 0, 0}, UEBLICH, ENDE, 0, 0, -1},
     "Weites Land",
     ""},
    {{SZENARIO, 2, 0, 3201, 2, {2, 2, 2, 3, 2}, FREI, 2000000, {0, 0, 0, 0, 0, 0}, UEBLICH, ENDE, 0, 0, -1},
     "Wirtschaftswunder",
     ""},
    {{SZENARIO, 2, 1, 3202, 3, {3, 2, 3, 2, 4}, FREI, 200000, {0, 0, 0, 0, 0, 0}, UEBLICH, ENDE, 0, 0, -1},
     "Knappe Kasse",
     ""},

    // The career: ten stages; all ten solved bring exactly the 75 votes
    // that win it.
    {{KARRIERE, 0, 0, 4000, 1, {2, 2, 2, 2, 2}, 1960, 400000, {1, 0, 0, 0, 0, 0}, UEBLICH, 1963, 5000, 7, -1},
     "Der Anfang",
     "Der Vorstand gibt Ihnen eine\nChance. Zeigen Sie, was Sie können."},
    {{KARRIERE, 0, 1, 4001, 2, {2, 1, 2, 2, 2}, 1961, 450000, {1, 0, 1, 0, 0, 0}, UEBLICH, 1965, 15000, 7, -1},
     "Holz und Spiel",
     "Möbel und Holzspielzeug aus einer\nHand: der Vorstand will beides."},
    {{KARRIERE, 0, 2, 4002, 3, {3, 2, 2, 2, 2}, 1963, 500000, {0, 2, 0, 0, 0, 0}, UEBLICH, 1968, 25000, 7, -1},
     "Sportlich",
     "Fahrräder und Skier für die Städte:\nzwei Sportwerke sind das Ziel."},
    {{KARRIERE, 0, 3, 4003, 1, {3, 3, 2, 2, 1}, 1965, 650000, {1, 0, 0, 1, 0, 0}, UEBLICH, 1970, 40000, 7, -1},
     "Edle Steine",
     "Schmuck und feine Möbel für die\nreichen Städter."},
    {{KARRIERE, 0, 4, 4004, 2, {2, 2, 3, 3, 2}, 1968, 700000, {0, 1, 2, 0, 0, 0}, UEBLICH, 1974, 60000, 7, 21},
     "Kinderzimmer",
     "Spielzeug ist gefragt wie nie.\nDazu ein Sportwerk für die Eltern."},
    {{KARRIERE, 0, 5, 4005, 3, {2, 2, 2, 3, 2}, 1972, 1000000, {0, 0, 0, 0, 1, O}, OHNE_AUTO, 1977, 80000, 8, -1},
     "Elektronik",
     "Fernseher für jedes Haus: bauen Sie\nIhr erstes Elektronikwerk."},
    {{KARRIERE, 0, 6, 4006, 1, {2, 3, 2, 3, 3}, 1974, 900000, {2, 0, 0, 2, 0, 0}, UEBLICH, 1980, 100000, 8, -1},
     "Doppelt hält besser",
     "Je zwei Werke für Möbel und\nSchmuck, und alle mit Gewinn."},
    {{KARRIERE, 0, 7, 4007, 2, {1, 2, 2, 3, 2}, 1978, 1200000, {0, 0, 2, 0, 1, 0}, UEBLICH, 1985, 130000, 8, -1},
     "Technik für Kinder",
     "Roboter und Modellflieger: Spielzeug\nbraucht jetzt auch Elektronik."},
    {{KARRIERE, 0, 8, 4008, 3, {2, 2, 2, 4, 2}, 1981, 1800000, {0, 0, 0, 0, 0, 1}, UEBLICH, 1988, 160000, 8, -1},
     "Das Auto",
     "Der Vorstand will ein eigenes Auto.\nBauen Sie das Werk und verkaufen\nSie die Wagen."},
    {{KARRIERE, 0, 9, 4009, 1, {3, 3, 3, 4, 3}, 1984, 2500000, {0, 1, 0, 0, 1, 1}, UEBLICH, 1992, 200000, 8, -1},
     "Die Krönung",
     "Der letzte Auftrag: Autos, Technik\nund Sport aus einem Haus."},
};

// A UTF-8 text in the font's code, as the game holds it once read.
std::string schriftcode(const std::string& utf8) {
    // One place per UTF-8 byte plus the closing zero: an umlaut takes two bytes in UTF-8, so the
    // count of bytes is never below the count of characters.
    std::vector<char> puffer(utf8.size() + 1);
    kopiere_schrifttext(puffer.data(), puffer.size(), utf8.c_str());
    // The string is built from a char pointer, so it ends at the first zero and leaves out the
    // unused rest of the buffer.
    return puffer.data();
}

// Splits at '\n' and drops the break itself: "AB\nC" finds e = 2, goes on at a = 3 and gives "AB"
// and "C". An empty text gives no line at all, while a break at the very end would add an empty
// last line.
std::vector<std::string> zeilen_von(const std::string& text) {
    std::vector<std::string> z;
    if (text.empty()) return z;
    size_t a = 0;
    for (;;) {
        const size_t e = text.find('\n', a);
        z.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 1;
    }
    return z;
}

// Folder and file stem without an ending, used to say in an error message which level of the table
// is meant.
std::string level_name(const INHALT_LEVEL& l) { return ordner_des_levels(l) + "/" + stamm_des_levels(l); }

// Holds the finished lines to three limits: their number, the characters per line and the width in
// the font. A breach throws with the level's name instead of cutting the text, so a row that is
// too long stops the build. Blank lines count towards the number of lines as well.
void pruefe_zeilen(const INHALT_LEVEL& l, const std::vector<std::string>& zeilen) {
    if (static_cast<int32_t>(zeilen.size()) > INHALT_TEXT_ZEILEN)
        throw std::runtime_error(level_name(l) + ": " + std::to_string(zeilen.size()) + " Zeilen");
    for (const std::string& z : zeilen) {
        // Characters are counted after the conversion, since "für" has four bytes in UTF-8 but
        // three in cp1252. The conversion also throws on a character it does not know, before the
        // width is measured.
        const std::string cp = nach_cp1252(z);
        if (static_cast<int32_t>(cp.size()) > INHALT_TEXT_ZEICHEN)
            throw std::runtime_error(level_name(l) + ": Zeile zu lang: " + z);
        // The character count alone does not settle the width, so the line is measured as well, in
        // the font's own code rather than in cp1252.
        if (textbreite_schrift_1(schriftcode(z)) > INHALT_TEXT_BREITE)
            throw std::runtime_error(level_name(l) + ": Zeile zu breit: " + z);
    }
}

}  // namespace

// The span points at the constant table, so it and references to its rows stay valid as long as
// the program runs.
std::span<const INHALT_LEVEL> inhalt_levels() { return LEVELS; }

// The number the script passes with "modus". The return after the switch serves a value outside
// the three kinds and treats it like a scenario.
int32_t spielmodus_des_levels(const INHALT_LEVEL& l) {
    switch (l.art) {
        case MISSION: return 4;
        case KARRIERE: return 3;
        case SZENARIO: return 2;
    }
    return 2;
}

// Packs the set into the high byte and the number within the set into the low byte: mission set 2,
// number 1 gives 2 * 256 + 1 = 513. The number must stay below 256 or it would run into the set.
// The script writes this word for missions and scenarios too, not just for the career.
uint16_t karriere_wort_des_levels(const INHALT_LEVEL& l) { return static_cast<uint16_t>(l.satz * 256 + l.nummer); }

// Relative to the data folder and without a slash at the end; callers add the separator
// themselves.
std::string ordner_des_levels(const INHALT_LEVEL& l) {
    switch (l.art) {
        case MISSION: return "korvat/mission";
        case KARRIERE: return "korvat/karriere";
        case SZENARIO: return "korvat/scenario";
    }
    return {};
}

// The ending is passed with its dot, such as ".lvl"; an empty one gives the bare stem.
std::string datei_des_levels(const INHALT_LEVEL& l, const char* endung) {
    switch (l.art) {
        case MISSION: return missions_datei(l.satz, l.nummer, endung);
        case KARRIERE: return karriere_datei(l.satz, l.nummer, endung);
        case SZENARIO: return szenario_datei(l.satz, l.nummer, endung);
    }
    return {};
}

std::string stamm_des_levels(const INHALT_LEVEL& l) { return datei_des_levels(l, ""); }

int32_t jahrzehnte_des_wachstums(const INHALT_LEVEL& l) {
    // A scenario's towns grow when the player has chosen the start year:
    // grown here as well, they would grow twice.
    if (l.art == SZENARIO) return 0;
    // Whole decades only, as the integer division drops the rest: counted from 1960, a start in
    // 1966 gives 0, 1978 gives 1 and 1981 gives 2.
    return (l.startjahr - FREIES_SPIEL_JAHR) / 10;
}

// A career stage gets no title file; its title still appears in the heading that textzeilen
// writes.
bool hat_titeldatei(const INHALT_LEVEL& l) { return l.art != KARRIERE; }
// A scenario has neither goals nor an introduction to tell, so it gets a title file only.
bool hat_textdatei(const INHALT_LEVEL& l) { return l.art != SZENARIO; }

// The result becomes a std::string before the local buffer ends, so callers hold no pointer into
// it.
std::string geldtext(int64_t betrag) {
    char text[GELD_TEXT_PLATZ];
    return geld_text(text, sizeof text, betrag);
}

// Takes printable ASCII and the umlauts of UMLAUTE and throws on anything else. That includes
// '\n', so a text must be split into lines before it comes here.
std::string nach_cp1252(const std::string& utf8) {
    std::string aus;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c < 0x7F) {
            aus += static_cast<char>(c);
            continue;
        }
        // An umlaut is a lead byte and a second byte that picks the letter. The length test keeps
        // a lead byte at the very end from reading past the text; it falls through to the throw.
        if (c == UTF8_UMLAUT_1 && i + 1 < utf8.size()) {
            const auto f = static_cast<unsigned char>(utf8[i + 1]);
            bool umlaut = false;
            for (const UMLAUT& u : UMLAUTE)
                if (f == u.utf8_2) {
                    aus += static_cast<char>(u.cp1252);
                    umlaut = true;
                }
            if (umlaut) {
                // Steps over the second byte, which the loop would otherwise meet as a character
                // of its own and reject.
                ++i;
                continue;
            }
        }
        throw std::runtime_error("Zeichen ausserhalb der Schrift in: " + utf8);
    }
    return aus;
}

std::vector<uint8_t> titeldatei(const INHALT_LEVEL& l) {
    const std::string t = nach_cp1252(l.titel);
    // Measured on the converted text, so an umlaut counts as one character. An empty title is
    // refused as well.
    if (t.empty() || static_cast<int32_t>(t.size()) > INHALT_TITEL_ZEICHEN)
        throw std::runtime_error(level_name(l) + ": Titel mit " + std::to_string(t.size()) + " Zeichen");
    // The bare characters, with neither a line break nor a closing zero.
    return {t.begin(), t.end()};
}

// Builds the briefing in a fixed order: heading, introduction, start, goals, then remarks if there
// are any. The first mission comes to ten lines: heading, blank, three of introduction, blank,
// start, "Ihr Ziel bis Ende 1964:", one factory goal and the yearly profit.
std::vector<std::string> textzeilen(const INHALT_LEVEL& l) {
    std::vector<std::string> z;
    if (l.art == MISSION) {
        // The number counts from 0 in the table and from 1 on the screen. It starts again in each
        // set, so "Glanz und Gold", set 1 number 0, is headed "Mission 1" too.
        z.push_back("Mission " + std::to_string(l.nummer + 1) + ": " + l.titel);
    } else {
        z.push_back("Auftrag " + std::to_string(l.nummer + 1) + ": " + l.titel);
    }
    z.emplace_back();
    for (const std::string& e : zeilen_von(l.einleitung)) z.push_back(e);
    z.emplace_back();
    z.push_back("Start " + std::to_string(l.startjahr) + " mit " + geldtext(l.startkapital));
    z.push_back("Ihr Ziel bis Ende " + std::to_string(l.zieljahr) + ":");
    // Only goals above 0 are listed here. A 0 is passed over in silence, and a negative one turns
    // up among the remarks below.
    for (int32_t i = 0; i < ZIEL_ARTEN; ++i)
        if (l.ziele[i] > 0) z.push_back("- " + std::string(ZIEL_FABRIK_NAMEN[i]) + ": " + std::to_string(l.ziele[i]));
    z.push_back("- Jahresgewinn: " + geldtext(l.geldziel));
    // Collected apart so that the blank line before the remarks is written only when there is one.
    // The career stage "Elektronik" has two: the kind left out of the game and its 8 votes.
    std::vector<std::string> zusatz;
    for (int32_t i = 0; i < ZIEL_ARTEN; ++i)
        if (l.ziele[i] < 0) zusatz.push_back(std::string("Keine ") + ZIEL_FABRIK_NAMEN[i] + " im Spiel.");
    // -1 stands for no event, while 0 would already count as one.
    if (l.ereignis >= 0) zusatz.push_back("Achten Sie auf die Marktmeldung!");
    if (l.art == KARRIERE) zusatz.push_back("Erfolg bringt " + std::to_string(l.punkte) + " Stimmen im Vorstand.");
    if (!zusatz.empty()) {
        z.emplace_back();
        z.insert(z.end(), zusatz.begin(), zusatz.end());
    }
    // Checked once everything is in place, so the lines made from names, years and sums of money
    // are held to the limits as well as the table's own text.
    pruefe_zeilen(l, z);
    return z;
}

std::vector<uint8_t> textdatei(const INHALT_LEVEL& l) {
    std::vector<uint8_t> bytes;
    for (const std::string& z : textzeilen(l)) {
        const std::string cp = nach_cp1252(z);
        bytes.insert(bytes.end(), cp.begin(), cp.end());
        // Each line ends with a single '\n', the last one too; a blank line becomes just that
        // byte.
        bytes.push_back('\n');
    }
    return bytes;
}

// Gives the commands for one level: the world first, then year, growth, mode and the goal block,
// and the write last, so that the file is written after all of these have been given. The first
// mission opens with "levelwelt 101 1 2 2 2 2 2".
std::string inhalt_skript_des_levels(const INHALT_LEVEL& l) {
    // The start-year pop-up that follows a scenario's load sets the year: a
    // scenario that held another would promise a start it never has.
    if (l.art == SZENARIO && l.startjahr != FREIES_SPIEL_JAHR)
        throw std::runtime_error(level_name(l) + ": a scenario starts in " + std::to_string(FREIES_SPIEL_JAHR));
    std::string s;
    // One command with its numbers per line.
    auto zeile = [&s](const char* befehl, const std::vector<int64_t>& zahlen) {
        s += befehl;
        for (int64_t z : zahlen) {
            s += ' ';
            s += std::to_string(z);
        }
        s += '\n';
    };
    // Reads ZIEL_ARTEN values from the pointer, so it may only be given arrays of that length.
    // ZIEL_OHNE and JAHR_NIE go into the script as plain numbers.
    auto sechs = [](const int32_t* w) { return std::vector<int64_t>(w, w + ZIEL_ARTEN); };
    zeile("levelwelt", {l.saat, l.jahreszeit, l.welt[0], l.welt[1], l.welt[2], l.welt[3], l.welt[4]});
    zeile("setze jahr", {l.startjahr});
    // Written even when it is 0, as it is for scenarios and for levels that start before 1970.
    zeile("wachse", {jahrzehnte_des_wachstums(l)});
    zeile("modus", {spielmodus_des_levels(l)});
    zeile("ziel startkapital", {l.startkapital});
    zeile("ziel anzahl", sechs(l.ziele));
    zeile("ziel einfuehrung", sechs(l.einfuehrung));
    zeile("ziel jahr", {l.zieljahr});
    zeile("ziel geld", {l.geldziel});
    zeile("ziel karriere", {karriere_wort_des_levels(l)});
    zeile("ziel punkte", {l.punkte});
    zeile("ziel ereignis", {l.ereignis});
    s += "schreibe ";
    // The name alone, without the level's folder. setze_levels_ein looks for the same name in one
    // common folder, so the names of missions, career stages and scenarios must differ from one
    // another.
    s += datei_des_levels(l, ".lvl");
    s += '\n';
    return s;
}

std::string inhalt_skript() {
    std::string s =
        "# The prepared levels, made by the data builder from its table: per level\n"
        "# the world, the mode, the start year and the goal block, then the write.\n";
    for (const INHALT_LEVEL& l : LEVELS) s += inhalt_skript_des_levels(l);
    // Stands once, after the last level; the levels before it follow one another in the order of
    // the table.
    s += "quit\n";
    return s;
}

// Needs the level files the script writes to lie in bewerb_ordner already. It copies them into the
// folders of their kinds and replaces older ones, so it can be run again. The first failure throws
// and leaves the levels copied before it in place.
void setze_levels_ein(const std::filesystem::path& bewerb_ordner, const std::filesystem::path& daten) {
    for (const INHALT_LEVEL& l : LEVELS) {
        const std::string name = datei_des_levels(l, ".lvl");
        const std::filesystem::path ziel = daten / ordner_des_levels(l) / name;
        std::error_code fehler;
        std::filesystem::create_directories(ziel.parent_path(), fehler);
        // Sets fehler anew, so the test below sees the outcome of the copy alone. A folder that
        // could not be made shows up there as a failed copy.
        std::filesystem::copy_file(bewerb_ordner / name, ziel, std::filesystem::copy_options::overwrite_existing,
                                   fehler);
        if (fehler) throw std::runtime_error("kann " + name + " nicht einsetzen: " + fehler.message());
    }
}

// Lists the title and text files only; the .lvl files come in through setze_levels_ein. The
// contents are made when an entry's function is run, so a title or text that breaks a limit throws
// then and not while the list is filled.
void fuege_inhalt_hinzu(DATEI_LISTE& dateien) {
    // The row must stay a reference: the functions below capture l by reference and may run after
    // this loop has ended. A reference leads to the constant table, whereas a copy would be gone
    // by then.
    for (const INHALT_LEVEL& l : LEVELS) {
        const std::string ordner = ordner_des_levels(l) + "/";
        if (hat_titeldatei(l))
            dateien.push_back({ordner + datei_des_levels(l, ".dir"),
                               [&l](const std::filesystem::path& z) { schreibe_bytes(titeldatei(l), z); }});
        if (hat_textdatei(l))
            dateien.push_back({ordner + datei_des_levels(l, ".txt"),
                               [&l](const std::filesystem::path& z) { schreibe_bytes(textdatei(l), z); }});
    }
}
