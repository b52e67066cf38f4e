// The receiver of the world's reports and its do-nothing default.
#include "gfx/welt_meldungen.h"

namespace {
WELT_MELDUNGEN stille;
WELT_MELDUNGEN* aktuell = &stille;
}  // namespace

WELT_MELDUNGEN::~WELT_MELDUNGEN() {
    if (aktuell == this) aktuell = &stille;
}

WELT_MELDUNGEN& welt_meldungen() { return *aktuell; }

WELT_MELDUNGEN* setze_welt_meldungen(WELT_MELDUNGEN* empfaenger) {
    WELT_MELDUNGEN* vorher = aktuell == &stille ? nullptr : aktuell;
    aktuell = empfaenger != nullptr ? empfaenger : &stille;
    return vorher;
}
