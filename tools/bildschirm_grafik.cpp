// The start screens' pictures, drawn by program: a sky in dithered ramps,
// rolling hills in the season's grass, a skyline of mines, works, chimneys
// and a train, and the game's name in large gold letters of the game font.
#include "bildschirm_grafik.h"

#include "palette.h"
#include "schrift.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int B = 640;
constexpr int H = 480;

// 4 x 4 ordered dither thresholds 0..15.
constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// A small deterministic generator, so each logo is the same on every build.
// No two draws share one expression or argument list: their order would be
// the compiler's, not the code's.
struct ZUFALL {
    uint32_t s;
    explicit ZUFALL(uint32_t saat) : s(saat * 2654435761u + 12345u) {}
    uint32_t naechste() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int bis(int n) { return static_cast<int>(naechste() % static_cast<uint32_t>(n)); }
};

// A colour between ramp entries a and b (t 0..1 across), dithered at (x, y).
uint8_t rampe(const uint8_t* stufen, int anzahl, double t, int x, int y) {
    t = std::clamp(t, 0.0, 1.0) * (anzahl - 1);
    const int i = static_cast<int>(t);
    const double rest = t - i;
    const int schwelle = BAYER[y & 3][x & 3];
    const int j = (rest * 16.0 > schwelle + 0.5 && i + 1 < anzahl) ? i + 1 : i;
    return stufen[j];
}

// Each sky is a list of colours from the zenith to the horizon.
struct HIMMEL {
    uint8_t stufen[8];
    int anzahl;
    bool nacht;
};

HIMMEL himmel(int art) {
    switch (art) {
        case 0:  // clear day: deep water blues to a pale horizon
            return {{FARBE_WASSER + 5, FARBE_WASSER + 7, FARBE_WASSER + 8, FARBE_WASSER + 9, FARBE_WASSER + 10,
                     FARBE_WASSER + 11, FARBE_GLAS + 7, FARBE_WEISS},
                    8,
                    false};
        case 1:  // dawn: blue above, gold and rose at the horizon
            return {{FARBE_WASSER + 4, FARBE_WASSER + 7, FARBE_PUTZ + 3, FARBE_PUTZ + 2, FARBE_LICHT + 3,
                     FARBE_GOLD + 5, FARBE_GOLD + 6, FARBE_CREME},
                    8,
                    false};
        case 2:  // dusk: violet night over a burning horizon
            return {{FARBE_DUNKELBLAU, FARBE_WASSER + 2, FARBE_WASSER + 4, FARBE_ROST + 2, FARBE_ROST + 4,
                     FARBE_LICHT + 1, FARBE_GOLD + 4, FARBE_LICHT + 3},
                    8,
                    false};
        case 3:  // night
            return {{FARBE_SCHATTEN, FARBE_DUNKELBLAU, FARBE_WASSER, FARBE_WASSER + 1, FARBE_WASSER + 2,
                     FARBE_WASSER + 3, FARBE_WASSER + 4, FARBE_WASSER + 5},
                    8,
                    true};
        default:  // overcast winter
            return {{FARBE_FELS + 5, FARBE_FELS + 7, FARBE_BETON + 4, FARBE_BETON + 5, FARBE_BETON + 6,
                     FARBE_SCHNEE + 4, FARBE_SCHNEE + 6, FARBE_SCHNEE + 7},
                    8,
                    false};
    }
}

// Grass ramp of a season: 0 spring, 1 summer, 2 autumn, 3 snow.
uint8_t boden(int jahreszeit, int stufe) {
    switch (jahreszeit) {
        case 0: return static_cast<uint8_t>(FARBE_GRAS_FRUEHLING + std::clamp(stufe, 0, ANZAHL_GRAS - 1));
        case 1: return static_cast<uint8_t>(FARBE_GRAS_SOMMER + std::clamp(stufe, 0, ANZAHL_GRAS - 1));
        case 2: return static_cast<uint8_t>(FARBE_GRAS_HERBST + std::clamp(stufe, 0, ANZAHL_GRAS - 1));
        default: return static_cast<uint8_t>(FARBE_SCHNEE + std::clamp(stufe * ANZAHL_SCHNEE / ANZAHL_GRAS, 0, 7));
    }
}

