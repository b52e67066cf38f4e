// One town: its 27 x 27 square with the zone grid and the street plan, its
// population and rating, the growth scans and the pending building site,
// its shop list and monthly sales, and its record in the level file.
#pragma once
#include "platform/nicht_kopierbar.h"
#include "platform/vorrat.h"
#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;

constexpr int32_t STADT_SEITE = 27;
constexpr int32_t STADT_FELDER = STADT_SEITE * STADT_SEITE;
// Every cell of the square could name a shop of its own, so the shop list
// never needs more; it is sized once with the town.
constexpr int32_t STADT_LADEN_PLAETZE = STADT_FELDER;
// A zone list has room for this many cells.
constexpr int32_t ZONENLISTE_PLAETZE = 232;
// The record in the level file: the manager's 12 bytes, then the town's.
constexpr int32_t STADT_SATZ_BYTES = 5911;
constexpr int32_t STADT_NAME_LAENGE = 35;
// House kinds: 1..41 houses of classes 0..5, 42..47 special buildings,
// 48..53 the building sites of classes 0..5.
constexpr int32_t HAUSART_SONDERBAU = 42;
constexpr int32_t HAUSART_BAUSTELLE = 48;
constexpr int32_t HAUSARTEN = 53;

// One cell of a scan list, as offsets in the square.
struct STADT_PUNKT {
    int32_t dx;
    int32_t dy;
};

// A town that goes leaves its memory to the next: a load replaces every
// town, each a block the heap takes back and hands out slowly.
class STADT : NICHT_KOPIERBAR, public AUS_DEM_VORRAT {
public:
    // Town `nummer` with its square from (x, y); unless ohne_erzeugung is set
    // the founding generation runs at once and leaves its result in `erzeugt`.
    explicit STADT(int32_t nummer = 0, int32_t x = 0, int32_t y = 0, int32_t ohne_erzeugung = 1);
    // A town whose zones, street plan and name the record that `lade` reads
    // next gives: made without the defaults that record replaces. Until it
    // has read one it holds no town to use.
    struct FUER_DEN_SATZ {};
    STADT(int32_t nummer, int32_t x, int32_t y, FUER_DEN_SATZ);
    virtual ~STADT() = default;

    // Population and rating
    void zaehle_einwohner();
    int32_t berechne_einwohner_und_wertung();

    // Monthly sales and shops
    void aktualisiere_verkauf();
    // Lists the town's shops of type 21..26 and lets them mark their
    // catchment in stadt_raster; any other type only clears list and grid.
    void sammle_laeden(int32_t laden_typ);

    // Buildings and the map
    void addiere_einfluss(int32_t x, int32_t y, int32_t delta);
    // 1 when the rectangle x..x+w-1, y..y+d-1 overlaps the square without
    // its last row and column.
    int32_t pruefe_ueberlappung(int32_t x, int32_t y, int32_t w, int32_t d) const;
    void raeume_stadtgebiet();

    // Town traffic (stadt_verkehr.cpp): a random free straight street of
    // the town, or (-1, -1); the cars brought towards their number, or all
    // town cars removed where the traffic is off; one car added by the
    // growth step when the town lacks one.
    void suche_freie_strasse(int32_t& x, int32_t& y);
    void aktualisiere_stadtverkehr();
    // The part of the town's square that lies on the map, as offsets from
    // its origin: dx0 <= dx < dx1, dy0 <= dy < dy1.
    struct AUSSCHNITT {
        int32_t dx0, dy0, dx1, dy1;
    };
    AUSSCHNITT ausschnitt_auf_karte() const;
    void ergaenze_stadtauto();

    // Growth (stadt_wachstum.cpp)
    int32_t aktualisiere();
    void vollende_baustelle();
    void wachse_bis_ziel();
    void sammle_zu_hohe_haeuser();
    void stufe_haus_ab();
    int32_t sammle_bauplaetze();
    int32_t baue_haus();
    int32_t erzeuge_ortskern();

    // Streets (stadt_strassen.cpp)
    void erzeuge_strassenplan();
    void setze_planteil(int32_t dx, int32_t dy);
    int32_t berechne_planteil(int32_t dx, int32_t dy) const;
    static int32_t vereinige_wegteile(int32_t a, int32_t b);
    void sammle_strassenplaetze();
    void baue_strasse();

