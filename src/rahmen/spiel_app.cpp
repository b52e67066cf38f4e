// Start-up of the program: finds the data drive, creates the game state,
// the rivals, the landscape engine and the main window, reads the options,
// fills the data-folder table, loads the fonts and opens the start menu.
#include "rahmen/spiel_app.h"

#include "app/gegner.h"
#include "bau/welt.h"
#include "rahmen/hauptfenster.h"
#include "app/nachrichten.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "gfx/grafikdatei.h"
#include "gfx/sound_system.h"
#include "landscape/landschaft.h"
#include "panel/haupt_dialog.h"
#include "platform/format/sichere_datei.h"
#include "platform/globaler_besitz.h"
#include "platform/ohne_abbau.h"
#include "platform/system.h"
#include "platform/zufall.h"
#include "rahmen/rahmen_meldungen.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

int32_t tick_laenge = static_cast<int32_t>(VIERTELMONAT_MS);
int32_t umgebung_zaehler = 0;
const char* const OPTIONEN_DATEI = "korvat.ini";

namespace {

// The eight options in the order they are read and written back.
struct OPTION {
    const char* schluessel;
    int32_t SPIEL_DATEN::*feld;
};
constexpr OPTION OPTIONEN[] = {
    {"Audio", &SPIEL_DATEN::Audio},
    {"Fahrzeug", &SPIEL_DATEN::Fahrzeug},
    {"Umgebung", &SPIEL_DATEN::Umgebung},
    {"Stadtverkehr", &SPIEL_DATEN::Stadtverkehr},
    {"Animationen", &SPIEL_DATEN::Animationen},
    {"Jahreszeiten", &SPIEL_DATEN::Jahreszeiten},
    {"Autosave", &SPIEL_DATEN::Autosave},
};

std::string cd_pfad(const char* rest) { return std::string(1, cd_laufwerk) + ":\\" + rest; }

// The data-folder table: per kind, the folder for install modes 0, 1, 2
// (C: the CD, A: the current folder at start-up).
void fuelle_pfade(SPIEL_DATEN& d, const std::string& ordner) {
    enum QUELLE { C, A };
    struct ART {
        QUELLE modus[3];
        const char* cd;
    };
    constexpr ART ARTEN[PFAD_ARTEN] = {
        {{C, A, A}, "korvat"},            // PFAD_DATEN
        {{C, C, A}, "korvat"},            // PFAD_BILDER
        {{C, A, A}, "korvat"},            // PFAD_LANDSCHAFT
        {{C, C, A}, "korvat"},            // PFAD_OBJEKTE
        {{C, C, C}, "korvat\\fx"},        // PFAD_FX
        {{C, C, C}, "korvat\\mission"},   // PFAD_MISSION
        {{C, C, C}, "korvat\\scenario"},  // PFAD_SZENARIO
        {{C, C, C}, "korvat\\karriere"},  // PFAD_KARRIERE
        {{A, A, A}, nullptr},             // PFAD_BEWERB
    };
    for (int art = 0; art < PFAD_ARTEN; ++art) {
        for (int modus = 0; modus < 3; ++modus) {
            std::string& eintrag = d.pfade[3 * art + modus];
            if (art == PFAD_BEWERB) eintrag = ordner + "\\bewerb";
            else if (ARTEN[art].modus[modus] == C) eintrag = cd_pfad(ARTEN[art].cd);
            else eintrag = ordner;
        }
    }
}

// A write killed before its rename leaves its file beside the target, and
// only the next write of the same file clears it: a slot that is never
// saved again would keep one for good, unseen in the game's lists. So every
// start clears the leftovers of processes that are gone beside each file the
// game writes: the save slots and their titles (the editor's too), the
// autosave, the result file and the options. A running program's save in
// progress stays.
void raeume_schreibreste_weg(const SPIEL_DATEN& d, const std::string& ini) {
    std::vector<std::filesystem::path> ziele;
    for (const std::string& name : HAUPTDIALOG::spielstand_dateien(d.pfad(PFAD_BEWERB)))
        ziele.push_back(wandle_pfad(name));
    ziele.push_back(wandle_pfad(punkte_datei_pfad()));
    ziele.push_back(wandle_pfad(ini));
    raeume_reste_weg(ziele);
}

}  // namespace

