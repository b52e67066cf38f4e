// The landscape engine and the track network, made and deleted together.
#include "bau/welt.h"

#include "app/spielstand_vorgaben.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/landschaft.h"
#include "platform/globaler_besitz.h"
#include "tracks/wege_netz.h"
#include "vehicles/listen_zugriff.h"

#include <memory>
#include <new>

namespace {
// The network this file made; the global names it while it lives.
std::unique_ptr<WEGE_NETZ> eigenes_wege_netz;
}  // namespace

void melde_welt_an() {
    melde_spielstand_an();
    melde_gebaeude_an();
    melde_fahrzeuge_an();
}

void erzeuge_landschaft() {
    if (landschaft == nullptr) landschaft = new LANDSCHAFT();
    // A failed allocation leaves the global null and we carry on.
    if (wege_netz == nullptr)
        besitze_global(eigenes_wege_netz, wege_netz, std::unique_ptr<WEGE_NETZ>(new (std::nothrow) WEGE_NETZ()));
}

void loesche_landschaft() {
    delete landschaft;
    landschaft = nullptr;
    gib_global_frei(eigenes_wege_netz, wege_netz);
}
