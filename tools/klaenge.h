// The sound effects and the music tracks: 8-bit unsigned mono PCM at
// 11,025 samples a second in RIFF WAVE files, all made by program.
#pragma once
#include "datensatz.h"

#include <cstdint>
#include <vector>

constexpr int KLANG_RATE = 11025;

// The samples of effect id 2..39 (empty for any other id).
std::vector<uint8_t> synthetisiere_effekt(int id);
// The samples of music track 2..16 (empty for any other track): a few seconds each.
std::vector<uint8_t> synthetisiere_titel(int titel);
// A whole RIFF WAVE file (44-byte header, 16-byte PCM format chunk) around the samples.
std::vector<uint8_t> wav_datei(const std::vector<uint8_t>& samples);

void fuege_klaenge_hinzu(DATEI_LISTE& dateien);
