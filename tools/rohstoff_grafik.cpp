// The site window's pictures, drawn on the panel's warm stone with the
// game's own font.
#include "rohstoff_grafik.h"

#include "palette.h"
#include "schrift.h"

#include <string>

namespace {

// Draws the raw-material window's backgrounds and its OK button sheet from filled rectangles and
// single pixels, and queues them as twelve output files. A background is built from back to front:
// grained stone, bevelled edges, title band, then emblems and label rows, since later drawing
// simply covers earlier drawing. The picture number picks title and emblem from one table, while
// the steel picture leaves that path and stacks three blocks of its own. Raised and sunken looks
// come from the same frame helper, depending on which of its two colours is the dark one.
constexpr uint8_t STEIN_DUNKEL = FARBE_PANEL + 2;
constexpr uint8_t STEIN_SCHATTEN = FARBE_PANEL + 6;
constexpr uint8_t STEIN = FARBE_PANEL + 10;
constexpr uint8_t STEIN_LICHT = FARBE_PANEL + 15;
constexpr uint8_t FELD_GRUND = FARBE_PANEL + 12;

// The frame lies inside w x h and is one pixel thick. The bottom and right lines come last, so
// they own the top-right and bottom-left corners.
void rahmen(RWM_BILD& b, int x, int y, int w, int h, uint8_t oben_links, uint8_t unten_rechts) {
    b.fuelle_rechteck(x, y, w, 1, oben_links);
    b.fuelle_rechteck(x, y, 1, h, oben_links);
    b.fuelle_rechteck(x, y + h - 1, w, 1, unten_rechts);
    b.fuelle_rechteck(x + w - 1, y, 1, h, unten_rechts);
}

void stein(RWM_BILD& b, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // The grain is a hash of the position, not a random number, so every build gives the
            // same picture. The unsigned products may wrap. The remainder 0..2 makes the shade
            // STEIN - 1, STEIN or STEIN + 1.
            const uint32_t z = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u);
            b.setze_pixel(x, y, static_cast<uint8_t>(STEIN - 1 + ((z >> 13) % 3)));
        }
}

// A label ending just left of its box, and the box itself, sunk into the stone.
void zeile(RWM_BILD& b, const std::string& text, int kasten_x, int y, int kasten_w) {
    // The text is right-aligned by its measured width: with kasten_x = 224 it ends at x = 214,
    // however long the label is.
    schreibe_schrift_1(b, text, kasten_x - 10 - textbreite_schrift_1(text), y, FARBE_TEXT);
    b.fuelle_rechteck(kasten_x, y, kasten_w, 16, FELD_GRUND);
    // The frame lies one pixel outside the box, so rows 17 pixels apart share a line: the box at y
    // = 97 has its lower edge at 113, where the frame of the box at 114 begins and paints over it.
    rahmen(b, kasten_x - 1, y - 1, kasten_w + 2, 18, STEIN_DUNKEL, STEIN_LICHT);
}

// Emblems of the goods, 64 x 64 from (x, y).
void barren(RWM_BILD& b, int x, int y, uint8_t rampe, int stufen) {
    // A stack of three ingots seen from the front.
    const int lagen[3][2] = {{6, 38}, {32, 38}, {19, 18}};
    // The third ingot stands 20 pixels higher and 13 to the right of the first, so it is centred
    // over the seam between the lower two.
    for (const auto& l : lagen) {
        const int lx = x + l[0], ly = y + l[1];
        for (int j = 0; j < 18; ++j) {
            // The sides slope by one pixel every three rows: the inset is 5 at j = 0, which leaves
            // a width of 16, and 0 at j = 17, where the full 26 show.
            const int einzug = (17 - j) / 3;
            b.fuelle_rechteck(lx + einzug, ly + j, 26 - 2 * einzug, 1,
                              static_cast<uint8_t>(rampe + (j < 6    ? stufen - 1
                                                            : j < 12 ? stufen / 2
                                                                     : 1)));
        }
        b.fuelle_rechteck(lx + 6, ly + 1, 14, 2, static_cast<uint8_t>(rampe + stufen - 1));
    }
}

