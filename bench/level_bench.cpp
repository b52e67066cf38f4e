// Saving and loading the full world (towns grown ten years, their
// buildings, 500 trucks; see volle_welt.h): the level writer and the two-pass reader
// beside a plain write and a plain read of the same bytes in the same run,
// and apart from them the picture reloads that a load does for the season;
// the whole load of two saves that differ in season and company colour in
// turn, beside a plain read of the picture files such a change needs.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "landscape/landschaft.h"
#include "levels/leveldatei.h"
#include "mapview/gelaende_relief.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "levels/level_laden.h"
#include "levels/level_speichern.h"
#include "platform/system.h"
#include "platform/format/datei_schreiber.h"
#include "platform/format/sichere_datei.h"
#include "platform/zufall.h"

#include "gemeinsam/temp_ordner.h"
#include "volle_welt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::string datei(const char* name) {
    static const TEMP_ORDNER ordner("level_bench");
    return (ordner.pfad() / name).string();
}

// The full world (volle_welt.h) written once as a level, and once more in
// another season with the player in another colour.
struct SPIEL {
    SPIEL() {
        const std::string p = datei("voll.lvl");
        schreibe_beiseite_und_ersetze(p, [](DATEI_SCHREIBER& s) { return schreibe_leveldatei(s, MODUS_FREIES_SPIEL); });
        SPIEL_DATEN& d = *spiel_daten;
        const int32_t jahreszeit = d.jahreszeit;
        const uint8_t farbe = d.firmenfarbe[0];
        jahreszeit_anders = jahreszeit % 3 + 1;
        d.jahreszeit = jahreszeit_anders;
        d.firmenfarbe[0] = static_cast<uint8_t>((farbe + 2) % 4);
        gut_anders = schreibe_beiseite_und_ersetze(
            datei("voll_anders.lvl"), [](DATEI_SCHREIBER& s) { return schreibe_leveldatei(s, MODUS_FREIES_SPIEL); });
        d.jahreszeit = jahreszeit;
        d.firmenfarbe[0] = farbe;
        gut = lies_ganze_datei(p, bytes);
        laenge = bytes.size();
        // The save puts the file together in one block: byte for byte what
        // the writer gives field by field.
        std::vector<uint8_t> feldweise;
        DATEI_SCHREIBER w(feldweise);
        gleich = schreibe_leveldatei(w, MODUS_FREIES_SPIEL) && feldweise == bytes;
        // scripts/spieljahr.sh takes the full world from here as a save
        // slot, and only a world that holds what it claims.
        const char* ziel = std::getenv("MONTANOR_VOLLE_WELT");
        if (ziel != nullptr && welt.fehler.empty())
            schreibe_beiseite_und_ersetze(
                ziel, [this](DATEI_SCHREIBER& w) { return w.schreibe(bytes.data(), bytes.size()); });
    }
    VOLLE_WELT welt;
    std::vector<uint8_t> bytes;
    size_t laenge = 0;
    bool gut = false, gleich = false, gut_anders = false;
    int32_t jahreszeit_anders = 0;
};

SPIEL& spiel() { return fuer_das_programm<SPIEL>(); }

// False, and the benchmark failed with the reason, when the full world is
// not what it claims.
bool taugt(benchmark::State& state) { return spiel().welt.taugt(state); }

void BM_Level_Speichern(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    const std::string p = datei("speichern.lvl");
    if (!s.gleich) {
        state.SkipWithError("the saved bytes differ from the field-by-field writer's");
        return;
    }
    for (auto _ : state) {
        const bool ok = schreibe_beiseite_und_ersetze(
            p, [](DATEI_SCHREIBER& w) { return schreibe_leveldatei(w, MODUS_FREIES_SPIEL); });
        if (!ok) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.laenge));
    state.counters["staedte"] = s.welt.staedte;
    state.counters["gebaeude"] = s.welt.gebaeude;
    state.counters["lkw"] = s.welt.lkw;
    state.counters["zuege"] = s.welt.zuege;
    state.counters["waggons"] = s.welt.waggons;
}

