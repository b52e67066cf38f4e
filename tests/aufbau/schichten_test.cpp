// The layering of the source tree as a checked rule. A file may include
// headers of its own layer and of the layers below it, never of one above:
// each game folder is one layer, so the folders form no cycle and each
// library links only the ones below it. Game code never reaches past the
// platform's services into a backend, the driver interface or the
// platform's internals; the platform's files, its format folder's included,
// know no game folder at all, since the data builder links them without the
// game. An include in angle brackets that names a project path counts like
// one in quotes.
#include "gemeinsam/quellbaum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The layers from the bottom up. The game state (app) lies below the
// subsystems that work on it; construction (bau) lies on the world folders
// it joins; the frame (the application object and the main window) lies
// above everything, because it opens every screen. What the world has to
// tell the screens above it goes through the receiver of
// gfx/welt_meldungen.h, which the frame registers; what a lower world folder
// asks of a higher one goes through the answers the higher one registers at
// start-up (gfx/spiel_vorgaben.h, the building anchor of
// landscape/bau_regeln.h, app/fahrzeug_zugriff.h).
struct SCHICHT {
    const char* name;
    const char* ordner;  // folder below src/
};
constexpr SCHICHT schichten[] = {
    {"platform", "platform"},    // window, drawing, files, time, sound services
    {"gfx", "gfx"},              // pictures, text, buttons, lists, sound system
    {"app", "app"},              // game state, map cells, static tables, rivals, statistics
    {"landscape", "landscape"},  // terrain, world generator, construction rules, marker
    {"tracks", "tracks"},        // the track network
    {"buildings", "buildings"},  // buildings, building table, towns
    {"vehicles", "vehicles"},    // vehicles and their list
    {"construction", "bau"},     // site rules, platform addition, previews, world generator
    {"mapview", "mapview"},      // the map view
    {"screens", "screens"},      // the full-screen windows
    {"levels", "levels"},        // game flow and its screens, level and save files
    {"panel", "panel"},          // the control panel and its pop-ups (load, save)
    {"frame", "rahmen"},         // the application object, the main window, the driver's commands
};

// What game code must not include: the backends, the driver interface and
// the platform's internals.
constexpr const char* verboten_fuer_spielcode[] = {
    "platform/sdl/", "platform/headless/", "platform/intern.h", "platform/treiber.h", "platform/backend.h",
};

bool ist_kern_header(std::string_view pfad) { return pfad.starts_with("platform/") && pfad.ends_with("_kern.h"); }

// The layer of a file given relative to src/ ("app/spiel_daten.h"); -1 for
// a file outside every layer (main.cpp).
int schicht_von(std::string_view datei) {
    const size_t strich = datei.find('/');
    if (strich == std::string_view::npos) return -1;
    const std::string_view ordner = datei.substr(0, strich);
    for (size_t i = 0; i < std::size(schichten); ++i)
        if (ordner == schichten[i].ordner) return static_cast<int>(i);
    return -1;
}

// Whether a path names a file of the source tree ("app/x.h", not <vector>).
bool ist_projektpfad(std::string_view pfad) {
    if (pfad == "main.cpp") return true;
    const size_t strich = pfad.find('/');
    if (strich == std::string_view::npos) return false;
    const std::string_view ordner = pfad.substr(0, strich);
    for (const SCHICHT& s : schichten)
        if (ordner == s.ordner) return true;
    return false;
}

std::vector<std::string> eingebunden(const std::string& inhalt) {
    std::vector<std::string> aus;
    std::istringstream ein(inhalt);
    for (std::string z; std::getline(ein, z);) {
        size_t a = z.find_first_not_of(" \t");
        if (a == std::string::npos || z[a] != '#') continue;
        a = z.find_first_not_of(" \t", a + 1);
        if (a == std::string::npos || z.compare(a, 7, "include") != 0) continue;
        const size_t q = z.find_first_of("\"<", a);
        if (q == std::string::npos) continue;
        const size_t e = z.find(z[q] == '"' ? '"' : '>', q + 1);
        if (e == std::string::npos) continue;
        const std::string ziel = z.substr(q + 1, e - q - 1);
        if (z[q] == '"' || ist_projektpfad(ziel)) aus.push_back(ziel);
    }
    return aus;
}

