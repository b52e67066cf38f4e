// The relief of the ground as the terrain layer draws it: each ground tile
// copied through a tone table chosen by its slope as seen on screen and by
// its height, with soft light or dark bands along the edges where the land
// bends (a crest, a foot) or climbs on by a step.
#pragma once
#include "gfx/schluessel_kopie.h"
#include "gfx/wing_bild.h"
#include "platform/gdi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The tone of one cell, in sixteenths of a palette-ramp step: `mitte` over
// the whole cell (cut to the tables' reach; `roh` before the cut), and along
// each screen edge (0 upper right, 1 lower right, 2 lower left, 3 upper
// left) a band that adds `band` at the edge, fading over its width; a cell
// without bands is `eben`. `tief` and `hoch` are the lowest and highest tone
// of the cell plus 96 (0..191).
struct ZELL_TON {
    bool eben;
    int16_t mitte, roh;
    int16_t band[4];
    uint8_t tief, hoch;
};

// The part of a cell a copy draws, cut to the clip: its first pixel in the
// destination (`ziel`, rows `ziel_schritt` apart), where it starts in the
// cell (`i0`, `j0`) and its size in samples, the dither's place of its first
// sample and row, and the edge codes of its samples (rows 64 / zoom apart).
struct ZELL_STUECK {
    uint8_t* ziel;
    long ziel_schritt;
    int32_t i0, j0, breite, hoehe;
    int32_t spalten_phase, zeilen_phase;
    const uint8_t* kanten;
};

class GELAENDE_RELIEF {
public:
    static constexpr int32_t STUFEN = 6;  // tone tables reach this many steps darker and lighter

