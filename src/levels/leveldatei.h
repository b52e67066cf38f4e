// The level and save file: one writer for every kind of level, and the
// first pass of every load, which reads a whole file into plain records and
// checks each value before anything of the running game is touched.
#pragma once
#include "app/ereignis.h"
#include "app/spiel_daten.h"
#include "app/statistik.h"
#include "app/feld.h"
#include "buildings/gebaeude_tabelle.h"
#include "buildings/stadt_verwaltung.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class DATEI_LESER;
class DATEI_SCHREIBER;
class SCHREIB_BLOCK;

// Offsets of the sections at fixed places.
constexpr int64_t LEVEL_VERSATZ_KARTE = 32;
constexpr int64_t LEVEL_VERSATZ_NETZ = LEVEL_VERSATZ_KARTE + KARTE_ZELLEN * 12;
// The older event section starts with the first record's year instead of a count.
constexpr uint32_t LEVEL_ALTE_EREIGNISSE = 1960;
constexpr int32_t LEVEL_ALTE_EREIGNIS_ANZAHL = 27;
constexpr int32_t LEVEL_JAHREZEIT_VERSATZ = 28;

// Where an object block lies in the file's bytes.
struct LEVEL_BLOCK {
    size_t anfang = 0;
    size_t laenge = 0;
};

// Everything a level file holds, as plain values; the object blocks stay in
// the file's bytes and are only located and checked, but for the shops and
// the towns, which the check reads into their objects once.
struct LEVEL_INHALT {
    int32_t spielmodus = 0;
    int32_t gebaeude_zaehler[6] = {};
    int32_t punkte_prozent = 0;
    LEVEL_BLOCK karte;  // the cells stay in the file's bytes
    LEVEL_BLOCK netz;
    int64_t kasse[4] = {};
    int32_t jahreszeit = 1;  // 1..3, already without the stored offset
    LEVEL_BLOCK gebaeude;
    std::unique_ptr<GEBAEUDE_VORAB> gebaeude_vorab;
    LEVEL_BLOCK fahrzeuge;
    LEVEL_BLOCK staedte;
    std::unique_ptr<STAEDTE_VORAB> staedte_vorab;
    // saat_summe of the file's bytes from its start to the end of the town
    // block, which the load seeds the game's generator from.
    uint64_t summe_bis_staedte = 0;
    int32_t woche = 0, monat = 0, jahr = 0;
    double ansicht_x = 0.0, ansicht_y = 0.0;
    int32_t zoom = 1;
    int32_t rotation = 0;
    uint8_t firmenfarbe = 0;
    char firmenname[4][35] = {};
    int8_t ereignis = -1;
    uint8_t ereignis_pause = 0;

    // The sections a file may end before; each is false when the file ended first.
    bool hat_statistik = false;
    STATISTIK statistik{};
    bool hat_ziele = false;
    SPIELZIEL ziele{};
    bool hat_news = false;
    int32_t letzte_produktnews = -1, letzte_fahrzeugnews = -1;
    bool hat_ereignisse = false;
    int32_t ereignis_anzahl = 0;  // records read into `ereignisse` from 0 on
    EREIGNIS ereignisse[EREIGNIS_PLAETZE] = {};
    bool hat_gegner = false;
    LEVEL_BLOCK gegner[3];
    bool hat_gegnerwerte = false;  // sections 23 and 24
    int32_t gegner_am_zug = -1;
    int32_t jahr_wert[3] = {2060, 2060, 2060};
    int32_t prozent_wert[3] = {100, 100, 100};
    LESEZEICHEN lesezeichen[10] = {};
    bool hat_schalter = false;
    int32_t schalter[6] = {};  // grid, trees, town buildings, town names, building names, production
    // How far the quarter month had run when the game was saved, in
    // milliseconds up to VIERTELMONAT_MS; 0 when the file ends before it, as
    // every older file does: the first tick then comes a whole quarter month
    // after the load.
    uint32_t viertelmonat_gelaufen = 0;
};

// How the first pass checks a file. A stored view origin must lie inside
// the scroll range that the view has at one of the screen sizes (a game
// saved at one size loads at another); without the range function it is
// only checked for being a number.
struct LEVEL_PRUEFUNG {
    // Sets the bounds (either order) of the two axes; false when unknown.
    bool (*scrollbereich)(int32_t rotation, int32_t zoom, int32_t breite, double& h1, double& h2, double& v1,
                          double& v2) = nullptr;
    // A career level is read only up to the event records.
    bool nur_bis_ereignisse = false;
};

// The first pass: the whole file in `daten`; true when every section reads
// and every value is in range. On false `grund` says why, and nothing of the
// game has changed.
bool pruefe_leveldatei(const uint8_t* daten, size_t laenge, const LEVEL_PRUEFUNG& pruefung, LEVEL_INHALT& inhalt,
                       std::string& grund);

// The checks of the game's own load: the view's scroll ranges, and for a
// career level only the sections up to the events.
LEVEL_PRUEFUNG level_pruefung(bool karriere);
// A level stored in the editor's mode opens only in the editor: in a game
// it would run as an editor session. The load asks this after the first pass.
bool im_spielmodus_ladbar(int32_t gespeicherter_modus);
// The reason given for such a level.
constexpr const char* GRUND_EDITORLEVEL = "Spielmodus 1 (Editor) ist im Spiel nicht ladbar";
// Whether the game's load takes these bytes as a saved game: the first pass
// as the load makes it, and the mode. false with the reason in `grund`.
bool spiel_nimmt_leveldatei(const uint8_t* daten, size_t laenge, std::string& grund);

