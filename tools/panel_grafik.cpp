// The control panel's pictures: the panel face per screen size (game and
// editor), the sheet of pressed buttons and sub-menu strips, the overview
// legend strips and the product icons of the info area.
#include "panel_grafik.h"

#include "palette.h"
#include "produkt_bilder.h"
#include "schrift.h"
#include "uebersicht_farben.h"

#include <cmath>
#include <string>

namespace {

// Paints the control panel's pictures pixel by pixel and registers a writer for each output file.
// The button tables give symbol and position; zeichne_panel uses them for raised buttons on the
// full panel, zeichne_knopfbild for pressed ones on a separate sheet, so both pictures come from
// the same coordinates. Small helpers for stone, frames, wells and text work directly on the
// RWM_BILD passed in, and later strokes cover earlier ones, so backgrounds must come first.
// fuege_panelgrafik_hinzu only queues lambdas; a picture is built when its lambda is called with a
// target path.
constexpr int BREITE = 160;
// Higher offsets in the panel ramp are lighter, so these five run from darkest to lightest.
// STEIN_LICHT is the ramp's last entry (+15 of 16): code may step down from it, but stepping up
// would land on the accent colour.
constexpr uint8_t STEIN_DUNKEL = FARBE_PANEL + 2;
constexpr uint8_t STEIN_SCHATTEN = FARBE_PANEL + 6;
constexpr uint8_t STEIN = FARBE_PANEL + 10;
constexpr uint8_t STEIN_HELL = FARBE_PANEL + 13;
constexpr uint8_t STEIN_LICHT = FARBE_PANEL + 15;

// What a button shows.
enum class SYMBOL {
    SPIEL,
    DATEI,
    OPTIONEN,
    ANZEIGE,
    HILFE,
    ROTATION,
    BERICHTE,
    BILANZ,
    NEWS,
    INFO,
    ZOOM,
    GEBAEUDE,
    WEGE,
    ABRISS,
    ZEIGER,
    BEENDEN,
    WELT,
    STADT,
    // Shares its drawing with WEGE; only the colour of the centre dashes differs.
    BUNDESSTRASSE,
};

// The position is the upper left corner of a 32 x 32 cell in panel pixels. Rows start at y = 39,
// so the sheet of pressed buttons subtracts 39 to begin at 0.
struct KNOPF_ART {
    int x, y;
    SYMBOL symbol;
};

// Fills all fifteen cells, x in steps of 32 from 0 to 128 and y at 39, 71 and 103. Cells don't
// overlap, so the order of entries has no effect on the picture.
constexpr KNOPF_ART SPIEL_KNOEPFE[] = {
    {0, 39, SYMBOL::SPIEL},   {32, 39, SYMBOL::DATEI},   {64, 39, SYMBOL::OPTIONEN}, {96, 39, SYMBOL::ANZEIGE},
    {128, 39, SYMBOL::HILFE}, {0, 71, SYMBOL::ROTATION}, {32, 71, SYMBOL::BERICHTE}, {64, 71, SYMBOL::BILANZ},
    {96, 71, SYMBOL::NEWS},   {128, 71, SYMBOL::INFO},   {0, 103, SYMBOL::ZOOM},     {32, 103, SYMBOL::GEBAEUDE},
    {64, 103, SYMBOL::WEGE},  {96, 103, SYMBOL::ABRISS}, {128, 103, SYMBOL::ZEIGER},
};
// Uses nine of the fifteen cells. The six left out show the empty wells that zeichne_panel draws
// beneath the buttons.
constexpr KNOPF_ART EDITOR_KNOEPFE[] = {
    {0, 39, SYMBOL::BEENDEN}, {32, 39, SYMBOL::DATEI},   {96, 39, SYMBOL::ANZEIGE},
    {128, 71, SYMBOL::INFO},  {0, 103, SYMBOL::ZOOM},    {128, 103, SYMBOL::WELT},
    {32, 103, SYMBOL::STADT}, {96, 103, SYMBOL::ABRISS}, {64, 103, SYMBOL::BUNDESSTRASSE},
};

// A one-pixel border inside the w x h area. The lower and right edges are drawn last, so the lower
// left and upper right corners take unten_rechts. Light first and dark second looks raised;
// swapped, it looks sunken.
void rahmen(RWM_BILD& b, int x, int y, int w, int h, uint8_t oben_links, uint8_t unten_rechts) {
    b.fuelle_rechteck(x, y, w, 1, oben_links);
    b.fuelle_rechteck(x, y, 1, h, oben_links);
    b.fuelle_rechteck(x, y + h - 1, w, 1, unten_rechts);
    b.fuelle_rechteck(x + w - 1, y, 1, h, unten_rechts);
}

// Tests the distance of each pixel in the surrounding square from the centre. With voll false only
// a ring about one pixel wide is set and the inside keeps what was there.
void kreis(RWM_BILD& b, int mx, int my, int r, uint8_t farbe, bool voll) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const double d = std::sqrt(double(x * x + y * y));
            // The extra 0.3 rounds off small discs: at r = 3 the pixel (3, 1) lies 3.16 away and
            // is still filled, whereas a strict limit would leave a single-pixel tip on each side.
            if (voll ? d <= r + 0.3 : std::fabs(d - r) < 0.6) b.setze_pixel(mx + x, my + y, farbe);
        }
}

