// The customer potential of a shop site: the town houses in reach, each
// shared among the shops the town's zone grid counts there.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"
#include "buildings/stadt.h"
#include "buildings/stadt_verwaltung.h"

int32_t STADT_VERWALTUNG::berechne_kundenpotential(int32_t x, int32_t y, int32_t stadt, int32_t typ,
                                                   int32_t flag) const {
    if (spiel_daten == nullptr || stamm_daten == nullptr) return 0;
    if (stadt == -1 || x == -1 || y == -1 || !ist_laden(typ)) return 0;
    if (stadt < 1 || stadt > STADT_PLAETZE) return 0;
    const STADT* s = staedte[stadt - 1].get();
    if (s == nullptr) return 0;
    const int32_t x0 = s->ursprung_x, y0 = s->ursprung_y;
    // A planned shop is not in the grid yet: it shares each house with one
    // more shop than the grid counts.
    const int32_t e = flag == 1 ? 1 : 0;
    int32_t summe = 0;
    for (int32_t cx = x - 3; cx <= x + 4; ++cx) {
        if (cx < x0 || cx > x0 + STADT_SEITE - 1) continue;
        for (int32_t cy = y - 3; cy <= y + 4; ++cy) {
            if (cy < y0 || cy > y0 + STADT_SEITE - 1) continue;
            if (cx >= x && cx <= x + 1 && cy >= y && cy <= y + 1) continue;
            const int32_t c = spiel_daten->stadt_raster[(cx - x0) * STADT_SEITE + (cy - y0)] + e;
            if (c < 1) continue;
            const int32_t haus = stadthaus_id(spiel_daten->karte, cx, cy);
            if (haus < 1 || haus > 41) continue;
            summe += spiel_daten->klassen_einw[stamm_daten->hole_klasse(haus)] / c;
        }
    }
    return summe;
}
