// The game's 8-bit text (Windows-1252) and the system's (UTF-8): the one
// conversion between them, for a box, a reason and a path alike.
#pragma once
#include <filesystem>
#include <string>

// Text in the game's 8-bit code (Windows-1252) to UTF-8 and back.
std::string cp1252_nach_utf8(const std::string& text);
std::string utf8_nach_cp1252(const std::string& text);

// A path of the system (its names in UTF-8) in the game's text, as a box
// or a reason that names a file shows it: a folder named with an umlaut
// reads as the player named it, not as two odd characters.
std::string pfad_im_spieltext(const std::filesystem::path& pfad);