void male_himmel(RWM_BILD& b, const HIMMEL& h, int horizont, ZUFALL& z) {
    for (int y = 0; y < horizont; ++y)
        for (int x = 0; x < B; ++x) b.setze_pixel(x, y, rampe(h.stufen, h.anzahl, double(y) / horizont, x, y));
    if (h.nacht) {
        for (int i = 0; i < 160; ++i) {
            const int x = z.bis(B), y = z.bis(horizont - 40);
            b.setze_pixel(x, y, i % 7 == 0 ? FARBE_LICHT + 3 : FARBE_WEISS);
        }
    }
}

void male_scheibe(RWM_BILD& b, int cx, int cy, int r, uint8_t innen, uint8_t rand) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const int d = x * x + y * y;
            if (d <= r * r) b.setze_pixel(cx + x, cy + y, d >= (r - 2) * (r - 2) ? rand : innen);
        }
}

// A ridge of hills: height per column from a sum of waves, shaded by slope.
void male_huegel(RWM_BILD& b, int basis, int hoehe, double phase, int jahreszeit, int hell, ZUFALL& z) {
    const double f1 = 0.006 + z.bis(40) / 10000.0, f2 = 0.017 + z.bis(40) / 10000.0, f3 = 0.041;
    auto kamm = [&](int x) {
        return basis - hoehe * (0.55 + 0.3 * std::sin(x * f1 + phase) + 0.12 * std::sin(x * f2 + 2 * phase) +
                                0.05 * std::sin(x * f3 + 3 * phase));
    };
    for (int x = 0; x < B; ++x) {
        const double oben = kamm(x);
        const double steigung = kamm(x + 1) - oben;
        for (int y = static_cast<int>(oben); y < H; ++y) {
            const double tiefe = (y - oben) / 60.0;
            int stufe = hell - static_cast<int>(tiefe * 2.0) + (steigung < 0 ? 1 : -1);
            if ((x + y) % 2 == 0 && BAYER[y & 3][x & 3] > 11) stufe -= 1;
            b.setze_pixel(x, y, boden(jahreszeit, stufe));
        }
    }
}

// A row of trees along the ground line.
void male_baeume(RWM_BILD& b, int x0, int x1, int boden_y, int jahreszeit, ZUFALL& z) {
    for (int x = x0; x < x1; x += 5 + z.bis(9)) {
        const int r = 4 + z.bis(5);
        const int y = boden_y - r - 2;
        const uint8_t laub = jahreszeit == 2 ? FARBE_LAUB_HERBST : FARBE_LAUB;
        const int anzahl = jahreszeit == 2 ? ANZAHL_LAUB_HERBST : ANZAHL_LAUB;
        b.fuelle_rechteck(x, y + r, 2, r + 2, FARBE_RINDE + 1);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r) {
                    const int stufe = std::clamp(anzahl / 2 + (-dx - dy) * anzahl / (4 * r), 1, anzahl - 1);
                    b.setze_pixel(x + dx, y + dy,
                                  jahreszeit == 3 && dy < 0 ? FARBE_SCHNEE + 6 : static_cast<uint8_t>(laub + stufe));
                }
    }
}

