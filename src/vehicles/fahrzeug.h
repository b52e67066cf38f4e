// The common base of every vehicle (truck, train, town car): position,
// heading, speed state, timetable, cargo, route stack, running costs and
// wagons, the one virtual interface through which the game speaks to any
// vehicle, the lookups over the vehicle list and the base save record.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/vorrat.h"
#include "app/fahrplan_halt.h"
#include "app/punkt_liste.h"

#include <cstdint>
#include <memory>

class DATEI_LESER;
class DATEI_SCHREIBER;
class WAGGON;

// Vehicle type codes, also written ahead of each vehicle in a level file.
constexpr int32_t FAHRZEUGTYP_LKW = 1;
constexpr int32_t FAHRZEUGTYP_SCHIENE = 2;
constexpr int32_t FAHRZEUGTYP_MONORAIL = 3;
constexpr int32_t FAHRZEUGTYP_SUPRALEITER = 4;
constexpr int32_t FAHRZEUGTYP_STADTAUTO = 8;
// Kept for the rivals' id lookup, which never answers a town car.
constexpr int32_t TYP_STADTAUTO = FAHRZEUGTYP_STADTAUTO;
// The codes of the trains, one per rail kind.
constexpr bool ist_zugtyp(int32_t typ) { return typ >= FAHRZEUGTYP_SCHIENE && typ <= FAHRZEUGTYP_SUPRALEITER; }

constexpr int32_t WAGGONS_HOECHSTENS = 6;

// Aligned to the cache line: the fields a frame reads of every vehicle
// (position, step, speed, the new-stop and departure marks) fill the
// object's first two lines, and a vehicle starting within a line would
// spread them over three. A vehicle that goes leaves its memory to the next
// of its size: town cars come and go every month, and a load replaces every
// vehicle.
class alignas(64) FAHRZEUG : NICHT_KOPIERBAR, public AUS_DEM_VORRAT {
public:
    // A blank vehicle that touches neither the map nor the id counter; the
    // derived classes build their part through the constructor below.
    FAHRZEUG();
    // The base part of a truck, train (typ 1..4) or town car (typ 8) at cell
    // (x, y). The name is accepted and not kept.
    FAHRZEUG(int32_t x, int32_t y, const char* name, int32_t modell, int32_t typ);
    virtual ~FAHRZEUG();

    virtual int32_t aktualisiere() { return 1; }
    virtual void wende() {}
    virtual int32_t pruefe_blockade() { return 0; }
    // The base record: false when a write failed.
    virtual bool speichere(DATEI_SCHREIBER& datei);
    // Reads the base record; false when a read failed or it is damaged.
    virtual bool lade(DATEI_LESER& datei);
    virtual void waehle_naechstes_ziel() {}
    virtual void berechne_route_direkt() {}
    virtual void berechne_route() {}
    virtual void setze_auf_feld() {}
    virtual void ordne_waggons() {}
    virtual void fahre_feld() {}
    virtual int32_t pruefe_abfahrbereit() { return 0; }
    virtual void haenge_waggon_an(int32_t, int32_t, int32_t) {}
    virtual void bewege_waggons() {}
    virtual void entferne_waggon(int32_t) {}
    virtual void entlade() {}
    virtual int32_t belade() { return 0; }
    // Goods to and from the building under the vehicle: stored there, or
    // taken out for the vehicle's company. Without a building nothing moves.
    virtual int32_t liefere_ware(int32_t produkt, int32_t menge);
    virtual int32_t hole_ware(int32_t produkt, int32_t menge);
    // The building under the vehicle, or null when its cell holds none.
    class GEBAEUDE* gebaeude_unter() const;
    virtual void berechne_tempo() {}

    // What the check of one record found: why it refused the record (null
    // when it took it), and the id the record carries.
    struct SATZ_BEFUND {
        const char* grund = nullptr;
        int32_t id = 0;
    };
    // Reads and checks one base record without building anything: every
    // index it carries (stop, cells, nodes, model, wagons, cargo, route),
    // and what the kind asks beyond that (`zusatz`, when given, answers its
    // reason or null); with a `typ_code` the record's own type must be that
    // code. Each refusal names its own check in `befund`.
    static bool pruefe_satz(DATEI_LESER& datei, const char* (*zusatz)(const FAHRZEUG&) = nullptr, int32_t typ_code = 0,
                            const uint8_t* karte = nullptr, SATZ_BEFUND* befund = nullptr);
    // Whether the tunnel and bridge flags fit the cell the vehicle stands on
    // in `karte`, a map as the level file lays it out (12 bytes a cell): in a
    // tunnel only on a tunnel or portal cell, on a bridge only on a bridge
    // cell. A road vehicle that says otherwise marks a lane where the cell
    // has none and leaves the mark behind when it is released.
    bool steht_passend(const uint8_t* karte) const;
    static constexpr int32_t SATZ_GROESSE = 473;  // without wagons and route
    // The 64-byte position block of the record (x at byte 0 ... spur at 60),
    // and the range checks of every field the base record carries (the
    // reason of the first that fails, or null).
    static constexpr int32_t POSITION_GROESSE = 64;
    void lies_position(const uint8_t* pos);
    void schreibe_position(uint8_t* pos) const;
    static const char* felder_fehler(const FAHRZEUG& f);

