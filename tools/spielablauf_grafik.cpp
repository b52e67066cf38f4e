// Player pop-up, rival choice and the rivals' portraits.
#include "spielablauf_grafik.h"

#include "kauf_grafik.h"
#include "palette.h"
#include "popup_grafik.h"
#include "schrift.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using kauf_kunst::knopfpaar;
using kauf_kunst::mulde;
using kauf_kunst::platte;

// One rival's looks: hair, suit and tie colours, glasses, long hair.
struct GESICHT {
    // The three colours are palette indices painted as they stand; portrait() adds no shading of
    // its own to them.
    uint8_t haar;
    uint8_t anzug;
    uint8_t krawatte;
    bool brille;
    bool lang;
};

// The index is the rival's profile number. NAMEN and KAPITAL are read with the same index, and
// zeichne_portraits puts entry i at row 140 * i, so reordering one table means reordering all
// three.
const GESICHT GESICHTER[5] = {
    {FARBE_PANEL + 12, FARBE_ASPHALT + 1, farbe_firma(0, 1), true, false},  // Dr. Tom Alder: grey
    {FARBE_RINDE + 1, FARBE_DUNKELBLAU, FARBE_GOLD + 3, false, true},       // Marlene Brenner
    {FARBE_RINDE + 3, FARBE_STAHL + 1, farbe_firma(2, 2), true, false},     // Dr. Paul Ostrow
    {FARBE_GOLD + 4, FARBE_ZIEGEL + 1, FARBE_PANEL + 14, false, true},      // Ilse Korb
    {FARBE_PANEL + 14, FARBE_ASPHALT, farbe_firma(1, 2), false, false},     // Sir Hal Brenner: white
};

const char* const NAMEN[5] = {"Dr. Tom Alder", "Marlene Brenner", "Dr. Paul Ostrow", "Ilse Korb", "Sir Hal Brenner"};
const char* const KAPITAL[5] = {"1.000.000,-", "850.000,-", "700.000,-", "550.000,-", "400.000,-"};

// Scales both distances by their radii and compares with the unit circle, edge included. The radii
// must not be zero. For the shoulders, centre (30, 74) and radii 27 and 18, the topmost point is
// (30, 56): dy = -1, the sum is exactly 1, so it counts as inside.
bool in_ellipse(double x, double y, double mx, double my, double rx, double ry) {
    const double dx = (x - mx) / rx, dy = (y - my) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// One portrait, 60 x 70, at (0, y0); the chosen one on a gold ground.
void portrait(RWM_BILD& b, int y0, const GESICHT& g, bool gewaehlt) {
    // Works from back to front on a single colour f per pixel: a later test that matches
    // overwrites the earlier ones. The order of the tests is therefore the stacking order. Long
    // hair comes after the suit and before the neck and head, so it falls over the shoulders but
    // stays behind the face.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 60; ++x) {
            // The gold ground steps down from the ramp's last entry in the top row towards its
            // first at the bottom; since y stays below 70 the step cannot go negative. The plain
            // ground runs over four panel entries, +4 to +7: row 69 gives 276 / 70 = 3.
            const int stufe = gewaehlt ? ANZAHL_GOLD - 1 - (y * ANZAHL_GOLD) / 70 : 0;
            uint8_t f = gewaehlt ? static_cast<uint8_t>(FARBE_GOLD + stufe)
                                 : static_cast<uint8_t>(FARBE_PANEL + 4 + (y * 4) / 70);
            // Shoulders and suit.
            if (in_ellipse(x, y, 30, 74, 27, 18)) f = g.anzug;
            // Collar and tie.
            if (y >= 56 && std::abs(x - 30) <= 6 - (y - 56) / 3) f = FARBE_WEISS;
            // The tie widens while the collar narrows. At row 58 the half widths are 1 and 6, at
            // row 68 both are 2, so from there on the tie hides the collar.
            if (y >= 58 && std::abs(x - 30) <= 1 + (y - 58) / 6) f = g.krawatte;
            // Long hair behind the head.
            if (g.lang && in_ellipse(x, y, 30, 36, 16, 20) && y > 20) f = g.haar;
            // Neck and head.
            if (y >= 44 && y < 58 && std::abs(x - 30) <= 5) f = FARBE_SAND + 4;
            // The columns left of 27 take the next skin entry, which sets one side of the face
            // apart. The hair cap drawn afterwards is one pixel wider at its radius than the head,
            // so no skin shows beside it at the top.
            if (in_ellipse(x, y, 30, 32, 12, 15)) f = static_cast<uint8_t>(FARBE_SAND + 5 + (x < 27 ? 1 : 0));
            // Hair on top.
            if (in_ellipse(x, y, 30, 24, 13, 9) && y < 24) f = g.haar;
            b.setze_pixel(x, y0 + y, f);
        }
    // Eyes, mouth, glasses.
    for (int ax : {25, 35}) {
        // These details go on after the pixel loop, which sets every pixel of the 60 x 70 field
        // and would wipe them out. With ax at 25 and 35 the two lenses span columns 22..28 and
        // 32..38.
        b.setze_pixel(ax, y0 + 31, FARBE_TEXT);
        if (g.brille)
            for (int t = -3; t <= 3; ++t) {
                b.setze_pixel(ax + t, y0 + 28, FARBE_TEXT);
                b.setze_pixel(ax + t, y0 + 34, FARBE_TEXT);
                b.setze_pixel(ax - 3, y0 + 31 + t / 2, FARBE_TEXT);
                b.setze_pixel(ax + 3, y0 + 31 + t / 2, FARBE_TEXT);
            }
    }
    // The two end pixels sit one row higher than the rest, which turns the line into a slight
    // smile.
    for (int x = 27; x <= 33; ++x) b.setze_pixel(x, y0 + 39 + (x == 27 || x == 33 ? -1 : 0), FARBE_ZIEGEL + 2);
    kauf_kunst::rahmen(b, 0, y0, 60, 70, gewaehlt ? FARBE_GOLD + 6 : FARBE_PANEL + 14, FARBE_PANEL_KANTE_DUNKEL);
}

}  // namespace

