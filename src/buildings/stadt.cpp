// PLATZHALTER(STADT): the town stand-in: the shop gathering that the site rules and the
// customer potential rely on.
#include "buildings/stadt.h"

#include "app/spiel_daten.h"
#include "buildings/gebaeude.h"
#include "buildings/gebaeude_tabelle.h"
#include "landscape/bau_regeln.h"

void STADT::sammle_laeden(int32_t laden_typ) {
    laden_anzahl = 0;
    if (spiel_daten == nullptr) return;
    for (int32_t& r : spiel_daten->stadt_raster) r = -1;
    if (laden_typ < 21 || laden_typ > 26) return;
    const FELD* karte = spiel_daten->karte;
    for (int32_t cx = ursprung_x; cx < ursprung_x + STADT_SEITE; ++cx) {
        for (int32_t cy = ursprung_y; cy < ursprung_y + STADT_SEITE; ++cy) {
            if (lies_feld(karte, cx, cy, feld_bits::stadtnum) != nummer) continue;
            spiel_daten->stadt_raster[(cx - ursprung_x) * STADT_SEITE + (cy - ursprung_y)] = 0;
            if (bau_regeln == nullptr || gebaeude_tabelle == nullptr) continue;
            if (bau_regeln->hole_gebaeudetyp(cx, cy) != laden_typ) continue;
            GEBAEUDE* g = gebaeude_tabelle->hole(belegungsnummer(karte, cx, cy));
            if (g == nullptr) continue;
            bool schon_da = false;
            for (int32_t i = 0; i < laden_anzahl && !schon_da; ++i) schon_da = laeden[i] == g;
            if (!schon_da && laden_anzahl < STADT_LADEN_PLAETZE) laeden[laden_anzahl++] = g;
        }
    }
    for (int32_t i = 0; i < laden_anzahl; ++i) laeden[i]->berechne_einzugsbereich();
}
