// The purchase and sales screens' art: stone plates with gold edges over a
// warm panel face, sunken fields where the lists and figures go, pictures
// of the buildings and vehicles rendered from the map's own models.
#include "kauf_grafik.h"

#include "fahrzeug_grafik.h"
#include "gebaeude_modelle.h"
#include "iso_szene.h"
#include "palette.h"
#include "produkt_bilder.h"
#include "schrift.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kauf_kunst {

constexpr int B = 640, H = 480;

void rahmen(RWM_BILD& b, int x, int y, int w, int h, uint8_t hell, uint8_t dunkel) {
    b.fuelle_rechteck(x, y, w, 1, hell);
    b.fuelle_rechteck(x, y, 1, h, hell);
    b.fuelle_rechteck(x, y + h - 1, w, 1, dunkel);
    b.fuelle_rechteck(x + w - 1, y, 1, h, dunkel);
}

// Stone with a fine grain.
void stein(RWM_BILD& b, int x0, int y0, int w, int h, int hell) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint32_t z = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u);
            b.setze_pixel(x, y, static_cast<uint8_t>(FARBE_PANEL + hell - 1 + ((z >> 13) % 3)));
        }
}

// A raised plate with a gold line inside its bevel.
void platte(RWM_BILD& b, int x, int y, int w, int h) {
    stein(b, x, y, w, h, 10);
    for (int i = 0; i < 3; ++i)
        rahmen(b, x + i, y + i, w - 2 * i, h - 2 * i, FARBE_PANEL_KANTE_HELL, FARBE_PANEL_KANTE_DUNKEL);
    rahmen(b, x + 5, y + 5, w - 10, h - 10, FARBE_PANEL_AKZENT, FARBE_PANEL_AKZENT);
}

// A sunken field in which the game draws texts or lists.
void mulde(RWM_BILD& b, int x, int y, int w, int h) {
    b.fuelle_rechteck(x, y, w, h, FARBE_PANEL + 13);
    rahmen(b, x - 1, y - 1, w + 2, h + 2, FARBE_PANEL_KANTE_DUNKEL, FARBE_PANEL_KANTE_HELL);
    rahmen(b, x - 2, y - 2, w + 4, h + 4, FARBE_PANEL + 1, FARBE_PANEL + 15);
}

int schreibe(RWM_BILD& b, const RWM_BILD& schrift, const std::string& text, int x, int y, uint8_t farbe) {
    int lauf = x;
    for (unsigned char c : text) {
        if (c < SCHRIFT_ERSTES_ZEICHEN || c > SCHRIFT_1_LETZTES_ZEICHEN) continue;
        const int g = c - SCHRIFT_ERSTES_ZEICHEN;
        for (int yy = 0; yy < SCHRIFT_1_ZELLE; ++yy)
            for (int xx = 0; xx < SCHRIFT_1_ZELLE; ++xx)
                if (schrift.pixel(xx, g * SCHRIFT_1_ZELLE + yy) != 0) b.setze_pixel(lauf + xx, y + yy, farbe);
        lauf += BREITEN_SCHRIFT_1[g];
    }
    return lauf - x;
}

// An engraved heading: light under dark.
void ueberschrift(RWM_BILD& b, const RWM_BILD& s, const std::string& text, int x, int y) {
    schreibe(b, s, text, x + 1, y + 1, FARBE_PANEL_KANTE_HELL);
    schreibe(b, s, text, x, y, FARBE_TEXT);
}

// The face of every screen: panel stone with a soft vertical shading.
void knopfpaar(RWM_BILD& b, int x, int w, int h, const std::string& text) {
    for (int gedrueckt = 0; gedrueckt < 2; ++gedrueckt) {
        const int y = gedrueckt * 40;
        for (int dy = 0; dy < h; ++dy)
            b.fuelle_rechteck(x, y + dy, w, 1, static_cast<uint8_t>(FARBE_PANEL + (gedrueckt ? 7 : 12) - dy * 4 / h));
        for (int i = 0; i < 2; ++i)
            rahmen(b, x + i, y + i, w - 2 * i, h - 2 * i, gedrueckt ? FARBE_PANEL_KANTE_DUNKEL : FARBE_PANEL_KANTE_HELL,
                   gedrueckt ? FARBE_PANEL_KANTE_HELL : FARBE_PANEL_KANTE_DUNKEL);
        b.fuelle_rechteck(x + 4, y + 4, w - 8, 1, FARBE_PANEL_AKZENT);
        schreibe_schrift_1(b, text, x + (w - textbreite_schrift_1(text)) / 2 + gedrueckt, y + (h - 16) / 2 + gedrueckt,
                           FARBE_TEXT);
    }
}

