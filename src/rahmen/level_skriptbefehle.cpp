// The headless driver's commands for save games and the prepared levels:
// `save N [TITLE]`, `load N` and `bewerb SEED`, each through the same entry
// points the save and load pop-ups and the new game use, and `levelwelt`,
// `modus`, `ziel` and `schreibe`, with which the data build makes the levels
// of the missions, scenarios and the career.
#include "rahmen/level_skriptbefehle.h"

#include "app/ereignis.h"
#include "app/gegner.h"
#include "bau/weltgenerator.h"
#include "rahmen/hauptfenster.h"
#include "app/nachrichten.h"
#include "app/skript_hilfe.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/landschaft.h"
#include "levels/fs_start.h"
#include "levels/level_laden.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "panel/stadtwachstum_fenster.h"
#include "platform/fenster.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "vehicles/fahrzeug_liste.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool spiel_laeuft() { return spiel_daten != nullptr && spiel_feld != nullptr && haupt_dialog != nullptr; }

// The slots are refused where the panel's save and load pop-ups are: under
// the result of a mission or a career task. Says so and answers true then.
bool ergebnis_verweigert(const char* befehl, long long slot) {
    if (!haupt_dialog->ergebnis_haelt_spiel()) return false;
    schreibe_ausgabezeile(std::string("refused ") + befehl + " " + std::to_string(slot) +
                          ": a result pop-up holds the game");
    return true;
}

std::string save(const std::vector<std::string>& arg) {
    long long slot = 0;
    if (arg.empty() || !lies_zahl(arg[0], slot, 0, SPIELSTAND_SLOTS - 1))
        return "needs N 0.." + std::to_string(SPIELSTAND_SLOTS - 1) + " [TITLE]";
    if (!spiel_laeuft()) {
        schreibe_ausgabezeile("no game");
        return {};
    }
    if (ergebnis_verweigert("save", slot)) return {};
    std::string titel;
    for (size_t i = 1; i < arg.size(); ++i) titel += (i > 1 ? " " : "") + arg[i];
    if (arg.size() < 2) titel = "Spielstand " + std::to_string(slot);
    if (haupt_dialog->speichere_spielstand(static_cast<int32_t>(slot), utf8_nach_cp1252(titel).c_str()) == 1)
        schreibe_ausgabezeile("saved " + std::to_string(slot));
    return {};
}

std::string load(const std::vector<std::string>& arg) {
    long long slot = 0;
    if (arg.size() != 1 || !lies_zahl(arg[0], slot, 0, AUTOSAVE_SLOT))
        return "needs N 0.." + std::to_string(AUTOSAVE_SLOT);
    if (!spiel_laeuft()) {
        schreibe_ausgabezeile("no game");
        return {};
    }
    if (ergebnis_verweigert("load", slot)) return {};
    if (haupt_dialog->lade_spielstand(static_cast<int32_t>(slot)) == 1)
        schreibe_ausgabezeile("loaded " + std::to_string(slot));
    return {};
}

// The largest town's middle, or the middle of the map without towns.
void schaue_auf_groesste_stadt() {
    int32_t x = 128, y = 128, groesste = -1;
    if (stadt_verwaltung != nullptr)
        for (const std::unique_ptr<STADT>& s : stadt_verwaltung->staedte)
            if (s != nullptr && s->stadt_einw > groesste) {
                groesste = s->stadt_einw;
                x = s->ursprung_x + STADT_SEITE / 2;
                y = s->ursprung_y + STADT_SEITE / 2;
            }
    spiel_feld->setze_ursprung_auf(x, y);
    spiel_feld->setze_scrollbereiche();
}

