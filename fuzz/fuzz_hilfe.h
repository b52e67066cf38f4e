// What the fuzz targets share: the game's objects through the one test
// environment, the input as a file (for readers that open a path), seed
// inputs written on request, and a check that ends the run loudly, so that
// libFuzzer keeps the input that broke it.
#pragma once
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "platform/format/sichere_datei.h"

#include "gemeinsam/spiel_umgebung.h"
#include "gemeinsam/temp_ordner.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// The environment of a target, open for the whole run.
inline SPIEL_UMGEBUNG& umgebung() {
    static SPIEL_UMGEBUNG* u = new SPIEL_UMGEBUNG();
    return *u;
}

// What a block writer writes, in memory.
template <class SCHREIBE>
std::vector<uint8_t> geschrieben(SCHREIBE schreibe) {
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    if (!schreibe(s) || s.fehler()) {
        std::fprintf(stderr, "a block writer failed\n");
        std::abort();
    }
    return b;
}

// The input written to a file of this process's own.
inline std::string als_datei(const uint8_t* daten, size_t laenge, const char* name = "eingabe") {
    static const std::filesystem::path ordner = [] {
        const auto p = temp_basis() / ("montanor_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    const std::filesystem::path pfad = ordner / name;
    // Written for every input: waiting for the disk would slow the run down to the disk's pace.
    if (!schreibe_datei_sicher(pfad, daten, laenge, nullptr, DAUER::WIEDER_MACHBAR)) std::abort();
    return pfad.string();
}

// With MONTANOR_SAAT=DIR set (scripts/fuzz.sh does), a target writes the
// seeds it can make itself (records saved by the game's own writers).
inline void schreibe_saat(const std::string& name, const std::vector<uint8_t>& bytes) {
    const char* ordner = std::getenv("MONTANOR_SAAT");
    if (ordner == nullptr) return;
    std::filesystem::create_directories(ordner);
    schreibe_datei_sicher(std::filesystem::path(ordner) / name, bytes, nullptr, DAUER::WIEDER_MACHBAR);
}

// Two byte strings that must be equal; on a difference the first differing
// offset is named before the check fails.
inline bool gleich(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a == b) return true;
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    std::fprintf(stderr, "differ at byte %zu of %zu/%zu: %d, %d\n", i, a.size(), b.size(), i < a.size() ? a[i] : -1,
                 i < b.size() ? b[i] : -1);
    return false;
}

#define FUZZ_PRUEFE(bedingung)                                                                 \
    do {                                                                                       \
        if (!(bedingung)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #bedingung); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)