// The second line is shifted one pixel to the right, so steep and slanted strokes get thicker,
// while a horizontal one would merely get one pixel longer.
void dicke_linie(RWM_BILD& b, int x0, int y0, int x1, int y1, uint8_t farbe) {
    b.linie(x0, y0, x1, y1, farbe);
    b.linie(x0 + 1, y0, x1 + 1, y1, farbe);
}

// The symbol of a button, drawn into the 32 x 32 cell at (x, y).
void zeichne_symbol(RWM_BILD& b, int x, int y, SYMBOL s) {
    // Each case paints over the button face already in place and relies on its own order of
    // strokes, with details after the shapes they sit on.
    const uint8_t tinte = FARBE_TEXT;
    const uint8_t gold = FARBE_GOLD + 4;
    switch (s) {
        case SYMBOL::SPIEL:  // a power switch
            // Rings of radius 8 and 7 cover distances 7.4 to 8.6 and 6.4 to 7.6. They overlap,
            // which gives one closed ring two pixels thick before the gap for the bar is cut at
            // the top.
            kreis(b, x + 16, y + 17, 8, tinte, false);
            kreis(b, x + 16, y + 17, 7, tinte, false);
            b.fuelle_rechteck(x + 14, y + 6, 4, 8, STEIN);
            b.fuelle_rechteck(x + 15, y + 6, 2, 11, FARBE_ROT);
            break;
        case SYMBOL::DATEI:  // a diskette
            b.fuelle_rechteck(x + 8, y + 8, 16, 16, FARBE_BLAU);
            b.fuelle_rechteck(x + 11, y + 8, 10, 6, FARBE_MITTELGRAU_HELL);
            b.fuelle_rechteck(x + 11, y + 17, 10, 7, FARBE_WEISS);
            b.fuelle_rechteck(x + 17, y + 9, 2, 4, tinte);
            break;
        case SYMBOL::OPTIONEN:  // a cog
            kreis(b, x + 16, y + 16, 7, tinte, true);
            // Eight teeth at 45 degree steps, each a 3 x 3 block centred on radius 9. For i = 1
            // the offset is 9 * 0.707 = 6.36, rounded to 6 in both directions.
            for (int i = 0; i < 8; ++i) {
                const double w = i * 3.14159265 / 4;
                const int zx = x + 16 + int(std::lround(9 * std::cos(w))),
                          zy = y + 16 + int(std::lround(9 * std::sin(w)));
                b.fuelle_rechteck(zx - 1, zy - 1, 3, 3, tinte);
            }
            kreis(b, x + 16, y + 16, 3, STEIN, true);
            break;
        case SYMBOL::ANZEIGE:  // an eye
            for (int i = -9; i <= 9; ++i) {
                // Half the opening of the eye at column i. Dividing by 90 rather than 81 keeps the
                // lids apart at the corners: i = 0 gives 5, and i = 9 gives 5 * sqrt(0.1) = 1.58,
                // rounded to 2.
                const int h = int(std::lround(5 * std::sqrt(1.0 - (i * i) / 90.0)));
                b.setze_pixel(x + 16 + i, y + 16 - h, tinte);
                b.setze_pixel(x + 16 + i, y + 16 + h, tinte);
            }
            kreis(b, x + 16, y + 16, 4, FARBE_WASSER + 6, true);
            kreis(b, x + 16, y + 16, 2, tinte, true);
            break;
        case SYMBOL::HILFE:  // a question mark on a crate
            b.fuelle_rechteck(x + 8, y + 8, 16, 16, FARBE_HOLZ + 5);
            rahmen(b, x + 8, y + 8, 16, 16, FARBE_HOLZ + 2, FARBE_HOLZ + 2);
            kreis(b, x + 16, y + 13, 3, tinte, false);
            // Opens the left side of the ring in the crate's colour, so that the rest reads as the
            // hook of the question mark.
            b.fuelle_rechteck(x + 13, y + 12, 3, 3, FARBE_HOLZ + 5);
            b.fuelle_rechteck(x + 16, y + 16, 1, 3, tinte);
            b.fuelle_rechteck(x + 16, y + 20, 1, 2, tinte);
            break;
        case SYMBOL::ROTATION:  // a turning arrow
            // Runs from 30 to 318 degrees, leaving the right side open for the arrow head. Three
            // degrees at radius 8 is under half a pixel, so the 2 x 2 blocks join without holes.
            // The sine is subtracted because y grows downwards.
            for (int g = 30; g <= 320; g += 3) {
                const double w = g * 3.14159265 / 180;
                b.fuelle_rechteck(x + 16 + int(std::lround(8 * std::cos(w))),
                                  y + 16 - int(std::lround(8 * std::sin(w))), 2, 2, tinte);
            }
            b.linie(x + 22, y + 10, x + 26, y + 6, tinte);
            b.fuelle_rechteck(x + 21, y + 5, 6, 2, tinte);
            b.fuelle_rechteck(x + 25, y + 5, 2, 6, tinte);
            break;
        case SYMBOL::BERICHTE:  // bars
            b.fuelle_rechteck(x + 8, y + 18, 4, 6, FARBE_ROT);
            b.fuelle_rechteck(x + 14, y + 12, 4, 12, FARBE_GELB);
            b.fuelle_rechteck(x + 20, y + 7, 4, 17, FARBE_GRUEN);
            b.fuelle_rechteck(x + 6, y + 24, 20, 1, tinte);
            break;
        case SYMBOL::BILANZ:  // a stack of coins
            // Coins are stacked from the bottom up, four pixels apart but three high, so a row of
            // the button face separates them. The darker last row of each coin gives it an edge.
            for (int i = 0; i < 4; ++i) {
                b.fuelle_rechteck(x + 9, y + 21 - 4 * i, 14, 3, gold);
                b.fuelle_rechteck(x + 9, y + 23 - 4 * i, 14, 1, FARBE_GOLD + 1);
            }
            break;
        case SYMBOL::NEWS:  // a newspaper
            b.fuelle_rechteck(x + 7, y + 8, 18, 16, FARBE_CREME);
            rahmen(b, x + 7, y + 8, 18, 16, tinte, tinte);
            b.fuelle_rechteck(x + 9, y + 10, 14, 3, tinte);
            for (int i = 0; i < 4; ++i) b.fuelle_rechteck(x + 9, y + 15 + 2 * i, i % 2 ? 10 : 14, 1, FARBE_MITTELGRAU);
            break;
        case SYMBOL::INFO:  // i in a circle
            kreis(b, x + 16, y + 16, 9, FARBE_BLAU, true);
            b.fuelle_rechteck(x + 15, y + 10, 3, 3, FARBE_WEISS);
            b.fuelle_rechteck(x + 15, y + 14, 3, 8, FARBE_WEISS);
            break;
        case SYMBOL::ZOOM:  // a magnifier
            kreis(b, x + 14, y + 14, 6, tinte, false);
            kreis(b, x + 14, y + 14, 5, FARBE_GLAS + 6, true);
            dicke_linie(b, x + 19, y + 19, x + 25, y + 25, tinte);
            break;
        case SYMBOL::GEBAEUDE:  // a factory
            b.fuelle_rechteck(x + 6, y + 16, 20, 9, FARBE_ZIEGEL + 4);
            for (int i = 0; i < 3; ++i) b.linie(x + 6 + 7 * i, y + 16, x + 12 + 7 * i, y + 12, FARBE_ZIEGEL + 4);
            b.fuelle_rechteck(x + 22, y + 6, 3, 10, FARBE_ZIEGEL + 2);
            b.fuelle_rechteck(x + 10, y + 19, 3, 3, FARBE_LICHT + 2);
            b.fuelle_rechteck(x + 17, y + 19, 3, 3, FARBE_LICHT + 2);
            break;
        case SYMBOL::WEGE:  // a road between verges
        case SYMBOL::BUNDESSTRASSE:
            for (int i = 0; i < 20; ++i) {
                // Integer division widens the road every third row: it is 6 pixels wide at the top
                // (13 to 19) and 18 at the bottom (7 to 25), which gives the perspective.
                const int l = 13 - i / 3, r = 19 + i / 3;
                b.fuelle_rechteck(x + l, y + 6 + i, r - l, 1, FARBE_ASPHALT + 3);
            }
            for (int i = 0; i < 20; i += 5)
                b.fuelle_rechteck(x + 15, y + 7 + i, 2, 3, s == SYMBOL::WEGE ? FARBE_WEISS : FARBE_GELB);
            break;
        case SYMBOL::ABRISS:  // a wrecking hammer
            dicke_linie(b, x + 9, y + 24, x + 19, y + 12, FARBE_HOLZ + 3);
            b.fuelle_rechteck(x + 16, y + 6, 10, 7, FARBE_STAHL + 2);
            b.fuelle_rechteck(x + 16, y + 6, 10, 1, FARBE_STAHL + 5);
            break;
        case SYMBOL::ZEIGER:  // the arrow
            // The product is formed before the division, so the width grows by two pixels every
            // three rows, from 1 to 1 + 26 / 3 = 9. Written as i * (2 / 3) it would stay 1.
            for (int i = 0; i < 14; ++i) b.fuelle_rechteck(x + 10, y + 7 + i, 1 + i * 2 / 3, 1, FARBE_WEISS);
            rahmen(b, x + 10, y + 7, 1, 15, tinte, tinte);
            b.linie(x + 10, y + 7, x + 19, y + 17, tinte);
            dicke_linie(b, x + 14, y + 19, x + 18, y + 25, tinte);
            break;
        case SYMBOL::BEENDEN:  // an open door
            b.fuelle_rechteck(x + 9, y + 6, 14, 20, tinte);
            b.fuelle_rechteck(x + 11, y + 8, 10, 18, FARBE_HIMMELBLAU);
            for (int i = 0; i < 8; ++i) b.fuelle_rechteck(x + 11, y + 8 + i, 7 - i / 2, 20 - 2 * i, FARBE_HOLZ + 4);
            break;
        case SYMBOL::WELT:  // a mountain under the sun
            kreis(b, x + 22, y + 10, 3, FARBE_GELB, true);
            // Each row is one pixel wider on both sides, from 1 to 27 pixels. It covers part of
            // the sun, and the snow then repeats the first four rows exactly.
            for (int i = 0; i < 14; ++i) b.fuelle_rechteck(x + 16 - i, y + 11 + i, 2 * i + 1, 1, FARBE_FELS + 5);
            for (int i = 0; i < 4; ++i) b.fuelle_rechteck(x + 16 - i, y + 11 + i, 2 * i + 1, 1, FARBE_SCHNEE + 6);
            break;
        case SYMBOL::STADT:  // three houses
            for (int i = 0; i < 3; ++i) {
                // The middle house stands three pixels higher. The wall height makes up for it, 6
                // pixels for the outer houses and 9 for the middle one, so all three end on the
                // same ground line at y + 24.
                const int hx = x + 5 + 8 * i, hy = y + 14 - 3 * (i % 2);
                b.fuelle_rechteck(hx, hy + 4, 7, 24 - (hy - y) - 4, FARBE_PUTZ + i);
                for (int k = 0; k < 4; ++k) b.fuelle_rechteck(hx + k, hy + 3 - k, 7 - 2 * k, 1, FARBE_DACH + 4);
                b.fuelle_rechteck(hx + 2, hy + 8, 2, 2, FARBE_GLAS + 3);
            }
            break;
    }
}