// Every breach of the rules by one file (path relative to src/ and its text).
std::vector<std::string> verstoesse(const std::string& datei, const std::string& inhalt) {
    std::vector<std::string> aus;
    const int eigene = schicht_von(datei);
    const bool spielcode = eigene > 0;  // every layer but the platform; main.cpp is the entry
    for (const std::string& ziel : eingebunden(inhalt)) {
        if (spielcode) {
            for (const char* v : verboten_fuer_spielcode)
                if (ziel.starts_with(v)) aus.push_back(datei + " includes " + ziel + ", which game code must not use");
            if (ist_kern_header(ziel))
                aus.push_back(datei + " includes " + ziel + ", an internal header of the platform");
        }
        const int ihre = schicht_von(ziel);
        if (eigene == 0 && ihre > 0)
            aus.push_back(datei + " (platform) includes " + ziel + " (" + schichten[ihre].name +
                          "), but the platform knows no game");
        else if (eigene > 0 && ihre > eigene)
            aus.push_back(datei + " (" + schichten[eigene].name + ") includes " + ziel + " (" + schichten[ihre].name +
                          "), a layer above it");
    }
    return aus;
}

// Which folders include which: an edge from a file's folder to the folder of
// each project header it names.
using ORDNER_GRAPH = std::map<std::string, std::set<std::string>>;

void trage_ein(ORDNER_GRAPH& graph, const std::string& datei, const std::string& inhalt) {
    const std::string von = datei.substr(0, datei.find('/'));
    for (const std::string& ziel : eingebunden(inhalt)) {
        const size_t strich = ziel.find('/');
        if (strich == std::string::npos) continue;
        const std::string nach = ziel.substr(0, strich);
        if (nach != von) graph[von].insert(nach);
    }
}

// A cycle of folders as "a -> b -> a", empty when there is none.
std::string zyklus_in(const ORDNER_GRAPH& graph) {
    std::map<std::string, int> zustand;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> pfad;
    std::string gefunden;
    auto besuche = [&](auto&& selbst, const std::string& k) -> void {
        zustand[k] = 1;
        pfad.push_back(k);
        const auto it = graph.find(k);
        if (it != graph.end()) {
            for (const std::string& n : it->second) {
                if (!gefunden.empty()) break;
                if (zustand[n] == 1) {
                    for (auto p = std::find(pfad.begin(), pfad.end(), n); p != pfad.end(); ++p) gefunden += *p + " -> ";
                    gefunden += n;
                } else if (zustand[n] == 0) {
                    selbst(selbst, n);
                }
            }
        }
        pfad.pop_back();
        zustand[k] = 2;
    };
    for (const auto& [k, _] : graph)
        if (gefunden.empty() && zustand[k] == 0) besuche(besuche, k);
    return gefunden;
}