RWM_BILD zeichne_spieler_fenster() {
    RWM_BILD b = popup_kunst::platte(SPIELER_BREITE, SPIELER_HOEHE, "Ihre Firma");
    schreibe_schrift_1(b, "Firmenname:", 32, 66, FARBE_TEXT);
    mulde(b, 30, 88, 196, 21);
    schreibe_schrift_1(b, "Firmenfarbe:", 32, 124, FARBE_TEXT);
    // Each well is larger than what it holds: the 16 x 16 box at (x, 150) gets one pixel all
    // round, the 30 x 18 swatch two. The swatch is banded in three shades of company colour i: 4
    // rows of shade 3, 10 of shade 2, 4 of shade 1. For i = 1, x is 84 and the swatch starts at
    // column 107.
    for (int i = 0; i < 4; ++i) {
        const int x = 20 + 64 * i;
        mulde(b, x - 1, 149, 18, 18);
        mulde(b, x + 21, 147, 34, 22);
        for (int y = 0; y < 18; ++y)
            for (int s = 0; s < 30; ++s)
                b.setze_pixel(x + 23 + s, 149 + y, farbe_firma(i, y < 4 ? 3 : (y < 14 ? 2 : 1)));
    }
    // Two pixels larger on each side than the 108 x 40 OK button of the sheet, which thus belongs
    // at (128, 211). The other 112 x 44 wells here follow the same measure.
    mulde(b, 126, 209, 112, 44);
    return b;
}

