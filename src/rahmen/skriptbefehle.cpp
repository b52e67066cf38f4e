// `welt SEED [ROTATION [ZOOM]]`: starts a free game on a world generated from
// the seed (or keeps the game that runs) and shows the middle of the map in
// the given view rotation and zoom (16: the overview). The map view's own
// commands: `feld`, `werkzeug`, `karte`, `zelle`, `vorschau`. `pruefsumme`
// prints the checksum of the game state, `datum` the calendar, `zustand`
// what the player sees.
#include "rahmen/skriptbefehle.h"

#include "app/gegner.h"
#include "rahmen/hauptfenster.h"
#include "app/nachrichten.h"
#include "app/skript_hilfe.h"
#include "levels/pruefsumme.h"
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "app/statistik.h"
#include "landscape/landschaft.h"
#include "landscape/markierung.h"
#include "rahmen/level_skriptbefehle.h"
#include "mapview/spiel_feld.h"
#include "screens/kauf_skriptbefehle.h"
#include "panel/haupt_dialog.h"
#include "panel/spieler_fenster.h"
#include "panel/stadtwachstum_fenster.h"
#include "platform/fenster.h"
#include "platform/skriptbefehl.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "tracks/wege_netz.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string welt(const std::vector<std::string>& arg) {
    long long saat = 0, drehung = 0, zoom = 1;
    if (arg.empty() || arg.size() > 3 || !lies_zahl(arg[0], saat, 0, 0xFFFFFFFFLL) ||
        (arg.size() >= 2 && !lies_zahl(arg[1], drehung, 0, 3)) ||
        (arg.size() == 3 && (!lies_zahl(arg[2], zoom) || (zoom != 1 && zoom != 2 && zoom != 4 && zoom != 16))))
        return "needs SEED [ROTATION 0..3 [ZOOM 1, 2, 4 or 16]]";
    auto* haupt = static_cast<HAUPTFENSTER*>(AfxGetMainWnd());
    if (spiel_daten == nullptr || stamm_daten == nullptr || landschaft == nullptr || haupt == nullptr)
        return "the program has not started";
    if (spiel_feld == nullptr) {
        // The free-game start as the new-game screen's OK gives it with its
        // defaults, but the smallest start capital; the world comes from SEED.
        if (haupt->fs_start != nullptr) haupt->SendMessage(WM_START_ZU, 0, START_ABBRUCH);
        setze_feste_saat(true, static_cast<uint32_t>(saat));
        haupt->fs_spielstart.reset();
        haupt->fs_spielstart = std::make_unique<FS_SPIELSTART>();
        haupt->fs_spielstart->wahl_startkapital = 0;
        haupt->fs_spielstart->uebernimm_wahl();
        haupt->SendMessage(WM_SPIELSTART_ZU, 0, 0);
        if (spiel_feld == nullptr) return "the free game did not start";
        // The start chain answered as its OKs without a change would: the
        // player keeps name and colour, no rival is chosen, the start is 1960.
        if (haupt_dialog != nullptr && haupt_dialog->spieler_fenster != nullptr)
            haupt_dialog->spieler_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
        if (haupt->fs_select_gegner != nullptr) haupt->fs_select_gegner->SendMessage(WM_COMMAND, ID_PROD1_OK, 0);
        if (haupt_dialog != nullptr && haupt_dialog->stadtwachstum_start_fenster != nullptr)
            haupt_dialog->stadtwachstum_start_fenster->SendMessage(WM_COMMAND, POPUP_OK, 0);
    }
    // The view turns as the panel's rotation strips turn it: that loads the
    // buildings' pictures seen from this side, sets the axes from the origin
    // (a scroll step starts from the axis position) and draws the view anew.
    // Only the place and the zoom are the script's; the overview places itself.
    spiel_feld->zoom = static_cast<int32_t>(zoom);
    if (zoom != 16) spiel_feld->setze_ursprung_auf(128, 128);
    spiel_feld->drehe_ansicht(static_cast<int32_t>(drehung));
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
        std::snprintf(spiel, sizeof spiel, " knopf %d werkzeug %d zoom %d",
                      static_cast<int>(haupt_dialog->aktiver_knopf), static_cast<int>(spiel_feld->werkzeug),
                      static_cast<int>(spiel_feld->zoom));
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

std::string zahlen(const std::vector<std::string>& arg, size_t anzahl, long long* werte) {
    if (arg.size() != anzahl) return "wrong number of arguments";
    for (size_t i = 0; i < anzahl; ++i)
        if (!lies_zahl(arg[i], werte[i])) return "not a number: " + arg[i];
    return {};
}

