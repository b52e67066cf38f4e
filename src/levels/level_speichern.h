// Saving the running game: its level file built in memory and written
// beside the target, a save slot's title file with it, and the reading of
// that title back.
#pragma once
#include "levels/leveldatei.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DATEI_SCHREIBER;
class SCHREIB_BLOCK;

// The longest title a slot keeps; a longer one is cut on saving and reading.
constexpr size_t SPIELSTAND_TITEL_LAENGE = 99;

// Whether the game's own load takes a save's bytes: true, or false with the
// reason. Every save asks it before anything is written, so that no save
// replaces a slot with a file that the game would refuse to open.
bool spielstand_ladbar(const uint8_t* daten, size_t laenge, std::string& grund);

// Writes the running game's level file; false when a write failed. A level
// made in the editor is stored as a new free game and starts from its
// defaults.
bool schreibe_spielstand_in(DATEI_SCHREIBER& s);
// The same into `bytes`, which it empties first.
bool baue_spielstand(SCHREIB_BLOCK& bytes);
// Writes the running game to `pfad`, beside the old file first; the old
// file stays when anything fails or the load would refuse the new one, and
// `grund` (when given) says why.
bool schreibe_spielstand(const std::string& pfad, std::string* grund = nullptr);
// As schreibe_spielstand, with the disk write on a worker thread (see
// schreibe_im_hintergrund): false only when the game could not be put
// together; a failed write is fetched later by hole_speicherfehler.
bool schreibe_spielstand_im_hintergrund(const std::string& pfad, std::string* grund = nullptr);
// A save slot: the level file and the title file, replaced together so that
// no likely failure leaves the new game under the old title; the game is
// renamed into place first and the title last. Neither is written unless
// the game reads both back as they are meant. False with the failing file
// in `fehlteil` (0 the title, 1 the level) and the reason in `grund`.
bool schreibe_spielstand_mit_titel(const std::string& level_pfad, const std::string& titel_pfad, const char* titel,
                                   size_t& fehlteil, std::string* grund = nullptr);
// A slot's title (the title file's first line, cut to the longest title);
// false when no regular file stands under the name: the slot is empty.
bool lies_spielstand_titel(const std::string& pfad, std::string& titel);
