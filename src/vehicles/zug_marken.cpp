// The cells a train holds on the map (belegt 3): the locomotive's cell, the
// cell it came from until it moves on, and each wagon's cell, but none that
// a part only spans inside a tunnel or on a bridge. What a train holds is
// asked of its state alone, so that a train read from a file holds exactly
// what the running train held, and a following train or truck meets the
// same marks either way. A cell has one mark for every train on it, so a
// train gives it back only when no other train stands there.
#include "app/spiel_daten.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw_feld.h"
#include "vehicles/waggon.h"
#include "vehicles/zug.h"

#include <cstdlib>

using namespace lkw_feld;

namespace {

bool hat(int32_t x, int32_t y, FELD_BITS b) { return lies(x, y, b) == 1; }

// Whether a part that was (or is) in a tunnel and on a bridge as the flags
// say marks cell (fx, fy): never a portal or a bridge end, and a tunnel or
// bridge cell only when the part runs outside that structure (over or
// under it). A flag on a cell without the structure says nothing.
bool markiert_dort(int32_t fx, int32_t fy, int32_t tunnel, int32_t bruecke) {
    if (!auf_karte(fx, fy) || hat(fx, fy, feld_bits::tportal) || hat(fx, fy, feld_bits::brueckenende)) return false;
    if (tunnel == 1 && hat(fx, fy, feld_bits::tunnel)) return false;
    if (bruecke == 1 && hat(fx, fy, feld_bits::bruecke)) return false;
    return true;
}

void markiere(int32_t fx, int32_t fy) {
    if (FELD* f = zelle(fx, fy)) f->setze(feld_bits::belegt, 3);
}

// A train stands on its locomotive's cell and at most the three behind it
// along the track. One whose locomotive is further from a cell than twice
// that cannot hold it, and its wagons need not be looked at.
constexpr int32_t REICHWEITE = 2 * (WAGGONS_HOECHSTENS / 2 + 1);
bool in_reichweite(const ZUG& z, int32_t fx, int32_t fy) {
    return std::abs(z.x - fx) + std::abs(z.y - fy) <= REICHWEITE;
}

}  // namespace

bool ZUG::haelt_eigenes_feld() const { return markiert_dort(x, y, im_tunnel, auf_bruecke); }

bool ZUG::haelt_vorher_feld() const {
    if (vorher_x == x && vorher_y == y) return false;
    // The cell it came from lies on the side it entered by; a train turned
    // about has that cell ahead of it and holds it no longer.
    const int32_t her = fahrtrichtung_neu & 0xF;
    if (x + dx_von(her) != vorher_x || y + dy_von(her) != vorher_y) return false;
    // Entering a portal turned the tunnel flag; on the cell before, it was the other way.
    const int32_t tunnel_dort = hat(x, y, feld_bits::tportal) ? 1 - im_tunnel : im_tunnel;
    return markiert_dort(vorher_x, vorher_y, tunnel_dort, auf_bruecke);
}

bool ZUG::waggon_haelt(int32_t fx, int32_t fy, const WAGGON* ausser) const {
    for (int32_t i = 0; i < anzahl_waggons && i < WAGGONS_HOECHSTENS; ++i) {
        const WAGGON* w = waggons[i].get();
        if (w != nullptr && w != ausser && w->x == fx && w->y == fy && w->markiert_feld()) return true;
    }
    return false;
}

bool ZUG::lok_haelt(int32_t fx, int32_t fy) const {
    return (feld_markiert && x == fx && y == fy) || (vorher_markiert && vorher_x == fx && vorher_y == fy);
}

bool ZUG::anderer_zug_haelt(int32_t fx, int32_t fy) const {
    for (const ZUG* z = FAHRZEUG_LISTE::erster_zug(); z != nullptr; z = z->naechster_zug)
        if (z != this && z->haelt_marken && in_reichweite(*z, fx, fy) &&
            (z->lok_haelt(fx, fy) || z->waggon_haelt(fx, fy, nullptr)))
            return true;
    return false;
}

void ZUG::gib_feld_zurueck(int32_t fx, int32_t fy) const {
    FELD* f = zelle(fx, fy);
    // A cell already free needs no walk over the trains.
    if (f == nullptr || f->lies(feld_bits::belegt) == 0 || anderer_zug_haelt(fx, fy)) return;
    f->setze(feld_bits::belegt, 0);
}

void ZUG::gib_frei_wenn_ungehalten(int32_t fx, int32_t fy, const WAGGON* ausser) const {
    if (lok_haelt(fx, fy) || waggon_haelt(fx, fy, ausser)) return;
    gib_feld_zurueck(fx, fy);
}

void ZUG::nimm_gehaltene_felder() {
    const bool feld = haelt_eigenes_feld();
    const bool vorher = haelt_vorher_feld();
    // A cell the locomotive no longer holds goes back, unless a wagon stands on it.
    if (feld_markiert && !feld) {
        feld_markiert = false;
        gib_frei_wenn_ungehalten(x, y, nullptr);
    }
    if (vorher_markiert && !vorher) {
        vorher_markiert = false;
        gib_frei_wenn_ungehalten(vorher_x, vorher_y, nullptr);
    }
    feld_markiert = feld;
    vorher_markiert = vorher;
    if (feld) markiere(x, y);
    if (vorher) markiere(vorher_x, vorher_y);
    for (int32_t i = 0; i < anzahl_waggons && i < WAGGONS_HOECHSTENS; ++i)
        if (waggons[i] != nullptr) waggons[i]->markiere_feld();
}

void ZUG::gib_alle_felder_frei() {
    for (int32_t i = 0; i < anzahl_waggons && i < WAGGONS_HOECHSTENS; ++i)
        if (const WAGGON* w = waggons[i].get(); w != nullptr && w->markiert_feld()) gib_feld_zurueck(w->x, w->y);
    if (feld_markiert) gib_feld_zurueck(x, y);
    if (vorher_markiert) gib_feld_zurueck(vorher_x, vorher_y);
    feld_markiert = vorher_markiert = false;
}
