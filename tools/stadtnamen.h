// The town-name files Names1.txt ... Names5.txt: 128 invented names each that
// sound like small German towns, in Windows-1252 with CR LF line ends.
#pragma once
#include "datensatz.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int STADTNAMEN_SAETZE = 5;
constexpr int STADTNAMEN_JE_SATZ = 128;

// The 128 names of set 1..5; every name of all five sets is different and
// fits the game's 19 characters.
std::vector<std::string> stadtnamen(int satz);
// The file image of set 1..5: one name per line, CR LF after each.
std::vector<uint8_t> stadtnamen_datei(int satz);

void fuege_stadtnamen_hinzu(DATEI_LISTE& dateien);