// A works building: brick hall with a saw-tooth roof, lit windows at night.
void male_halle(RWM_BILD& b, int x, int boden_y, int w, int h, bool nacht, ZUFALL& z) {
    const int oben = boden_y - h;
    b.fuelle_rechteck(x, oben, w, h, FARBE_ZIEGEL + 3);
    b.fuelle_rechteck(x, oben, 3, h, FARBE_ZIEGEL + 5);
    for (int zx = x; zx < x + w; zx += 16) {
        for (int i = 0; i < 12; ++i) b.linie(zx + i, oben - 1, zx + i, oben - 12 + i, FARBE_DACH + 2);
        b.linie(zx + 12, oben - 12, zx + 12, oben - 1, FARBE_GLAS + 4);
    }
    for (int fy = oben + 6; fy < boden_y - 8; fy += 12)
        for (int fx = x + 6; fx < x + w - 8; fx += 10)
            b.fuelle_rechteck(fx, fy, 5, 7, nacht ? (z.bis(3) ? FARBE_LICHT + 2 : FARBE_GLAS) : FARBE_GLAS + 2);
}

// A chimney with rings and a plume of smoke drifting right.
void male_schornstein(RWM_BILD& b, int x, int boden_y, int h, ZUFALL& z) {
    for (int y = boden_y - h; y < boden_y; ++y) {
        const int breite = 8 + (y - (boden_y - h)) * 6 / h;
        for (int dx = 0; dx < breite; ++dx)
            b.setze_pixel(x - breite / 2 + dx, y, dx < breite / 3 ? FARBE_ZIEGEL + 5 : FARBE_ZIEGEL + 2);
        if ((y - (boden_y - h)) % 18 == 4) b.fuelle_rechteck(x - breite / 2, y, breite, 2, FARBE_ZIEGEL);
    }
    int rx = x, ry = boden_y - h - 6;
    for (int i = 0; i < 9; ++i) {
        const int r = 4 + i;
        male_scheibe(b, rx, ry, r, i % 2 ? FARBE_RAUCH : FARBE_MITTELGRAU_HELL, FARBE_RAUCH);
        rx += 7 + z.bis(4);
        ry -= 4 + z.bis(3);
    }
}

// A mine's headframe: a steel trestle with its wheel.
void male_foerderturm(RWM_BILD& b, int x, int boden_y, int h) {
    const int oben = boden_y - h;
    b.linie(x - 14, boden_y, x, oben, FARBE_STAHL + 1);
    b.linie(x - 13, boden_y, x + 1, oben, FARBE_STAHL + 1);
    b.linie(x + 14, boden_y, x, oben, FARBE_STAHL + 2);
    b.linie(x + 15, boden_y, x + 1, oben, FARBE_STAHL + 2);
    for (int y = oben + 10; y < boden_y; y += 12) {
        const int halb = (y - oben) * 14 / h;
        b.linie(x - halb, y, x + halb, y, FARBE_STAHL + 3);
    }
    for (int a = 0; a < 360; a += 4) {
        const double r = a * 3.14159265 / 180.0;
        b.setze_pixel(x + static_cast<int>(std::cos(r) * 8), oben + static_cast<int>(std::sin(r) * 8), FARBE_STAHL);
    }
    b.linie(x - 8, oben, x + 8, oben, FARBE_STAHL);
    b.fuelle_rechteck(x - 24, boden_y - 20, 18, 20, FARBE_HOLZ + 3);
    b.fuelle_rechteck(x - 26, boden_y - 23, 22, 3, FARBE_DACH + 1);
}

// A silo or gasometer: a drum with bands.
void male_tank(RWM_BILD& b, int x, int boden_y, int w, int h) {
    for (int dx = 0; dx < w; ++dx) {
        const int stufe = std::clamp(2 + (w / 2 - std::abs(dx - w / 3)) * 5 / w, 0, ANZAHL_BETON - 1);
        b.linie(x + dx, boden_y - h, x + dx, boden_y, static_cast<uint8_t>(FARBE_BETON + stufe));
    }
    for (int y = boden_y - h + 8; y < boden_y; y += 10) b.linie(x, y, x + w - 1, y, FARBE_BETON);
    for (int dx = 0; dx < w; ++dx) b.setze_pixel(x + dx, boden_y - h - 1 - (dx * (w - dx)) / (w * 3), FARBE_BETON + 1);
}