SPIEL_APP::SPIEL_APP() = default;

// A program that ended without its main window's close leaves nothing behind.
SPIEL_APP::~SPIEL_APP() {
    loesche_landschaft();
    gib_spiel_daten_frei();
}

void SPIEL_APP::gib_spiel_daten_frei() { gib_global_frei(eigene_spiel_daten_, spiel_daten); }

BOOL SPIEL_APP::InitInstance() {
    // The screens hear what the world reports from the first step on. The
    // receiver owns the panel while a game runs and is never destroyed: an
    // end by exit() must not delete the panel after the window and drawing
    // tables it uses have gone; the normal end has deleted it with the map.
    static OHNE_ABBAU<RAHMEN_MELDUNGEN> meldungen;
    setze_welt_meldungen(&*meldungen);
    // The world's lower folders reach the higher ones from the start, too.
    melde_welt_an();
    sound_system = nullptr;

    for (char laufwerk = 'A'; laufwerk <= 'Z'; ++laufwerk) {
        cd_laufwerk = laufwerk;
        const std::string wurzel = std::string(1, laufwerk) + ":\\";
        if (GetDriveTypeA(wurzel.c_str()) == DRIVE_CDROM) break;
    }

    tick_laenge = static_cast<int32_t>(VIERTELMONAT_MS);
    umgebung_zaehler = 0;
    spiel_srand_zeit();
    anzeige_srand_zeit();

    besitze_global(eigene_spiel_daten_, spiel_daten, std::make_unique<SPIEL_DATEN>());
    SPIEL_DATEN& d = *spiel_daten;
    for (int k = 0; k < 3; ++k) d.gegner[k] = std::make_unique<GEGNER>(k, k);

    const std::string ordner = hole_aktuellen_ordner();
    const std::string ini = ordner + "\\" + OPTIONEN_DATEI;
    d.Installation = static_cast<int32_t>(GetPrivateProfileIntA("INSTALL", "Installation", 0, ini.c_str()));
    // A mode outside 0..2 would pick another kind's folder: such a file counts as mode 0.
    if (d.Installation < 0 || d.Installation > 2) d.Installation = 0;
    for (const OPTION& o : OPTIONEN)
        d.*o.feld = static_cast<int32_t>(GetPrivateProfileIntA("OPTIONEN", o.schluessel, 1, ini.c_str()));
    d.Scrollspeed = static_cast<uint8_t>(GetPrivateProfileIntA("OPTIONEN", "Scrollspeed", 1, ini.c_str()) & 0xFF);

    fuelle_pfade(d, ordner);
    raeume_schreibreste_weg(d, ini);

    erzeuge_landschaft();

    HAUPTFENSTER* haupt = new HAUPTFENSTER();
    m_pMainWnd = haupt;

    haupt->SendMessage(WM_LOGO_AUF, 0, 0);

    d.besitze_sound_system(std::make_unique<SOUND_SYSTEM>(haupt, RECT{0, 0, 0, 0}));

    const std::string& daten = d.pfad(PFAD_DATEN);
    d.schrift_1.lade(daten + "\\font_1.rwm", nullptr, 1);
    d.tile.lade(daten + "\\tile.rwm");
    d.schrift_2.lade(daten + "\\font_2.rwm");

    haupt->SendMessage(WM_START_AUF, 0, 0);
    haupt->SendMessage(WM_LOGO_ZU, 0, 0);

    d.jahreszeit = 1;
    return TRUE;
}

void schreibe_optionen_zurueck(const SPIEL_DATEN& d) {
    const std::string ini = d.pfade[2] + "\\" + OPTIONEN_DATEI;
    // All eight in one write: a write of the file per key would wait for
    // the disk sixteen times on the way out.
    PROFIL_WERT werte[std::size(OPTIONEN) + 1];
    size_t n = 0;
    for (const OPTION& o : OPTIONEN) werte[n++] = {o.schluessel, std::to_string(d.*o.feld)};
    werte[n] = {"Scrollspeed", std::to_string(static_cast<unsigned>(d.Scrollspeed))};
    if (schreibe_profil_werte("OPTIONEN", werte, ini.c_str())) return;
    melde_schreibfehler(nullptr, "Der Montanor", "Die Optionen konnten nicht gespeichert werden", "options not written",
                        ini, profil_schreibfehler());
}