    // The record from offset 12 on (the manager writes number and origin).
    // lade reads it and counts the town on the map; lies_satz only reads it,
    // for a town whose map is not loaded yet.
    bool speichere(DATEI_SCHREIBER& datei) const;
    bool lade(DATEI_LESER& datei);
    bool lies_satz(DATEI_LESER& datei);
    // Checks the town's part of a record (5,899 bytes) without touching
    // anything; false when a value lies outside what the game can hold.
    static bool pruefe_satz(DATEI_LESER& datei);

    // The house kind of a cell: -2 off the map, 0 where no house can stand
    // (no town, trees, bridge, building object), else the low 6 bits.
    static int32_t hausart(int32_t x, int32_t y);
    // Class 0..5 of a house kind 1..41; -1 for anything else.
    static int32_t hausklasse(int32_t art);
    // How much a building of type `typ` on the town's cells adds to its
    // attractiveness (industry takes away); 0 for the types that count nothing.
    static int32_t gebaeude_wertung(int32_t typ);

    // The shop list: table indexes, the last one found first.
    int32_t laeden[STADT_LADEN_PLAETZE];
    int32_t laden_anzahl = 0;
    int32_t wertung = 0;
    int32_t wachstums_wartezeit = 0;
    int32_t anzahl_autos = 0;
    int32_t terminalzaehler = 0;
    int32_t reserviert[3] = {0, 0, 0};
    int32_t abstufen_ende = -1;
    int32_t namen_index = -1;
    int32_t erzeugt = 0;
    int32_t zonen[STADT_SEITE][STADT_SEITE];
    int32_t strassenplan[STADT_SEITE][STADT_SEITE];
    int32_t nummer = 0;
    int32_t ursprung_x = 0;
    int32_t ursprung_y = 0;
    int32_t fehlversuche = 0;
    int32_t gebaut = 0;
    int32_t listen_ende[6];
    int32_t haeuser_je_zone[6][6];
    int32_t felder_je_zone[6];
    // Filled from the start by each scan and read only up to its end
    // (listen_ende, or the scan's own count); the places beyond hold nothing.
    STADT_PUNKT zonenlisten[6][ZONENLISTE_PLAETZE];
    int32_t baustelle_x = -1;
    int32_t baustelle_y = -1;
    int32_t geplantes_haus = 0;
    int32_t groessenstufe = 0;
    int32_t gezaehlte_felder = 0;
    int32_t stadt_einw = 0;
    int32_t strassen_ende = -1;
    char name[STADT_NAME_LAENGE];

    // Cells of each house kind 1..53 in the town scanned last by
    // sammle_zu_hohe_haeuser; one table for all towns.
    static int32_t hauszaehler[HAUSARTEN];

private:
    // The slope piece (wegteil) for a stored slope variant 1..4.
    static constexpr int32_t HANGTEIL[5] = {0, 12, 14, 15, 13};
    // Lays a way piece (wegteil) on a cell without object, clearing its trees.
    static void lege_teil(int32_t x, int32_t y, int32_t wegteil);

    // The town's own cells of the square (raster index) and, among them,
    // the cells of shops (raster index, building index, type), in scan order;
    // the population is counted on the way. The monthly sales read them for
    // all six shop kinds from one scan.
    void erfasse_felder();
    void sammle_erfasste_laeden(int32_t laden_typ);
    struct LADENFELD {
        int16_t feld;
        int16_t index;
        int32_t typ;
    };
    int16_t eigene_felder[STADT_FELDER];
    int32_t eigene_anzahl = 0;
    LADENFELD ladenfelder[STADT_FELDER];
    int32_t ladenfelder_anzahl = 0;

    // The lists, counts and scratch of a town before its first scan.
    void leere_listen();
    // A new car on a free street; false when the town has none.
    bool erzeuge_stadtauto();
    // Appends to zone list z; a full list stops taking cells, and the
    // caller's counts go on all the same.
    void haenge_an(int32_t z, int32_t dx, int32_t dy);
    // Writes house kind k onto a cell of the square (trees cleared, the
    // town's number in the word and in stadtnum).
    void markiere_hausfeld(int32_t x, int32_t y, int32_t art);
    // The kind of a class range with the lowest hauszaehler count.
    static int32_t seltenste_art(int32_t von, int32_t bis);
};