// A raised button: light upper left, shadow lower right.
void zeichne_knopf(RWM_BILD& b, int x, int y, SYMBOL s, bool gedrueckt) {
    // Fills the whole cell first, which removes anything beneath, including the editor's empty
    // wells.
    b.fuelle_rechteck(x, y, 32, 32, gedrueckt ? STEIN_SCHATTEN : STEIN_HELL);
    if (gedrueckt) {
        rahmen(b, x, y, 32, 32, STEIN_DUNKEL, STEIN_LICHT);
        rahmen(b, x + 1, y + 1, 30, 30, STEIN_DUNKEL + 2, STEIN_HELL);
        // Pressing swaps the light and dark edges and moves the symbol one pixel right and down,
        // so the button seems to sink when the sheet's image replaces the raised one.
        zeichne_symbol(b, x + 1, y + 1, s);
    } else {
        rahmen(b, x, y, 32, 32, STEIN_LICHT, STEIN_DUNKEL);
        rahmen(b, x + 1, y + 1, 30, 30, STEIN_LICHT - 1, STEIN_SCHATTEN);
        zeichne_symbol(b, x, y, s);
    }
}

// Stone with a fine grain.
void stein(RWM_BILD& b, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // The grain is a hash of the coordinates, not a random number, so repeated runs give
            // identical pictures. Unsigned overflow is intended and wraps. The result picks one of
            // three neighbouring tones, STEIN - 1 to STEIN + 1.
            const uint32_t z = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u);
            b.setze_pixel(x, y, static_cast<uint8_t>(STEIN - 1 + ((z >> 13) % 3)));
        }
}

