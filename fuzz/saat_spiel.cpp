// Makes the record targets' seeds from a saved game: a world with every
// kind of building, trucks that have driven and grown towns, built by the
// game's own code (the ways as drags lay them, the buildings as clicks buy
// them, the towns founded and grown), saved by the level writer and cut
// into the blocks each target reads.
//   fuzz_saat DATA_FOLDER CORPUS_FOLDER
// writes CORPUS/level (with the data set's mission whose damaged map the
// level fuzzing found), CORPUS/gebaeude, CORPUS/fahrzeuge, CORPUS/staedte,
// CORPUS/ereignisse, CORPUS/titel and CORPUS/stadtnamen.
#include "platform/format/datei_leser.h"
#include "platform/format/datei_schreiber.h"
#include "app/ereignis.h"
#include "levels/leveldatei.h"
#include "platform/format/sichere_datei.h"
#include "platform/system.h"
#include "saat_welt.h"

#include "gemeinsam/beschaedigte_mission.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path korpus;

void schreibe(const std::string& ziel, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(korpus / ziel);
    if (!schreibe_datei_sicher(korpus / ziel / name, bytes, nullptr, DAUER::WIEDER_MACHBAR)) {
        std::fprintf(stderr, "fuzz_saat: cannot write %s/%s\n", ziel.c_str(), name.c_str());
        std::exit(1);
    }
}

