// The RIFF WAVE file of 8-bit unsigned PCM that carries every sound effect
// and music track: one parser for the game, one writer for the data builder
// and the tests.
#pragma once
#include "platform/format/datei_leser.h"

#include <cstdint>
#include <string>
#include <vector>

struct WAV_INHALT {
    int kanaele = 0;
    int rate = 0;  // samples a second
    std::vector<uint8_t> samples;
};

// Reads the file whole: "RIFF" and "WAVE", a "fmt " chunk of PCM with one or
// two channels, 1,000..96,000 samples a second and 8 bits a sample, before
// the "data" chunk; other chunks are passed over (with their pad byte). The
// data size is capped at what the file holds. On a refusal `aus` is left as
// it was and `grund` (when given) says why.
bool lies_wav(DATEI_LESER& leser, WAV_INHALT& aus, std::string* grund = nullptr);

// The whole file: 44-byte header with a 16-byte format chunk, the samples,
// a pad byte of silence for an odd count.
std::vector<uint8_t> wav_bytes(const WAV_INHALT& inhalt);
