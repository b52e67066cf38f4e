// The map graphics of the static tables: which picture file goes into which
// holder of the game state, per season, view rotation, screen size and company
// colour, loaded when a game starts and released at its end.
#include "app/spiel_daten.h"
#include "app/stamm_daten.h"

#include <initializer_list>

void STAMM_DATEN::lade_kartengrafik() {
    // Filled by the map-graphics work.
}

void STAMM_DATEN::lade_jahreszeit_grafik() {
    // Filled by the map-graphics work.
}

void STAMM_DATEN::lade_baeume() {
    // Filled by the map-graphics work.
}

void STAMM_DATEN::gib_kartengrafik_frei() {
    // Every holder the map graphics fill; the screen background and the two
    // fonts belong to the main window and stay.
    SPIEL_DATEN& sd = *spiel_daten;
    if (sd.kacheln.geladen()) sd.kacheln.gib_frei();
    if (sd.schilder.geladen()) sd.schilder.gib_frei();
    for (PUFFER_BILD& b : sd.firmenschilder)
        if (b.geladen()) b.gib_frei();
    for (PUFFER_BILD* b : {&sd.gelaende_puffer, &sd.bild_puffer, &sd.objekt_puffer_a, &sd.objekt_puffer_b,
                           &sd.zeilen_puffer})
        if (b->geladen()) b->gib_frei();
    for (PIXEL_BLOCK* b : {&sd.baum_blatt, &sd.hang_blatt, &sd.strassen_blatt, &sd.masken_blatt,
                           &sd.bruecken_blatt, &sd.ueber_blatt})
        if (b->geladen()) b->gib_frei();
    for (PUFFER_BILD& b : sd.animationen_blatt)
        if (b.geladen()) b.gib_frei();
    for (PIXEL_BLOCK& b : sd.fahrzeug_blaetter)
        if (b.geladen()) b.gib_frei();
    for (PIXEL_BLOCK& b : sd.bahnhof_blaetter)
        if (b.geladen()) b.gib_frei();
    for (PIXEL_BLOCK& b : sd.laden_blaetter)
        if (b.geladen()) b.gib_frei();
    for (PIXEL_BLOCK& b : sd.gebaeude_blaetter)
        if (b.geladen()) b.gib_frei();
}
