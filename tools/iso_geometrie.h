// The geometry every map sheet shares: the 64 x 40 tile box, the fifteen slope
// shapes with their corner heights, which pixel of the box a cell owns, the
// ground point under each pixel, and the small tools the art is made with
// (tiling noise on the cell, ordered dithering into a palette ramp).
#pragma once

#include "rwm_schreiber.h"

#include <cstdint>

constexpr int ZELLE_BREITE = 64;
constexpr int ZELLE_HOEHE = 40;
constexpr int HOEHENSTUFE = 8;  // pixels per height step
constexpr int ANZAHL_HANGFORMEN = 15;

// Corner heights of a slope shape relative to the top corner, in steps:
// right, bottom and left (the top corner is 0 by definition).
struct ECKEN {
    int rechts;
    int unten;
    int links;
};
ECKEN hangform_ecken(int form);

// The screen y of the four corners inside the tile box.
struct ECK_Y {
    int oben;  // always 0
    int rechts;
    int unten;
    int links;
};
ECK_Y eck_y(int form);

// A point of the ground under a pixel: lattice position (a runs from the top
// corner to the right one, east; b from the top corner to the left one, south),
// height above the top corner in steps, and the slope of the face it lies on.
struct BODENPUNKT {
    bool innen = false;
    double a = 0, b = 0;
    double z = 0;
    double za = 0, zb = 0;  // dz/da and dz/db of the face
};

// Which pixel (x, y) of the tile box the cell of shape `form` owns. The four
// edges are straight lines between the corners and the test is exact in whole
// numbers, so the tiles of any two neighbouring cells meet without gap or overlap.
bool zelle_besitzt(int form, int x, int y);
// 1 when (x, y) lies above the upper-left edge, 3 when at or below the lower-left
// edge, 2 above the upper-right edge, 4 at or below the lower-right edge, 0 inside.
int zelle_nachbar(int form, int x, int y);
// The ground point under pixel (x, y); innen is false for pixels the cell does not own.
BODENPUNKT bodenpunkt(int form, int x, int y);
// The same for a surface laid over the box with its own corner heights (steps
// relative to the top corner), without the ownership test: used for decks and
// platforms that do not follow a tile.
BODENPUNKT ebene_punkt(double z_oben, double z_rechts, double z_unten, double z_links, bool diagonale_ol, int x, int y);

// Light on a face from the left of the screen, a little from above: about 1
// for flat ground, more for faces turned towards the light, less for those
// turned away.
double licht(double za, double zb);

// Smooth noise in 0..1 on the cell lattice, repeating with period 1 in a and b,
// so a cell's edge matches the opposite edge of its neighbour; `frequenz` cycles per cell.
double zell_rauschen(double a, double b, int frequenz, uint32_t saat);
// The same noise for one of several variants of a tile: the lattice points on
// the cell's border are shared by all variants, the inner ones are the
// variant's own, so any two variants meet without a seam but differ inside.
// Border and inner points spread alike, so a cell's middle is no busier than
// its edges and the land does not break into cushions. Needs a frequency of 3
// or more to have inner points.
double varianten_rauschen(double a, double b, int frequenz, uint32_t saat, int variante);
// A repeatable value in 0..1 for a whole number pair.
double zufall(int x, int y, uint32_t saat);

// Half of the pixels, spread so that every second and every fourth pixel and
// row, which the map keeps at zoom 2 and 4, still hold half of them: a shadow
// dithered with it stays a soft shadow at every zoom. (x, y) count from a
// corner of the picture that lies on a multiple of 4.
bool halbton(int x, int y);
// Ordered dither threshold in 0..1 for pixel (x, y); every 4 x 4 block holds
// all sixteen levels, and so do the pixels the map keeps at zoom 2 and 4.
double dither(int x, int y);
// Colour of a ramp for a continuous tone 0..anzahl-1, dithered at (x, y).
uint8_t rampe(uint8_t start, int anzahl, double ton, int x, int y);
