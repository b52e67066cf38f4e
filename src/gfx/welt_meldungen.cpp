// The receiver of the world's reports and its do-nothing default.
#include "gfx/welt_meldungen.h"

#include "gfx/anmeldung.h"

WELT_MELDUNGEN::~WELT_MELDUNGEN() { ANMELDUNG<WELT_MELDUNGEN>::vergiss(this); }

WELT_MELDUNGEN& welt_meldungen() { return ANMELDUNG<WELT_MELDUNGEN>::aktuell(); }

WELT_MELDUNGEN* setze_welt_meldungen(WELT_MELDUNGEN* empfaenger) {
    return ANMELDUNG<WELT_MELDUNGEN>::setze(empfaenger);
}