// A sunken field for read-outs.
void mulde(RWM_BILD& b, int x, int y, int w, int h) {
    // The fill must come before the frame, as it covers the border pixels too.
    b.fuelle_rechteck(x, y, w, h, FARBE_PANEL + 12);
    rahmen(b, x, y, w, h, STEIN_DUNKEL, STEIN_LICHT);
}

// Draws a text of font 1 or 2 in one colour (the glyph sheets from the font art).
int schreibe(RWM_BILD& b, const RWM_BILD& schrift, int zelle, const uint8_t* breiten, int letztes,
             const std::string& text, int x, int y, uint8_t farbe) {
    // The glyphs lie one below another in the sheet, glyph g starting at row g * zelle. Characters
    // outside the font's range are skipped and take no width. Index 0 counts as background, so
    // only inked pixels are set and a cell reaching into its neighbour erases nothing. The return
    // value is the width advanced.
    int lauf = x;
    for (unsigned char c : text) {
        if (c < SCHRIFT_ERSTES_ZEICHEN || c > letztes) continue;
        const int g = c - SCHRIFT_ERSTES_ZEICHEN;
        for (int yy = 0; yy < zelle; ++yy)
            for (int xx = 0; xx < zelle; ++xx)
                if (schrift.pixel(xx, g * zelle + yy) != 0) b.setze_pixel(lauf + xx, y + yy, farbe);
        lauf += breiten[g];
    }
    return lauf - x;
}

