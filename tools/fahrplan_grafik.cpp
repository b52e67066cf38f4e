// The timetable screen's pictures, on the panel's steel-blue with the
// game's own font.
#include "fahrplan_grafik.h"

#include "palette.h"
#include "schrift.h"

#include <string>

namespace {

constexpr uint8_t GRUND = FARBE_PANEL + 9;
constexpr uint8_t GRUND_HELL = FARBE_PANEL + 12;
constexpr uint8_t KANTE_DUNKEL = FARBE_PANEL + 2;
constexpr uint8_t KANTE_HELL = FARBE_PANEL + 15;
constexpr uint8_t VERTIEFT = FARBE_PANEL + 5;

void rahmen(RWM_BILD& b, int x, int y, int w, int h, uint8_t oben_links, uint8_t unten_rechts) {
    b.fuelle_rechteck(x, y, w, 1, oben_links);
    b.fuelle_rechteck(x, y, 1, h, oben_links);
    b.fuelle_rechteck(x, y + h - 1, w, 1, unten_rechts);
    b.fuelle_rechteck(x + w - 1, y, 1, h, unten_rechts);
}
void vertieft(RWM_BILD& b, int x, int y, int w, int h, uint8_t innen) {
    b.fuelle_rechteck(x, y, w, h, innen);
    rahmen(b, x - 1, y - 1, w + 2, h + 2, KANTE_DUNKEL, KANTE_HELL);
}

void mittig(RWM_BILD& b, const std::string& text, int x, int y, int w, int h, uint8_t farbe) {
    schreibe_schrift_1(b, text, x + (w - textbreite_schrift_1(text)) / 2, y + (h - 16) / 2 + 1, farbe);
}

// A raised button at (x, y), pressed 40 pixels lower.
void knopf(RWM_BILD& b, int x, int w, int h, const std::string& text) {
    for (int gedrueckt = 0; gedrueckt < 2; ++gedrueckt) {
        const int y = 40 * gedrueckt, v = gedrueckt;
        b.fuelle_rechteck(x, y, w, h, gedrueckt ? GRUND : GRUND_HELL);
        rahmen(b, x, y, w, h, gedrueckt ? KANTE_DUNKEL : KANTE_HELL, gedrueckt ? KANTE_HELL : KANTE_DUNKEL);
        rahmen(b, x + 1, y + 1, w - 2, h - 2, gedrueckt ? VERTIEFT : KANTE_HELL - 1, gedrueckt ? GRUND_HELL : VERTIEFT);
        mittig(b, text, x + v, y + v, w, h, FARBE_TEXT);
    }
}

// An arrow button 24 x 24 pointing (dx, dy).
void pfeil(RWM_BILD& b, int x, int dx, int dy) {
    for (int gedrueckt = 0; gedrueckt < 2; ++gedrueckt) {
        const int y = 40 * gedrueckt, v = gedrueckt;
        b.fuelle_rechteck(x, y, 24, 24, gedrueckt ? GRUND : GRUND_HELL);
        rahmen(b, x, y, 24, 24, gedrueckt ? KANTE_DUNKEL : KANTE_HELL, gedrueckt ? KANTE_HELL : KANTE_DUNKEL);
        for (int k = 0; k < 7; ++k) {
            // A filled triangle: row k of the arrow widens away from its tip.
            const int mx = x + 12 + v, my = y + 12 + v;
            for (int q = -k; q <= k; ++q) {
                const int px = dx != 0 ? mx + dx * (4 - k) : mx + q;
                const int py = dy != 0 ? my + dy * (4 - k) : my + q;
                b.setze_pixel(px, py, FARBE_TEXT);
            }
        }
    }
}

}  // namespace