RWM_BILD zeichne_spieler_knoepfe() {
    RWM_BILD b(140, 80, FARBE_SCHWARZ);
    for (int k = 0; k < 2; ++k)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool rand = x == 0 || y == 0 || x == 15 || y == 15;
                uint8_t f = rand ? static_cast<uint8_t>(FARBE_PANEL_KANTE_DUNKEL)
                                 : static_cast<uint8_t>(FARBE_PANEL + 14);
                if (k == 0 && !rand) {
                    // The centre 7.5 lies between two pixels, so the stud is symmetrical in its 16
                    // x 16 box. Beyond radius 4.4 it gets a rim in the ramp's first entry. Inside,
                    // the cast comes before the division: at (5, 5) dx + dy is -5, -5 / 4 is -1
                    // and the entry is 5; at (10, 10) it is 3, so the light falls from the upper
                    // left.
                    const double dx = x - 7.5, dy = y - 7.5, r = std::sqrt(dx * dx + dy * dy);
                    if (r <= 5.3)
                        f = static_cast<uint8_t>(FARBE_GOLD + (r > 4.4 ? 0 : 4 - static_cast<int>(dx + dy) / 4));
                }
                b.setze_pixel(16 * k + x, y, f);
            }
    knopfpaar(b, 32, 108, 40, "OK");
    return b;
}

RWM_BILD zeichne_gegnerwahl() {
    RWM_BILD b = kauf_kunst::flaeche();
    platte(b, 8, 8, 624, 40);
    popup_kunst::zeile_mittig(b, "Die Konkurrenz", 8, 632, 20);
    platte(b, 16, 60, 200, 232);
    // \x1D is the font's code 29, the small a umlaut. A hex escape swallows every hex digit that
    // follows it, so a text going on with a..f or a digit has to be split into two literals at
    // that point; here an h ends it. Empty strings draw nothing but still advance y by a line.
    const char* const text[] = {
        "W\x1Dhlen Sie bis zu", "drei Mitbewerber.", "", "Ein Klick auf ein", "Bild w\x1Dhlt ihn,",
        "ein zweiter gibt",     "ihn wieder frei.",  "", "Ohne Wahl spielen", "Sie allein."};
    int y = 72;
    for (const char* z : text) {
        schreibe_schrift_1(b, z, 28, y, FARBE_TEXT);
        y += 20;
    }
    // Only the empty slots are drawn; the faces come from the portrait sheet. A well leaves four
    // pixels round a 60 x 70 portrait, and at 78 high it fits the step of 80 with two rows to
    // spare. The last one starts at row 376 and ends at 453.
    for (int i = 0; i < 5; ++i) {
        const int py = 60 + 80 * i;
        mulde(b, 396, py - 4, 68, 78);
        platte(b, 228, py + 6, 162, 58);
        schreibe_schrift_1(b, NAMEN[i], 236, py + 14, FARBE_TEXT);
        schreibe_schrift_1(b, KAPITAL[i], 236, py + 38, FARBE_TEXT_ZWEIT);
    }
    mulde(b, 514, 422, 112, 44);
    return b;
}