// The event section on its own: the count and the records, or the older
// form without a count; into `ereignis_anzahl` and `ereignisse`. false with
// the reason when it is damaged.
bool pruefe_ereignisse(DATEI_LESER& l, LEVEL_INHALT& n, std::string& grund);

// Writes sections 1 to 26 of the running game, row by row of
// `level_felder`; false when any write failed. The mode to store comes from
// the caller (the editor stores a free game).
bool schreibe_leveldatei(DATEI_SCHREIBER& s, int32_t modus);

// What a row of the level file holds, and so where the game's checksum sums it.
enum class LEVEL_FELD_ART : uint8_t {
    SPIEL,    // a field of the game state's own: the checksum's part "spiel"
    ANSICHT,  // the view the game was saved with (origin, zoom, rotation): no game state
    TEIL,     // a subsystem's block: the checksum part of the row's name
    // The rivals' vote year and share: the checksum has never summed them,
    // and summing them now would move every pinned checksum.
    OHNE_PRUEFSUMME,
    // How far the quarter month had run: a reading of the main loop's
    // clock, which the checksum leaves out as it leaves every clock.
    UHRSTAND,
};

// One row of the level file, in file order.
struct LEVEL_FELD {
    const char* name;
    LEVEL_FELD_ART art;
    // Writes the row as the file holds it; false when a write failed.
    bool (*schreibe)(DATEI_SCHREIBER& s, int32_t modus);
    // How the checksum sums a game field whose file form is not its state (a
    // stored offset, a name padded with zeros); none: as the file holds it.
    void (*pruefform)(DATEI_SCHREIBER& s) = nullptr;
};
// The writer's rows: the one list of what a level file keeps.
std::span<const LEVEL_FELD> level_felder();

// The vehicle list block: the count, then per vehicle its type code and
// its own record, from the head of the list (newest first).
bool speichere_fahrzeug_liste(DATEI_SCHREIBER& s);
// Checks the block without building a vehicle; false with the reason.
// `heimatstaedte` gets bit n - 1 for every town n a town car names. With the
// level's map (`karte`, 12 bytes a cell) each road vehicle must also stand
// where its tunnel and bridge flags say.
bool pruefe_fahrzeug_liste(DATEI_LESER& l, std::string& grund, uint64_t* heimatstaedte = nullptr,
                           const uint8_t* karte = nullptr);
// Creates each vehicle of the block at the head of the list and lets it
// read its record, so the list comes back in reverse order.
bool lade_fahrzeug_liste(DATEI_LESER& l);

// The largest level file read: the map is 0.8 MB, and full building,
// vehicle, town and rival blocks add a few MB more; a larger file is damaged.
constexpr uint64_t LEVEL_DATEI_HOECHSTENS = 64u << 20;
// Reads a whole file opened read-only into memory; false when it cannot be
// read or is larger than LEVEL_DATEI_HOECHSTENS.
bool lies_ganze_datei(const std::string& pfad, std::vector<uint8_t>& daten);
// True when a regular file stands under the name but is larger than
// LEVEL_DATEI_HOECHSTENS: a damaged level, not a missing one.
bool level_datei_zu_gross(const std::string& pfad);
// Puts a file together in `bytes` (emptied first) by `schreibe`; false when
// a write failed or the memory for it could not be had.
bool baue_datei(SCHREIB_BLOCK& bytes, const std::function<bool(DATEI_SCHREIBER&)>& schreibe);
// Whether a file's bytes are what its reader takes: true, or false with the
// reason in `grund`.
using DATEI_PRUEFUNG = bool (*)(const uint8_t* daten, size_t laenge, std::string& grund);
// Writes a file, put together in memory by `schreibe` and taken by `pruefe`
// (when given), beside the target and renames it over the target only when
// every write and the close succeeded; the old file stays otherwise, and
// `grund` (when given) says why.
bool schreibe_beiseite_und_ersetze(const std::string& pfad, const std::function<bool(DATEI_SCHREIBER&)>& schreibe,
                                   std::string* grund = nullptr, DATEI_PRUEFUNG pruefe = nullptr);
// As schreibe_beiseite_und_ersetze, but only the putting together and the
// check happen now: writing the file and renaming it go to a worker thread,
// and the call returns at once. False (with `grund`) when the file could not
// be put together or was refused; nothing is written then. Every later
// save, load and read of a level file waits for the worker first.
bool schreibe_im_hintergrund(const std::string& pfad, const std::function<bool(DATEI_SCHREIBER&)>& schreibe,
                             std::string* grund = nullptr, DATEI_PRUEFUNG pruefe = nullptr);
// Waits for a file with the worker; a failed write is kept for
// hole_speicherfehler.
void warte_auf_hintergrund_speicherung();
// A failed write of the worker that was not reported yet: true with the
// file's name and the reason, once. It waits for the worker when `warten`,
// and otherwise only looks at a write that has finished.
bool hole_speicherfehler(bool warten, std::string& pfad, std::string& grund);
// A write of the worker whose result has not been fetched yet.
bool speicherung_im_hintergrund_offen();
// Readies the memory that the saves are put together in for a game whose
// level file has `groesse` bytes: a load calls it, so that the first
// autosave of a session, in the tick that writes it, finds its memory in place.
void halte_spielstand_platz_bereit(size_t groesse);
// The same for a game that no file was loaded for, a world just generated:
// it is put together once, which sizes the memory and touches it.
void halte_spielstand_platz_bereit();