// Generates a world from the seed in the season and with the world settings
// the game state holds, and gives it the start of a new free game: January
// 1960, 500.000 in cash, three rivals, every display switch on, no
// bookmarks, the goal block reset. An empty answer when it went well.
std::string erzeuge_startwelt(uint32_t saat) {
    auto* haupt = static_cast<HAUPTFENSTER*>(AfxGetMainWnd());
    if (spiel_daten == nullptr || stamm_daten == nullptr || landschaft == nullptr || haupt == nullptr)
        return "the program has not started";
    SPIEL_DATEN& d = *spiel_daten;
    spiel_srand(saat);
    d.spielmodus = MODUS_FREIES_SPIEL;
    d.rotation = 0;
    // The map view brings the town manager and the building table, so the
    // world is generated into them: the level gets its towns and works.
    std::unique_ptr<SPIEL_FELD> feld = spiel_feld != nullptr ? nullptr : std::make_unique<SPIEL_FELD>();
    // The data build makes every level in one run: nothing of the level
    // made before (its town cars, works, nodes) may pass into this one.
    leere_welt();
    // The calendar as well: a raw-material site sets its capacity and stock
    // by the year it is built in, as in a free game, in 1960.
    setze_neues_spiel_zurueck();
    if (stadt_verwaltung != nullptr) stadt_verwaltung->lade_stadtnamen();
    // Generated as behind the progress window: no town car runs while the
    // towns are founded; a game started on the level brings them.
    const int32_t verkehr = d.Stadtverkehr;
    d.Stadtverkehr = 0;
    erzeuge_welt();
    d.Stadtverkehr = verkehr;
    stamm_daten->lade_kartengrafik();
    if (feld != nullptr) {
        haupt->setze_spiel_feld(std::move(feld));
        spiel_feld->erzeuge(0, RECT{0, 0, 0, 0}, haupt);
    }
    // A level starts at the beginning of its quarter month, however long
    // the world took to make.
    d.woche = 0;
    d.setze_viertelmonat(0, timeGetTime());
    d.kasse[0] = 500000;
    d.kasse_angezeigt[0] = d.kasse[0];
    for (int32_t k = 0; k < 4; ++k) d.firmenfarbe[k] = static_cast<uint8_t>(k);
    d.gegner_am_zug = -1;
    d.ereignis = -1;
    d.setze_anzeige_schalter(1);
    d.leere_lesezeichen();
    spiel_feld->zoom = 1;
    schaue_auf_groesste_stadt();
    if (haupt_dialog == nullptr) return "no panel";
    return {};
}

// `bewerb SEED`: generates a world from the seed in spring and writes it as
// the prepared new-game level "bewerb.lvl".
std::string bewerb(const std::vector<std::string>& arg) {
    long long saat = 0;
    if (arg.size() != 1 || !lies_zahl(arg[0], saat, 0, 0xFFFFFFFFLL)) return "needs SEED";
    if (spiel_daten != nullptr) spiel_daten->jahreszeit = 1;
    const std::string fehler = erzeuge_startwelt(static_cast<uint32_t>(saat));
    if (!fehler.empty()) return fehler;
    if (haupt_dialog->speichere_level((spiel_daten->pfad(PFAD_BEWERB) + "\\bewerb.lvl").c_str()) != 1)
        return "bewerb.lvl not written";
    schreibe_ausgabezeile("saved bewerb");
    return {};
}

// `levelwelt SEED SEASON P0 P1 P2 P3 P4`: the world of a prepared level, as
// `bewerb` makes it, in season 1..3 and with the five world settings 0..4 of
// the new-game settings; kept in memory for `modus`, `ziel` and `schreibe`.
std::string levelwelt(const std::vector<std::string>& arg) {
    long long saat = 0;
    int32_t jahreszeit = 0;
    int32_t param[5] = {};
    if (arg.size() != 7 || !lies_zahl(arg[0], saat, 0, 0xFFFFFFFFLL) || !lies_zahl(arg[1], jahreszeit, 1, 3))
        return "needs SEED SEASON(1..3) P0..P4(0..4)";
    for (int32_t i = 0; i < 5; ++i)
        if (!lies_zahl(arg[2 + i], param[i], 0, 4)) return "needs SEED SEASON(1..3) P0..P4(0..4)";
    if (spiel_daten == nullptr) return "the program has not started";
    spiel_daten->jahreszeit = jahreszeit;
    for (int32_t i = 0; i < 5; ++i) spiel_daten->welt_param[i] = param[i];
    return erzeuge_startwelt(static_cast<uint32_t>(saat));
}

// `wachse D`: the towns of the level in memory grow D decades (0..9), step
// by step as they grow before a free game that starts D decades after 1960.
std::string wachse(const std::vector<std::string>& arg) {
    int32_t jahrzehnte = 0;
    if (arg.size() != 1 || !lies_zahl(arg[0], jahrzehnte, 0, 9)) return "needs DECADES 0..9";
    if (spiel_feld == nullptr || spiel_daten == nullptr || stadt_verwaltung == nullptr) return "no level";
    // As while the world was generated, no town car runs: the game that
    // starts on the level gives each town its cars.
    const int32_t verkehr = spiel_daten->Stadtverkehr;
    spiel_daten->Stadtverkehr = 0;
    for (int32_t i = 0; i < jahrzehnte * WACHSTUM_SCHRITTE_JE_JAHRZEHNT; ++i) stadt_verwaltung->aktualisiere_staedte();
    spiel_daten->Stadtverkehr = verkehr;
    schaue_auf_groesste_stadt();
    return {};
}

// `modus M`: the game mode the level stores (2 free game or scenario, 3 a
// career stage, 4 a mission).
std::string modus(const std::vector<std::string>& arg) {
    int32_t m = 0;
    if (arg.size() != 1 || !lies_zahl(arg[0], m, MODUS_FREIES_SPIEL, MODUS_MISSION)) return "needs MODE 2..4";
    if (spiel_feld == nullptr || spiel_daten == nullptr) return "no level";
    spiel_daten->spielmodus = m;
    return {};
}