void diamant(RWM_BILD& b, int x, int y) {
    for (int j = 0; j < 44; ++j) {
        // Half the width grows by 2 per row from 10 to 36 over the first 14 rows, then shrinks
        // from 38 at j = 14 to 2 at j = 43.
        const int halb = j < 14 ? 10 + j * 2 : 38 - (j - 14) * 38 / 30;
        for (int i = -halb; i <= halb; ++i) {
            const bool licht = (i + j) % 9 < 3;
            b.setze_pixel(x + 32 + i, y + 10 + j, licht ? 255 : static_cast<uint8_t>(FARBE_GLAS + 4 + (i > 0 ? 2 : 0)));
        }
    }
    // With a height of 1 all four sides of the frame fall on one row, which gives a line of 21
    // pixels. That is the width of the top row, 2 * 10 + 1.
    rahmen(b, x + 22, y + 10, 21, 1, FARBE_GLAS + 7, FARBE_GLAS + 7);
}

void holz(RWM_BILD& b, int x, int y) {
    // Stacked log ends.
    const int reihen[3] = {3, 2, 1};
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < reihen[r]; ++k) {
            // Each row moves right by half the 18-pixel spacing, so a log rests between two below
            // it: centres at 14, 32, 50, then 23, 41, then 32.
            const int mx = x + 14 + k * 18 + r * 9, my = y + 52 - r * 16;
            for (int j = -8; j <= 8; ++j)
                for (int i = -8; i <= 8; ++i) {
                    const int d = i * i + j * j;
                    if (d > 64) continue;
                    // d is the squared distance from the centre: above 49 is bark, and below it
                    // the remainder by 16 gives growth rings that crowd together towards the edge.
                    const uint8_t f = d > 49 ? FARBE_RINDE + 1 : (d % 16 < 3 ? FARBE_HOLZ + 2 : FARBE_HOLZ + 5);
                    b.setze_pixel(mx + i, my + j, f);
                }
        }
    }
}

void kunststoff(RWM_BILD& b, int x, int y) {
    // A drum of granulate with its label.
    b.fuelle_rechteck(x + 14, y + 10, 36, 48, FARBE_BLAU);
    b.fuelle_rechteck(x + 14, y + 10, 8, 48, FARBE_FIRMA_BLAU + 3);
    // Lid and base are two pixels wider than the drum on each side and overlap its ends, so they
    // have to follow the body.
    b.fuelle_rechteck(x + 12, y + 8, 40, 4, FARBE_STAHL + 4);
    b.fuelle_rechteck(x + 12, y + 56, 40, 4, FARBE_STAHL + 2);
    b.fuelle_rechteck(x + 20, y + 26, 24, 14, FARBE_CREME);
    rahmen(b, x + 20, y + 26, 24, 14, FARBE_STAHL + 1, FARBE_STAHL + 1);
}

struct ART {
    const char* titel;
    int emblem;  // 0 gold, 1 silver, 2 diamonds, 3 timber, 4 plastic, 5 steel
};
// Indexed by picture number - 1. Titles use the font's own codes, where \x1D (29) is the cell of
// ä. A hex escape swallows any hex digits after it, so the literal is split right behind it.
constexpr ART ARTEN[6] = {
    {"Goldmine", 0},
    {"Silbermine", 1},
    {"Diamantenmine", 2},
    {"S\x1D"
     "gewerk",
     3},
    {"Chemiewerk", 4},
    {"Stahlwerk", 5},
};

void emblem(RWM_BILD& b, int art, int x, int y) {
    b.fuelle_rechteck(x, y, 64, 64, FELD_GRUND);
    rahmen(b, x - 1, y - 1, 66, 66, STEIN_DUNKEL, STEIN_LICHT);
    switch (art) {
        case 0: barren(b, x, y, FARBE_GOLD, 7); break;
        case 1: barren(b, x, y, FARBE_MITTELGRAU_HELL - 1, 2); break;
        case 2: diamant(b, x, y); break;
        case 3: holz(b, x, y); break;
        case 4: kunststoff(b, x, y); break;
        default: barren(b, x, y, FARBE_STAHL, 6); break;
    }
}

}  // namespace

