// The names of the prepared levels' files on the CD: a mission's, a
// scenario's and a career stage's level, its title and its goal or briefing
// text. Each kind has its one former here, asked by the game's readers and
// by the data builder that writes the files; the names alone are formed in
// this header, so that the data builder, which links no game, asks them as
// the game does.
#pragma once
#include <cstdint>
#include <string>

namespace level_namen_intern {

// A letter for the kind, the set (or career) and the number within it,
// then the ending of the kind of file.
inline std::string datei(char art, int32_t satz, int32_t nummer, const char* endung) {
    return art + std::to_string(satz) + '_' + std::to_string(nummer) + endung;
}

}  // namespace level_namen_intern

// The files of mission `mission` (0..10) of set `satz` (0..2): ".lvl" its
// level, ".dir" its title, ".txt" its goal ("m1_2.lvl").
inline std::string missions_datei(int32_t satz, int32_t mission, const char* endung) {
    return level_namen_intern::datei('m', satz, mission, endung);
}
// The files of scenario `szenario` (0..10) of set `satz` (0..2): ".lvl" its
// level, ".dir" its title ("s1_2.lvl"). The fourth set's scenarios are the
// editor's own slots, named as the slots are.
inline std::string szenario_datei(int32_t satz, int32_t szenario, const char* endung) {
    return level_namen_intern::datei('s', satz, szenario, endung);
}
// The files of stage `stufe` (the first 0) of career `karriere`: ".lvl" its
// level, ".txt" its briefing ("k0_3.lvl").
inline std::string karriere_datei(int32_t karriere, int32_t stufe, const char* endung) {
    return level_namen_intern::datei('k', karriere, stufe, endung);
}

// The same as the game opens them, in the folder of their kind (the
// mission, scenario and career folders of the install mode).
std::string missions_pfad(int32_t satz, int32_t mission, const char* endung);
std::string szenario_pfad(int32_t satz, int32_t szenario, const char* endung);
std::string karriere_pfad(int32_t karriere, int32_t stufe, const char* endung);
