// The headless driver: runs the application under a script of input
// commands (wait, move, click, rclick, drag, key, type, answer, shot, close,
// quit) on the virtual clock of the headless backend.
#include "platform/fenster.h"
#include "platform/headless/headless.h"
#include "platform/skriptbefehl.h"
#include "platform/treiber.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A quit that the program does not answer within this much clock is an error.
constexpr int QUIT_FRIST_MS = 60000;

struct TASTENNAME {
    const char* name;
    UINT taste;
};

constexpr TASTENNAME tastennamen[] = {
    {"Return", VK_RETURN}, {"Escape", VK_ESCAPE},  {"Space", VK_SPACE}, {"Left", VK_LEFT},      {"Right", VK_RIGHT},
    {"Up", VK_UP},         {"Down", VK_DOWN},      {"Tab", VK_TAB},     {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
    {"Insert", VK_INSERT}, {"Home", VK_HOME},      {"End", VK_END},     {"PageUp", VK_PRIOR},   {"PageDown", VK_NEXT},
    {"Plus", VK_ADD},      {"Minus", VK_SUBTRACT}, {"Pause", VK_PAUSE},
};

bool gleich_ohne_fall(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool beginnt_mit_ohne_fall(const std::string& s, const std::string& vorsatz) {
    return s.size() > vorsatz.size() && gleich_ohne_fall(s.substr(0, vorsatz.size()), vorsatz);
}

bool tastencode(const std::string& name, UINT* taste) {
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c) || std::isdigit(c)) {
            *taste = static_cast<UINT>(std::toupper(c));
            return true;
        }
        return false;
    }
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int n = 0;
        auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 12) {
            *taste = VK_F1 + static_cast<UINT>(n - 1);
            return true;
        }
    }
    for (const TASTENNAME& t : tastennamen) {
        if (gleich_ohne_fall(name, t.name)) {
            *taste = t.taste;
            return true;
        }
    }
    return false;
}

// Mouse coordinates travel as 16-bit words.
bool maus_zahl(const std::string& s, int& wert) {
    return lies_zahl(s, wert, -32768, 32767);
}

class TREIBER {
public:
    TREIBER(CWinApp& app, HEADLESS_BACKEND& backend) : app_(app), backend_(backend) {}

    // Each returns false once the program has ended (its code in code_).
    bool warte(int ms) {
        for (int i = 0; i < ms; ++i) {
            backend_.stelle_uhr_vor(1);
            if (!anwendung_schritt(app_, &code_))
                return false;
        }
        return true;
    }

    // A command of the game's, run so that the program may end inside it.
    bool aufruf(const std::function<void()>& was) { return anwendung_aufruf(app_, was, &code_); }

    bool eingabe(const EINGABE& e) {
        backend_.lege_eingabe_ab(e);
        return anwendung_nachrichten(app_, &code_);
    }

    bool maus(EINGABE::Art art, int x, int y, int knopf, bool umschalt) {
        return eingabe(EINGABE{.art = art, .x = x, .y = y, .knopf = knopf, .umschalt = umschalt});
    }

    bool klick(int x, int y, int knopf, bool umschalt) {
        return maus(EINGABE::KNOPF_GEDRUECKT, x, y, knopf, umschalt) && warte(50) &&
               maus(EINGABE::KNOPF_LOSGELASSEN, x, y, knopf, umschalt);
    }

    bool ziehe(int x1, int y1, int x2, int y2, bool umschalt) {
        if (!maus(EINGABE::KNOPF_GEDRUECKT, x1, y1, 0, umschalt))
            return false;
        // Steps of at most 16 pixels on either axis, each held longer than
        // the map view's mouse throttle.
        // (Coordinates are 16-bit, as a mouse message carries them; the
        // sums stay in 64 bits.)
        const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
        const int64_t weite = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
        const int64_t schritte = (weite + 15) / 16;
        for (int64_t i = 1; i <= schritte; ++i) {
            const int x = static_cast<int>(x1 + dx * i / schritte);
            const int y = static_cast<int>(y1 + dy * i / schritte);
            if (!maus(EINGABE::MAUS_BEWEGT, x, y, 0, umschalt) || !warte(251))
                return false;
        }
        return maus(EINGABE::KNOPF_LOSGELASSEN, x2, y2, 0, umschalt);
    }

    bool taste(UINT taste, bool umschalt, bool strg, bool alt) {
        EINGABE e{.art = EINGABE::TASTE_GEDRUECKT, .taste = taste, .umschalt = umschalt, .strg = strg, .alt = alt};
        if (!eingabe(e))
            return false;
        e.art = EINGABE::TASTE_LOSGELASSEN;
        return eingabe(e);
    }

    bool nachrichten() { return anwendung_nachrichten(app_, &code_); }

