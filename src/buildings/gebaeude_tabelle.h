// The buildings by index: 1,024 entries, entry 0 always empty, so an index
// fits the ten bits a map cell keeps of it. The table builds and charges,
// demolishes and charges, runs the raw sites' month, sets their capacities
// after loading, keeps the timetables right when a terminal changes, and
// writes and reads its block of the level file.
#pragma once
#include "platform/nicht_kopierbar.h"
#include <cstdint>
#include <memory>

class DATEI_LESER;
class DATEI_SCHREIBER;
class GEBAEUDE;

constexpr int32_t GEBAEUDE_EINTRAEGE = 1024;

// The shops a block's check has read into objects of their own, by table
// index, for the load that takes over the same bytes: a shop's record is the
// longest of the block, and so it is read once.
struct GEBAEUDE_VORAB {
    GEBAEUDE_VORAB();
    ~GEBAEUDE_VORAB();
    std::unique_ptr<GEBAEUDE> eintraege[GEBAEUDE_EINTRAEGE];
};

class GEBAEUDE_TABELLE : NICHT_KOPIERBAR {
public:
    GEBAEUDE_TABELLE();
    ~GEBAEUDE_TABELLE();

    // Creates the selected building (gebaeude_auswahl + ausrichtung) at
    // (x, y) in the first free entry and books it; its index, or 0 when the
    // table is full (nothing built, nothing charged). The caller has tested
    // the site and writes the footprint afterwards.
    int32_t baue_gebaeude(int32_t x, int32_t y);
    // Demolishes the building at that index and books it; 1 when it is
    // gone. A free entry and a leisure building are left alone (0), and the
    // demolish tool then plays no sound and redraws nothing.
    int32_t reisse_ab_gebaeude(int32_t index);
    // The raw-material sites' monthly work.
    void aktualisiere_rohstoffproduzenten();
    // Every building sets its capacity for the current year (after loading).
    void aktualisiere_kapazitaeten();
    // After a rail terminal gained a platform: every stop beginning at
    // (x, y) lists the terminal's platforms anew. The platform count.
    int32_t aktualisiere_fahrplanhalte(int32_t x, int32_t y, int32_t typ, int32_t index);
    // A terminal whose stops begin at (x, y) is gone: the template forgets
    // it and every vehicle loses those stops.
    void entferne_terminal_aus_fahrplaenen(int32_t x, int32_t y, int32_t index);
    // Deletes every building; the map is not touched.
    void loesche_alle();
    void loesche_markierungen();

    // The level-file block: the count, then per building a 20-byte header
    // and its class's record, in index order. false: a write failed.
    bool speichere(DATEI_SCHREIBER& datei);
    // Reads and checks a whole block (types, indexes 1..1023 each once,
    // every record) without touching a global; leaves the reader after the
    // block. With `vorab` the shops it read are kept there, built but in no
    // table; otherwise nothing is built. false: damaged.
    static bool pruefe_block(DATEI_LESER& datei, GEBAEUDE_VORAB* vorab = nullptr);
    // Replaces every building by those of the block; called only after
    // pruefe_block accepted the same bytes, and given what it kept of them.
    // false: it still found damage, and the table is left empty.
    bool lade(DATEI_LESER& datei, GEBAEUDE_VORAB* vorab = nullptr);

    // The object a building of type t at (x, y) is made of (a mine makes
    // `produkt`); none for the platform cells 4, 5 and unknown types. A shop
    // for a file's record asks no town for its customers.
    static GEBAEUDE* erzeuge_objekt(int32_t t, int32_t x, int32_t y, int32_t produkt, bool aus_dem_satz = false);
    // The same for a building whose record a file holds, which fills it.
    static GEBAEUDE* erzeuge_aus_datei(int32_t t, int32_t x, int32_t y);

    // The animated cell a building of type t adds, -1 none.
    static int32_t animation_des_typs(int32_t t);

    GEBAEUDE* hole(int32_t index) const {
        return (index > 0 && index < GEBAEUDE_EINTRAEGE) ? eintraege[index].get() : nullptr;
    }

    std::unique_ptr<GEBAEUDE> eintraege[GEBAEUDE_EINTRAEGE];

private:
    bool lies_gebaeude(DATEI_LESER& datei, GEBAEUDE_VORAB* vorab);
};

extern GEBAEUDE_TABELLE* gebaeude_tabelle;

// Registers the table as the answer to where a building's anchor lies (the
// cells below know only its index); the program and every test program
// call it once before a game runs.
void melde_gebaeude_an();
