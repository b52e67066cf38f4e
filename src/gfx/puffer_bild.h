// An 8-bit off-screen surface, made empty at a size or filled from a
// picture file (screen backgrounds, map layers, sign and animation sheets),
// with the colour-keyed copies into it, its fill and its text drawers.
#pragma once
#include "gfx/text.h"
#include "platform/gdi.h"

#include <cstdint>
#include <string>

class WING_BILD;
class PIXEL_BLOCK;

// Pixel (x, y) is pixel[y * breite + x], row 0 the top row. `dc` comes
// first, so that a pointer to the surface serves as a pointer to its DC.
//
// The copies take a rectangle w x h at (sx, sy) of the source and put it at
// (dx, dy), leaving out every source pixel equal to `schluessel` (the game
// always passes 0) and shrinking it by `zoom` (1, 2, 4 or 16: every zoom-th
// pixel of every zoom-th row; any other zoom draws nothing). The rectangle
// is cut to the destination (and to the clip rectangle of the bounded
// variants, left/right/top/bottom, right and bottom exclusive) and to the
// source. An empty source or destination draws nothing.
class PUFFER_BILD {
public:
    PUFFER_BILD();
    // Releases the surface it holds.
    ~PUFFER_BILD();
    PUFFER_BILD(const PUFFER_BILD&) = delete;

    // An empty surface of that size with the colour source's 256 colours.
    // A width that is no multiple of 4 is rounded up, so that rows stay
    // `breite` bytes apart. A surface the holder had is released first.
    void erzeuge(const WING_BILD& farbquelle, int32_t breite, int32_t hoehe);
    int gib_frei();
    // A surface of the picture's size holding the picture; it replaces the
    // holder's surface only once the picture has loaded.
    void lade(const std::string& pfad);
    void lade_neu(const std::string& pfad);
    bool geladen() const { return pixel != nullptr; }
    // Exchanges the surfaces of two holders, handles, pixels and file.
    void tausche(PUFFER_BILD& andere) noexcept;
    int32_t hoehe() const { return -neg_hoehe; }

    void kopiere_aus_bild(const WING_BILD& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w, int32_t h,
                          uint8_t schluessel, int32_t zoom);
    void kopiere_aus_block(const PIXEL_BLOCK& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                           int32_t h, uint8_t schluessel, int32_t zoom);
    void kopiere_aus_puffer(const PUFFER_BILD& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                            int32_t h, uint8_t schluessel, int32_t zoom);
    void kopiere_aus_bild_begrenzt(const WING_BILD& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                                   int32_t h, uint8_t schluessel, int32_t zoom, int32_t links, int32_t rechts,
                                   int32_t oben, int32_t unten);
    void kopiere_aus_block_begrenzt(const PIXEL_BLOCK& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                                    int32_t w, int32_t h, uint8_t schluessel, int32_t zoom, int32_t links,
                                    int32_t rechts, int32_t oben, int32_t unten);
    // Every non-key source pixel becomes `farbe` (the glyphs of the fonts).
    void kopiere_einfarbig_aus_bild(const WING_BILD& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w,
                                    int32_t h, uint8_t schluessel, int32_t zoom, uint8_t farbe);
    void kopiere_einfarbig_aus_block(const PIXEL_BLOCK& quelle, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                                     int32_t w, int32_t h, uint8_t schluessel, int32_t zoom, uint8_t farbe);

    // Sets the rectangle, cut to the surface, to one colour.
    void fuelle_rechteck(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t farbe);

    // Writes the text (bytes in the game's code, ended by 0) with its
    // top-left corner at (x, y) in the given font and colour; answers the
    // total advance. Font 1: glyphs 16 x 16 and zeichenbreiten_1; font 2:
    // 8 x 8 and zeichenbreiten_2. Codes the font sheet or the table has no
    // glyph for are passed over.
    int32_t zeichne_text(const char* text, ZEICHENBREITEN tabelle, int32_t x, int32_t y, const WING_BILD& schrift,
                         int32_t glyph_hoehe, int32_t glyph_breite, uint8_t farbe);
    int32_t zeichne_text_aus_block(const char* text, ZEICHENBREITEN tabelle, int32_t x, int32_t y,
                                   const PIXEL_BLOCK& schrift, int32_t glyph_hoehe, int32_t glyph_breite,
                                   uint8_t farbe);
    // Draws the icon codes (123 and up) of the text in their own colours,
    // each tabelle[97] pixels after the previous one; answers the distance
    // from the first icon's left edge to the last icon's right edge
    // (16 - tabelle[97] for a text without icons). An icon the sheet does
    // not hold is passed over. The last three words are not read.
    int32_t zeichne_symbole(const char* text, ZEICHENBREITEN tabelle, int32_t x, int32_t y, const WING_BILD& symbole,
                            int32_t = 0, int32_t = 0, int32_t = 0);

    HDC dc = nullptr;
    int32_t breite = 0;
    int32_t neg_hoehe = 0;
    HBITMAP bitmap = nullptr;
    HBITMAP altes_bitmap = nullptr;
    uint8_t* pixel = nullptr;
    // The file a loaded surface came from; empty for one made empty. What
    // is drawn into a surface later does not clear it, so it names the
    // picture only of a sheet that nothing draws into (the sign sheets).
    std::string quelle;

private:
    // Only the take-over below copies the handles.
    PUFFER_BILD& operator=(const PUFFER_BILD&) = default;
    // Releases its own surface and takes over that of `neu`, which is left empty.
    void uebernimm(PUFFER_BILD& neu);
};