    // Lookups over the vehicle list.
    static FAHRZEUG* suche_auf_feld(int32_t x, int32_t y);
    static FAHRZEUG* suche_an_bildpunkt(int32_t px, int32_t py);
    static FAHRZEUG* suche_nach_id(int32_t id);
    // The speed model of the first truck or town car on lane `spur` of cell
    // (x, y); KEIN_VORDERMANN when none stands there.
    static constexpr int32_t KEIN_VORDERMANN = 1000;
    static int32_t hole_tempo_modell_auf_spur(int32_t x, int32_t y, int32_t spur);
    // The same vehicle found by a walk over the whole list, or null: the
    // answer the cell index must give.
    static const FAHRZEUG* erster_auf_spur_der_liste(int32_t x, int32_t y, int32_t spur);
    int32_t suche_waggon(int32_t produkt, int32_t platz) const;
    static int32_t pruefe_tunnel_belegt(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    static int32_t pruefe_bruecke_belegt(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // The fields every frame reads of every vehicle, in its update and in
    // its drawing, come first: with the object on a line of its own they
    // fill two cache lines, and thousands of vehicles touch no more than
    // those. The rest follow in the order of the record.
    int32_t aktiv = 0;
    int32_t wartezeit = 0;
    int32_t am_halt = 0;
    int32_t angekommen = 0;
    int32_t im_tunnel = 0;
    int32_t auf_bruecke = 0;
    int32_t verdeckt = 0;
    uint8_t x = 0, y = 0;
    uint8_t position_frei[2] = {};  // carried in the record, read by nobody
    int32_t schritt = 0;
    uint8_t anzeige_x = 0, anzeige_y = 0;
    uint8_t fahrtrichtung_neu = 0, fahrtrichtung = 0, fahrtrichtung_alt = 0;
    uint8_t vorher_x = 0, vorher_y = 0;
    uint8_t spur = 0;
    int32_t schritte = 0;
    int32_t tempo_aktuell = 0;
    int32_t anfahrzaehler = 0;
    int32_t tempo_modell = 0;
    int32_t fahrtkosten = 0;
    int32_t neues_ziel = 0;
    int32_t abfahrt = 0;
    int32_t sichtbar = 0;
    int32_t abfahrsignal = 0;
    int32_t modell = 0;
    int32_t typ = 0;
    int32_t ladung_produkt = -1;
    int32_t ladung_menge = 0;
    int32_t bild_links = -1, bild_rechts = -1, bild_oben = -1, bild_unten = -1;

private:
    // Kept by the index of vehicles by cell, and read at each move: the next
    // vehicle of the chain this one is filed in, the cell it is filed under
    // (-1 for none), and its place in the list's order (larger is earlier;
    // 0 while unlisted).
    FAHRZEUG* naechster_auf_feld = nullptr;
    int32_t index_feld = -1;
    uint64_t listen_rang = 0;

public:
    // Asked at each move, as the index is.
    PUNKT_LISTE route;
    uint32_t abfahrtszeit = 0, ankunftszeit = 0, fahrzeit = 0;
    int32_t angezeigt = 0;
    int32_t angehalten = 0;
    int32_t letzter_halt = 0;
    int32_t anzahl_halte = 0;
    int32_t umwege = 0;
    int32_t letzter_knoten = 0;
    int32_t knotenport = 0;
    int32_t umgesetzt = 0;
    uint8_t wendezaehler = 0;
    int32_t fahrplan_geaendert = 0;
    // Moves on to the timetable's next stop: the one after the current, or
    // stop 0 past the last one or on an empty one. The change mark is cleared.
    void gehe_zum_naechsten_halt();
    // The stops an OK of the timetable screen writes back; `herkunft` says
    // for each row the row it held before the edit, -1 for none (rows only
    // move up, as a deleted row leaves a gap that the later ones close).
    // Unchanged stops leave the vehicle as it is. Changed ones take the
    // stop it heads for and the one it served last along to their places in
    // the new list; where one of them is gone, the stop after the last
    // served one (or the one now in its place) stands in, so both always
    // name stops the vehicle has. When the stop it heads for is another
    // terminal now, it is marked to plan anew.
    void uebernimm_halte(const FAHRPLAN_HALT (&neu)[FAHRPLAN_HALTE], const int8_t (&herkunft)[FAHRPLAN_HALTE]);
    // Every stop at the terminal whose first cell is (tx, ty) taken out of
    // the timetable, as when that terminal is torn down.
    void entferne_halte_bei(int32_t tx, int32_t ty);
    // The building index of the terminal stop k names (the object of its
    // first cell), or -1 for an empty stop or one out of range.
    int32_t halt_objekt(int32_t k) const;
    // Whether it stands on the terminal of stop k: a truck in its bay, a
    // train on one of its platforms.
    virtual bool steht_am_halt(int32_t) const { return false; }
    // The route from node `start` to the nearest cell of stop `halt_nr` that has
    // a node, as (node, port) pairs from the start; empty when none is
    // reached. With `ohne` the search keeps out of the start node's held ports.
    void plane_route_zum_halt(int32_t start, int32_t halt_nr, bool ohne);
    int32_t bild_wort = 0;  // carried with the rectangle in the record
    int32_t kosten_runde = 0;
    int32_t kosten_letzte_runde = 0;
    uint8_t signalzaehler = 0;
    std::unique_ptr<WAGGON> waggons[WAGGONS_HOECHSTENS];
    int32_t anzahl_waggons = 0;
    int32_t knoten_x = 0, knoten_y = 0;
    int32_t halt = 0;
    uint8_t fuenf_bytes[5] = {};  // carried in the record, read by nobody
    int32_t id = 0;
    int32_t firma = 0;
    uint8_t ladeplan[FAHRPLAN_HALTE][LADEPLAN_PAARE][2] = {};
    int32_t voll_laden[FAHRPLAN_HALTE] = {};
    int32_t halt_bleiben[FAHRPLAN_HALTE] = {};
    int32_t erstes_wort = 0;  // carried first in the record, read by nobody
    int32_t wegart = 0;
    FAHRPLAN_HALT halte[FAHRPLAN_HALTE];

    // The month marks of the main loop: cleared at each month change for a
    // vehicle whose monatsmarke is 1. Not in the record.
    int32_t monatsmarke = 0;
    int32_t monatszaehler = 0;
    int32_t haltezaehler = 0;

protected:
    // Stands to start again: it gathers speed from a crawl.
    void starte_neu();
    // Removes stop k, moving the later stops and their cargo rows down.
    void entferne_halt(int32_t k);

    // The steps of the frame that trucks and trains share.
    // Whether the vehicle's cell is on screen, into `sichtbar`.
    void aktualisiere_sichtbar();
    // On to the next cell, then whether it is seen there.
    void fahre_weiter() {
        fahre_feld();
        aktualisiere_sichtbar();
    }
    // A vehicle switched off or waiting only learns whether it can be seen;
    // true then, and its frame is over.
    bool steht_still();
    // Every third departure asks the map view for its sound.
    void zaehle_abfahrsignal();
    // A vehicle told to change its stop takes the next one; with fewer than
    // two stops it waits instead, and the answer is false.
    bool nimm_neues_ziel();
    // At its stop the vehicle stands and loads; it leaves when loading is
    // done, or waits `warten` frames before it tries again.
    void lade_am_halt(int32_t warten);
    // The count of `angekommen` at which it has reached its stop.
    virtual int32_t angekommen_am_halt() const { return 1; }
    // A stop chosen that names the terminal the vehicle stands on is served
    // where it stands, as an arrival is, once a wait is over: it has
    // arrived, with no route and no departure. True then. A vehicle whose
    // stops all name that one terminal keeps to it as to a single stop.
    bool bedient_halt_hier();
    // The stop it heads for and the one it served last, numbered in the
    // stops `alt` it had, taken along into the stops it has now as above.
    void folge_den_halten(const FAHRPLAN_HALT (&alt)[FAHRPLAN_HALTE], const int8_t (&herkunft)[FAHRPLAN_HALTE]);
    // Step 0 of a cell: the display cell and heading follow the vehicle, and
    // its model's running costs for the cell are counted.
    void betritt_feld();

private:
    friend class FAHRZEUG_FELDER;
};