RWM_BILD zeichne_rohstoff_hintergrund(int n) {
    // A number outside 1..6 falls back to the first picture, which keeps the table index below in
    // range.
    if (n < 1 || n > 6) n = 1;
    const ART& art = ARTEN[n - 1];
    const bool stahl = n == 6;
    const int hoehe = stahl ? ROHSTOFF_STAHL_HOEHE : ROHSTOFF_BILD_HOEHE;
    RWM_BILD b(ROHSTOFF_BILD_BREITE, hoehe);
    stein(b, 0, 0, ROHSTOFF_BILD_BREITE, hoehe);
    rahmen(b, 0, 0, ROHSTOFF_BILD_BREITE, hoehe, STEIN_LICHT, STEIN_DUNKEL);
    rahmen(b, 1, 1, ROHSTOFF_BILD_BREITE - 2, hoehe - 2, STEIN_LICHT - 1, STEIN_SCHATTEN);
    // The title band.
    b.fuelle_rechteck(8, 8, ROHSTOFF_BILD_BREITE - 16, 28, FARBE_PANEL_AKZENT);
    rahmen(b, 8, 8, ROHSTOFF_BILD_BREITE - 16, 28, STEIN_LICHT, STEIN_DUNKEL);
    const std::string titel = art.titel;
    schreibe_schrift_1(b, titel, (ROHSTOFF_BILD_BREITE - textbreite_schrift_1(titel)) / 2, 14, FARBE_TEXT);
    if (!stahl) {
        emblem(b, art.emblem, 20, 60);
        // The window draws its numbers into these boxes, so their positions and widths have to
        // stay in step with it.
        zeile(b,
              "Kapazit\x1D"
              "t / Monat:",
              224, 97, 32);
        zeile(b, "Lager:", 232, 114, 24);
        if (n == 4) zeile(b, "Holz im Wald:", 212, 131, 46);
        return b;
    }
    const char* waren[3] = {"Aluminium", "Kupferblech", "Stahlblech"};
    for (int i = 0; i < 3; ++i) {
        // The steel picture repeats the single layout every 104 pixels: emblems at y = 60, 164 and
        // 268, the last ending at 331, inside the height of 366.
        const int versatz = i * 104;
        emblem(b, 5, 20, 60 + versatz);
        schreibe_schrift_1(b, waren[i], 100, 74 + versatz, FARBE_TEXT_ZWEIT);
        zeile(b,
              "Kapazit\x1D"
              "t / Monat:",
              224, 97 + versatz, 32);
        zeile(b, "Lager:", 232, 114 + versatz, 24);
        // Three blocks need only two dividing lines, at y = 145 and 249.
        if (i < 2) b.fuelle_rechteck(16, 145 + versatz, ROHSTOFF_BILD_BREITE - 32, 1, STEIN_SCHATTEN);
    }
    return b;
}

RWM_BILD zeichne_rohstoff_knopf() {
    RWM_BILD b(108, 80);
    for (int gedrueckt = 0; gedrueckt < 2; ++gedrueckt) {
        const int y0 = gedrueckt * 40;
        const int v = gedrueckt;  // the pressed face sits one pixel down and right
        stein(b, 0, y0, 108, 40);
        b.fuelle_rechteck(2, y0 + 2, 104, 36, gedrueckt ? STEIN_SCHATTEN + 2 : STEIN + 2);
        // Exchanging the light and dark edges makes the same face look pushed in, and its fill is
        // darker too.
        if (gedrueckt) rahmen(b, 0, y0, 108, 40, STEIN_DUNKEL, STEIN_LICHT);
        else rahmen(b, 0, y0, 108, 40, STEIN_LICHT, STEIN_DUNKEL);
        rahmen(b, 1, y0 + 1, 106, 38, gedrueckt ? STEIN_SCHATTEN : STEIN_LICHT - 1,
               gedrueckt ? STEIN_LICHT - 1 : STEIN_SCHATTEN);
        const std::string ok = "OK";
        schreibe_schrift_1(b, ok, (108 - textbreite_schrift_1(ok)) / 2 + v, y0 + 12 + v, FARBE_TEXT);
    }
    return b;
}

void fuege_rohstoffgrafik_hinzu(DATEI_LISTE& dateien) {
    for (int n = 1; n <= 6; ++n) {
        // The entry only stores how to make the picture; drawing happens when it is called. n is
        // captured by value because the loop variable is gone by then.
        dateien.push_back({"korvat/scr_" + std::to_string(n) + ".rwm",
                           [n](const std::filesystem::path& z) { schreibe_rwm(zeichne_rohstoff_hintergrund(n), z); }});
        dateien.push_back({"korvat/scb_" + std::to_string(n) + ".rwm",
                           [](const std::filesystem::path& z) { schreibe_rwm(zeichne_rohstoff_knopf(), z); }});
    }
}
