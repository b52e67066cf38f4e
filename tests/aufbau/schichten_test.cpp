// The layering of the source tree as a checked rule. A header may include
// headers of its own layer and of the layers below it, never of one above;
// game code never reaches past the platform's services into a backend, the
// driver interface or the platform's internals. The .cpp files of the game
// subsystems call each other freely (the subsystems link as one group); the
// platform's, its format folder's included, know no game folder at all,
// since the data builder links them without the game. An include in angle
// brackets that names a project path counts like one in quotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers from the bottom up. The game state (app) lies below the
// subsystems that work on it; the frame (the application object and the
// main window) lies above everything, because it opens every screen.
struct SCHICHT {
    const char* name;
    const char* ordner;  // folder below src/
};
constexpr SCHICHT schichten[] = {
    {"platform", "platform"},    // window, drawing, files, time, sound services
    {"gfx", "gfx"},              // pictures, text, buttons, lists, sound system
    {"landscape", "landscape"},  // map cells, terrain, construction rules
    {"app", "app"},              // game state, static tables, rivals, statistics, files
    {"tracks", "tracks"},        // the track network
    {"buildings", "buildings"},  // buildings, building table, towns
    {"vehicles", "vehicles"},    // vehicles and their list
    {"mapview", "mapview"},      // the map view
    {"screens", "screens"},      // the full-screen windows
    {"levels", "levels"},        // game flow and its screens, level and save files
    {"panel", "panel"},          // the control panel and its pop-ups (load, save)
    {"frame", "app"},            // the application object and the main window
};
constexpr const char* rahmen_dateien[] = {"app/hauptfenster.h", "app/spiel_app.h"};

// What game code must not include: the backends, the driver interface and
// the platform's internals.
constexpr const char* verboten_fuer_spielcode[] = {
    "platform/sdl/", "platform/headless/", "platform/intern.h", "platform/treiber.h", "platform/backend.h",
};

bool ist_kern_header(std::string_view pfad) { return pfad.starts_with("platform/") && pfad.ends_with("_kern.h"); }

// The layer of a file given relative to src/ ("app/spiel_daten.h"); -1 for
// a file outside every layer (main.cpp).
int schicht_von(std::string_view datei) {
    for (const char* r : rahmen_dateien)
        if (datei == r) return static_cast<int>(std::size(schichten)) - 1;
    const size_t strich = datei.find('/');
    if (strich == std::string_view::npos) return -1;
    const std::string_view ordner = datei.substr(0, strich);
    for (size_t i = 0; i + 1 < std::size(schichten); ++i)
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
    const bool header = datei.ends_with(".h");
    const bool spielcode = eigene > 0;  // every layer but the platform; main.cpp is the entry
    for (const std::string& ziel : eingebunden(inhalt)) {
        if (spielcode) {
            for (const char* v : verboten_fuer_spielcode)
                if (ziel.starts_with(v)) aus.push_back(datei + " includes " + ziel + ", which game code must not use");
            if (ist_kern_header(ziel))
                aus.push_back(datei + " includes " + ziel + ", an internal header of the platform");
        }
        const int ihre = schicht_von(ziel);
        if (eigene == 0 && !header && ihre > 0)
            aus.push_back(datei + " (platform) includes " + ziel + " (" + schichten[ihre].name +
                          "), but the platform knows no game");
        if (header && eigene >= 0 && ihre > eigene)
            aus.push_back(datei + " (" + schichten[eigene].name + ") includes " + ziel + " (" + schichten[ihre].name +
                          "), a layer above it");
    }
    return aus;
}