namespace {

// The cup of the end screen on one cell: a stone plinth, a foot, a stem with
// a knot, a bowl widening in steps to its rim, and two handles of beads.
ISO_SZENE pokal_modell() {
    ISO_SZENE s(1, 1);
    const uint8_t gold = s.material(FARBE_GOLD, ANZAHL_GOLD);
    const uint8_t stein = s.material(FARBE_FELS + 2, ANZAHL_FELS - 3);
    const uint8_t kante = s.material(FARBE_GOLD + 1, ANZAHL_GOLD - 2, MUSTER::streifen, 2, FARBE_GOLD + 6);
    constexpr float M = 0.5f;
    // The parts stand on one another, each starting at the height where the one below ends: 0, 16,
    // 19, 24, 50, 84. Changing one height means moving everything above it. The knot at 36..41 is
    // the exception and encloses the stem.
    s.quader(0.08f, 0.08f, 0, 0.92f, 0.92f, 16, stein, stein);
    s.quader(0.12f, 0.12f, 16, 0.88f, 0.88f, 19, kante, gold);
    s.zylinder(M, M, 0.3f, 19, 24, gold, gold, 24, 0.2f);
    s.zylinder(M, M, 0.07f, 24, 50, gold, gold, 16, 0.05f);
    s.zylinder(M, M, 0.12f, 36, 41, gold, gold, 16);
    // The bowl: rings of growing radius, each a short cone.
    constexpr float RINGE[][3] = {{50, 0.06f, 0.2f},  {55, 0.2f, 0.29f},  {61, 0.29f, 0.35f},
                                  {68, 0.35f, 0.38f}, {76, 0.38f, 0.39f}, {84, 0.39f, 0.41f}};
    // Entry i gives a cone's lower height and its lower and upper radius; the upper height is
    // taken from entry i + 1. Six entries thus make five cones, the last from 76 to 84. An upper
    // radius must equal the next lower one, or the wall shows a step.
    for (int i = 0; i + 1 < static_cast<int>(std::size(RINGE)); ++i)
        s.zylinder(M, M, RINGE[i][1], RINGE[i][0], RINGE[i + 1][0], gold, gold, 28, RINGE[i][2]);
    s.zylinder(M, M, 0.41f, 84, 87, gold, gold, 28);
    // Handles: beads along a half circle on each side, across the picture.
    for (int seite : {-1, 1})
        for (int i = 0; i <= 10; ++i) {
            // The angle runs from -90 to +90 degrees. Bead 0 is at distance 0.38 and height 58,
            // bead 5 at 0.54 and 70, bead 10 at 0.38 and 82. Near the middle the height changes by
            // about 3.7 per bead, less than a bead's 4.4, so the beads join into a handle. The
            // outermost centre is at 0.5 + 0.54 * 0.7071 = 0.88, still inside the cell.
            const double w = (i / 10.0 - 0.5) * 3.14159265;
            const float d = static_cast<float>(0.38 + 0.16 * std::cos(w));
            const float z = static_cast<float>(70 + 12 * std::sin(w));
            s.zylinder(M + seite * d * 0.7071f, M - seite * d * 0.7071f, 0.03f, z - 2.2f, z + 2.2f, gold, gold, 8);
        }
    return s;
}

}  // namespace

RWM_BILD zeichne_spielende() {
    RWM_BILD b = kauf_kunst::flaeche();
    platte(b, 8, 8, 624, 464);
    // The title, enlarged and engraved.
    const std::string titel = "Spielende";
    const int tw = textbreite_schrift_1(titel);
    // The light copy goes first, two pixels right and down, and the dark one over it, so only a
    // light edge remains visible; swapping the passes would bury the dark letters. The sheet is tw
    // + 2 by 16 and the target exactly twice that, which keeps the enlargement even.
    for (int lage = 0; lage < 2; ++lage) {
        RWM_BILD t(tw + 2, 16, 0);
        schreibe_schrift_1(t, titel, 0, 0, lage == 0 ? FARBE_PANEL_KANTE_HELL : FARBE_TEXT);
        kauf_kunst::setze_vergroessert(b, t, 40 + (lage == 0 ? 2 : 0), 24 + (lage == 0 ? 2 : 0), 2 * tw + 4, 32);
    }
    schreibe_schrift_1(b, "Firmenwert:", 400, 75, FARBE_TEXT);
    // The game writes the value from (524, 75) on; the box holds the widest
    // of them ("-2.147.483.648") and ends two pixels short of the gold line.
    mulde(b, 518, 70, 104, 26);
    b.fuelle_rechteck(24, 108, 592, 1, FARBE_PANEL_AKZENT);
    // A cup of gold on a stone plinth, drawn by the model drawer as the
    // buildings are, so that it is lit and shaded as one solid.
    const RWM_BILD pokal = zeichne_modell_gross(pokal_modell(), 300, 270);
    // Placed by its bottom centre: the cup stands on row 392 around column 320 whatever size the
    // drawn picture has, clear of the closing line at row 410.
    b.kopiere_mit_schluessel(pokal, 320 - pokal.breite() / 2, 392 - pokal.hoehe());
    popup_kunst::zeile_mittig(b, "Vielen Dank f\x1Fr Ihr Spiel!", 8, 632, 410);
    mulde(b, 486, 429, 112, 44);
    return b;
}

