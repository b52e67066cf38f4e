// The one global game state: rivals, bookmarks, rival profiles, data
// folders, options, calendar, game mode, screen geometry, the static tables,
// the map, the clocks of the main loop, the picture holders and the cash.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "app/ereignis.h"
#include "app/fahrplan_halt.h"
#include "app/fahrzeug_typ.h"
#include "app/gebaeude_typ.h"
#include "app/produkt.h"
#include "gfx/pixel_block.h"
#include "gfx/puffer_bild.h"
#include "gfx/wing_bild.h"
#include "app/feld.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class GEGNER;

// Game modes
constexpr int32_t MODUS_EDITOR = 1;
constexpr int32_t MODUS_FREIES_SPIEL = 2;
constexpr int32_t MODUS_KARRIERE = 3;
constexpr int32_t MODUS_MISSION = 4;

// A quarter month of the calendar in milliseconds of play: one tick of the
// main loop comes when more than this has passed since the last.
constexpr uint32_t VIERTELMONAT_MS = 15000;

// Kinds of the data-folder table; the entry of kind k is pfade[3k + Installation].
constexpr int PFAD_DATEN = 0;
constexpr int PFAD_BILDER = 1;
constexpr int PFAD_LANDSCHAFT = 2;
constexpr int PFAD_OBJEKTE = 3;
constexpr int PFAD_FX = 4;
constexpr int PFAD_MISSION = 5;
constexpr int PFAD_SZENARIO = 6;
constexpr int PFAD_KARRIERE = 7;
constexpr int PFAD_BEWERB = 8;
constexpr int PFAD_ARTEN = 9;

struct GEGNER_PROFIL {
    int32_t wartezeit;  // ticks between two turns
    int32_t reserve[3];
    int32_t jahr;
    int32_t startkapital;
    char name[52];
};

struct BESTEN_EINTRAG {
    char name[36];
    int32_t punkte;
};

// A view bookmark: the map cell at the centre of the view; -1, -1 is empty.
struct LESEZEICHEN {
    int32_t x;
    int32_t y;
};

// Last, now and elapsed milliseconds of one timed activity of the main loop.
struct UHR {
    uint32_t zuletzt = 0;
    uint32_t jetzt = 0;
    uint32_t abstand = 0;
};

class SOUND_SYSTEM;

class SPIEL_DATEN : NICHT_KOPIERBAR {
public:
    SPIEL_DATEN();
    ~SPIEL_DATEN();

    // 1 when the cell lies in the part of the map the map view shows.
    int32_t pruefe_sichtbar(int32_t x, int32_t y) const;
    // The folder of data kind k for the install mode in force.
    const std::string& pfad(int art) const;
    // The construction tools' choices as a new game or level starts them.
    void setze_werkzeugwahl_zurueck();
    // The game-flow flags of a game that begins, whatever the game before
    // left behind: not ended, no pop-up holding the clock, no pause, no goal
    // decided, no load pop-up or briefing owed to the start menu. Every way
    // into a game passes here: the take-over of a level and the free-game start.
    void beginne_spielablauf();
    // The six display switches in the level file's order: grid, trees, town
    // buildings, town names, building names, production.
    std::array<int32_t*, 6> anzeige_schalter() {
        return {&Gitternetz, &Baeume, &Stadtgebaeude, &Stadtname, &Gebaeudenamen, &Produktion};
    }
    // Every clock of the main loop starts from `jetzt`: nothing of it is due
    // until its whole step has passed.
    void stelle_uhren(uint32_t jetzt);
    // How far the current quarter month has run at `jetzt`, in milliseconds
    // since the last tick, at most a whole quarter month (a tick that a
    // pop-up holds back is due, however long it waits). The time paused
    // does not count, and in the editor, which runs no calendar, nothing has run.
    uint32_t viertelmonat_gelaufen(uint32_t jetzt) const;
    // The quarter month goes on at `jetzt` as one that has run `gelaufen`
    // milliseconds (at most a whole one): the next tick comes when the rest
    // of it has passed.
    void setze_viertelmonat(uint32_t gelaufen, uint32_t jetzt);
    // The pause command: pauses or resumes the game at `jetzt`. The quarter
    // month stands while the game is paused, so that the tick after the
    // pause comes as long after it as it would have come after the moment
    // the pause began.
    void schalte_pause(uint32_t jetzt);
    // Sets all six display switches to one value.
    void setze_anzeige_schalter(int32_t wert);
    // No bookmark set: every slot holds -1, -1.
    void leere_lesezeichen();

