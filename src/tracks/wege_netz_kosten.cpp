// What a whole tunnel or bridge is worth, from one of its ends: its cells
// times the rate of its way kind.
#include "tracks/wege_netz.h"

#include "app/spiel_daten.h"
#include "tracks/wege_preise.h"

namespace {

// Cells from portal to portal (or end to end), both included: the walk
// starts at the neighbour in direction (dx, dy) and stops at the first cell
// with the end bit. A walk that would leave the map meets no other end and
// counts 0 cells, rather than running on.
int32_t zelle_bis_ende(int32_t x, int32_t y, int32_t dx, int32_t dy, FELD_BITS ende) {
    int32_t n = 1;
    int32_t cx = x + dx, cy = y + dy;
    for (;;) {
        const FELD* z = feld_bei(spiel_daten->karte, cx, cy);
        if (z == nullptr) return 0;
        if (z->lies(ende)) break;
        cx += dx;
        cy += dy;
        ++n;
    }
    return n + 1;
}

}  // namespace

int32_t WEGE_NETZ::berechne_tunnelkosten(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr) return 0;
    const FELD* z = feld_bei(spiel_daten->karte, x, y);
    if (z == nullptr || !z->lies(feld_bits::tportal)) return 0;
    const int32_t k = static_cast<int32_t>(z->lies(feld_bits::wegtyp));
    // At a portal the slope field holds the tunnel direction.
    int32_t dx = 0, dy = 0;
    switch (z->lies(feld_bits::teile_diff)) {
        case 1: dy = -1; break;
        case 2: dx = 1; break;
        case 3: dy = 1; break;
        case 4: dx = -1; break;
        default: return 0;
    }
    return zelle_bis_ende(x, y, dx, dy, feld_bits::tportal) * wegpreis_je_feld(k);
}

int32_t WEGE_NETZ::berechne_brueckenkosten(int32_t x, int32_t y) const {
    if (spiel_daten == nullptr) return 0;
    const FELD* z = feld_bei(spiel_daten->karte, x, y);
    if (z == nullptr || !z->lies(feld_bits::bruecke) || !z->lies(feld_bits::brueckenende)) return 0;
    const int32_t k = static_cast<int32_t>(z->lies(feld_bits::wegtyp));
    int32_t dx = 0, dy = 0;
    switch (z->belegung() & 0x0Fu) {
        case 1:
        case 3: dy = -1; break;
        case 2:
        case 4: dy = 1; break;
        case 5:
        case 7: dx = 1; break;
        case 6:
        case 8: dx = -1; break;
        default: return 0;
    }
    return zelle_bis_ende(x, y, dx, dy, feld_bits::brueckenende) * wegpreis_je_feld(k);
}
