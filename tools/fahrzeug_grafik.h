// The vehicle sheets: trucks, locomotives and wagons per company colour, and the
// town cars. Each sheet is one strip of eight views side by side (up, up-right,
// right, down-right, down, down-left, left, up-left), each column holding one
// row per model or cargo class at its own frame height.
#pragma once

#include "rwm_schreiber.h"

#include <array>

struct FAHRZEUG_ANSICHT {
    int x;
    int breite;
    int hoehe;
};
using FAHRZEUG_ANSICHTEN = std::array<FAHRZEUG_ANSICHT, 8>;

// The columns of each sheet, in the order of the views above.
const FAHRZEUG_ANSICHTEN& lkw_ansichten();     // "lk" and "sf": 176 wide
const FAHRZEUG_ANSICHTEN& lok_ansichten();     // "lo": 244 wide
const FAHRZEUG_ANSICHTEN& waggon_ansichten();  // "wa": 144 wide

// Rows: trucks 20 (loaded 0..10, 9 the hybrid; empty 11..19), locomotives 9 (rail
// 0..4, monorail 5..7, superconductor 8), wagons 12 (rail loaded 0..2 and empty
// 3..5 by cargo class, monorail and superconductor loaded 6..8 and empty 9..11),
// town cars 5.
constexpr int LKW_ZEILEN = 20;
constexpr int LOK_ZEILEN = 9;
constexpr int WAGGON_ZEILEN = 12;
constexpr int STADTAUTO_ZEILEN = 5;

RWM_BILD zeichne_lkw_blatt(int farbe);
RWM_BILD zeichne_lok_blatt(int farbe);
RWM_BILD zeichne_waggon_blatt(int farbe);
RWM_BILD zeichne_stadtauto_blatt();

// Where purchase model 0..18 (trucks 0..9, locomotives 10..18) stands on the
// map: its sheet, row and the view down-right.
struct FAHRZEUG_RAHMEN {
    bool lkw;
    int zeile;
    FAHRZEUG_ANSICHT ansicht;
};
FAHRZEUG_RAHMEN fahrzeug_rahmen(int modell);
// Purchase model 0..18 in colour `farbe` seen down-right as on the map, drawn
// by the same model at the size of a w x h picture, with the map's outline;
// index 0 around it.
RWM_BILD zeichne_fahrzeug_gross(int modell, int farbe, int w, int h);
