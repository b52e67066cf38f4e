// The headless driver's commands for the panel and the game's figures that
// the pop-ups show: `wert NAME [N]` prints one, `setze NAME [N] WERT` sets
// one (the driver offers its commands only headless), `befehl ID` sends the
// panel a command as its buttons and strips do.
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "panel/haupt_dialog.h"
#include "panel/popup_rahmen.h"
#include "platform/fenster.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_liste.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool zahl(const std::string& s, long long& wert) {
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc() && ende == s.data() + s.size();
}

// The figure a name stands for; false for an unknown name or index.
bool lies_wert(const std::string& name, long long n, std::string& text) {
    const SPIEL_DATEN& d = *spiel_daten;
    const std::pair<const char*, long long> einfache[] = {
        {"kasse", d.kasse[0]},
        {"kredit", statistik_daten.kredit[0]},
        {"jahr", d.jahr},
        {"monat", d.monat},
        {"woche", d.woche},
        {"punkte_prozent", d.punkte_prozent},
        {"spielmodus", d.spielmodus},
        {"ziel_erreicht", d.ziel_erreicht},
        {"dialog_offen", d.dialog_offen},
        {"vollbild_offen", d.vollbild_offen},
        {"karriere", spielziel_daten.karriere},
        // Whether the pointer is over the game picture (0 once it left for
        // the desktop or the window's close box).
        {"maus_im_bild", maus_im_bild() ? 1 : 0},
    };
    for (const auto& [n_, wert] : einfache)
        if (name == n_) {
            text = std::to_string(wert);
            return true;
        }
    if (name == "firmenname" && n >= 0 && n < 4) {
        const std::string s(d.firmenname[n], strnlen(d.firmenname[n], sizeof d.firmenname[n]));
        text = cp1252_nach_utf8(schriftcode_nach_cp1252(s));
        return true;
    }
    if (name == "gebaeude_zaehler" && n >= 0 && n < 6) {
        text = std::to_string(d.gebaeude_zaehler[n]);
        return true;
    }
    if (name == "stadtautos" && n >= 0 && n < STADT_PLAETZE) {
        const STADT* s = stadt_verwaltung != nullptr ? stadt_verwaltung->staedte[n].get() : nullptr;
        text = std::to_string(s != nullptr ? s->anzahl_autos : 0);
        return true;
    }
    if (name == "fahrzeuge") {
        // The companies' trucks and trains; the town cars count by town.
        long long anzahl = 0;
        for (const FAHRZEUG* f : alle_fahrzeuge())
            if (f->typ != TYP_STADTAUTO) ++anzahl;
        text = std::to_string(anzahl);
        return true;
    }
    return false;
}

bool mit_index(const std::string& name) {
    return name == "firmenname" || name == "gebaeude_zaehler" || name == "stadtautos";
}

std::string wert(const std::vector<std::string>& arg) {
    if (spiel_daten == nullptr) return "the program has not started";
    if (arg.empty()) return "needs NAME [N]";
    long long n = 0;
    const bool index = mit_index(arg[0]);
    if (arg.size() != (index ? 2u : 1u) || (index && !zahl(arg[1], n))) return "needs NAME [N]";
    std::string text;
    if (!lies_wert(arg[0], n, text)) return "no such value: " + arg[0];
    schreibe_ausgabezeile("wert " + arg[0] + (index ? " " + arg[1] : std::string()) + " " + text);
    return {};
}

std::string setze(const std::vector<std::string>& arg) {
    if (spiel_daten == nullptr) return "the program has not started";
    SPIEL_DATEN& d = *spiel_daten;
    long long n = 0, w = 0;
    const bool zaehler = !arg.empty() && arg[0] == "gebaeude_zaehler";
    if (arg.size() != (zaehler ? 3u : 2u) || !zahl(arg.back(), w) || (zaehler && !zahl(arg[1], n)))
        return "needs NAME [N] VALUE";
    const std::string& name = arg[0];
    if (name == "kasse") d.kasse[0] = w;
    else if (name == "jahr" && w >= 1900 && w <= 3000) d.jahr = static_cast<int32_t>(w);
    else if (name == "monat" && w >= 0 && w <= 11) d.monat = static_cast<int32_t>(w);
    else if (name == "punkte_prozent" && w >= -1000000 && w <= 1000000) d.punkte_prozent = static_cast<int32_t>(w);
    else if (zaehler && n >= 0 && n < 6 && w >= 0 && w <= 1000000) d.gebaeude_zaehler[n] = static_cast<int32_t>(w);
    // The player's profit of the current year, which a money goal asks for.
    else if (name == "jahresgewinn" && w >= INT32_MIN && w <= INT32_MAX)
        statistik_daten.jahresgewinn[0][1] = static_cast<int32_t>(w);
    else return "cannot set " + name + " to " + arg.back();
    std::string zeile = "setze " + name;
    for (size_t i = 1; i < arg.size(); ++i) zeile += " " + arg[i];
    schreibe_ausgabezeile(zeile);
    return {};
}

std::string befehl(const std::vector<std::string>& arg) {
    long long id = 0;
    if (arg.size() != 1 || !zahl(arg[0], id) || id < 0 || id > 0xFFFF) return "needs ID";
    if (haupt_dialog == nullptr) {
        schreibe_ausgabezeile("no game");
        return {};
    }
    haupt_dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
    return {};
}

}  // namespace

void registriere_panel_skriptbefehle() {
    registriere_skriptbefehl("wert", &wert);
    registriere_skriptbefehl("setze", &setze);
    registriere_skriptbefehl("befehl", &befehl);
}