const char* laden_name(int typ) {
    static const char* const NAMEN[6] = {"Spielwarenladen",
                                         "Sportgesch\x1d"
                                         "ft",
                                         "M\x1e"
                                         "belhaus",
                                         "Juwelier",
                                         "Elektrohandel",
                                         "Autohaus"};
    return NAMEN[std::clamp(typ - 21, 0, 5)];
}

RWM_BILD flaeche() {
    RWM_BILD b(B, H, FARBE_PANEL + 9);
    stein(b, 0, 0, B, H, 9);
    for (int i = 0; i < 4; ++i) rahmen(b, i, i, B - 2 * i, H - 2 * i, FARBE_PANEL_KANTE_HELL, FARBE_PANEL_KANTE_DUNKEL);
    rahmen(b, 6, 6, B - 12, H - 12, FARBE_PANEL_AKZENT, FARBE_PANEL_AKZENT);
    return b;
}

// Doubles a picture by the Scale2x rule: an edge between two colours stays
// a clean diagonal instead of turning into steps, and no new colour appears.
RWM_BILD verdopple(const RWM_BILD& q) {
    RWM_BILD z(q.breite() * 2, q.hoehe() * 2, 0);
    for (int y = 0; y < q.hoehe(); ++y)
        for (int x = 0; x < q.breite(); ++x) {
            const uint8_t p = q.pixel(x, y);
            const uint8_t a = y > 0 ? q.pixel(x, y - 1) : p, d = y + 1 < q.hoehe() ? q.pixel(x, y + 1) : p;
            const uint8_t c = x > 0 ? q.pixel(x - 1, y) : p, b = x + 1 < q.breite() ? q.pixel(x + 1, y) : p;
            z.setze_pixel(2 * x, 2 * y, c == a && c != d && a != b ? a : p);
            z.setze_pixel(2 * x + 1, 2 * y, a == b && a != c && b != d ? b : p);
            z.setze_pixel(2 * x, 2 * y + 1, d == c && d != b && c != a ? c : p);
            z.setze_pixel(2 * x + 1, 2 * y + 1, b == d && b != a && d != c ? d : p);
        }
    return z;
}

// Enlarges the inked part of a picture as far as it fits (x, y, w, h),
// doubling smoothly while it can, and sets it there standing on the lower
// part of the area, leaving out index 0.
void setze_vergroessert(RWM_BILD& ziel, const RWM_BILD& q, int x, int y, int w, int h) {
    int qx0 = q.breite(), qy0 = q.hoehe(), qx1 = -1, qy1 = -1;
    for (int yy = 0; yy < q.hoehe(); ++yy)
        for (int xx = 0; xx < q.breite(); ++xx)
            if (q.pixel(xx, yy) != 0) {
                qx0 = std::min(qx0, xx), qy0 = std::min(qy0, yy);
                qx1 = std::max(qx1, xx), qy1 = std::max(qy1, yy);
            }
    if (qx1 < 0) return;
    RWM_BILD teil(qx1 - qx0 + 1, qy1 - qy0 + 1, 0);
    for (int yy = 0; yy < teil.hoehe(); ++yy)
        for (int xx = 0; xx < teil.breite(); ++xx) teil.setze_pixel(xx, yy, q.pixel(qx0 + xx, qy0 + yy));
    while (teil.breite() * 2 <= w && teil.hoehe() * 2 <= h) teil = verdopple(teil);
    const int ox = x + (w - teil.breite()) / 2, oy = y + (h - teil.hoehe()) / 2 + (h - teil.hoehe()) / 4;
    ziel.kopiere_mit_schluessel(teil, ox, oy);
}

// Sky over a meadow, the stage of every purchase picture.
RWM_BILD buehne(bool strasse, bool schiene) {
    RWM_BILD b(320, 240, FARBE_HIMMELBLAU);
    for (int y = 0; y < 150; ++y)
        b.fuelle_rechteck(0, y, 320, 1, static_cast<uint8_t>(FARBE_WASSER + 11 - y * 4 / 150));
    for (int y = 150; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint32_t z = (uint32_t(x) * 2246822519u) ^ (uint32_t(y) * 3266489917u);
            b.setze_pixel(x, y, static_cast<uint8_t>(FARBE_GRAS_SOMMER + 6 + (y - 150) * 4 / 90 - ((z >> 11) % 3)));
        }
    if (strasse) b.fuelle_rechteck(0, 196, 320, 22, FARBE_ASPHALT + 3);
    if (schiene) {
        b.fuelle_rechteck(0, 206, 320, 10, FARBE_FELS + 4);
        for (int x = 2; x < 320; x += 10) b.fuelle_rechteck(x, 205, 5, 12, FARBE_HOLZ + 2);
        b.fuelle_rechteck(0, 207, 320, 2, FARBE_STAHL + 5);
        b.fuelle_rechteck(0, 213, 320, 2, FARBE_STAHL + 5);
    }
    rahmen(b, 0, 0, 320, 240, FARBE_PANEL_KANTE_DUNKEL, FARBE_PANEL_KANTE_HELL);
    return b;
}

}  // namespace kauf_kunst

