// The statistics screen wears the stone and gold of the other economy
// screens. The graph sits on a dark board with a fine grid, so that the
// four company colours all read on it; the game writes the axis labels on
// the stone around the board and draws the curves over it.
#include "statistik_grafik.h"

#include "kauf_grafik.h"
#include "palette.h"
#include "schrift.h"

#include <string>

namespace {

using namespace kauf_kunst;

// Where the game puts its parts (the screen's fixed places).
constexpr int GRAFIK_X = 255, GRAFIK_Y = 46;
constexpr int KURVE_X = 121, KURVE_SCHRITT = 20, KURVE_OBEN = 10, KURVE_UNTEN = 210;

// The board under the curves, in the graph's own coordinates: from just
// right of the value labels to past the last point, from above the top
// line to below the zero line, leaving the time labels on the stone.
constexpr int BRETT_X = 108, BRETT_Y = 2, BRETT_B = 246, BRETT_H = 214;

void brett(RWM_BILD& b) {
    const int x0 = GRAFIK_X + BRETT_X, y0 = GRAFIK_Y + BRETT_Y;
    b.fuelle_rechteck(x0, y0, BRETT_B, BRETT_H, FARBE_ASPHALT + 1);
    // A faint darkening toward the bottom gives the board some depth.
    for (int y = 0; y < BRETT_H; y += 2)
        if (y > BRETT_H * 2 / 3)
            for (int x = (y / 2) & 1; x < BRETT_B; x += 2) b.setze_pixel(x0 + x, y0 + y, FARBE_ASPHALT);
    // The grid: a line at every label and under every point.
    for (int j = 0; j <= 10; ++j) {
        const int y = GRAFIK_Y + KURVE_OBEN + 20 * j;
        b.fuelle_rechteck(x0 + 1, y, BRETT_B - 2, 1, FARBE_ASPHALT + 3);
        // A gold tick on the stone beside each label's row.
        b.fuelle_rechteck(x0 - 6, y, 4, 1, FARBE_GOLD + 2);
    }
    for (int i = 0; i < 12; ++i) {
        const int x = GRAFIK_X + KURVE_X + KURVE_SCHRITT * i;
        for (int y = GRAFIK_Y + KURVE_OBEN; y <= GRAFIK_Y + KURVE_UNTEN; y += 2) b.setze_pixel(x, y, FARBE_ASPHALT + 3);
        b.fuelle_rechteck(x, y0 + BRETT_H + 1, 1, 3, FARBE_GOLD + 2);
    }
    rahmen(b, x0 - 1, y0 - 1, BRETT_B + 2, BRETT_H + 2, FARBE_PANEL_KANTE_DUNKEL, FARBE_PANEL_KANTE_HELL);
    rahmen(b, x0 - 2, y0 - 2, BRETT_B + 4, BRETT_H + 4, FARBE_PANEL + 1, FARBE_PANEL + 15);
}

// A small ledger emblem: rising bars in the four company colours under an
// upward stroke, on a sunken cream card.
void sinnbild(RWM_BILD& b, int x, int y) {
    constexpr int W = 164, H = 70;
    mulde(b, x, y, W, H);
    b.fuelle_rechteck(x, y, W, H, FARBE_CREME);
    for (int yy = y + 10; yy < y + H - 8; yy += 10) b.fuelle_rechteck(x + 8, yy, W - 16, 1, FARBE_PANEL + 14);
    const uint8_t farben[4] = {farbe_firma(0, 2), farbe_firma(1, 2), farbe_firma(2, 2), farbe_firma(3, 2)};
    const int hoehen[4] = {18, 30, 24, 42};
    for (int i = 0; i < 4; ++i) {
        const int bx = x + 18 + 34 * i, bh = hoehen[i];
        b.fuelle_rechteck(bx, y + H - 8 - bh, 22, bh, farben[i]);
        b.fuelle_rechteck(bx + 22, y + H - 8 - bh + 2, 2, bh - 2, FARBE_SCHATTEN);
        rahmen(b, bx, y + H - 8 - bh, 22, bh, farbe_firma(i, 3), farbe_firma(i, 0));
    }
    b.fuelle_rechteck(x + 10, y + H - 8, W - 20, 1, FARBE_TEXT);
    // The stroke, two pixels thick, ending in an arrow head.
    for (int d = 0; d < 2; ++d) b.linie(x + 16, y + H - 22 + d, x + W - 22, y + 12 + d, FARBE_GOLD + 1);
    for (int i = 0; i < 6; ++i) {
        b.fuelle_rechteck(x + W - 22 - i, y + 10 + i, 1, 1, FARBE_GOLD + 1);
        b.fuelle_rechteck(x + W - 22 - 6 + i, y + 10, 1, 1, FARBE_GOLD + 1);
    }
}

}  // namespace

RWM_BILD zeichne_statistik_hintergrund() {
    RWM_BILD b = flaeche();
    const RWM_BILD s = zeichne_schrift_1();

    // The series: heading and the list field (28, 109)-(224, 364).
    platte(b, 14, 14, 222, 452);
    ueberschrift(b, s, "Firmenstatistik", 125 - textbreite_schrift_1("Firmenstatistik") / 2, 30);
    b.fuelle_rechteck(28, 52, 194, 1, FARBE_PANEL_AKZENT);
    ueberschrift(b, s, "Auswertung", 28, 86);
    mulde(b, 28, 109, 196, 255);
    sinnbild(b, 43, 384);

    // The graph: (255, 46), 360 x 240, the value labels left of the board.
    platte(b, 242, 14, 384, 280);
    ueberschrift(b, s, "Verlauf", 262, 24);
    brett(b);

    // The span: the list field (252, 347)-(388, 381).
    platte(b, 242, 300, 156, 92);
    ueberschrift(b, s, "Zeitraum", 258, 320);
    mulde(b, 252, 347, 136, 34);

    // The legend: a name per company from (428, 313), its colour box at 412.
    platte(b, 400, 300, 226, 92);
    mulde(b, 410, 309, 210, 74);

    // The OK button sits in a sunken slot at (268, 431).
    mulde(b, 268, 431, 108, 40);
    return b;
}

void fuege_statistikgrafik_hinzu(DATEI_LISTE& dateien) {
    dateien.push_back({"korvat/scr_stat.rwm",
                       [](const std::filesystem::path& z) { schreibe_rwm(zeichne_statistik_hintergrund(), z); }});
    // The purchase screens' sheet holds OK at (0, 0) and the list band at y 80.
    dateien.push_back(
        {"korvat/scb_stat.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_kauf_knoepfe(), z); }});
}
