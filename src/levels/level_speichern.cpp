// Saving the running game into level files and save slots.
#include "levels/level_speichern.h"

#include "platform/format/datei_schreiber.h"
#include "platform/format/sichere_datei.h"
#include "platform/system.h"
#include "app/spiel_daten.h"
#include "gfx/listbox.h"
#include "levels/level_laden.h"
#include "levels/leveldatei.h"

#include <algorithm>
#include <cstring>

namespace {

// The largest title file read: a saved title is at most 99 bytes; a larger
// file is no title, and the slot counts as empty.
constexpr uint64_t TITEL_DATEI_HOECHSTENS = 4096;

// A title becomes one row of the slot and level lists whole, even when every
// byte of it is a sharp s that the font writes as two letters.
static_assert(2 * SPIELSTAND_TITEL_LAENGE + 1 <= static_cast<size_t>(LISTE_TEXTBLOCK));

// A slot's title as the title reader keeps it from a file's bytes: the
// first line, cut to the longest title.
std::string titel_aus(const uint8_t* daten, size_t laenge) {
    std::string zeile(daten, std::find(daten, daten + laenge, uint8_t{'\n'}));
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.size() > SPIELSTAND_TITEL_LAENGE) zeile.resize(SPIELSTAND_TITEL_LAENGE);
    return zeile;
}

}  // namespace

bool spielstand_ladbar(const uint8_t* daten, size_t laenge, std::string& grund) {
    // The load's own first pass, as a slot and the autosave are loaded:
    // what it refuses, the game could never open again.
    std::string warum;
    if (spiel_nimmt_leveldatei(daten, laenge, warum)) return true;
    grund = "der Spielstand w\xE4re nicht wieder ladbar (" + warum + ")";
    return false;
}

bool schreibe_spielstand_in(DATEI_SCHREIBER& s) {
    if (spiel_daten == nullptr) return false;
    int32_t modus = spiel_daten->spielmodus;
    if (modus == MODUS_EDITOR) {
        // A level made in the editor always starts as a new free game.
        modus = MODUS_FREIES_SPIEL;
        setze_neues_spiel_zurueck();
    }
    return schreibe_leveldatei(s, modus) && !s.fehler();
}

bool baue_spielstand(SCHREIB_BLOCK& bytes) { return baue_datei(bytes, schreibe_spielstand_in); }

bool schreibe_spielstand(const std::string& pfad, std::string* grund) {
    return schreibe_beiseite_und_ersetze(pfad, schreibe_spielstand_in, grund, spielstand_ladbar);
}

bool schreibe_spielstand_im_hintergrund(const std::string& pfad, std::string* grund) {
    return schreibe_im_hintergrund(pfad, schreibe_spielstand_in, grund, spielstand_ladbar);
}

bool schreibe_spielstand_mit_titel(const std::string& level_pfad, const std::string& titel_pfad, const char* titel,
                                   size_t& fehlteil, std::string* grund) {
    fehlteil = 1;
    // The slots are written in the order the player asked for them.
    warte_auf_hintergrund_speicherung();
    SCHREIB_BLOCK level;
    if (titel == nullptr || !baue_spielstand(level)) {
        if (grund != nullptr) *grund = "Spielstand nicht zusammengestellt";
        return false;
    }
    std::string warum;
    if (!spielstand_ladbar(level.daten(), level.groesse(), warum)) {
        if (grund != nullptr) *grund = warum;
        return false;
    }
    // The title file: the title as typed, without a line end, cut to what
    // the reader keeps. A title the reader would keep otherwise (one with a
    // line end in it) is no title of this slot.
    const std::string text(titel, std::min(std::strlen(titel), SPIELSTAND_TITEL_LAENGE));
    if (titel_aus(reinterpret_cast<const uint8_t*>(text.data()), text.size()) != text) {
        fehlteil = 0;
        if (grund != nullptr) *grund = "der Titel w\xE4re nicht wieder lesbar (Zeilenende im Titel)";
        return false;
    }
    // Both files go aside first; only when both are on disk does the game
    // take its place, and the title last: a save killed between the two
    // leaves the new game under the old title, never the old game under
    // the new one.
    size_t teil = 0;
    const bool gut = schreibe_dateien_sicher({DATEI_TEIL{wandle_pfad(level_pfad), level.daten(), level.groesse()},
                                              DATEI_TEIL{wandle_pfad(titel_pfad), text.data(), text.size()}},
                                             grund, &teil);
    if (!gut) fehlteil = teil == 0 ? 1 : 0;
    return gut;
}

bool lies_spielstand_titel(const std::string& pfad, std::string& titel) {
    // Read whole, and only from a regular file: a folder or a pipe under the
    // title's name is no title and must not block the slot list.
    std::vector<uint8_t> bytes;
    if (!lies_datei_ganz(wandle_pfad(pfad), bytes, TITEL_DATEI_HOECHSTENS)) return false;
    titel = titel_aus(bytes.data(), bytes.size());
    return true;
}
