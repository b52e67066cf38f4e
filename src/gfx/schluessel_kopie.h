// The loops behind every colour-keyed copy and fill of the picture
// holders, on plain views of their pixels.
#pragma once
#include <cstddef>
#include <cstdint>

// A sheet shrunk by 2 and by 4 ahead of time, so that a zoomed copy reads
// its samples side by side: pixel (x, y) of the copy shrunk by z is pixel
// (z·x, z·y) of the sheet, and its rows are ceil(breite / z) bytes long.
// The copies hold only while `von` is the sheet's pixel pointer and the
// sheet's pixels stay as they were when the copies were made.
struct VERKLEINERUNGEN {
    const uint8_t* von = nullptr;
    const uint8_t* halb = nullptr;
    const uint8_t* viertel = nullptr;
};

// Bytes both shrunk copies of a breite x hoehe sheet take.
size_t verkleinerungen_groesse(int32_t breite, int32_t hoehe);
// Fills both copies of the sheet into `speicher` (verkleinerungen_groesse
// bytes) and answers them.
VERKLEINERUNGEN verkleinere(const uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* speicher);
// Copies a picture's rows into `pixel` (rows of breite bytes, top row
// first) and fills both shrunk copies into `speicher` on the way, from each
// row while it is at hand. The source's top row lies at `oben` and each
// next row `abstand` bytes on (negative for a picture stored bottom-up).
VERKLEINERUNGEN kopiere_verkleinernd(const uint8_t* oben, std::ptrdiff_t abstand, int32_t breite, int32_t hoehe,
                                     uint8_t* pixel, uint8_t* speicher);
// Puts the rows of a picture stored bottom-up, as they were read into
// `pixel` (rows of breite bytes, the bottom row first), upright in place
// and fills both shrunk copies into `speicher` on the way.
VERKLEINERUNGEN richte_auf_verkleinernd(uint8_t* pixel, int32_t breite, int32_t hoehe, uint8_t* speicher);

// Rows lie `breite` bytes apart; row 0 is the top row. `halb` and `viertel`
// are the sheet's shrunk copies where it has them.
struct QUELL_FLAECHE {
    const uint8_t* pixel = nullptr;
    int32_t breite = 0;
    int32_t hoehe = 0;
    const uint8_t* halb = nullptr;
    const uint8_t* viertel = nullptr;
};
struct ZIEL_FLAECHE {
    uint8_t* pixel = nullptr;
    int32_t breite = 0;
    int32_t hoehe = 0;
};

template <class HALTER>
QUELL_FLAECHE quelle_von(const HALTER& h) {
    QUELL_FLAECHE q{h.pixel, h.breite, -h.neg_hoehe};
    if constexpr (requires { h.verkleinert; }) {
        if (h.pixel != nullptr && h.verkleinert.von == h.pixel) {
            q.halb = h.verkleinert.halb;
            q.viertel = h.verkleinert.viertel;
        }
    }
    return q;
}
template <class HALTER>
ZIEL_FLAECHE ziel_von(HALTER& h) {
    return ZIEL_FLAECHE{h.pixel, h.breite, -h.neg_hoehe};
}

// The clip rectangle of a copy in destination pixels, right and bottom exclusive.
struct KLIPP_RECHTECK {
    int32_t links, rechts, oben, unten;
};
constexpr KLIPP_RECHTECK OHNE_KLIPPEN{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX};

// Copies w x h source pixels at (sx, sy), shrunk by zoom (1, 2, 4, 16; any
// other draws nothing), to (dx, dy), leaving out the key colour; with
// `einfarbig` every copied pixel gets `farbe`. Cut to the clip rectangle,
// the destination and the source; empty views draw nothing.
void kopiere_mit_schluessel(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy, int32_t sx,
                            int32_t sy, int32_t w, int32_t h, uint8_t schluessel, int32_t zoom,
                            const KLIPP_RECHTECK& klipp, bool einfarbig, uint8_t farbe);

// The same copy always by the cutting way, which the copy above leaves out
// for pieces wholly inside; for comparing the two.
void kopiere_mit_schluessel_klippend(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& quelle, int32_t dx, int32_t dy,
                                     int32_t sx, int32_t sy, int32_t w, int32_t h, uint8_t schluessel, int32_t zoom,
                                     const KLIPP_RECHTECK& klipp, bool einfarbig, uint8_t farbe);

// Composes layers over the rectangle (x, y, w, h) of `ziel`, cut to it:
// `unten` copied plainly, then `mitte` and, when given, `oben` over it
// leaving out colour 0. That is what a plain copy and one keyed copy per
// layer at zoom 1 give, in one pass a row instead of three calls a row.
// Every layer is of the destination's size.
void lege_schichten(const ZIEL_FLAECHE& ziel, const QUELL_FLAECHE& unten, const QUELL_FLAECHE& mitte,
                    const QUELL_FLAECHE* oben, int32_t x, int32_t y, int32_t w, int32_t h);

// Sets the rectangle, cut to the view, to one colour.
void fuelle_flaeche(ZIEL_FLAECHE ziel, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t farbe);
