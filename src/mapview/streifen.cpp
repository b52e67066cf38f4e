// The strip redraw after a scroll step: one walk over the whole view that
// draws the content of each cell only inside the exposed strip, so that the
// strip joins the shifted picture and the layers outside it stay as shifted.
#include "mapview/spiel_feld.h"

#include "app/spiel_daten.h"
#include "mapview/gelaende_relief.h"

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
    // Every picture of a cell is cut to the strip: outside it the layers keep
    // the shifted picture, which the moving layer's repairs and the plates'
    // composing take up. Drawn whole there, a cell near the strip would
    // cover one in front of it that is passed over. So a cell whose pictures
    // cannot reach the strip is passed over; the margins hold the tallest
    // picture and the widest tree offset. Its label still goes into the
    // queue, since a plate is wider than any margin; the plates and signs
    // lie over everything and are drawn whole.
    const int32_t s = zoom_schritt();
    const int32_t links = streifen_links - (160 >> s), rechts = streifen_rechts + (160 >> s);
    const int32_t oben = streifen_oben - (96 >> s), unten = streifen_unten + (HOECHSTES_ZELLBILD >> s);
    if (sd.kacheln.geladen()) gelaende_relief().stimme_auf(sd.kacheln);
    laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
        if (px < links || px > rechts || py < oben || py > unten) {
            const FELD& f = sd.karte[feld_index(x, y)];
            if (f.lies(feld_bits::gebaeude) && !f.lies(feld_bits::baum) && !f.lies(feld_bits::bruecke) &&
                f.geb_num() > 0)
                reihe_beschriftung_ein(x, y, px, py - 1);
            return;
        }
        zeichne_gelaendefeld(x, y, px, py);
        zeichne_objektfeld(x, y, px, py - 1);
    });
    reihe_ferne_beschriftungen_ein();
    zeichne_stadtnamen();
    zeichne_beschriftungen();
    zeichen_puffer.leere();
    if ((sd.rotation & 3) == 0) zeichne_animationen_ins_gelaende();
}
