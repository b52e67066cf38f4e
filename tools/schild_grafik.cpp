// Plates for names and the production signs with a pictogram of each product.
#include "schild_grafik.h"

#include "palette.h"

#include <algorithm>
#include <cmath>
#include <functional>

// Draws two sheets for the map: stacked name plates, and a strip of square signs with a small
// picture for each product. Both build their bevels by painting a face first and then single light
// and dark lines over it, so the order of the fills decides who owns the corners. For the signs, a
// small helper shifts local coordinates into the white field of the current sign, and a switch
// over the product number draws with it. Shapes shared by several products, such as cars, bicycles
// and screens, are functions of their own with colour and form as parameters.
RWM_BILD zeichne_schilder() {
    RWM_BILD blatt(SCHILD_BREITE, 5 * SCHILD_REIHE);
    // Rows 0..3 take their four shades from the company colour of the same number; row 4 uses the
    // plaster and wood colours.
    for (int r = 0; r < 5; ++r) {
        // Light face so the dark text reads, a bevel above and a dark rim below.
        const uint8_t flaeche = r < 4 ? farbe_firma(r, 3) : FARBE_PUTZ;
        const uint8_t hell = r < 4 ? FARBE_WEISS : FARBE_CREME;
        const uint8_t dunkel = r < 4 ? farbe_firma(r, 1) : static_cast<uint8_t>(FARBE_HOLZ + 3);
        const uint8_t rand = r < 4 ? farbe_firma(r, 0) : static_cast<uint8_t>(FARBE_HOLZ + 1);
        const int y0 = r * SCHILD_REIHE;
        blatt.fuelle_rechteck(0, y0, SCHILD_BREITE, SCHILD_REIHE, flaeche);
        blatt.fuelle_rechteck(0, y0, SCHILD_BREITE, 1, rand);
        blatt.fuelle_rechteck(0, y0 + SCHILD_REIHE - 1, SCHILD_BREITE, 1, rand);
        blatt.fuelle_rechteck(1, y0 + 1, SCHILD_BREITE - 2, 1, hell);
        blatt.fuelle_rechteck(1, y0 + SCHILD_REIHE - 2, SCHILD_BREITE - 2, 1, dunkel);
        blatt.fuelle_rechteck(0, y0, 1, SCHILD_REIHE, rand);
        // Drawn after the dark line at the bottom, so the lower left corner of the bevel is light.
        // On the right the dark column comes last and takes the upper corner.
        blatt.fuelle_rechteck(1, y0 + 1, 1, SCHILD_REIHE - 2, hell);
        // The right edge is taken from the last column alone.
        blatt.fuelle_rechteck(SCHILD_BREITE - 1, y0, 1, SCHILD_REIHE, rand);
        blatt.fuelle_rechteck(SCHILD_BREITE - 2, y0 + 1, 1, SCHILD_REIHE - 2, dunkel);
    }
    return blatt;
}

namespace {

// Small drawing tools for 20 x 20 pictograms placed in the sign's white field.
class PIKTO {
public:
    // Keeps a reference, so the sheet must outlive the helper. Clipping happens only at the edge
    // of the sheet: beyond local 0..21 a shape runs onto the sign's border or the next sign.
    PIKTO(RWM_BILD& b, int x0, int y0) : b_(b), x0_(x0), y0_(y0) {}
    void punkt(int x, int y, uint8_t f) { b_.setze_pixel(x0_ + x, y0_ + y, f); }
    void rechteck(int x, int y, int w, int h, uint8_t f) { b_.fuelle_rechteck(x0_ + x, y0_ + y, w, h, f); }
    void linie(int x1, int y1, int x2, int y2, uint8_t f) { b_.linie(x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2, f); }
    // The second line lies one pixel to the right, which thickens steep lines. A level line would
    // only become one pixel longer.
    void dicke_linie(int x1, int y1, int x2, int y2, uint8_t f) {
        linie(x1, y1, x2, y2, f);
        linie(x1 + 1, y1, x2 + 1, y2, f);
    }
    void kreis(double cx, double cy, double r, uint8_t f) {
        // The distance is measured from pixel centres, hence the 0.5. A wheel at (6.5, 15.5) with
        // r = 2.6 is centred on pixel (6, 15) and gets rows of 3, 5, 5, 5 and 3 pixels. Nothing
        // outside the local cells 0..23 is painted.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) < r * r) punkt(x, y, f);
    }
    void ring(double cx, double cy, double r, double dicke, uint8_t f) {
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                // Keeps the band from r - dicke up to, but not including, r: for r = 4.5 and dicke
                // = 1.3 that is 3.2 to 4.5. The thickness therefore grows inwards and the outer
                // size stays.
                if (d < r && d >= r - dicke) punkt(x, y, f);
            }
    }

private:
    RWM_BILD& b_;
    int x0_, y0_;
};

