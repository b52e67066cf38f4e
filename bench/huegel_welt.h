// What the map view's benchmarks share: the data set beside the benchmark
// programs, and a world of rolling hills with straight roads and trees.
#pragma once
#include "app/spiel_daten.h"
#include "app/feld.h"
#include "landscape/landschaft.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>

// MONTANOR_DATEN, or the data set beside the benchmarks' folder (build/data).
inline std::filesystem::path bench_datenordner() {
    if (const char* d = std::getenv("MONTANOR_DATEN")) return d;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

// Smooth waves (the four corners of a cell stay within one step), a straight
// road along every row y with y % abstand == rest, and trees on a third of
// the other flat land.
inline void huegel_welt(uint32_t saat, int32_t abstand, int32_t rest) {
    std::mt19937 zufall(saat);
    const auto f = [](int32_t x, int32_t y) -> FELD& { return spiel_daten->karte[feld_index(x, y)]; };
    const double px = (zufall() % 628) / 100.0, py = (zufall() % 628) / 100.0;
    for (int32_t x = 0; x < 256; ++x)
        for (int32_t y = 0; y < 256; ++y) {
            FELD& z = f(x, y);
            z = FELD{};
            const double h = 7.5 + 3.5 * std::sin(x / 8.5 + px) + 3.5 * std::sin(y / 9.5 + py);
            z.setze(feld_bits::hoehe, static_cast<uint32_t>(std::clamp(static_cast<int32_t>(h), 0, 15)));
            z.setze(feld_bits::teile_art, 1 + zufall() % 3);
        }
    landschaft->berechne_alle_teile_diff();
    for (int32_t x = 0; x < 254; ++x)
        for (int32_t y = 0; y < 254; ++y) {
            FELD& z = f(x, y);
            if (z.lies(feld_bits::teile_diff) != 0) continue;
            if (y % abstand == rest) {
                z.setze(feld_bits::wegtyp, 3);
                z.setze(feld_bits::wegteil, 2);
            } else if (zufall() % 3 == 0) {
                z.setze(feld_bits::baum, 1);
                z.setze_belegung(static_cast<uint16_t>(((1 + zufall() % 20) << 7) | (1 + zufall() % 20)));
            }
        }
}