// Adds up the widths by the same skipping rule as schreibe. The two must agree, or centred titles
// would shift.
int breite_1(const std::string& text) {
    int w = 0;
    for (unsigned char c : text)
        if (c >= SCHRIFT_ERSTES_ZEICHEN && c <= SCHRIFT_1_LETZTES_ZEICHEN)
            w += BREITEN_SCHRIFT_1[c - SCHRIFT_ERSTES_ZEICHEN];
    return w;
}

RWM_BILD zeichne_panel(int hoehe, bool editor) {
    RWM_BILD b(BREITE, hoehe);
    stein(b, 0, 0, BREITE, hoehe);
    rahmen(b, 0, 0, BREITE, hoehe, STEIN_LICHT, STEIN_DUNKEL);
    // The date and the cash, in the game only.
    if (!editor) {
        mulde(b, 4, 1, BREITE - 8, 17);
        mulde(b, 4, 18, BREITE - 8, 18);
    } else {
        const RWM_BILD schrift = zeichne_schrift_1();
        const std::string titel = "Editor";
        schreibe(b, schrift, SCHRIFT_1_ZELLE, BREITEN_SCHRIFT_1, SCHRIFT_1_LETZTES_ZEICHEN, titel,
                 (BREITE - breite_1(titel)) / 2, 11, FARBE_PANEL_AKZENT);
    }
    // The button grid: five columns of three rows.
    b.fuelle_rechteck(0, 38, BREITE, 1, STEIN_DUNKEL);
    // Rows 38 and 135 enclose the grid exactly: three rows of 32 pixels starting at 39 end at 134.
    b.fuelle_rechteck(0, 135, BREITE, 1, STEIN_DUNKEL);
    if (editor) {
        // Wells go into all fifteen cells first, then the buttons cover the used ones. The other
        // order would bury the buttons.
        for (int y = 39; y < 135; y += 32)
            for (int x = 0; x < BREITE; x += 32) mulde(b, x + 2, y + 2, 28, 28);
        for (const KNOPF_ART& k : EDITOR_KNOEPFE) zeichne_knopf(b, k.x, k.y, k.symbol, false);
    } else {
        for (const KNOPF_ART& k : SPIEL_KNOEPFE) zeichne_knopf(b, k.x, k.y, k.symbol, false);
    }
    // The info area.
    mulde(b, 3, 138, BREITE - 6, hoehe - 141);
    // Everything above has fixed positions; only the info area takes up the extra height. At 480
    // rows it is 339 high and ends at row 476, with the gold line at row 468.
    b.fuelle_rechteck(8, hoehe - 12, BREITE - 16, 1, FARBE_PANEL_AKZENT);
    return b;
}

