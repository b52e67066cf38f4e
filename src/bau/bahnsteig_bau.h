// Adding a platform line to a rail terminal, with the construction status
// the panel's read-out shows for it.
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

// Adds the next platform line to the rail terminal on the clicked cell;
// the outcome goes to the panel's baustatus (BAUSTATUS_OK .. _ZU_NAHE).
void baue_bahnsteig(int32_t x, int32_t y);