    GELAENDE_RELIEF();
    // Builds the tone tables for the colours of the tile sheet once per
    // palette, and takes up the sheet's measure once per picture: asking
    // again with the same sheet does nothing, and a sheet measured before
    // (another season's, which a load brings back) takes its measure up
    // again. Each tile is measured when a cell first asks for its tone, while
    // the draw that asks has the sheet: a new season's first draw pays for
    // the tiles it shows, a fraction of a millisecond, and its load nothing.
    void stimme_auf(const WING_BILD& kacheln);
    // The height points a cell's tone reads, from its own (the cell's
    // north-west corner): its corners in turn round it (north-west,
    // north-east, south-east, south-west), and beyond each edge (the one from
    // corner e to corner e + 1, a step of HINAUS[e]) the two points across
    // from its corners.
    static constexpr int32_t ECKE[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    static constexpr int32_t HINAUS[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // The twelve height points the tone reads, by edge e = i / 3: its first
    // corner, then the points across from its first and from its second
    // corner. A move of any of them can change how the cell is drawn.
    static constexpr int32_t GELESENE_PUNKTE = 12;
    static constexpr void gelesener_punkt(int32_t i, int32_t& dx, int32_t& dy) {
        const int32_t e = i / 3;
        const int32_t(&ecke)[2] = i % 3 == 2 ? ECKE[(e + 1) & 3] : ECKE[e];
        const bool hinaus = i % 3 != 0;
        dx = ecke[0] + (hinaus ? HINAUS[e][0] : 0);
        dy = ecke[1] + (hinaus ? HINAUS[e][1] : 0);
    }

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

    // Drops the measures of the sheets: each sheet is measured anew when it
    // is drawn next.
    void vergiss_messungen();
    // Drops the measures and the tones the cells were drawn in, as the
    // sheets go when a game ends.
    void gib_frei();

private:
    // The light of one tile sheet's tiles, each filled as cells ask for it:
    // per column and row the mean light of the tile through each tone table
    // (bit `spalte` of gemessen[zeile] set once measured), per row the light
    // of its level ground (bit `zeile` of ebene_da), and the middle tone of a
    // cell by column, row and quarter steps of height light (beyond 17
    // quarter steps the height light is at its ceiling).
    struct MESSUNG {
        std::string quelle;
        uint64_t summe = 0;
        float licht_je_ton[15][16][2 * STUFEN + 1]{};
        uint16_t gemessen[16]{};
        float ebene[16]{};
        uint16_t ebene_da = 0;
        static constexpr int16_t OFFEN = INT16_MIN;
        int16_t grund[15][16][22];
        // Where the loops take byte permutes and the sheet has its copy for
        // 1:4: every tile of that copy (ten rows of sixteen samples) through
        // each table, table after table; 13 x 240 x 160 bytes, 488 KB.
        std::unique_ptr<uint8_t[]> getont_viertel;
        static constexpr long getont_stelle(int32_t tabelle, int32_t spalte, int32_t zeile) {
            return ((static_cast<long>(tabelle) * 15 + spalte) * 16 + zeile) * 160;
        }
        static constexpr long GETONT_GROESSE = (2L * STUFEN + 1) * 15 * 16 * 160;
        // Where the loops take 32-byte registers without byte permutes, made
        // as cells ask for them: each tile's samples at 1:1, 1:2 and 1:4 as
        // the numbers of its colours in rising order (0 the key), and per
        // table the colour each number gives (numbers 0..15, then 16..31), so
        // that a row is toned by 16-entry byte shuffles; 1.1 MB.
        // `nummern_art` per zoom, row and column: 0 not made yet, 1 up to 15
        // colours, 2 up to 31, 3 more (drawn the plain way).
        std::unique_ptr<uint8_t[]> nummern;
        uint8_t nummern_art[3][16][15]{};
        static constexpr long proben_stelle(int32_t stufe, int32_t spalte, int32_t zeile) {
            constexpr long ANFANG[3] = {0, 240L * 2560, 240L * (2560 + 640)};
            return ANFANG[stufe] + (static_cast<long>(zeile) * 15 + spalte) * (2560 >> (2 * stufe));
        }
        static constexpr long nummern_farben_stelle(int32_t stufe, int32_t spalte, int32_t zeile) {
            return 240L * (2560 + 640 + 160) + ((static_cast<long>(stufe) * 16 + zeile) * 15 + spalte) * 13 * 32;
        }
        static constexpr long NUMMERN_GROESSE = 240L * (2560 + 640 + 160) + 3L * 240 * 13 * 32;
        // Per zoom, tile and row of its samples: bit i set where sample i is
        // not the key colour, made as cells ask for them; `deckung_art` per
        // zoom, row and column: 0 not made yet, 1 from the sheet's shrunk
        // copy, 2 from every zoom-th pixel of the sheet (the samples a copy
        // takes depend on which it has); 134 KB.
        static constexpr long deckung_stelle(int32_t stufe, int32_t spalte, int32_t zeile) {
            constexpr long ANFANG[3] = {0, 240L * 40, 240L * (40 + 20)};
            return ANFANG[stufe] + (static_cast<long>(zeile) * 15 + spalte) * (40 >> stufe);
        }
        static constexpr long DECKUNG_GROESSE = 240L * (40 + 20 + 10);
        uint64_t deckung[DECKUNG_GROESSE];
        uint8_t deckung_art[3][16][15]{};
    };
    // How many sheets' measures are kept: each season's, with and without its grid.
    static constexpr size_t MESSUNGEN_HOECHSTENS = 8;

    void baue_kantenkarte();
    void miss_kacheln(const WING_BILD& kacheln);
    // The light of the tile in column and row through each tone table, and
    // of the level ground of a row, from the sheet tuned to; measured first
    // where the measure lacks them.
    const float* licht(int32_t spalte, int32_t zeile) const;
    float ebene(int32_t zeile) const;
    void baue_getonte_viertel(MESSUNG& m, const WING_BILD& kacheln) const;
    // What the way taken needs of the sheet's measure, where it lacks it:
    // the toned tiles at 1:4 for the byte permutes, the room for the
    // tiles' numbers for the 32-byte way.
    void bereite_weg_vor(MESSUNG& m, const WING_BILD& kacheln) const;
    // Numbers the samples of the tile at (sx, sy) for zoom step `stufe` and
    // fills its tables; answers its `nummern_art`.
    uint8_t nummeriere(MESSUNG& m, const QUELL_FLAECHE& quelle, int32_t sx, int32_t sy, int32_t stufe) const;

    // The tone, in sixteenths, that gives the tile in column and row the
    // mean light `soll`.
    int32_t ton_fuer(int32_t spalte, int32_t zeile, double soll) const;
    // The tone of a cell's shape and height light: its column and row, the
    // height of its north-west corner and how many steps its other corners
    // lie above (or below) it.
    int32_t grund_ton(int32_t spalte, int32_t zeile, int32_t h0, int32_t summe) const;
    // The tone of a cell from the heights of its corners and of the points
    // beyond each edge (across from corner e and e + 1), in edge order.
    void berechne_ton(int32_t spalte, int32_t zeile, int32_t rotation, int32_t stufe, const int32_t (&ecke)[4],
                      const int32_t (&aussen_a)[4], const int32_t (&aussen_b)[4], ZELL_TON& ton) const;
    // The tone plus 96 of every pixel code (edge << 5 | distance) of a cell.
    void fuelle_tontabelle(const ZELL_TON& ton, int32_t stufe, uint8_t (&tabelle)[128]) const;
    // The rows of samples of the tile at (sx, sy) of the measured sheet that
    // are not the key colour, for zoom step `stufe`, made where not yet.
    const uint64_t* deckung_von(MESSUNG& m, const QUELL_FLAECHE& quelle, int32_t sx, int32_t sy, int32_t stufe) const;
    // The copy sample by sample; with `deckung` the tile's rows of
    // samples that are not the key colour (else each row is looked at).
    void kopiere_einfach(const ZELL_STUECK& z, const QUELL_FLAECHE& quelle, int32_t sx, int32_t sy, int32_t zoom,
                         int32_t spalte, const ZELL_TON& ton, const uint64_t* deckung) const;

    std::vector<std::unique_ptr<MESSUNG>> messungen_;
    MESSUNG* messung_ = nullptr;
    // Per map cell the tone it was last drawn in, with what it was worked
    // out from: its heights, column, row, view and zoom in `schluessel` and
    // the sheet's measure in `stand` (counted on whenever the sheet changes).
    // Made when a cell first asks; 2 MB.
    struct ZELL_SPEICHER {
        uint64_t schluessel = 0;
        uint32_t stand = 0;
        ZELL_TON ton{};
    };
    mutable std::unique_ptr<ZELL_SPEICHER[]> zellen_;
    uint32_t stand_ = 1;
    const uint8_t* gemessen_pixel_ = nullptr;
    int32_t gemessen_breite_ = 0;
    bool gestimmt_ = false;
    // The way the copies take, from the vector way allowed when the sheet
    // was last tuned to (each draw tunes to it first): 32-byte byte
    // shuffles of the tiles' numbers, and with 64-byte byte permutes the
    // tiles toned ahead at 1:4; or pixel by pixel.
    enum class TON_WEG : uint8_t { EINFACH, AVX2, PERMUTE };
    TON_WEG ton_weg_ = TON_WEG::EINFACH;
    RGBQUAD farben_[256]{};
    uint8_t tabellen_[2 * STUFEN + 1][256]{};
    // The light of each colour through each tone table.
    double licht_je_wert_[2 * STUFEN + 1][256]{};
    // Per column and source pixel of a tile: the nearest screen edge (0 upper
    // right, 1 lower right, 2 lower left, 3 upper left) << 5 | its distance
    // in source pixels, down the column, up to 31.
    uint8_t kanten_[15][40][64]{};
    // The same per zoom (1, 2, 4) and column for the samples that zoom
    // takes, row after row, each row 64 / zoom bytes.
    uint8_t proben_kanten_[3][15][40 * 64]{};
    // The same in short, for the 32-byte way: edge 0..3 and distance up to
    // 7 (a band reaches no further) as ((edge & 1) << 4) | ((edge >> 1) << 3)
    // | distance, so that one 16-entry shuffle holds edges 0 and 2, another
    // edges 1 and 3.
    uint8_t proben_kurz_[3][15][40 * 64]{};
    // Per zoom (1, 2, 4) and column: the pixels of the cell that zoom keeps, by edge code.
    uint16_t anzahl_[3][15][128]{};
    // Per zoom: a band's weight by distance in sixteenths; per zoom, column
    // and edge the sum of the weights over the cell's pixels; the pixels.
    int16_t gewicht_[3][32]{};
    int32_t band_summe_[3][15][4]{};
    int32_t pixel_[3][15]{};
    // Per zoom, column and row of samples: bit i set where sample i lies
    // within a band's reach of an edge.
    uint64_t bandpixel_[3][15][40]{};
    // The dither's thresholds for a block of zoom rows of 64 / zoom samples,
    // by zoom, the first sample's and the first row's place in the dither;
    // and the lanes of a row that take the lighter table for each share of
    // the dither.
    uint8_t schwellen_[3][4][4][64]{};
    uint64_t heller_[16][4][4]{};
    bool kantenkarte_ = false;
};

// The one relief of the map view.
GELAENDE_RELIEF& gelaende_relief();

// How often each colour but the key (0) occurs in a tile of 40 rows of 64
// pixels, `schritt` bytes apart: its colours in rising order into `werte`,
// their counts into `haeufigkeit` (room for 255 each); answers how many
// there are. By the vector way the program may take now.
int32_t zaehle_kachelfarben(const uint8_t* oben, long schritt, uint8_t* werte, uint32_t* haeufigkeit);
