// The buildings by index: 1,024 entries, entry 0 always empty; a map cell
// with a building stores its index. Until the buildings are built, its
// operations build nothing and change nothing.
#pragma once
#include <cstdint>

class DATEI_LESER;
class DATEI_SCHREIBER;
class GEBAEUDE;

constexpr int32_t GEBAEUDE_EINTRAEGE = 1024;

class GEBAEUDE_TABELLE {
public:
    GEBAEUDE_TABELLE();
    ~GEBAEUDE_TABELLE();
    GEBAEUDE_TABELLE(const GEBAEUDE_TABELLE&) = delete;
    GEBAEUDE_TABELLE& operator=(const GEBAEUDE_TABELLE&) = delete;

    // Creates the selected building with its footprint corner at (x, y);
    // its index, or 0 when nothing was built.
    int32_t baue_gebaeude(int32_t x, int32_t y);
    void reisse_ab_gebaeude(int32_t index);
    void aktualisiere_rohstoffproduzenten() {}
    // PLATZHALTER(GEBAEUDE_TABELLE): capacities by year; nothing to do yet.
    void aktualisiere_kapazitaeten() {}
    // The platform count of building i; updates the timetable stops at the
    // terminal whose first platform starts at (x, y).
    int32_t aktualisiere_fahrplanhalte(int32_t x, int32_t y, int32_t typ, int32_t index);
    // The building block of the level file. PLATZHALTER(GEBAEUDE_TABELLE):
    // until the buildings are built the block is written empty and only an
    // empty block is accepted.
    bool speichere(DATEI_SCHREIBER& datei);
    // Reads and checks the whole block, building nothing and touching no
    // global; leaves the reader after the block. False: damaged.
    static bool pruefe_block(DATEI_LESER& datei);
    // Replaces the buildings by the block's; only after pruefe_block took
    // the same bytes. False when it still finds the block damaged.
    bool lade(DATEI_LESER& datei);
    GEBAEUDE* hole(int32_t index) const {
        return (index > 0 && index < GEBAEUDE_EINTRAEGE) ? eintraege[index] : nullptr;
    }

    GEBAEUDE* eintraege[GEBAEUDE_EINTRAEGE];
};

extern GEBAEUDE_TABELLE* gebaeude_tabelle;
