// The prepared levels' files in the game's folders of their kinds.
#include "levels/level_namen.h"

#include "app/spiel_daten.h"

namespace {

// The folder of kind `art`; the current folder before a game's state exists.
std::string im_ordner(int art, const std::string& datei) {
    return (spiel_daten != nullptr ? spiel_daten->pfad(art) : std::string(".")) + "\\" + datei;
}

}  // namespace

std::string missions_pfad(int32_t satz, int32_t mission, const char* endung) {
    return im_ordner(PFAD_MISSION, missions_datei(satz, mission, endung));
}

std::string szenario_pfad(int32_t satz, int32_t szenario, const char* endung) {
    return im_ordner(PFAD_SZENARIO, szenario_datei(satz, szenario, endung));
}

std::string karriere_pfad(int32_t karriere, int32_t stufe, const char* endung) {
    return im_ordner(PFAD_KARRIERE, karriere_datei(karriere, stufe, endung));
}