constexpr uint8_t SCHWARZ = FARBE_SCHATTEN;
constexpr uint8_t GRAU = FARBE_MITTELGRAU;
constexpr uint8_t ROT = FARBE_ROT;
constexpr uint8_t BLAU = FARBE_BLAU;
constexpr uint8_t GELB = FARBE_GELB;
constexpr uint8_t HOLZ = FARBE_HOLZ + 3;
constexpr uint8_t HOLZ_HELL = FARBE_HOLZ + 6;
constexpr uint8_t GOLD = FARBE_GOLD + 4;
constexpr uint8_t SILBER = FARBE_STAHL + 4;
constexpr uint8_t GLAS = FARBE_GLAS + 5;

// dach moves only the left edge of the cabin; its right edge stays at column 14. The second window
// shrinks with it: 3 pixels wide at 0, 2 at 2, and 1 at 4.
void auto_form(PIKTO& p, uint8_t farbe, int dach) {
    p.rechteck(2, 10, 18, 5, farbe);
    p.rechteck(5 + dach, 6, 10 - dach, 4, farbe);
    p.rechteck(7, 7, 3, 2, GLAS);
    p.rechteck(11, 7, 3 - dach / 2, 2, GLAS);
    // The wheels have to follow the body, whose lower edge they cover. The hubs then go onto their
    // centre pixels.
    p.kreis(6.5, 15.5, 2.6, SCHWARZ);
    p.kreis(15.5, 15.5, 2.6, SCHWARZ);
    p.punkt(6, 15, GRAU);
    p.punkt(15, 15, GRAU);
}

// dick changes just the tyres. The frame lines end on the hub pixels (5, 14) and (16, 14) of the
// two rings, so moving a wheel means moving its lines as well.
void fahrrad(PIKTO& p, uint8_t rahmen, bool dick) {
    p.ring(5.5, 14.5, 4.5, dick ? 2 : 1.3, SCHWARZ);
    p.ring(16.5, 14.5, 4.5, dick ? 2 : 1.3, SCHWARZ);
    p.linie(5, 14, 10, 8, rahmen);
    p.linie(10, 8, 16, 14, rahmen);
    p.linie(10, 14, 5, 14, rahmen);
    p.linie(10, 14, 14, 8, rahmen);
    p.linie(10, 8, 14, 8, rahmen);
    p.linie(14, 8, 14, 6, SCHWARZ);
    p.linie(9, 7, 11, 7, SCHWARZ);
}

// Leaves a casing two pixels wide around the picture area, columns 4..17 and rows 5..13. Callers
// that paint onto the screen afterwards rely on that area.
void bildschirm(PIKTO& p, uint8_t bild) {
    p.rechteck(2, 3, 18, 13, SCHWARZ);
    p.rechteck(4, 5, 14, 9, bild);
    p.rechteck(8, 16, 6, 2, GRAU);
    p.rechteck(6, 18, 10, 1, SCHWARZ);
}

