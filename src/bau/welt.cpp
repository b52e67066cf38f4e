// The landscape engine and the track network, made and deleted together.
#include "bau/welt.h"

#include "app/spielstand_vorgaben.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/landschaft.h"
#include "platform/globaler_besitz.h"
#include "platform/ohne_abbau.h"
#include "tracks/wege_netz.h"
#include "vehicles/listen_zugriff.h"

#include <memory>
#include <new>

namespace {
// The landscape engine and the network this file made; the globals name
// them while they live. The owners outlive the end of the process: the
// normal end deletes the world in its order (the main window's close, which
// empties the globals as well). An end by exit() from inside a library
// leaves the world whole, as it leaves the game state and the panel: an
// owner taken down there would free it under the globals that still name
// it, for whatever static is taken down after it, in an order no file
// controls, and whatever thread still runs.
constinit OHNE_ABBAU<std::unique_ptr<LANDSCHAFT>> bleibende_landschaft;
constinit OHNE_ABBAU<std::unique_ptr<WEGE_NETZ>> bleibendes_wege_netz;
constinit std::unique_ptr<LANDSCHAFT>& eigene_landschaft = *bleibende_landschaft;
constinit std::unique_ptr<WEGE_NETZ>& eigenes_wege_netz = *bleibendes_wege_netz;
}  // namespace

void melde_welt_an() {
    melde_spielstand_an();
    melde_gebaeude_an();
    melde_fahrzeuge_an();
}

void erzeuge_landschaft() {
    if (landschaft == nullptr) besitze_global(eigene_landschaft, landschaft, std::make_unique<LANDSCHAFT>());
    // A failed allocation leaves the global null and we carry on.
    if (wege_netz == nullptr)
        besitze_global(eigenes_wege_netz, wege_netz, std::unique_ptr<WEGE_NETZ>(new (std::nothrow) WEGE_NETZ()));
}

void loesche_landschaft() {
    gib_global_frei(eigene_landschaft, landschaft);
    gib_global_frei(eigenes_wege_netz, wege_netz);
}
