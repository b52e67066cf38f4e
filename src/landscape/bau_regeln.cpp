// The one construction-rules object.
#include "landscape/bau_regeln.h"

BAU_REGELN* bau_regeln = nullptr;