// The pressed images at (x, y - 39) and the strips (normal at 96 + 20i,
// highlighted at 236 + 20i).
RWM_BILD zeichne_knopfbild(bool editor) {
    // The height is 96 for three rows of buttons plus twice seven strips of 20, so 96 + 140 + 140
    // = 376. A change in the number of strips must change this and the start of the highlighted
    // block together.
    RWM_BILD b(BREITE, 376);
    stein(b, 0, 0, BREITE, 96);
    if (editor) {
        for (const KNOPF_ART& k : EDITOR_KNOEPFE) zeichne_knopf(b, k.x, k.y - 39, k.symbol, true);
    } else {
        for (const KNOPF_ART& k : SPIEL_KNOEPFE) zeichne_knopf(b, k.x, k.y - 39, k.symbol, true);
    }
    for (int i = 0; i < 7; ++i) {
        const int yn = 96 + 20 * i, yh = 236 + 20 * i;
        b.fuelle_rechteck(0, yn, BREITE, 20, STEIN_HELL - 1);
        rahmen(b, 0, yn, BREITE, 20, STEIN_LICHT, STEIN_DUNKEL);
        b.fuelle_rechteck(0, yh, BREITE, 20, FARBE_GOLD + 5);
        rahmen(b, 0, yh, BREITE, 20, FARBE_GOLD + 6, FARBE_GOLD + 1);
        rahmen(b, 1, yh + 1, BREITE - 2, 18, FARBE_GOLD + 6, FARBE_GOLD + 2);
    }
    return b;
}