// Reads `anzahl` numbers in von..bis from the words after the field's name.
bool lies_zahlen(const std::vector<std::string>& arg, int32_t* werte, size_t anzahl, long long von, long long bis) {
    if (arg.size() != anzahl + 1) return false;
    for (size_t i = 0; i < anzahl; ++i)
        if (!lies_zahl(arg[i + 1], werte[i], von, bis)) return false;
    return true;
}

// `ziel NAME VALUE...`: one field of the goal block of the level in memory:
// `startkapital K` (the player's cash as well), `anzahl A0..A5` (factories
// per kind, negative leaves the kind out), `einfuehrung E0..E5`, `jahr Y`,
// `ereignis E` (-1 none), `karriere W`, `punkte P`, `geld G`.
std::string ziel(const std::vector<std::string>& arg) {
    if (spiel_feld == nullptr || spiel_daten == nullptr) return "no level";
    if (arg.empty()) return "needs NAME VALUE...";
    SPIELZIEL& z = spielziel_daten;
    const std::string& name = arg[0];
    int32_t w[6] = {};
    if (name == "startkapital" && lies_zahlen(arg, w, 1, 0, 100000000)) {
        z.startkapital = w[0];
        spiel_daten->kasse[0] = w[0];
        spiel_daten->kasse_angezeigt[0] = w[0];
    } else if (name == "anzahl" && lies_zahlen(arg, w, 6, -1, 99)) {
        for (int32_t i = 0; i < 6; ++i) z.ziele[i] = w[i];
    } else if (name == "einfuehrung" && lies_zahlen(arg, w, 6, 1959, 2079)) {
        for (int32_t i = 0; i < 6; ++i) z.einfuehrung_fabriken[i] = w[i];
    } else if (name == "jahr" && lies_zahlen(arg, w, 1, 1960, 2060)) {
        z.ziel_jahr = w[0];
    } else if (name == "ereignis" && lies_zahlen(arg, w, 1, -1, ANZAHL_EREIGNISSE - 1)) {
        z.level_ereignis = w[0];
    } else if (name == "karriere" && lies_zahlen(arg, w, 1, 0, 0xFFFF)) {
        z.karriere = static_cast<uint16_t>(w[0]);
    } else if (name == "punkte" && lies_zahlen(arg, w, 1, 0, 100)) {
        z.karriere_punkte = w[0];
    } else if (name == "geld" && lies_zahlen(arg, w, 1, -100000000, 100000000)) {
        z.geldziel = w[0];
    } else {
        return "cannot set the goal " + name;
    }
    return {};
}

// `schreibe NAME`: writes the level in memory as NAME (letters, digits and
// '_', then ".lvl") into the bewerb folder, with the game's level writer.
std::string schreibe(const std::vector<std::string>& arg) {
    static constexpr std::string_view ENDUNG = ".lvl";
    if (arg.size() != 1) return "needs NAME.lvl";
    const std::string& name = arg[0];
    const bool endung = name.size() > ENDUNG.size() && name.ends_with(ENDUNG) && name.size() <= 64;
    const auto stamm_ende = name.end() - static_cast<std::ptrdiff_t>(endung ? ENDUNG.size() : 0);
    const bool zeichen = std::all_of(
        name.begin(), stamm_ende, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
    if (!endung || !zeichen) return "needs NAME.lvl (a..z, 0..9, _)";
    if (spiel_feld == nullptr || spiel_daten == nullptr || haupt_dialog == nullptr) return "no level";
    if (haupt_dialog->speichere_level((spiel_daten->pfad(PFAD_BEWERB) + "\\" + name).c_str()) != 1)
        return name + " not written";
    schreibe_ausgabezeile("saved " + name);
    return {};
}

// The new-game settings screen, opened from the start menu; the game's
// own way there is the panel's new game inside a running game.
std::string spielstart(const std::vector<std::string>& arg) {
    if (!arg.empty()) return "takes no arguments";
    auto* haupt = static_cast<HAUPTFENSTER*>(AfxGetMainWnd());
    if (spiel_daten == nullptr || haupt == nullptr) return "the program has not started";
    if (spiel_feld != nullptr) return "a game is running";
    if (haupt->fs_spielstart != nullptr) return "the new-game settings are open";
    if (haupt->fs_start != nullptr) haupt->SendMessage(WM_START_ZU, 0, START_ABBRUCH);
    haupt->SendMessage(WM_SPIELSTART_AUF, 0, 0);
    return {};
}

}  // namespace

void registriere_level_skriptbefehle() {
    registriere_skriptbefehle({{"save", &save},
                               {"load", &load},
                               {"bewerb", &bewerb},
                               {"levelwelt", &levelwelt},
                               {"wachse", &wachse},
                               {"modus", &modus},
                               {"ziel", &ziel},
                               {"schreibe", &schreibe},
                               {"spielstart", &spielstart}});
}
