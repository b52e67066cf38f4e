// The sales statistics screen's art, in the stone and gold of the sales
// screen: the product and its totals at the left, the chart's sunken field
// ruled for the scale the game writes beside it, the product row and the
// view list below, and the buttons at the right.
#include "verkauf_statistik_grafik.h"

#include "kauf_grafik.h"
#include "palette.h"
#include "schrift.h"

#include <algorithm>
#include <string>

namespace {

using namespace kauf_kunst;

// The chart's field on the screen, and inside it the baseline of the bars,
// the first bar and the step between the months, as the game draws them.
constexpr int GRAFIK_X = 176, GRAFIK_Y = 44, GRAFIK_B = 280, GRAFIK_H = 240;
constexpr int GRUNDLINIE = 212, ERSTER_BALKEN = 136, MONAT_SCHRITT = 12;

// The ruled chart field: a band per month, a faint line at every tenth of
// the scale (where the game's labels stand), the axis and the baseline.
void zeichne_diagrammfeld(RWM_BILD& b) {
    mulde(b, GRAFIK_X, GRAFIK_Y, GRAFIK_B, GRAFIK_H);
    const int x0 = GRAFIK_X, y0 = GRAFIK_Y;
    for (int m = 0; m < 12; m += 2)
        b.fuelle_rechteck(x0 + ERSTER_BALKEN - 2 + MONAT_SCHRITT * m, y0 + 8, MONAT_SCHRITT, GRUNDLINIE - 8,
                          FARBE_PANEL + 14);
    for (int j = 0; j < 10; ++j) {
        const int y = y0 + GRUNDLINIE - 200 + 20 * j;
        for (int x = x0 + 128; x < x0 + GRAFIK_B - 2; x += 2) b.setze_pixel(x, y, FARBE_PANEL + 8);
        b.fuelle_rechteck(x0 + 126, y, 5, 1, FARBE_PANEL_KANTE_DUNKEL);
    }
    b.fuelle_rechteck(x0 + 130, y0 + 8, 1, GRUNDLINIE - 8 + 4, FARBE_PANEL_KANTE_DUNKEL);
    b.fuelle_rechteck(x0 + 126, y0 + GRUNDLINIE, GRAFIK_B - 128, 1, FARBE_PANEL_KANTE_DUNKEL);
    b.fuelle_rechteck(x0 + 126, y0 + GRUNDLINIE + 1, GRAFIK_B - 128, 1, FARBE_PANEL_KANTE_HELL);
    for (int m = 0; m <= 12; ++m)
        b.fuelle_rechteck(x0 + ERSTER_BALKEN - 2 + MONAT_SCHRITT * m, y0 + GRUNDLINIE + 2, 1, 3,
                          FARBE_PANEL_KANTE_DUNKEL);
}

// A small rising bar chart with a gold coin: the emblem of the right plate.
void zeichne_sinnbild(RWM_BILD& b, int x, int y) {
    constexpr int HOEHEN[4] = {22, 36, 30, 52};
    constexpr uint8_t FARBEN[4] = {FARBE_FIRMA_ROT + 2, FARBE_GUT, FARBE_FIRMA_BLAU + 2, FARBE_GOLD + 4};
    mulde(b, x, y, 96, 76);
    for (int i = 0; i < 4; ++i) {
        const int bx = x + 10 + 20 * i, h = HOEHEN[i];
        b.fuelle_rechteck(bx + 2, y + 68 - h + 2, 12, h - 2, FARBE_SCHWARZ);
        b.fuelle_rechteck(bx, y + 68 - h, 12, h, FARBEN[i]);
        b.fuelle_rechteck(bx, y + 68 - h, 12, 1, FARBE_WEISS);
    }
    b.fuelle_rechteck(x + 6, y + 68, 84, 1, FARBE_PANEL_KANTE_DUNKEL);
}

// One 108 x 40 button in both states, in the look of the sales screen's.
void zeichne_knopf(RWM_BILD& b, const RWM_BILD& s, int x, const std::string& text) {
    constexpr int W = 108, H = 40;
    for (int gedrueckt = 0; gedrueckt < 2; ++gedrueckt) {
        const int y = gedrueckt * 40;
        for (int dy = 0; dy < H; ++dy)
            b.fuelle_rechteck(x, y + dy, W, 1, static_cast<uint8_t>(FARBE_PANEL + (gedrueckt ? 7 : 12) - dy * 4 / H));
        for (int i = 0; i < 2; ++i)
            rahmen(b, x + i, y + i, W - 2 * i, H - 2 * i, gedrueckt ? FARBE_PANEL_KANTE_DUNKEL : FARBE_PANEL_KANTE_HELL,
                   gedrueckt ? FARBE_PANEL_KANTE_HELL : FARBE_PANEL_KANTE_DUNKEL);
        b.fuelle_rechteck(x + 4, y + 4, W - 8, 1, FARBE_PANEL_AKZENT);
        ueberschrift(b, s, text, x + (W - textbreite_schrift_1(text)) / 2 + gedrueckt, y + (H - 16) / 2 + gedrueckt);
    }
}

}  // namespace