// One pictogram per product 8..43, in the order of the product table.
void pikto(PIKTO& p, int produkt) {
    // Within a case, later calls cover earlier ones, so their order is the stacking order. A
    // number without a case draws nothing and leaves the field blank.
    switch (produkt) {
        case 8:  // wooden toy train
            p.rechteck(2, 8, 8, 7, HOLZ);
            p.rechteck(3, 4, 3, 4, HOLZ);
            p.rechteck(11, 10, 8, 5, HOLZ_HELL);
            p.kreis(4.5, 16.5, 2, ROT);
            p.kreis(8.5, 16.5, 2, ROT);
            p.kreis(13.5, 16.5, 2, BLAU);
            p.kreis(17.5, 16.5, 2, BLAU);
            break;
        case 9:  // tricycle
            p.ring(5.5, 15, 3.5, 1.3, SCHWARZ);
            p.ring(16, 13.5, 5, 1.5, SCHWARZ);
            p.linie(5, 15, 16, 13, ROT);
            p.linie(16, 13, 14, 5, ROT);
            p.linie(12, 5, 16, 5, SCHWARZ);
            p.rechteck(7, 10, 4, 2, SCHWARZ);
            break;
        case 10:  // doll
            p.kreis(11, 5.5, 3.5, FARBE_PUTZ + 2);
            p.rechteck(8, 2, 6, 2, GELB);
            p.rechteck(7, 9, 8, 8, ROT);
            p.rechteck(5, 10, 2, 5, FARBE_PUTZ + 2);
            p.rechteck(15, 10, 2, 5, FARBE_PUTZ + 2);
            p.rechteck(8, 17, 2, 3, FARBE_PUTZ + 2);
            p.rechteck(12, 17, 2, 3, FARBE_PUTZ + 2);
            break;
        case 11: auto_form(p, FARBE_GELB, 2); break;
        case 12: auto_form(p, SILBER, 0); break;
        case 13:  // slot-car track loop
            p.ring(11, 11, 9, 3, SCHWARZ);
            // The grey line covers distances 7 to 8, the middle of the black band from 6 to 9, and
            // reads as the slot in the track.
            p.ring(11, 11, 8, 1, GRAU);
            p.rechteck(3, 9, 4, 3, ROT);
            p.rechteck(15, 12, 4, 3, BLAU);
            break;
        case 14:  // robot
            p.rechteck(7, 2, 8, 6, SILBER);
            p.punkt(9, 4, ROT);
            p.punkt(12, 4, ROT);
            p.rechteck(5, 9, 12, 7, GRAU);
            p.rechteck(2, 10, 3, 2, SILBER);
            p.rechteck(17, 10, 3, 2, SILBER);
            p.rechteck(7, 16, 3, 4, SILBER);
            p.rechteck(12, 16, 3, 4, SILBER);
            p.linie(11, 0, 11, 2, SCHWARZ);
            break;
        case 15:  // model aeroplane
            p.rechteck(2, 9, 18, 3, BLAU);
            p.rechteck(8, 3, 4, 15, FARBE_WEISS);
            p.rechteck(8, 3, 4, 15, ROT);
            p.rechteck(3, 7, 2, 7, BLAU);
            p.rechteck(18, 8, 2, 5, SCHWARZ);
            break;
        case 16:  // game pad
            p.rechteck(2, 7, 18, 9, SCHWARZ);
            p.rechteck(4, 10, 5, 1, GRAU);
            p.rechteck(6, 8, 1, 5, GRAU);
            p.kreis(14.5, 10, 1.3, ROT);
            p.kreis(17, 12.5, 1.3, GELB);
            break;
        case 17:  // skis
            p.dicke_linie(4, 19, 10, 1, ROT);
            p.dicke_linie(10, 19, 16, 1, ROT);
            p.rechteck(5, 12, 10, 2, SCHWARZ);
            break;
        case 18: fahrrad(p, ROT, false); break;
        case 19:  // dumbbell
            p.rechteck(4, 10, 14, 2, SILBER);
            p.rechteck(2, 5, 3, 12, SCHWARZ);
            p.rechteck(17, 5, 3, 12, SCHWARZ);
            break;
        case 20:  // tennis racket and ball
            p.ring(9, 8, 6.5, 2, ROT);
            // The strings fall on x = 4, 7, 10, 13 and, one less, on y = 3, 6, 9, 12, so the grid
            // sits around the ring's centre at (9, 8).
            for (int i = 4; i <= 14; i += 3) {
                p.linie(i, 3, i, 13, GRAU);
                p.linie(4, i - 1, 14, i - 1, GRAU);
            }
            p.dicke_linie(13, 13, 18, 19, SCHWARZ);
            p.kreis(17.5, 5.5, 2.3, FARBE_GELB);
            break;
        case 21:  // rubber dinghy
            p.rechteck(3, 11, 16, 5, FARBE_GOLD + 3);
            // The circles round off the hull's ends: with r = 2.6 around y = 13.5 they span rows
            // 11..15, just the height of the rectangle.
            p.kreis(3.5, 13.5, 2.6, FARBE_GOLD + 3);
            p.kreis(18.5, 13.5, 2.6, FARBE_GOLD + 3);
            p.rechteck(5, 11, 12, 2, SCHWARZ);
            p.dicke_linie(8, 4, 14, 12, HOLZ);
            break;
        case 22: fahrrad(p, FARBE_GRUEN, true); break;
        case 23:  // snowboard
            // Two thick lines, shifted by one pixel in both directions, give the board its width.
            p.dicke_linie(3, 17, 18, 3, BLAU);
            p.dicke_linie(4, 18, 19, 4, BLAU);
            p.rechteck(8, 10, 3, 3, SCHWARZ);
            p.rechteck(12, 6, 3, 3, SCHWARZ);
            break;
        case 24:  // inline skate
            p.rechteck(7, 2, 7, 10, BLAU);
            p.rechteck(7, 10, 12, 4, BLAU);
            p.rechteck(6, 14, 14, 1, SCHWARZ);
            // Centres at 7.5, 11.2, 14.9 and 18.6; the last wheel ends at 20.2 and so stays within
            // the 22-pixel field.
            for (int i = 0; i < 4; ++i) p.kreis(7.5 + i * 3.7, 17, 1.6, SCHWARZ);
            break;
        case 25:  // sledge
            p.rechteck(4, 8, 14, 3, HOLZ);
            p.rechteck(5, 11, 2, 5, HOLZ);
            p.rechteck(15, 11, 2, 5, HOLZ);
            p.linie(2, 16, 18, 16, SCHWARZ);
            p.linie(2, 16, 1, 13, SCHWARZ);
            break;
        case 26:  // chair
            p.rechteck(6, 2, 3, 17, HOLZ);
            p.rechteck(6, 10, 11, 3, HOLZ);
            p.rechteck(14, 13, 3, 6, HOLZ);
            p.rechteck(9, 3, 2, 6, HOLZ_HELL);
            break;
        case 27:  // picture frame
            p.rechteck(3, 3, 16, 15, GOLD);
            p.rechteck(6, 6, 10, 9, GLAS);
            // Sky first, then the meadow over its three lowest rows, then the sun.
            p.rechteck(6, 12, 10, 3, FARBE_GRUEN);
            p.kreis(13, 8.5, 1.6, GELB);
            break;
        case 28:  // garden shed
            // Each row is two pixels wider than the one above, from 1 at y = 2 to 17 at y = 10.
            // The wall begins directly below and is narrower, which leaves eaves on both sides.
            for (int i = 0; i < 9; ++i) p.linie(11 - i, 2 + i, 11 + i, 2 + i, ROT);
            p.rechteck(4, 11, 14, 8, HOLZ);
            p.rechteck(9, 13, 4, 6, SCHWARZ);
            break;
        case 29:  // gold necklace
            // The circle would reach one row above the field, but ring() starts at y = 0. The
            // chain is cut off there and does not touch the coloured border.
            p.ring(11, 7, 8, 1.5, GOLD);
            p.kreis(11, 16, 3, GOLD);
            p.kreis(11, 16, 1.3, FARBE_GOLD + 6);
            break;
        case 30:  // silver necklace
            p.ring(11, 7, 8, 1.5, SILBER);
            p.kreis(11, 16, 3, SILBER);
            p.kreis(11, 16, 1.3, FARBE_WEISS);
            break;
        case 31:  // ring with a stone
            p.ring(11, 13, 6.5, 2, GOLD);
            // The two loops together form a stone with rows of 1, 3, 5, 7, 5, 3 and 1 pixels, from
            // y = 2 to 8. It follows the ring because its lower part covers the top of the band.
            for (int i = 0; i < 4; ++i) p.linie(11 - i, 2 + i, 11 + i, 2 + i, GLAS);
            for (int i = 0; i < 3; ++i) p.linie(9 + i, 6 + i, 13 - i, 6 + i, FARBE_GLAS + 7);
            break;
        case 32: auto_form(p, FARBE_DUNKELROT, 0); break;
        case 33: auto_form(p, FARBE_DUNKELBLAU, 2); break;
        case 34: auto_form(p, SILBER, 4); break;
        case 35: bildschirm(p, FARBE_GLAS + 3); break;
        case 36:  // hi-fi speakers
            p.rechteck(2, 3, 8, 16, SCHWARZ);
            p.rechteck(12, 3, 8, 16, SCHWARZ);
            // The centres are whole numbers because each box is 8 pixels wide: columns 2..9 have
            // their middle at 6, between two pixels.
            p.kreis(6, 13.5, 2.8, GRAU);
            p.kreis(16, 13.5, 2.8, GRAU);
            p.kreis(6, 6.5, 1.4, GRAU);
            p.kreis(16, 6.5, 1.4, GRAU);
            break;
        case 37:  // satellite dish
            p.ring(10, 10, 8, 2.5, SILBER);
            // Wipes out the upper left part of the ring in the colour of the field, so that an
            // open bowl remains. Arm and receiver must come after it or they would be cut as well.
            p.rechteck(2, 2, 9, 9, FARBE_WEISS);
            p.linie(6, 14, 14, 6, GRAU);
            p.kreis(14.5, 5.5, 1.6, SCHWARZ);
            p.rechteck(9, 15, 2, 5, GRAU);
            p.rechteck(5, 19, 10, 1, SCHWARZ);
            break;
        case 38:  // chip
            p.rechteck(6, 6, 10, 10, SCHWARZ);
            // Four pins per side, at 7, 9, 11 and 13. They are three pixels long and end right at
            // the body, which covers 6..15.
            for (int i = 7; i <= 14; i += 2) {
                p.rechteck(i, 3, 1, 3, SILBER);
                p.rechteck(i, 16, 1, 3, SILBER);
                p.rechteck(3, i, 3, 1, SILBER);
                p.rechteck(16, i, 3, 1, SILBER);
            }
            break;
        case 39:  // computer
            bildschirm(p, FARBE_BLAU);
            p.rechteck(1, 19, 20, 1, GRAU);
            break;
        case 40:  // mobile phone
            p.rechteck(7, 1, 8, 19, SCHWARZ);
            p.rechteck(8, 3, 6, 6, GLAS);
            // Four rows of three keys: y = 11, 13, 15, 17 and x = 8, 10, 12.
            for (int y = 11; y <= 17; y += 2)
                for (int x = 8; x <= 13; x += 2) p.punkt(x, y, GRAU);
            break;
        case 41:  // media centre: screen and speakers
            p.rechteck(5, 4, 12, 9, SCHWARZ);
            p.rechteck(6, 5, 10, 7, FARBE_MAGENTA);
            p.rechteck(1, 6, 3, 11, SCHWARZ);
            p.rechteck(18, 6, 3, 11, SCHWARZ);
            p.rechteck(5, 14, 12, 4, GRAU);
            break;
        case 42:  // video phone
            bildschirm(p, FARBE_GLAS + 4);
            // Head and shoulders fit the picture area of the screen: the shoulders end on row 13,
            // its last one.
            p.kreis(11, 8, 2, FARBE_PUTZ + 2);
            p.rechteck(8, 10, 6, 4, FARBE_PUTZ + 2);
            break;
        case 43:  // video pictures: a film strip
            p.rechteck(2, 5, 18, 12, SCHWARZ);
            // Six holes along each edge, at x = 3 to 18 in steps of 3, inside the strip that
            // covers columns 2..19.
            for (int x = 3; x < 19; x += 3) {
                p.rechteck(x, 6, 1, 1, FARBE_WEISS);
                p.rechteck(x, 15, 1, 1, FARBE_WEISS);
            }
            p.rechteck(4, 8, 6, 6, GLAS);
            p.rechteck(12, 8, 6, 6, FARBE_GRUEN);
            break;
        default: break;
    }
}

}  // namespace

