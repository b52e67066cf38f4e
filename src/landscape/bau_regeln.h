// The construction rules: where each building type may stand, the building
// type on a cell, track pieces and exits, tunnel and bridge costs. It holds
// no data; its rules come with the construction-rules work.
#pragma once

class BAU_REGELN {
};

extern BAU_REGELN* bau_regeln;