using namespace kauf_kunst;

namespace {

constexpr const char* UE_GEBK =
    "Geb\x1d"
    "udekauf";
constexpr const char* UE_LKWK = "LKW-Kauf";
constexpr const char* UE_LOKK = "Lokomotiven";

}  // namespace

RWM_BILD zeichne_kauf_hintergrund(const char* art) {
    RWM_BILD b = flaeche();
    const RWM_BILD s = zeichne_schrift_1();
    const std::string a = art;
    const std::string titel = a == "gebk" ? UE_GEBK : a == "lkwk" ? UE_LKWK : UE_LOKK;
    platte(b, 24, 16, 352, 44);
    ueberschrift(b, s, titel, 200 - textbreite_schrift_1(titel) / 2, 30);
    // The picture's frame at (40, 75), 320 x 240.
    platte(b, 24, 62, 352, 266);
    mulde(b, 40, 75, 320, 240);
    // The buttons' plate.
    platte(b, 136, 362, 132, 110);
    if (a == "gebk") {
        platte(b, 388, 16, 228, 456);
        ueberschrift(b, s, "Kategorie", 400, 52);
        mulde(b, 400, 74, 204, 68);
        mulde(b, 400, 157, 204, 185);
        mulde(b, 400, 376, 204, 85);
    } else {
        platte(b, 380, 16, 236, 456);
        ueberschrift(b, s, "Modelle", 400, 52);
        mulde(b, 400, 74, 204, a == "lkwk" ? 142 : 153);
        ueberschrift(b, s, "Daten", 400, 266);
        mulde(b, 392, 288, 212, 170);
    }
    return b;
}

// OK at (0, 0) and cancel at (108, 0), 108 x 40 each, pressed 40 below; the
// list band at y 80.
RWM_BILD zeichne_kauf_knoepfe() {
    RWM_BILD b(396, 97, FARBE_SCHWARZ);
    knopfpaar(b, 0, 108, 40, "OK");
    knopfpaar(b, 108, 108, 40, "Abbruch");
    b.fuelle_rechteck(0, 80, 396, 17, FARBE_PANEL_AKZENT);
    rahmen(b, 0, 80, 396, 17, FARBE_GOLD + 5, FARBE_GOLD + 1);
    return b;
}

namespace {

// The inked part of a picture.
RWM_BILD tinte(const RWM_BILD& q) {
    int x0 = q.breite(), y0 = q.hoehe(), x1 = -1, y1 = -1;
    for (int y = 0; y < q.hoehe(); ++y)
        for (int x = 0; x < q.breite(); ++x)
            if (q.pixel(x, y) != 0) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return RWM_BILD(1, 1, 0);
    RWM_BILD t(x1 - x0 + 1, y1 - y0 + 1, 0);
    for (int y = 0; y < t.hoehe(); ++y)
        for (int x = 0; x < t.breite(); ++x) t.setze_pixel(x, y, q.pixel(x0 + x, y0 + y));
    return t;
}

}  // namespace

RWM_BILD zeichne_gebaeude_gross(int typ, int w, int h) {
    // The terminals show their whole site: alone, their small buildings
    // would fill the picture as plain blocks.
    return zeichne_modell_gross(typ == 0   ? lkw_terminal_kaufbild()
                                : typ == 6 ? bahnhof_kaufbild()
                                           : gebaeude_modell(typ),
                                w, h);
}

