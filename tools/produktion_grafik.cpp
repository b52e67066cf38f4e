// The production screen's art. The screen wears the stone and gold of the
// sales screens; each product is drawn as a small still life: the object,
// as the product pictures draw it, set on a stage in its family's colours,
// and its name on a cream plate below.
#include "produktion_grafik.h"

#include "gebaeude_modelle.h"
#include "iso_szene.h"
#include "kauf_grafik.h"
#include "palette.h"
#include "produkt_bilder.h"
#include "schrift.h"

#include <algorithm>
#include <string>

namespace {

using namespace kauf_kunst;

constexpr int GROESSE = 200;

// A run of shades from dark to light.
struct RAMPE {
    uint8_t start;
    int anzahl;
};
constexpr RAMPE HOLZ{FARBE_HOLZ, ANZAHL_HOLZ};
constexpr RAMPE STAHL{FARBE_STAHL, ANZAHL_STAHL};
constexpr RAMPE BETON{FARBE_BETON, ANZAHL_BETON};
constexpr RAMPE WASSER{FARBE_WASSER, ANZAHL_WASSER};
constexpr RAMPE ZIEGEL{FARBE_ZIEGEL, ANZAHL_ZIEGEL};
constexpr RAMPE SAND{FARBE_SAND, ANZAHL_SAND};
constexpr RAMPE FELS{FARBE_FELS, ANZAHL_FELS};
constexpr RAMPE GRAS{FARBE_GRAS_SOMMER, ANZAHL_GRAS};

constexpr int BAYER[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// The shade of a ramp for a brightness 0..1, dithered between two
// neighbouring shades so that a curved surface shows no bands.
uint8_t ton(RAMPE r, double hell, int x, int y) {
    const double f = std::clamp(hell, 0.0, 1.0) * (r.anzahl - 1);
    int i = static_cast<int>(f);
    if ((f - i) * 16.0 > BAYER[(y & 3) * 4 + (x & 3)] + 0.5) ++i;
    return static_cast<uint8_t>(r.start + std::min(i, r.anzahl - 1));
}

// The products' names in the font's code, as the product table has them.
constexpr const char* NAMEN[44] = {
    "Holz",
    "Plastik",
    "Aluminium",
    "Kupferblech",
    "Stahlblech",
    "Gold",
    "Silber",
    "Brillianten",
    "Holzz\x1fge",
    "Dreir\x1d"
    "der",
    "Puppen",
    "Plastikautos",
    "Metallautos",
    "Autorennbahnen",
    "Roboter",
    "Modellflieger",
    "Videospiele",
    "Skier",
    "Fahrr\x1d"
    "der",
    "Fitnessger\x1d"
    "te",
    "Tennisschl\x1d"
    "ger",
    "Schlauchboote",
    "Mountainbikes",
    "Snowboards",
    "Inlineskater",
    "Rodeln",
    "M\x1e"
    "bel",
    "Bilderrahmen",
    "Gartenh\x1d"
    "user",
    "Goldschmuck",
    "Silberschmuck",
    "Brilliantringe",
    "PKW Modell 80",
    "PKW Modell 90",
    "PKW Modell 2010",
    "Fernseher",
    "Hifi-Anlagen",
    "Sat-Empf\x1d"
    "nger",
    "Elektron.Bauteile",
    "Computer",
    "Mobiltelefone",
    "Multimediacenter",
    "Bildtelefone",
    "Videobilder",
};

// The stage of each family: the wall from top to bottom and the floor.
struct BUEHNE {
    RAMPE wand;
    double oben, unten;
    RAMPE boden;
    double boden_hell;
};

BUEHNE buehne_fuer(int p) {
    if (p < 8) return {FELS, 0.8, 0.55, BETON, 0.45};     // raw materials: a quarry's grey
    if (p < 17) return {SAND, 1.0, 0.65, HOLZ, 0.7};      // toys: a warm nursery
    if (p < 26) return {WASSER, 1.0, 0.72, GRAS, 0.55};   // sports goods: open sky over grass
    if (p < 29) return {SAND, 0.8, 0.5, HOLZ, 0.45};      // furniture: a showroom in oak
    if (p < 32) return {WASSER, 0.3, 0.08, ZIEGEL, 0.2};  // jewellery: night-blue velvet
    if (p < 35) return {BETON, 0.95, 0.7, FELS, 0.5};     // cars: a bright showroom
    return {STAHL, 0.95, 0.6, BETON, 0.5};                // electronics: cool steel
}

constexpr int BODEN_Y = 140;

// Shrinks a picture by a whole factor: each block becomes the colour most
// of its inked pixels have, and stays empty when most of it is empty.
RWM_BILD verkleinere(const RWM_BILD& q, int f) {
    RWM_BILD z((q.breite() + f - 1) / f, (q.hoehe() + f - 1) / f, 0);
    for (int y = 0; y < z.hoehe(); ++y)
        for (int x = 0; x < z.breite(); ++x) {
            int zaehler[256] = {};
            int leer = 0;
            for (int dy = 0; dy < f; ++dy)
                for (int dx = 0; dx < f; ++dx) {
                    const uint8_t c = q.pixel(x * f + dx, y * f + dy);
                    if (c == 0) ++leer;
                    else ++zaehler[c];
                }
            if (leer * 2 > f * f) continue;
            int beste = 1;
            for (int c = 1; c < 256; ++c)
                if (zaehler[c] > zaehler[beste]) beste = c;
            z.setze_pixel(x, y, static_cast<uint8_t>(beste));
        }
    return z;
}

}  // namespace

RWM_BILD zeichne_produktbild(int p) {
    p = std::clamp(p, 0, 43);
    RWM_BILD b(GROESSE, GROESSE, FARBE_PANEL + 9);
    const BUEHNE s = buehne_fuer(p);
    for (int y = 0; y < GROESSE; ++y)
        for (int x = 0; x < GROESSE; ++x) {
            if (y < BODEN_Y) {
                b.setze_pixel(x, y, ton(s.wand, s.oben + (s.unten - s.oben) * y / BODEN_Y, x, y));
            } else {
                // The floor lightens toward the front, with faint boards or tiles.
                double h = s.boden_hell + 0.25 * (y - BODEN_Y) / (GROESSE - BODEN_Y);
                if ((y - BODEN_Y) % 12 == 0) h -= 0.12;
                b.setze_pixel(x, y, ton(s.boden, h, x, y));
            }
        }
    b.fuelle_rechteck(0, BODEN_Y, GROESSE, 1, static_cast<uint8_t>(s.boden.start + 1));

    // The product as the picker shows it, standing on the stage's floor
    // above the plate; its own shadow darkens the stage.
    zeichne_produkt(b, p, 16, 4, 168);

    // The name plate and the frame.
    const std::string name = NAMEN[p];
    const int w = std::min(GROESSE - 16, textbreite_schrift_1(name) + 20);
    const int px = (GROESSE - w) / 2;
    b.fuelle_rechteck(px, 168, w, 22, FARBE_CREME);
    rahmen(b, px, 168, w, 22, FARBE_GOLD + 6, FARBE_GOLD + 1);
    rahmen(b, px + 1, 169, w - 2, 20, FARBE_GOLD + 4, FARBE_GOLD + 2);
    schreibe_schrift_1(b, name, (GROESSE - textbreite_schrift_1(name)) / 2, 171, FARBE_TEXT);
    rahmen(b, 0, 0, GROESSE, GROESSE, FARBE_PANEL_KANTE_HELL, FARBE_PANEL_KANTE_DUNKEL);
    rahmen(b, 1, 1, GROESSE - 2, GROESSE - 2, FARBE_PANEL_AKZENT, FARBE_PANEL_AKZENT);
    return b;
}

RWM_BILD zeichne_produktion_hintergrund(int typ) {
    typ = std::clamp(typ, 14, 19);
    RWM_BILD b = flaeche();
    const RWM_BILD s = zeichne_schrift_1();
    const char* const NAMEN_FABRIK[6] = {"Autoindustrie",  "Holzindustrie",    "Elektronikindustrie",
                                         "Sportindustrie", "Spielwarenfabrik", "Schmuckindustrie"};
    const std::string titel = std::string("Produktion: ") + NAMEN_FABRIK[typ - 14];
    platte(b, 14, 14, 612, 44);
    ueberschrift(b, s, titel, 320 - textbreite_schrift_1(titel) / 2, 28);
    // The product row, where the game writes the product's name in black.
    ueberschrift(b, s, "Produkt:", 20, 72);
    mulde(b, 16, 94, 244, 18);
    // A small arrow at the row's end: a click there chooses the product.
    for (int i = 0; i < 5; ++i) b.fuelle_rechteck(244 + i, 100 + i, 9 - 2 * i, 1, FARBE_TEXT_ZWEIT);
    // The cost and input rows.
    ueberschrift(b, s, "Kosten und Bedarf", 20, 138);
    mulde(b, 8, 162, 248, 119);
    // The product's picture.
    platte(b, 266, 74, 220, 220);
    mulde(b, 276, 84, 200, 200);
    // The factory itself, as the map shows it.
    platte(b, 494, 74, 132, 132);
    mulde(b, 504, 84, 112, 112);
    for (int y = 84; y < 196; ++y) b.fuelle_rechteck(504, y, 112, 1, ton(WASSER, 0.95 - (y - 84) / 300.0, 0, y));
    b.fuelle_rechteck(504, 170, 112, 26, static_cast<uint8_t>(FARBE_GRAS_SOMMER + 6));
    const ISO_BILD fabrik = zeichne_szene(gebaeude_modell(typ), 0);
    const int faktor = std::max(1, (std::max(fabrik.bild.breite(), fabrik.bild.hoehe()) + 103) / 104);
    const RWM_BILD klein = verkleinere(fabrik.bild, faktor);
    RWM_BILD feld(112, 112, 0);
    setze_vergroessert(feld, klein, 2, 2, 108, 104);
    b.kopiere_mit_schluessel(feld, 504, 84);
    // The stock list with its scroll buttons, and OK and cancel.
    ueberschrift(b, s, "Lagerbestand", 20, 308);
    mulde(b, 8, 332, 336, 102);
    platte(b, 352, 351, 52, 65);
    platte(b, 508, 364, 124, 108);
    return b;
}

void fuege_produktionsgrafik_hinzu(DATEI_LISTE& dateien) {
    for (int typ = 14; typ <= 19; ++typ) {
        const std::string n = std::to_string(typ - 7);
        dateien.push_back({"korvat/scr_" + n + ".rwm", [typ](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_produktion_hintergrund(typ), z);
                           }});
        // The sales screens' sheet holds the same arrows, OK and cancel at
        // the places this screen asks for.
        dateien.push_back({"korvat/scb_" + n + ".rwm",
                           [](const std::filesystem::path& z) { schreibe_rwm(zeichne_verkauf_knoepfe(), z); }});
    }
    for (int p = 0; p < 44; ++p)
        dateien.push_back({"korvat/fps_" + std::to_string(p + 1) + ".rwm",
                           [p](const std::filesystem::path& z) { schreibe_rwm(zeichne_produktbild(p), z); }});
}