std::vector<uint8_t> mit_kopf(uint8_t kopf, const std::vector<uint8_t>& rest) {
    std::vector<uint8_t> b{kopf};
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

std::vector<uint8_t> stueck(const std::vector<uint8_t>& datei, const LEVEL_BLOCK& b) {
    return {datei.begin() + static_cast<std::ptrdiff_t>(b.anfang),
            datei.begin() + static_cast<std::ptrdiff_t>(b.anfang + b.laenge)};
}

std::vector<uint8_t> spielstand(int32_t modus) {
    std::vector<uint8_t> b;
    DATEI_SCHREIBER s(b);
    if (!schreibe_leveldatei(s, modus)) {
        std::fprintf(stderr, "fuzz_saat: the level writer failed\n");
        std::exit(1);
    }
    return b;
}

LEVEL_INHALT zerlege(const std::vector<uint8_t>& datei, bool karriere) {
    LEVEL_INHALT inhalt;
    std::string grund;
    if (!pruefe_leveldatei(datei.data(), datei.size(), level_pruefung(karriere), inhalt, grund)) {
        std::fprintf(stderr, "fuzz_saat: the saved game is refused: %s\n", grund.c_str());
        std::exit(1);
    }
    return inhalt;
}

// Each record of a block with a u32 count before `kopf` bytes, cut out as a
// block of its own (the same head, the count 1): the check of a one-record
// block says where the record ends.
template <class PRUEFE>
void schneide_saetze(const std::string& ziel, const std::vector<uint8_t>& block, size_t kopf, PRUEFE pruefe) {
    if (block.size() < kopf + 4) return;
    DATEI_LESER l(block.data() + kopf, 4);
    uint32_t anzahl = 0;
    l.lies_u32(anzahl);
    size_t pos = kopf + 4;
    for (uint32_t i = 0; i < anzahl; ++i) {
        std::vector<uint8_t> einer(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(kopf));
        DATEI_SCHREIBER s(einer);
        s.schreibe_u32(1);
        einer.insert(einer.end(), block.begin() + static_cast<std::ptrdiff_t>(pos), block.end());
        DATEI_LESER probe(einer.data(), einer.size());
        if (!pruefe(probe)) return;
        const size_t laenge = einer.size() - static_cast<size_t>(probe.rest()) - kopf - 4;
        einer.resize(kopf + 4 + laenge);
        schreibe(ziel, "satz_" + std::to_string(i), einer);
        pos += laenge;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_saat DATA_FOLDER CORPUS_FOLDER\n");
        return 2;
    }
    korpus = fs::absolute(argv[2]);
    SPIEL_UMGEBUNG umgebung;
    const bool vollstaendig = baue_saatwelt(umgebung, argv[1]);
    const SPIEL_DATEN& d = *spiel_daten;

    // The whole level as a free game (first byte 0) and as a career level
    // (1), saved in the middle of a quarter month.
    spiel_daten->setze_viertelmonat(VIERTELMONAT_MS / 2, timeGetTime());
    const std::vector<uint8_t> frei = spielstand(MODUS_FREIES_SPIEL);
    schreibe("level", "frei", mit_kopf(0, frei));
    // An older save, which ends before the quarter month's run, and one
    // whose run is longer than a quarter month.
    schreibe("level", "ohne_viertelmonat", mit_kopf(0, std::vector<uint8_t>(frei.begin(), frei.end() - 4)));
    std::vector<uint8_t> zu_lang(frei.begin(), frei.end() - 4);
    DATEI_SCHREIBER(zu_lang).schreibe_u32(VIERTELMONAT_MS + 1);
    schreibe("level", "viertelmonat_zu_lang", mit_kopf(0, zu_lang));
    const std::vector<uint8_t> karriere = spielstand(MODUS_KARRIERE);
    zerlege(karriere, true);
    schreibe("level", "karriere", mit_kopf(1, karriere));

    // A file the first pass takes but the game's load does not: a level
    // stored in the editor's mode.
    std::vector<uint8_t> editor = frei;
    editor[0] = static_cast<uint8_t>(MODUS_EDITOR);
    schreibe("level", "editor", mit_kopf(0, editor));
    // The mission whose damaged map the level fuzzing found, as a free game's load.
    std::vector<uint8_t> mission;
    if (lies_datei_ganz(fs::path(argv[1]) / BESCHAEDIGTE_MISSION, mission, LEVEL_DATEI_HOECHSTENS))
        schreibe("level", "mission_beschaedigt", mit_kopf(0, beschaedige_mission(mission)));

    // The blocks of the free game, whole and record by record.
    const LEVEL_INHALT n = zerlege(frei, false);
    const std::vector<uint8_t> gebaeude = stueck(frei, n.gebaeude);
    schreibe("gebaeude", "alle", gebaeude);
    schneide_saetze("gebaeude", gebaeude, 0, [](DATEI_LESER& l) { return GEBAEUDE_TABELLE::pruefe_block(l); });
    const std::vector<uint8_t> fahrzeuge = stueck(frei, n.fahrzeuge);
    schreibe("fahrzeuge", "alle", fahrzeuge);
    schneide_saetze("fahrzeuge", fahrzeuge, 0, [](DATEI_LESER& l) {
        std::string grund;
        return pruefe_fahrzeug_liste(l, grund);
    });
    const std::vector<uint8_t> staedte = stueck(frei, n.staedte);
    schreibe("staedte", "alle", staedte);
    schneide_saetze("staedte", staedte, STADTBLOCK_KOPF,
                    [](DATEI_LESER& l) { return STADT_VERWALTUNG::pruefe_block(l); });

    // The event section as the file holds it, and in the older form.
    std::vector<uint8_t> ereignisse;
    DATEI_SCHREIBER s(ereignisse);
    speichere_ereignis_tabelle(s, d.ereignisse);
    // The first byte is the running event.
    schreibe("ereignisse", "tabelle", mit_kopf(3, ereignisse));
    std::vector<uint8_t> alt(
        ereignisse.begin() + 4,
        ereignisse.begin() + 4 + static_cast<std::ptrdiff_t>(EREIGNIS_GROESSE) * ANZAHL_EREIGNISSE);
    schreibe("ereignisse", "alt", mit_kopf(0xFF, alt));

    // Slot titles as the slot save writes them, and the data set's town names.
    const std::string titel[] = {"Spielstand vom 3. April 1975", std::string(99, 'W'), "Zwei\r\nZeilen",
                                 std::string("Gr\xFC\xDF\x65 aus M\xFCnchen")};
    for (size_t i = 0; i < std::size(titel); ++i)
        schreibe("titel", "titel_" + std::to_string(i), std::vector<uint8_t>(titel[i].begin(), titel[i].end()));
    for (const auto& e : fs::directory_iterator(fs::path(argv[1]) / "korvat"))
        if (e.path().filename().string().rfind("Names", 0) == 0) {
            std::vector<uint8_t> b;
            if (lies_datei_ganz(e.path(), b, 1 << 20)) schreibe("stadtnamen", e.path().filename().string(), b);
        }

    int32_t lkw_zahl = 0, einwohner = 0;
    for (FAHRZEUG_LISTE* k = fahrzeug_liste; k != nullptr; k = k->naechster) ++lkw_zahl;
    for (const std::unique_ptr<STADT>& t : stadt_verwaltung->staedte)
        if (t != nullptr) einwohner += t->stadt_einw;
    std::printf("fuzz_saat: %zu bytes saved, %d trucks, %d inhabitants\n", frei.size(), lkw_zahl, einwohner);
    loesche_alle_fahrzeuge();
    return vollstaendig ? 0 : 1;
}
