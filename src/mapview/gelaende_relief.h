// The relief of the ground as the terrain layer draws it: each ground tile
// copied through a tone table chosen by its slope as seen on screen and by
// its height, with soft light or dark bands along the edges where the land
// bends (a crest, a foot) or climbs on by a step.
#pragma once
#include "gfx/schluessel_kopie.h"
#include "gfx/wing_bild.h"
#include "platform/gdi.h"

#include <cstdint>

// The tone of one cell: a shift in palette-ramp steps, in sixteenths, for
// every pixel code of its column's edge map (edge << 5 | distance); on a
// cell without bands (`eben`) the one tone `mitte` everywhere.
struct ZELL_TON {
    bool eben;
    int16_t mitte;
    int16_t ton[128];
};

class GELAENDE_RELIEF {
public:
    static constexpr int32_t STUFEN = 6;  // tone tables reach this many steps darker and lighter

    // Builds the tone tables for the colours of the tile sheet once per
    // palette, and measures the sheet's tiles once per picture: asking again
    // with the same sheet does nothing.
    void stimme_auf(const WING_BILD& kacheln);
    // The tone of cell (x, y) drawn in column `spalte` of the tile sheet in
    // the view rotation, from its corner heights and those of its four
    // neighbours. False when the tile is drawn as it is (open water).
    bool zell_ton(int32_t x, int32_t y, int32_t spalte, int32_t zeile, int32_t rotation, int32_t zoom,
                  ZELL_TON& ton) const;
    // Copies the 64 x 40 tile at (sx, sy) of the sheet to (dx, dy), shrunk by
    // zoom and cut to the clip rectangle, each pixel through the tone of its
    // place in the cell; the key colour 0 stays out.
    void kopiere(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                 int32_t zoom, const KLIPP_RECHTECK& klipp, int32_t spalte, const ZELL_TON& ton) const;

private:
    void baue_kantenkarte();
    void miss_kacheln(const WING_BILD& kacheln);

    // The tone, in sixteenths, that gives the tile in column and row the
    // mean light `soll`.
    int32_t ton_fuer(int32_t spalte, int32_t zeile, double soll) const;

    // Per column and row of the sheet the mean light of the tile through
    // each tone table, and per row the light of its level ground.
    float licht_je_ton_[15][16][2 * STUFEN + 1]{};
    float ebene_[16]{};
    const uint8_t* gemessen_pixel_ = nullptr;
    uint64_t gemessen_summe_ = 0;
    bool gestimmt_ = false;
    RGBQUAD farben_[256]{};
    uint8_t tabellen_[2 * STUFEN + 1][256]{};
    // Per column and source pixel of a tile: the nearest screen edge (0 upper
    // right, 1 lower right, 2 lower left, 3 upper left) << 5 | its distance
    // in source pixels, down the column, up to 31.
    uint8_t kanten_[15][40][64]{};
    // Per zoom (1, 2, 4) and column: the pixels of the cell that zoom keeps, by edge code.
    uint16_t anzahl_[3][15][128]{};
    // Per zoom: a band's weight by distance in sixteenths; per zoom, column
    // and edge the sum of the weights over the cell's pixels; the pixels.
    int16_t gewicht_[3][32]{};
    int64_t band_summe_[3][15][4]{};
    int64_t pixel_[3][15]{};
    // Per zoom, column and row of samples: bit i set where sample i lies
    // within a band's reach of an edge.
    uint64_t bandpixel_[3][15][40]{};
    bool kantenkarte_ = false;
};

// The one relief of the map view.
GELAENDE_RELIEF& gelaende_relief();