RWM_BILD zeichne_verkauf_statistik_hintergrund(int typ) {
    RWM_BILD b = flaeche();
    const RWM_BILD s = zeichne_schrift_1();
    const std::string laden = laden_name(typ);
    platte(b, 8, 16, 496, 454);
    ueberschrift(b, s, "Verkaufsstatistik", 20, 24);
    // The product: picture, name, the shop's and the product's profit.
    mulde(b, 24, 57, 64, 64);
    mulde(b, 20, 125, 150, 18);
    ueberschrift(b, s, laden, 20, 164);
    // The two totals, each under its label, in one field as the sales
    // screen lays out its figures.
    ueberschrift(b, s, "Gewinne", 20, 188);
    mulde(b, 20, 210, 150, 71);
    schreibe_schrift_1(b, "Ladengewinn:", 24, 212, FARBE_TEXT_ZWEIT);
    schreibe_schrift_1(b, "Produktgewinn:", 24, 246, FARBE_TEXT_ZWEIT);
    zeichne_diagrammfeld(b);
    // The product row that opens the picker, and the choice of the chart.
    ueberschrift(b, s,
                 "Produkt w\x1d"
                 "hlen:",
                 20, 313);
    mulde(b, 20, 335, 196, 17);
    ueberschrift(b, s, "Ansicht:", 20, 367);
    mulde(b, 20, 389, 196, 34);
    // The shop itself on its stage, at half the size of its purchase picture.
    const RWM_BILD bild = zeichne_gebaeude_bild(typ);
    mulde(b, 300, 336, bild.breite() / 2, bild.hoehe() / 2);
    for (int y = 0; y < bild.hoehe() / 2; ++y)
        for (int x = 0; x < bild.breite() / 2; ++x) b.setze_pixel(300 + x, 336 + y, bild.pixel(2 * x, 2 * y));
    platte(b, 508, 16, 124, 180);
    ueberschrift(b, s, "Statistik", 570 - textbreite_schrift_1("Statistik") / 2, 30);
    zeichne_sinnbild(b, 522, 60);
    ueberschrift(b, s, "12 Monate", 570 - textbreite_schrift_1("12 Monate") / 2, 150);
    platte(b, 508, 312, 124, 158);
    return b;
}

RWM_BILD zeichne_verkauf_statistik_knoepfe() {
    RWM_BILD b(324, 97, FARBE_SCHWARZ);
    const RWM_BILD s = zeichne_schrift_1();
    zeichne_knopf(b, s, 0, "OK");
    zeichne_knopf(b, s, 108, "Abbruch");
    zeichne_knopf(b, s, 216, "Verkauf");
    b.fuelle_rechteck(0, 80, 324, 17, FARBE_PANEL_AKZENT);
    rahmen(b, 0, 80, 324, 17, FARBE_GOLD + 5, FARBE_GOLD + 1);
    return b;
}

void fuege_verkauf_statistik_grafik_hinzu(DATEI_LISTE& dateien) {
    for (int typ = 21; typ <= 26; ++typ) {
        const std::string n = std::to_string(typ + 35);
        dateien.push_back({"korvat/scr_" + n + ".rwm", [typ](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_verkauf_statistik_hintergrund(typ), z);
                           }});
        dateien.push_back({"korvat/scb_" + n + ".rwm", [](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_verkauf_statistik_knoepfe(), z);
                           }});
    }
}
