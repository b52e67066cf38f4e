// The headless driver's commands for save games and the prepared level:
// `save N [TITLE]`, `load N` and `bewerb SEED`, each through the same entry
// points the save and load pop-ups and the new game use.
#include "levels/level_skriptbefehle.h"

#include "app/hauptfenster.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"
#include "landscape/landschaft.h"
#include "levels/fs_start.h"
#include "levels/level_laden.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/fenster.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <string>
#include <vector>

namespace {

bool spiel_laeuft() { return spiel_daten != nullptr && spiel_feld != nullptr && haupt_dialog != nullptr; }

std::string save(const std::vector<std::string>& arg) {
    long long slot = 0;
    if (arg.empty() || !lies_zahl(arg[0], slot, 0, 9)) return "needs N 0..9 [TITLE]";
    if (!spiel_laeuft()) {
        schreibe_ausgabezeile("no game");
        return {};
    }
    std::string titel;
    for (size_t i = 1; i < arg.size(); ++i) titel += (i > 1 ? " " : "") + arg[i];
    if (arg.size() < 2) titel = "Spielstand " + std::to_string(slot);
    if (haupt_dialog->speichere_spielstand(static_cast<int32_t>(slot), utf8_nach_cp1252(titel).c_str()) == 1)
        schreibe_ausgabezeile("saved " + std::to_string(slot));
    return {};
}

std::string load(const std::vector<std::string>& arg) {
    long long slot = 0;
    if (arg.size() != 1 || !lies_zahl(arg[0], slot, 0, 10)) return "needs N 0..10";
    if (!spiel_laeuft()) {
        schreibe_ausgabezeile("no game");
        return {};
    }
    if (haupt_dialog->lade_spielstand(static_cast<int32_t>(slot)) == 1)
        schreibe_ausgabezeile("loaded " + std::to_string(slot));
    return {};
}

// The largest town's middle, or the middle of the map without towns.
void schaue_auf_groesste_stadt() {
    int32_t x = 128, y = 128, groesste = -1;
    if (stadt_verwaltung != nullptr)
        for (const STADT* s : stadt_verwaltung->staedte)
            if (s != nullptr && s->stadt_einw > groesste) {
                groesste = s->stadt_einw;
                x = s->ursprung_x + STADT_SEITE / 2;
                y = s->ursprung_y + STADT_SEITE / 2;
            }
    spiel_feld->setze_ursprung_auf(x, y);
    spiel_feld->setze_scrollbereiche();
}

// `bewerb SEED`: generates a world from the seed and writes it as the
// prepared new-game level "bewerb.lvl": a free game in January 1960 with
// 500.000 in cash, three rivals, every display switch on, no bookmarks.
std::string bewerb(const std::vector<std::string>& arg) {
    long long saat = 0;
    if (arg.size() != 1 || !lies_zahl(arg[0], saat, 0, 0xFFFFFFFFLL)) return "needs SEED";
    CWnd* haupt = AfxGetMainWnd();
    if (spiel_daten == nullptr || stamm_daten == nullptr || landschaft == nullptr || haupt == nullptr)
        return "the program has not started";
    SPIEL_DATEN& d = *spiel_daten;
    spiel_srand(static_cast<uint32_t>(saat));
    d.spielmodus = MODUS_FREIES_SPIEL;
    d.jahreszeit = 1;
    d.rotation = 0;
    // The map view brings the town manager and the building table, so the
    // world is generated into them: the level gets its towns and works.
    SPIEL_FELD* feld = spiel_feld != nullptr ? nullptr : new SPIEL_FELD();
    landschaft->loesche_karte();
    if (stadt_verwaltung != nullptr) {
        stadt_verwaltung->loesche_alle();
        stadt_verwaltung->lade_stadtnamen();
    }
    // Generated as behind the progress window: no town car runs while the
    // towns are founded; a game started on the level brings them.
    const int32_t verkehr = d.Stadtverkehr;
    d.Stadtverkehr = 0;
    landschaft->erzeuge_welt();
    d.Stadtverkehr = verkehr;
    stamm_daten->lade_kartengrafik();
    if (feld != nullptr) {
        spiel_feld = feld;
        spiel_feld->erzeuge(0, RECT{0, 0, 0, 0}, haupt);
    }
    setze_neues_spiel_zurueck();
    d.woche = 0;
    d.kasse[0] = 500000;
    d.kasse_angezeigt[0] = d.kasse[0];
    for (int32_t k = 0; k < 4; ++k) d.firmenfarbe[k] = static_cast<uint8_t>(k);
    d.gegner_am_zug = -1;
    d.ereignis = -1;
    d.Gitternetz = d.Baeume = d.Stadtgebaeude = d.Stadtname = d.Gebaeudenamen = d.Produktion = 1;
    for (LESEZEICHEN& z : d.lesezeichen) z = LESEZEICHEN{-1, -1};
    spiel_feld->zoom = 1;
    schaue_auf_groesste_stadt();
    if (haupt_dialog == nullptr) return "no panel";
    if (haupt_dialog->speichere_level((d.pfad(PFAD_BEWERB) + "\\bewerb.lvl").c_str()) != 1)
        return "bewerb.lvl not written";
    schreibe_ausgabezeile("saved bewerb");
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
    registriere_skriptbefehl("save", &save);
    registriere_skriptbefehl("load", &load);
    registriere_skriptbefehl("bewerb", &bewerb);
    registriere_skriptbefehl("spielstart", &spielstart);
}
