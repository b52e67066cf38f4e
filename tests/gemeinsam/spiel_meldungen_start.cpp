// Every test program starts as the game does: the screens' receiver hears
// what the world reports, so that a test with a map view or a panel sees
// them answer, and the world's lower folders reach the higher ones.
#include "bau/welt.h"
#include "rahmen/rahmen_meldungen.h"

namespace {
RAHMEN_MELDUNGEN meldungen;
const WELT_MELDUNGEN* const vorher = setze_welt_meldungen(&meldungen);
const bool welt_gemeldet = (melde_welt_an(), true);
}  // namespace