// `feld X Y`: the screen pixel of the middle of cell (X, Y) in the current
// view, so that a script clicks cells whatever the seed, rotation and zoom.
std::string feld(const std::vector<std::string>& arg) {
    long long w[2] = {};
    if (std::string f = zahlen(arg, 2, w); !f.empty()) return "needs X Y: " + f;
    if (spiel_feld == nullptr) return "no map view";
    const std::string kopf = "feld " + std::to_string(w[0]) + " " + std::to_string(w[1]);
    int32_t px = 0, py = 0;
    if (w[0] < 0 || w[0] > 253 || w[1] < 0 || w[1] > 253 ||
        !spiel_feld->feld_mitte(static_cast<int32_t>(w[0]), static_cast<int32_t>(w[1]), px, py)) {
        melde_zeile(kopf + " unsichtbar");
        return {};
    }
    POINT p{px, py};
    spiel_feld->ClientToScreen(&p);
    melde_zeile(kopf + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    return {};
}

// `werkzeug NAME [N]`: a map tool as the panel's buttons choose it, for
// scripts that want one without clicking: zeiger, info, zoom Z, heben, abreissen,
// strasse K, schiene K (way kind 2..6), bruecke, tunnel, bahnsteig,
// gebaeude T [AUSRICHTUNG], stadt.
std::string werkzeug(const std::vector<std::string>& arg) {
    if (spiel_feld == nullptr || spiel_daten == nullptr) return "no map view";
    if (arg.empty() || arg.size() > 3) return "needs NAME [N]";
    long long n[2] = {0, 0};
    for (size_t i = 1; i < arg.size(); ++i)
        if (!lies_zahl(arg[i], n[i - 1])) return "not a number: " + arg[i];
    SPIEL_FELD& v = *spiel_feld;
    SPIEL_DATEN& d = *spiel_daten;
    const std::string& name = arg[0];
    v.tunnelmodus = 0;
    v.brueckenmodus = 0;
    if (name == "zeiger") {
        v.werkzeug = WERKZEUG_ZEIGER;
    } else if (name == "info") {
        v.werkzeug = WERKZEUG_INFO;
    } else if (name == "zoom") {
        v.werkzeug = WERKZEUG_ZOOM;
        d.zoom_ziel = static_cast<int32_t>(n[0]);
    } else if (name == "heben") {
        v.werkzeug = WERKZEUG_HEBEN_SENKEN;
    } else if (name == "abreissen") {
        v.werkzeug = WERKZEUG_ABREISSEN;
    } else if (name == "strasse" || name == "schiene") {
        const long long gegeben = arg.size() > 1 ? n[0] : (name == "strasse" ? 3 : 4);
        // A number too large for a way kind must not wrap round into one.
        const int32_t art = gegeben == static_cast<int32_t>(gegeben) ? static_cast<int32_t>(gegeben) : 0;
        const bool strasse = ist_baubare_wegart(art) && ist_strassenart(art);
        if (name == "strasse" ? !strasse : !ist_schienenart(art)) return "no such way kind";
        v.werkzeug = name == "strasse" ? WERKZEUG_STRASSE : WERKZEUG_SCHIENE;
        if (wege_netz != nullptr) wege_netz->setze_wegtyp(art - 1);
    } else if (name == "bruecke" || name == "tunnel") {
        if (v.werkzeug != WERKZEUG_STRASSE && v.werkzeug != WERKZEUG_SCHIENE) return "choose a way kind first";
        (name == "bruecke" ? v.brueckenmodus : v.tunnelmodus) = 1;
    } else if (name == "bahnsteig") {
        v.werkzeug = WERKZEUG_BAHNSTEIG;
    } else if (name == "gebaeude") {
        if (arg.size() < 2 || n[0] < 0 || n[0] > 26 || n[1] < 0 || n[1] > 3) return "needs TYPE [ORIENTATION]";
        v.werkzeug = WERKZEUG_GEBAEUDE;
        d.gebaeude_auswahl = static_cast<int32_t>(n[0]);
        d.ausrichtung = static_cast<int32_t>(n[1]);
    } else if (name == "stadt") {
        v.werkzeug = WERKZEUG_STADT;
    } else {
        return "no such tool: " + name;
    }
    // A new tool starts with a fresh pick, as the panel's buttons do.
    v.feld_x = v.feld_y = v.altes_feld_x = v.altes_feld_y = -1;
    return {};
}

// `karte`: the player's cash, what the last clicks left for the panel, the
// last way preview's price, the zoom and the picked cell.
std::string karte(const std::vector<std::string>& arg) {
    if (!arg.empty()) return "takes no arguments";
    if (spiel_daten == nullptr) return "the program has not started";
    const SPIEL_DATEN& d = *spiel_daten;
    std::string z = "karte kasse " + std::to_string(d.kasse[0]) + " info_anzeige " + std::to_string(d.info_anzeige) +
                    " halt_gewaehlt " + std::to_string(d.halt_gewaehlt);
    if (markierung != nullptr) z += " wegbaukosten " + std::to_string(markierung->kosten);
    if (spiel_feld != nullptr)
        z += " zoom " + std::to_string(spiel_feld->zoom) + " feld " + std::to_string(spiel_feld->feld_x) + " " +
             std::to_string(spiel_feld->feld_y);
    melde_zeile(z);
    return {};
}

// `vorschau`: what the building preview shows the player: the entrance
// arrow's direction and the outlines the map view draws, and the type whose
// name and price the panel shows.
std::string vorschau(const std::vector<std::string>& arg) {
    if (!arg.empty()) return "takes no arguments";
    if (spiel_feld == nullptr || haupt_dialog == nullptr) return "no map view";
    const EINBLENDUNGS_SUMME s = spiel_feld->einblendungs_summe();
    char zeile[128];
    std::snprintf(zeile, sizeof zeile, "vorschau pfeil %d weiss %d gelb %d rot %d neubau %d", static_cast<int>(s.pfeil),
                  static_cast<int>(s.umrisse[0]), static_cast<int>(s.umrisse[1]), static_cast<int>(s.umrisse[2]),
                  static_cast<int>(haupt_dialog->neubau_gezeigt));
    melde_zeile(zeile);
    return {};
}

// `zelle X Y`: what a cell holds, for checking what a click built.
std::string zelle(const std::vector<std::string>& arg) {
    long long w[2] = {};
    if (std::string f = zahlen(arg, 2, w); !f.empty()) return "needs X Y: " + f;
    if (spiel_daten == nullptr) return "the program has not started";
    const int32_t x = static_cast<int32_t>(w[0]), y = static_cast<int32_t>(w[1]);
    if (!auf_karte(x, y)) return "outside the map";
    const FELD& f = spiel_daten->karte[feld_index(x, y)];
    melde_zeile("zelle " + std::to_string(x) + " " + std::to_string(y) + " hoehe " +
                std::to_string(f.lies(feld_bits::hoehe)) + " wegtyp " + std::to_string(f.lies(feld_bits::wegtyp)) +
                " bruecke " + std::to_string(f.lies(feld_bits::bruecke)) + " tunnel " +
                std::to_string(f.lies(feld_bits::tunnel)) + " baum " + std::to_string(f.lies(feld_bits::baum)));
    return {};
}

// `buchungen`: the player's cash and this year's bookings of the goods
// chain, so that a script sees each kind of money move.
std::string buchungen(const std::vector<std::string>& arg) {
    if (!arg.empty()) return "takes no arguments";
    if (spiel_daten == nullptr) return "the program has not started";
    const STATISTIK& s = statistik_daten;
    char zeile[256];
    std::snprintf(zeile, sizeof zeile, "buchungen kasse %lld rohstoffe %d fahrtkosten %d verkauf %d werbung %d",
                  static_cast<long long>(spiel_daten->kasse[0]), static_cast<int>(s.rohstoff_kosten[0][1]),
                  static_cast<int>(s.fahrtkosten[0][1]), static_cast<int>(s.einnahmen[0][1]),
                  static_cast<int>(s.sonstige_kosten[0][1]));
    melde_zeile(zeile);
    return {};
}

}  // namespace

void registriere_gebaeude_skriptbefehle();
void registriere_panel_skriptbefehle();
void registriere_stadtauto_skriptbefehl();
void registriere_fahrzeug_skriptbefehle();
void registriere_info_skriptbefehl();

void registriere_spiel_skriptbefehle() {
    registriere_skriptbefehle({{"welt", &welt},
                               {"pruefsumme", &pruefsumme},
                               {"datum", &datum},
                               {"zustand", &zustand},
                               {"feld", &feld},
                               {"werkzeug", &werkzeug},
                               {"karte", &karte},
                               {"zelle", &zelle},
                               {"vorschau", &vorschau},
                               {"buchungen", &buchungen}});
    registriere_level_skriptbefehle();
    registriere_gebaeude_skriptbefehle();
    registriere_stadtauto_skriptbefehl();
    registriere_kauf_skriptbefehle();
    registriere_panel_skriptbefehle();
    registriere_fahrzeug_skriptbefehle();
    registriere_info_skriptbefehl();
}