// A save slot as the player's save writes it: the level and its title
// file, each on the disk before either replaces the old one.
void BM_Slot_Speichern(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    const std::string level = datei("3.lvl"), titel = datei("3.dir");
    for (auto _ : state) {
        size_t fehlteil = 0;
        if (!schreibe_spielstand_mit_titel(level, titel, "Spielstand 3", fehlteil)) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.laenge));
}

// The same bytes, written beside the target in one piece and renamed over
// it: with the wait for the disk that every save makes (platte 1), and
// without it (platte 0), which tells what that wait costs.
void BM_Datei_Schreiben(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    const std::string p = datei("schreiben.lvl");
    const DAUER dauer = state.range(0) == 1 ? DAUER::BLEIBEND : DAUER::WIEDER_MACHBAR;
    for (auto _ : state) {
        if (!schreibe_datei_sicher(p, s.bytes.data(), s.laenge, nullptr, dauer)) {
            state.SkipWithError("not written");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.laenge));
}

// Read, check, and replace the game: the file part of a load, in the order
// the player's load takes it. The reset between the check and the take-over
// (the replaced game's vehicles, the tool words, the map view) is measured
// apart below, and left out here.
void BM_Level_Laden(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    if (!s.gut) {
        state.SkipWithError("no level");
        return;
    }
    const std::string p = datei("voll.lvl");
    LEVEL_PRUEFUNG pruefung;
    pruefung.scrollbereich = &SPIEL_FELD::hole_scrollbereich;
    for (auto _ : state) {
        std::vector<uint8_t> b;
        lies_ganze_datei(p, b);
        LEVEL_INHALT inhalt;
        std::string grund;
        if (!pruefe_leveldatei(b.data(), b.size(), pruefung, inhalt, grund)) {
            state.SkipWithError(grund.c_str());
            break;
        }
        state.PauseTiming();
        setze_level_zustand_zurueck();
        state.ResumeTiming();
        uebernimm_level(inhalt, b.data(), false);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.laenge));
}

// The same bytes read whole, opened read-only; with the counters of the
// world written, which scripts/spieljahr.sh shows.
void BM_Datei_Lesen(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    const std::string p = datei("voll.lvl");
    for (auto _ : state) {
        std::vector<uint8_t> b;
        lies_ganze_datei(p, b);
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.laenge));
    s.welt.melde(state);
}

// Apart: the season's tile sheet, building pictures and trees a load reloads.
void BM_Level_Bilder(benchmark::State& state) {
    if (!taugt(state)) return;
    for (auto _ : state) lade_bilder_nach_level();
}

// Apart: the reset before a load (vehicles, tool words, the map view's
// map and layers, which it redraws empty).
void BM_Level_Ruecksetzen(benchmark::State& state) {
    if (!taugt(state)) return;
    for (auto _ : state) setze_level_zustand_zurueck();
}

// The whole load as the player's load pop-up asks for it: the panel reads,
// checks and takes over the file, brings the pictures up to the loaded
// season and colours, and redraws the view.
void BM_Level_Ganz(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    if (!s.gut || haupt_dialog == nullptr) {
        state.SkipWithError("no level or no panel");
        return;
    }
    const std::string p = datei("voll.lvl");
    for (auto _ : state) {
        if (haupt_dialog->lade_level(p.c_str()) != 1) {
            state.SkipWithError("not loaded");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.laenge));
}

// Every picture file the map graphics hold now, once each: the sheets of
// the holders and the tile sheet with its copy for 1:4.
std::set<std::string> bilddateien() {
    const SPIEL_DATEN& d = *spiel_daten;
    std::set<std::string> dateien;
    auto nimm = [&dateien](const std::string& pfad) {
        if (!pfad.empty()) dateien.insert(pfad);
    };
    nimm(d.kacheln.pixel_quelle);
    if (!d.kacheln.pixel_quelle.empty() &&
        std::filesystem::exists(wandle_pfad(WING_BILD::viertel_pfad(d.kacheln.pixel_quelle))))
        nimm(WING_BILD::viertel_pfad(d.kacheln.pixel_quelle));
    for (const PIXEL_BLOCK* b :
         {&d.baum_blatt, &d.hang_blatt, &d.strassen_blatt, &d.masken_blatt, &d.bruecken_blatt, &d.ueber_blatt})
        nimm(b->quelle);
    for (const PIXEL_BLOCK& b : d.fahrzeug_blaetter) nimm(b.quelle);
    for (const PIXEL_BLOCK& b : d.bahnhof_blaetter) nimm(b.quelle);
    for (const PIXEL_BLOCK& b : d.laden_blaetter) nimm(b.quelle);
    for (const PIXEL_BLOCK& b : d.gebaeude_blaetter) nimm(b.quelle);
    for (const PUFFER_BILD& b : d.firmenschilder) nimm(b.quelle);
    for (const PUFFER_BILD& b : d.animationen_blatt) nimm(b.quelle);
    nimm(d.schilder.quelle);
    return dateien;
}

