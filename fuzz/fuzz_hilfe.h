// What the fuzz targets share: the input as a file (for readers that open
// a path), seed inputs written on request, and a check that ends the run
// loudly, so that libFuzzer keeps the input that broke it.
#pragma once
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "platform/format/sichere_datei.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// The input written to a file of this process's own.
inline std::string als_datei(const uint8_t* daten, size_t laenge, const char* name = "eingabe") {
    static const std::filesystem::path ordner = [] {
        const auto p = std::filesystem::temp_directory_path() / ("montanor_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    const std::filesystem::path pfad = ordner / name;
    if (!schreibe_datei_sicher(pfad, daten, laenge)) std::abort();
    return pfad.string();
}

// With MONTANOR_SAAT=DIR set (scripts/fuzz.sh does), a target writes the
// seeds it can make itself (records saved by the game's own writers).
inline void schreibe_saat(const std::string& name, const std::vector<uint8_t>& bytes) {
    const char* ordner = std::getenv("MONTANOR_SAAT");
    if (ordner == nullptr) return;
    std::filesystem::create_directories(ordner);
    schreibe_datei_sicher(std::filesystem::path(ordner) / name, bytes);
}

#define FUZZ_PRUEFE(bedingung)                                                                 \
    do {                                                                                       \
        if (!(bedingung)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #bedingung); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)
