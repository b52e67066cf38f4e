// The prepared levels of the game flow: three mission sets of three missions,
// three scenario sets of two scenarios and one career of ten stages. One table
// holds each level's world, start and goals; from it come the headless script
// with which the built game generates and writes the level files, the title
// files the choice pop-ups list, and the goal and briefing texts, whose
// figures are those of the goal block.
#pragma once
#include "datensatz.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

enum class LEVEL_ART { MISSION, SZENARIO, KARRIERE };

// Goal kinds in the order of the goal block: Holz, Sport, Spielwaren,
// Schmuck, Elektronik, Auto.
constexpr int32_t ZIEL_ARTEN = 6;
// A goal count that takes its kind out of the level (its products and shop).
constexpr int32_t ZIEL_OHNE = -1;
// The year a left-out factory kind is put off to, as its shop is.
constexpr int32_t JAHR_NIE = 2079;
// The year a free game's calendar starts in; its start-year choice counts
// decades from it.
constexpr int32_t FREIES_SPIEL_JAHR = 1960;

// The name of each goal kind's factory, as the building type is called.
inline constexpr const char* ZIEL_FABRIK_NAMEN[ZIEL_ARTEN] = {
    "Holzindustrie", "Sportindustrie", "Spielwarenfabrik", "Schmuckindustrie", "Elektronikindustrie", "Autoindustrie",
};

// What the goal block and the world of a level are made of.
struct INHALT_WERTE {
    LEVEL_ART art;
    int32_t satz;        // mission or scenario set, career number
    int32_t nummer;      // mission, scenario or stage
    uint32_t saat;       // of the world generator
    int32_t jahreszeit;  // 1 spring .. 3 autumn
    int32_t welt[5];     // the new-game screen's world settings 0..4
    int32_t startjahr;   // the towns grow to it as before a free game of that year; a
                         // scenario's is the free game's, its player chooses the start
    int32_t startkapital;
    int32_t ziele[ZIEL_ARTEN];   // factories to own; ZIEL_OHNE leaves the kind out
    const int32_t* einfuehrung;  // [ZIEL_ARTEN]: the year each factory kind comes
    int32_t zieljahr;            // the goals count up to the end of this year
    int32_t geldziel;            // the year's profit to reach
    int32_t punkte;              // board votes a solved career stage brings
    int32_t ereignis;            // the random event the level starts with, -1 none
};

// A level: its values, the title the choice lists show and the lines its
// goal or briefing text opens with.
struct INHALT_LEVEL : INHALT_WERTE {
    const char* titel;       // UTF-8, at most 24 characters
    const char* einleitung;  // UTF-8, lines split by '\n'
};

// Every prepared level, missions first, then scenarios, then the career.
std::span<const INHALT_LEVEL> inhalt_levels();

// The game mode a level stores: 4 mission, 2 scenario (a free game), 3 career.
int32_t spielmodus_des_levels(const INHALT_LEVEL& l);
// The career word of the goal block: set or career in the high byte, the
// mission, scenario or stage in the low byte.
uint16_t karriere_wort_des_levels(const INHALT_LEVEL& l);
// The folder below the data folder ("korvat/mission"); the name of the
// level's file with `endung` (".lvl", ".dir", ".txt"), by the game's former
// of its kind; and its name without an ending ("m0_1", "s2_0", "k0_9").
std::string ordner_des_levels(const INHALT_LEVEL& l);
std::string datei_des_levels(const INHALT_LEVEL& l, const char* endung);
std::string stamm_des_levels(const INHALT_LEVEL& l);
// The decades the level's towns grow before it is written: to its start
// year for missions and career stages, none for a scenario, whose towns
// grow to the start year its player chooses.
int32_t jahrzehnte_des_wachstums(const INHALT_LEVEL& l);
// True when the level has a title file (missions and scenarios) and a text
// file (missions and career stages).
bool hat_titeldatei(const INHALT_LEVEL& l);
bool hat_textdatei(const INHALT_LEVEL& l);

// The limits of the texts: the title a choice list shows, and the rows the
// goal and briefing pop-ups show whole.
constexpr int32_t INHALT_TITEL_ZEICHEN = 24;
constexpr int32_t INHALT_TEXT_ZEILEN = 14;
constexpr int32_t INHALT_TEXT_ZEICHEN = 36;
constexpr int32_t INHALT_TEXT_BREITE = 344;

// Money as the game writes it (the game's one rule, with ",-").
std::string geldtext(int64_t betrag);
// The title file's bytes (Windows-1252, no line end) and the goal or briefing
// text's lines (UTF-8) and bytes (Windows-1252, '\n' after each line). Throws
// std::runtime_error when a text breaks a limit or holds a character the
// game's font cannot draw.
std::vector<uint8_t> titeldatei(const INHALT_LEVEL& l);
std::vector<std::string> textzeilen(const INHALT_LEVEL& l);
std::vector<uint8_t> textdatei(const INHALT_LEVEL& l);
// UTF-8 into Windows-1252 for the six umlauts; throws on any other
// character outside plain ASCII.
std::string nach_cp1252(const std::string& utf8);

// The headless script that makes every level file in the game folder's
// "bewerb" folder: per level the world, mode, start year and goal block, then
// the write.
std::string inhalt_skript();
// The lines of that script that make one level, without the closing quit.
// Throws std::runtime_error for a scenario whose start year is not the free
// game's.
std::string inhalt_skript_des_levels(const INHALT_LEVEL& l);
// Copies the level files the script made in `bewerb_ordner` into their folders
// below `daten`; throws std::runtime_error naming a missing or unwritable file.
void setze_levels_ein(const std::filesystem::path& bewerb_ordner, const std::filesystem::path& daten);

// Adds the title and text files to the data set.
void fuege_inhalt_hinzu(DATEI_LISTE& dateien);