TEST(Schichten, RegelnAnBeispielen) {
    struct Fall {
        const char* datei;
        const char* inhalt;
        size_t verstoesse;
        const char* was;
    };
    const Fall faelle[] = {
        {"app/spiel_daten.h", "#include \"gfx/wing_bild.h\"\n#include \"app/feld.h\"\n", 0, "down is fine"},
        {"app/spiel_daten.h", "#include \"tracks/wege_netz.h\"\n", 1, "the game state above the network"},
        {"app/feld.h", "  #include \"landscape/landschaft.h\" // note\n", 1, "indented include"},
        {"tracks/wege_netz.cpp", "#include \"mapview/spiel_feld.h\"\n", 1, "the network calls no map view"},
        {"buildings/gebaeude.cpp", "#include \"panel/haupt_dialog.h\"\n", 1, "a building calls no panel"},
        {"vehicles/lkw.cpp", "#include \"screens/fs_fahrplan_neu.h\"\n", 1, "nor a screen"},
        {"landscape/x.cpp", "#include \"levels/leveldatei.h\"\n#include \"rahmen/spiel_app.h\"\n", 2,
         "nor the level files or the frame"},
        {"gfx/grafikdatei.cpp", "#include \"gfx/welt_meldungen.h\"\n", 0, "the world reports through its receiver"},
        {"mapview/x.cpp", "#include \"panel/haupt_dialog.h\"\n", 1, "the map view reaches its panel through it too"},
        {"screens/x.cpp", "#include \"panel/haupt_dialog.h\"\n", 1, "the screens lie below the panel"},
        {"panel/x.cpp", "#include \"screens/fs_bildschirm.h\"\n#include \"levels/leveldatei.h\"\n", 0,
         "the panel opens screens and level files"},
        {"gfx/listbox.cpp", "#include \"app/spiel_daten.h\"\n", 1, "a list asks the game state through its answers"},
        {"gfx/listbox.h", "#include \"app/spiel_daten.h\"\n", 1, "in a header as well"},
        {"app/gegner.cpp", "#include \"vehicles/fahrzeug.h\"\n", 1, "a rival's records reach vehicles by their access"},
        {"landscape/bau_regeln.cpp", "#include \"buildings/gebaeude_tabelle.h\"\n", 1, "the cells below the buildings"},
        {"tracks/wege_netz_bau.cpp", "#include \"vehicles/fahrzeug_liste.h\"\n", 1, "the network below the vehicles"},
        {"buildings/stadt_verkehr.cpp", "#include \"vehicles/stadtauto.h\"\n", 1, "the towns below their cars"},
        {"vehicles/x.cpp", "#include \"bau/bauplatz.h\"\n", 1, "the vehicles below construction"},
        {"bau/x.cpp", "#include \"vehicles/fahrzeug.h\"\n#include \"tracks/wege_netz.h\"\n", 0,
         "construction sits on the world"},
        {"bau/x.cpp", "#include \"mapview/spiel_feld.h\"\n", 1, "and below the map view"},
        {"gfx/text.h", "#include \"platform/gdi.h\"\n#include <vector>\n", 0, "platform services"},
        {"platform/gdi.h", "#include \"app/spiel_daten.h\"\n", 1, "the platform knows no game"},
        {"rahmen/hauptfenster.h", "#include \"screens/fs_start.h\"\n#include \"levels/x.h\"\n", 0,
         "the frame sits on top"},
        {"rahmen/spiel_app.cpp", "#include \"panel/haupt_dialog.h\"\n", 0, "the application object is frame"},
        {"app/spiel_daten.cpp", "#include \"rahmen/spiel_app.h\"\n", 1, "the game state below the frame"},
        {"rahmen/skriptbefehle.cpp", "#include \"platform/headless/headless.h\"\n", 1, "a backend in game code"},
        {"mapview/x.cpp", "#include \"platform/sdl/sdl_backend.h\"\n", 1, "SDL in game code"},
        {"gfx/x.cpp", "#include \"platform/intern.h\"\n#include \"platform/gdi_kern.h\"\n", 2, "internals"},
        {"panel/x.cpp", "#include \"platform/treiber.h\"\n#include \"platform/backend.h\"\n", 2, "driver side"},
        {"app/x.cpp", "#include \"platform/skriptbefehl.h\"\n", 0, "command registration is for the game"},
        {"platform/headless/treiber.cpp", "#include \"platform/intern.h\"\n", 0, "the platform's own"},
        {"main.cpp", "#include \"platform/sdl/sdl_backend.h\"\n#include \"platform/intern.h\"\n", 0, "the entry"},
        {"levels/x.h", "#include \"rahmen/hauptfenster.h\"\n", 1, "the frame above the levels"},
        {"panel/x.h", "#include \"levels/leveldatei.h\"\n", 0, "the panel's pop-ups load and save levels"},
        {"levels/x.h", "#include \"panel/haupt_dialog.h\"\n", 1, "the level file below the panel"},
        {"platform/gdi.cpp", "#include \"app/spiel_daten.h\"\n", 1, "a platform .cpp knows no game either"},
        {"platform/format/bmp_datei.cpp", "#include \"gfx/grafikdatei.h\"\n", 1, "nor does the format folder"},
        {"platform/headless/treiber.cpp", "#include \"rahmen/hauptfenster.h\"\n", 1, "nor a backend"},
        {"platform/format/wav_datei.cpp", "#include \"platform/format/wav_datei.h\"\n#include <vector>\n", 0,
         "the format folder's own and the library"},
        {"app/feld.h", "#include <landscape/landschaft.h>\n", 1, "a project path in angle brackets"},
        {"gfx/x.cpp", "#include <platform/sdl/sdl_backend.h>\n", 1, "a backend in angle brackets"},
        {"gfx/x.h", "# include \"tracks/wege_netz.h\"\n", 1, "a spaced directive"},
        {"gfx/x.h", "#include <SDL2/SDL.h>\n#include <gtest/gtest.h>\n", 0, "outside headers"},
    };
    for (const Fall& f : faelle) {
        const auto v = verstoesse(f.datei, f.inhalt);
        EXPECT_EQ(v.size(), f.verstoesse) << f.was << ": " << (v.empty() ? "" : v[0]);
    }
}