    bool beende() {
        CWnd* haupt = AfxGetMainWnd();
        if (haupt == nullptr || !IsWindow(haupt->m_hWnd)) {
            // Nothing is left to close: the program ends as its main window would.
            code_ = 0;
            return false;
        }
        PostMessage(haupt->m_hWnd, WM_CLOSE, 0, 0);
        if (!anwendung_nachrichten(app_, &code_))
            return false;
        return warte(QUIT_FRIST_MS);
    }

    int code() const { return code_; }

private:
    CWinApp& app_;
    HEADLESS_BACKEND& backend_;
    int code_ = 0;
};

enum class ERGEBNIS { WEITER, ENDE, FEHLER };

std::map<std::string, SKRIPT_BEFEHL>& zusatzbefehle() {
    static std::map<std::string, SKRIPT_BEFEHL> b;
    return b;
}

std::vector<std::string> woerter(const std::string& s) {
    std::istringstream ein(s);
    std::vector<std::string> w;
    std::string t;
    while (ein >> t)
        w.push_back(t);
    return w;
}

ERGEBNIS fuehre_zeile_aus(TREIBER& t, HEADLESS_BACKEND& backend, const std::string& zeile, std::string* fehler) {
    std::string befehl = zeile.substr(0, zeile.find_first_of(" \t"));
    std::string rest;
    if (befehl.size() < zeile.size()) {
        rest = zeile.substr(befehl.size());
        rest.erase(0, rest.find_first_not_of(" \t"));
    }
    std::vector<std::string> arg = woerter(rest);
    auto weiter = [](bool laeuft) { return laeuft ? ERGEBNIS::WEITER : ERGEBNIS::ENDE; };
    auto falsch = [&](const std::string& was) {
        *fehler = was;
        return ERGEBNIS::FEHLER;
    };

    if (befehl == "wait") {
        int ms = 0;
        if (arg.size() != 1 || !lies_zahl(arg[0], ms, 0))
            return falsch("wait needs a number of milliseconds");
        return weiter(t.warte(ms));
    }
    if (befehl == "move") {
        int x = 0, y = 0;
        if (arg.size() != 2 || !maus_zahl(arg[0], x) || !maus_zahl(arg[1], y))
            return falsch("move needs X Y, each -32768..32767");
        return weiter(t.maus(EINGABE::MAUS_BEWEGT, x, y, 0, false));
    }
    if (befehl == "click" || befehl == "rclick" || befehl == "drag") {
        size_t n = befehl == "drag" ? 4 : 2;
        bool umschalt = arg.size() == n + 1 && arg[n] == "shift";
        int v[4] = {};
        bool gut = arg.size() == n || umschalt;
        for (size_t i = 0; gut && i < n; ++i)
            gut = maus_zahl(arg[i], v[i]);
        if (!gut)
            return falsch(befehl + (n == 4 ? " needs X1 Y1 X2 Y2 [shift]" : " needs X Y [shift]") +
                          ", each -32768..32767");
        if (befehl == "drag")
            return weiter(t.ziehe(v[0], v[1], v[2], v[3], umschalt));
        return weiter(t.klick(v[0], v[1], befehl == "rclick" ? 1 : 0, umschalt));
    }
    if (befehl == "key") {
        if (arg.size() != 1)
            return falsch("key needs one key name");
        std::string name = arg[0];
        bool umschalt = false, strg = false, alt = false;
        for (;;) {
            if (beginnt_mit_ohne_fall(name, "Shift+")) {
                umschalt = true;
                name.erase(0, 6);
            } else if (beginnt_mit_ohne_fall(name, "Ctrl+")) {
                strg = true;
                name.erase(0, 5);
            } else if (beginnt_mit_ohne_fall(name, "Alt+")) {
                alt = true;
                name.erase(0, 4);
            } else {
                break;
            }
        }
        UINT taste = 0;
        if (!tastencode(name, &taste))
            return falsch("unknown key '" + arg[0] + "'");
        return weiter(t.taste(taste, umschalt, strg, alt));
    }
    if (befehl == "type") {
        EINGABE e;
        e.art = EINGABE::TEXT;
        e.text = rest;
        return weiter(t.eingabe(e));
    }
    if (befehl == "answer") {
        static const std::pair<const char*, int> antworten[] = {
            {"retry", IDRETRY}, {"cancel", IDCANCEL}, {"ok", IDOK}, {"yes", IDYES}, {"no", IDNO}};
        for (const auto& [name, wert] : antworten) {
            if (arg.size() == 1 && arg[0] == name) {
                backend.setze_antwort(wert);
                return ERGEBNIS::WEITER;
            }
        }
        return falsch("answer needs retry, cancel, ok, yes or no");
    }
    if (befehl == "shot") {
        if (rest.empty())
            return falsch("shot needs a file name");
        // The shot shows what the program has drawn: pending paints first.
        if (!t.nachrichten())
            return ERGEBNIS::ENDE;
        if (!schreibe_bildschirmfoto(rest))
            return falsch("cannot write the shot '" + rest + "'");
        return ERGEBNIS::WEITER;
    }
    if (befehl == "fenster") {
        // Every open pop-up and full-screen screen, bottom first, with its
        // outer rectangle on the screen.
        if (!arg.empty())
            return falsch("fenster takes no arguments");
        if (!t.nachrichten())
            return ERGEBNIS::ENDE;
        for (CWnd* w : offene_spielfenster()) {
            RECT r;
            w->GetWindowRect(&r);
            schreibe_ausgabezeile("fenster " + w->klassen_name() + " " + std::to_string(r.left) + " " +
                                  std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
                                  std::to_string(r.bottom - r.top) + " " + (w->IsWindowVisible() ? "1" : "0"));
        }
        return ERGEBNIS::WEITER;
    }
    if (befehl == "close") {
        if (!arg.empty())
            return falsch("close takes no arguments");
        // The player's pointer leaves the game picture for the close box on
        // the window's frame, and then the box is clicked.
        return weiter(t.eingabe(EINGABE{.art = EINGABE::MAUS_WEG}) && t.eingabe(EINGABE{.art = EINGABE::SCHLIESSEN}));
    }
    if (befehl == "lose_display") {
        if (!arg.empty())
            return falsch("lose_display takes no arguments");
        // The process ends at the next look at the input; nothing of the
        // game is closed, as nothing is when Xlib ends it.
        backend.verliere_anzeige();
        t.nachrichten();
        return falsch("the program did not end when its display went away");
    }
    if (befehl == "quit") {
        if (t.beende())
            return falsch("the program did not end after quit");
        return ERGEBNIS::ENDE;
    }
    auto eigener = zusatzbefehle().find(befehl);
    if (eigener != zusatzbefehle().end()) {
        std::string f;
        if (!t.aufruf([&] { f = eigener->second(arg); }))
            return ERGEBNIS::ENDE;
        if (!f.empty())
            return falsch(befehl + ": " + f);
        return weiter(t.nachrichten());
    }
    return falsch("unknown command '" + befehl + "'");
}

}  // namespace