RWM_BILD zeichne_startwahl() {
    RWM_BILD b = popup_kunst::platte(320, 200, "Spielbeginn");
    for (int i = 0; i < 9; ++i) {
        // Fills column by column, three years to each. Entry 4 is at (128, 82) and reads 2000;
        // entry 8, the barred one, is at (200, 106) and reads 2040.
        const int x = 56 + 72 * (i / 3), y = 58 + 24 * (i % 3);
        const bool gesperrt = i == 8;
        kauf_kunst::mulde(b, x - 1, y - 1, 18, 18);
        schreibe_schrift_1(b, std::to_string(1960 + 10 * i), x + 20, y,
                           gesperrt ? static_cast<uint8_t>(FARBE_PANEL + 6) : FARBE_TEXT);
        if (gesperrt)  // not offered: the box crossed out
            for (int t = 1; t < 15; ++t) {
                b.setze_pixel(x + t, y + t, FARBE_PANEL + 4);
                b.setze_pixel(x + 15 - t, y + t, FARBE_PANEL + 4);
            }
    }
    kauf_kunst::mulde(b, 106, 149, 112, 44);
    return b;
}

RWM_BILD zeichne_wachstum() {
    RWM_BILD b = popup_kunst::platte(320, 230, "Stadtwachstum");
    kauf_kunst::mulde(b, 50, 75, 204, 21);
    kauf_kunst::mulde(b, 100, 176, 112, 44);
    return b;
}

RWM_BILD zeichne_portraits() {
    RWM_BILD b(60, 700, FARBE_SCHWARZ);
    // Two pictures of 70 rows per rival fill the sheet exactly: the fifth pair starts at row 560
    // and ends at 700. A sixth rival would need a taller sheet.
    for (int i = 0; i < 5; ++i) {
        portrait(b, 140 * i, GESICHTER[i], true);
        portrait(b, 140 * i + 70, GESICHTER[i], false);
    }
    return b;
}

void fuege_spielablauf_grafik_hinzu(DATEI_LISTE& dateien) {
    // Only registers the pictures; each is drawn when its writer is called with a target path. The
    // stored writer captures the function pointer by value and so outlives this helper. Because
    // the parameter is a plain function pointer, the lambdas passed below must not capture
    // anything.
    const auto datei = [&dateien](const std::string& name, RWM_BILD (*zeichne)()) {
        dateien.push_back(
            {"korvat/" + name, [zeichne](const std::filesystem::path& z) { schreibe_rwm(zeichne(), z); }});
    };
    datei("scr_39.rwm", &zeichne_spieler_fenster);
    datei("scb_39.rwm", &zeichne_spieler_knoepfe);
    datei("scr_45.rwm", &zeichne_gegnerwahl);
    datei("scb_45.rwm", [] {
        RWM_BILD b(108, 80, FARBE_SCHWARZ);
        knopfpaar(b, 0, 108, 40, "OK");
        return b;
    });
    datei("gegner.rwm", &zeichne_portraits);
    datei("scr_62.rwm", &zeichne_startwahl);
    datei("scb_62.rwm", [] {
        RWM_BILD b(124, 80, FARBE_SCHWARZ);
        // Unlike the boxes of zeichne_spieler_knoepfe, only the stud itself is painted and the
        // pixels around it keep the sheet's ground colour. The button follows directly at column
        // 16, giving the width 16 + 108 = 124.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = x - 7.5, dy = y - 7.5, r = std::sqrt(dx * dx + dy * dy);
                if (r <= 5.3) b.setze_pixel(x, y, static_cast<uint8_t>(FARBE_GOLD + (r > 4.4 ? 0 : 4)));
            }
        knopfpaar(b, 16, 108, 40, "OK");
        return b;
    });
    datei("scr_63.rwm", &zeichne_wachstum);
    datei("scb_63.rwm", [] {
        RWM_BILD b(108, 80, FARBE_SCHWARZ);
        knopfpaar(b, 0, 108, 40, "Stoppen");
        return b;
    });
    // Added directly because the helper above puts "korvat/" in front of the name, while the end
    // screen and its button sheet go under "bewerb/".
    dateien.push_back(
        {"bewerb/scr_66.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_spielende(), z); }});
    dateien.push_back({"bewerb/scb_66.rwm", [](const std::filesystem::path& z) {
                           RWM_BILD b(108, 80, FARBE_SCHWARZ);
                           knopfpaar(b, 0, 108, 40, "OK");
                           schreibe_rwm(b, z);
                       }});
}
