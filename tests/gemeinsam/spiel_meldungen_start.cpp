// Every test program starts as the game does: the screens' receiver hears
// what the world reports, so that a test with a map view or a panel sees
// them answer, and the world's lower folders reach the higher ones. A
// question the world asks before that ends the program: its default answer
// would be that of a world without screens, vehicles or game state.
#include "bau/welt.h"
#include "gfx/anmeldung.h"
#include "platform/ohne_abbau.h"
#include "rahmen/rahmen_meldungen.h"

namespace {
// Made before every other object of the program, so that no question slips
// through before the answers below are registered.
struct ANMELDUNG_VERLANGT {
    ANMELDUNG_VERLANGT() { verlange_anmeldung(true); }
};
__attribute__((init_priority(101))) ANMELDUNG_VERLANGT verlangt;

// Never destroyed, as the game's: a test that ends its process with a
// game loaded leaves the panel it owns to the system.
OHNE_ABBAU<RAHMEN_MELDUNGEN> meldungen;
const WELT_MELDUNGEN* const vorher = setze_welt_meldungen(&*meldungen);
const bool welt_gemeldet = (melde_welt_an(), true);
}  // namespace
