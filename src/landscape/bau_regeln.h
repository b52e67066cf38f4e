// The construction rules: where each building type may stand, the building
// type on a cell, track pieces and exits, tunnel and bridge costs. It holds
// no data: every rule works on the game state and answers 1 (allowed) or 0
// (refused) without a message.
#pragma once
#include <cstdint>

// Construction status: why the last platform addition built nothing, the
// codes 0 to 5 in this order.
enum BAUSTATUS : int32_t {
    BAUSTATUS_OK,
    BAUSTATUS_MAX_SPUREN,
    BAUSTATUS_GEBAEUDE_IM_WEG,
    BAUSTATUS_WEG_IM_WEG,
    BAUSTATUS_GELAENDE_UNGEEIGNET,
    BAUSTATUS_ZU_NAHE,
};

class BAU_REGELN {
public:
    // The building type standing on the cell, 0..63, or -2 for none. Rail
    // terminals report their own type on the head line, 5 (types 6, 8) or
    // 4 (types 7, 9) on the platform lines. The most used cell query.
    int32_t hole_gebaeudetyp(int32_t x, int32_t y) const;

    // May the selected type (ausrichtung + gebaeude_auswahl) stand with its
    // footprint w x d anchored at (x, y)? The world generator passes
    // fuer_weltgenerator 1: its industries do not depend on the player's cash.
    int32_t pruefe_bauplatz(int32_t x, int32_t y, int32_t w, int32_t d, int32_t fuer_weltgenerator = 0);
    int32_t pruefe_lkw_terminal_abstand(int32_t x, int32_t y) const;
    // The town-side rules leave the site's town in letzte_stadtnummer.
    int32_t pruefe_stadtbauplatz(int32_t x, int32_t y);
    int32_t pruefe_kulturhaus_bauplatz(int32_t x, int32_t y);
    int32_t pruefe_sportstaette_bauplatz(int32_t x, int32_t y);

    // The rail-terminal rules, one per orientation 6 (nord), 7 (ost),
    // 8 (sued), 9 (west), each asked with the footprint's anchor.
    int32_t pruefe_bahnterminal_nord(int32_t x, int32_t y) const;
    int32_t pruefe_bahnterminal_ost(int32_t x, int32_t y) const;
    int32_t pruefe_bahnterminal_sued(int32_t x, int32_t y) const;
    int32_t pruefe_bahnterminal_west(int32_t x, int32_t y) const;

    // Platforms
    // Adds the next platform line to the rail terminal on the clicked cell;
    // the outcome goes to the panel's baustatus (BAUSTATUS_OK .. _ZU_NAHE).
    void baue_bahnsteig(int32_t x, int32_t y);
    // End of platforms

private:
    int32_t pruefe_bahnterminal(int32_t t, int32_t x, int32_t y) const;
};

extern BAU_REGELN* bau_regeln;

// Where the building with the index has its anchor cell. A cell knows its
// building's index and type, only the building knows its anchor: the
// building table registers the answer at start-up, and until then no
// building has one (false).
using GEBAEUDE_ANKER = bool (*)(int32_t index, int32_t& x, int32_t& y);
void setze_gebaeude_anker(GEBAEUDE_ANKER anker);
bool gebaeude_anker(int32_t index, int32_t& x, int32_t& y);
