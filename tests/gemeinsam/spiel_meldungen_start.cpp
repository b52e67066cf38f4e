// Every test program starts as the game does: the screens' receiver hears
// what the world reports, so that a test with a map view or a panel sees
// them answer, and the world below the vehicles reaches them.
#include "buildings/gebaeude_tabelle.h"
#include "rahmen/rahmen_meldungen.h"
#include "vehicles/listen_zugriff.h"

namespace {
RAHMEN_MELDUNGEN meldungen;
const WELT_MELDUNGEN* const vorher = setze_welt_meldungen(&meldungen);
const bool welt_gemeldet = (melde_fahrzeuge_an(), melde_gebaeude_an(), true);
}  // namespace
