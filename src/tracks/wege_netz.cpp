// The one track network.
#include "tracks/wege_netz.h"

WEGE_NETZ* wege_netz = nullptr;