// Houses of a small town: plaster walls and red roofs.
void male_haeuser(RWM_BILD& b, int x0, int x1, int boden_y, bool nacht, ZUFALL& z) {
    for (int x = x0; x < x1;) {
        const int w = 14 + z.bis(12), h = 12 + z.bis(14);
        const uint8_t putz = static_cast<uint8_t>(FARBE_PUTZ + z.bis(ANZAHL_PUTZ));
        b.fuelle_rechteck(x, boden_y - h, w, h, putz);
        for (int i = 0; i <= w / 2; ++i)
            b.linie(x + i, boden_y - h - i * 2 / 3, x + w - i, boden_y - h - i * 2 / 3,
                    static_cast<uint8_t>(FARBE_DACH + 3 + (i % 2)));
        b.fuelle_rechteck(x + 3, boden_y - h + 4, 3, 4, nacht ? FARBE_LICHT + 3 : FARBE_GLAS + 1);
        if (w > 18) b.fuelle_rechteck(x + w - 7, boden_y - h + 4, 3, 4, nacht ? FARBE_LICHT + 2 : FARBE_GLAS + 1);
        x += w + 2 + z.bis(6);
    }
}

// A railway with a train of the company colour crossing the picture.
void male_bahn(RWM_BILD& b, int y, int farbe, int zug_x) {
    b.fuelle_rechteck(0, y, B, 4, FARBE_ERDE + 4);
    b.linie(0, y, B - 1, y, FARBE_STAHL + 4);
    b.linie(0, y + 3, B - 1, y + 3, FARBE_STAHL + 4);
    for (int x = 0; x < B; x += 6) b.setze_pixel(x, y + 1, FARBE_HOLZ + 1);
    // Locomotive and wagons.
    const uint8_t dunkel = farbe_firma(farbe, 0), mittel = farbe_firma(farbe, 2), hell = farbe_firma(farbe, 3);
    b.fuelle_rechteck(zug_x, y - 18, 46, 16, mittel);
    b.fuelle_rechteck(zug_x, y - 18, 46, 3, hell);
    b.fuelle_rechteck(zug_x + 34, y - 26, 12, 8, dunkel);
    b.fuelle_rechteck(zug_x + 36, y - 24, 8, 4, FARBE_GLAS + 5);
    b.fuelle_rechteck(zug_x + 6, y - 24, 6, 6, FARBE_STAHL);
    for (int w = 0; w < 4; ++w) {
        const int wx = zug_x - 50 * (w + 1);
        b.fuelle_rechteck(wx, y - 14, 46, 12, w % 2 ? FARBE_HOLZ + 2 : FARBE_ROST + 2);
        b.fuelle_rechteck(wx, y - 14, 46, 2, w % 2 ? FARBE_HOLZ + 4 : FARBE_ROST + 4);
        if (w % 2 == 0) b.fuelle_rechteck(wx + 4, y - 17, 38, 3, FARBE_ERDE + 1);
    }
    for (int x = zug_x - 200; x < zug_x + 46; x += 12) male_scheibe(b, x + 6, y - 2, 2, FARBE_STAHL, FARBE_STAHL + 2);
}

// Text in the game's 16-pixel font, scaled, with a drop shadow.
int textbreite(const std::string& text, int skala) {
    int w = 0;
    for (unsigned char c : text)
        if (c >= SCHRIFT_ERSTES_ZEICHEN && c <= SCHRIFT_1_LETZTES_ZEICHEN) w += BREITEN_SCHRIFT_1[c - 26] * skala;
    return w;
}

