// The strip redraw after a scroll step: one walk over the whole view that
// draws the flat content of each cell only inside the exposed strip and the
// tall content whole, so that the strip joins the shifted picture.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"

void SPIEL_FELD::zeichne_streifen() {
    if (spiel_daten == nullptr || zoom == 16) return;
    SPIEL_DATEN& sd = *spiel_daten;
    loesche_einblendungen();
    erzeuge_einblendungen();
    zeichen_puffer.leere();
    clip_links = streifen_links;
    clip_rechts = streifen_rechts;
    clip_oben = streifen_oben;
    clip_unten = streifen_unten;
    laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
        zeichne_gelaendefeld(x, y, px, py);
        zeichne_objektfeld(x, y, px, py - 1);
    });
    zeichne_stadtnamen();
    zeichne_beschriftungen();
    zeichen_puffer.leere();
    if ((sd.rotation & 3) == 0) zeichne_animationen_ins_gelaende();
}
