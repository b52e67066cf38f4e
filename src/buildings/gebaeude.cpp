// The building base: the shop catchment on the town zone grid.
#include "buildings/gebaeude.h"

#include "app/spiel_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"

void GEBAEUDE::berechne_einzugsbereich() {
    if (typ < 21 || typ > 26 || spiel_daten == nullptr || stadt_verwaltung == nullptr) return;
    const FELD* karte = spiel_daten->karte;
    // The grid belongs to the town the shop stands in.
    const int32_t n = lies_feld(karte, x, y, feld_bits::stadtnum);
    if (n < 1 || n > STADT_PLAETZE) return;
    const STADT* s = stadt_verwaltung->staedte[n - 1];
    if (s == nullptr) return;
    for (int32_t cx = x - 3; cx <= x + 4; ++cx) {
        if (cx < s->ursprung_x || cx > s->ursprung_x + STADT_SEITE - 1) continue;
        for (int32_t cy = y - 3; cy <= y + 4; ++cy) {
            if (cy < s->ursprung_y || cy > s->ursprung_y + STADT_SEITE - 1) continue;
            if (lies_feld(karte, cx, cy, feld_bits::stadtnum) != n) continue;
            const int32_t haus = stadthaus_id(karte, cx, cy);
            if (haus < 1 || haus > 41) continue;
            spiel_daten->stadt_raster[(cx - s->ursprung_x) * STADT_SEITE + (cy - s->ursprung_y)] += 1;
        }
    }
}
