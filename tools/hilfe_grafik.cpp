// The product help and warehouse screens' art: the same plates and sunken
// fields as the sales and production screens, with the places where the
// game draws its pictures, lists and figures laid out as shelves.
#include "hilfe_grafik.h"

#include "kauf_grafik.h"
#include "palette.h"
#include "schrift.h"

#include <string>

namespace {

using namespace kauf_kunst;

void titel(RWM_BILD& b, const RWM_BILD& s, const std::string& text, int y) {
    ueberschrift(b, s, text, 320 - textbreite_schrift_1(text) / 2, y);
}

// A shelf place for a 64 x 64 picture: a shallow recess with a lip below.
void fach(RWM_BILD& b, int x, int y) {
    b.fuelle_rechteck(x, y, 64, 64, FARBE_PANEL + 12);
    rahmen(b, x, y, 64, 64, FARBE_PANEL + 9, FARBE_PANEL_KANTE_HELL);
    b.fuelle_rechteck(x + 2, y + 60, 60, 3, FARBE_HOLZ + 2);
    b.fuelle_rechteck(x + 2, y + 63, 60, 1, FARBE_HOLZ);
}

// A fine groove across a sunken field.
void rille(RWM_BILD& b, int x, int y, int w) {
    b.fuelle_rechteck(x, y, w, 1, FARBE_PANEL + 10);
    b.fuelle_rechteck(x, y + 1, w, 1, FARBE_PANEL_KANTE_HELL);
}

}  // namespace

RWM_BILD zeichne_hilfe_hintergrund() {
    RWM_BILD b = flaeche();
    const RWM_BILD s = zeichne_schrift_1();
    platte(b, 14, 10, 612, 36);
    titel(b, s, "Produkthilfe", 20);
    // The inputs with their pictures, the product's own picture beside them.
    ueberschrift(b, s, "Ben\x1etigte Produkte", 40, 48);
    mulde(b, 36, 66, 300, 236);
    for (int i = 1; i < 3; ++i) rille(b, 40, 66 + 80 * i, 188);
    rahmen(b, 236, 146, 72, 72, FARBE_GOLD + 1, FARBE_GOLD + 5);
    rahmen(b, 237, 147, 70, 70, FARBE_GOLD + 5, FARBE_GOLD + 1);
    b.fuelle_rechteck(238, 148, 68, 68, FARBE_PANEL + 12);
    // The product list: icon and name per row, the page buttons beside it.
    ueberschrift(b, s, "Produkte", 352, 48);
    mulde(b, 348, 70, 244, 276);
    for (int r = 1; r < 8; ++r) rille(b, 350, 74 + 34 * r - 2, 240);
    mulde(b, 595, 188, 38, 51);
    // The figures of the product chosen, under the inputs.
    mulde(b, 36, 310, 304, 92);
    platte(b, 260, 414, 124, 56);
    return b;
}

RWM_BILD zeichne_lagerhalle_hintergrund() {
    RWM_BILD b = flaeche();
    const RWM_BILD s = zeichne_schrift_1();
    platte(b, 14, 8, 612, 42);
    titel(b, s, "Lagerhalle: Lagerbestand", 21);
    // The table: three columns of five places, the game draws over them.
    mulde(b, 16, 57, 608, 324);
    const int spalten[3] = {0, 224, 432};
    for (int c = 0; c < 3; ++c) {
        if (c > 0) {
            b.fuelle_rechteck(16 + spalten[c] - 5, 59, 1, 320, FARBE_PANEL + 10);
            b.fuelle_rechteck(16 + spalten[c] - 4, 59, 1, 320, FARBE_PANEL_KANTE_HELL);
        }
        for (int r = 0; r < 5; ++r) {
            fach(b, 16 + spalten[c], 57 + 65 * r);
            if (r > 0)
                rille(b, 16 + spalten[c] + 66, 57 + 65 * r - 2, (c < 2 ? spalten[c + 1] : 608) - spalten[c] - 72);
        }
    }
    platte(b, 260, 418, 124, 54);
    return b;
}

// The OK button of the sales screens' sheet, moved to the sheet's corner.
RWM_BILD zeichne_lagerhalle_knoepfe() {
    const RWM_BILD alle = zeichne_verkauf_knoepfe();
    RWM_BILD b(108, 80, FARBE_SCHWARZ);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 108; ++x) b.setze_pixel(x, y, alle.pixel(72 + x, y));
    return b;
}

void fuege_hilfegrafik_hinzu(DATEI_LISTE& dateien) {
    dateien.push_back(
        {"korvat/scr_43.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_hilfe_hintergrund(), z); }});
    // The sales screens' sheet holds the arrows and OK at the places the help asks for.
    dateien.push_back(
        {"korvat/scb_43.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_verkauf_knoepfe(), z); }});
    dateien.push_back({"korvat/scr_13.rwm",
                       [](const std::filesystem::path& z) { schreibe_rwm(zeichne_lagerhalle_hintergrund(), z); }});
    dateien.push_back(
        {"korvat/scb_13.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_lagerhalle_knoepfe(), z); }});
}
