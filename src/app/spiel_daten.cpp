// The global game state: start values at creation, the visibility test of
// the map view and the folder lookup.
#include "app/spiel_daten.h"

#include "app/gegner.h"
#include "app/statistik.h"
#include "gfx/sound_system.h"
#include "gfx/welt_meldungen.h"
#include "platform/globaler_besitz.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Run time in this state is a difference between two moments, not a running count. The clock
// methods share tick_uhr and pause_beginn: pausing, resuming and restoring a quarter month work by
// moving the start point tick_uhr.zuletzt, so their callers must pass moments from one and the
// same millisecond counter. The constructor makes the state readable before a game exists;
// beginne_spielablauf later resets just the flow flags, and setze_werkzeugwahl_zurueck the tool
// choices.
SPIEL_DATEN* spiel_daten = nullptr;

namespace {

struct PROFIL_ZEILE {
    int32_t wartezeit;
    int32_t reserve[3];
    int32_t jahr;
    int32_t startkapital;
    const char* name;
};

// Row i fills gegner_profile[i], so the order of the rows fixes each rival's index. Down the table
// the wait between turns grows from 2 to 10 ticks while the capital falls by 150000 a row.
constexpr PROFIL_ZEILE GEGNER_PROFILE[5] = {
    {2, {50, 75, 100}, 1959, 1000000, "Dr. Tom Alder"},   {4, {60, 80, 100}, 1959, 850000, "Marlene Brenner"},
    {6, {50, 75, 100}, 1959, 700000, "Dr. Paul Ostrow"},  {8, {30, 70, 100}, 1959, 550000, "Ilse Korb"},
    {10, {70, 85, 100}, 1959, 400000, "Sir Hal Brenner"},
};

// N comes from the array itself, so a text is cut at N - 1 characters: a name[36] keeps 35.
// strncpy writes no end mark when it cuts, hence the explicit one.
template <size_t N>
void kopiere_text(char (&ziel)[N], const char* text) {
    std::strncpy(ziel, text, N - 1);
    ziel[N - 1] = '\0';
}

}  // namespace

// Plain members without an initializer in the header have no value of their own, so a new one
// needs its line here.
SPIEL_DATEN::SPIEL_DATEN() {
    for (LESEZEICHEN& l : lesezeichen) l = {-1, -1};
    for (BESTEN_EINTRAG& b : bestenliste) {
        std::memset(&b, 0, sizeof b);
        kopiere_text(b.name, "Kein Eintrag");
    }
    for (int i = 0; i < 5; ++i) {
        GEGNER_PROFIL& p = gegner_profile[i];
        std::memset(&p, 0, sizeof p);
        p.wartezeit = GEGNER_PROFILE[i].wartezeit;
        for (int k = 0; k < 3; ++k) p.reserve[k] = GEGNER_PROFILE[i].reserve[k];
        p.jahr = GEGNER_PROFILE[i].jahr;
        p.startkapital = GEGNER_PROFILE[i].startkapital;
        kopiere_text(p.name, GEGNER_PROFILE[i].name);
    }
    Installation = 1;
    dialog_offen = 0;
    startphase = 0;
    pausiert = 0;
    musik_neustart = 0;
    std::memset(firmenname, 0, sizeof firmenname);
    kopiere_text(firmenname[0], "Spieler 1");
    woche = 0;
    taskleiste_zustand = 0;
    halt_gewaehlt = 0;
    halt_x = -1;
    halt_y = -1;
    fahrplan_ablage = FAHRPLAN_VORLAGE{};
    minen_art = 0;
    monat = 0;
    umschalt_klick = 0;
    Stadtgebaeude = Stadtname = Gebaeudenamen = Produktion = Baeume = Gitternetz = 1;
    Animationen = 1;
    panel_links = 1;
    Audio = Fahrzeug = Umgebung = Jahreszeiten = Stadtverkehr = Autosave = 1;
    Scrollspeed = 1;
    gegner_am_zug = -1;
    ausrichtung = 0;
    letzte_produktnews = letzte_fahrzeugnews = letzte_gebaeudenews = letzte_wirtschaftsnews = letzte_gegnernews = -1;
    jahr = 1960;
    info_anzeige = 0;
    schwierigkeit = 50;
    wachstum_ziel = 0;
    zoom_ziel = 0;
    punkte_prozent = 0;
    ereignis = -1;
    ereignis_pause = 11;
    for (int32_t& z : gebaeude_zaehler) z = 0;
    vollbild_offen = 0;
    spiel_beendet = 0;
    for (int k = 0; k < 4; ++k) firmenfarbe[k] = static_cast<uint8_t>(k);
    karriere_text_erneut = 0;
    ziel_erreicht = 0;
    bildschirm_breite = 640;
    bildschirm_hoehe = 480;
    bildschirm_links = bildschirm_oben = 0;
    spielmodus = 0;
    for (char*& o : jahreszeit_ordner) o = nullptr;
    // Clearing by bytes suits plain data alone; an element type that gained a std::string or a
    // virtual method could no longer be reset this way.
    std::memset(gebaeude_typen, 0, sizeof gebaeude_typen);
    std::memset(fahrzeug_typen, 0, sizeof fahrzeug_typen);
    std::memset(ereignisse, 0, sizeof ereignisse);
    std::memset(wegsuche_feld, 0, sizeof wegsuche_feld);
    std::memset(fahrplan_puffer, 0, sizeof fahrplan_puffer);
    for (int32_t& s : stadt_schwellen) s = 0;
    std::memset(haus_quoten, 0, sizeof haus_quoten);
    for (int32_t& k : klassen_einw) k = 0;
    stadtgroesse = 0;
    waldart = 0;
    weg_auswahl = 0;
    for (int32_t& w : welt_param) w = 0;
    stadtnamen_satz = 0;
    for (int32_t& w : welt_schalter) w = 0;
    gebaeude_auswahl = 0;
    letztes_werkzeug = 0;
    for (int32_t& k : kauf_auswahl) k = 0;
    for (int32_t& r : stadt_raster) r = 0;
    rotation = 0;
    puffer_breite = puffer_hoehe = 0;
    alte_palette = 1;
    palette_realisiert = 0;
    jahreszeit = 0;
    letzte_stadtnummer = 0;
    gelaende_geaendert = objekte_geaendert = 0;
    std::memset(karte, 0, sizeof karte);
    std::memset(produkte, 0, sizeof produkte);
    kasse[0] = 300000;
    kasse[1] = kasse[2] = kasse[3] = 0;
    // Must follow the lines that set kasse, so that the displayed cash starts equal to the real
    // cash.
    for (int k = 0; k < 4; ++k) kasse_angezeigt[k] = kasse[k];
    setze_ziele_zurueck();
}