void schreibe(RWM_BILD& b, const RWM_BILD& schrift, const std::string& text, int x, int y, int skala,
              const uint8_t* farben, int farbanzahl, uint8_t schatten) {
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        int cx = x;
        for (unsigned char c : text) {
            if (c < SCHRIFT_ERSTES_ZEICHEN || c > SCHRIFT_1_LETZTES_ZEICHEN) continue;
            const int zeile0 = (c - SCHRIFT_ERSTES_ZEICHEN) * SCHRIFT_1_ZELLE;
            for (int gy = 0; gy < SCHRIFT_1_ZELLE; ++gy)
                for (int gx = 0; gx < SCHRIFT_1_ZELLE; ++gx) {
                    if (schrift.pixel(gx, zeile0 + gy) == 0) continue;
                    for (int sy = 0; sy < skala; ++sy)
                        for (int sx = 0; sx < skala; ++sx) {
                            const int px = cx + gx * skala + sx, py = y + gy * skala + sy;
                            if (durchgang == 0) {
                                const int versatz = std::max(1, skala / 2);
                                for (int d = 1; d <= versatz; ++d) b.setze_pixel(px + d, py + d, schatten);
                            } else {
                                // Gold from light at the top to deep at the foot of each glyph.
                                const int stufe = (gy * skala + sy) * farbanzahl / (SCHRIFT_1_ZELLE * skala);
                                b.setze_pixel(px, py, farben[std::clamp(stufe, 0, farbanzahl - 1)]);
                            }
                        }
                }
            cx += BREITEN_SCHRIFT_1[c - 26] * skala;
        }
    }
}

constexpr uint8_t GOLD_SCHRIFT[] = {FARBE_GOLD + 6, FARBE_GOLD + 6, FARBE_GOLD + 5, FARBE_GOLD + 5,
                                    FARBE_GOLD + 4, FARBE_GOLD + 3, FARBE_GOLD + 2, FARBE_GOLD + 1};
constexpr uint8_t HELL_SCHRIFT[] = {FARBE_WEISS, FARBE_CREME, FARBE_CREME};

void schreibe_titel(RWM_BILD& b, const RWM_BILD& schrift, int y) {
    const std::string titel = "MONTANOR";
    const int skala = 5;
    const int x = (B - textbreite(titel, skala)) / 2;
    schreibe(b, schrift, titel, x, y, skala, GOLD_SCHRIFT, 8, FARBE_SCHATTEN);
    const std::string unter = "Industrie, Handel und Verkehr seit 1960";
    schreibe(b, schrift, unter, (B - textbreite(unter, 1)) / 2, y + 16 * skala + 2, 1, HELL_SCHRIFT, 3, FARBE_SCHATTEN);
}

struct SZENE {
    int himmel;
    int jahreszeit;
    int firmenfarbe;
};

constexpr SZENE SZENEN[ANZAHL_LOGOS] = {
    {0, 1, 0}, {1, 0, 1}, {2, 2, 2}, {3, 1, 3}, {4, 3, 0}, {0, 2, 1}, {1, 1, 2}, {2, 0, 3}, {3, 3, 1}, {0, 0, 0},
};