void registriere_skriptbefehl(const std::string& name, SKRIPT_BEFEHL befehl) {
    zusatzbefehle()[name] = befehl;
}

namespace {

// A script error names its line, but a line of megabytes would flood the
// terminal: the message echoes at most the first 200 characters of it.
std::string gekuerzt(const std::string& fehler) {
    constexpr size_t HOECHSTENS = 200;
    return fehler.size() <= HOECHSTENS ? fehler : fehler.substr(0, HOECHSTENS) + " ...";
}

}  // namespace

int fuehre_skript_aus(CWinApp& app, HEADLESS_BACKEND& backend, std::istream& skript) {
    TREIBER t(app, backend);
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(skript, z);) {
        while (!z.empty() && (z.back() == '\r' || z.back() == ' ' || z.back() == '\t'))
            z.pop_back();
        z.erase(0, z.find_first_not_of(" \t"));
        zeilen.push_back(z);
    }
    // The answers at the top of a script are for the boxes of the start-up,
    // which come before any other line could run.
    size_t erste = 0;
    for (; erste < zeilen.size(); ++erste) {
        const std::string& z = zeilen[erste];
        if (z.empty() || z[0] == '#')
            continue;
        if (z.rfind("answer ", 0) != 0)
            break;
        std::string fehler;
        if (fuehre_zeile_aus(t, backend, z, &fehler) == ERGEBNIS::FEHLER) {
            std::cerr << "script line " << erste + 1 << ": " << gekuerzt(fehler) << "\n";
            return 2;
        }
    }
    int code = 0;
    if (!anwendung_beginnt(app, &code))
        return code;
    for (size_t i = erste; i < zeilen.size(); ++i) {
        const int nummer = static_cast<int>(i) + 1;
        const std::string& zeile = zeilen[i];
        if (zeile.empty() || zeile[0] == '#')
            continue;
        std::string fehler;
        ERGEBNIS e = fuehre_zeile_aus(t, backend, zeile, &fehler);
        if (e == ERGEBNIS::FEHLER) {
            std::cerr << "script line " << nummer << ": " << gekuerzt(fehler) << "\n";
            // The program is closed as a quit would close it, so that it
            // ends cleanly (options written, memory given back); the code
            // stays that of the script error.
            t.beende();
            return 2;
        }
        if (e == ERGEBNIS::ENDE)
            return t.code();
    }
    // A script without quit ends the same way.
    if (!t.beende())
        return t.code();
    std::cerr << "the program did not end after quit\n";
    return 2;
}
