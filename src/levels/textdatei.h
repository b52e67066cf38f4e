// The goal and briefing texts of missions and career stages: plain text in
// Windows-1252, one list row per line, the umlauts in the font's codes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A row holds at most 99 characters; a longer line goes on in the next row.
constexpr size_t TEXT_ZEILE_HOECHSTENS = 99;
// The list keeps 1,024 rows: what follows is never shown.
constexpr size_t TEXT_ZEILEN_HOECHSTENS = 1024;
// The largest text file read; a larger one is refused as unreadable.
constexpr uint64_t TEXT_DATEI_HOECHSTENS = 1u << 20;

// Splits the file's bytes into rows as a line reader with a 100-byte buffer
// does: a line of more than 99 characters is cut into rows of 99, and a line
// end ("\n" or "\r\n") closes its row without being kept. Each row is then
// put into the font's code by the one rule of app/schrifttext.h.
std::vector<std::string> zerlege_textdatei(const uint8_t* daten, size_t laenge);

// Reads a goal or briefing text by its game path; false when the file cannot
// be read (missing, no plain file, or larger than the limit).
bool lies_textdatei(const std::string& pfad, std::vector<std::string>& zeilen);