// The common landscape of logos and menu: sky, sun or moon, three ridges,
// the works on the middle ridge, a town, trees and the railway in front.
void male_landschaft(RWM_BILD& b, const SZENE& s, uint32_t saat, bool fuer_menue) {
    ZUFALL z(saat);
    const HIMMEL h = himmel(s.himmel);
    const int horizont = 300;
    male_himmel(b, h, horizont + 40, z);
    if (h.nacht) {
        // One draw to a statement: the arguments of one call come in whatever
        // order a compiler likes, and the moon would move with the compiler.
        // Its height is drawn first, as the night logos have always had it,
        // the moon clear of the smoke.
        const int mond_y = 165 + z.bis(20);
        const int mond_x = 120 + z.bis(400);
        male_scheibe(b, mond_x, mond_y, 14, FARBE_SCHNEE + 7, FARBE_SCHNEE + 5);
    } else if (s.himmel != 4) {
        male_scheibe(b, 80 + z.bis(480), s.himmel == 0 ? 168 : 230, s.himmel == 0 ? 20 : 26, FARBE_LICHT + 3,
                     FARBE_GOLD + 6);
    }
    // Sun and moon stay below the title. Less light at dawn and dusk, little at night.
    constexpr int LICHT[5] = {0, -1, -3, -5, -1};
    const int licht = LICHT[s.himmel];
    male_huegel(b, horizont - 10, 90, z.bis(100) / 10.0, s.jahreszeit, 4 + licht, z);
    male_huegel(b, horizont + 50, 70, z.bis(100) / 10.0, s.jahreszeit, 7 + licht, z);
    const int werk_boden = horizont + 70;
    // The works: halls, chimneys, a headframe and tanks.
    const int werk_x = fuer_menue ? 40 : 60 + z.bis(200);
    male_schornstein(b, werk_x + 20, werk_boden - 20, 110 + z.bis(30), z);
    male_schornstein(b, werk_x + 150, werk_boden - 20, 90 + z.bis(30), z);
    male_halle(b, werk_x, werk_boden, 130, 44, h.nacht, z);
    male_halle(b, werk_x + 110, werk_boden + 6, 96, 36, h.nacht, z);
    male_foerderturm(b, werk_x + 270, werk_boden + 4, 80);
    male_tank(b, werk_x + 320, werk_boden + 8, 34, 30);
    male_tank(b, werk_x + 358, werk_boden + 8, 26, 22);
    male_huegel(b, horizont + 130, 50, z.bis(100) / 10.0, s.jahreszeit, 9 + licht, z);
    male_haeuser(b, fuer_menue ? 300 : 380 + z.bis(60), fuer_menue ? 460 : 620, horizont + 118, h.nacht, z);
    male_baeume(b, 0, fuer_menue ? 300 : 380, horizont + 128, s.jahreszeit, z);
    male_bahn(b, 452, s.firmenfarbe, fuer_menue ? 380 : 250 + z.bis(300));
    male_baeume(b, 0, B, 478, s.jahreszeit, z);
}

// A bevelled stone frame with a gold rim.
void male_rahmen(RWM_BILD& b, int x, int y, int w, int h) {
    b.fuelle_rechteck(x, y, w, h, FARBE_PANEL_FLAECHE);
    for (int i = 0; i < 3; ++i) {
        b.linie(x + i, y + i, x + w - 1 - i, y + i, FARBE_PANEL_KANTE_HELL);
        b.linie(x + i, y + i, x + i, y + h - 1 - i, FARBE_PANEL_KANTE_HELL);
        b.linie(x + i, y + h - 1 - i, x + w - 1 - i, y + h - 1 - i, FARBE_PANEL_KANTE_DUNKEL);
        b.linie(x + w - 1 - i, y + i, x + w - 1 - i, y + h - 1 - i, FARBE_PANEL_KANTE_DUNKEL);
    }
    b.linie(x + 4, y + 4, x + w - 5, y + 4, FARBE_PANEL_AKZENT);
    b.linie(x + 4, y + h - 5, x + w - 5, y + h - 5, FARBE_PANEL_AKZENT);
    b.linie(x + 4, y + 4, x + 4, y + h - 5, FARBE_PANEL_AKZENT);
    b.linie(x + w - 5, y + 4, x + w - 5, y + h - 5, FARBE_PANEL_AKZENT);
}

}  // namespace

RWM_BILD zeichne_logo(int nummer) {
    RWM_BILD b(B, H, FARBE_SCHWARZ);
    const SZENE& s = SZENEN[std::clamp(nummer, 0, ANZAHL_LOGOS - 1)];
    male_landschaft(b, s, static_cast<uint32_t>(nummer + 1) * 7919u, false);
    schreibe_titel(b, zeichne_schrift_1(), 36);
    return b;
}