TEST(Schichten, RegelnAnBeispielen) {
    struct Fall {
        const char* datei;
        const char* inhalt;
        size_t verstoesse;
        const char* was;
    };
    const Fall faelle[] = {
        {"app/spiel_daten.h", "#include \"gfx/wing_bild.h\"\n#include \"landscape/feld.h\"\n", 0, "down is fine"},
        {"app/spiel_daten.h", "#include \"tracks/wege_netz.h\"\n", 1, "the game state above the network"},
        {"landscape/feld.h", "  #include \"app/spiel_daten.h\" // note\n", 1, "indented include"},
        {"tracks/wege_netz.cpp", "#include \"mapview/spiel_feld.h\"\n", 0, ".cpp files call up freely"},
        {"gfx/text.h", "#include \"platform/gdi.h\"\n#include <vector>\n", 0, "platform services"},
        {"platform/gdi.h", "#include \"app/spiel_daten.h\"\n", 1, "the platform knows no game"},
        {"app/hauptfenster.h", "#include \"screens/fs_start.h\"\n#include \"levels/x.h\"\n", 0,
         "the frame sits on top"},
        {"app/spiel_app.h", "#include \"mapview/spiel_feld.h\"\n", 0, "the application object is frame"},
        {"app/skriptbefehle.cpp", "#include \"platform/headless/headless.h\"\n", 1, "a backend in game code"},
        {"mapview/x.cpp", "#include \"platform/sdl/sdl_backend.h\"\n", 1, "SDL in game code"},
        {"gfx/x.cpp", "#include \"platform/intern.h\"\n#include \"platform/gdi_kern.h\"\n", 2, "internals"},
        {"panel/x.cpp", "#include \"platform/treiber.h\"\n#include \"platform/backend.h\"\n", 2, "driver side"},
        {"app/x.cpp", "#include \"platform/skriptbefehl.h\"\n", 0, "command registration is for the game"},
        {"platform/headless/treiber.cpp", "#include \"platform/intern.h\"\n", 0, "the platform's own"},
        {"main.cpp", "#include \"platform/sdl/sdl_backend.h\"\n#include \"platform/intern.h\"\n", 0, "the entry"},
        {"levels/x.h", "#include \"app/hauptfenster.h\"\n", 1, "the frame above the levels"},
        {"panel/x.h", "#include \"levels/leveldatei.h\"\n", 0, "the panel's pop-ups load and save levels"},
        {"levels/x.h", "#include \"panel/haupt_dialog.h\"\n", 1, "the level file below the panel"},
        {"platform/gdi.cpp", "#include \"app/spiel_daten.h\"\n", 1, "a platform .cpp knows no game either"},
        {"platform/format/bmp_datei.cpp", "#include \"gfx/grafikdatei.h\"\n", 1, "nor does the format folder"},
        {"platform/headless/treiber.cpp", "#include \"app/hauptfenster.h\"\n", 1, "nor a backend"},
        {"platform/format/wav_datei.cpp", "#include \"platform/format/wav_datei.h\"\n#include <vector>\n", 0,
         "the format folder's own and the library"},
        {"landscape/feld.h", "#include <app/spiel_daten.h>\n", 1, "a project path in angle brackets"},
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
    const fs::path wurzel = MONTANOR_QUELLEN;
    std::vector<std::string> alle;
    size_t dateien = 0;
    for (const auto& e : fs::recursive_directory_iterator(wurzel)) {
        const std::string endung = e.path().extension().string();
        if (!e.is_regular_file() || (endung != ".h" && endung != ".cpp")) continue;
        const std::string relativ = e.path().lexically_relative(wurzel).generic_string();
        // A folder that is in no layer must be placed before it is used.
        if (relativ.find('/') != std::string::npos && schicht_von(relativ) < 0)
            alle.push_back(relativ + " lies in a folder that has no layer");
        std::ifstream ein(e.path());
        std::stringstream inhalt;
        inhalt << ein.rdbuf();
        for (std::string& v : verstoesse(relativ, inhalt.str())) alle.push_back(std::move(v));
        ++dateien;
    }
    EXPECT_GT(dateien, 100u) << "the source tree was not found at " << wurzel;
    std::sort(alle.begin(), alle.end());
    for (const std::string& v : alle) ADD_FAILURE() << v;
}

}  // namespace