RWM_BILD zeichne_modell_gross(const ISO_SZENE& modell, int w, int h) {
    const RWM_BILD klein = tinte(zeichne_szene(modell, 0).bild);
    // As large as fits (a factor that puts the cells on whole pixels), cast
    // anew at that size.
    const float massstab =
        std::floor(std::min(static_cast<float>(w) / klein.breite(), static_cast<float>(h) / klein.hoehe()) * 16.0f) /
        16.0f;
    // With a dark line round it, as the vehicles have on the map: at this size
    // it keeps the building's edge clear against the sky.
    const RWM_BILD gross = tinte(zeichne_szene(modell, 0, 0, massstab).bild);
    RWM_BILD bild(gross.breite() + 2, gross.hoehe() + 2, 0);
    bild.kopiere_mit_schluessel(gross, 1, 1);
    zeichne_umriss(bild, 0, 0, bild.breite(), bild.hoehe());
    return bild;
}

namespace {

// Sets the inked part of q on the stage, centred across it, its lowest pixel
// on row `boden`, leaving out index 0.
void stelle_auf(RWM_BILD& buehne, const RWM_BILD& q, int boden) {
    const RWM_BILD t = tinte(q);
    buehne.kopiere_mit_schluessel(t, (buehne.breite() - t.breite()) / 2, boden + 1 - t.hoehe());
}

}  // namespace

RWM_BILD zeichne_gebaeude_bild(int typ) {
    // The station brings its own track in front of its platform.
    const bool terminal = typ == 0 || typ == 6;
    RWM_BILD b = buehne(typ == 0, false);
    stelle_auf(b, zeichne_gebaeude_gross(typ, 304, terminal ? 180 : 224), terminal ? 206 : 228);
    return b;
}

RWM_BILD zeichne_fahrzeug_bild(int modell, int farbe) {
    const bool lkw = modell < 10;
    RWM_BILD b = buehne(lkw, !lkw);
    // On the road, or with its wheels on the rails.
    stelle_auf(b, zeichne_fahrzeug_gross(modell, farbe, 280, 170), lkw ? 214 : 212);
    return b;
}

RWM_BILD zeichne_verkauf_hintergrund(int typ) {
    RWM_BILD b = flaeche();
    const RWM_BILD s = zeichne_schrift_1();
    const std::string name = laden_name(typ);
    platte(b, 8, 16, 256, 454);
    ueberschrift(b, s, name, 20, 30);
    ueberschrift(b, s, "Produkt:", 20, 60);
    mulde(b, 20, 84, 196, 16);
    ueberschrift(b, s, "Preis:", 20, 128);
    mulde(b, 30, 150, 188, 19);
    mulde(b, 16, 180, 64, 64);
    // The five figure lines: sale price, profit, demand and the deliveries,
    // the first three after their labels.
    mulde(b, 14, 248, 204, 87);
    schreibe(b, s, "Preis:", 16, 249, FARBE_TEXT_ZWEIT);
    schreibe(b, s, "Gewinn:", 16, 266, FARBE_TEXT_ZWEIT);
    schreibe(b, s, "Nachfrage:", 16, 283, FARBE_TEXT_ZWEIT);
    ueberschrift(b, s, "Werbung:", 20, 350);
    mulde(b, 20, 373, 196, 72);
    platte(b, 268, 16, 236, 454);
    ueberschrift(b, s, "Lagerbestand", 290, 52);
    mulde(b, 276, 80, 220, 380);
    platte(b, 508, 312, 124, 158);
    return b;
}

// Arrows at (0, 0) and (36, 0), 36 x 24; OK, cancel and statistics at 72,
// 180 and 288, 108 x 40; pressed images 40 below; the list band at y 80.
RWM_BILD zeichne_verkauf_knoepfe() {
    RWM_BILD b(396, 97, FARBE_SCHWARZ);
    const RWM_BILD s = zeichne_schrift_1();
    const auto knopf = [&](int x, int w, int h, const std::string& text, int pfeil) {
        for (int gedrueckt = 0; gedrueckt < 2; ++gedrueckt) {
            const int y = gedrueckt * 40;
            for (int dy = 0; dy < h; ++dy)
                b.fuelle_rechteck(x, y + dy, w, 1,
                                  static_cast<uint8_t>(FARBE_PANEL + (gedrueckt ? 7 : 12) - dy * 4 / h));
            for (int i = 0; i < 2; ++i)
                rahmen(b, x + i, y + i, w - 2 * i, h - 2 * i,
                       gedrueckt ? FARBE_PANEL_KANTE_DUNKEL : FARBE_PANEL_KANTE_HELL,
                       gedrueckt ? FARBE_PANEL_KANTE_HELL : FARBE_PANEL_KANTE_DUNKEL);
            if (pfeil != 0) {
                // A triangle pointing up (1) or down (-1).
                for (int i = 0; i < 7; ++i) {
                    const int yy = pfeil > 0 ? y + 8 + i : y + 15 - i;
                    b.fuelle_rechteck(x + w / 2 - i + gedrueckt, yy + gedrueckt, 2 * i + 1, 1, FARBE_TEXT);
                }
            } else {
                b.fuelle_rechteck(x + 4, y + 4, w - 8, 1, FARBE_PANEL_AKZENT);
                schreibe(b, s, text, x + (w - textbreite_schrift_1(text)) / 2 + gedrueckt, y + (h - 16) / 2 + gedrueckt,
                         FARBE_TEXT);
            }
        }
    };
    knopf(0, 36, 24, "", 1);
    knopf(36, 36, 24, "", -1);
    knopf(72, 108, 40, "OK", 0);
    knopf(180, 108, 40, "Abbruch", 0);
    knopf(288, 108, 40, "Statistik", 0);
    b.fuelle_rechteck(0, 80, 396, 17, FARBE_PANEL_AKZENT);
    rahmen(b, 0, 80, 396, 17, FARBE_GOLD + 5, FARBE_GOLD + 1);
    return b;
}

