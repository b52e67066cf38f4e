// The level reader: the first input byte picks a free game's load (0) or a
// career level's (1), the rest is the file. The first pass takes any bytes
// without a crash, a hang or a leak; a file the game's load refuses (in the
// first pass, or for a mode it does not open) leaves the running game
// exactly as it was; a file it takes replaces the game (buildings, vehicles
// and towns included), and the game then saves as a file its load takes
// again; built as `fuzz_level_fahrt`, only after it ran a few frames and a
// tick. Everything stays in memory.
#include "app/gegner.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"
#include "fuzz_hilfe.h"
#include "saat_welt.h"
#include "spiel_lauf.h"
#include "landscape/landschaft.h"
#include "levels/leveldatei.h"
#include "mapview/spiel_feld.h"
#include "levels/level_laden.h"
#include "tracks/wege_netz.h"
#include "vehicles/fahrzeug_liste.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Frames the game of an input runs before its tick: none in `fuzz_level`,
// which stays fast on the reader alone; `fuzz_level_fahrt` is this file
// built with frames.
#ifndef LEVEL_FAHRT_BILDER
#define LEVEL_FAHRT_BILDER 0
#endif
constexpr int32_t FAHRT_BILDER = LEVEL_FAHRT_BILDER;

// The running game as the writer writes it.
std::vector<uint8_t> spielstand() {
    return geschrieben([](DATEI_SCHREIBER& s) { return schreibe_leveldatei(s, spiel_daten->spielmodus); });
}

// What a refused file must not touch: the saved game (map, buildings,
// vehicles, towns, cash, calendar, view, rivals, statistics, bookmarks and
// names) and what a save leaves out, as bytes into `b` (reused, so that
// the large game is not allocated anew for every input).
void fingerabdruck(std::vector<uint8_t>& b) {
    const SPIEL_DATEN& d = *spiel_daten;
    b.clear();
    DATEI_SCHREIBER s(b);
    FUZZ_PRUEFE(schreibe_leveldatei(s, d.spielmodus));
    for (int32_t w : {d.woche, d.monat, d.jahr, d.rotation, d.spielmodus, d.Baeume, d.gegner_am_zug}) s.schreibe_i32(w);
    s.schreibe(&statistik_daten, sizeof statistik_daten);
    for (const std::unique_ptr<GEGNER>& g : d.gegner) s.schreibe_i32(g->zustand);
    s.schreibe_i32(wege_netz->knotenzahl());
    s.schreibe(&spiel_feld->ursprung_u, 8);
    s.schreibe_i32(spiel_feld->zoom);
    s.schreibe_i32(letzte_fahrzeug_id);
}

// The seed world's fingerprint, and a buffer for the current one.
std::vector<uint8_t>& grund_abdruck() {
    static std::vector<uint8_t> b;
    return b;
}
std::vector<uint8_t>& abdruck() {
    static std::vector<uint8_t> b;
    return b;
}

// The seed world as saved once at the start; every input that replaced the
// game is followed by this file, so each input meets the same game.
std::vector<uint8_t>& grundstand() {
    static std::vector<uint8_t> b;
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    umgebung().oeffne_spielstand_fuer_karte(640, 480);
    umgebung().oeffne_ansicht(SPIEL_UMGEBUNG::ANSICHT::OHNE_FENSTER);
    const char* daten = std::getenv("MONTANOR_DATEN");
    if (!baue_saatwelt(umgebung(), daten != nullptr ? std::filesystem::path(daten) : std::filesystem::path()))
        std::abort();
    // The world as a load of the saved world leaves it: a load sets some
    // values of its own (a saw mill's capacity) and reverses the vehicle
    // list, so each load of the same file gives the same world.
    grundstand() = spielstand();
    for (int32_t mal = 0; mal < 2; ++mal) {
        if (mal == 1) grundstand() = spielstand();
        LEVEL_INHALT start;
        std::string grund;
        if (!pruefe_leveldatei(grundstand().data(), grundstand().size(), level_pruefung(false), start, grund))
            std::abort();
        setze_level_zustand_zurueck();
        uebernimm_level(start, grundstand().data(), false);
    }
    fingerabdruck(grund_abdruck());
    schreibe_saat("grundwelt", [] {
        std::vector<uint8_t> b{0};
        b.insert(b.end(), grundstand().begin(), grundstand().end());
        return b;
    }());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* eingabe, size_t eingabe_laenge) {
    if (eingabe_laenge < 1) return 0;
    const bool karriere = (eingabe[0] & 1) != 0;
    const uint8_t* daten = eingabe + 1;
    const size_t laenge = eingabe_laenge - 1;
    // Every input meets the seed world (checked after each input taken).
    LEVEL_INHALT inhalt;
    std::string grund;
    // A file the game's load refuses, in the first pass or for its mode,
    // leaves the game as it was.
    const bool genommen = pruefe_leveldatei(daten, laenge, level_pruefung(karriere), inhalt, grund);
    if (!genommen) FUZZ_PRUEFE(!grund.empty());
    if (!genommen || !im_spielmodus_ladbar(inhalt.spielmodus)) {
        fingerabdruck(abdruck());
        FUZZ_PRUEFE(gleich(abdruck(), grund_abdruck()));
        return 0;
    }
    setze_level_zustand_zurueck();
    uebernimm_level(inhalt, daten, karriere);
    spiel_feld->setze_scrollbereiche();
    // The game taken runs a few frames and a tick: its vehicles drive, load
    // and book their costs, its towns take their step.
    if (FAHRT_BILDER > 0) lass_laufen(FAHRT_BILDER);
    // What was taken saves as a file that is taken again.
    const std::vector<uint8_t> neu = spielstand();
    if (!spiel_nimmt_leveldatei(neu.data(), neu.size(), grund)) {
        std::fprintf(stderr, "the game's save is refused: %s\n", grund.c_str());
        FUZZ_PRUEFE(false);
    }
    // Back to the seed world for the next input, whole.
    LEVEL_INHALT start;
    FUZZ_PRUEFE(pruefe_leveldatei(grundstand().data(), grundstand().size(), level_pruefung(false), start, grund));
    setze_level_zustand_zurueck();
    uebernimm_level(start, grundstand().data(), false);
    fingerabdruck(abdruck());
    FUZZ_PRUEFE(gleich(abdruck(), grund_abdruck()));
    return 0;
}