RWM_BILD zeichne_fahrplan_hintergrund(bool zug) {
    RWM_BILD b(640, 480, GRUND);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (((x * 7 + y * 13) % 23) == 0) b.setze_pixel(x, y, static_cast<uint8_t>(GRUND - 1));
    rahmen(b, 0, 0, 640, 480, KANTE_HELL, KANTE_DUNKEL);
    schreibe_schrift_1(b, zug ? "Fahrplan des Zuges" : "Fahrplan des LKW", 24, 22, FARBE_TEXT);
    schreibe_schrift_1(b, "Erreichbares Netz", 24, 58, FARBE_TEXT);
    // The minimap's well and the scroll arrows' places.
    vertieft(b, 20, 86, 256, 256, FARBE_SCHWARZ);
    vertieft(b, 284, 187, 24, 24, VERTIEFT);
    vertieft(b, 284, 219, 24, 24, VERTIEFT);
    vertieft(b, 120, 346, 24, 24, VERTIEFT);
    vertieft(b, 152, 346, 24, 24, VERTIEFT);
    // The stop panel: six rows of number, name box, cargo cells and full load.
    vertieft(b, 336, 21, 296, 394, GRUND);
    for (int r = 0; r < 6; ++r) {
        const int y = 21 + 66 * r;
        if (r > 0) b.fuelle_rechteck(340, y - 1, 288, 1, KANTE_DUNKEL);
        schreibe_schrift_1(b, std::to_string(r + 1) + ".", 348, 26 + 66 * r, FARBE_TEXT);
        vertieft(b, 380, 26 + 66 * r, 248, 17, VERTIEFT);
        for (int c = 0; c < (zug ? 6 : 1); ++c) vertieft(b, 340 + 36 * c, 48 + 66 * r, 32, 32, FARBE_SCHWARZ);
        schreibe_schrift_1(b, "voll", 566, 56 + 66 * r, FARBE_TEXT);
        vertieft(b, 608, 56 + 66 * r, 16, 16, VERTIEFT);
    }
    vertieft(b, 12, 420, 616, 52, GRUND - 1);
    return b;
}

RWM_BILD zeichne_fahrplan_knoepfe(bool zug) {
    RWM_BILD b(736, 120, FARBE_SCHWARZ);
    pfeil(b, 0, 0, -1);
    pfeil(b, 24, 0, 1);
    pfeil(b, 48, -1, 0);
    pfeil(b, 72, 1, 0);
    // Full load: an empty crate, and a full one.
    for (int voll = 0; voll < 2; ++voll) {
        const int y = 40 * voll;
        b.fuelle_rechteck(96, y, 16, 16, VERTIEFT);
        rahmen(b, 97, y + 3, 14, 12, FARBE_HOLZ + 6, FARBE_HOLZ + 2);
        if (voll) b.fuelle_rechteck(99, y + 5, 10, 8, FARBE_GOLD + 4);
    }
    knopf(b, 112, 108, 40, "Verschrotten");
    knopf(b, 220, 108, 40, zug ? "Neue Lok" : "Neuer LKW");
    knopf(b, 328, 108, 40, "Abbruch");
    knopf(b, 436, 108, 40, "OK");
    knopf(b, 544, 160, 20,
          "Halt l\x1e"
          "schen");
    // The selection bar, light, so that the selected name reads in black.
    b.fuelle_rechteck(0, 80, 248, 17, FARBE_AUSWAHL_HELL);
    rahmen(b, 0, 80, 248, 17, KANTE_HELL, FARBE_AUSWAHL_DUNKEL);
    // The cargo frame: two rings of light, the inside left clear.
    rahmen(b, 704, 0, 32, 32, FARBE_WARNUNG, FARBE_WARNUNG);
    rahmen(b, 705, 1, 30, 30, FARBE_GOLD + 5, FARBE_GOLD + 5);
    return b;
}

const std::array<RGB_FARBE, 256>& fahrplan_palette() {
    // The game's colours, but the minimap's own entries: land light, slopes a
    // darker tone of it, the sea blue and the ways dark, so that the network
    // and its terminals read at a glance.
    static const std::array<RGB_FARBE, 256> p = [] {
        std::array<RGB_FARBE, 256> f = spiel_palette();
        f[235] = {58, 108, 168};   // the sea: level cells at height 0
        f[96] = {186, 204, 142};   // level land
        f[101] = {150, 172, 110};  // slopes of shapes 1, 4, 5, 8, 9, 11, 12
        f[93] = {132, 156, 98};    // slopes of shapes 2, 3, 6, 7, 10, 13, 14
        f[11] = {84, 84, 90};      // ways out of reach (also the panel's darkest edge)
        f[139] = {128, 88, 72};    // terminal out of reach
        f[195] = {250, 206, 40};   // terminal in reach
        f[28] = {220, 40, 30};     // stop square
        f[237] = {255, 255, 255};  // stop number
        return f;
    }();
    return p;
}

void fuege_fahrplangrafik_hinzu(DATEI_LISTE& dateien) {
    for (int n : {19, 20}) {
        dateien.push_back({"korvat/scr_" + std::to_string(n) + ".rwm", [n](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_fahrplan_hintergrund(n == 20), z, &fahrplan_palette());
                           }});
        dateien.push_back({"korvat/scb_" + std::to_string(n) + ".rwm", [n](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_fahrplan_knoepfe(n == 20), z, &fahrplan_palette());
                           }});
    }
}