// The whole load of the player's load pop-up, from one save to the other
// in turn: each load changes the season and the company colours. With
// `erstes_lesen` 0 both seasons' pictures have been read before, as in a
// session where the player went back and forth; with 1 the map graphics
// are read afresh for the first save, with nothing kept, and the view drawn
// with them, and no tile sheet left measured for the relief, before each
// load of the second, which reads (and measures) the other season's
// pictures for the first time.
// `abgelegt_kb` is what the sheets laid down for a change back hold.
void BM_Level_Ganz_Jahreszeitwechsel(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    if (!s.gut || !s.gut_anders || haupt_dialog == nullptr) {
        state.SkipWithError("no levels or no panel");
        return;
    }
    const std::string a = datei("voll.lvl"), b = datei("voll_anders.lvl");
    const bool erstes_lesen = state.range(0) == 1;
    for (const std::string& p : {a, b, a})
        if (haupt_dialog->lade_level(p.c_str()) != 1) {
            state.SkipWithError("not loaded");
            return;
        }
    bool zurueck = true;
    for (auto _ : state) {
        if (erstes_lesen) {
            state.PauseTiming();
            haupt_dialog->lade_level(a.c_str());
            stamm_daten->gib_kartengrafik_frei();
            stamm_daten->lade_kartengrafik();
            stamm_daten->lade_jahreszeit_grafik();
            // The view drawn once with them, as the game drew it before the
            // player loaded.
            s.welt.zeichne_alles();
            gelaende_relief().vergiss_messungen();
            state.ResumeTiming();
            zurueck = true;
        }
        const std::string& ziel = zurueck ? b : a;
        zurueck = !zurueck;
        if (haupt_dialog->lade_level(ziel.c_str()) != 1) {
            state.SkipWithError("not loaded");
            break;
        }
        if ((spiel_daten->jahreszeit == s.jahreszeit_anders) != (&ziel == &b)) {
            state.SkipWithError("the season is not the save's");
            break;
        }
    }
    state.counters["abgelegt_kb"] = static_cast<double>(stamm_daten->abgelegte_bytes()) / 1024.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.laenge));
}

// The season and colours of a save as the load sets them.
struct FARBEN_UND_JAHRESZEIT {
    int32_t jahreszeit = 0;
    uint8_t firmenfarbe[4]{};
    FARBEN_UND_JAHRESZEIT() = default;
    explicit FARBEN_UND_JAHRESZEIT(const SPIEL_DATEN& d) : jahreszeit(d.jahreszeit) {
        std::copy(std::begin(d.firmenfarbe), std::end(d.firmenfarbe), firmenfarbe);
    }
    void setze(SPIEL_DATEN& d) const {
        d.jahreszeit = jahreszeit;
        std::copy(std::begin(firmenfarbe), std::end(firmenfarbe), d.firmenfarbe);
    }
};