// farbe goes to farbe_firma as it comes, so the caller has to keep it in 0..3.
RWM_BILD zeichne_produktschilder(int farbe) {
    RWM_BILD blatt(ANZAHL_PRODUKTSCHILDER * PRODUKTSCHILD, PRODUKTSCHILD);
    // Sign f occupies columns f * 32 to f * 32 + 31. The plate leaves a one-pixel margin of index
    // 0 around itself, which a keyed copy treats as transparent.
    for (int f = 0; f < ANZAHL_PRODUKTSCHILDER; ++f) {
        const int x0 = f * PRODUKTSCHILD;
        // A square plate in the company colour with a white field for the picture.
        blatt.fuelle_rechteck(x0 + 1, 1, 30, 30, farbe_firma(farbe, 0));
        blatt.fuelle_rechteck(x0 + 2, 2, 28, 28, farbe_firma(farbe, 2));
        blatt.fuelle_rechteck(x0 + 2, 2, 28, 1, farbe_firma(farbe, 3));
        blatt.fuelle_rechteck(x0 + 2, 2, 1, 28, farbe_firma(farbe, 3));
        blatt.fuelle_rechteck(x0 + 29, 3, 1, 27, farbe_firma(farbe, 1));
        blatt.fuelle_rechteck(x0 + 3, 29, 27, 1, farbe_firma(farbe, 1));
        blatt.fuelle_rechteck(x0 + 5, 5, 22, 22, FARBE_WEISS);
        // Grey lines along the top and left make the white field look sunken. They take up local
        // row 0 and column 0 of the pictogram, which may draw over them.
        blatt.fuelle_rechteck(x0 + 5, 5, 22, 1, FARBE_MITTELGRAU_HELL);
        blatt.fuelle_rechteck(x0 + 5, 5, 1, 22, FARBE_MITTELGRAU_HELL);
        PIKTO p(blatt, x0 + 5, 5);
        if (f == 0) {
            // No product: an empty field with a dash.
            p.rechteck(6, 10, 10, 2, FARBE_MITTELGRAU);
        } else {
            // Signs 1..36 become products 8..43, the whole range pikto() knows.
            pikto(p, 7 + f);
        }
    }
    return blatt;
}
