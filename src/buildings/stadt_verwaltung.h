// The town manager: the 63 town slots (slot s holds town s + 1), the table
// of town names with their in-use flags, founding and removing towns, the
// update and monthly sales of all towns, the towns' block in the level
// file, and the names of new terminals after the nearest town.
#pragma once
#include "platform/nicht_kopierbar.h"
#include <cstdint>
#include <memory>

class DATEI_LESER;
class DATEI_SCHREIBER;
class STADT;

constexpr int32_t STADT_PLAETZE = 63;
constexpr int32_t STADTNAMEN = 128;
constexpr int32_t STADTNAME_LAENGE = 20;  // 19 characters and the zero
constexpr int32_t NAMENSZUSAETZE = 12;
// The first field of the block: the 128 flags and the reserved area behind them.
constexpr int32_t STADTBLOCK_KOPF = 2048;
constexpr int32_t STADTBLOCK_RESERVE = (STADTBLOCK_KOPF - 4 * STADTNAMEN) / 4;

// The towns a block's check has read, by slot, for the load that takes over
// the same bytes: a town's record is read once. `ganz` once the whole block
// read well.
struct STAEDTE_VORAB {
    STAEDTE_VORAB();
    ~STAEDTE_VORAB();
    std::unique_ptr<STADT> staedte[STADT_PLAETZE];
    bool ganz = false;
};

class STADT_VERWALTUNG : NICHT_KOPIERBAR {
public:
    STADT_VERWALTUNG();
    ~STADT_VERWALTUNG();

    // Reads "Names%d.txt" of the data folder into the name table and frees
    // every name; a file that cannot be opened changes nothing.
    void lade_stadtnamen();
    // A new town at (x, y): its slot 0..62, or -1 when none was founded. On
    // a cell of an existing town that town grows instead and the answer is
    // its number 1..63, which is no slot.
    int32_t gruende_stadt(int32_t x, int32_t y);
    void loesche_stadt(int32_t x, int32_t y);
    int32_t loesche_alle();
    void aktualisiere_staedte();
    void aktualisiere_verkaeufe();
    // Every town puts on its streets the cars its size calls for.
    void aktualisiere_stadtverkehr();
    // Customers a shop of the type finds at (x, y) in town `stadt`; flag 1
    // for a planned shop not yet counted in the town's zone grid.
    int32_t berechne_kundenpotential(int32_t x, int32_t y, int32_t stadt, int32_t typ, int32_t flag) const;
    // The name of a new terminal at (x, y): the nearest town's name with its
    // next suffix, or empty without towns. `text` holds at least 35 bytes.
    void erzeuge_terminalname(int32_t x, int32_t y, char* text);

    // The level-file block: the flags with the reserved area, the count and
    // one record per town. speichere counts each town's population and
    // rating on the map first, as a load does; false when a write failed.
    // pruefe_block reads and checks the whole block and touches no global;
    // with `vorab` it keeps the towns it read there, otherwise it builds
    // nothing. lade replaces the towns (only after pruefe_block accepted the
    // same bytes, and given what it kept of them) and is false when it still
    // finds damage.
    bool speichere(DATEI_SCHREIBER& datei);
    // `staedte` (when given) gets bit n - 1 for every town n in the block.
    static bool pruefe_block(DATEI_LESER& datei, uint64_t* staedte = nullptr, STAEDTE_VORAB* vorab = nullptr);
    bool lade(DATEI_LESER& datei, STAEDTE_VORAB* vorab = nullptr);

    // Copies name entry i into a town name field of 35 bytes.
    void kopiere_name(int32_t i, char* ziel) const;

    std::unique_ptr<STADT> staedte[STADT_PLAETZE];
    int32_t name_belegt[STADTNAMEN];
    int32_t reserviert[STADTBLOCK_RESERVE];
    char namen[STADTNAMEN][STADTNAME_LAENGE];
    char zusaetze[NAMENSZUSAETZE][10];
};

extern STADT_VERWALTUNG* stadt_verwaltung;
