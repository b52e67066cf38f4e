// `welt SEED [ROTATION [ZOOM]]`: generates a world from the seed (or keeps the one
// already shown), starts its clock as a free game starts, opens the map view
// over it in the main window and shows the middle of the map in the given
// view rotation and zoom. `pruefsumme` prints the checksum of the game state,
// `datum` the calendar.
#include "app/skriptbefehle.h"

#include "app/pruefsumme.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "landscape/landschaft.h"
#include "levels/level_skriptbefehle.h"
#include "mapview/spiel_feld.h"
#include "platform/fenster.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"
#include "platform/zufall.h"

#include <charconv>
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
    CWnd* haupt = AfxGetMainWnd();
    if (spiel_daten == nullptr || stamm_daten == nullptr || landschaft == nullptr || haupt == nullptr)
        return "the program has not started";
    SPIEL_DATEN& d = *spiel_daten;
    if (spiel_feld == nullptr) {
        spiel_srand(static_cast<uint32_t>(saat));
        d.spielmodus = MODUS_FREIES_SPIEL;
        if (d.jahreszeit < 1 || d.jahreszeit > 3) d.jahreszeit = 1;
        // The map view comes first, as at a game start: it makes the building
        // table and the town manager that the generated industries and towns
        // go into.
        spiel_feld = new SPIEL_FELD();
        landschaft->loesche_karte();
        landschaft->erzeuge_welt();
        stamm_daten->lade_kartengrafik();
        spiel_feld->erzeuge(0, RECT{0, 0, 0, 0}, haupt);
        // The clock runs from here, as at the start of a free game: the
        // calendar at its first week, every clock of the loop at now.
        d.monat = 0;
        d.woche = 0;
        d.spiel_beendet = 0;
        const uint32_t jetzt = timeGetTime();
        for (UHR* u : {&d.bild_uhr, &d.animations_uhr, &d.tick_uhr, &d.gegner_uhr}) *u = UHR{jetzt, jetzt, 0};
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

}  // namespace

void registriere_spiel_skriptbefehle() {
    registriere_skriptbefehl("welt", &welt);
    registriere_skriptbefehl("pruefsumme", &pruefsumme);
    registriere_skriptbefehl("datum", &datum);
    registriere_level_skriptbefehle();
}