// Writes through the pointers of anzeige_schalter, so both methods cover the same switches.
void SPIEL_DATEN::setze_anzeige_schalter(int32_t wert) {
    for (int32_t* w : anzeige_schalter()) *w = wert;
}

void SPIEL_DATEN::leere_lesezeichen() {
    for (LESEZEICHEN& z : lesezeichen) z = LESEZEICHEN{-1, -1};
}

// Not the constructor's values: there weg_auswahl, welt_param, welt_schalter and gebaeude_auswahl
// are 0.
void SPIEL_DATEN::setze_werkzeugwahl_zurueck() {
    stadtgroesse = 0;
    waldart = 0;
    weg_auswahl = 2;
    for (int32_t& p : welt_param) p = 2;
    for (int32_t& s : welt_schalter) s = 1;
    gebaeude_auswahl = -1;
    letztes_werkzeug = 0;
    for (int32_t& k : kauf_auswahl) k = 0;
}

void SPIEL_DATEN::stelle_uhren(uint32_t jetzt) {
    for (UHR* u : {&bild_uhr, &animations_uhr, &tick_uhr, &gegner_uhr}) {
        u->zuletzt = jetzt;
        u->jetzt = jetzt;
        u->abstand = 0;
    }
    // Keeps a paused state at zero run time too; an older pause_beginn would make the unsigned
    // difference in viertelmonat_gelaufen wrap to a huge value, capped to a full quarter month.
    pause_beginn = jetzt;
}

uint32_t SPIEL_DATEN::viertelmonat_gelaufen(uint32_t jetzt) const {
    if (spielmodus == MODUS_EDITOR) return 0;
    // With the last tick at 10000 and a pause begun at 14000, the answer stays 4000 however late
    // `jetzt` is.
    const uint32_t bis = pausiert != 0 ? pause_beginn : jetzt;
    return std::min(bis - tick_uhr.zuletzt, VIERTELMONAT_MS);
}

void SPIEL_DATEN::setze_viertelmonat(uint32_t gelaufen, uint32_t jetzt) {
    gelaufen = std::min(gelaufen, VIERTELMONAT_MS);
    // For 4000 ms run at 100000 the start point becomes 96000. If `gelaufen` exceeds `jetzt` the
    // value wraps, and the later unsigned subtraction undoes that.
    tick_uhr.zuletzt = jetzt - gelaufen;
    tick_uhr.jetzt = jetzt;
    tick_uhr.abstand = gelaufen;
    pause_beginn = jetzt;
}

// Last tick at 10000, paused at 14000, resumed at 20000: zuletzt moves to 16000, and 4000 ms have
// run, as before the pause.
void SPIEL_DATEN::schalte_pause(uint32_t jetzt) {
    if (pausiert == 0) {
        pausiert = 1;
        pause_beginn = jetzt;
        return;
    }
    pausiert = 0;
    // The quarter month goes on from where the pause held it.
    tick_uhr.zuletzt += jetzt - pause_beginn;
}

// Touches no clock: pausiert is cleared without the shift that schalte_pause makes, so
// stelle_uhren or setze_viertelmonat has to set the quarter month.
void SPIEL_DATEN::beginne_spielablauf() {
    spiel_beendet = 0;
    // The end of a free game stops the clock with this flag and no pop-up
    // of the panel ever clears it: the next game would stand still.
    dialog_offen = 0;
    // A pause belongs to the game it was set in; no file keeps it.
    pausiert = 0;
    ziel_erreicht = 0;
    laden_vom_start = 0;
    karriere_text_erneut = 0;
}

// The sound system goes first, while the global still names it, then the
// rivals, then the rest of the state.
SPIEL_DATEN::~SPIEL_DATEN() {
    gib_global_frei(eigenes_sound_system_, sound_system);
    // Members die in reverse order of declaration, which would leave the rivals, declared first,
    // until last; the explicit reset ends them while the rest of the state still exists.
    for (std::unique_ptr<GEGNER>& g : gegner) g.reset();
}

void SPIEL_DATEN::besitze_sound_system(std::unique_ptr<SOUND_SYSTEM> neu) {
    besitze_global(eigenes_sound_system_, sound_system, std::move(neu));
}

// `art` is not checked and must be one of the kinds 0..8. The reference points into the table
// itself.
const std::string& SPIEL_DATEN::pfad(int art) const {
    // An install mode outside 0..2 would pick another kind's folder, or none.
    const int modus = (Installation >= 0 && Installation <= 2) ? Installation : 0;
    // Kind 1 in mode 2 gives entry 5.
    return pfade[3 * art + modus];
}

int32_t SPIEL_DATEN::pruefe_sichtbar(int32_t x, int32_t y) const {
    return welt_meldungen().ist_sichtbar(x, y, rotation);
}
