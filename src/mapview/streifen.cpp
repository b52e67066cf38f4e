// The strip redraw after a scroll step: the cells whose pictures reach the
// exposed strip, each drawn only inside it, so that the strip joins the
// shifted picture and the layers outside it stay as shifted.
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
    reihe_beschriftungen_ein();
    entscheide_beschriftungen();
    if ((sd.rotation & 3) == 0) zeichne_animationen_ins_gelaende();
}

void SPIEL_FELD::zeichne_felder_in(const RECT* rechtecke, int32_t anzahl, bool mit_boden) {
    const SPIEL_DATEN& sd = *spiel_daten;
    // Every picture of a cell is cut to the rectangle: outside it the layers
    // keep the shifted picture, which the moving layer's repairs and the
    // plates' composing take up. Drawn whole there, a cell near the
    // rectangle would cover one in front of it that is passed over. So only
    // the cells whose pictures can reach the rectangle are drawn; the
    // margins hold the tallest picture and the widest tree offset. A cell
    // whose ground (its bodenbereich) cannot reach the rectangle draws only
    // its pictures. Each rectangle is drawn on its own, back to front.
    const int32_t s = zoom_schritt();
    const int32_t seite = 160 >> s, ueber = 96 >> s, unter = HOECHSTES_ZELLBILD >> s;
    const int32_t gehoben = kachel_hebung(HOECHSTE_KACHELHOEHE, s);
    if (sd.kacheln.geladen()) gelaende_relief().stimme_auf(sd.kacheln);
    for (int32_t i = 0; i < anzahl; ++i) {
        const RECT& r = rechtecke[i];
        const int32_t oben = r.top - ueber, unten = r.bottom + unter;
        klippe_auf(r);
        // A tile lifted by its height lies higher than the grid puts it.
        laufe_felder_im_bereich(r.left - seite, oben, r.right + seite, unten + gehoben,
                                [&](int32_t x, int32_t y, int32_t px, int32_t py) {
                                    if (py < oben || py > unten) return;
                                    if (mit_boden && rect_schneidet(bodenbereich(px, py), r))
                                        zeichne_gelaendefeld(x, y, px, py);
                                    zeichne_objektfeld(x, y, px, py - 1);
                                });
    }
}