// The overview legend: a header, then per entry an "on" and an "off" row.
RWM_BILD zeichne_legendenbild(bool editor) {
    // Entries 0..19: the four companies, the raw-material sites, the six
    // factories, the warehouse, the shops and the four kinds of track.
    static const char* const NAMEN[20] = {
        "SPIELER",
        "GEGNER 1",
        "GEGNER 2",
        "GEGNER 3",
        "STAHLWERK",
        "CHEMIEWERK",
        "S\x1AGEWERK",
        "MINE",
        "SPIELWAREN",
        "SPORT",
        "HOLZ",
        "SCHMUCK",
        "ELEKTRONIK",
        "AUTOS",
        "LAGERHALLE",
        ("L\x1A"
         "DEN"),
        "STRASSE",
        "SCHIENE",
        "MONORAIL",
        "SUPRALEITER",
    };
    // The split literal among the names is needed: a hex escape takes in all following hex digits,
    // so D and E would become part of it. In the other name a G follows and ends the escape by
    // itself. The height of 438 is where the last "off" row ends, 238 + 20 * 10.
    RWM_BILD b(BREITE, 438);
    stein(b, 0, 0, BREITE, 438);
    const RWM_BILD schrift_1 = zeichne_schrift_1();
    const RWM_BILD schrift_2 = zeichne_schrift_2();
    const std::string kopf = "Legende";
    schreibe(b, schrift_1, SCHRIFT_1_ZELLE, BREITEN_SCHRIFT_1, SCHRIFT_1_LETZTES_ZEICHEN, kopf,
             (BREITE - breite_1(kopf)) / 2, 1, FARBE_PANEL_AKZENT);
    for (int k = 0; k < 20; ++k) {
        // The editor lists just the raw-material sites: rows 0 to 3 map to entries 4 to 7, and the
        // rows below stay plain stone. The game uses the row number as the entry.
        const int eintrag = editor ? (k < 4 ? 4 + k : -1) : k;
        for (int an = 0; an < 2; ++an) {
            const int y = (an ? 18 : 238) + 10 * k;
            if (eintrag < 0) continue;
            // The companies' squares are filled by the game in their colours;
            // the raw-material sites show their symbol's colour, and what the
            // map draws in its owner's colour shows the four company colours.
            if (eintrag >= 4 && eintrag <= 7)
                b.fuelle_rechteck(16, y + 1, 8, 8,
                                  an ? UEBERSICHT_FEST[uebersicht_spalte_von_eintrag(eintrag)].hell : STEIN_SCHATTEN);
            // The condition on eintrag makes the loop run zero times for entries below 8.
            // Otherwise four 4 x 4 quarters fill the square: red and green above, blue and yellow
            // below.
            for (int c = 0; eintrag >= 8 && c < 4; ++c)
                b.fuelle_rechteck(16 + 4 * (c % 2), y + 1 + 4 * (c / 2), 4, 4,
                                  an ? farbe_firma(c, UEBERSICHT_FIRMEN_STUFE) : STEIN_SCHATTEN);
            // Entries 0 to 3 get this frame alone, its inner 8 x 8 pixels still showing stone.
            rahmen(b, 15, y, 10, 10, STEIN_DUNKEL, STEIN_LICHT);
            schreibe(b, schrift_2, SCHRIFT_2_ZELLE, BREITEN_SCHRIFT_2, SCHRIFT_2_LETZTES_ZEICHEN, NAMEN[eintrag], 32,
                     y + 1, an ? FARBE_TEXT : STEIN_SCHATTEN);
        }
    }
    return b;
}

// The 32 x 32 product icons at (32 + 32p, 0): the product pictures of the
// picker, small, on their light backdrop.
RWM_BILD zeichne_produktsymbole() {
    // The first 32 columns are reserved and not painted here, hence the extra cell in the width.
    // Product 0 starts at x = 32, and the last one ends at the right edge.
    RWM_BILD b(32 + 32 * ANZAHL_PRODUKT_BILDER, 32);
    for (int p = 0; p < ANZAHL_PRODUKT_BILDER; ++p) {
        const int x = 32 + 32 * p;
        // The backdrop has to precede the product, which is drawn on top of it in the same cell.
        zeichne_produkt_grund(b, x, 0, 32);
        zeichne_produkt(b, p, x, 0, 32);
    }
    return b;
}

}  // namespace

void fuege_panelgrafik_hinzu(DATEI_LISTE& dateien) {
    struct GROESSE {
        const char* name;
        int hoehe;
    };
    static const GROESSE GROESSEN[] = {{"butt640", 480}, {"butt800", 600}, {"butt102", 768}};
    for (const GROESSE& g : GROESSEN)
        for (bool editor : {false, true}) {
            // Height and editor flag are captured by value, because the lambda is kept in the list
            // and can run after this loop has ended.
            const int hoehe = g.hoehe;
            dateien.push_back(
                {std::string("korvat/") + g.name + (editor ? "e" : "") + ".rwm",
                 [hoehe, editor](const std::filesystem::path& z) { schreibe_rwm(zeichne_panel(hoehe, editor), z); }});
        }
    for (bool editor : {false, true}) {
        // The suffix marks the editor's variant, giving for example butt000.rwm and butt000e.rwm.
        const std::string e = editor ? "e" : "";
        dateien.push_back({"korvat/butt000" + e + ".rwm",
                           [editor](const std::filesystem::path& z) { schreibe_rwm(zeichne_knopfbild(editor), z); }});
        for (const char* name : {"butt001", "butt002"})
            dateien.push_back({"korvat/" + std::string(name) + e + ".rwm", [editor](const std::filesystem::path& z) {
                                   // Both legend names get the same picture; the name matters only
                                   // for the path.
                                   schreibe_rwm(zeichne_legendenbild(editor), z);
                               }});
    }
    dateien.push_back(
        {"korvat/inf_ps.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_produktsymbole(), z); }});
}