// The picker: the group column from y 133, the 3 x 3 grid at (108, 42) and
// the "none" field at (36, 42).
RWM_BILD zeichne_auswahl(int) {
    RWM_BILD b(316, 328, FARBE_PANEL + 9);
    stein(b, 0, 0, 316, 328, 9);
    for (int i = 0; i < 3; ++i)
        rahmen(b, i, i, 316 - 2 * i, 328 - 2 * i, FARBE_PANEL_KANTE_HELL, FARBE_PANEL_KANTE_DUNKEL);
    rahmen(b, 4, 4, 308, 320, FARBE_PANEL_AKZENT, FARBE_PANEL_AKZENT);
    const RWM_BILD s = zeichne_schrift_1();
    ueberschrift(b, s, "Produkt", 12, 14);
    mulde(b, 8, 133, 96, 119);
    mulde(b, 108, 42, 192, 270);
    for (int r = 1; r < 3; ++r) b.fuelle_rechteck(108, 42 + 90 * r, 192, 1, FARBE_PANEL + 9);
    for (int c = 1; c < 3; ++c) b.fuelle_rechteck(108 + 64 * c, 42, 1, 270, FARBE_PANEL + 9);
    mulde(b, 36, 42, 64, 66);
    schreibe(b, s, "keins", 44, 67, FARBE_TEXT);
    return b;
}

// 44 cells of 64 x 90: each product's picture over its name plate.
RWM_BILD zeichne_produktstreifen() { return zeichne_produkt_streifen(); }

void fuege_kaufgrafik_hinzu(DATEI_LISTE& dateien) {
    for (const char* art : {"gebk", "lkwk", "lokk"}) {
        const std::string a = art;
        dateien.push_back({"korvat/scr_" + a + ".rwm", [a](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_kauf_hintergrund(a.c_str()), z);
                           }});
        dateien.push_back({"korvat/scb_" + a + ".rwm",
                           [](const std::filesystem::path& z) { schreibe_rwm(zeichne_kauf_knoepfe(), z); }});
    }
    for (const auto& [nummer, typ] : GKS_TYP) {
        const int t = typ;
        dateien.push_back({"korvat/gks_" + std::to_string(nummer) + ".rwm",
                           [t](const std::filesystem::path& z) { schreibe_rwm(zeichne_gebaeude_bild(t), z); }});
    }
    for (int m = 0; m < 19; ++m)
        for (int f = 0; f < 4; ++f)
            dateien.push_back(
                {"korvat/fks_" + std::to_string(m) + std::to_string(f) + ".rwm",
                 [m, f](const std::filesystem::path& z) { schreibe_rwm(zeichne_fahrzeug_bild(m, f), z); }});
    for (int typ = 21; typ <= 26; ++typ) {
        const std::string n = std::to_string(typ + 29);
        dateien.push_back({"korvat/scr_" + n + ".rwm", [typ](const std::filesystem::path& z) {
                               schreibe_rwm(zeichne_verkauf_hintergrund(typ), z);
                           }});
        dateien.push_back({"korvat/scb_" + n + ".rwm",
                           [](const std::filesystem::path& z) { schreibe_rwm(zeichne_verkauf_knoepfe(), z); }});
    }
    for (int n = 1; n <= 3; ++n)
        dateien.push_back({"korvat/scp_" + std::to_string(n) + ".rwm",
                           [n](const std::filesystem::path& z) { schreibe_rwm(zeichne_auswahl(n), z); }});
    dateien.push_back(
        {"korvat/ps.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_produktstreifen(), z); }});
}
