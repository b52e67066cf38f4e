// `welt SEED [ROTATION [ZOOM]]`: starts a free game on a world generated from
// the seed (or keeps the game that runs) and shows the middle of the map in
// the given view rotation and zoom. `pruefsumme` prints the checksum of the
// game state, `datum` the calendar, `zustand` what the player sees.
#include "app/skriptbefehle.h"

#include "app/gegner.h"
#include "app/hauptfenster.h"
#include "app/nachrichten.h"
#include "app/pruefsumme.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "landscape/landschaft.h"
#include "levels/level_skriptbefehle.h"
#include "mapview/spiel_feld.h"
#include "panel/haupt_dialog.h"
#include "platform/fenster.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool zahl(const std::string& s, long long* wert) {
    const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), *wert);
    return fehler == std::errc() && ende == s.data() + s.size();
}

std::string welt(const std::vector<std::string>& arg) {
    long long saat = 0, drehung = 0, zoom = 1;
    if (arg.empty() || arg.size() > 3 || !zahl(arg[0], &saat) || saat < 0 || saat > 0xFFFFFFFFLL ||
        (arg.size() >= 2 && (!zahl(arg[1], &drehung) || drehung < 0 || drehung > 3)) ||
        (arg.size() == 3 && (!zahl(arg[2], &zoom) || (zoom != 1 && zoom != 2 && zoom != 4))))
        return "needs SEED [ROTATION 0..3 [ZOOM 1, 2 or 4]]";
    auto* haupt = static_cast<HAUPTFENSTER*>(AfxGetMainWnd());
    if (spiel_daten == nullptr || stamm_daten == nullptr || landschaft == nullptr || haupt == nullptr)
        return "the program has not started";
    SPIEL_DATEN& d = *spiel_daten;
    if (spiel_feld == nullptr) {
        // The free-game start as the new-game screen's OK gives it with its
        // defaults, but the smallest start capital; the world comes from SEED.
        if (haupt->fs_start != nullptr) haupt->SendMessage(WM_START_ZU, 0, START_ABBRUCH);
        setze_feste_saat(true, static_cast<uint32_t>(saat));
        delete haupt->fs_spielstart;
        haupt->fs_spielstart = new FS_SPIELSTART();
        haupt->fs_spielstart->wahl_startkapital = 0;
        haupt->fs_spielstart->uebernimm_wahl();
        haupt->SendMessage(WM_SPIELSTART_ZU, 0, 0);
        if (spiel_feld == nullptr) return "the free game did not start";
    }
    d.rotation = static_cast<int32_t>(drehung);
    spiel_feld->zoom = static_cast<int32_t>(zoom);
    spiel_feld->setze_scrollbereiche();
    spiel_feld->setze_ursprung_auf(128, 128);
    for (FELD& f : d.karte) f.setze(feld_bits::feldchange, 1);
    d.gelaende_geaendert = 1;
    d.objekte_geaendert = 1;
    spiel_feld->aktualisiere_ansicht();
    return {};
}

std::string datum(const std::vector<std::string>& arg) {
    if (!arg.empty()) return "takes no arguments";
    if (spiel_daten == nullptr) return "the program has not started";
    const SPIEL_DATEN& d = *spiel_daten;
    schreibe_ausgabezeile("datum " + std::to_string(d.jahr) + " " + std::to_string(d.monat) + " " +
                          std::to_string(d.woche));
    return {};
}

std::string pruefsumme(const std::vector<std::string>& arg) {
    if (!arg.empty()) return "takes no arguments";
    for (const std::string& zeile : pruefsummen_zeilen()) schreibe_ausgabezeile(zeile);
    return {};
}

// `zustand`: one line of what the player sees of the running game: the
// panel's button and the map tool, zoom, pause, the building orientation,
// the grid, the panel side, the player's cash, and the rivals taking part.
std::string zustand(const std::vector<std::string>& arg) {
    if (!arg.empty()) return "takes no arguments";
    if (spiel_daten == nullptr) return "the program has not started";
    const SPIEL_DATEN& d = *spiel_daten;
    char spiel[64] = " kein_spiel";
    if (spiel_feld != nullptr && haupt_dialog != nullptr)
        std::snprintf(spiel, sizeof spiel, " knopf %d werkzeug %d zoom %d", static_cast<int>(haupt_dialog->aktiver_knopf),
                      static_cast<int>(spiel_feld->werkzeug), static_cast<int>(spiel_feld->zoom));
    int gegner[3] = {};
    for (int k = 0; k < 3; ++k) gegner[k] = d.gegner[k] != nullptr ? static_cast<int>(d.gegner[k]->zustand) : 0;
    char zeile[256];
    std::snprintf(zeile, sizeof zeile,
                  "zustand%s pause %d ausrichtung %d gitter %d panel_links %d kasse %lld gegner %d %d %d", spiel,
                  static_cast<int>(d.pausiert), static_cast<int>(d.ausrichtung), static_cast<int>(d.Gitternetz),
                  static_cast<int>(d.panel_links), static_cast<long long>(d.kasse[0]), gegner[0], gegner[1], gegner[2]);
    melde_zeile(zeile);
    return {};
}

}  // namespace

void registriere_spiel_skriptbefehle() {
    registriere_skriptbefehl("welt", &welt);
    registriere_skriptbefehl("pruefsumme", &pruefsumme);
    registriere_skriptbefehl("datum", &datum);
    registriere_skriptbefehl("zustand", &zustand);
    registriere_level_skriptbefehle();
}