// The pictures' part of the change alone: the pictures a load brings up to
// the second save's season and colours from the first save's, and the tile
// sheet measured for the ground's relief, as the redraw after the load
// measures it. `art` 0: in turn, both seasons read before. 1: the first
// save's pictures read afresh before each change, nothing laid down and no
// sheet measured but the first save's, so that the change reads and
// measures the second save's for the first time. 2: after the same
// preparation as 1, only a plain read of the picture files that change
// reads, each whole into memory from its place on the disk (found before):
// what the first read of a season costs at the least. 3: as 1, and the
// full world's first redraw after the change, which measures the new
// sheet's tiles as it shows them.
void BM_Jahreszeit_Bilder(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    if (!s.gut || !s.gut_anders || haupt_dialog == nullptr) {
        state.SkipWithError("no levels or no panel");
        return;
    }
    SPIEL_DATEN& d = *spiel_daten;
    if (haupt_dialog->lade_level(datei("voll.lvl").c_str()) != 1) {
        state.SkipWithError("not loaded");
        return;
    }
    const FARBEN_UND_JAHRESZEIT a(d);
    const std::set<std::string> vorher = bilddateien();
    if (haupt_dialog->lade_level(datei("voll_anders.lvl").c_str()) != 1) {
        state.SkipWithError("not loaded");
        return;
    }
    const FARBEN_UND_JAHRESZEIT b(d);
    std::vector<std::filesystem::path> neu;
    for (const std::string& p : bilddateien())
        if (vorher.count(p) == 0) neu.push_back(wandle_pfad(p));
    const int64_t art = state.range(0);
    bool hin = true;
    int64_t bytes = 0;
    for (auto _ : state) {
        if (art != 0) {
            state.PauseTiming();
            a.setze(d);
            stamm_daten->gib_kartengrafik_frei();
            stamm_daten->lade_kartengrafik();
            stamm_daten->lade_jahreszeit_grafik();
            gelaende_relief().vergiss_messungen();
            gelaende_relief().stimme_auf(d.kacheln);
            state.ResumeTiming();
            hin = true;
        }
        if (art == 2) {
            bool gelesen = true;
            for (const std::filesystem::path& p : neu) {
                std::vector<uint8_t> inhalt;
                if (!lies_datei_ganz(p, inhalt, uint64_t{1} << 26)) {
                    state.SkipWithError(("not read: " + p.string()).c_str());
                    gelesen = false;
                    break;
                }
                bytes += static_cast<int64_t>(inhalt.size());
                benchmark::DoNotOptimize(inhalt.data());
            }
            if (!gelesen) break;
            continue;
        }
        (hin ? b : a).setze(d);
        hin = !hin;
        lade_bilder_nach_level();
        gelaende_relief().stimme_auf(d.kacheln);
        if (art == 3) s.welt.zeichne_alles();
    }
    a.setze(d);
    lade_bilder_nach_level();
    state.counters["dateien"] = static_cast<double>(neu.size());
    state.counters["abgelegt_kb"] = static_cast<double>(stamm_daten->abgelegte_bytes()) / 1024.0;
    if (art == 2) state.SetBytesProcessed(bytes);
}

BENCHMARK(BM_Level_Speichern)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Level_Ganz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Level_Ganz_Jahreszeitwechsel)->ArgName("erstes_lesen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Jahreszeit_Bilder)->ArgName("art")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Slot_Speichern)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Datei_Schreiben)->ArgName("platte")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Level_Laden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Datei_Lesen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Level_Bilder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level_Ruecksetzen)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The two passes of a load, each alone, over bytes already in memory.
void BM_Level_Erster_Durchgang(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    LEVEL_PRUEFUNG pruefung;
    pruefung.scrollbereich = &SPIEL_FELD::hole_scrollbereich;
    for (auto _ : state) {
        LEVEL_INHALT inhalt;
        std::string grund;
        benchmark::DoNotOptimize(pruefe_leveldatei(s.bytes.data(), s.laenge, pruefung, inhalt, grund));
    }
}

// The first pass runs apart for each, as it hands the take-over the shops and towns it read.
void BM_Level_Zweiter_Durchgang(benchmark::State& state) {
    if (!taugt(state)) return;
    SPIEL& s = spiel();
    LEVEL_PRUEFUNG pruefung;
    for (auto _ : state) {
        state.PauseTiming();
        LEVEL_INHALT inhalt;
        std::string grund;
        pruefe_leveldatei(s.bytes.data(), s.laenge, pruefung, inhalt, grund);
        state.ResumeTiming();
        uebernimm_level(inhalt, s.bytes.data(), false);
    }
}

BENCHMARK(BM_Level_Erster_Durchgang)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Level_Zweiter_Durchgang)->Unit(benchmark::kMicrosecond);

}  // namespace
