// The vehicle list's block: the check takes any bytes without a crash; a
// block it takes is read whole, to the same end, into vehicles that save a
// block of the same length that the check takes again and that, read and
// saved again, settles (the list reads back reversed, so two readings give
// the same bytes); the vehicles then drive a few frames and a tick and save
// what the check takes again; deleting them leaves the map as it was.
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "fuzz_hilfe.h"
#include "spiel_lauf.h"
#include "levels/leveldatei.h"
#include "vehicles/fahrzeug_liste.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Frames the vehicles of an input drive before the tick.
constexpr int32_t FAHRT_BILDER = 8;

std::vector<uint8_t> gespeichert() {
    return geschrieben([](DATEI_SCHREIBER& s) { return speichere_fahrzeug_liste(s); });
}

// Reads a block into a fresh list; the bytes it took.
size_t lade(const uint8_t* daten, size_t laenge) {
    loesche_alle_fahrzeuge();
    DATEI_LESER l(daten, laenge);
    FUZZ_PRUEFE(lade_fahrzeug_liste(l));
    return laenge - static_cast<size_t>(l.rest());
}

std::unique_ptr<FELD[]>& leere_karte() {
    static std::unique_ptr<FELD[]> k;
    return k;
}

// The map the records are checked against, as the level's check reads it.
const uint8_t* karte_bytes() { return reinterpret_cast<const uint8_t*>(spiel_daten->karte); }

// The map as before the input, bit for bit.
bool karte_wie_zuvor() {
    const FELD* zuvor = leere_karte().get();
    for (int32_t i = 0; i < KARTE_ZELLEN; ++i) {
        if (std::memcmp(&spiel_daten->karte[i], &zuvor[i], sizeof(FELD)) != 0) {
            std::fprintf(stderr, "cell (%d, %d) changed\n", i >> 8, i & 0xFF);
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    umgebung().oeffne_landschaft();
    umgebung().oeffne_gebaeude_und_staedte();
    leere_karte() = std::make_unique<FELD[]>(KARTE_ZELLEN);
    std::memcpy(leere_karte().get(), spiel_daten->karte, sizeof spiel_daten->karte);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
    DATEI_LESER l(daten, laenge);
    std::string grund;
    if (!pruefe_fahrzeug_liste(l, grund, nullptr, karte_bytes())) {
        FUZZ_PRUEFE(!grund.empty());
        return 0;
    }
    const size_t block = laenge - static_cast<size_t>(l.rest());
    FUZZ_PRUEFE(lade(daten, laenge) == block);
    std::vector<uint8_t> einmal = gespeichert();
    DATEI_LESER wieder(einmal.data(), einmal.size());
    FUZZ_PRUEFE(pruefe_fahrzeug_liste(wieder, grund, nullptr, karte_bytes()) && wieder.rest() == 0);
    // A truck's model counted the old way is divided by 3 on reading, until
    // it is a multiple of 3; after that the saved list only changes its order.
    std::vector<uint8_t> davor;
    for (int32_t runde = 0;; ++runde) {
        FUZZ_PRUEFE(runde < 8);
        FUZZ_PRUEFE(lade(einmal.data(), einmal.size()) == einmal.size());
        std::vector<uint8_t> neu = gespeichert();
        FUZZ_PRUEFE(neu.size() == einmal.size());
        if (neu == davor) break;
        davor = std::move(einmal);
        einmal = std::move(neu);
    }
    // The vehicles read drive a few frames and a tick: what they save then
    // the check takes, and gone they leave no mark behind.
    // The cash, statistics and calendar the drive books into go back
    // afterwards, so that every input meets the same game.
    SPIEL_DATEN& d = *spiel_daten;
    int64_t kasse[4];
    std::memcpy(kasse, d.kasse, sizeof kasse);
    const STATISTIK statistik = statistik_daten;
    const int32_t woche = d.woche, monat = d.monat;
    lass_laufen(FAHRT_BILDER);
    std::memcpy(d.kasse, kasse, sizeof kasse);
    statistik_daten = statistik;
    d.woche = woche;
    d.monat = monat;
    const std::vector<uint8_t> gefahren = gespeichert();
    DATEI_LESER nach_fahrt(gefahren.data(), gefahren.size());
    const bool genommen = pruefe_fahrzeug_liste(nach_fahrt, grund, nullptr, karte_bytes());
    if (!genommen) std::fprintf(stderr, "refused after the drive: %s\n", grund.c_str());
    FUZZ_PRUEFE(genommen && nach_fahrt.rest() == 0);
    loesche_alle_fahrzeuge();
    FUZZ_PRUEFE(karte_wie_zuvor());
    return 0;
}
