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
    const RECT streifen{streifen_links, streifen_oben, streifen_rechts, streifen_unten};
    zeichne_felder_in(&streifen, 1, true);
    // The plates are decided over the whole view; the step draws them once
    // it has seen which came and went (see bringe_schilder_ins_bild).
    reihe_ferne_beschriftungen_ein();
    entscheide_beschriftungen();
    if ((sd.rotation & 3) == 0) zeichne_animationen_ins_gelaende();
}

void SPIEL_FELD::zeichne_felder_in(const RECT* rechtecke, int32_t anzahl, bool beschriftungen) {
    const SPIEL_DATEN& sd = *spiel_daten;
    // Every picture of a cell is cut to the rectangle: outside it the layers
    // keep the shifted picture, which the moving layer's repairs and the
    // plates' composing take up. Drawn whole there, a cell near the
    // rectangle would cover one in front of it that is passed over. So a
    // cell whose pictures cannot reach the rectangle is passed over; the
    // margins hold the tallest picture and the widest tree offset. With
    // `beschriftungen` its label still goes into the queue, since a plate is
    // wider than any margin.
    const int32_t s = zoom_schritt();
    const int32_t seite = 160 >> s, ueber = 96 >> s, unter = HOECHSTES_ZELLBILD >> s;
    if (sd.kacheln.geladen()) gelaende_relief().stimme_auf(sd.kacheln);
    laufe_sichtbare_felder([&](int32_t x, int32_t y, int32_t px, int32_t py) {
        bool gezeichnet = false;
        for (int32_t i = 0; i < anzahl; ++i) {
            const RECT& r = rechtecke[i];
            if (px < r.left - seite || px > r.right + seite || py < r.top - ueber || py > r.bottom + unter) continue;
            clip_links = r.left;
            clip_rechts = r.right;
            clip_oben = r.top;
            clip_unten = r.bottom;
            zeichne_gelaendefeld(x, y, px, py);
            zeichne_objektfeld(x, y, px, py - 1);
            gezeichnet = true;
        }
        if (gezeichnet || !beschriftungen) return;
        const FELD& f = sd.karte[feld_index(x, y)];
        if (f.lies(feld_bits::gebaeude) && !f.lies(feld_bits::baum) && !f.lies(feld_bits::bruecke) && f.geb_num() > 0)
            reihe_beschriftung_ein(x, y, px, py - 1);
    });
}