RWM_BILD zeichne_startmenue() {
    RWM_BILD b(B, H, FARBE_SCHWARZ);
    male_landschaft(b, SZENE{2, 1, 0}, 4242u, true);
    const RWM_BILD schrift = zeichne_schrift_1();
    schreibe_titel(b, schrift, 28);
    // The stone plate around the six buttons (x 472..631, y 203..459, 45
    // apart): three pixels of its face show on each side of them.
    male_rahmen(b, START_RAHMEN_X, START_RAHMEN_Y, START_RAHMEN_BREITE, START_RAHMEN_HOEHE);
    const std::string kopf = "Hauptmen\x1f";  // "ü" is the font's code 31
    schreibe(b, schrift, kopf, 472 + (160 - textbreite(kopf, 1)) / 2, START_RAHMEN_Y + 5, 1, HELL_SCHRIFT, 3,
             FARBE_SCHATTEN);
    return b;
}

RWM_BILD zeichne_startknoepfe() {
    RWM_BILD b(START_KNOPF_BREITE * START_KNOPF_BILDER, 2 * START_KNOPF_HOEHE, FARBE_SCHWARZ);
    const RWM_BILD schrift = zeichne_schrift_1();
    const char* const TEXTE[START_KNOPF_BILDER] = {"Neues Spiel",   "Spiel laden",    "Weiterspielen",
                                                   "Neue Karriere", "Editor",         "Bestenliste",
                                                   "Neue Mission",  "Neues Szenario", "Beenden"};
    constexpr uint8_t DUNKLE_SCHRIFT[] = {FARBE_TEXT};
    for (int n = 0; n < START_KNOPF_BILDER; ++n) {
        for (int gedrueckt = 0; gedrueckt < 2; ++gedrueckt) {
            const int x = n * START_KNOPF_BREITE, y = gedrueckt * START_KNOPF_HOEHE;
            const int w = START_KNOPF_BREITE, h = START_KNOPF_HOEHE;
            const uint8_t licht = gedrueckt ? FARBE_PANEL_KANTE_DUNKEL : FARBE_PANEL_KANTE_HELL;
            const uint8_t schatten = gedrueckt ? FARBE_PANEL_KANTE_HELL : FARBE_PANEL_KANTE_DUNKEL;
            for (int dy = 0; dy < h; ++dy)
                for (int dx = 0; dx < w; ++dx)
                    b.setze_pixel(x + dx, y + dy,
                                  static_cast<uint8_t>(FARBE_PANEL + (gedrueckt ? 7 : 12) - dy * 4 / h));
            for (int i = 0; i < 2; ++i) {
                b.linie(x + i, y + i, x + w - 1 - i, y + i, licht);
                b.linie(x + i, y + i, x + i, y + h - 1 - i, licht);
                b.linie(x + i, y + h - 1 - i, x + w - 1 - i, y + h - 1 - i, schatten);
                b.linie(x + w - 1 - i, y + i, x + w - 1 - i, y + h - 1 - i, schatten);
            }
            b.linie(x + 3, y + 3, x + w - 4, y + 3, FARBE_PANEL_AKZENT);
            const std::string text = TEXTE[n];
            const int tx = x + (w - textbreite(text, 1)) / 2 + gedrueckt, ty = y + 8 + gedrueckt;
            schreibe(b, schrift, text, tx, ty, 1, DUNKLE_SCHRIFT, 1, FARBE_PANEL_KANTE_HELL);
        }
    }
    return b;
}

void fuege_bildschirmgrafik_hinzu(DATEI_LISTE& dateien) {
    for (int n = 0; n < ANZAHL_LOGOS; ++n)
        dateien.push_back({"korvat/logo" + std::to_string(n) + ".rwm",
                           [n](const std::filesystem::path& z) { schreibe_rwm(zeichne_logo(n), z); }});
    dateien.push_back(
        {"bewerb/scr_0w.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_startmenue(), z); }});
    dateien.push_back(
        {"bewerb/scb_0w.rwm", [](const std::filesystem::path& z) { schreibe_rwm(zeichne_startknoepfe(), z); }});
}
