// Trees: planting a forest around a cell and clearing every tree.
#include "landscape/landschaft.h"

#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "platform/zufall.h"

#include <algorithm>

namespace {

// Plants forests by lottery and clears them again, directly on the map cells. A cell has two tree
// slots; each empty one gets its own roll against a threshold that depends on the distance from
// the centre, and a winner draws its picture by season and ground. Both slots and the placement
// share the cell's occupancy word, so planting again fills gaps and keeps the trees already there.
FELD* karte() { return spiel_daten->karte; }

// The tree-lottery class of the ground: 0..4, or -1 where no tree grows.
int32_t bodenklasse(uint32_t teile_art) {
    if (teile_art == 0) return -1;
    if (teile_art <= 3) return 0;
    if (teile_art == 4) return 1;
    if (teile_art <= 7) return 2;
    if (teile_art == 8) return 3;
    return 4;
}

// A new tree picture of the kind the lottery draws for season and ground.
uint32_t ziehe_baum(int32_t zeile) {
    // Kind 0 gives pictures 1..3, kind 2 gives 7..9; 0 stays free to mean an empty slot.
    const int32_t art = stamm_daten->baumart_lose[zeile][spiel_rand() % 100];
    return static_cast<uint32_t>(3 * art + spiel_rand() % 3 + 1) & 0x7Fu;
}

}  // namespace

void LANDSCHAFT::pflanze_wald(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return;
    const int32_t jz = spiel_daten->jahreszeit, art = spiel_daten->waldart;
    if (jz < 1 || jz > 3 || art < 0 || art > 3) return;
    const int64_t dx = x1 >= x0 ? int64_t{x1} - x0 : int64_t{x0} - x1;
    const int64_t dy = y1 >= y0 ? int64_t{y1} - y0 : int64_t{y0} - y1;
    const int64_t r64 = dx > dy ? dx : dy;
    // Radius 0 would divide by zero below.
    if (r64 == 0 || r64 > 254) return;
    const int32_t r = static_cast<int32_t>(r64);
    // A forest reaching over the edge is refused whole, not clipped.
    if (x0 - r < 0 || y0 - r < 0 || x0 + r > 254 || y0 + r > 254) return;

    const int32_t innen = stamm_daten->walddichte_innen[jz - 1][art];
    const int32_t aussen = stamm_daten->walddichte_aussen[jz - 1][art];
    // Whole-number division: from 40 to 90 over radius 20 the step is 2, so the outermost ring
    // gets 80.
    const int32_t schritt = (aussen - innen) / r;

    for (int32_t x = x0 - r; x <= x0 + r; ++x) {
        for (int32_t y = y0 - r; y <= y0 + r; ++y) {
            FELD& f = karte()[feld_index(x, y)];
            // A bridge keeps its own word in the cell: trees there would
            // overwrite the bridge, so the forest leaves it out.
            if (belegungsnummer(karte(), x, y) != 0 || f.lies(feld_bits::bruecke) || ist_strassenfeld(karte(), x, y) ||
                ist_schienenfeld(karte(), x, y))
                continue;
            const int32_t klasse = bodenklasse(f.lies(feld_bits::teile_art));
            if (klasse < 0) continue;
            const int32_t zeile = (jz - 1) * 5 + klasse;
            // The larger of the two distances, so rings are squares.
            const int32_t ring = std::max(x > x0 ? x - x0 : x0 - x, y > y0 ? y - y0 : y0 - y);
            const int32_t schwelle = innen + ring * schritt;

            const uint32_t alt_b = f.baum_b(), alt_a = f.baum_a(), alt_lage = f.baum_lage();
            bool a_neu = false, b_neu = false;
            uint32_t a = alt_a;
            // A higher threshold means fewer trees. The roll comes first, so a filled slot uses up
            // a random number too.
            if (spiel_rand() % 100 > schwelle && alt_a == 0) {
                a = ziehe_baum(zeile);
                a_neu = true;
            }
            uint32_t b = alt_b;
            if (spiel_rand() % 100 > schwelle && alt_b == 0) {
                b = ziehe_baum(zeile);
                b_neu = true;
            }
            if (a == 0 && b == 0) continue;
            uint32_t lage = alt_lage;
            // The placement is redrawn only when no older tree remains in the cell.
            if ((a_neu && (b_neu || b == 0)) || (b_neu && a == 0)) lage = static_cast<uint32_t>(spiel_rand() % 2);
            f.setze(feld_bits::baum, 1);
            // Placement 1, a = 7 and b = 2 pack to 16384 + 896 + 2 = 17282.
            f.setze_belegung(static_cast<uint16_t>((lage << 14) | (a << 7) | b));
        }
    }
}

void LANDSCHAFT::loesche_baeume() {
    if (spiel_daten == nullptr) return;
    for (int32_t x = 0; x <= 254; ++x) {
        for (int32_t y = 0; y <= 254; ++y) {
            FELD& f = karte()[feld_index(x, y)];
            // Without this test the wipe would also empty the words of buildings.
            if (!f.lies(feld_bits::baum)) continue;
            f.setze(feld_bits::baum, 0);
            f.setze_belegung(0);
            f.setze(feld_bits::gebaeude, 0);
        }
    }
}