TEST(Schichten, DerQuellbaumHaeltSie) {
    const auto dateien = quellbaum();
    EXPECT_GT(dateien.size(), 100u) << "the source tree was not found at " << MONTANOR_QUELLEN;
    std::vector<std::string> alle;
    for (const auto& [relativ, inhalt] : dateien) {
        // A folder that is in no layer must be placed before it is used.
        if (relativ.find('/') != std::string::npos && schicht_von(relativ) < 0)
            alle.push_back(relativ + " lies in a folder that has no layer");
        for (std::string& v : verstoesse(relativ, inhalt)) alle.push_back(std::move(v));
    }
    for (const std::string& v : alle) ADD_FAILURE() << v;
}

TEST(Schichten, ZyklenWerdenGefunden) {
    struct Fall {
        std::vector<std::pair<const char*, const char*>> kanten;
        bool zyklus;
        const char* was;
    };
    const Fall faelle[] = {
        {{{"panel", "mapview"}, {"mapview", "app"}, {"panel", "app"}}, false, "a diamond downward"},
        {{{"mapview", "panel"}, {"panel", "mapview"}}, true, "two folders both ways"},
        {{{"gfx", "app"}, {"app", "landscape"}, {"landscape", "gfx"}}, true, "round three folders"},
        {{}, false, "no edges"},
    };
    for (const Fall& f : faelle) {
        ORDNER_GRAPH graph;
        for (const auto& [von, nach] : f.kanten) graph[von].insert(nach);
        EXPECT_EQ(!zyklus_in(graph).empty(), f.zyklus) << f.was << ": " << zyklus_in(graph);
    }
    // Read from files: a .cpp counts like a header.
    ORDNER_GRAPH graph;
    trage_ein(graph, "panel/x.cpp", "#include \"mapview/spiel_feld.h\"\n");
    trage_ein(graph, "mapview/y.cpp", "#include \"panel/haupt_dialog.h\"\n#include \"mapview/z.h\"\n");
    EXPECT_EQ(zyklus_in(graph), "mapview -> panel -> mapview");
}

TEST(Schichten, DieOrdnerBildenKeinenZyklus) {
    ORDNER_GRAPH graph;
    for (const auto& [relativ, inhalt] : quellbaum()) {
        if (relativ.find('/') == std::string::npos || relativ.starts_with("platform/")) continue;
        trage_ein(graph, relativ, inhalt);
    }
    EXPECT_EQ(zyklus_in(graph), "");
}

}  // namespace