    std::unique_ptr<GEGNER> gegner[3];
    LESEZEICHEN lesezeichen[10];
    BESTEN_EINTRAG bestenliste[10];
    GEGNER_PROFIL gegner_profile[5];
    // 27 entries; held as strings, so a long current folder overflows nothing.
    std::string pfade[27];
    int32_t Installation;
    int32_t dialog_offen;
    int32_t pausiert;
    // While paused: the moment the pause began (see schalte_pause).
    uint32_t pause_beginn = 0;
    int32_t musik_neustart;
    char firmenname[4][35];
    int32_t woche;
    int32_t taskleiste_zustand;
    int32_t halt_gewaehlt, halt_x, halt_y;
    FAHRPLAN_VORLAGE fahrplan_ablage;  // timetable clipboard, owned by the timetable screen
    int32_t minen_art;
    int32_t monat;
    int32_t umschalt_klick;
    int32_t Stadtgebaeude, Stadtname, Gebaeudenamen, Produktion, Baeume, Gitternetz;
    int32_t Animationen;
    int32_t panel_links;
    int32_t Audio, Fahrzeug, Umgebung, Jahreszeiten, Stadtverkehr, Autosave;
    uint8_t Scrollspeed;
    int32_t gegner_am_zug;
    int32_t ausrichtung;
    int32_t letzte_produktnews, letzte_fahrzeugnews, letzte_gebaeudenews, letzte_wirtschaftsnews, letzte_gegnernews;
    int32_t jahr;
    int32_t info_anzeige;
    int32_t schwierigkeit;
    int32_t wachstum_ziel;
    int32_t zoom_ziel;
    int32_t punkte_prozent;
    int8_t ereignis;
    uint8_t ereignis_pause;
    int32_t gebaeude_zaehler[6];  // Holz, Sport, Spielwaren, Schmuck, Elektronik, Auto
    int32_t vollbild_offen;
    int32_t spiel_beendet;
    // 1 while the load pop-up stands for the start menu's choice: its cancel,
    // or a slot that will not load, returns to the start menu.
    int32_t laden_vom_start = 0;
    uint8_t firmenfarbe[4];
    int32_t karriere_text_erneut;
    int32_t ziel_erreicht;
    // 1 from the start of a game or level until its first start pop-up
    // closes: the music waits for the player until then.
    int32_t startphase;
    int32_t bildschirm_breite, bildschirm_hoehe, bildschirm_links, bildschirm_oben;
    int32_t spielmodus;
    char* jahreszeit_ordner[3];  // "\spring", "\summer", "\autumn", owned by STAMM_DATEN
    GEBAEUDE_TYP gebaeude_typen[GEBAEUDE_TYP_PLAETZE];
    FAHRZEUG_TYP fahrzeug_typen[FAHRZEUG_TYP_PLAETZE];
    EREIGNIS ereignisse[EREIGNIS_PLAETZE];
    uint8_t wegsuche_feld[65536];
    uint8_t fahrplan_puffer[100];
    UHR bild_uhr;
    UHR animations_uhr;
    UHR tick_uhr;
    UHR gegner_uhr;
    int32_t stadt_schwellen[4];
    uint8_t haus_quoten[5][6];
    int32_t klassen_einw[7];
    int32_t stadtgroesse;
    int32_t waldart;
    int32_t weg_auswahl;
    int32_t welt_param[5];
    int32_t stadtnamen_satz;
    int32_t welt_schalter[4];
    int32_t gebaeude_auswahl;
    int32_t letztes_werkzeug;
    int32_t kauf_auswahl[3];
    int32_t stadt_raster[27 * 27];
    int32_t rotation;
    int32_t puffer_breite, puffer_hoehe;
    uint32_t alte_palette, palette_realisiert;
    WING_BILD kacheln;
    PUFFER_BILD schilder;
    PUFFER_BILD firmenschilder[4];
    PUFFER_BILD gelaende_puffer, bild_puffer, objekt_puffer_a, objekt_puffer_b;
    PUFFER_BILD zeilen_puffer;
    PUFFER_BILD tile;
    PIXEL_BLOCK baum_blatt, hang_blatt, strassen_blatt, masken_blatt, bruecken_blatt, ueber_blatt;
    WING_BILD schrift_1;
    PIXEL_BLOCK schrift_2;
    PUFFER_BILD animationen_blatt[12];
    PIXEL_BLOCK fahrzeug_blaetter[24];
    PIXEL_BLOCK bahnhof_blaetter[16];
    PIXEL_BLOCK laden_blaetter[24];
    PIXEL_BLOCK gebaeude_blaetter[87];
    int32_t jahreszeit;
    int32_t letzte_stadtnummer;
    int32_t gelaende_geaendert, objekte_geaendert;
    FELD karte[KARTE_ZELLEN];
    PRODUKT produkte[ANZAHL_PRODUKTE];
    int64_t kasse[4];
    int64_t kasse_angezeigt[4];

    // Takes the sound system that the start-up made; the global
    // `sound_system` names it until this state goes.
    void besitze_sound_system(std::unique_ptr<SOUND_SYSTEM> neu);

private:
    std::unique_ptr<SOUND_SYSTEM> eigenes_sound_system_;
};

extern SPIEL_DATEN* spiel_daten;
