// The colour-keyed copies that carry every map draw: a full 860 x 766
// layer at zoom 1 beside memcpy of the same layer's bytes in the same run,
// the whole map of 65,536 tiles at zoom 16, and a sheet's rows with its
// shrunk copies. Each of them runs once for every vector way up to the one
// the program may take (MONTANOR_VEKTOR caps it):
// "BM_schluesselkopie_zoom1/avx2" is the copy with 32-byte registers.
#include "gfx/pixel_block.h"
#include "gfx/puffer_bild.h"
#include "gfx/schluessel_kopie.h"
#include "platform/vektor_weg.h"
#include "gfx/wing_bild.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int BREITE = 860;
constexpr int HOEHE = 766;

// A layer of opaque runs and transparent gaps of 1 to 40 pixels, about
// half and half, as buildings and trees leave them.
void fuelle_ebene(PUFFER_BILD& p) {
    uint32_t s = 12345;
    int rest = 0;
    bool deckend = true;
    for (int i = 0; i < BREITE * HOEHE; ++i) {
        if (rest == 0) {
            s = s * 214013u + 2531011u;
            rest = 1 + static_cast<int>((s >> 16) % 40);
            deckend = !deckend;
        }
        --rest;
        p.pixel[i] = deckend ? static_cast<uint8_t>(10 + i % 200) : 0;
    }
}

struct EBENEN {
    WING_BILD farben;
    PUFFER_BILD ziel, quelle;
    EBENEN() {
        ziel.erzeuge(farben, BREITE, HOEHE);
        quelle.erzeuge(farben, BREITE, HOEHE);
        fuelle_ebene(quelle);
    }
    ~EBENEN() {
        ziel.gib_frei();
        quelle.gib_frei();
    }
};

void BM_memcpy_ebene(benchmark::State& state) {
    std::vector<uint8_t> a(BREITE * HOEHE, 7), b(BREITE * HOEHE, 0);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * BREITE * HOEHE);
}
BENCHMARK(BM_memcpy_ebene);

void BM_schluesselkopie_zoom1(benchmark::State& state) {
    EBENEN e;
    for (auto _ : state) {
        e.ziel.kopiere_aus_puffer(e.quelle, 0, 0, 0, 0, BREITE, HOEHE, 0, 1);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * BREITE * HOEHE);
}

// The overview: every cell's 64 x 40 tile from the sheet at zoom 16, four
// pixels wide and two high, at its place in the diamond of the map.
void BM_uebersicht_zoom16(benchmark::State& state) {
    EBENEN e;
    std::vector<uint8_t> blatt(64 * 40 * 16);
    for (size_t i = 0; i < blatt.size(); ++i) blatt[i] = static_cast<uint8_t>(i % 7 == 0 ? 0 : 20 + i % 100);
    PIXEL_BLOCK kacheln;
    kacheln.breite = 64;
    kacheln.neg_hoehe = -40 * 16;
    kacheln.pixel = blatt.data();
    for (auto _ : state) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                e.ziel.kopiere_aus_block(kacheln, (x - y) * 2 + BREITE / 2 - 2, (x + y) * 20 / 16, 0,
                                         ((x ^ y) & 15) * 40, 64, 40, 0, 16);
        benchmark::ClobberMemory();
    }
    kacheln.setze_zurueck();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 65536);
}

// A sheet's rows as a file holds them (bottom-up), read into its block,
// put upright in place with both shrunk copies made on the way, as a first
// read of a season does for each of its sheets: a 960 x 1280 sheet, as
// large as the largest the game reads, beside BM_memcpy_blatt, a memcpy of
// its bytes. Each pass turns the rows over again, which costs the same.
constexpr int BLATT_BREITE = 960, BLATT_HOEHE = 1280;

void BM_verkleinern(benchmark::State& state) {
    std::vector<uint8_t> pixel(static_cast<size_t>(BLATT_BREITE) * BLATT_HOEHE);
    for (size_t i = 0; i < pixel.size(); ++i) pixel[i] = static_cast<uint8_t>(i * 7 + i / 13);
    std::vector<uint8_t> kopien(verkleinerungen_groesse(BLATT_BREITE, BLATT_HOEHE));
    for (auto _ : state) {
        richte_auf_verkleinernd(pixel.data(), BLATT_BREITE, BLATT_HOEHE, kopien.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * BLATT_BREITE * BLATT_HOEHE);
}

void BM_memcpy_blatt(benchmark::State& state) {
    std::vector<uint8_t> a(static_cast<size_t>(BLATT_BREITE) * BLATT_HOEHE, 7), b(a.size(), 0);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * BLATT_BREITE * BLATT_HOEHE);
}
BENCHMARK(BM_memcpy_blatt);

// Registers `lauf` once for each way from the plain one up to the way the
// program may take, capped to that way while it runs.
void je_weg(const char* name, void (*lauf)(benchmark::State&)) {
    for (int i = 0; i < VEKTOR_WEGE; ++i) {
        const auto w = static_cast<VEKTOR_WEG>(i);
        if (!vektor_weg_erlaubt(w)) continue;
        benchmark::RegisterBenchmark((std::string(name) + "/" + vektor_weg_name(w)).c_str(),
                                     [w, lauf](benchmark::State& state) {
                                         VEKTOR_WEG_GRENZE grenze(w);
                                         lauf(state);
                                     });
    }
}

const bool JE_WEG_ANGEMELDET = [] {
    je_weg("BM_schluesselkopie_zoom1", BM_schluesselkopie_zoom1);
    je_weg("BM_uebersicht_zoom16", BM_uebersicht_zoom16);
    je_weg("BM_verkleinern", BM_verkleinern);
    return true;
}();

}  // namespace
