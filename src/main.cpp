// Entry of the program: picks the backend from the command line and runs
// the application object.
//
//   montanor [--size WxH] [--data DIR] [--seed N]
//   montanor --headless [--size WxH] [--data DIR] [--seed N] --script FILE
//   montanor --help
#include "rahmen/skriptbefehle.h"
#include "rahmen/spiel_app.h"
#include "platform/backend.h"
#include "platform/format/sichere_datei.h"
#include "platform/headless/headless.h"
#include "platform/treiber.h"
#include "platform/sdl/klang_sdl.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <csignal>
#include <signal.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>
#include <sstream>
#include <string>

namespace {

struct OPTIONEN {
    bool hilfe = false;
    bool headless = false;
    int breite = 0, hoehe = 0;
    std::string daten;
    bool saat_gesetzt = false;
    uint32_t saat = 0;
    std::string skript;
};

void hilfe(std::ostream& aus) {
    aus << "usage: montanor [--size WxH] [--data DIR] [--seed N]\n"
           "       montanor --headless [--size WxH] [--data DIR] [--seed N] --script FILE\n"
           "       montanor --help\n";
}

bool lies_groesse(const std::string& text, int* b, int* h) {
    if (text == "640x480") {
        *b = 640;
        *h = 480;
        return true;
    }
    if (text == "800x600") {
        *b = 800;
        *h = 600;
        return true;
    }
    if (text == "1024x768") {
        *b = 1024;
        *h = 768;
        return true;
    }
    return false;
}

bool lies_optionen(int argc, char** argv, OPTIONEN& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto wert = [&](std::string& ziel) {
            if (i + 1 >= argc) return false;
            ziel = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.hilfe = true;
            return true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            if (!wert(v) || !lies_groesse(v, &o.breite, &o.hoehe)) {
                std::cerr << "montanor: --size takes 640x480, 800x600 or 1024x768\n";
                return false;
            }
        } else if (a == "--data") {
            if (!wert(o.daten)) return false;
        } else if (a == "--seed") {
            if (!wert(v)) return false;
            char* ende = nullptr;
            const unsigned long long s = std::strtoull(v.c_str(), &ende, 10);
            if (ende == v.c_str() || *ende != '\0' || s > 0xFFFFFFFFull) {
                std::cerr << "montanor: --seed takes a number 0..4294967295\n";
                return false;
            }
            o.saat_gesetzt = true;
            o.saat = static_cast<uint32_t>(s);
        } else if (a == "--script") {
            if (!wert(o.skript)) return false;
        } else {
            std::cerr << "montanor: unknown option " << a << "\n";
            return false;
        }
    }
    if (o.headless && o.skript.empty()) {
        std::cerr << "montanor: --headless needs --script FILE\n";
        return false;
    }
    return true;
}

// The data set next to the program, unless --data names another.
std::filesystem::path datenordner(const OPTIONEN& o, const char* argv0) {
    if (!o.daten.empty()) return std::filesystem::absolute(o.daten);
    std::error_code f;
    std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", f);
    if (f) programm = std::filesystem::absolute(argv0);
    return programm.parent_path() / "data";
}

int starte(int argc, char** argv) {
    OPTIONEN o;
    if (!lies_optionen(argc, argv, o)) {
        hilfe(std::cerr);
        return 2;
    }
    if (o.hilfe) {
        hilfe(std::cout);
        return 0;
    }
    setze_datenordner(datenordner(o, argv[0]));
    setze_feste_saat(o.saat_gesetzt, o.saat);
    // The application lives in this call, not in a static: a normal end
    // takes it down here, before any file's statics go; an end by exit()
    // from inside a library (Xlib's when the display goes away) leaves it,
    // and with it the game, untouched, as it leaves every local object.
    SPIEL_APP spiel_app;

    if (o.headless) {
        // Only a regular file is a script: a folder is no empty script, and
        // a pipe read whole here cannot block the driver half-way.
        std::vector<uint8_t> bytes;
        std::string fehler;
        // A script of more than 16 MB is no script a test writes.
        constexpr uint64_t SKRIPT_HOECHSTENS = 16u << 20;
        if (!lies_datei_ganz(o.skript, bytes, SKRIPT_HOECHSTENS, &fehler)) {
            std::cerr << "montanor: cannot read the script " << o.skript << " (" << fehler << ")\n";
            return 2;
        }
        std::istringstream skript(std::string(bytes.begin(), bytes.end()));
        HEADLESS_BACKEND backend;
        setze_backend(&backend, o.breite ? o.breite : 640, o.hoehe ? o.hoehe : 480);
        setze_ausgabe_aktiv(true);
        registriere_spiel_skriptbefehle();
        return fuehre_skript_aus(spiel_app, backend, skript);
    }

    int breite = 0, hoehe = 0;
    std::string fehler;
    std::unique_ptr<BACKEND> backend = erzeuge_sdl_backend(o.breite, o.hoehe, &breite, &hoehe, &fehler);
    if (!backend) {
        std::cerr << "montanor: no display could be opened (" << fehler
                  << "); run it headless instead: montanor --headless --script FILE\n";
        return 1;
    }
    setze_backend(backend.get(), breite, hoehe);
    setze_ausgabe_aktiv(false);
    // Without a sound device the game runs silent, and says so once.
    std::string klang_fehler;
    std::unique_ptr<SDL_KLANG> klang = starte_sdl_klang(&klang_fehler);
    if (!klang) std::cerr << "montanor: no sound device (" << klang_fehler << "); running without sound\n";
    const int code = starte_anwendung(spiel_app);
    setze_backend(nullptr, breite, hoehe);
    return code;
}

// A write to a connection whose other end is gone fails with its error
// instead of ending the program on the spot, whichever thread makes it: the
// display's socket when the X server goes (its library then ends the game
// its one way, an autosave on its way to disk finished), standard error or
// the headless driver's output into a pipe nobody reads any more.
void schreiben_ins_leere(int) {}

void fange_schreiben_ins_leere() {
    // A handler rather than ignoring the signal: a program started from
    // here (a message box's helper) gets the default back at its start, as
    // an ignored signal would stay ignored in it.
    struct sigaction a {};
    a.sa_handler = schreiben_ins_leere;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &a, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // A save over the file size limit fails with its reason and keeps the
    // old slot; without this the system would end the game at that write.
    std::signal(SIGXFSZ, SIG_IGN);
    fange_schreiben_ins_leere();
    // Every reader bounds the files it takes; should memory still run out,
    // the program says so in one line instead of aborting.
    try {
        return starte(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "montanor: out of memory\n";
        return 1;
    }
}
